// The model's event loop inside Qt's: idle processing, timers, modal loops, quitting.
#include "QtUiFixture.h"
#include "SampleDialog.h"

#include "ui/Edit.h"

#include <QDialog>
#include <QLineEdit>
#include <QTimer>

namespace TERVAK_TEST_UNIT {

namespace {

using std::chrono::milliseconds;

class QtEventDriver : public QtUi {
protected:
    // An idle handler as a running simulation has one: it wants more until it is done.
    void CountIdle(long stopAfter = -1) {
        test.Ui().Loop().SetIdleHandler([this, stopAfter](long count) {
            counts.push_back(count);
            return stopAfter < 0 || count < stopAfter;
        });
    }

    std::vector<long> counts;
};

// Ends itself from a timer, and notes what it saw while it ran modally.
class CTimedDialog : public sample::CSampleDialog {
public:
    CTimedDialog(CUiContext& ui, CQtWindowHost& host, const std::vector<long>& counts)
        : CSampleDialog(ui), host(host), counts(counts) {}

    bool OnInitDialog() override {
        SetTimer(7, 100);
        idleAtStart = counts.size();
        return CSampleDialog::OnInitDialog();
    }
    void OnTimer(unsigned id) override {
        fired.push_back(id);
        idleAtTimer = counts.size();
        QWidget* shown = host.WidgetOf(*this);
        modalAndVisible = shown && shown->isVisible() && shown->isModal();
        EndDialog(IDOK);
    }

    CQtWindowHost& host;
    const std::vector<long>& counts;
    std::vector<unsigned> fired;
    std::size_t idleAtStart = 0;
    std::size_t idleAtTimer = 0;
    bool modalAndVisible = false;
};

TEST_F(QtEventDriver, IdleRunsWhileItIsWantedAndStartsOverAfterInput) {
    CountIdle(3);
    std::vector<std::string> trace;
    test.Ui().Loop().Post([&trace] { trace.push_back("task"); });
    ASSERT_TRUE(WaitFor([this] { return counts.size() >= 4; }));
    Pump(); // and no more once the handler is done
    EXPECT_EQ(trace, std::vector<std::string>{"task"});
    EXPECT_EQ(counts, (std::vector<long>{0, 1, 2, 3}));

    sample::CSampleDialog dialog(test.Ui());
    dialog.Create();
    host.FlushLayouts();
    counts.clear();
    auto* name = qobject_cast<QLineEdit*>(host.WidgetOf(*dialog.GetDlgItem(sample::kName)));
    QTest::keyClick(name, Qt::Key_X);
    ASSERT_TRUE(WaitFor([this] { return counts.size() >= 4; }));
    Pump();
    EXPECT_EQ(counts, (std::vector<long>{0, 1, 2, 3}));
}

TEST_F(QtEventDriver, TimersFireFromQtsLoopWhenTheModelsClockSaysSo) {
    CountIdle(0); // done at once: nothing but the timer wakes the loop
    struct CTimed : CWnd {
        explicit CTimed(CUiContext& ui) { SetUi(&ui); }
        void OnTimer(unsigned id) override { fired.push_back(id); }
        std::vector<unsigned> fired;
    } window(test.Ui());
    window.SetTimer(3, 2000);
    Pump(50);
    EXPECT_TRUE(window.fired.empty());
    test.Clock().Sleep(milliseconds(2000));
    EXPECT_TRUE(WaitFor([&window] { return !window.fired.empty(); }));
    Pump();
    EXPECT_EQ(window.fired, std::vector<unsigned>{3});
    window.KillTimer(3);
}

TEST_F(QtEventDriver, AModalDialogSuspendsIdleProcessingWhileItsTimerStillFires) {
    CountIdle();
    ASSERT_TRUE(WaitFor([this] { return !counts.empty(); })); // the run steps before the dialog opens
    CTimedDialog dialog(test.Ui(), host, counts);
    // The model's clock (which counts whole seconds) moves on while the dialog is open; its
    // timer then falls due.
    QTimer::singleShot(30, [this] { test.Clock().Sleep(milliseconds(1000)); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.fired, std::vector<unsigned>{7});
    EXPECT_TRUE(dialog.modalAndVisible);
    EXPECT_EQ(dialog.idleAtTimer, dialog.idleAtStart);
    const std::size_t afterDialog = counts.size();
    EXPECT_TRUE(WaitFor([&] { return counts.size() > afterDialog; })); // the run goes on after the dialog
}

TEST_F(QtEventDriver, LongIdleProcessingLeavesTheUserInAndRunEndsWhenTheModelQuits) {
    sample::CSampleDialog dialog(test.Ui());
    dialog.Create();
    host.FlushLayouts();
    auto& model = dynamic_cast<CEdit&>(*dialog.GetDlgItem(sample::kName));
    // A simulation that never ends by itself; it stops three steps after the typing arrived.
    int before = 0;
    int after = 0;
    test.Ui().Loop().SetIdleHandler([&](long) {
        model.GetWindowText() == "Kontorfløy" ? ++before : ++after;
        if (after == 3) {
            test.Ui().Loop().Quit();
        }
        return true;
    });
    auto* name = qobject_cast<QLineEdit*>(host.WidgetOf(model));
    name->setFocus();
    model.SetSel(0, 0);
    QTimer::singleShot(30, [name] { QTest::keyClicks(name, "ab"); });
    driver.Run();
    EXPECT_EQ(model.GetWindowText(), "abKontorfløy");
    EXPECT_GT(before, 0);
    EXPECT_EQ(after, 3);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
