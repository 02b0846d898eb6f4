// model/ThermalBridgeDlg.cpp: the thermal-bridge dialog, and editing a thermal bridge with it.
#include "model/ThermalBridgeDlg.h"

#include "model/ThermalBridge.h"
#include "ui/DataExchange.h"
#include "ui/UiContext.h"

namespace {

// Lets the user edit a thermal bridge on copies of its values. Edit fills the dialog's members and
// runs it; DoDataExchange carries them to the controls and back, checking the ranges on the way
// back, and OnOK closes the dialog once the name is not empty either. Edit then stores all three
// values together, or none after a cancel. These ids tie the template's edit fields to
// DoDataExchange.
constexpr int kNameId = 1766;
constexpr int kLengthId = 1764;
constexpr int kValueId = 1765;
constexpr int kMaxNameChars = 255;

constexpr float kMinLength = 0.1f;     // [m]
constexpr float kMaxLength = 10000.0f; // [m]
constexpr float kMinValue = -0.1f;     // [W/(m·K)]
constexpr float kMaxValue = 20.0f;     // [W/(m·K)]

constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, "Beskrivelse av kuldebro"},
    {kNameId, ControlKind::Edit},
    {IDC_STATIC, ControlKind::GroupBox, "Data kuldebro"},
    {IDC_STATIC, ControlKind::Static, "Lengde kuldebro [m]:"},
    {kLengthId, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Kuldebroverdi [W/mK]:"},
    {kValueId, ControlKind::Edit},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
};

constexpr CDialogTemplate kTemplate{519, "Kuldebro", {220, 120}, kControls};

constexpr const char* kNoDescription = "Du må legge inn en beskrivelse av kuldebroen";

} // namespace

CThermalBridgeDlg::CThermalBridgeDlg(CUiContext& ui, CWnd* parentWindow)
    : CHlpDlg(ui, kTemplate, parentWindow) {
    AppendHelpTopic("::/html/thermalbridge.htm");
}

void CThermalBridgeDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kNameId, name);
    DDV_MaxChars(dx, name, kMaxNameChars);
    if (!dx.saveAndValidate) {
        // Filling the controls rounds the numbers and checks no range. A length of 20000 m read
        // from a file is therefore shown as it is, and refused when the user presses OK.
        SetFloatValue(length, kLengthId, 1);
        SetFloatValue(value, kValueId, 3);
        return;
    }
    dx.PrepareEditCtrl(kLengthId);
    if (ValidateFloat(length, kLengthId, kMinLength, kMaxLength, "Lengde kuldebro") == 0) {
        dx.Fail();
    }
    dx.PrepareEditCtrl(kValueId);
    if (ValidateFloat(value, kValueId, kMinValue, kMaxValue, "Kuldebroverdi") == 0) {
        dx.Fail();
    }
}

void CThermalBridgeDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    // Tested after UpdateData, which has just put the typed text into the member; before that it
    // would still hold the old description.
    if (name.empty()) {
        Ui().ShowMessage(kNoDescription);
        return;
    }
    EndDialog(IDOK);
}

int CThermalBridge::Edit(CUiContext& ui, CWnd* parentWindow) {
    CThermalBridgeDlg dialog(ui, parentWindow);
    dialog.name = name;
    dialog.length = length;
    dialog.value = value;
    if (dialog.DoModal() != IDOK) {
        return 0;
    }
    Set(dialog.name, dialog.length, dialog.value);
    return 1;
}
