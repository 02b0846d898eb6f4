// app/ChildFrame.cpp: the main window's menu, toolbar, panes, command routing, backup timer and close.
#include "app/ChildFrame.h"

#include "app/InputView.h"
#include "app/SelectInputView.h"
#include "app/TERVAKApp.h"
#include "app/TERVAKDoc.h"
#include "platform/DebugOutput.h"
#include "reference/Database.h"
#include "shell/Artwork.h"
#include "shell/CommandIds.h"
#include "shell/MainMenu.h"
#include "ui/DialogKeys.h"
#include "ui/UiContext.h"

namespace {

constexpr unsigned kBackupTimer = 0;
constexpr unsigned kBackupPeriodMs = 60000;
constexpr CSize kTreePane{240, 120}; // [px]

} // namespace

CChildFrame::CChildFrame(CUiContext& ui, CTERVAKApp& app) : CFrameWnd(ui), app(app) {
    SetApplication(&app);
    OnCommand(kCmdViewToolbar, &CChildFrame::OnViewToolBar);
    OnUpdateCommand(kCmdViewToolbar, &CChildFrame::OnUpdateViewToolBar);
}

bool CChildFrame::OnCmdMsg(int id, CmdMode mode, CCmdUI* cmdUi) {
    CTERVAKDoc* document = app.GetDocument();
    if (GetActiveView() == nullptr && document != nullptr && document->OnCmdMsg(id, mode, cmdUi)) {
        return true;
    }
    return CFrameWnd::OnCmdMsg(id, mode, cmdUi);
}

// The page's F1 also where the focus is outside the page, as it is in the element tree after a
// click on an element; without a page the accelerator opens the help's start page.
bool CChildFrame::PreTranslateKey(const CKeyEvent& key) {
    CInputPropPage* page =
        inputView != nullptr && inputView->GetShownElement() != nullptr ? inputView->GetCurrentPage() : nullptr;
    if (key.key == Key::F1 && key.IsPlain() && page != nullptr) {
        RequestHelp(*page);
        return true;
    }
    return CFrameWnd::PreTranslateKey(key);
}

int CChildFrame::OnCreate() {
    shownRecentFiles = app.GetRecentFiles().GetEntries();
    SetMenu(MakeMainMenu(shownRecentFiles));
    SetAccelerators(MainAccelerators());
    if (toolBar.Create(*this, 0) == 0 ||
        toolBar.LoadToolBar(MainToolBarResource(), MainToolBarBitmap(), 1) == 0) {
        DebugOutput("Failed to create toolbar\n");
        return -1;
    }
    SetButtonTips(toolBar, MainCommandTips());
    AddToolBar(toolBar);
    SetTimer(kBackupTimer, kBackupPeriodMs);
    return 0;
}

// The views are made in memory and cannot fail to be made (a wrong pane is a programming error
// the splitter throws for): only the splitter can refuse here.
bool CChildFrame::OnCreateClient() {
    if (!splitter.CreateStatic(*this, 1, 2)) {
        DebugOutput("Failed to CreateStaticSplitter\n");
        return false;
    }
    treeView = &static_cast<CSelectInputView&>(
        splitter.CreateView(0, 0, std::make_unique<CSelectInputView>(), kTreePane));
    inputView =
        &static_cast<CInputView&>(splitter.CreateView(0, 1, std::make_unique<CInputView>(Ui()), {0, 0}));
    inputView->CreateSheet();
    treeView->SetInputView(inputView);
    inputView->SetTreeView(treeView);
    if (CDatabase* database = app.GetDatabase()) {
        inputView->RegisterWith(*database);
    }
    ConnectDocument();
    SetActiveView(inputView);
    return true;
}

void CChildFrame::ConnectDocument() {
    CTERVAKDoc* document = app.GetDocument();
    if (document == nullptr) {
        return;
    }
    treeView->SetDocument(document);
    inputView->SetDocument(document);
    document->AddView(*treeView);
    document->AddView(*inputView);
}

// The document outlives the window: it must not reach the views once they are gone.
void CChildFrame::DestroyWindow() {
    if (CTERVAKDoc* document = app.GetDocument(); document != nullptr && treeView != nullptr) {
        document->RemoveView(*treeView);
        document->RemoveView(*inputView);
    }
    treeView = nullptr;
    inputView = nullptr;
    CFrameWnd::DestroyWindow();
}

// The menu is made again only when the list changed: remaking it rebuilds the menu bar on screen.
void CChildFrame::ShowRecentFiles(const std::vector<std::string>& recentFiles) {
    if (recentFiles == shownRecentFiles) {
        return;
    }
    shownRecentFiles = recentFiles;
    SetMenu(MakeMainMenu(shownRecentFiles));
}

void CChildFrame::OnTimer(unsigned) {
    if (CTERVAKDoc* document = app.GetDocument()) {
        document->WriteAutoSaveBackup();
    }
    SetTimer(kBackupTimer, kBackupPeriodMs);
}

void CChildFrame::OnViewToolBar() {
    toolBarShown = toolBarShown == 0 ? 1 : 0;
    toolBar.ShowWindow(toolBarShown != 0);
}

void CChildFrame::OnUpdateViewToolBar(CCmdUI& cmdUi) {
    cmdUi.SetCheck(toolBarShown);
}

// The placement is taken before the questions, so it is kept even when the user cancels.
void CChildFrame::CloseFrame() {
    app.StoreWindowPlacement(GetWindowPlacement());
    if (!app.StopRunAfterQuestion()) {
        return;
    }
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
