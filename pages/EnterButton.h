// pages/EnterButton.h: a push button that takes Tab and Enter itself.
#pragma once

#include "ui/Button.h"

// Asks for every key, so that the dialog's keyboard interface leaves them to it: Tab and
// Shift+Tab move on through its dialog's tab stops, Enter clicks it (also on a page, where the
// sheet gives Enter to no button), any other key does what it does on a push button.
class CEnterButton : public CButton {
public:
    bool WantsKey(const CKeyEvent&) const override { return true; }
    void OnKeyDown(const CKeyEvent& key) override;
};
