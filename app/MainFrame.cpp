// app/MainFrame.cpp: the main window's menu, command routing, backup timer and close.
#include "app/MainFrame.h"

#include "app/MainMenu.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "ui/UiContext.h"

namespace {

constexpr unsigned kBackupTimer = 0;
constexpr unsigned kBackupPeriodMs = 60000;

} // namespace

CMainFrame::CMainFrame(CUiContext& ui, CTERVAKApp& app) : CFrameWnd(ui), app(app) {
    SetApplication(&app);
}

bool CMainFrame::OnCmdMsg(int id, CmdMode mode, CCmdUI* cmdUi) {
    CTERVAKDoc* document = app.GetDocument();
    if (GetActiveView() == nullptr && document != nullptr && document->OnCmdMsg(id, mode, cmdUi)) {
        return true;
    }
    return CFrameWnd::OnCmdMsg(id, mode, cmdUi);
}

int CMainFrame::OnCreate() {
    shownRecentFiles = app.GetRecentFiles().GetEntries();
    SetMenu(MakeMainMenu(shownRecentFiles));
    SetAccelerators(MainAccelerators());
    SetTimer(kBackupTimer, kBackupPeriodMs);
    return 0;
}

// The menu is made again only when the list changed: remaking it rebuilds the menu bar on screen.
void CMainFrame::ShowRecentFiles(const std::vector<std::string>& recentFiles) {
    if (recentFiles == shownRecentFiles) {
        return;
    }
    shownRecentFiles = recentFiles;
    SetMenu(MakeMainMenu(shownRecentFiles));
}

void CMainFrame::OnTimer(unsigned) {
    if (CTERVAKDoc* document = app.GetDocument()) {
        document->WriteAutoSaveBackup();
    }
    SetTimer(kBackupTimer, kBackupPeriodMs);
}

// The placement is taken before the question, so it is kept even when the user cancels.
void CMainFrame::CloseFrame() {
    app.StoreWindowPlacement(GetWindowPlacement());
    CTERVAKDoc* document = app.GetDocument();
    if (document != nullptr && !document->SaveModified()) {
        return;
    }
    if (document != nullptr) {
        document->OnCloseDocument();
    }
    DestroyWindow();
    Ui().Loop().Quit();
}
