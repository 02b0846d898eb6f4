// ui/DateTimeCtrl.h: the date/time picker.
#pragma once

#include "ui/Wnd.h"

#include "platform/Time.h"

// A time set by code notifies nothing; the user's change notifies date-time-change.
class CDateTimeCtrl : public CWnd {
public:
    ControlKind GetKind() const override { return ControlKind::DateTimePicker; }

    void SetTime(CTime time);
    CTime GetTime() const { return value; }
    // The display format, as the picker's format strings write it ("HH':'mm").
    void SetFormat(std::string_view format);
    const std::string& GetFormat() const { return format; }

    void UserSetTime(CTime time);

protected:
    void TakeOver(CWnd& placeholder) override;

private:
    CTime value;
    std::string format;
};
