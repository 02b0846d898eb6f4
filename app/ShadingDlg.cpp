// app/ShadingDlg.cpp: the solar shading chosen for several windows at once.
#include "app/ShadingDlg.h"

#include "reference/ConstShading.h"
#include "reference/VarShading.h"
#include "ui/DataExchange.h"

namespace {

// Lets the user pick one solar shading, fixed or movable, from a list or with typed values, for
// several windows at once. The constructor ties the controls to the fields of `data` they change,
// DoDataExchange moves those fields to and from the controls, and the two choice handlers show a
// list item's factors in the edits. EnableControls works out which controls are usable from `data`
// alone, so it has to run again whenever the kind, an own-values tick or the control mode changes.
constexpr int kFixedRadio = 2022;
constexpr int kMovableRadio = 2023;
constexpr int kFixedShadings = 2024;
constexpr int kMovableShadings = 1058;
constexpr int kOwnFixed = 2025;
constexpr int kOwnMovable = 1196;
constexpr int kActiveFactor = 1239;
constexpr int kInactiveFactor = 2031;
constexpr int kFixedFactor = 2027;
constexpr int kManualRadio = 2026;
constexpr int kAutomaticRadio = 2028;
constexpr int kFlux = 1314;
constexpr int kFixedFactorLabel = 2029;
constexpr int kActiveLabel = 1194;
constexpr int kInactiveLabel = 1197;
constexpr int kFluxLabel = 1906;
// The lists the two combo boxes are filled from. The casts in the choice handlers rely on each box
// being filled from its own list.
constexpr int kConstShadingList = 13;
constexpr int kVarShadingList = 14;
// Months count from 0. A list item gives its solar factor by month, and this month's stands for
// the item in the edits.
constexpr int kJanuary = 0;

// The order matters for the radio buttons: a group runs from one kGroup control to the next. The
// fixed and movable buttons are thus one group although other controls stand between them, and the
// group on the flux label closes the manual/automatic pair.
constexpr CControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::Static, "Velg solskjerming som blir gjeldende for valgte vinduselementer."},
    {kFixedRadio, ControlKind::RadioButton, "Fast (konstant) solskjerming:", kGroup},
    {kFixedShadings, ControlKind::ComboBox, "", kSorted},
    {kOwnFixed, ControlKind::CheckBox, "Egendefinert fast solskjerming:"},
    {kFixedFactorLabel, ControlKind::Static, "Total solfaktor (glass+solskjerming):"},
    {kFixedFactor, ControlKind::Edit},
    {kMovableRadio, ControlKind::RadioButton, "Bevegelig (regulerbar) solskjerming:"},
    {kMovableShadings, ControlKind::ComboBox, "", kSorted},
    {kOwnMovable, ControlKind::CheckBox, "Egendefinert bevegelig solskjerming:"},
    {kActiveLabel, ControlKind::Static, "Solfaktor aktivisert stilling:"},
    {kActiveFactor, ControlKind::Edit},
    {kInactiveLabel, ControlKind::Static, "Solfaktor ikke aktivisert stilling:"},
    {kInactiveFactor, ControlKind::Edit},
    {kManualRadio, ControlKind::RadioButton,
     "Solskjermingen styres manuelt (solskjermingen aktiviserer ved solflux gitt i NS 3031)", kGroup},
    {kAutomaticRadio, ControlKind::RadioButton, "Solskjermingen styres automatisk"},
    {kFluxLabel, ControlKind::Static,
     "Utvendig solflux for aktivisering av bevegelig solskjerming [W/m²]:", kGroup},
    {kFlux, ControlKind::Edit},
    {IDOK, ControlKind::DefPushButton, "OK", kGroup},
    {IDCANCEL, ControlKind::PushButton, "Avbryt"},
    {kHelpButtonId, ControlKind::PushButton, "Hjelp..."},
};

constexpr CDialogTemplate kTemplate{1094, "Solskjerming", {300, 240}, kControls};

} // namespace

CShadingDlg::CShadingDlg(CUiContext& ui, const CDatabase* database, CWnd* parentWindow)
    : CListEditRecordDlg(ui, kTemplate, database, parentWindow) {
    AppendHelpTopic("::/html/shadingedit.html");
    // Neither kind is chosen at first: -1 matches neither 0 (fixed) nor 1 (movable), so
    // EnableControls greys the controls of both until the user picks one.
    data.variable = -1;
    On(kFixedShadings, Notification::SelChange, &CShadingDlg::OnFixedChosen);
    On(kMovableShadings, Notification::SelChange, &CShadingDlg::OnMovableChosen);
    // Each window keeps its fixed and its movable shading: the kind chosen is put in force.
    OnRadios(kFixedRadio, kMovableRadio, &CWindowShading::variable, [this] { EnableControls(); });
    // The two own-values ticks and the control mode decide which edits are open, so each reruns
    // EnableControls.
    OnTicked(kOwnFixed, &CWindowShading::ownConstShading, [this] { EnableControls(); });
    OnTicked(kOwnMovable, &CWindowShading::ownVarShading, [this] { EnableControls(); });
    OnRadios(kManualRadio, kAutomaticRadio, &CWindowShading::automatic, [this] { EnableControls(); });
    // A typed factor is the shading's own, of the kind it belongs to.
    OnTyped(kFixedFactor, &CWindowShading::constFactor, &CWindowShading::ownConstShading,
            &CWindowShading::variable);
    OnTyped(kActiveFactor, &CWindowShading::activeFactor, &CWindowShading::ownVarShading,
            &CWindowShading::variable);
    OnTyped(kInactiveFactor, &CWindowShading::inactiveFactor, &CWindowShading::ownVarShading,
            &CWindowShading::variable);
    // The flux goes with the automatic control mode, not with the own-values tick: it can be typed
    // for a movable shading from the list too.
    OnTyped(kFlux, &CWindowShading::autoFlux, &CWindowShading::automatic, &CWindowShading::variable);
}

