// bench/OffscreenQt.h: the Qt application of a benchmark program that shows windows, offscreen.
#pragma once

#include "qt/QtApplication.h"

#include <QByteArray>

// One for the whole program, made before the first widget and never destroyed: Qt makes statics
// of its own while the program runs (its input devices' list), which the program's end destroys
// before a static application object, whose destructor would then use them.
inline CQtApplication& OffscreenQtApplication() {
    static int argc = 1;
    static char name[] = "tervak-bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static CQtApplication* const application = new CQtApplication(argc, argv);
    return *application;
}
