// ui/FrameWnd.cpp: frames, command routing and accelerators.
#include "ui/FrameWnd.h"

#include "ui/ToolBar.h"
#include "ui/UiContext.h"

#include <algorithm>

// Ties a top-level window to the host, the message loop and the command chain. Keys become
// commands through the accelerator table, and commands go to the active view, the frame and the
// application until one takes them. The view, toolbars and application are plain pointers that the
// frame does not own.
CFrameWnd::CFrameWnd(CUiContext& ui) {
    SetUi(&ui);
}

CFrameWnd::~CFrameWnd() {
    CFrameWnd::DestroyWindow();
}

// The window is marked created and announced to the host before OnCreate runs, so a failure in
// either hook is undone by the ordinary DestroyWindow.
bool CFrameWnd::Create() {
    MarkCreated();
    Ui().Host().OnTopLevelCreated(*this);
    if (OnCreate() != 0 || !OnCreateClient()) {
        DestroyWindow();
        return false;
    }
    return true;
}

void CFrameWnd::DestroyWindow() {
    // Makes a repeated call harmless, as when the destructor follows an explicit close.
    if (!IsWindow()) {
        return;
    }
    Ui().Host().OnTopLevelDestroyed(*this);
    if (Ui().Loop().GetMainWindow() == this) {
        Ui().Loop().SetMainWindow(nullptr);
    }
    // Drops the borrowed pointers so that no later command is routed to a view or toolbar of the
    // closed window.
    activeView = nullptr;
    toolBars.clear();
    CWnd::DestroyWindow();
}

void CFrameWnd::SetMenu(CMenu newMenu) {
    menu = std::move(newMenu);
    Changed(WndAspect::Items);
}

void CFrameWnd::SetAccelerators(std::span<const CAccelerator> table) {
    accelerators.assign(table.begin(), table.end());
}

void CFrameWnd::AddToolBar(CToolBar& toolBar) {
    toolBars.push_back(&toolBar);
    toolBar.SetCommandTarget(this);
}

void CFrameWnd::SetActiveView(CWnd* view) {
    activeView = view;
}

bool CFrameWnd::OnCmdMsg(int id, CmdMode mode, CCmdUI* ui) {
    if (activeView && activeView->OnCmdMsg(id, mode, ui)) {
        return true;
    }
    if (HandleOwn(id, mode, ui)) {
        return true;
    }
    return application && application->OnCmdMsg(id, mode, ui);
}

bool CFrameWnd::PreTranslateKey(const CKeyEvent& key) {
    const int command = TranslateAccelerator(accelerators, key);
    // Command 0 stands for no match; a matched key counts as used even if nobody handles its
    // command.
    if (command == 0) {
        return false;
    }
    ExecuteCommand(command);
    return true;
}

void CFrameWnd::UpdateCommandUI() {
    menu.UpdateCommandUI(*this);
    for (CToolBar* toolBar : toolBars) {
        toolBar->UpdateCommandUI(*this);
    }
    Changed(WndAspect::Check);
}

void CFrameWnd::SetWindowPlacement(const CWindowPlacement& newPlacement) {
    placement = newPlacement;
    MoveWindow(newPlacement.normalPosition);
    Changed(WndAspect::Geometry);
}

void CFrameWnd::UserClose() {
    RequireUserInput();
    OnClose();
}

void CFrameWnd::OnClose() {
    DestroyWindow();
}
