// ui/DateTimeCtrl.cpp: the date/time picker.
#include "ui/DateTimeCtrl.h"

// Stores the picker's time and format and reports each change, a time together with its origin,
// code or user.
void CDateTimeCtrl::SetTime(CTime time) {
    if (value == time) {
        return;
    }
    value = time;
    Changed(WndAspect::Value);
    RaiseChange(StateChange::PickerTime, Origin::Code);
}

void CDateTimeCtrl::SetFormat(std::string_view newFormat) {
    format = newFormat;
    Changed(WndAspect::Format);
}

void CDateTimeCtrl::UserSetTime(CTime time) {
    RequireUserInput();
    SetFocus();
    // Not compared with the old value, unlike in SetTime: choosing the time already shown still
    // raises the change.
    value = time;
    Changed(WndAspect::Value);
    RaiseChange(StateChange::PickerTime, Origin::User);
}

void CDateTimeCtrl::TakeOver(CWnd& placeholder) {
    CWnd::TakeOver(placeholder);
    TakeMembers(*this, placeholder, &CDateTimeCtrl::value, &CDateTimeCtrl::format);
}
