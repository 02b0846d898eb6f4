// tests/qt/QtUiFixture.h: a UI context of test doubles shown by the Qt backend, without a display.
#pragma once

#include "qt/QtBinding.h"
#include "qt/QtEventDriver.h"
#include "qt/QtImages.h"
#include "qt/QtWindowHost.h"
#include "ui/UiTestContext.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string_view>

// Where the tests leave their pictures and documents to look at: qt-output in the build folder.
inline std::filesystem::path OutputPath(std::string_view name) {
    const std::filesystem::path folder = std::filesystem::path(TERVAK_TEST_BINARY_DIR) / "qt-output";
    std::filesystem::create_directories(folder);
    return folder / name;
}

// Saves a picture of the window there.
inline bool SaveScreenshot(QWidget& window, std::string_view name) {
    return window.grab().save(QString::fromStdString(OutputPath(name).string()), "PNG");
}

// Runs `inspect` on the modal dialog that `open` opens, then closes it with `key`.
template <class Open, class Inspect> void WithModalDialog(Open open, Inspect inspect, Qt::Key key) {
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        poll.stop();
        seen = true;
        inspect(*dialog);
        QTest::keyClick(dialog, key);
    });
    poll.start(20);
    open();
    EXPECT_TRUE(seen);
}

// The model's services are test doubles (manual clock, scripted message boxes and file
// dialogs, clipboard in memory); windows, input and the event loop are Qt's.
class QtUi : public testing::Test {
protected:
    void TearDown() override {
        // Bindings and widgets of destroyed windows go with the next pass of Qt's loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Lets Qt's loop run for a while: layouts, showing, timers, idle processing.
    static void Pump(int milliseconds = 20) { QTest::qWait(milliseconds); }
    // Lets Qt's loop run until `done` holds (false after five seconds): a loaded machine may
    // take its time.
    template <class F> static bool WaitFor(F done) { return QTest::qWaitFor(done, 5000); }

    QWidget* WidgetOf(const CWnd* window) const { return window ? host.WidgetOf(*window) : nullptr; }
    template <class T> T* WidgetAs(const CWnd* window) const { return qobject_cast<T*>(WidgetOf(window)); }

    CUiTestContext test;
    CQtImages images;
    CQtWindowHost host{test.Ui(), images};
    // After the host, as in a program: it sees the keys the host takes for the model.
    CQtEventDriver driver{test.Ui()};
};
