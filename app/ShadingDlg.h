// app/ShadingDlg.h: dialog 1094, "Solskjerming": one solar shading for the windows chosen in the
// list-editing dialog.
#pragma once

#include "app/ListEditRecordDlg.h"
#include "envelope/Window.h"

// A fixed shading with one solar factor, or a movable one with its factors drawn and withdrawn,
// controlled by hand or drawn automatically above an outdoor irradiance; each from its list or
// typed.
class CShadingDlg : public CListEditRecordDlg<CWindowShading> {
public:
    CShadingDlg(CUiContext& ui, const CDatabase* database, CWnd* parentWindow = nullptr);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnFixedChosen();
    void OnMovableChosen();
    void EnableControls();
};
