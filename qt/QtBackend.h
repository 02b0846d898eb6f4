// qt/QtBackend.h: what a program needs to show its UI context on the desktop.
#pragma once

#include "qt/QtEventDriver.h"
#include "qt/QtImages.h"
#include "qt/QtPrinting.h"
#include "qt/QtWindowHost.h"
#include "ui/UiContext.h"

// Shows the context's windows and runs its event loop inside Qt's; made after the application
// object and before the first window. The artwork of built-in bitmaps is registered in `Images`.
// The driver comes after the host, so that it sees every input event before the host takes the
// keys that the model's keyboard interface handles.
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
