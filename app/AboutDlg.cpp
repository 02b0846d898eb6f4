// app/AboutDlg.cpp: the About dialog.
#include "app/AboutDlg.h"

#include "platform/Numbers.h"

namespace {

// Lays out a fixed box of texts, a picture and two buttons from a constant template, and fills in
// the one text that varies, the version, when the dialog opens.
constexpr CSize kPictureSize{64, 64}; // [px]

constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, "Om tervak", 0, Dlu(7, 7, 276, 84)},
    {IDC_STATIC, ControlKind::Bitmap, "", 0, Dlu(16, 22, 43, 40), -1, 0, CAboutDlg::kPictureId, kPictureSize},
    {IDC_STATIC, ControlKind::Static,
     "TERVAK\n"
     "Beregner energibruk, effektbehov og termisk komfort.\n"
     "Evaluering mot byggeforskrifter (TEK07/10/17).\n"
     "Energimerking av bygninger\n"
     "Evaluering mot lavenergi/passivhuskriterier",
     0, Dlu(66, 22, 212, 60)},
    {IDC_STATIC, ControlKind::Static, "Versjon:", 0, Dlu(7, 101, 32, 10)},
    {CAboutDlg::kVersionId, ControlKind::Static, "", 0, Dlu(42, 101, 40, 10)},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup, Dlu(176, 98, 50, 14)},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp...", 0, Dlu(233, 98, 50, 14)},
};

constexpr CDialogTemplate kTemplate{100, "TERVAK", {290, 119}, kControls};

} // namespace

CAboutDlg::CAboutDlg(CUiContext& ui, double version, CWnd* parentWindow)
    : CHlpDlg(ui, kTemplate, parentWindow), version(version) {
    AppendHelpTopic("::/html/om_tervak.htm");
}

bool CAboutDlg::OnInitDialog() {
    const bool result = CHlpDlg::OnInitDialog();
    // The template leaves this control empty, so the number appears only once it is set here,
    // after the base class has done its own set-up. Three decimals are always written: 1.5 shows
    // as 1.500, and a fourth decimal is rounded away.
    GetDlgItem(kVersionId)->SetWindowText(FormatString("%.03f", version));
    return result;
}
