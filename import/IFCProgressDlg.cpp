// import/IFCProgressDlg.cpp: the progress window of the IFC reader.
#include "import/IFCProgressDlg.h"

#include "ui/DataExchange.h"
#include "ui/ProgressCtrl.h"
#include "ui/UiContext.h"

#include <algorithm>
#include <string>

namespace {

// Shows how far a file has been read and lets the user ask to stop. The reader calls SetProgress
// with its byte count, which updates the percent text and the bar and lets waiting input through.
// OnCancel only sets a flag, and SetProgress hands that flag back as its result, so stopping is
// left to the caller.
constexpr CControlTemplate kControls[] = {
    {1640, ControlKind::Static, "Leser IFC-fil...", 0, Dlu(7, 7, 136, 19)},
    {645, ControlKind::GroupBox, "Framdrift", 0, Dlu(7, 31, 140, 40)},
    {IDC_STATIC, ControlKind::Static, "Prosent ferdig :", 0, Dlu(12, 40, 65, 8)},
    {CIFCProgressDlg::kPercentId, ControlKind::Static, "0", 0, Dlu(98, 40, 40, 8)},
    {CIFCProgressDlg::kProgressId, ControlKind::ProgressBar, "", 0, Dlu(11, 52, 130, 14)},
    {IDCANCEL, ControlKind::PushButton, "Avbryt Importering", 0, Dlu(7, 75, 140, 16)},
};

constexpr CDialogTemplate kTemplate{
    CIFCProgressDlg::kTemplateId, "", {162, 97}, kControls, kDialogNoCaption, CPoint(100, 50)};

} // namespace

CIFCProgressDlg::CIFCProgressDlg(CUiContext& ui, CWnd* parentWindow, std::uint64_t total)
    : CDialog(ui, kTemplate, parentWindow), total(total) {
    Create();
}

void CIFCProgressDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kProgressId, progressBar);
}

bool CIFCProgressDlg::OnInitDialog() {
    // progressBar starts as null and is used right below, so DoDataExchange must have bound it by
    // the time the base call returns.
    CDialog::OnInitDialog();
    progressBar->SetRange(0, 100);
    progressBar->SetStep(1);
    progressBar->SetPos(0);
    shownPercent = 0;
    cancelRequested = false;
    return true;
}

// A file that grows while it is read shows 100 at most.
bool CIFCProgressDlg::SetProgress(std::uint64_t bytesDone) {
    // Whole percent, rounded down: 1500 of 4000 bytes gives 37. The test of the total avoids a
    // division by zero.
    const std::uint64_t percent = total > 0 ? std::min<std::uint64_t>(bytesDone * 100 / total, 100) : 0;
    if (static_cast<int>(percent) != shownPercent) {
        shownPercent = static_cast<int>(percent);
        GetDlgItem(kPercentId)->SetWindowText(std::to_string(shownPercent));
        progressBar->SetPos(shownPercent);
        // Delivered before the flag is returned, so a stop confirmed during this call is reported
        // by the same call.
        Ui().Loop().DeliverPendingInput();
    }
    return cancelRequested;
}

void CIFCProgressDlg::OnCancel() {
    if (Ui().ShowMessage(kCancelQuestion, MessageButtons::YesNo) == MessageAnswer::Yes) {
        cancelRequested = true;
    }
}
