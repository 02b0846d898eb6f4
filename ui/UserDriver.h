// ui/UserDriver.h: acts as a user on the model: types, clicks, chooses, presses keys.
#pragma once

#include "ui/CustomCtrl.h"
#include "ui/Keys.h"
#include "ui/Notification.h"

#include "platform/Time.h"

#include <chrono>
#include <string_view>

class CUiContext;
class CWnd;

// Each action finds its control by id inside the root (the active window: the innermost
// modal dialog, else the main window; or a window given at construction) and goes through
// the control's user input entry point, so handlers run as for a real user. Acting on a
// control that a user could not reach (disabled, hidden, missing) throws.
class CUserDriver {
public:
    explicit CUserDriver(CUiContext& ui);
    CUserDriver(CUiContext& ui, CWnd& root);

    CWnd& Root() const;
    CWnd& Find(int id) const;
    template <class T> T& Find(int id) const {
        auto* control = dynamic_cast<T*>(&Find(id));
        if (!control) {
            throw std::logic_error("control " + std::to_string(id) + " is of another kind");
        }
        return *control;
    }

    // Selects the whole text and types `text` over it (an empty text deletes it).
    void Type(int id, std::string_view text);
    void Click(int id);
    void Choose(int id, int index);
    void Choose(int id, std::string_view itemText);
    void SelectListItem(int id, int index);
    // A click on a list box's item with MK_CONTROL or MK_SHIFT held (extended selection).
    void ClickListItem(int id, int index, unsigned flags);
    void DoubleClickListItem(int id, int index);
    void ToggleCheckListItem(int id, int index);
    void ClickRow(int id, int row, unsigned flags = 0);
    void DoubleClickRow(int id, int row);
    void ToggleRowCheck(int id, int row);
    void ClickHeader(int id, int column);
    void SelectTab(int id, int index);
    void Slide(int id, int position);
    void SetPicker(int id, CTime time);
    void SelectTreeItem(int id, HTREEITEM item, SelectionCause cause = SelectionCause::Mouse);
    void Mouse(int id, MouseAction action, CPoint point, unsigned flags = 0);
    // Left button down and up at the same point.
    void ClickAt(int id, CPoint point);

    void Press(const CKeyEvent& key);
    void Press(Key key) { Press(CKeyEvent{key}); }
    void Enter() { Press(Key::Enter); }
    void Escape() { Press(Key::Escape); }
    void Tab(bool shift = false) { Press(CKeyEvent{Key::Tab, false, shift}); }
    void CtrlTab(bool shift = false) { Press(CKeyEvent{Key::Tab, true, shift}); }
    void F1() { Press(Key::F1); }

    // A menu command of the root frame, as chosen from its menu: refused when greyed.
    void Command(int id);
    // The open popup menu.
    void ChooseMenuItem(int command);
    void DismissMenu();

    // Time passes on the clock; timers that fall due fire.
    void Wait(std::chrono::milliseconds duration);

private:
    CUiContext& ui;
    CWnd* root = nullptr;
};
