// pages/PassivSimPage.cpp: the passive-house page's tabs, texts, numbers and enabling by building
// category and edition, and the run's side of the exchange.
#include "pages/PassivSimPage.h"

#include "model/Project.h"
#include "ui/DataExchange.h"

#include <array>

namespace {

using namespace SimPageControl;
using namespace IncludedZoneControl;
using Page = CPassivSimPage;

// Lets the user set up a passive-house evaluation and exchanges the settings with CPassivSim.
// FillPage copies the run into the page's members, and DoDataExchange then fills the controls and
// tabs. Clicks and typing report a change, while an edition click also sets its member and
// refreshes which controls are enabled. UpdateControls enables them by the project's building type
// and the edition. The run gets the values only in TakeFromPage, which marks the document when
// something differs.
constexpr int kIdentificationChars = 255;
// The limit for each text except the building's identification, which has the shorter one above.
constexpr int kDescriptionChars = 2048;

constexpr auto kZoneControls = std::to_array<CControlTemplate>({
    {kZonesLabel, ControlKind::Static, "Velg sonene som skal være med i energimerkesimuleringen:", kGroup, {}, 0},
    {kZones, ControlKind::CheckListBox, "", 0, {}, 0},
    {Page::kDwellingsLabel,
     ControlKind::Static,
     "Antall boenheter (brukes til evaluering av minimum luftmengde):",
     0,
     {},
     0},
    {Page::kDwellings, ControlKind::Edit, "", 0, {}, 0},
});

// kGroup splits the buttons into the sets that DDX_Radio numbers. The edition is 0 for 2010 and 1
// for 2013, and the set ends at the renovation checkbox. The level is 0 for passive house and 1
// for low energy, and ends at the text 2623. Reordering the buttons would change the meaning of
// stored values.
constexpr auto kIntroductionControls = std::to_array<CControlTemplate>({
    {2360,
     ControlKind::Static,
     "Simuleringen baserer seg på NS 3700 for boligbygninger og NS 3701 for yrkesbygg",
     0,
     {},
     1},
    {2361,
     ControlKind::Static,
     "NS3700 inneholder kriterier for to nivåer av lavenergihus. I TERVAK brukes Lavenergi klasse 1",
     0,
     {},
     1},
    {Page::kEditionGroup,
     ControlKind::GroupBox,
     "NS 3700 finnes i to utgaver; NS 3700:2013 gjelder fra mai 2013",
     0,
     {},
     1},
    {Page::kEdition, ControlKind::RadioButton, "Bruk NS 3700:2010", kGroup, {}, 1, Page::kEditionGroup},
    {Page::kEdition2013, ControlKind::RadioButton, "Bruk NS 3700:2013", 0, {}, 1, Page::kEditionGroup},
    {Page::kRenovation,
     ControlKind::CheckBox,
     "Oppgraderingsprosjekt hvor kravet til normalisert kuldebroverdi er praktisk umulig å oppnå",
     kGroup,
     {},
     1},
    {Page::kLevel, ControlKind::RadioButton, "Evaluer mot passivhuskriterier", kGroup, {}, 1},
    {Page::kLowEnergy, ControlKind::RadioButton, "Evaluer mot lavenergikriterier", 0, {}, 1},
    {2623,
     ControlKind::Static,
     "NS 3700/3701 henviser flere steder til gjeldende byggeforskrifter (TEK). Siden disse stadig er i endring "
     "og benytter andre normerte data må man dokumentere at bygningen overholder gjeldende byggeforskrifter ved "
     "å kjøre en separat evaluering.",
     kGroup,
     {},
     1},
});

// The identification is a single line; the other edits accept line breaks typed with Enter.
constexpr auto kTextControls = std::to_array<CControlTemplate>({
    {2228, ControlKind::Static, "Kommunenummer, gårds- og bruksnummer:", 0, {}, 2},
    {1766, ControlKind::Edit, "", 0, {}, 2},
    {2227, ControlKind::Static, "Beskrivelse av bygningens konstruksjon og plassering:", 0, {}, 2},
    {1764, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, 2},
    {2229, ControlKind::Static, "Beskrivelse av bygningens tekniske installasjoner:", 0, {}, 2},
    {1767, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, 2},
    {2232, ControlKind::Static, "Beskrivelse av soneinndeling brukt i beregningen:", 0, {}, 2},
    {1769, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, 2},
    {2231, ControlKind::Static, "Spesielle forhold knyttet til arealvurderinger:", 0, {}, 2},
    {1770, ControlKind::Edit, "", kMultiLine | kWantReturn, {}, 2},
});

// The two criteria of the lighting control stand apart under the text that introduces them.
constexpr int kCriteriaGroup = 3203;
// UpdateControls enables and disables these together. The label and field for the lighting power
// are handled in a list of their own there.
constexpr std::array<int, 7> kLightingNotes{2394, 2395, 2396, kCriteriaGroup, 2397, 2398, 2399};

// A text added to this tab must also go into kLightingNotes, or it stays enabled for residential
// buildings.
constexpr auto kLightingControls = std::to_array<CControlTemplate>({
    {Page::kLightingPowerLabel,
     ControlKind::Static,
     "Gjennomsnittlig effektbehov i driftstiden [W/m²]:",
     0,
     {},
     Page::kLightingTab},
    {Page::kLightingPower, ControlKind::Edit, "", 0, {}, Page::kLightingTab},
    {2394,
     ControlKind::Static,
     "Evalueringen benytter normerte (faste) verdier for teknisk utstyr, varmtvann og personer. For belysning "
     "skal effektbehovet i driftstiden beregnes etter NS-EN 15193.",
     0,
     {},
     Page::kLightingTab},
    {2395,
     ControlKind::Static,
     "Ved beregning av effektbehovet skal det brukes normert driftstid fra tillegg A i NS 3031:2014, "
     "varmetilskuddet settes til 100% og effekt utenfor driftstid 0 W/m²",
     0,
     {},
     Page::kLightingTab},
    {2396,
     ControlKind::Static,
     "NS 3701 forutsetter at det finnes et dynamisk styringssystem for belysningen. Styringssystemet må "
     "oppfylle følgende kriterier:",
     0,
     {},
     Page::kLightingTab},
    {kCriteriaGroup, ControlKind::GroupBox, "", 0, {}, Page::kLightingTab},
    {2397,
     ControlKind::Static,
     "Alle rom skal ha dynamisk behovsstyring ved tilstedeværelse. Store rom skal ha minst en styringssone "
     "per 30 m2",
     0,
     {},
     Page::kLightingTab,
     kCriteriaGroup},
    {2398,
     ControlKind::Static,
     "Minst 60 % av installert effekt skal være underlagt dynamisk dagslys- og konstantlysstyring.",
     0,
     {},
     Page::kLightingTab,
     kCriteriaGroup},
    {2399,
     ControlKind::Static,
     "NS 3701 krever også at all belysning minst skal tilfredsstille kvalitetskravene for belysning gitt i "
     "NS-EN 12464-1.\n",
     0,
     {},
     Page::kLightingTab},
});

// The numbers 4 and 6 are positions in kTabTitles, for documentation and comment, so they have to
// follow if the titles are reordered.
constexpr auto kControls =
    JoinControls(kNavigationControls, SimPageHead(), kZoneControls, kIntroductionControls, kTextControls,
                 kLightingControls, SimPageDocumentationGroup(4),
                 SimPageErrorsGroup(Page::kErrorTab, kEvaluationErrorsNoteText), SimPageCommentGroup(6),
                 SimPageFoot("Start evaluering...", Page::kHelp));

constexpr CDialogTemplate kTemplate{758, "Evaluering", {345, 334}, kControls, kDialogChild};

constexpr std::array<std::string_view, 7> kTabTitles{"Soner", "Introduksjon", "Evalueringsdata", "Belysning",
                                                     "Dok.",  "Feil",         "Kommentar"};

// Categories 0 and 1 are the residential ones. UpdateControls passes 0 when there is no project,
// so the page then behaves as for a dwelling.
bool IsResidential(int category) {
    return category == 0 || category == 1;
}

} // namespace

