// viewer/OutputChildFrame.h: the viewer's main window: menu, accelerators, closing.
#pragma once

#include "ui/FrameWnd.h"
#include "viewer/TERVAKOutputDoc.h"

#include <string>
#include <vector>

class CTERVAKViewerApp;

// The frame of the one result document. Commands go to the frame, then the application.
// Closing hands the window's placement to the application and ends the program.
class COutputChildFrame : public CFrameWnd, public IZoneTabs {
public:
    COutputChildFrame(CUiContext& ui, CTERVAKViewerApp& app);

    // What the close box does; the exit command does the same.
    void CloseFrame();
    // The menu lists these recent result files from now on (newest first).
    void ShowRecentFiles(const std::vector<std::string>& recentFiles);

    void FillZoneTabs(const std::vector<std::string>& names) override { zoneNames = names; }
    void SelectZoneTab(int index) override { selectedZone = index; }
    const std::vector<std::string>& GetZoneTabs() const { return zoneNames; }
    int GetSelectedZoneTab() const { return selectedZone; }

protected:
    int OnCreate() override;
    void OnClose() override { CloseFrame(); }

private:
    CTERVAKViewerApp& app;
    std::vector<std::string> shownRecentFiles; // as the menu lists them
    std::vector<std::string> zoneNames;
    int selectedZone = -1;
};
