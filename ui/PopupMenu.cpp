// ui/PopupMenu.cpp: popup menus.
#include "ui/PopupMenu.h"

#include "ui/EventLoop.h"
#include "ui/Wnd.h"
#include "ui/UiContext.h"

// Runs a popup menu modally: TrackPopupMenu shows it and loops until Choose or Dismiss marks it
// done, then hands the command to the owner unless the caller asked only for its return.
void CPopupMenu::Choose(int command) {
    const CMenu::Item* item = menu.FindItem(command);
    if (done || !item || item->grayed) {
        throw CUserInputRefused("no command " + std::to_string(command) + " to choose in the menu");
    }
    chosen = command;
    done = true;
}

void CPopupMenu::Dismiss() {
    done = true;
}

int TrackPopupMenu(CUiContext& ui, const CMenu& menu, unsigned flags, CPoint screenPoint, CWnd& owner) {
    // The state update works on a copy, leaving the caller's menu unchanged.
    CMenu shown = menu;
    shown.UpdateCommandUI(owner);
    CPopupMenu popup(std::move(shown), flags, screenPoint, owner);
    CEventLoop& loop = ui.Loop();
    CPopupMenu* outer = loop.GetOpenPopup();
    loop.SetOpenPopup(&popup);
    ui.Host().OnPopupMenuOpened(popup);
    struct Restore {
        CEventLoop& loop;
        CPopupMenu* outer;
        // Puts the outer popup back even when the loop throws, so nested menus unwind in order.
        ~Restore() { loop.SetOpenPopup(outer); }
    } restore{loop, outer};
    loop.RunModal(nullptr, [&popup] { return popup.IsDone(); });
    const int chosen = popup.GetChosen();
    if (chosen != 0 && !(flags & TPM_RETURNCMD)) {
        owner.ExecuteCommand(chosen);
    }
    return chosen;
}
