// app/MainFrame.h: the main window: menu, commands to the document, the auto-save minute, closing.
#pragma once

#include "ui/FrameWnd.h"

#include <string>
#include <vector>

class CTERVAKApp;

// The frame of the one document, with the main menu and its accelerators. A command goes to the
// active view (which offers it to the document), or straight to the document while there is no
// view, then to the frame and the application. Every minute the document writes its auto-save
// backup. Closing hands the window's placement to the application, then asks to save changes, and
// ends the program unless the user cancelled.
class CMainFrame : public CFrameWnd {
public:
    CMainFrame(CUiContext& ui, CTERVAKApp& app);

    bool OnCmdMsg(int id, CmdMode mode, CCmdUI* cmdUi) override;
    void OnTimer(unsigned timerId) override;
    // What the close box does; the exit command does the same.
    void CloseFrame();
    // The menu lists these recent projects from now on (newest first).
    void ShowRecentFiles(const std::vector<std::string>& recentFiles);

protected:
    int OnCreate() override;
    void OnClose() override { CloseFrame(); }

private:
    CTERVAKApp& app;
    std::vector<std::string> shownRecentFiles; // as the menu lists them
};
