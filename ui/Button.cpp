// ui/Button.cpp: buttons and their clicks.
#include "ui/Button.h"

// Keeps a button's kind and check state and turns clicks and the plain space key into
// notifications. A new check is stored first, then passed to Changed, then raised with its origin,
// so whoever handles the change reads the new state.
void CButton::SetButtonKind(ButtonKind newKind) {
    if (kind != newKind) {
        kind = newKind;
        Changed(WndAspect::Format);
    }
}

// Leaves the other radio buttons of the group as they are; only UserClick clears them.
void CButton::SetCheck(int state) {
    if (check == state) {
        return;
    }
    check = state;
    Changed(WndAspect::Check);
    RaiseChange(kind == ButtonKind::Radio ? StateChange::RadioCheck : StateChange::ButtonCheck, Origin::Code);
}

void CButton::UserClick() {
    RequireUserInput();
    if (kind == ButtonKind::GroupBox) {
        return;
    }
    SetFocus();
    if (kind == ButtonKind::CheckBox) {
        // Any nonzero state counts as checked: 2 becomes 0, and the next click gives 1.
        check = check ? 0 : 1;
        Changed(WndAspect::Check);
        RaiseChange(StateChange::ButtonCheck, Origin::User);
        return;
    }
    if (kind == ButtonKind::Radio) {
        if (CWnd* group = GetParent()) {
            for (CWnd* member : group->GetGroupOf(*this)) {
                auto* radio = dynamic_cast<CButton*>(member);
                // The buttons cleared here raise no change of their own; the clicked one reports
                // once, after the group is consistent.
                if (radio && radio != this && radio->kind == ButtonKind::Radio && radio->check) {
                    radio->check = 0;
                    radio->Changed(WndAspect::Check);
                }
            }
        }
        check = 1;
        Changed(WndAspect::Check);
        RaiseChange(StateChange::RadioCheck, Origin::User);
        return;
    }
    RaiseUser(Notification::Clicked);
}

void CButton::OnKeyDown(const CKeyEvent& key) {
    if (key.key == Key::Space && key.IsPlain()) {
        UserClick();
    }
}

void CButton::TakeOver(CWnd& placeholder) {
    CWnd::TakeOver(placeholder);
    TakeMembers(*this, placeholder, &CButton::kind, &CButton::check);
}

void CButton::OnMouseMove(CPoint, unsigned) {
    RaiseUser(Notification::MouseMove, CNotify{});
}
