// bench/OffscreenProgram.h: the main program on test doubles for its services, its window shown by Qt
// offscreen, for the benchmarks that time what a user waits for on the screen.
#pragma once

#include "OffscreenQt.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "qt/QtBackend.h"
#include "shell/CommandLineInfo.h"
#include "ui/UiTestContext.h"

#include <QApplication>

struct COffscreenProgram {
    COffscreenProgram() {
        app.InitInstance(CCommandLineInfo());
        backend.Host().FlushLayouts();
    }
    CTERVAKDoc& Document() { return *app.GetDocument(); }
    // Lets Qt lay out and paint what changed.
    void Show() {
        backend.Host().FlushLayouts();
        QApplication::processEvents();
    }

    CQtApplication& application = OffscreenQtApplication(); // before the first widget
    CUiTestContext test;
    CQtBackend backend{test.Ui()};
    CTERVAKApp app{test.App(), test.Ui()};
};
