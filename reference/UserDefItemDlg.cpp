// reference/UserDefItemDlg.cpp: the value dialogs, and editing a value with them.
#include "reference/UserDefItemDlg.h"

#include "platform/TrimText.h"
#include "reference/UserDefDatabaseDlg.h"
#include "reference/UserDefItem.h"
#include "ui/DataExchange.h"

namespace {

// Edits one value in a modal dialog that works on copies. The item class's Edit picks the dialog
// class, and EditValue copies name and value in and, after OK, back out. The two dialogs differ in
// template, number field and help topic, while data exchange, trimming and the name check are
// shared in CUserDefItemDlg. The list dialog serves both as parent window and as judge of the
// name.
constexpr int kMaxNameChars = 255;

// CUserDefItemDlg keeps only a reference to its field, so the fields are namespace constants that
// outlive the dialogs.
constexpr CFloatField kUValueField{kUserDefValueId, 2, 0.001f, 20.0f, "U-verdi"};
constexpr CFloatField kThermalCapField{kUserDefValueId, 1, 0.1f, 200.0f,
                                           "Varmekapasitet akkumulerende lag"};

// Both control lists use the same two ids for name and value, so that one DoDataExchange serves
// both dialogs.
constexpr CControlTemplate kUValueControls[] = {
    {IDC_STATIC, ControlKind::Static, "Beskrivelse:"},     {kUserDefNameId, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "U-verdi [W/m²K]:"}, {kUserDefValueId, ControlKind::Edit},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},      {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};
constexpr CControlTemplate kThermalCapControls[] = {
    {IDC_STATIC, ControlKind::Static, "Beskrivelse:"},
    {kUserDefNameId, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Effektiv varmekapasitet [Wh/m²K]:"},
    {kUserDefValueId, ControlKind::Edit},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kUValueTemplate{0, "Egendefinert U-verdi", {220, 90}, kUValueControls};
constexpr CDialogTemplate kThermalCapTemplate{
    0, "Egendefinert Varmekapasitet", {220, 90}, kThermalCapControls};

template <class Dialog, class Item> int EditValue(Item& item, CUiContext& ui, CUserDefDatabaseDlg& owner) {
    Dialog dialog(ui, owner);
    dialog.name = item.GetName();
    dialog.value = item.GetValue();
    // Any answer but IDOK returns before the item is touched, and the 0 makes the list dialog
    // leave its entry and its change mark alone.
    if (dialog.DoModal() != IDOK) {
        return 0;
    }
    item.SetName(dialog.name);
    item.SetValue(dialog.value);
    return 1;
}

} // namespace

CUserDefItemDlg::CUserDefItemDlg(CUiContext& ui, CUserDefDatabaseDlg& owner,
                                 const CDialogTemplate& dialogTemplate, const CFloatField& field,
                                 CWnd* parentWindow)
    : CHlpDlg(ui, dialogTemplate, parentWindow), owner(owner), field(field) {}

void CUserDefItemDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kUserDefNameId, name);
    DDV_MaxChars(dx, name, kMaxNameChars);
    DDX_FloatFields(dx, *this, std::span(&field, 1), std::span(&value, 1));
}

void CUserDefItemDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    // Trimming comes before the check because CheckName compares exactly: " Vegg " becomes "Vegg"
    // and is then refused if another item has that name. After a refusal the dialog stays open for
    // another try.
    name = TrimWhiteSpace(name);
    if (!owner.CheckName(name)) {
        return;
    }
    EndDialog(IDOK);
}

CUvalueDlg::CUvalueDlg(CUiContext& ui, CUserDefDatabaseDlg& owner)
    : CUserDefItemDlg(ui, owner, kUValueTemplate, kUValueField, &owner) {
    AppendHelpTopic("::/html/uvalue.htm");
}

CThermalCapDlg::CThermalCapDlg(CUiContext& ui, CUserDefDatabaseDlg& owner)
    : CUserDefItemDlg(ui, owner, kThermalCapTemplate, kThermalCapField, &owner) {
    AppendHelpTopic("::/html/thermalcap.htm");
}

int CUvalue::Edit(CUiContext& ui, CUserDefDatabaseDlg& owner) {
    return EditValue<CUvalueDlg>(*this, ui, owner);
}

int CThermalCap::Edit(CUiContext& ui, CUserDefDatabaseDlg& owner) {
    return EditValue<CThermalCapDlg>(*this, ui, owner);
}
