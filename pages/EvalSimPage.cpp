// pages/EvalSimPage.cpp: the evaluation's tabs, numbers, enabling by building category and rule set.
#include "pages/EvalSimPage.h"

#include "evaluation/EvaluationSim.h"
#include "model/Project.h"
#include "ui/DataExchange.h"

#include <array>

namespace {

using namespace SimPageControl;
using namespace IncludedZoneControl;

// Lays out the evaluation page and keeps its choices in step with its controls. Static templates,
// each entry carrying its tab number, are joined into one dialog, which the constructor hands to
// the shared zone page before it binds the handlers. DoDataExchange moves values between members
// and controls in both directions. Between exchanges the click handlers change the rule set and
// the two check flags directly, so enabling and the error list can be brought up to date at once.
// Enabling depends on those flags together with the project's building category.
constexpr int kRuleSetGroup = 3203;
constexpr int kExtensionGroup = 2642;

// The -1 stands where the other tables have a tab number: the rule set belongs to no tab. Only the
// first radio button has kGroup, so the three form one group, and their order gives the index kept
// in ruleSet.
constexpr auto kRuleSetControls = std::to_array<CControlTemplate>({
    {kRuleSetGroup, ControlKind::GroupBox, "Evaluer mot:"},
    {CEvalSimPage::kRuleSet,
     ControlKind::RadioButton,
     "Energiregler 2007 (TEK07)",
     kGroup,
     {},
     -1,
     kRuleSetGroup},
    {CEvalSimPage::kTek10, ControlKind::RadioButton, "Energiregler 2010 (TEK10)", 0, {}, -1, kRuleSetGroup},
    {CEvalSimPage::kTek17, ControlKind::RadioButton, "Energiregler 2016 (TEK17)", 0, {}, -1, kRuleSetGroup},
});

// Controls of tab 0. The extension's controls name kExtensionGroup as their group box, while the
// dwellings stand outside it, because they also apply to category 1, where the extension does not.
constexpr auto kZoneControls = std::to_array<CControlTemplate>({
    {kZonesLabel, ControlKind::Static, "Velg sonene som skal være med i evalueringen", kGroup, {}, 0},
    {kZones, ControlKind::CheckListBox, "", 0, {}, 0},
    {kExtensionGroup, ControlKind::GroupBox, "", 0, {}, 0},
    {CEvalSimPage::kExtension,
     ControlKind::CheckBox,
     "Evalueringen gjelder et tilbygg",
     0,
     {},
     0,
     kExtensionGroup},
    {CEvalSimPage::kTotalAreaLabel,
     ControlKind::Static,
     "Totalt oppvarmet bruksareal etter tilbygg [m²]:",
     0,
     {},
     0,
     kExtensionGroup},
    {CEvalSimPage::kTotalArea, ControlKind::Edit, "", 0, {}, 0, kExtensionGroup},
    {CEvalSimPage::kExtensionNote,
     ControlKind::Static,
     "Ved tilbygg er det bygningens totale bruksareal inkl. tilbygget som skal ligge til grunn for "
     "energirammen og krav til luftmengde.",
     0,
     {},
     0,
     kExtensionGroup},
    {CEvalSimPage::kDwellingsLabel,
     ControlKind::Static,
     "Antall boenheter (brukes til evaluering av minimum luftmengde):",
     0,
     {},
     0},
    {CEvalSimPage::kDwellings, ControlKind::Edit, "", 0, {}, 0},
});

// Controls of tab 1. Entries with a bare number are fixed texts and frames that no handler here
// addresses; the named ones are bound in the constructor or enabled in UpdateControls.
constexpr auto kInformationControls = std::to_array<CControlTemplate>({
    {2056, ControlKind::GroupBox, "Bygningskategori", 0, {}, 1},
    {2061,
     ControlKind::Static,
     "Det er viktig at bygningskategorien er satt korrekt da dette ligger til grunn for hele evalueringen.",
     0,
     {},
     1,
     2056},
    {CEvalSimPage::kShowProject,
     ControlKind::PushButton,
     "Gå til siden hvor bygningskategorien settes",
     0,
     {},
     1,
     2056},
    {2057,
     ControlKind::GroupBox,
     "Internlaster (belysning, teknisk utstyr, tappevann og personer)",
     0,
     {},
     1},
    {2062,
     ControlKind::Static,
     "For internlaster brukes normative (faste) verdier (fra NS3031) for driftstid, effekt og varmetilskudd.",
     0,
     {},
     1,
     2057},
    {2063,
     ControlKind::Static,
     "Ved bruk av styringssystem for utnyttelse av dagslys og/eller tilstedeværelse kan belysningseffekten "
     "reduseres med 20%.",
     0,
     {},
     1,
     2057},
    {2223,
     ControlKind::Static,
     "Alternativt kan man dokumentere belysningseffekten gjennom beregninger etter NS-EN 15193-1 eller "
     "tilsvarende.",
     0,
     {},
     1,
     2057},
    {CEvalSimPage::kReducedLighting, ControlKind::CheckBox, "Redusert effekt belysning", 0, {}, 1, 2057},
    {CEvalSimPage::kLightingPowerLabel,
     ControlKind::Static,
     "Midlere effekt i driftstiden [W/m²]:",
     0,
     {},
     1,
     2057},
    {CEvalSimPage::kLightingPower, ControlKind::Edit, "", 0, {}, 1, 2057},
    {2058, ControlKind::GroupBox, "Ventilasjon", 0, {}, 1},
    {2065,
     ControlKind::Static,
     "For ventilasjon brukes normative verdier for driftstider (fra NS3031). Luftmengder og spesifikk "
     "vifteeffekt tas fra inndata gitt i hver enkelt sone. Alle soner må derfor ha definert et "
     "ventilasjonsanlegg.",
     0,
     {},
     1,
     2058},
    {2059, ControlKind::GroupBox, "Romoppvarming og lokal kjøling", 0, {}, 1},
    {2066,
     ControlKind::Static,
     "For romoppvarming og lokal kjøling brukes det normative verdier for både driftstider og "
     "settpunkttemperatur. Den maksimale effekten tas fra inndata gitt i hver enkelt sone.\nAlle soner må "
     "derfor ha oppvarmingsanlegg.",
     0,
     {},
     1,
     2059},
});

// The numbers given to the shared groups are their tabs: 2 for documentation, 3 for errors, 4 for
// the comment. The error group's number must equal kErrorTab, or ShowErrors would open another
// tab.
constexpr auto kControls = JoinControls(
    kNavigationControls, SimPageNameAndPath(), kRuleSetControls, SimPageTabControl(), kZoneControls,
    kInformationControls, SimPageDocumentationGroup(2), SimPageErrorsGroup(3, kEvaluationErrorsNoteText),
    SimPageCommentGroup(4), SimPageFoot("Start evaluering...", CEvalSimPage::kHelp));

constexpr CDialogTemplate kTemplate{464, "Evaluering", {345, 334}, kControls, kDialogChild};

// A title's position is its tab number, so the order must follow the numbers in the control
// tables: "Soner" is 0 and "Feil" is 3.
constexpr std::array<std::string_view, 5> kTabTitles{"Soner", "Evalueringsdata/informasjon",
                                                     "Dokumentasjon av inndataverdier", "Feil", "Kommentar"};

} // namespace

