// Dialog 552: typical normalised thermal-bridge values.
#include "ui/InfoNormThermalBridgeDlg.h"
#include "ui/ListCtrl.h"
#include "ui/UiTestContext.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Opens the dialog modally with scripted steps and checks its list, its result and its messages.
// The steps are queued before DoModal and run inside it, which is why each script ends by closing
// the dialog. The value is read after DoModal has returned: a row's number after OK, and 0 as long
// as nothing was accepted.
TEST(InfoNormThermalBridgeDlg, OffersThreeRowsWithCommaValues) {
    CUiTestContext test;
    CInfoNormThermalBridgeDlg dialog(test.Ui());
    test.Then([](CUserDriver& user) {
        auto& list = user.Find<CListCtrl>(1894);
        ASSERT_EQ(list.GetColumnCount(), 2);
        EXPECT_EQ(list.GetColumn(0).heading, "Beskrivelse");
        EXPECT_EQ(list.GetColumn(0).width, 500);
        EXPECT_EQ(list.GetColumn(1).heading, "Normalisert kuldebroverdi");
        EXPECT_EQ(list.GetColumn(1).align, ColumnAlign::Right);
        EXPECT_EQ(list.GetColumn(1).width, 140);
        ASSERT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(list.GetItemText(0, 0), "Bygning med bæresystem i tre");
        EXPECT_EQ(list.GetItemText(0, 1), "0,05");
        EXPECT_EQ(list.GetItemText(1, 1), "0,09");
        EXPECT_EQ(list.GetItemText(2, 1), "0,12");
        user.Escape();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetTemplate().caption, "Standardverdier for normalisert kuldebroverdi");
    EXPECT_EQ(dialog.GetValue(), 0.0f);
}

TEST(InfoNormThermalBridgeDlg, OkWithoutARowSaysSoAndStaysOpen) {
    CUiTestContext test;
    CInfoNormThermalBridgeDlg dialog(test.Ui());
    // The first OK has no row selected and must leave the dialog open, or the second step would
    // have no window to work on.
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    test.Then([&dialog](CUserDriver& user) {
        EXPECT_TRUE(dialog.IsWindow());
        user.ClickRow(1894, 1);
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Rows count from 0, so row 1 is the one shown as "0,09"; the text has a comma but the value
    // is a plain float.
    EXPECT_EQ(dialog.GetValue(), 0.09f);
    // One message for two clicks on OK, as the second has a row to accept.
    ASSERT_EQ(test.MessageBox().GetLog().size(), 1u);
    EXPECT_EQ(test.MessageBox().GetLog()[0].text, "Du må velge en av kuldebroverdiene over.");
}

TEST(InfoNormThermalBridgeDlg, CancelKeepsTheValueAndHelpOpensItsTopic) {
    CUiTestContext test;
    CInfoNormThermalBridgeDlg dialog(test.Ui());
    test.Then([](CUserDriver& user) {
        // A row is selected before cancelling, so the 0 below shows that selecting alone does not
        // set the value.
        user.ClickRow(1894, 2);
        // Help leaves the dialog open, so the click on IDCANCEL can follow.
        user.Click(1767);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetValue(), 0.0f);
    EXPECT_EQ(test.Help().GetTopics(), std::vector<std::string>{"TERVAK.chm::/html/infothermalbridge.htm"});
}

} // namespace

} // namespace TERVAK_TEST_UNIT
