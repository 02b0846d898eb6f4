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

// What became of one row of a list view, list box or combo box: inserted or removed (aspect
// Items), or changed (Items: its texts or image; Check, Selection: its states). The row's index
// is the one it has (had, when removed) in the list as it now stands; a change of one cell's
// text names its column.
enum class RowEdit { Inserted, Removed, Changed };
struct CRowChange {
    WndAspect aspect = WndAspect::Items;
    RowEdit edit = RowEdit::Changed;
    int row = 0;
    int column = -1; // -1: the whole row
};

// True when a view that shows `shown` rows showed the list as it stood before `change`, the list
// now holding `rows`; one that does not must show the list whole again.
constexpr bool IsRowChangeInStep(const CRowChange& change, int shown, int rows) {
    switch (change.edit) {
    case RowEdit::Inserted:
        return shown == rows - 1 && change.row >= 0 && change.row < rows;
    case RowEdit::Removed:
        return shown == rows + 1 && change.row >= 0 && change.row <= rows;
    case RowEdit::Changed:
        return shown == rows && change.row >= 0 && change.row < rows;
    }
    return false;
}

class IWndObserver {
public:
    virtual ~IWndObserver() = default;
    virtual void OnWndChanged(CWnd& window, WndAspect aspect) = 0;
    // A change of one row, so that a list is shown row by row: a fill of N rows costs N row
    // changes, not N changes of the whole list. An observer that shows the rows only together
    // hears of the aspect.
    virtual void OnWndRowChanged(CWnd& window, const CRowChange& change) {
        OnWndChanged(window, change.aspect);
    }
    // The window is destroyed or deleted; the observer is released and hears no more of it.
    virtual void OnWndDestroyed(CWnd& window) = 0;
};
