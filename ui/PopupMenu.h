// ui/PopupMenu.h: a popup menu opened at a point, modal until the user chooses or dismisses it.
#pragma once

#include "ui/Geometry.h"
#include "ui/Menu.h"

class CUiContext;
class CWnd;

// Alignment and behaviour flags, in the values of the popup-menu call.
enum PopupFlags : unsigned {
    TPM_LEFTALIGN = 0x0000,
    TPM_CENTERALIGN = 0x0004,
    TPM_RIGHTALIGN = 0x0008,
    TPM_LEFTBUTTON = 0x0000,
    TPM_RIGHTBUTTON = 0x0002,
    TPM_RETURNCMD = 0x0100,
};

// The open popup: what the backend shows and what a user (or a test driver) acts on.
class CPopupMenu {
public:
    CPopupMenu(CMenu menu, unsigned flags, CPoint screenPoint, CWnd& owner)
        : menu(std::move(menu)), flags(flags), point(screenPoint), owner(owner) {}

    const CMenu& GetMenu() const { return menu; }
    unsigned GetFlags() const { return flags; }
    CPoint GetPoint() const { return point; }
    CWnd& GetOwner() const { return owner; }

    // User input: chooses a command (it must be an item that is not greyed) or closes the menu.
    void Choose(int command);
    void Dismiss();
    bool IsDone() const { return done; }
    int GetChosen() const { return chosen; }

private:
    CMenu menu;
    unsigned flags;
    CPoint point;
    CWnd& owner;
    bool done = false;
    int chosen = 0;
};

// Shows `menu` at `screenPoint` for `owner` and waits for the user. The update handlers that the
// owner's command routing reaches grey and check the items first, so that what would do nothing
// is greyed. Without TPM_RETURNCMD the chosen command then goes to the owner (and is dropped
// when its update handler disables it); the result is the chosen command, 0 when the menu was
// dismissed.
int TrackPopupMenu(CUiContext& ui, const CMenu& menu, unsigned flags, CPoint screenPoint, CWnd& owner);
