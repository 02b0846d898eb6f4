// bench/OffscreenQt.h: the Qt application of a benchmark program that shows windows, offscreen.
#pragma once

#include "qt/QtApplication.h"

#include <QByteArray>

// One for the whole program, made before the first widget.
inline CQtApplication& OffscreenQtApplication() {
    static int argc = 1;
    static char name[] = "tervak-bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static CQtApplication application(argc, argv);
    return application;
}
