// ui/Notification.h: what a control tells its parent window, and the record that carries it.
#pragma once

#include "ui/Geometry.h"

#include <cstdint>

class CWnd;

// A tree item handle; 0 is no item. Handles are never reused, so a stale one finds nothing.
using HTREEITEM = std::uint32_t;

enum class Notification {
    None,
    Clicked,        // button: a click, or the user changing a check box or radio button
    EditChange,     // edit: its text changed
    SelChanging,    // tree, tab control: before the selection changes; the handler may refuse
    SelChange,      // combo box, list box, tab control, tree: the selection changed
    DoubleClick,    // list box, list view, tree: double click on an item
    CheckChange,    // check-list box: the user toggled an item's check
    ItemChanged,    // list view: an item's state (selection, focus, check) changed
    ColumnClick,    // list view: a click on a header item
    Scroll,         // slider: its position moved (a WM_HSCROLL / WM_VSCROLL)
    DateTimeChange, // date/time picker: the user changed the time
    MouseMove,      // button: the mouse moved over it
    KillFocus,      // edit: the focus left it, for whatever reason
};

// How a selection came about: tree handlers tell user changes from code changes.
enum class SelectionCause { Code, Mouse, Keyboard };

// The slider's scroll request, in the values of the scroll-bar codes.
enum class ScrollCode {
    LineUp,
    LineDown,
    PageUp,
    PageDown,
    ThumbPosition,
    ThumbTrack,
    Top,
    Bottom,
    EndScroll
};

struct CNotify {
    int id = 0;
    Notification code = Notification::None;
    CWnd* control = nullptr;
    int item = -1;             // row, list item, tab index; the column of ColumnClick
    unsigned oldState = 0;     // list view: item state before (LVIS_*)
    unsigned newState = 0;     // list view: item state after
    unsigned changedState = 0; // list view: the state bits that changed
    HTREEITEM oldItem = 0;     // tree: selection before
    HTREEITEM newItem = 0;     // tree: selection after
    SelectionCause cause = SelectionCause::Code;
    ScrollCode scroll = ScrollCode::EndScroll;
    int position = 0;    // slider position
    CPoint point{};      // mouse point in the control's client coordinates
    bool refuse = false; // a SelChanging handler sets it to keep the old selection
};
