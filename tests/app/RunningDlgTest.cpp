// The progress window on its own: what it shows, which percentages it takes, and how a stop is asked for.
#include "app/RunningDlg.h"
#include "simulation/YearSimulation.h"
#include "ui/ProgressCtrl.h"
#include "ui/UiTestContext.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Each test builds its dialog as a local, so the dialog is destroyed before the fixture's context
// and run that it was built from.
class RunningDlgTest : public ::testing::Test {
protected:
    RunningDlgTest() { run.SetName("Årssimulering"); }

    static std::string Text(const CWnd& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }
    // The cast is to a reference, so a control of another class under this id throws std::bad_cast
    // and fails the test. The id must exist in the dialog, as the pointer is not checked.
    static const CProgressCtrl& Bar(const CWnd& dialog) {
        return dynamic_cast<const CProgressCtrl&>(*dialog.GetDlgItem(CRunningDlg::kProgressId));
    }

    CUiTestContext test;
    CYearSimulation run;
};

TEST_F(RunningDlgTest, IsShownAtOnceWithTheRunsNameAndAnEmptyBar) {
    CRunningDlg dialog(test.Ui(), nullptr, run);
    EXPECT_TRUE(dialog.IsWindow());
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(Text(dialog, CRunningDlg::kRunNameId), "Årssimulering");
    EXPECT_EQ(Text(dialog, CRunningDlg::kPercentId), "0%");
    EXPECT_EQ(Bar(dialog).GetLower(), 0);
    EXPECT_EQ(Bar(dialog).GetUpper(), 100);
    EXPECT_EQ(Bar(dialog).GetStep(), 1);
    EXPECT_EQ(Bar(dialog).GetPos(), 0);
    EXPECT_EQ(dialog.GetWindowText(), "");
    EXPECT_TRUE(dialog.GetTemplate().style & kDialogNoCaption);
    // The template's rectangle is in dialog units, 162 wide and 97 high, and is turned into pixels
    // with the test screen's own base units.
    EXPECT_EQ(dialog.GetWindowRect(), MapDialogRect(CRect(100, 50, 262, 147), test.Ui().GetDialogBaseUnits()));
}

TEST_F(RunningDlgTest, ShowsOnlyAHigherPercentageWithItsSign) {
    CRunningDlg dialog(test.Ui(), nullptr, run);
    const struct {
        int percent;
        const char* text;
        int position;
    } steps[] = {{0, "0%", 0}, {0, "0%", 0}, {3, "3%", 3}, {2, "3%", 3}, {5, "5%", 5}, {100, "100%", 100}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.percent);
        // The result is the wish to stop, not the percentage; nobody has asked here, so it stays 0
        // even when a value is ignored.
        EXPECT_EQ(dialog.SetProgress(step.percent), 0);
        EXPECT_EQ(Text(dialog, CRunningDlg::kPercentId), step.text);
        EXPECT_EQ(Bar(dialog).GetPos(), step.position);
    }
}

// The button, Escape and Enter on the focused button ask the same question; the window stays
// either way, and only Yes records the wish, which every later call returns, as the run's
// question before each step does.
TEST_F(RunningDlgTest, EveryWayToStopAsksAndOnlyYesRecordsTheWish) {
    const struct {
        const char* way;
        void (*act)(CUserDriver&);
    } ways[] = {
        {"button", [](CUserDriver& user) { user.Click(IDCANCEL); }},
        {"Escape", [](CUserDriver& user) { user.Escape(); }},
        {"Enter on the button", [](CUserDriver& user) { user.Enter(); }},
    };
    for (const auto& way : ways) {
        for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            SCOPED_TRACE(std::string(way.way) + (answer == MessageAnswer::Yes ? " Yes" : " No"));
            // A new context for each of the six cases starts with an empty message log, so exactly
            // one entry proves that this act asked once.
            CUiTestContext context;
            CRunningDlg dialog(context.Ui(), nullptr, run);
            // Enter acts on the focused control, so that case means something only if the stop
            // button has the focus from the start.
            ASSERT_EQ(dialog.GetTopLevel().GetFocusWindow(), dialog.GetDlgItem(IDCANCEL));
            // The answer has to be queued before the act, because the question is asked and
            // answered while the act runs.
            context.MessageBox().QueueAnswer(answer);
            CUserDriver user(context.Ui(), dialog);
            way.act(user);
            ASSERT_EQ(context.MessageBox().GetLog().size(), 1u);
            EXPECT_EQ(context.MessageBox().GetLog()[0].text, CRunningDlg::kCancelQuestion);
            EXPECT_EQ(context.MessageBox().GetLog()[0].buttons, MessageButtons::YesNo);
            const int wanted = answer == MessageAnswer::Yes ? 1 : 0;
            EXPECT_EQ(dialog.IsCancelRequested(), wanted);
            EXPECT_EQ(dialog.SetProgress(7), wanted);
            // The second 7 is no higher than the first and changes nothing on screen, yet it must
            // still return the wish.
            EXPECT_EQ(dialog.SetProgress(7), wanted);
            EXPECT_EQ(Text(dialog, CRunningDlg::kPercentId), "7%");
            EXPECT_TRUE(dialog.IsWindowVisible());
        }
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