CPassivSimPage::CPassivSimPage(CUiContext& ui, IInputView& view)
    : CIncludedZonePage(ui, kTemplate, view, "passiv_sim", kPassiveNoZoneText, TakeOrder::AfterCheck) {
    SetHelpButton(kHelp);
    // The edition buttons have their own handler because the choice affects the renovation
    // checkbox. The other controls below only need to report a change.
    OnNotification(kEdition, kEdition, Notification::Clicked, [this](CNotify&) { OnEdition(0); });
    OnNotification(kEdition2013, kEdition2013, Notification::Clicked, [this](CNotify&) { OnEdition(1); });
    for (int id : {kLevel, kLowEnergy, kRenovation}) {
        On(id, Notification::Clicked, &CPassivSimPage::OnCtrlChanged);
    }
    for (int id : kTextEdits) {
        On(id, Notification::EditChange, &CPassivSimPage::OnCtrlChanged);
    }
    for (int id : {kLightingPower, kDwellings}) {
        On(id, Notification::EditChange, &CPassivSimPage::OnCtrlChanged);
    }
}

// Built on each call because the rows point to this page's members. Validation and writing share
// the rows, so limits and decimals stay the same in both directions. Lighting power runs from 0 to
// 500 with one decimal, dwellings from 1 to 1000 with none.
std::array<CSimPropertyPage::CNumberField, 2> CPassivSimPage::Fields() {
    return {{
        {kLightingPower, &lightingPower, 0.0f, 500.0f, 1, "Midlere effekt i driftstiden (belysning)"},
        {kDwellings, &dwellings, 1.0f, 1000.0f, 0, "antall boenheter"},
    }};
}

