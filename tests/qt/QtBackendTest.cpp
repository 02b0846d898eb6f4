// A program's UI context on the desktop services and the backend, as its main() puts them together.
#include "qt/QtBackend.h"
#include "qt/QtServices.h"

#include "platform/RecordingProcessLauncher.h"
#include "platform/SystemClock.h"
#include "ui/FrameWnd.h"
#include "ui/InstanceDetector.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(QtBackend, AProgramShowsItsWindowsAsksThroughItsMessageBoxesAndEndsWhenItQuits) {
    CSystemClock clock;
    CRecordingProcessLauncher launcher;
    CFakeInstanceDetector instances;
    CQtServices services(clock, launcher, instances);
    CUiContext ui(services.Services(), "TERVAK");
    CQtBackend backend(ui);
    CFrameWnd frame(ui);
    frame.SetWindowText("Uten navn - TERVAK");
    ASSERT_TRUE(frame.Create());
    ui.Loop().SetMainWindow(&frame);

    QString caption;
    // Starts as an answer the test does not expect, so it passes only when the box really returned
    // Yes.
    MessageAnswer answer = MessageAnswer::Cancel;
    // Posted before Run(), so the task waits until the loop turns and the question is asked from
    // inside the running program.
    ui.Loop().Post([&] {
        // ShowMessage returns only once the box is answered, so the key press has to be queued
        // first; the timer fires while the box is open.
        QTimer::singleShot(0, [&caption] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            caption = box->windowTitle();
            // Return presses the default button, which for these three buttons must be Yes.
            QTest::keyClick(box, Qt::Key_Return);
        });
        answer = ui.ShowMessage("Lagre endringene?", MessageButtons::YesNoCancel);
        // Lets backend.Run() return; the checks after it rely on that.
        ui.Loop().Quit();
    });
    backend.Run();
    EXPECT_EQ(answer, MessageAnswer::Yes);
    EXPECT_EQ(caption, "TERVAK");
    auto* window = qobject_cast<QMainWindow*>(backend.Host().WidgetOf(frame));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Uten navn - TERVAK");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
