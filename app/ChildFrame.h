// app/ChildFrame.h: the main window: menu, toolbar, the element tree beside the page view,
// commands to the document, the auto-save minute, closing.
#pragma once

#include "shell/AlphaToolBar.h"
#include "ui/FrameWnd.h"
#include "ui/SplitterWnd.h"

#include <string>
#include <vector>

class CInputView;
class CSelectInputView;
class CTERVAKApp;

// The frame of the one document, with the main menu, its accelerators and the toolbar. The
// client area is split: the element tree 240 pixels wide on the left, the page view taking the
// rest. A command goes to the active view (which offers it to the document), or straight to the
// document while there is no view, then to the frame and the application. Every minute the
// document writes its auto-save backup. Closing hands the window's placement to the application,
// then asks to stop a registered run and to save changes, and ends the program unless the user
// kept the run or cancelled.
class CChildFrame : public CFrameWnd {
public:
    CChildFrame(CUiContext& ui, CTERVAKApp& app);

    bool OnCmdMsg(int id, CmdMode mode, CCmdUI* cmdUi) override;
    // F1 opens the help topic of the page shown, wherever the focus is in the window; the other
    // keys go to the accelerators.
    bool PreTranslateKey(const CKeyEvent& key) override;
    void OnTimer(unsigned timerId) override;
    void DestroyWindow() override;
    // What the close box does; the exit command does the same.
    void CloseFrame();
    // The menu lists these recent projects from now on (newest first).
    void ShowRecentFiles(const std::vector<std::string>& recentFiles);

    CAlphaToolBar& GetToolBar() { return toolBar; }
    CSplitterWnd& GetSplitter() { return splitter; }
    // Null until the client area is made.
    CSelectInputView* GetTreeView() const { return treeView; }
    CInputView* GetInputView() const { return inputView; }

protected:
    int OnCreate() override;
    bool OnCreateClient() override;
    void OnClose() override { CloseFrame(); }

private:
    // The views show and take the commands of the application's document.
    void ConnectDocument();
    void OnViewToolBar();
    void OnUpdateViewToolBar(CCmdUI& cmdUi);

    CTERVAKApp& app;
    CAlphaToolBar toolBar;
    CSplitterWnd splitter;
    int toolBarShown = 1;
    CSelectInputView* treeView = nullptr; // panes of the splitter
    CInputView* inputView = nullptr;
    std::vector<std::string> shownRecentFiles; // as the menu lists them
};
