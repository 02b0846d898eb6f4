// ui/Button.h: push buttons, default buttons, check boxes, radio buttons and group boxes.
#pragma once

#include "ui/Wnd.h"

enum class ButtonKind { Push, DefPush, CheckBox, Radio, GroupBox };

inline constexpr std::pair<ControlKind, ButtonKind> kButtonKinds[] = {
    {ControlKind::PushButton, ButtonKind::Push},   {ControlKind::DefPushButton, ButtonKind::DefPush},
    {ControlKind::CheckBox, ButtonKind::CheckBox}, {ControlKind::RadioButton, ButtonKind::Radio},
    {ControlKind::GroupBox, ButtonKind::GroupBox},
};

// Check boxes and radio buttons change their own check when the user clicks them (the
// automatic kinds); `SetCheck` from code changes it without a notification.
class CButton : public CWnd {
public:
    explicit CButton(ButtonKind kind = ButtonKind::Push) : kind(kind) {}

    ControlKind GetKind() const override { return ControlKindOf(kButtonKinds, kind); }
    ButtonKind GetButtonKind() const { return kind; }
    void SetButtonKind(ButtonKind newKind);

    void SetCheck(int state);
    int GetCheck() const { return check; }

    // User input: takes the focus; a check box toggles, a radio button checks itself and
    // clears the other radio buttons of its group; then the click notification.
    void UserClick();
    void OnKeyDown(const CKeyEvent& key) override;
    // Tells the parent, which may show a hint for the button.
    void OnMouseMove(CPoint point, unsigned flags) override;

protected:
    void TakeOver(CWnd& placeholder) override;

private:
    ButtonKind kind;
    int check = 0;
};
