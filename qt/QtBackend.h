// qt/QtBackend.h: what a program needs to show its UI context on the desktop.
#pragma once

#include "qt/QtClipboard.h"
#include "qt/QtEventDriver.h"
#include "qt/QtFileDialogs.h"
#include "qt/QtHelp.h"
#include "qt/QtImages.h"
#include "qt/QtMessageBox.h"
#include "qt/QtPrinting.h"
#include "qt/QtWindowHost.h"
#include "ui/UiContext.h"
#include "ui/UiServices.h"

class IClock;
class IInstanceDetector;
class IProcessLauncher;

// The desktop's message boxes, file dialogs, clipboard and help, with the services that are
// not about the screen, for the program's UI context.
class CQtServices {
public:
    CQtServices(IClock& clock, IProcessLauncher& launcher, IInstanceDetector& instances)
        : services{clock, messageBox, fileDialogs, clipboard, help, launcher, instances} {}
    CQtServices(const CQtServices&) = delete;
    CQtServices& operator=(const CQtServices&) = delete;

    const CUiServices& Services() const { return services; }

private:
    CQtMessageBox messageBox;
    CQtFileDialogs fileDialogs;
    CQtClipboard clipboard;
    CQtHelp help;
    CUiServices services;
};

// Shows the context's windows and runs its event loop inside Qt's (made after the application
// object, before the first window). The artwork of built-in bitmaps is registered in `Images`.
class CQtBackend {
public:
    explicit CQtBackend(CUiContext& ui) : host(ui, images), driver(ui), printing(ui.Loop(), images) {}

    CQtImages& Images() { return images; }
    CQtWindowHost& Host() { return host; }
    const CQtPrinting& Printing() const { return printing; }
    // Until the model's loop quits.
    void Run() { driver.Run(); }

private:
    CQtImages images;
    CQtWindowHost host;
    CQtEventDriver driver;
    CQtPrinting printing;
};
