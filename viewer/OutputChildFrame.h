// viewer/OutputChildFrame.h: the viewer's main window: menu, accelerators, closing.
#pragma once

#include "shell/AlphaToolBar.h"
#include "ui/FrameWnd.h"
#include "ui/TabCtrl.h"
#include "viewer/TERVAKOutputDoc.h"
#include "viewer/ViewerServices.h"

#include <string>
#include <vector>

class CTERVAKOutputView;
class CTERVAKViewerApp;

// The frame of the one result document: the toolbar (shown or hidden by its command), the zone
// tabs (one per section, shown only for two or more) above the result view. Commands go to the view, the
// frame, then the application. Closing hands the window's placement to the application and ends the program.
class COutputChildFrame : public CFrameWnd, public IZoneTabs {
public:
    static constexpr int kZoneTabsId = 1934;
    // The most letters a zone's tab shows, "…" included.
    static constexpr std::size_t kMostTabChars = 40;

    // The view measures, draws its picture copies and prints with `services`.
    COutputChildFrame(CUiContext& ui, CTERVAKViewerApp& app, const CViewerServices& services);

    // What the close box does; the exit command does the same.
    void CloseFrame();
    // The menu lists these recent result files from now on (newest first).
    void ShowRecentFiles(const std::vector<std::string>& recentFiles);

    void FillZoneTabs(const std::vector<std::string>& names) override;
    void SelectZoneTab(int index) override;
    // Shows or hides the tab bar (the print preview hides it).
    void ShowZoneTabBar(bool show);

    // Null until the client area is made.
    CTabCtrl* GetZoneTabs() const { return zoneTabs; }
    CTERVAKOutputView* GetView() const { return view; }
    const CAlphaToolBar& GetToolBar() const { return toolBar; }

protected:
    int OnCreate() override;
    bool OnCreateClient() override;
    void OnClose() override { CloseFrame(); }

private:
    void OnZoneTabSelChange();
    void OnViewToolBar();
    void OnUpdateViewToolBar(CCmdUI& cmdUi);

    CTERVAKViewerApp& app;
    CViewerServices services;
    std::vector<std::string> shownRecentFiles; // as the menu lists them
    CAlphaToolBar toolBar;
    bool toolBarShown = true;
    CTabCtrl* zoneTabs = nullptr; // children of the frame
    CTERVAKOutputView* view = nullptr;
};
