// app/RunningDlg.h: dialog 200, the progress window of a running simulation with its cancel button.
#pragma once

#include "simulation/RunHost.h"
#include "ui/Dialog.h"

#include <string_view>

class CInputPage;
class CProgressCtrl;

// The run's progress display in the program: shown at once, modeless and without a caption, in
// front of its parent window (the main window). It shows the run's name and the highest
// percentage it was given, and records the user's wish to stop the run, which the button,
// Escape and the window's close ask to confirm. It never closes itself: the run destroys it.
class CRunningDlg : public CDialog, public IRunProgress {
public:
    static constexpr int kTemplateId = 200;
    static constexpr int kRunNameId = 1640;
    static constexpr int kPercentId = 615;
    static constexpr int kProgressId = 1764;
    static constexpr std::string_view kCancelQuestion = "Avbryt simuleringen? (resultater vil ikke bli vist)";

    // `run` must outlive the dialog.
    CRunningDlg(CUiContext& ui, CWnd* parentWindow, const CInputPage& run);

    // Only a value above the one shown changes text and bar; the cancel flag every time.
    int SetProgress(int percent) override;
    int IsCancelRequested() const override { return cancelRequested; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    // Asks, and on Yes records the wish; the window stays.
    void OnCancel() override;

private:
    CProgressCtrl* progressBar = nullptr;
    const CInputPage& run;
    int shownPercent = 0;    // the highest percentage shown so far
    int cancelRequested = 0; // the user confirmed stopping
};
