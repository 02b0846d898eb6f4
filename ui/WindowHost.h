// ui/WindowHost.h: what a backend learns of top-level windows and popup menus.
#pragma once

class CPopupMenu;
class CWnd;

// The backend shows each top-level window (dialog, frame) while it exists and each popup menu
// while it is open; controls it follows through their observers. The default host shows nothing.
class IWindowHost {
public:
    virtual ~IWindowHost() = default;
    virtual void OnTopLevelCreated(CWnd& window) = 0;
    virtual void OnTopLevelDestroyed(CWnd& window) = 0;
    virtual void OnPopupMenuOpened(CPopupMenu& popup) = 0;
};

class CNullWindowHost : public IWindowHost {
public:
    void OnTopLevelCreated(CWnd&) override {}
    void OnTopLevelDestroyed(CWnd&) override {}
    void OnPopupMenuOpened(CPopupMenu&) override {}
};
