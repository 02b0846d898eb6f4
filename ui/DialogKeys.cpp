// ui/DialogKeys.cpp: key routing, the dialog keyboard interface and help requests.
#include "ui/DialogKeys.h"

#include "ui/Button.h"
#include "ui/DialogTemplate.h"
#include "ui/Edit.h"
#include "ui/Wnd.h"

#include <algorithm>

namespace {

// The child of `dialog` that is, or holds, `focus`.
CWnd* ChildHolding(CWnd& dialog, CWnd* focus) {
    for (CWnd* w = focus; w; w = w->GetParent()) {
        if (w->GetParent() == &dialog) {
            return w;
        }
    }
    return nullptr;
}

bool IsRadio(const CWnd* w) {
    auto* button = dynamic_cast<const CButton*>(w);
    return button && button->GetButtonKind() == ButtonKind::Radio;
}

bool IsPushButton(const CWnd* w) {
    auto* button = dynamic_cast<const CButton*>(w);
    return button &&
           (button->GetButtonKind() == ButtonKind::Push || button->GetButtonKind() == ButtonKind::DefPush);
}

// Tabbing into a radio group lands on its checked button; into an edit selects its text.
void FocusTabTarget(CWnd& dialog, CWnd& target) {
    CWnd* landing = &target;
    if (IsRadio(&target)) {
        for (CWnd* member : dialog.GetGroupOf(target)) {
            if (IsRadio(member) && static_cast<CButton*>(member)->GetCheck() && member->CanTakeInput()) {
                landing = member;
            }
        }
    }
    if (auto* edit = dynamic_cast<CEdit*>(landing)) {
        edit->SetSel(0, -1);
    }
    landing->SetFocus();
}

// Arrow keys move within a group of buttons; a radio button the focus reaches is checked.
void MoveInGroup(CWnd& dialog, CWnd& current, bool forward) {
    const std::vector<CWnd*> group = dialog.GetGroupOf(current);
    const int count = static_cast<int>(group.size());
    const int at = static_cast<int>(std::find(group.begin(), group.end(), &current) - group.begin());
    for (int step = 1; step < count; ++step) {
        CWnd* next =
            group[static_cast<std::size_t>(((at + (forward ? step : -step)) % count + count) % count)];
        if (!dynamic_cast<CButton*>(next) || !next->CanTakeInput() ||
            static_cast<CButton*>(next)->GetButtonKind() == ButtonKind::GroupBox) {
            continue;
        }
        IsRadio(next) ? static_cast<CButton*>(next)->UserClick() : next->SetFocus();
        return;
    }
}

// A button's click as the dialog manager sends it (the focus stays where it is). A button
// that exists but is disabled takes no click; a missing one still sends the command.
void SendClick(CWnd& dialog, int id) {
    CWnd* button = dialog.GetDlgItem(id);
    if (button && !button->CanTakeInput()) {
        return;
    }
    CNotify notify{.id = id, .code = Notification::Clicked, .control = button};
    dialog.ReceiveNotify(notify);
}

bool IsArrow(Key key) {
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

} // namespace

void DispatchKey(CWnd& active, const CKeyEvent& key) {
    CWnd* target = active.GetFocusWindow() ? active.GetFocusWindow() : &active;
    for (CWnd* w = target; w; w = w->GetParent()) {
        if (w->PreTranslateKey(key)) {
            return;
        }
    }
    DeliverKey(*target, key);
}

void TabFrom(CWnd& dialog, const CWnd* child, bool previous) {
    // A radio group is one stop: leave it from its first or last button.
    const CWnd* from = child;
    if (IsRadio(child)) {
        const std::vector<CWnd*> group = dialog.GetGroupOf(*child);
        from = previous ? group.front() : group.back();
    }
    if (CWnd* next = dialog.GetNextDlgTabItem(from, previous)) {
        FocusTabTarget(dialog, *next);
    }
}

bool HandleDialogKey(CWnd& dialog, int defaultId, bool enterAndEscape, const CKeyEvent& key) {
    CWnd* focus = dialog.GetTopLevel().GetFocusWindow();
    CWnd* child = ChildHolding(dialog, focus);
    const bool wanted = focus && focus->WantsKey(key);
    if (!wanted && key.key == Key::Tab && !key.ctrl && !key.alt) {
        TabFrom(dialog, child, key.shift);
        return true;
    }
    if (!wanted && key.IsPlain() && IsArrow(key.key) && child && dynamic_cast<CButton*>(child)) {
        MoveInGroup(dialog, *child, key.key == Key::Down || key.key == Key::Right);
        return true;
    }
    if (!wanted && enterAndEscape && key.IsPlain() && key.key == Key::Enter) {
        SendClick(dialog, IsPushButton(child) ? child->GetDlgCtrlID() : defaultId);
        return true;
    }
    if (!wanted && enterAndEscape && key.IsPlain() && key.key == Key::Escape) {
        SendClick(dialog, IDCANCEL);
        return true;
    }
    if (!wanted && (key.ctrl || key.alt)) {
        return false; // a command key: the windows around may take it, else the focus gets it
    }
    DeliverKey(focus ? *focus : dialog, key);
    return true;
}

void DeliverKey(CWnd& window, const CKeyEvent& key) {
    if (key.key == Key::F1 && key.IsPlain()) {
        RequestHelp(window);
        return;
    }
    window.OnKeyDown(key);
}

bool RequestHelp(CWnd& window) {
    return window.OnHelpInfo(CHelpInfo{HelpContext::Window, window.GetDlgCtrlID(), &window});
}
