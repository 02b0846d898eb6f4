// viewer/OutputChildFrame.cpp: the viewer window's menu, accelerators and close.
#include "viewer/OutputChildFrame.h"

#include "ui/UiContext.h"
#include "viewer/TERVAKViewerApp.h"
#include "viewer/ViewerMenu.h"

COutputChildFrame::COutputChildFrame(CUiContext& ui, CTERVAKViewerApp& app) : CFrameWnd(ui), app(app) {
    SetApplication(&app);
}

int COutputChildFrame::OnCreate() {
    shownRecentFiles = app.GetRecentFiles().GetEntries();
    SetMenu(MakeViewerMenu(shownRecentFiles));
    SetAccelerators(ViewerAccelerators());
    return 0;
}

// The menu is made again only when the list changed: remaking it rebuilds the menu bar on screen.
void COutputChildFrame::ShowRecentFiles(const std::vector<std::string>& recentFiles) {
    if (recentFiles == shownRecentFiles) {
        return;
    }
    shownRecentFiles = recentFiles;
    SetMenu(MakeViewerMenu(shownRecentFiles));
}

void COutputChildFrame::CloseFrame() {
    app.StoreWindowPlacement(GetWindowPlacement());
    DestroyWindow();
    Ui().Loop().Quit();
}
