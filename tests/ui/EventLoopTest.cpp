// The event loop: posted tasks, idle processing with its count, timers on the test clock, modal loops.
#include "ExchangeDialog.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using std::chrono::milliseconds;

// Runs the loop of a CUiTestContext against small handlers and compares what they recorded with
// the expected order. Steps given to Then are queued first and played once Run or DoModal is
// pumping, so each test lists its user actions before it starts the loop. Time is the context's
// own clock, which moves when a test waits or sleeps, so due times are exact. The window here
// stands in for any timer owner and keeps the ids it was sent.
class CTimerWindow : public CWnd {
public:
    explicit CTimerWindow(CUiContext& ui) {
        SetUi(&ui);
        MarkCreated();
    }
    void OnTimer(unsigned id) override { fired.push_back(id); }
    std::vector<unsigned> fired;
};

TEST(EventLoop, RunsPostedTasksInOrderThenIdlesWhileTheHandlerWantsMore) {
    CUiTestContext test;
    CEventLoop& loop = test.Ui().Loop();
    std::vector<std::string> trace;
    // The count starts at 0 and the handler returns false at 2, so one full run is idle 0, 1, 2.
    loop.SetIdleHandler([&trace](long count) {
        trace.push_back("idle " + std::to_string(count));
        return count < 2; // a run asks for more steps until it is done
    });
    loop.Post([&trace] { trace.push_back("task 1"); });
    loop.Post([&trace] { trace.push_back("task 2"); });
    // Input is taken once tasks and idle steps are used up. It starts a new idle run, so the count
    // is back at 0 after task 3.
    test.Then([&trace, &loop](CUserDriver&) {
        trace.push_back("input");
        loop.Post([&trace] { trace.push_back("task 3"); });
    });
    loop.Run();
    EXPECT_EQ(trace, (std::vector<std::string>{"task 1", "task 2", "idle 0", "idle 1", "idle 2", "input",
                                               "task 3", "idle 0", "idle 1", "idle 2"}));
}

TEST(EventLoop, ABackendThatDeliversInputItselfRestartsIdleAndSeesTasksAndTheQuit) {
    CUiTestContext test;
    CEventLoop& loop = test.Ui().Loop();
    std::vector<long> counts;
    loop.SetIdleHandler([&counts](long count) {
        counts.push_back(count);
        return count < 1;
    });
    EXPECT_TRUE(loop.RunIdle());
    EXPECT_FALSE(loop.RunIdle());
    EXPECT_FALSE(loop.RunIdle()); // done until input comes
    // Without the reset RunIdle would keep returning false. With it the third recorded count is 0,
    // not 2.
    loop.ResetIdle();
    EXPECT_TRUE(loop.RunIdle());
    EXPECT_EQ(counts, (std::vector<long>{0, 1, 0}));
    EXPECT_FALSE(loop.HasPosted());
    loop.Post([] {});
    EXPECT_TRUE(loop.HasPosted());
    loop.ProcessPending();
    EXPECT_FALSE(loop.HasPosted());
    EXPECT_FALSE(loop.IsQuitRequested());
    loop.Quit();
    EXPECT_TRUE(loop.IsQuitRequested());
}

TEST(EventLoop, NoIdleProcessingWhileAModalWindowOrMessageBoxIsOpen) {
    CUiTestContext test;
    CEventLoop& loop = test.Ui().Loop();
    int idleCalls = 0;
    // This handler wants more every time, so a false from RunIdle can come from the open window
    // alone.
    loop.SetIdleHandler([&idleCalls](long) {
        ++idleCalls;
        return true;
    });
    CExchangeDialog dialog(test.Ui(), {});
    test.Then([&](CUserDriver& user) {
        EXPECT_FALSE(loop.RunIdle());
        test.Ui().ShowMessage("Avbryt simuleringen? (resultater vil ikke bli vist)", MessageButtons::YesNo);
        user.Escape();
    });
    dialog.DoModal();
    EXPECT_EQ(idleCalls, 0);
    // An empty log must stop the test here, as the next line reads its first entry.
    ASSERT_FALSE(test.MessageBox().GetLog().empty());
    EXPECT_EQ(test.MessageBox().GetLog()[0].icon, MessageIcon::Question);
    EXPECT_TRUE(loop.RunIdle());
    EXPECT_EQ(idleCalls, 1);
}

TEST(EventLoop, TimersFireOnTheClockOncePerPassAndAlsoInsideModalLoops) {
    CUiTestContext test;
    CTimerWindow frame(test.Ui());
    frame.SetTimer(0, 60000);
    CUserDriver user(test.Ui(), frame);
    user.Wait(milliseconds(59000));
    EXPECT_TRUE(frame.fired.empty());
    user.Wait(milliseconds(1000));
    EXPECT_EQ(frame.fired, std::vector<unsigned>{0});
    // The clock jumps from 60000 to 240000, past the due times 120000, 180000 and 240000, yet the
    // count grows from 1 to 2.
    user.Wait(milliseconds(180000)); // three periods late: one timer message
    EXPECT_EQ(frame.fired.size(), 2u);

    CExchangeDialog dialog(test.Ui(), {});
    test.Then([&test](CUserDriver&) { test.Clock().Sleep(milliseconds(60000)); }); // the modal loop fires it
    test.Then([&frame](CUserDriver& user) {
        EXPECT_EQ(frame.fired.size(), 3u);
        user.Escape();
    });
    dialog.DoModal();
}

TEST(EventLoop, TimersEndWithTheirWindow) {
    CUiTestContext test;
    CEventLoop& loop = test.Ui().Loop();
    auto frame = std::make_unique<CTimerWindow>(test.Ui());
    auto child = std::make_unique<CTimerWindow>(test.Ui());
    // The frame owns the child after AddChild; this pointer is for setting its timer and dangles
    // once the frame is reset.
    CTimerWindow* inner = child.get();
    frame->AddChild(std::move(child));
    frame->SetTimer(1, 1000);
    inner->SetTimer(2, 500);
    frame->SetTimer(1, 2000); // setting a timer again restarts it
    // GetTime counts seconds, hence the factor 1000. The child's 500 ms comes before the frame's
    // 2000 ms.
    EXPECT_EQ(loop.NextTimerDue(), test.Clock().Now().GetTime() * 1000 + 500);
    frame->KillTimer(1);
    // Timer 1 is already killed, so what this must remove is timer 2, which belongs to the child
    // destroyed along with the frame.
    frame.reset();
    EXPECT_EQ(loop.NextTimerDue(), std::nullopt);
    test.Clock().Sleep(milliseconds(5000));
    EXPECT_FALSE(loop.FireDueTimers());

    // A window that left its tree (and with it the UI context) still takes its timers along.
    CWnd elsewhere;
    auto wanderer = std::make_unique<CTimerWindow>(test.Ui());
    wanderer->SetUi(nullptr);
    CWnd host;
    host.SetUi(&test.Ui());
    host.AttachChild(*wanderer);
    wanderer->SetTimer(3, 100);
    elsewhere.AttachChild(*wanderer);
    wanderer.reset();
    EXPECT_EQ(loop.NextTimerDue(), std::nullopt);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
