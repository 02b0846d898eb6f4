// tests/qt/QtViewerFixture.h: the viewer as its program makes it, on the Qt backend, with the
// desktop's printer service, for the tests of its window, printing and preview.
#pragma once

#include "QtUiFixture.h"
#include "platform/TemporaryFolder.h"
#include "qt/ProgramArtwork.h"
#include "qt/QtBackend.h"
#include "qt/QtMeasuringCanvas.h"
#include "qt/QtPrintPreview.h"
#include "qt/QtPrinterService.h"
#include "qt/QtVectorPicture.h"
#include "shell/CommandLineInfo.h"
#include "ui/FontChooser.h"
#include "viewer/OutputChildFrame.h"
#include "viewer/TERVAKOutputView.h"
#include "viewer/TERVAKViewerApp.h"

#include <QMainWindow>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

class CQtViewerFixture : public ::testing::Test {
protected:
    CQtViewerFixture() { RegisterViewerArtwork(backend.Images()); }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Starts on the file and waits for the window.
    QMainWindow* Start(const std::filesystem::path& path) {
        CCommandLineInfo commandLine;
        commandLine.fileName = path.string();
        EXPECT_TRUE(app.InitInstance(commandLine));
        backend.Host().FlushLayouts();
        auto* window = qobject_cast<QMainWindow*>(backend.Host().WidgetOf(*app.GetMainWnd()));
        EXPECT_TRUE(window != nullptr && QTest::qWaitForWindowExposed(window));
        return window;
    }

    // Runs `look` on the preview window once the next command has opened it (nothing, when none
    // opens within 5 s); `look` closes the window.
    static void WhenThePreviewOpens(std::function<void(CQtPrintPreview&)> look) {
        QTimer::singleShot(0, [look = std::move(look)] {
            const auto opened = [] { return qobject_cast<CQtPrintPreview*>(QApplication::activeModalWidget()); };
            if (QTest::qWaitFor([&opened] { return opened() != nullptr; }, 5000)) {
                QTest::qWait(100); // the preview paints its pages, each a print run of the view
                look(*opened());
            }
        });
    }

    CTERVAKOutputView& View() { return *app.GetMainWnd()->GetView(); }
    QWidget* WidgetOf(const CWnd& window) { return backend.Host().WidgetOf(window); }

    CTemporaryFolder folder;
    CUiTestContext test{"TERVAK Viewer"};
    CQtBackend backend{test.Ui()};
    CQtMeasuringCanvas measuring{backend.Images(), kScreenUnitsPerInch};
    CQtVectorPicture pictures{backend.Images()};
    CQtPrinterService printer{test.Ui(), backend.Printing()};
    CScriptedFontChooser fontChooser;
    CTERVAKViewerApp app{test.App(), test.Ui(), {measuring.Canvas(), pictures, printer, fontChooser}};
};
