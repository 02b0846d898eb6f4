// evaluation/ConvertDlg.cpp: the notice of a renumbered municipality.
#include "evaluation/ConvertDlg.h"

#include "platform/Numbers.h"

namespace {

// Tells the user, in a modal box with an OK button, that a municipality got another number.
// ShowRenumbering copies the old and new pair into the dialog's members and then runs it.
// OnInitDialog reads those members to fill the two empty static fields, so the copying has to come
// before DoModal.
constexpr int kOldId = 2666;
constexpr int kNewId = 2667;

constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static,
     "Filen du åpner innholder matrikkelinformasjon som endres som følge av kommune- og regionreformen. "
     "Denne settes i kraft 1.1. 2020, energiattester som lastes opp etter dette må inneholde oppdatert "
     "matrikkelinformasjon."},
    {IDC_STATIC, ControlKind::Static,
     "Kommunenummer og navn er konvertert automatisk, men for noen bygninger i sammenslåtte kommuner kan det "
     "være nødvendig å gjøre et nytt matrikkelsøk.."},
    {IDC_STATIC, ControlKind::Static, "Tidligere kommunenummer/navn:"},
    {kOldId, ControlKind::Static},
    {IDC_STATIC, ControlKind::Static, "Nytt kommunenummer/navn:"},
    {kNewId, ControlKind::Static},
    {IDOK, ControlKind::DefPushButton, "OK"},
};

constexpr CDialogTemplate kTemplate{1331, "Konvertering av matrikkelinformasjon", {331, 125}, kControls};

} // namespace

CConvertDlg::CConvertDlg(CUiContext& ui, CWnd* parentWindow) : CDialog(ui, kTemplate, parentWindow) {}

bool CConvertDlg::OnInitDialog() {
    const bool focus = CDialog::OnInitDialog();
    // Numbers are padded to four digits, so 301 shows as "0301", followed by a space and the name.
    GetDlgItem(kOldId)->SetWindowText(FormatString("%04d %s", oldNumber, oldName.c_str()));
    GetDlgItem(kNewId)->SetWindowText(FormatString("%04d %s", newNumber, newName.c_str()));
    return focus;
}

void CConvertNotice::ShowRenumbering(const CMunicipalityRenumbering& renumbering) {
    // An empty std::function throws when called, so it is tested first; without one the dialog
    // gets no parent window.
    CConvertDlg dialog(ui, parentWindow ? parentWindow() : nullptr);
    dialog.oldName = renumbering.oldName;
    dialog.oldNumber = renumbering.oldNumber;
    dialog.newName = renumbering.newName;
    dialog.newNumber = renumbering.newNumber;
    dialog.DoModal();
}
