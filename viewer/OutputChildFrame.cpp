// viewer/OutputChildFrame.cpp: the viewer window's menu, accelerators, toolbar, zone tabs and close.
#include "viewer/OutputChildFrame.h"

#include "platform/DebugOutput.h"
#include "shell/CommandIds.h"
#include "ui/CanvasText.h"
#include "ui/UiContext.h"
#include "viewer/TERVAKOutputView.h"
#include "viewer/TERVAKViewerApp.h"
#include "viewer/ViewerArtwork.h"
#include "viewer/ViewerMenu.h"

COutputChildFrame::COutputChildFrame(CUiContext& ui, CTERVAKViewerApp& app, const CViewerServices& services)
    : CFrameWnd(ui), app(app), services(services) {
    SetApplication(&app);
    On(kZoneTabsId, Notification::SelChange, &COutputChildFrame::OnZoneTabSelChange);
    OnCommand(kCmdViewToolbar, &COutputChildFrame::OnViewToolBar);
    OnUpdateCommand(kCmdViewToolbar, &COutputChildFrame::OnUpdateViewToolBar);
}

int COutputChildFrame::OnCreate() {
    shownRecentFiles = app.GetRecentFiles().GetEntries();
    SetMenu(MakeViewerMenu(shownRecentFiles));
    SetAccelerators(ViewerAccelerators());
    if (toolBar.Create(*this, 0) == 0 ||
        toolBar.LoadToolBar(ViewerToolBarResource(), ViewerToolBarBitmap(), 1) == 0) {
        DebugOutput("Failed to create toolbar\n");
        return -1;
    }
    SetButtonTips(toolBar, ViewerCommandTips());
    AddToolBar(toolBar);
    return 0;
}

void COutputChildFrame::OnViewToolBar() {
    toolBarShown = !toolBarShown;
    toolBar.ShowWindow(toolBarShown);
}

void COutputChildFrame::OnUpdateViewToolBar(CCmdUI& cmdUi) {
    cmdUi.SetCheck(toolBarShown ? 1 : 0);
}

// The tab bar stays hidden until a file of two or more sections is read.
bool COutputChildFrame::OnCreateClient() {
    auto tabs = std::make_unique<CTabCtrl>();
    tabs->SetDlgCtrlID(kZoneTabsId);
    zoneTabs = &static_cast<CTabCtrl&>(AddChild(std::move(tabs)));
    zoneTabs->ShowWindow(false);
    view = &static_cast<CTERVAKOutputView&>(
        AddChild(std::make_unique<CTERVAKOutputView>(app.GetDocument(), services)));
    SetActiveView(view);
    view->SetFocus(); // the keys scroll the pages from the start
    return true;
}

// The bar is filled while hidden and unheard, so that it takes its tabs and lays them out once,
// when it shows them. A tab shows a long name cut short, so that the other tabs stay in sight;
// its tip shows the name as the pages do (one of millions of letters cut short there too).
void COutputChildFrame::FillZoneTabs(const std::vector<std::string>& names) {
    zoneTabs->ShowWindow(false);
    zoneTabs->DeleteAllItems();
    if (names.size() < 2) {
        return;
    }
    zoneTabs->SetRedraw(false);
    for (std::size_t i = 0; i < names.size(); ++i) {
        zoneTabs->InsertItem(static_cast<int>(i), ShownText(names[i], kMostTabChars), ShownText(names[i]));
    }
    zoneTabs->SetRedraw(true);
    zoneTabs->ShowWindow(true);
}

void COutputChildFrame::SelectZoneTab(int index) {
    zoneTabs->SetCurSel(index);
}

void COutputChildFrame::ShowZoneTabBar(bool show) {
    zoneTabs->ShowWindow(show);
}

// The tab index is the section index. The keys go on scrolling the pages, now the new section's.
void COutputChildFrame::OnZoneTabSelChange() {
    app.GetDocument().SetCurrentSection(zoneTabs->GetCurSel());
    view->SetFocus();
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
