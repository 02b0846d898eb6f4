// The property sheet: pages made when first shown, pages that refuse to be left, page keys.
#include "ui/PropertySheet.h"
#include "ui/DataExchange.h"
#include "ui/PropertyPage.h"
#include "ui/UiTestContext.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Puts three equal pages in one sheet and switches between them by code, by the tab strip and by
// keys. Leaving a page saves its edit through DoDataExchange, and a value outside 0 to 100 keeps
// that page active; showing a page loads it again. The exchange counter and the value let the
// tests see when this happens. The fixture creates the sheet before adding the pages, and the
// first page added becomes the active one.
constexpr CControlTemplate kPageControls[] = {
    {1111, ControlKind::Edit},
    {1114, ControlKind::Edit, "", kMultiLine | kWantReturn},
    {1201, ControlKind::PushButton, "Neste side >>"},
};
constexpr CDialogTemplate kPageTemplate{101, "", {340, 200}, kPageControls, kDialogChild};

class CNumberPage : public CPropertyPage {
public:
    explicit CNumberPage(CUiContext& ui) : CPropertyPage(ui, kPageTemplate) {}
    int value = 1;
    int exchanges = 0;
    bool blockCtrlTab = false;

    // Returning true takes the key before the sheet can switch pages on it; a Tab without Ctrl is
    // let through.
    bool PreTranslateKey(const CKeyEvent& key) override {
        return blockCtrlTab && key.key == Key::Tab && key.ctrl;
    }

protected:
    // Counts loads and saves alike. The text must be read into value before the range check, which
    // would otherwise judge the old number.
    void DoDataExchange(CDataExchange& dx) override {
        ++exchanges;
        DDX_Text(dx, 1111, value);
        DDV_MinMaxInt(dx, value, 0, 100);
    }
};

class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.SetUi(&test.Ui());
        sheet.Create(view);
        for (CNumberPage* page : {&first, &second, &third}) {
            sheet.AddPage(*page);
        }
    }
    // Members are destroyed in reverse order: the sheet goes first, then its pages, then the
    // window and context they use.
    CUiTestContext test;
    CWnd view;
    CNumberPage first{test.Ui()};
    CNumberPage second{test.Ui()};
    CNumberPage third{test.Ui()};
    CPropertySheet sheet{test.Ui()};
};

TEST_F(PropertySheetTest, MakesAPageWhenItIsFirstShownAndHidesTheOthers) {
    EXPECT_EQ(sheet.GetActivePage(), &first);
    EXPECT_TRUE(first.IsWindow());
    EXPECT_FALSE(second.IsWindow());
    EXPECT_EQ(first.exchanges, 1);
    EXPECT_TRUE(sheet.SetActivePage(2));
    EXPECT_FALSE(second.IsWindow()); // never shown, never made
    EXPECT_TRUE(third.IsWindow());
    EXPECT_FALSE(first.IsWindowVisible());
    EXPECT_TRUE(third.IsWindowVisible());
    EXPECT_EQ(sheet.GetTabControl().GetCurSel(), 2);
    EXPECT_TRUE(sheet.SetActivePage(first));
    EXPECT_EQ(first.exchanges, 3); // load, save when left, load again when shown
}

TEST_F(PropertySheetTest, APageWithAWrongValueCannotBeLeft) {
    first.GetDlgItem(1111)->SetWindowText("250");
    EXPECT_FALSE(sheet.SetActivePage(1));
    EXPECT_EQ(sheet.GetActivePage(), &first);
    ASSERT_EQ(test.MessageBox().GetLog().size(), 1u);
    EXPECT_TRUE(first.GetDlgItem(1111)->HasFocus());

    // The click on the strip is refused as the call was, and the strip must go back to tab 0 to
    // match the page still shown.
    CUserDriver(test.Ui(), view).SelectTab(sheet.GetTabControl().GetDlgCtrlID(), 1);
    EXPECT_EQ(sheet.GetActivePage(), &first);
    EXPECT_EQ(sheet.GetTabControl().GetCurSel(), 0);
    first.GetDlgItem(1111)->SetWindowText("25");
    CUserDriver(test.Ui(), view).SelectTab(sheet.GetTabControl().GetDlgCtrlID(), 1);
    EXPECT_EQ(sheet.GetActivePage(), &second);
    EXPECT_EQ(first.value, 25);
}

TEST_F(PropertySheetTest, CtrlTabSwitchesPagesUnlessThePageTakesTheKey) {
    CUserDriver user(test.Ui(), view);
    first.GetDlgItem(1111)->SetFocus();
    user.CtrlTab();
    EXPECT_EQ(sheet.GetActivePage(), &second);
    second.GetDlgItem(1111)->SetFocus();
    // With true the switch goes backwards: from the second page to the first, not on to the third.
    user.CtrlTab(true);
    EXPECT_EQ(sheet.GetActivePage(), &first);
    first.blockCtrlTab = true;
    first.GetDlgItem(1111)->SetFocus();
    user.CtrlTab();
    EXPECT_EQ(sheet.GetActivePage(), &first);
    user.Tab(); // Tab still moves within the page
    EXPECT_TRUE(first.GetDlgItem(1114)->HasFocus());
    user.Tab(); // the multi-line comment takes Enter for itself, but not Tab
    EXPECT_TRUE(first.GetDlgItem(1201)->HasFocus());
}

TEST_F(PropertySheetTest, AHiddenTabStripLeavesPageChangesToCode) {
    sheet.GetTabControl().ShowWindow(false);
    CUserDriver user(test.Ui(), view);
    EXPECT_THROW(user.SelectTab(sheet.GetTabControl().GetDlgCtrlID(), 1), CUserInputRefused);
    EXPECT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(sheet.GetActivePage(), &second);
}

TEST_F(PropertySheetTest, APageDeletedBeforeTheSheetLeavesItConsistent) {
    {
        // Destroyed at the end of this block while it is the active page. The count falls from 4
        // to 3, and no other page becomes active in its place.
        CNumberPage temporary(test.Ui());
        sheet.AddPage(temporary);
        sheet.SetActivePage(temporary);
    }
    EXPECT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(sheet.GetActivePage(), nullptr);
    {
        CNumberPage neverShown(test.Ui());
        sheet.AddPage(neverShown);
    }
    EXPECT_EQ(sheet.GetPageCount(), 3);
    EXPECT_TRUE(sheet.SetActivePage(1));
    // Removing the active page destroys its window but not the page object, which the fixture
    // owns; the third page moves from index 2 to 1.
    sheet.RemovePage(1);
    EXPECT_FALSE(second.IsWindow());
    EXPECT_EQ(sheet.GetPage(1), &third);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
