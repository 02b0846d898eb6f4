// pages/EnterButton.cpp: Tab and Enter on the button.
#include "pages/EnterButton.h"

#include "ui/DialogKeys.h"

// Keeps plain Enter, Tab and Shift+Tab from the base class; Ctrl+Tab, Alt+Tab, modified Enter and
// a parentless Tab still reach it.
void CEnterButton::OnKeyDown(const CKeyEvent& key) {
    if (key.key == Key::Tab && !key.ctrl && !key.alt && GetParent() != nullptr) {
        TabFrom(*GetParent(), this, key.shift);
        return;
    }
    if (key.key == Key::Enter && key.IsPlain()) {
        UserClick();
        return;
    }
    CButton::OnKeyDown(key);
}