CEvalSimPage::CEvalSimPage(CUiContext& ui, IInputView& view)
    : CIncludedZonePage(ui, kTemplate, view, "eval_sim", kEvaluationNoZoneText, TakeOrder::AfterCheck) {
    SetHelpButton(kHelp);
    On(kShowProject, Notification::Clicked, &CEvalSimPage::OnShowProject);
    On(kReducedLighting, Notification::Clicked, &CEvalSimPage::OnReducedLighting);
    On(kExtension, Notification::Clicked, &CEvalSimPage::OnExtension);
    const int radios[] = {kRuleSet, kTek10, kTek17};
    // The array's index is the value stored in ruleSet, so radios must stay in RuleSet order and
    // hold at least kCount entries. A click on kTek17, at index 2, calls OnRuleSet(2).
    for (int index = 0; index < RuleSet::kCount; ++index) {
        OnNotification(radios[index], radios[index], Notification::Clicked,
                       [this, index](CNotify&) { OnRuleSet(index); });
    }
    for (int id : {kLightingPower, kTotalArea, kDwellings}) {
        On(id, Notification::EditChange, &CEvalSimPage::OnCtrlChanged);
    }
}

// One table serves both directions, so an edit's limits, member and name in messages stay
// together. The entries point into this page and are valid only while it lives.
std::array<CSimPropertyPage::CNumberField, 3> CEvalSimPage::Fields() {
    return {{
        {kLightingPower, &lightingPower, 0.0f, 500.0f, 1, "Midlere effekt i driftstiden (belysning)"},
        {kTotalArea, &totalArea, 1.0f, 1000000.0f, 1, "totalt bruksareal"},
        {kDwellings, &dwellings, 1.0f, 1000.0f, 0, "antall boenheter"},
    }};
}

