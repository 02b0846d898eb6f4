// pages/InputDocDlg.cpp: the documentation dialog of a key input value.
#include "pages/InputDocDlg.h"

#include "ui/DataExchange.h"

namespace {

constexpr int kTextGroup = 3101; // group boxes
constexpr int kValueGroup = 3102;

// The last value of a grouped control is the id of its group box, so the two must change together.
// kWantReturn lets Enter start a new line in the text instead of pressing the default button OK.
constexpr CControlTemplate kControls[] = {
    {kValueGroup, ControlKind::GroupBox, "Inndataverdi"},
    {CInputDocDlg::kDescriptionId,
     ControlKind::Static,
     "Beskrivelse av inndataverdi",
     0,
     {},
     -1,
     kValueGroup},
    {CInputDocDlg::kValueId, ControlKind::Static, "Static", 0, {}, -1, kValueGroup},
    {kTextGroup, ControlKind::GroupBox, "Dokumentasjonstekst"},
    {CInputDocDlg::kTextId, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, -1, kTextGroup},
    {IDC_STATIC, ControlKind::Static,
     "Dokumentasjonsteksten skal inneholde hvilke standarder, metoder som er brukt ved fastsetting av "
     "denne inndataverdien."},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{560, "Dokumentasjon av inndataverdi", {300, 200}, kControls};

} // namespace

CInputDocDlg::CInputDocDlg(CUiContext& ui, CWnd* parentWindow) : CHlpDlg(ui, kTemplate, parentWindow) {
    AppendHelpTopic("::/html/inputdoc.htm");
}

// Only the documentation text travels both ways. The description and value are shown on loading
// and not read back, so the caller has to set them before the dialog loads.
void CInputDocDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kTextId, text);
    if (dx.saveAndValidate) {
        return;
    }
    // Replaces the template's placeholder captions, which would otherwise stay visible.
    GetDlgItem(kDescriptionId)->SetWindowText(description);
    GetDlgItem(kValueId)->SetWindowText(value);
}
