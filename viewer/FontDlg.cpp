// viewer/FontDlg.cpp: the font dialog and the records as the font chooser sees them.
#include "viewer/FontDlg.h"

#include "ui/FontChooser.h"

#include <cmath>

namespace {

// Shows a dialog with a button for each report font and translates between the stored records and
// the font chooser's answer. A click leads to Choose with the record's index; the record goes out
// through ToFontChoice and an accepted answer comes back through FromFontChoice into the dialog's
// own copy.
constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, "", 0, Dlu(7, 7, 262, 28)},
    {CFontDlg::kHeading1Id, ControlKind::PushButton, "Overskrift 1...", kGroup, Dlu(14, 14, 64, 14)},
    {IDC_STATIC, ControlKind::Static, "Brukes i overskriften på alle resultatsider.", 0,
     Dlu(86, 17, 178, 10)},
    {IDC_STATIC, ControlKind::GroupBox, "", 0, Dlu(7, 39, 262, 28)},
    {CFontDlg::kHeading2Id, ControlKind::PushButton, "Overskrift 2...", kGroup, Dlu(14, 46, 64, 14)},
    {IDC_STATIC, ControlKind::Static, "Brukes i overskriften til alle tabeller og diagrammer.", 0,
     Dlu(86, 49, 178, 10)},
    {IDC_STATIC, ControlKind::GroupBox, "", 0, Dlu(7, 71, 262, 28)},
    {CFontDlg::kBodyTextId, ControlKind::PushButton, "Brødtekst...", kGroup, Dlu(14, 78, 64, 14)},
    {IDC_STATIC, ControlKind::Static, "Brukes i all tekst bortsett fra overskrifter.", 0,
     Dlu(86, 81, 178, 10)},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup, Dlu(105, 107, 50, 14)},
    {IDCANCEL, ControlKind::PushButton, "Avbryt", 0, Dlu(162, 107, 50, 14)},
    {CFontDlg::kHelpId, ControlKind::PushButton, "Hjelp", 0, Dlu(219, 107, 50, 14)},
};

// The size leaves a margin of 7 around the controls: the frames end at 7 + 262 = 269 of 276, the
// bottom buttons at 107 + 14 = 121 of 128.
constexpr CDialogTemplate kTemplate{201, "Skrifttype i tabeller og diagrammer", {276, 128}, kControls};

} // namespace

// The records are copied, but the chooser is kept by reference and must outlive the dialog.
CFontDlg::CFontDlg(CUiContext& ui, IFontChooser& chooser, const ReportFontRecords& fonts, CWnd* parentWindow)
    : CHlpDlg(ui, kTemplate, parentWindow), chooser(chooser), fonts(fonts) {
    AppendHelpTopic("::/html/fontdlg.htm");
    On(kHeading1Id, Notification::Clicked, &CFontDlg::OnHeading1);
    On(kHeading2Id, Notification::Clicked, &CFontDlg::OnHeading2);
    On(kBodyTextId, Notification::Clicked, &CFontDlg::OnBodyText);
    On(kHelpId, Notification::Clicked, &CFontDlg::OnHelp);
}

// The index isn't checked: it must be 0 to 2, in the file's order, which runs opposite to the
// buttons.
void CFontDlg::Choose(std::size_t record) {
    if (const std::optional<CFontChoice> chosen = chooser.ChooseFont(ToFontChoice(fonts[record]), this)) {
        // The whole record is replaced, so a width or character set read from a file doesn't
        // survive a new choice.
        fonts[record] = FromFontChoice(*chosen);
    }
}

CFontChoice ToFontChoice(const CLogFont& font) {
    // Dividing by 10.0 keeps half points: 105 becomes 10.5.
    return {font.face,        font.height / 10.0,  font.weight,
            font.italic != 0, font.underline != 0, font.strikeOut != 0};
}

// The chooser gives no width, angles or output fields: they stay 0, as in the defaults.
CLogFont FromFontChoice(const CFontChoice& choice) {
    // Rounded, not cut, so that a product a hair below a whole number doesn't lose a tenth of a
    // point.
    CLogFont font = InitLogFont(static_cast<std::int32_t>(std::lround(choice.points * 10)), choice.face);
    font.weight = choice.weight;
    font.italic = choice.italic ? 1 : 0;
    font.underline = choice.underline ? 1 : 0;
    font.strikeOut = choice.strikeOut ? 1 : 0;
    return font;
}