// Check boxes and rule set are exchanged in both directions. Saving then validates the numbers and
// returns, so the tabs and control states are only set up when the page is filled.
void CEvalSimPage::DoDataExchange(CDataExchange& dx) {
    CIncludedZonePage::DoDataExchange(dx);
    DDX_Check(dx, kReducedLighting, reducedLighting);
    DDX_Radio(dx, kRuleSet, ruleSet);
    DDX_Check(dx, kExtension, extension);
    if (dx.saveAndValidate) {
        ValidateNumbers(dx, Fields());
        return;
    }
    WriteNumbers(Fields());
    InsertTabs(kTabTitles);
    // Comes last because enabling depends on the flags exchanged above.
    RefreshControls();
}

// Without a project the category counts as 0, which leaves the extension and the dwellings
// available. With category 1 the dwellings stay enabled and the extension is greyed; with category
// 2 both are greyed.
void CEvalSimPage::UpdateControls() {
    const CProject* project = GetProject();
    const int category = project != nullptr ? project->GetBuildingType() : 0;
    for (int id : {kLightingPower, kLightingPowerLabel}) {
        GetDlgItem(id)->EnableWindow(reducedLighting != 0);
    }
    GetDlgItem(kExtension)->EnableWindow(category == 0);
    for (int id : {kTotalArea, kTotalAreaLabel, kExtensionNote}) {
        // Both conditions are needed: the extension flag is not cleared when the category changes,
        // so a set flag alone would leave the area enabled for other categories.
        GetDlgItem(id)->EnableWindow(category == 0 && extension != 0);
    }
    for (int id : {kDwellings, kDwellingsLabel}) {
        GetDlgItem(id)->EnableWindow(category == 0 || category == 1);
    }
}

int CEvalSimPage::IsAirFlowTooLow(const CProject& project) const {
    // Rule set 0 gives 0, while 1 and 2 both give 1.
    const int dwellingRule = ruleSet == RuleSet::kTek07 ? 0 : 1;
    return project.CheckMinimumAirFlows(0, dwellingRule, &includedZones, 0, -1.0f, -1.0f);
}

void CEvalSimPage::OnRuleSet(int chosen) {
    ruleSet = chosen;
    OnCtrlChanged();
    // The chosen rule set changes the dwelling rule in IsAirFlowTooLow, so errors listed for the
    // previous choice may no longer hold.
    FillErrorList();
}

void CEvalSimPage::OnReducedLighting() {
    // Flips the member instead of reading the box, so the two agree only if each click is handled
    // exactly once. From 0 the first click gives 1, and the lighting power becomes editable after
    // the refresh.
    reducedLighting = reducedLighting != 0 ? 0 : 1;
    OnCtrlChanged();
    RefreshControls();
}

// Works like OnReducedLighting, by flipping the flag; the refresh then enables or greys the total
// area, its label and the note.
void CEvalSimPage::OnExtension() {
    extension = extension != 0 ? 0 : 1;
    OnCtrlChanged();
    RefreshControls();
}

void CEvalSimPage::OnShowProject() {
    // Without a project there is nowhere to go, and the click does nothing.
    if (CProject* project = GetProject()) {
        MoveTo(*project);
    }
}
