// ui/FrameWnd.h: frame windows: menu, accelerators, toolbar, active view, command routing.
#pragma once

#include "ui/Accelerator.h"
#include "ui/Menu.h"
#include "ui/WindowPlacement.h"
#include "ui/Wnd.h"

#include <vector>

class CToolBar;

// A top-level window. A command (menu, accelerator, toolbar) is offered to the active view
// (which offers it to its document), then to the frame, then to the application. Keys that
// reach the frame go through its accelerator table.
class CFrameWnd : public CWnd {
public:
    explicit CFrameWnd(CUiContext& ui);
    ~CFrameWnd() override;

    ControlKind GetKind() const override { return ControlKind::FrameWindow; }

    // Creates the window: `OnCreate` (non-zero fails), then `OnCreateClient` (false fails).
    bool Create();
    void DestroyWindow() override;

    void SetMenu(CMenu newMenu);
    CMenu& GetMenu() { return menu; }
    void SetAccelerators(std::span<const CAccelerator> table);
    void AddToolBar(CToolBar& toolBar);

    void SetActiveView(CWnd* view);
    CWnd* GetActiveView() const { return activeView; }
    void SetApplication(CCmdTarget* target) { application = target; }

    bool OnCmdMsg(int id, CmdMode mode, CCmdUI* ui) override;
    bool PreTranslateKey(const CKeyEvent& key) override;
    // Greys and checks the menu and the toolbar buttons by the update handlers.
    void UpdateCommandUI();

    CWindowPlacement GetWindowPlacement() const { return placement; }
    void SetWindowPlacement(const CWindowPlacement& newPlacement);

    // User input: the window's close box. `OnClose` decides (by default it destroys the window).
    void UserClose();

protected:
    virtual int OnCreate() { return 0; }
    virtual bool OnCreateClient() { return true; }
    virtual void OnClose();

private:
    CMenu menu;
    std::vector<CAccelerator> accelerators;
    std::vector<CToolBar*> toolBars;
    CWnd* activeView = nullptr;
    CCmdTarget* application = nullptr;
    CWindowPlacement placement;
};
