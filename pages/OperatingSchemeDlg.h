// pages/OperatingSchemeDlg.h: dialog 274: an operating-days item: name, protected flag and its calendar.
#pragma once

#include "pages/CalendarCtrl.h"
#include "reference/DatabaseItemDlg.h"

constexpr int kSchemeCalendarId = 1525;

// The calendar works on the dialog's copy of the twelve masks, January first; a click on a date
// switches it between operating day and weekend or holiday.
class COperatingSchemeDlg : public CDatabaseItemDlg {
public:
    COperatingSchemeDlg(CUiContext& ui, CAppContext& context, const CDatabaseItem& item,
                        CWnd* parentWindow = nullptr);

    CCalendarMasks masks{};

protected:
    bool OnInitDialog() override;

private:
    CCalendarCtrl calendar;
};
