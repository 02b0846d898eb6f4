// app/WindowDlg.h: dialog 1093, "Vindustype": one glazing, frame and total U-value for the windows
// chosen in the list-editing dialog.
#pragma once

#include "app/ListEditRecordDlg.h"
#include "envelope/Window.h"

// Pane and frame come from their lists or are typed; the total U-value is worked out from them
// and the first window's geometry while the user changes them, or typed as the user's own. Only
// the user's own total goes back into the record: one worked out is shown, as the window's page
// shows it, and the windows use their pane and frame.
class CWindowDlg : public CListEditRecordDlg<CWindowGlazing> {
public:
    // `window` is the first chosen window, whose geometry the total uses (not owned).
    CWindowDlg(CUiContext& ui, const CDatabase* database, const CWindow& window,
               CWnd* parentWindow = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnGlazingChosen();
    void OnFrameChosen();
    void OnOwnTotal();
    // The total from the fields as they read now, shown; nothing while the total is the user's
    // own, or for a window without area.
    void UpdateTotal();
    void EnableControls();

    const CWindow& window;
};
