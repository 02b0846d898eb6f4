// The main window: its toolbar and toggle, its two panes on a new project, and a cancelled close.
#include "AppTestContext.h"

#include "app/ChildFrame.h"
#include "app/InputView.h"
#include "app/SelectInputView.h"
#include "app/TERVAKDoc.h"
#include "shell/CommandIds.h"

#include <gtest/gtest.h>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Starts the whole application for each test and checks the main window it creates. From the frame
// the tests reach the toolbar, the menu, the splitter and its two views, as the running program
// set them up. The document belongs to the application and is fetched through DocumentOf.
class ChildFrameTest : public ::testing::Test {
protected:
    // The initialisers run in the order the members are declared: the context must exist before
    // StartApp uses it, and the application before its window is bound. A main window of another
    // class makes the reference cast throw.
    ChildFrameTest() : app(StartApp(test)), frame(dynamic_cast<CChildFrame&>(*app->GetMainWnd())) {}

    CAppTestContext test;
    std::unique_ptr<CTERVAKApp> app;
    CChildFrame& frame;
};

TEST_F(ChildFrameTest, TheToolbarHoldsTheButtonsInOrderWithTheirImages) {
    const CAlphaToolBar& bar = frame.GetToolBar();
    // Of the 38 positions 5 are separators, which leaves 33 buttons: the number of images expected
    // in each list below.
    ASSERT_EQ(bar.GetButtonCount(), 38);
    std::vector<int> separators;
    for (int i = 0; i < bar.GetButtonCount(); ++i) {
        if (bar.IsSeparator(i)) {
            separators.push_back(i);
        }
    }
    EXPECT_EQ(separators, (std::vector<int>{3, 9, 26, 28, 36}));
    EXPECT_EQ(bar.GetButtonCommand(0), kCmdFileNew);
    EXPECT_EQ(bar.GetButtonCommand(12), kCmdInsertDoor);
    EXPECT_EQ(bar.GetButtonCommand(37), kCmdHelp);
    EXPECT_EQ(bar.GetButtonSize(), CSize(24, 23));
    for (ToolBarImages which : {ToolBarImages::Normal, ToolBarImages::Hot, ToolBarImages::Disabled}) {
        ASSERT_NE(bar.GetImageList(which), nullptr);
        EXPECT_EQ(bar.GetImageList(which)->GetImageCount(), 33);
    }
}

TEST_F(ChildFrameTest, TheToolbarToggleHidesAndShowsItAndChecksTheMenuItem) {
    CUserDriver user(test.Ui(), frame);
    user.Command(kCmdViewToolbar);
    frame.UpdateCommandUI();
    EXPECT_FALSE(frame.GetToolBar().IsShownFlag());
    EXPECT_FALSE(frame.GetMenu().FindItem(kCmdViewToolbar)->checked);
    user.Command(kCmdViewToolbar);
    frame.UpdateCommandUI();
    EXPECT_TRUE(frame.GetToolBar().IsShownFlag());
    EXPECT_TRUE(frame.GetMenu().FindItem(kCmdViewToolbar)->checked);
}

TEST_F(ChildFrameTest, ANewProjectShowsTheClimatePageBesideTheTreeOpenToTheEnergySupply) {
    EXPECT_EQ(frame.GetSplitter().GetColumnWidth(0), 240);
    EXPECT_EQ(frame.GetSplitter().GetPane(0, 0), frame.GetTreeView());
    EXPECT_EQ(frame.GetSplitter().GetPane(0, 1), frame.GetInputView());
    EXPECT_EQ(frame.GetActiveView(), frame.GetInputView());
    CTERVAKDoc& document = DocumentOf(*app);
    CSelectInputView& tree = *frame.GetTreeView();
    EXPECT_EQ(tree.GetSelectedItem(), document.GetClimate()->GetTreeItem());
    EXPECT_TRUE(tree.IsExpanded(document.GetProject()->GetTreeItem()));
    EXPECT_EQ(frame.GetInputView()->GetShownElement(), document.GetClimate());
    // Selecting and expanding at the start must not count as an edit, or closing an untouched
    // project would ask to save.
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ChildFrameTest, ACancelledCloseStillRecordsThePlacement) {
    CWindowPlacement placement;
    placement.normalPosition = CRect(30, 40, 830, 640);
    frame.SetWindowPlacement(placement);
    DocumentOf(*app).SetModifiedFlag();
    // Queued first, because the question comes up inside UserClose; the modified flag above is
    // what brings it up.
    test.MessageBox().QueueAnswer(MessageAnswer::Cancel);
    frame.UserClose();
    EXPECT_TRUE(frame.IsWindow());
    // The window stays, yet its placement is already stored, so recording it must not depend on
    // the answer.
    EXPECT_EQ(app->GetStoredWindowPlacement().normalPosition, placement.normalPosition);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
