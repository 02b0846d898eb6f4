// The operating-days dialog: its calendar toggles the dialog's copy of the masks, which reach the item
// only after OK.
#include "pages/OperatingSchemeDlg.h"
#include "reference/DatabaseLists.h"
#include "reference/OperatingScheme.h"

#include "ui/UiTestContext.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

CPoint Centre(const CRect& rect) {
    return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// Day `day` (1-based) of the shown month.
CPoint Day(int month, int day) {
    return Centre(
        CCalendarCtrl::CellRect(CCalendarCtrl::kMonths[static_cast<std::size_t>(month)].firstCell + day - 1));
}

TEST(OperatingSchemeDlg, ClicksToggleTheMasksThatOkWritesBack) {
    CUiTestContext test;
    COperatingScheme scheme;
    scheme.SetName("Kontor");
    scheme.SetMonthMask(0, 0b100);
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Root().GetWindowText(), "Driftsdager (kalender)");
        user.ClickAt(kSchemeCalendarId, Day(0, 1));
        user.ClickAt(kSchemeCalendarId, Day(0, 3)); // back to an operating day
        user.ClickAt(kSchemeCalendarId, Centre(CCalendarCtrl::kNextRect));
        user.ClickAt(kSchemeCalendarId, Day(1, 28));
        user.Click(IDOK);
    });
    EXPECT_EQ(scheme.Edit(test.App(), test.Ui(), nullptr), 1);
    EXPECT_EQ(scheme.GetMonthMask(0), 0b1u);
    EXPECT_EQ(scheme.GetMonthMask(1), 1u << 27);

    test.Then([](CUserDriver& user) {
        user.ClickAt(kSchemeCalendarId, Day(0, 2));
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(scheme.Edit(test.App(), test.Ui(), nullptr), 0);
    EXPECT_EQ(scheme.GetMonthMask(0), 0b1u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
