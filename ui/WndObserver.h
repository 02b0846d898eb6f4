// ui/WndObserver.h: how a backend (or a test) learns of every change of a window's state.
#pragma once

class CWnd;

enum class WndAspect {
    Text,
    Enabled,
    Visible,
    Focus,
    Geometry,
    Check,     // button check, list-view and check-list item checks
    Selection, // selected item, tab, tree item; list-view item states
    Items,     // items, rows, tree items or tabs added, removed or changed
    Columns,
    Value,    // slider, progress or picker position; ranges
    Format,   // rich-edit character format, picker format, edit limit, styles
    Image,    // bitmap, icon, image list
    Children, // a child was added, replaced or removed
    Invalidated,
    PaintNow, // the window asks to be repainted before the call returns
};

class IWndObserver {
public:
    virtual ~IWndObserver() = default;
    virtual void OnWndChanged(CWnd& window, WndAspect aspect) = 0;
    // The window is destroyed or deleted; the observer is released and hears no more of it.
    virtual void OnWndDestroyed(CWnd& window) = 0;
};
