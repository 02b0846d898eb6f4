// model/ExpertDlg.cpp: the expert dialog, and editing a set of expert parameters with it.
#include "model/ExpertDlg.h"

#include "model/ExpertFields.h"
#include "ui/DataExchange.h"

namespace {

// Used both in the control list and in the constructor's On call; the button reacts only while the
// two agree.
constexpr int kSetAsDefaultId = 1249;
// Enough to show each limit and default in kExpertFields exactly; with one decimal the pane
// resistance of 0.13 would appear as 0.1.
constexpr int kShownDecimals = 2;

// The id of each edit must equal the controlId of its row in kExpertFields, because the exchange
// reaches the edits only through that table. The pane resistance, for example, is 1276 in both
// places. A new expert value needs an edit here as well as a row there.
constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, "Konvektiv andel varmetilskudd"},
    {IDC_STATIC, ControlKind::Static, "Belysning:"},
    {1268, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Teknisk utstyr:"},
    {1269, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Personer:"},
    {1270, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Solstråling:"},
    {1271, ControlKind::Edit},
    {IDC_STATIC, ControlKind::GroupBox, "Overgangsmotstand innvendig på vindusruter"},
    {IDC_STATIC, ControlKind::Static, "Effektiv innvendig varmemotstand [m²K/W]:"},
    {1276, ControlKind::Edit},
    {IDC_STATIC, ControlKind::GroupBox, "Ventilasjon"},
    {IDC_STATIC, ControlKind::Static, "Bypassfaktor kjølebatteri:"},
    {1089, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static,
     "Med bypassfaktor menes luftandelen som ikke kommer i kontakt med kjøleflatene."},
    {IDC_STATIC, ControlKind::GroupBox, "Konvektiv varmeoverføringskoeff."},
    {IDC_STATIC, ControlKind::Static, "Vegger:"},
    {1272, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Himling:"},
    {1273, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Gulv:"},
    {1274, ControlKind::Edit},
    {IDC_STATIC, ControlKind::GroupBox, "Termisk komfort"},
    {IDC_STATIC, ControlKind::Static, "Midlere lufthastighet [m/s]:"},
    {1326, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Turbulensintensitet [%]:"},
    {1327, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static, "Avstand fra vindu [m]:"},
    {1328, ControlKind::Edit},
    {IDC_STATIC, ControlKind::Static,
     "Denne avstanden brukes i beregningen av kaldras og temperaturasymmetri pga. kalde vindusruter."},
    {IDC_STATIC, ControlKind::GroupBox, "Varmeledning innvendig varmelagrende sjikt"},
    {IDC_STATIC, ControlKind::Static, "Termisk konduktivitet [W/m²K]:"},
    {1090, ControlKind::Edit},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp"},
    {kSetAsDefaultId, ControlKind::PushButton, "Bruk som standardverdier"},
};

constexpr CDialogTemplate kTemplate{223, "Ekspertverdier", {300, 330}, kControls};

} // namespace

// The parameters hide the members of the same names. Inside the body `saveProgramValues` is
// therefore the parameter already moved from, and the member must be reached through `this`.
CExpertDlg::CExpertDlg(CUiContext& ui, CAppContext& app, const CExpert& values,
                       std::function<int()> saveProgramValues, CWnd* parentWindow)
    : CHlpDlg(ui, kTemplate, parentWindow), app(app), values(values),
      saveProgramValues(std::move(saveProgramValues)) {
    AppendHelpTopic("::/html/expert.html");
    On(kSetAsDefaultId, Notification::Clicked, &CExpertDlg::OnSetAsDefault);
}

// Taking comes before showing, so after a successful check the fields are rewritten from the
// accepted values. A failed check ends the exchange before the loop, and what the user typed stays
// in place to be corrected.
void CExpertDlg::DoDataExchange(CDataExchange& dx) {
    if (dx.saveAndValidate) {
        TakeValues(dx);
    }
    for (const CExpertField& field : kExpertFields) {
        SetFloatValue(values.Get(field.value), field.controlId, kShownDecimals);
    }
}

// Fields are stored one by one, so those checked before a bad one are already in the dialog's copy
// when the exchange ends. They reach the caller's set only through Edit after OK.
void CExpertDlg::TakeValues(CDataExchange& dx) {
    for (const ExpertValue which : kExpertDialogOrder) {
        const CExpertField& field = GetExpertField(which);
        // The check works on a local, and Set follows it, so a refused number never enters the
        // copy. A bypass factor of 1.5, outside 0 to 1, stops at the first field and leaves the
        // old factor.
        float value = values.Get(which);
        // Must come before the check, so that a failure puts the focus on this edit and not on the
        // one before.
        dx.PrepareEditCtrl(field.controlId);
        if (ValidateFloat(value, field.controlId, field.minimum, field.maximum, field.dialogLabel) == 0) {
            dx.Fail();
        }
        values.Set(which, value);
    }
}

void CExpertDlg::OnSetAsDefault() {
    // Runs DoDataExchange in the taking direction: a single bad field leaves the program's values
    // and their file as they were.
    if (!UpdateData(true)) {
        return;
    }
    // The callback takes no arguments and is not handed the new values, so the program's set has
    // to hold them before it is called.
    ProgramExpertValues(app) = values;
    // Calling an empty std::function would throw; without a callback the new defaults apply in
    // memory only.
    if (saveProgramValues) {
        saveProgramValues();
    }
}

// Cancel leaves this set alone but does not take back a press of "Bruk som standardverdier", which
// has already changed the program's own set.
int CExpert::Edit(CUiContext& ui, CAppContext& app, std::function<int()> saveProgramValues,
                  CWnd* parentWindow) {
    CExpertDlg dialog(ui, app, *this, std::move(saveProgramValues), parentWindow);
    if (dialog.DoModal() != IDOK) {
        return 0;
    }
    *this = dialog.GetValues();
    return 1;
}
