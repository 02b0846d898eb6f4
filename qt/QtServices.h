// qt/QtServices.h: the desktop services a program's UI context runs on.
#pragma once

#include "qt/QtClipboard.h"
#include "qt/QtFileDialogs.h"
#include "qt/QtHelp.h"
#include "qt/QtImageDecoder.h"
#include "qt/QtMessageBox.h"
#include "ui/UiServices.h"

class IClock;
class IInstanceDetector;
class IProcessLauncher;

// The desktop's message boxes, file dialogs, clipboard and help, with the services that are
// not about the screen.
class CQtServices {
public:
    CQtServices(IClock& clock, IProcessLauncher& launcher, IInstanceDetector& instances)
        : services{clock, messageBox, fileDialogs, clipboard, help, launcher, instances, imageDecoder} {}
    CQtServices(const CQtServices&) = delete;
    CQtServices& operator=(const CQtServices&) = delete;

    const CUiServices& Services() const { return services; }
    CQtFileDialogs& FileDialogs() { return fileDialogs; }

private:
    CQtMessageBox messageBox;
    CQtFileDialogs fileDialogs;
    CQtClipboard clipboard;
    CQtHelp help;
    CQtImageDecoder imageDecoder;
    CUiServices services;
};
