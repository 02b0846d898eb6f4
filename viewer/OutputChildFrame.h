// viewer/OutputChildFrame.h: the viewer's main window: menu, accelerators, closing.
#pragma once

#include "ui/FrameWnd.h"
#include "ui/TabCtrl.h"
#include "viewer/TERVAKOutputDoc.h"

#include <string>
#include <vector>

class CCanvas;
class IVectorPicture;
class CTERVAKOutputView;
class CTERVAKViewerApp;

// The frame of the one result document: the zone tabs (one per section, shown only for two or
// more) above the result view. Commands go to the view, the frame, then the application.
// Closing hands the window's placement to the application and ends the program.
class COutputChildFrame : public CFrameWnd, public IZoneTabs {
public:
    static constexpr int kZoneTabsId = 1934;

    // The view measures its text on `measuring` and draws its picture copies with `pictures`.
    COutputChildFrame(CUiContext& ui, CTERVAKViewerApp& app, CCanvas& measuring,
                      const IVectorPicture& pictures);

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

protected:
    int OnCreate() override;
    bool OnCreateClient() override;
    void OnClose() override { CloseFrame(); }

private:
    void OnZoneTabSelChange();

    CTERVAKViewerApp& app;
    CCanvas& measuring;
    const IVectorPicture& pictures;
    std::vector<std::string> shownRecentFiles; // as the menu lists them
    CTabCtrl* zoneTabs = nullptr;              // children of the frame
    CTERVAKOutputView* view = nullptr;
};