bool CShadingDlg::OnInitDialog() {
    const bool result = CListEditRecordDlg::OnInitDialog();
    // Each box gets its list together with the item `data` holds for it.
    FillItems(kFixedShadings, kConstShadingList, data.constShading);
    FillItems(kMovableShadings, kVarShadingList, data.varShading);
    // Sets the opening state, before any handler has run.
    EnableControls();
    return result;
}

void CShadingDlg::DoDataExchange(CDataExchange& dx) {
    CListEditRecordDlg::DoDataExchange(dx);
    // The value is the button's place in its group: 0 fixed, 1 movable. EnableControls tests for
    // these same numbers.
    DDX_Radio(dx, kFixedRadio, data.variable);
    DDX_Check(dx, kOwnFixed, data.ownConstShading);
    DDX_Check(dx, kOwnMovable, data.ownVarShading);
    DDX_Radio(dx, kManualRadio, data.automatic);
    // Solar factors are fractions from 0.01 to 1.0, shown with two decimals as in the choice
    // handlers; the flux is a whole number of W/m² from 1 to 1000.
    ExchangeFloats(
        dx, {{data.activeFactor, kActiveFactor, 2, 0.01f, 1.0f, "Total solfaktor aktivert stilling"},
             {data.inactiveFactor, kInactiveFactor, 2, 0.01f, 1.0f, "Total solfaktor ikke aktivert stilling"},
             {data.constFactor, kFixedFactor, 2, 0.01f, 1.0f, "Total solfaktor fast solskjerming"},
             {data.autoFlux, kFlux, 0, 1.0f, 1000.0f, "Utvendig solflux for aktivering av solskjerming"}});
}

void CShadingDlg::OnFixedChosen() {
    auto* item = static_cast<CConstShading*>(ChosenItem(kFixedShadings));
    // With own values ticked, the typed factor holds and a list choice must not overwrite it.
    if (item == nullptr || data.ownConstShading != 0) {
        return;
    }
    data.constShading = item;
    ShowItemValue(kFixedFactor, item->GetSolarFactor(kJanuary), 2);
    // The item is passed on together with the factor, the own-values flag and the kind, since
    // these fields only describe a shading as a set.
    Change(&CWindowShading::constShading, &CWindowShading::constFactor, &CWindowShading::ownConstShading,
           &CWindowShading::variable);
}

// Works as OnFixedChosen does, but a movable item brings two factors, one for each position of the
// shading.
void CShadingDlg::OnMovableChosen() {
    auto* item = static_cast<CVarShading*>(ChosenItem(kMovableShadings));
    if (item == nullptr || data.ownVarShading != 0) {
        return;
    }
    data.varShading = item;
    ShowItemValue(kActiveFactor, item->GetSolarFactorActive(kJanuary), 2);
    ShowItemValue(kInactiveFactor, item->GetSolarFactorInactive(kJanuary), 2);
    Change(&CWindowShading::varShading, &CWindowShading::activeFactor, &CWindowShading::inactiveFactor,
           &CWindowShading::ownVarShading, &CWindowShading::variable);
}

void CShadingDlg::EnableControls() {
    // Two separate tests, not one and its opposite, because `variable` may be -1, when both are
    // false.
    const bool fixed = data.variable == 0;
    const bool movable = data.variable == 1;
    const bool ownFixed = data.ownConstShading != 0;
    const bool ownMovable = data.ownVarShading != 0;
    Enable(kFixedShadings, fixed && !ownFixed);
    // The tick box stays usable while ticked, or the user could not go back to the list.
    Enable(kOwnFixed, fixed);
    Enable(kFixedFactor, fixed && ownFixed);
    Enable(kFixedFactorLabel, fixed && ownFixed);
    Enable(kMovableShadings, movable && !ownMovable);
    Enable(kOwnMovable, movable);
    // With variable 1 and ownVarShading 1 these four are open and the list is greyed; with
    // ownVarShading 0 it is the other way round.
    for (int id : {kActiveFactor, kInactiveFactor, kActiveLabel, kInactiveLabel}) {
        Enable(id, movable && ownMovable);
    }
    Enable(kManualRadio, movable);
    Enable(kAutomaticRadio, movable);
    // Only automatic control uses a typed flux. With variable 1 and automatic 0 the edit and its
    // label are greyed, whatever the own-values tick says.
    Enable(kFlux, movable && data.automatic == 1);
    Enable(kFluxLabel, movable && data.automatic == 1);
}
