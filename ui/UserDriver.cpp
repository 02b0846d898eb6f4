// ui/UserDriver.cpp: user actions on the model.
#include "ui/UserDriver.h"

#include "platform/Clock.h"
#include "ui/Button.h"
#include "ui/DateTimeCtrl.h"
#include "ui/DialogKeys.h"
#include "ui/Edit.h"
#include "ui/ItemsCtrl.h"
#include "ui/ListCtrl.h"
#include "ui/PopupMenu.h"
#include "ui/SliderCtrl.h"
#include "ui/TabCtrl.h"
#include "ui/TreeCtrl.h"
#include "ui/UiContext.h"

// Acts on windows as a user would: an action looks up a control by id under the root and calls its
// user input entry point, while keys and commands go to the root itself. Popup menus and time are
// reached through the UI context instead. An action that a user could not take throws
// CUserInputRefused; a misuse of the driver throws std::logic_error.
CUserDriver::CUserDriver(CUiContext& ui) : ui(ui) {}

CUserDriver::CUserDriver(CUiContext& ui, CWnd& root) : ui(ui), root(&root) {}

// Without a root given at construction the active window is asked for on every call, so one driver
// follows dialogs as they open and close between its actions.
CWnd& CUserDriver::Root() const {
    CWnd* window = root ? root : ui.Loop().GetActiveWindow();
    if (!window) {
        throw std::logic_error("no active window to act on");
    }
    return *window;
}

CWnd& CUserDriver::Find(int id) const {
    CWnd& top = Root();
    // The top window is compared first because FindDescendant looks only below it. Among several
    // controls with the same id, FindDescendant prefers a visible one.
    CWnd* control = top.GetDlgCtrlID() == id ? &top : top.FindDescendant(id);
    if (!control) {
        throw CUserInputRefused("no control " + std::to_string(id) + " in the active window");
    }
    return *control;
}

void CUserDriver::Type(int id, std::string_view text) {
    auto& edit = Find<CEdit>(id);
    // Checked before SetSel, so a refused edit keeps its selection.
    edit.RequireUserInput();
    edit.SetSel(0, -1);
    text.empty() ? edit.UserDelete() : edit.UserType(text);
}

void CUserDriver::Click(int id) {
    Find<CButton>(id).UserClick();
}

void CUserDriver::Choose(int id, int index) {
    Find<CComboBox>(id).UserSelect(index);
}

void CUserDriver::Choose(int id, std::string_view itemText) {
    auto& combo = Find<CComboBox>(id);
    // Starting at -1 searches from the first item, and the whole text must match, not just its
    // beginning.
    const int index = combo.FindStringExact(-1, itemText);
    if (index < 0) {
        throw CUserInputRefused("no item \"" + std::string(itemText) + "\" in combo box " +
                                std::to_string(id));
    }
    combo.UserSelect(index);
}

void CUserDriver::SelectListItem(int id, int index) {
    Find<CListBox>(id).UserSelect(index);
}

void CUserDriver::ClickListItem(int id, int index, unsigned flags) {
    Find<CListBox>(id).UserClick(index, flags);
}

void CUserDriver::DoubleClickListItem(int id, int index) {
    Find<CListBox>(id).UserDoubleClick(index);
}

void CUserDriver::ToggleCheckListItem(int id, int index) {
    Find<CCheckListBox>(id).UserToggleCheck(index);
}

void CUserDriver::ClickRow(int id, int row, unsigned flags) {
    Find<CListCtrl>(id).UserClickItem(row, flags);
}

void CUserDriver::DoubleClickRow(int id, int row) {
    Find<CListCtrl>(id).UserDoubleClickItem(row);
}

void CUserDriver::ToggleRowCheck(int id, int row) {
    Find<CListCtrl>(id).UserToggleCheck(row);
}

void CUserDriver::ClickHeader(int id, int column) {
    Find<CListCtrl>(id).UserClickHeader(column);
}

void CUserDriver::SelectTab(int id, int index) {
    Find<CTabCtrl>(id).UserSelect(index);
}

void CUserDriver::Slide(int id, int position) {
    Find<CSliderCtrl>(id).UserMoveTo(position);
}

void CUserDriver::SetPicker(int id, CTime time) {
    Find<CDateTimeCtrl>(id).UserSetTime(time);
}

void CUserDriver::SelectTreeItem(int id, HTREEITEM item, SelectionCause cause) {
    auto& tree = Find<CTreeCtrl>(id);
    // SelectionCause::Code marks a selection made by the program, so it is rejected before the
    // tree is touched.
    if (cause == SelectionCause::Code) {
        throw std::logic_error("a user selects with the mouse or the keyboard");
    }
    tree.UserSelect(item, cause);
}

void CUserDriver::Mouse(int id, MouseAction action, CPoint point, unsigned flags) {
    UserMouse(Find(id), action, point, flags);
}

void CUserDriver::ClickAt(int id, CPoint point) {
    // Looked up once, so the release goes to the window that got the press even if the press
    // handler activates another one.
    CWnd& window = Find(id);
    UserMouse(window, MouseAction::LeftDown, point);
    UserMouse(window, MouseAction::LeftUp, point);
}

void CUserDriver::Press(const CKeyEvent& key) {
    CWnd& top = Root();
    if (!top.IsWindowEnabled()) {
        throw CUserInputRefused("the active window is disabled");
    }
    DispatchKey(top, key);
}

void CUserDriver::Command(int id) {
    CWnd& top = Root();
    if (!top.IsWindowEnabled()) {
        throw CUserInputRefused("the active window is disabled");
    }
    // The state is asked for at the moment of the command, so a greyed command never reaches its
    // handler.
    if (!top.QueryCommandState(id).IsEnabled()) {
        throw CUserInputRefused("command " + std::to_string(id) + " is greyed");
    }
    top.ExecuteCommand(id);
}

void CUserDriver::ChooseMenuItem(int command) {
    // The popup comes from the event loop, so a root given at construction plays no part here.
    CPopupMenu* popup = ui.Loop().GetOpenPopup();
    if (!popup) {
        throw CUserInputRefused("no popup menu is open");
    }
    popup->Choose(command);
}

void CUserDriver::DismissMenu() {
    CPopupMenu* popup = ui.Loop().GetOpenPopup();
    if (!popup) {
        throw CUserInputRefused("no popup menu is open");
    }
    popup->Dismiss();
}

void CUserDriver::Wait(std::chrono::milliseconds duration) {
    // The clock must move first: with a timer due in 100 ms, a wait of 150 ms puts the clock 50 ms
    // past it before the due timers are looked for.
    ui.Clock().Sleep(duration);
    ui.Loop().FireDueTimers();
}