void CPassivSimPage::DoDataExchange(CDataExchange& dx) {
    CIncludedZonePage::DoDataExchange(dx);
    // Edit and text are paired by index, so kTextEdits must keep the order of the run's texts.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        DDX_Text(dx, kTextEdits[i], texts[i]);
        DDV_MaxChars(dx, texts[i], i == CPassivSim::kBuildingId ? kIdentificationChars : kDescriptionChars);
    }
    DDX_Radio(dx, kLevel, level);
    DDX_Radio(dx, kEdition, edition);
    DDX_Check(dx, kRenovation, renovation);
    // Reading ends with the number checks; the tabs and the enabling concern only the filling
    // direction.
    if (dx.saveAndValidate) {
        ValidateNumbers(dx, Fields());
        return;
    }
    WriteNumbers(Fields());
    InsertTabs(kTabTitles);
    RefreshControls();
}

void CPassivSimPage::UpdateControls() {
    const CProject* project = GetProject();
    const bool residential = IsResidential(project != nullptr ? project->GetBuildingType() : 0);
    for (int id : {kEdition, kEdition2013, kEditionGroup, kDwellings, kDwellingsLabel}) {
        GetDlgItem(id)->EnableWindow(residential);
    }
    // A residential building needs the 2013 edition for this checkbox: category 1 with edition 0
    // disables it, and with edition 1 enables it. Other buildings have it in either edition.
    // Disabling does not clear the tick, and TakeFromPage stores it as it stands.
    GetDlgItem(kRenovation)->EnableWindow(!residential || edition == 1);
    for (int id : {kLightingPowerLabel, kLightingPower}) {
        GetDlgItem(id)->EnableWindow(!residential);
    }
    for (int id : kLightingNotes) {
        GetDlgItem(id)->EnableWindow(!residential);
    }
}

// Every zone, against the passive-house minimums.
int CPassivSimPage::IsAirFlowTooLow(const CProject& project) const {
    return project.CheckMinimumAirFlows(1, 0, nullptr, 0, -1.0f, -1.0f);
}

const CValidationMessage& CPassivSimPage::GetAirFlowWarning() const {
    return PassiveMessage::kAirFlowBelowMinimum;
}

// The member is set here, before the refresh, because UpdateControls reads it to decide about the
// renovation checkbox.
void CPassivSimPage::OnEdition(int chosen) {
    edition = chosen;
    OnCtrlChanged();
    RefreshControls();
}

void CPassivSim::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CPassivSimPage*>(&page);
    if (own == nullptr) {
        return;
    }
    FillSimPage(*own);
    own->edition = edition;
    own->level = level;
    own->texts = texts;
    own->lightingPower = lightingPower;
    own->dwellings = units;
    own->renovation = rehabilitation;
    FillIncludedZones(*own);
    // Comes after all members are filled, since it copies them to the controls.
    page.SafeUpdateData(false);
}

int CPassivSim::TakeFromPage(CInputPropPage& page) {
    int answer = 1;
    // PageToTake gives null when there is nothing to take or the page cannot be taken, and the
    // caller then gets the answer it left.
    auto* own = PageToTake<CPassivSimPage>(page, answer);
    if (own == nullptr) {
        return answer;
    }
    // The steps below are joined with |= so that each one runs. A short-circuit || would stop
    // storing values after the first difference.
    bool changed = TakeFromSimPage(*own);
    // Any value other than 0 is stored as 1, so the run holds only 0 or 1. The level and the
    // renovation flag are treated the same way.
    changed |= TakeChanged(edition, own->edition != 0 ? 1 : 0);
    changed |= TakeChanged(level, own->level != 0 ? 1 : 0);
    changed |= TakeChanged(texts, own->texts);
    changed |= TakeChanged(lightingPower, own->lightingPower);
    changed |= TakeChanged(units, own->dwellings);
    changed |= TakeChanged(rehabilitation, own->renovation != 0 ? 1 : 0);
    changed |= TakeIncludedZones(*own);
    // An exchange that finds the same values leaves the document unmarked.
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
