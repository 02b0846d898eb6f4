// viewer/ViewerAboutDlg.cpp: the viewer's About dialog.
#include "viewer/ViewerAboutDlg.h"

#include "platform/Numbers.h"

namespace {

// Lays out the About dialog as a constant template and fills in the version when the dialog
// starts. The version control is empty in the template, so its text comes from kVersion alone.
constexpr CSize kPictureSize{64, 64}; // [px]

constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, "Om TERVAK Viewer", 0, Dlu(7, 7, 226, 60)},
    {IDC_STATIC, ControlKind::Bitmap, "", 0, Dlu(16, 20, 43, 40), -1, 0, CViewerAboutDlg::kPictureId,
     kPictureSize},
    {IDC_STATIC, ControlKind::Static, "Visning og utskrift av resultater fra TERVAK", 0,
     Dlu(66, 30, 160, 20)},
    {IDC_STATIC, ControlKind::Static, "Versjon:", 0, Dlu(7, 77, 32, 10)},
    {CViewerAboutDlg::kVersionId, ControlKind::Static, "", 0, Dlu(42, 77, 40, 10)},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup, Dlu(183, 74, 50, 14)},
};

constexpr CDialogTemplate kTemplate{100, "TERVAK Viewer", {240, 95}, kControls};

} // namespace

CViewerAboutDlg::CViewerAboutDlg(CUiContext& ui, CWnd* parentWindow) : CDialog(ui, kTemplate, parentWindow) {}

bool CViewerAboutDlg::OnInitDialog() {
    const bool result = CDialog::OnInitDialog();
    GetDlgItem(kVersionId)->SetWindowText(FormatString("%.03f", kVersion));
    return result;
}
