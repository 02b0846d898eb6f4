// app/RunningDlg.cpp: the progress window of a run.
#include "app/RunningDlg.h"

#include "model/InputPage.h"
#include "ui/DataExchange.h"
#include "ui/ProgressCtrl.h"
#include "ui/UiContext.h"

#include <string>

namespace {

// Lays out the progress window and links the run to the user. The run reports through SetProgress,
// whose return value carries back the flag that OnCancel sets, so stopping is left to the run.
constexpr CControlTemplate kControls[] = {
    {CRunningDlg::kRunNameId, ControlKind::Static, "Simulering pågår...", 0, Dlu(7, 7, 136, 19)},
    {645, ControlKind::GroupBox, "Framdrift", 0, Dlu(7, 31, 140, 40)},
    {IDC_STATIC, ControlKind::Static, "Prosent ferdig :", 0, Dlu(12, 40, 65, 8)},
    {CRunningDlg::kPercentId, ControlKind::Static, "0%", 0, Dlu(98, 40, 40, 8)},
    {CRunningDlg::kProgressId, ControlKind::ProgressBar, "", 0, Dlu(11, 52, 130, 14)},
    {IDCANCEL, ControlKind::PushButton, "Avbryt simulering", 0, Dlu(7, 75, 140, 16)},
};

constexpr CDialogTemplate kTemplate{
    CRunningDlg::kTemplateId, "", {162, 97}, kControls, kDialogNoCaption, CPoint(100, 50)};

} // namespace

CRunningDlg::CRunningDlg(CUiContext& ui, CWnd* parentWindow, const CInputPage& run)
    : CDialog(ui, kTemplate, parentWindow), run(run) {
    Create();
}

void CRunningDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kProgressId, progressBar);
}

bool CRunningDlg::OnInitDialog() {
    // The base call comes first because the data exchange must have set progressBar, null until
    // then, before it is used below.
    CDialog::OnInitDialog();
    GetDlgItem(kRunNameId)->SetWindowText(run.GetNameText());
    progressBar->SetRange(0, 100);
    progressBar->SetStep(1);
    progressBar->SetPos(0);
    shownPercent = 0;
    cancelRequested = 0;
    return true;
}

int CRunningDlg::SetProgress(int percent) {
    // After 40, a report of 35 or 40 changes nothing and 41 updates both controls. A first report
    // of 0 leaves the template's "0%" standing.
    if (percent > shownPercent) {
        GetDlgItem(kPercentId)->SetWindowText(std::to_string(percent) + "%");
        progressBar->SetPos(percent);
        shownPercent = percent;
    }
    return cancelRequested;
}

void CRunningDlg::OnCancel() {
    // Answering No leaves the flag alone, so it does not withdraw an earlier Yes.
    if (Ui().ShowMessage(kCancelQuestion, MessageButtons::YesNo) == MessageAnswer::Yes) {
        cancelRequested = 1;
    }
}
