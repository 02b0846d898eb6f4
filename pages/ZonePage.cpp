// pages/ZonePage.cpp: the zone page's controls, exchange, tabs, picks, calendar, thermal bridges
// and difference frames, and the zone's side of the exchange.
#include "pages/ZonePage.h"

#include "model/Project.h"
#include "model/Rounding.h"
#include "model/ThermalBridge.h"
#include "model/Zone.h"
#include "reference/OperatingScheme.h"
#include "reference/ThermalCapInterior.h"
#include "ui/DecimalComma.h"
#include "ui/InfoNormThermalBridgeDlg.h"
#include "ui/UiContext.h"

#include <bit>
#include <cstdint>

namespace {

// These ids tie a template row to its tab list, its field row and its handler. A few controls go
// by bare numbers instead, such as the frames 2523 to 2529 and the month labels 1526 to 1537, so a
// renumbering there has to be made by hand in each table that repeats the number.
constexpr int kTabs = 1549;
constexpr int kArea = 1091;
constexpr int kVolume = 1090;
constexpr int kN50 = 1089;
constexpr int kInfiltration = 1092;
constexpr int kNoShielding = 1970;
constexpr int kModerateShielding = 1971;
constexpr int kHighShielding = 1956;
constexpr int kOneFacade = 1968;
constexpr int kMoreFacades = 1969;
constexpr int kEvaluationNote = 2082;
constexpr int kEvaluationIcon = 2236;
constexpr int kFurniture = 1119;
constexpr int kOwnFurniture = 1198;
constexpr int kFurnitureCapacity = 1122;
constexpr int kFurnitureNote = 1115;
constexpr int kSchemes = 1538;
constexpr int kOwnDays = 1523;
constexpr int kCalendar = 1525;
constexpr int kDaysNote = 2103;
constexpr int kDaysIcon = 2237;
constexpr int kNormalised = 1093;
constexpr int kNormValue = 1972;
constexpr int kTypicalValues = 1768;
constexpr int kSpecified = 1964;
constexpr int kBridgeList = 1949;
constexpr int kAddBridge = 1965;
constexpr int kEditBridge = 1966;
constexpr int kDeleteBridge = 1967;
constexpr int kNameGroup = 3201; // group boxes of our own
constexpr int kSizeGroup = 3202;
constexpr int kLeakageGroup = 3203;
constexpr int kNormalGroup = 3204;
constexpr int kShieldingGroup = 3205;
constexpr int kFacadeGroup = 3206;
constexpr int kFurnitureGroup = 3207;
constexpr int kDaysGroup = 3208;
constexpr int kBridgeGroup = 3209;
constexpr int kInformationIcon = 32516;
// The next two are not control ids but the list numbers given to FillItemCombo and
// RefillItemCombo; the first fill and a later refill must use the same one.
constexpr int kFurnitureList = 0;
constexpr int kSchemeList = 18;

// January to December. The ids jump from 1102 in June to 1133 in July, so a month's control has to
// be looked up here and cannot be reached by adding the month to the first id.
constexpr CCalendarCountIds kCountIds{1097, 1098, 1099, 1100, 1101, 1102, 1133, 1134, 1135, 1136, 1137, 1138};
// February has 28 days throughout, so the twelve counts cover a year of 365 days.
constexpr int kDaysPerMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Infiltration per N50 by shielding (rows) and facade situation (columns).
constexpr float kShieldingCoefficients[3][2] = {{0.03f, 0.1f}, {0.02f, 0.07f}, {0.01f, 0.04f}};

constexpr const char* kNoBridgeSelected = "Du må velge en kuldebro i listeboksen";

constexpr int kInfiltrationTab[] = {kLeakageGroup, kN50, kNormalGroup, kInfiltration, kShieldingGroup,
                                    kNoShielding, kModerateShielding, kHighShielding, kFacadeGroup, kOneFacade,
                                    kMoreFacades, kEvaluationNote, kEvaluationIcon};
constexpr int kFurnitureTab[] = {kFurnitureGroup, kFurniture, kOwnFurniture, kFurnitureCapacity, kFurnitureNote};
constexpr int kDaysTab[] = {kDaysGroup, kSchemes, kOwnDays, kCalendar, kDaysNote, kDaysIcon,
                            1526, 1527, 1528, 1529, 1530, 1531, 1532, 1533, 1534, 1535, 1536, 1537,
                            1097, 1098, 1099, 1100, 1101, 1102, 1133, 1134, 1135, 1136, 1137, 1138};
constexpr int kBridgeTab[] = {kBridgeGroup, kNormalised, kNormValue, kTypicalValues, kSpecified,
                              kBridgeList, kAddBridge, kEditBridge, kDeleteBridge};
constexpr int kCommentTab[] = {PageControl::kComment};
// The position in this table is the tab number. The template rows, kFrames and the tests for 0 and
// 2 in ShowNotes repeat that number, so moving or inserting a tab means changing all of them
// together.
constexpr CPageTab kPageTabs[] = {
    {"Infiltrasjon", kInfiltrationTab}, {"Møbler/interiør", kFurnitureTab}, {"Driftsdager", kDaysTab},
    {"Kuldebroer", kBridgeTab},         {"Kommentar", kCommentTab},
};

// In the order the page checks them when it is left.
constexpr CPageFloatField<CZonePage> kFields[] = {
    {kN50, &CZonePage::n50, 2, 0, 100, 1.5f, 0, 100, "Lekkasjetall (N50)"},
    {kArea, &CZonePage::floorArea, 1, 0, 500000, 100, 0, 500000, "Oppvarmet bruksareal (BRA)"},
    {kNormValue, &CZonePage::normThermalBridge, 3, 0, 10, 0.1f, 0, 50, "Normalisert kuldebroverdi [W/m²K]"},
    {kVolume, &CZonePage::volume, 1, 0, 1000000, 100, 0.1f, 1000000, "Oppvarmet luftvolum"},
    {kFurnitureCapacity, &CZonePage::furnitureCapacity, 1, 0, 200, 10, 0, 200, "varmekapasitet møbler/interiør"},
};

// Floor area, volume, operating days, N50, shielding, facades, furniture, thermal bridges.
constexpr CDifferenceFrame kFrames[] = {{2523, -1}, {2524, -1}, {2527, 2}, {2525, 0},
                                        {2526, 0},  {2528, 0},  {2529, 1}, {1072, 3}};

// The first radio button of each set carries kGroup and is the one handed to DDX_Radio, so the
// order of the buttons here gives the stored value: no shielding 0, moderate 1, high 2.
// OnShielding and OnBridgeKind assign the same numbers by hand. The bridge list lacks the kSorted
// that the two combos have, because its rows must keep the order of the zone's bridges.
constexpr auto kControls = WithNavigation({
    {kNameGroup, ControlKind::GroupBox, "Navn"},
    {PageControl::kName, ControlKind::Edit, "", 0, {}, -1, kNameGroup},
    {IDC_STATIC, ControlKind::Static, "Alle soner må gis et navn før du kan simulere", 0, {}, -1, kNameGroup},
    {kSizeGroup, ControlKind::GroupBox, "Størrelse"},
    {IDC_STATIC, ControlKind::Static, "Oppvarmet bruksareal (BRA) [m²]:", 0, {}, -1, kSizeGroup},
    {kArea, ControlKind::Edit, "", 0, {}, -1, kSizeGroup},
    {IDC_STATIC, ControlKind::Static, "Oppvarmet luftvolum [m³]:", 0, {}, -1, kSizeGroup},
    {kVolume, ControlKind::Edit, "", 0, {}, -1, kSizeGroup},
    {2523, ControlKind::Frame, "", kHidden, {}, -1, kSizeGroup},
    {2524, ControlKind::Frame, "", kHidden, {}, -1, kSizeGroup},
    {kTabs, ControlKind::TabControl, ""},
    // Infiltrasjon
    {kLeakageGroup, ControlKind::GroupBox, "Luftskifte ved 50 Pa", 0, {}, 0},
    {IDC_STATIC, ControlKind::Static, "Lekkasjetall (N50) [1/h]:", 0, {}, 0, kLeakageGroup},
    {kN50, ControlKind::Edit, "", 0, {}, 0, kLeakageGroup},
    {IDC_STATIC, ControlKind::Static,
     "Lekkasjetallet angir antall luftskifter med en trykkforskjell på 50 Pa over klimaskjermen.", 0, {}, 0,
     kLeakageGroup},
    {2525, ControlKind::Frame, "", kHidden, {}, 0, kLeakageGroup},
    {kNormalGroup, ControlKind::GroupBox, "Luftskifte ved normaltilstand", 0, {}, 0},
    {IDC_STATIC, ControlKind::Static, "Infiltrasjon [oms./h]:", 0, {}, 0, kNormalGroup},
    {kInfiltration, ControlKind::Edit, "", kDisabled, {}, 0, kNormalGroup},
    {IDC_STATIC, ControlKind::Static,
     "Infiltrasjonen beregnes ut fra lekkasjetall, skjermingsklasse og fasadesituasjon. Avtrekksventilasjon og "
     "ubalanserte luftmengder vil også påvirke infiltrasjonen.",
     0, {}, 0, kNormalGroup},
    {kShieldingGroup, ControlKind::GroupBox, "Skjermingsklasse", 0, {}, 0},
    {kNoShielding, ControlKind::RadioButton, "Ingen skjerming; bygninger i åpent landskap, høyblokker i bysentre",
     kGroup, {}, 0, kShieldingGroup},
    {kModerateShielding, ControlKind::RadioButton,
     "Moderat skjerming; bygninger på landet med trær eller andre bygninger rundt, forsteder", 0, {}, 0,
     kShieldingGroup},
    {kHighShielding, ControlKind::RadioButton,
     "Høy skjerming; bygninger av middels høyde i bysentre, bygninger i skogsområder", 0, {}, 0, kShieldingGroup},
    {2526, ControlKind::Frame, "", kHidden, {}, 0, kShieldingGroup},
    {kFacadeGroup, ControlKind::GroupBox, "Fasadesituasjon", 0, {}, 0},
    {kOneFacade, ControlKind::RadioButton, "En vindutsatt fasade", kGroup, {}, 0, kFacadeGroup},
    {kMoreFacades, ControlKind::RadioButton, "Mer enn en vindutsatt fasade", 0, {}, 0, kFacadeGroup},
    {2528, ControlKind::Frame, "", kHidden, {}, 0, kFacadeGroup},
    {kEvaluationIcon, ControlKind::Icon, "", kGroup, {}, 0, 0, kInformationIcon, {32, 32}},
    {kEvaluationNote, ControlKind::Static,
     "Ved evaluering mot forskrifter og energimerking brukes alltid moderat skjerming og mer enn en vindutsatt "
     "fasade.",
     0, {}, 0},
    // Møbler/interiør
    {kFurnitureGroup, ControlKind::GroupBox, "", 0, {}, 1},
    {kFurniture, ControlKind::ComboBox, "", kSorted, {}, 1, kFurnitureGroup},
    {kOwnFurniture, ControlKind::CheckBox, "Egendefinert varmekapasitet [Wh/m²K]:", 0, {}, 1, kFurnitureGroup},
    {kFurnitureCapacity, ControlKind::Edit, "", 0, {}, 1, kFurnitureGroup},
    {kFurnitureNote, ControlKind::Static,
     "Det er kun varmekapasiteten til møbler og innredning som skal legges inn her. Skillevegger og "
     "etasjeskillere internt i sonen skal legges inn som skillekonstruksjoner mot rom/sone med samme temperatur.",
     0, {}, 1, kFurnitureGroup},
    {2529, ControlKind::Frame, "", kHidden, {}, 1, kFurnitureGroup},
    // Driftsdager
    {kDaysGroup, ControlKind::GroupBox, "", 0, {}, 2},
    {kSchemes, ControlKind::ComboBox, "", kSorted, {}, 2, kDaysGroup},
    {kOwnDays, ControlKind::CheckBox, "Egendefinerte driftsdager", 0, {}, 2, kDaysGroup},
    {kCalendar, ControlKind::Bitmap, "", 0, {}, 2, kDaysGroup, CCalendarCtrl::kSheetId, CCalendarCtrl::kSheetSize},
    {1526, ControlKind::Static, "Driftsdager i Januar:", 0, {}, 2, kDaysGroup},
    {1097, ControlKind::Static, "", 0, {}, 2, kDaysGroup},
    {1527, ControlKind::Static, "Driftsdager i Februar:", 0, {}, 2, kDaysGroup},
    {1098, ControlKind::Static, "", 0, {}, 2, kDaysGroup},
    {1528, ControlKind::Static, "Driftsdager i Mars:", 0, {}, 2, kDaysGroup},
    {1099, ControlKind::Static, "", 0, {}, 2, kDaysGroup},
    {1529, ControlKind::Static, "Driftsdager i April:", 0, {}, 2, kDaysGroup},
    {1100, ControlKind::Static, "", 0, {}, 2, kDaysGroup},
    {1530, ControlKind::Static, "Driftsdager i Mai:", 0, {}, 2, kDaysGroup},
    {1101, ControlKind::Static, "", 0, {}, 2, kDaysGroup},
    {1531, ControlKind::Static, "Driftsdager i Juni:", 0, {}, 2, kDaysGroup},
    {1102, ControlKind::Static, "", 0, {}, 2, kDaysGroup},
    {1532, ControlKind::Static, "Driftsdager i Juli:", 0, {}, 2, kDaysGroup},
    {1133, ControlKind::Static, "", 0, {}, 2, kDaysGroup},
    {1533, ControlKind::Static, "Driftsdager i August:", 0, {}, 2, kDaysGroup},
    {1134, ControlKind::Static, "", 0, {}, 2, kDaysGroup},
    {1534, ControlKind::Static, "Driftsdager i September:", 0, {}, 2, kDaysGroup},
    {1135, ControlKind::Static, "", 0, {}, 2, kDaysGroup},
    {1535, ControlKind::Static, "Driftsdager i Oktober:", 0, {}, 2, kDaysGroup},
    {1136, ControlKind::Static, "", 0, {}, 2, kDaysGroup},
    {1536, ControlKind::Static, "Driftsdager i November:", 0, {}, 2, kDaysGroup},
    {1137, ControlKind::Static, "", 0, {}, 2, kDaysGroup},
    {1537, ControlKind::Static, "Driftsdager i Desember:", 0, {}, 2, kDaysGroup},
    {1138, ControlKind::Static, "", 0, {}, 2, kDaysGroup},
    {2527, ControlKind::Frame, "", kHidden, {}, 2, kDaysGroup},
    {kDaysIcon, ControlKind::Icon, "", 0, {}, 2, 0, kInformationIcon, {32, 32}},
    {kDaysNote, ControlKind::Static,
     "Ved evaluering mot byggeforskrifter vil programmet bruke driftsdager gitt i tillegg A i NS 3031:2014.\n"
     "Ved andre simuleringer brukes driftsdager gitt her.",
     0, {}, 2},
    // Kuldebroer
    {kBridgeGroup, ControlKind::GroupBox, "", 0, {}, 3},
    {kNormalised, ControlKind::RadioButton, "Normalisert kuldebroverdi [W/(m²K)]:", kGroup, {}, 3, kBridgeGroup},
    {kNormValue, ControlKind::Edit, "", 0, {}, 3, kBridgeGroup},
    {kTypicalValues, ControlKind::PushButton, "Typiske kuldebroverdier...", 0, {}, 3, kBridgeGroup},
    {kSpecified, ControlKind::RadioButton, "Spesifiserte kuldebroer:", 0, {}, 3, kBridgeGroup},
    {kBridgeList, ControlKind::ListBox, "", kGroup, {}, 3, kBridgeGroup},
    {kAddBridge, ControlKind::PushButton, "Legg inn ny kuldebro", 0, {}, 3, kBridgeGroup},
    {kEditBridge, ControlKind::PushButton, "Oppdater kuldebro", 0, {}, 3, kBridgeGroup},
    {kDeleteBridge, ControlKind::PushButton, "Slett kuldebro", 0, {}, 3, kBridgeGroup},
    {1072, ControlKind::Frame, "", kHidden, {}, 3, kBridgeGroup},
    {PageControl::kComment, ControlKind::Edit, "", kMultiLine | kWantReturn | kGroup, {}, 4},
    {PageControl::kHelp, ControlKind::PushButton, "Hjelp", kGroup},
});

constexpr CDialogTemplate kTemplate{163, "Rom/Sone", {345, 319}, kControls, kDialogChild};

// An empty list gives 0. ShowFrames uses the sum to compare two lists of bridges, so how the total
// is divided among them plays no part.
float BridgeSum(const std::vector<std::unique_ptr<CThermalBridge>>& bridges) {
    float sum = 0;
    for (const auto& bridge : bridges) {
        sum += bridge->GetConductance();
    }
    return sum;
}

// Case-insensitive for the letters of ASCII, as the scheme names are written.
bool BeginsWith(std::string_view text, std::string_view prefix) {
    // A text shorter than the prefix cannot match, and returning here also keeps text[i] inside
    // the text in the loop below.
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Bytes outside A to Z pass through unchanged, so letters such as Æ, Ø and Å match only in
        // the same case.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(prefix[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

// Handlers are shared where the work is the same: the shielding and facade buttons are told apart
// by the id in the notification, and a double click on a bridge does what the edit button does.
// The infiltration box has no handler because it is output.
CZonePage::CZonePage(CUiContext& ui, IInputView& view)
    : CElementPage(ui, kTemplate, view, "zone", kTabs, kPageTabs) {
    // These are the same five ids as in kFields, which OnTyped searches for the member to fill. A
    // new number box needs an entry in both places.
    for (int id : {kN50, kArea, kVolume, kFurnitureCapacity, kNormValue}) {
        On(id, Notification::EditChange, &CZonePage::OnTyped);
    }
    for (int id : {kNoShielding, kModerateShielding, kHighShielding, kOneFacade, kMoreFacades}) {
        On(id, Notification::Clicked, &CZonePage::OnShielding);
    }
    On(kNormalised, Notification::Clicked, &CZonePage::OnBridgeKind);
    On(kSpecified, Notification::Clicked, &CZonePage::OnBridgeKind);
    On(kFurniture, Notification::SelChange, &CZonePage::OnFurnitureChanged);
    On(kSchemes, Notification::SelChange, &CZonePage::OnSchemeChanged);
    On(kOwnFurniture, Notification::Clicked, &CZonePage::OnOwnFurniture);
    On(kOwnDays, Notification::Clicked, &CZonePage::OnOwnDays);
    On(kTypicalValues, Notification::Clicked, &CZonePage::OnTypicalValues);
    On(kAddBridge, Notification::Clicked, &CZonePage::OnAddBridge);
    On(kEditBridge, Notification::Clicked, &CZonePage::OnEditBridge);
    On(kBridgeList, Notification::DoubleClick, &CZonePage::OnEditBridge);
    On(kDeleteBridge, Notification::Clicked, &CZonePage::OnDeleteBridge);
}

// Null when the page has no element or the element is not a zone. ShowFrames and ShowNotes test
// for that and then have nothing to compare.
CZone* CZonePage::Zone() const {
    return dynamic_cast<CZone*>(GetElement());
}

// The coefficient for the shielding row and facade column times the leakage number. With N50 at
// 1.5, moderate shielding (1) and more than one exposed facade (1) it is 0.07 * 1.5 = 0.105 air
// changes per hour.
float CZonePage::Infiltration(float n50, int shielding, int facades) {
    // A choice outside the table, such as -1 for no button selected, gives 0 instead of reading
    // past the array.
    if (n50 <= 0 || shielding < 0 || shielding > 2 || facades < 0 || facades > 1) {
        return 0;
    }
    return kShieldingCoefficients[shielding][facades] * n50;
}

// A set bit is a day out of operation, so the result is the month's length less the bits set. The
// month must be 0 to 11, as it is used as an index unchecked.
int CZonePage::CountOperatingDays(int month, std::uint32_t mask) {
    const int days = kDaysPerMonth[month];
    // Bits above the month's last day are cut off first. For February, (1 << 28) - 1 keeps bits 0
    // to 27, so a mask with bits 0, 1 and 30 set counts two days off and gives 26. The unsigned
    // 32-bit one also allows the shift by 31 for the long months.
    return days - std::popcount(mask & ((std::uint32_t{1} << days) - 1));
}

// Runs in both directions. The controls are bound first because the filling below, and the
// handlers later, work through these pointers; until the first exchange they are unset, which
// other methods test through schemes.
void CZonePage::DoDataExchange(CDataExchange& dx) {
    CInputPropPage::DoDataExchange(dx);
    ExchangeTabs(dx);
    DDX_Control(dx, kSchemes, schemes);
    DDX_Control(dx, kFurniture, furnitureItems);
    DDX_Control(dx, kBridgeList, bridgeList);
    DDX_Check(dx, kOwnFurniture, ownFurniture);
    DDX_Check(dx, kOwnDays, ownDays);
    DDX_Radio(dx, kNoShielding, shielding);
    DDX_Radio(dx, kOneFacade, facades);
    DDX_Radio(dx, kNormalised, bridgeKind);
    // Saving ends after the number check, since the rest writes members into controls. The picked
    // items and the bridges are not read back here: the handlers change those as the user acts.
    if (dx.saveAndValidate) {
        ValidateFloats(dx, kFields);
        return;
    }
    WriteFloats(kFields);
    // The page can be filled again for another zone, so the old rows must go first or they would
    // stay beside the new ones.
    bridgeList->ResetContent();
    if (bridges != nullptr) {
        for (const auto& bridge : *bridges) {
            // Rows are added in the order of the vector, so a row number is also the index of its
            // bridge. SelectedBridge, editing and deleting all depend on that.
            bridgeList->SetItemDataPtr(bridgeList->AddString(bridge->GetName()), bridge.get());
        }
    }
    FillItemCombo(*furnitureItems, kFurnitureList, furniture != nullptr ? furniture->GetName() : std::string());
    FillItemCombo(*schemes, kSchemeList, scheme != nullptr ? scheme->GetName() : std::string());
    WriteDayCounts();
    calendar.Init(kCalendar, *this, masks, &kCountIds, 0);
    // Comes after the members and lists are in place, because it also compares the values with the
    // measure's base zone and needs the combos and the calendar to be ready.
    EnableControls();
    ShowInfiltration();
}

// The common end of the handlers on this page: whatever they change must be in the members before
// they call this, since enabling, difference frames and notes are worked out from the members.
void CZonePage::OnCtrlChanged() {
    CInputPropPage::OnCtrlChanged();
    EnableControls();
}

void CZonePage::OnTyped(CNotify& notify) {
    // The member is updated before anything is shown. ShowInfiltration calculates from n50 and the
    // difference frames compare members, so the reverse order would show the result of the
    // previous keystroke.
    ReadTypedFloat(kFields, notify.id);
    if (notify.id == kN50) {
        ShowInfiltration();
    }
    OnCtrlChanged();
}

// One click changes either the shielding or the facade choice; the other keeps its member value,
// and the infiltration is worked out again from both.
void CZonePage::OnShielding(CNotify& notify) {
    switch (notify.id) {
    case kNoShielding: shielding = 0; break;
    case kModerateShielding: shielding = 1; break;
    case kHighShielding: shielding = 2; break;
    case kOneFacade: facades = 0; break;
    case kMoreFacades: facades = 1; break;
    }
    ShowInfiltration();
    OnCtrlChanged();
}

void CZonePage::OnBridgeKind(CNotify& notify) {
    bridgeKind = notify.id == kSpecified ? 1 : 0;
    OnCtrlChanged();
}

// The result is for display and is not among the values TakeFromPage hands to the zone; it can be
// recalculated at any time from N50 and the two choices.
void CZonePage::ShowInfiltration() {
    SetFloatValue(Infiltration(n50, shielding, facades), kInfiltration, 2);
}

void CZonePage::WriteDayCounts() {
    for (int month = 0; month < 12; ++month) {
        SetIntText(CountOperatingDays(month, masks[static_cast<std::size_t>(month)]),
                   kCountIds[static_cast<std::size_t>(month)]);
    }
}

void CZonePage::OnFurnitureChanged() {
    if (!PickItem(*furnitureItems, ownFurniture, furniture)) {
        return;
    }
    // Without an item there is no capacity to show, and the box keeps what it has.
    if (furniture != nullptr) {
        SetFloatValue(furniture->GetHeatCapacity(), kFurnitureCapacity, 1);
    }
    OnCtrlChanged();
}

void CZonePage::OnSchemeChanged() {
    if (!PickItem(*schemes, ownDays, scheme)) {
        return;
    }
    // The scheme's months replace those on the page before OnCtrlChanged, so the difference frame
    // for operating days is judged by the new masks.
    TakeSchemeMasks();
    OnCtrlChanged();
}

// The scheme's masks into the calendar, which shows January again.
void CZonePage::TakeSchemeMasks() {
    // Without a scheme the masks stay as they are, and the counts and the calendar are simply
    // drawn from them again.
    if (scheme != nullptr) {
        for (int month = 0; month < 12; ++month) {
            masks[static_cast<std::size_t>(month)] = scheme->GetMonthMask(month);
        }
    }
    WriteDayCounts();
    calendar.Init(kCalendar, *this, masks, &kCountIds, 0);
}

void CZonePage::OnOwnFurniture() {
    ownFurniture = IsChecked(kOwnFurniture);
    // Ticking the box leaves the item's capacity in place as a starting point for the user's own.
    // Clearing it drops the typed value and goes back to the item's, if there is one.
    if (ownFurniture == 0 && furniture != nullptr) {
        furnitureCapacity = furniture->GetHeatCapacity();
        SetFloatValue(furnitureCapacity, kFurnitureCapacity, 1);
    }
    OnCtrlChanged();
}

void CZonePage::OnOwnDays() {
    ownDays = IsChecked(kOwnDays);
    // The same pattern as for furniture: ticking keeps the current months as a basis for editing,
    // while clearing replaces the user's own days with those of the scheme.
    if (ownDays == 0) {
        TakeSchemeMasks();
    }
    calendar.Invalidate();
    OnCtrlChanged();
}

void CZonePage::OnTypicalValues() {
    CInfoNormThermalBridgeDlg dialog(Ui(), this);
    // Leaving the dialog in any other way than OK keeps the value on the page and does not count
    // as a change.
    if (dialog.DoModal() != IDOK) {
        return;
    }
    normThermalBridge = dialog.GetValue();
    SetFloatValue(normThermalBridge, kNormValue, 2);
    OnCtrlChanged();
}

// The bridges are edited directly in the zone's own list, and TakeFromPage does not compare them,
// so the document must be marked here or a change to a bridge alone would go unnoticed.
void CZonePage::BridgeChanged() {
    if (GetElement() != nullptr) {
        GetElement()->MarkDocumentModified();
    }
    OnCtrlChanged();
}

void CZonePage::OnAddBridge() {
    if (bridges == nullptr) {
        return;
    }
    // The new bridge belongs to this method until the dialog is accepted; on cancel it is
    // destroyed and neither the list box nor the zone has seen it.
    auto bridge = std::make_unique<CThermalBridge>("", 10.0f, 0.1f);
    if (bridge->Edit(Ui(), this) == 0) {
        return;
    }
    // The row must get its pointer before the move below empties the local one. The bridge itself
    // stays where it is in memory when its owner changes, so the pointer remains valid. Row and
    // bridge both go last, which keeps row numbers and indices equal.
    bridgeList->SetItemDataPtr(bridgeList->AddString(bridge->GetName()), bridge.get());
    bridges->push_back(std::move(bridge));
    BridgeChanged();
}

// Gives an index valid for both the list box and the vector, or shows the message and returns -1.
// Callers have to stop on a negative result, since bridges may then be null.
int CZonePage::SelectedBridge() {
    const int selected = bridgeList->GetCurSel();
    if (selected < 0 || bridges == nullptr || selected >= static_cast<int>(bridges->size())) {
        Ui().ShowMessage(kNoBridgeSelected, MessageButtons::Ok, MessageIcon::Warning);
        return -1;
    }
    return selected;
}

void CZonePage::OnEditBridge() {
    const int selected = SelectedBridge();
    if (selected < 0) {
        return;
    }
    CThermalBridge& bridge = *(*bridges)[static_cast<std::size_t>(selected)];
    // The dialog works on the zone's bridge itself, so a copy is needed to tell whether anything
    // changed. Pressing OK without a change is treated like a cancel and does not mark the
    // document.
    const CThermalBridge before = bridge;
    if (bridge.Edit(Ui(), this) == 0 || bridge == before) {
        return;
    }
    // A list box cannot change the text of a row, so the row is removed and put back at the same
    // position with the new name. It needs its pointer set again, and the selection is restored
    // because it was lost with the old row.
    bridgeList->DeleteString(selected);
    bridgeList->SetItemDataPtr(bridgeList->InsertString(selected, bridge.GetName()), &bridge);
    bridgeList->SetCurSel(selected);
    BridgeChanged();
}

// At once and without a question: leaving the page without accepting it does not bring it back.
void CZonePage::OnDeleteBridge() {
    const int selected = SelectedBridge();
    if (selected < 0) {
        return;
    }
    // The row goes first, as it holds a pointer to the bridge that erase destroys. Both removals
    // use the same index, so the later rows and bridges move up together.
    bridgeList->DeleteString(selected);
    bridges->erase(bridges->begin() + selected);
    BridgeChanged();
}

// Puts the whole page in step with the members, so it can be called at any time once the controls
// are bound. An item combo and the control for the user's own value are enabled in turn, never
// both.
void CZonePage::EnableControls() {
    furnitureItems->EnableWindow(ownFurniture == 0);
    GetDlgItem(kFurnitureCapacity)->EnableWindow(ownFurniture != 0);
    schemes->EnableWindow(ownDays == 0);
    calendar.EnableWindow(ownDays != 0);
    for (int id : {kNormValue, kTypicalValues}) {
        // A bridge kind that is neither 0 nor 1 leaves both groups disabled until a button is
        // chosen.
        GetDlgItem(id)->EnableWindow(bridgeKind == 0);
    }
    for (int id : {kBridgeList, kAddBridge, kEditBridge, kDeleteBridge}) {
        GetDlgItem(id)->EnableWindow(bridgeKind == 1);
    }
    ShowFrames();
    // The notes stand in the tab lists too, but their visibility depends on more than the tab.
    // ShowNotes therefore has to follow ShowTabControls.
    ShowTabControls();
    ShowNotes();
    furnitureItems->Invalidate();
    schemes->Invalidate();
}

// Marks the values where a measure's zone departs from the zone it is based on. It compares what
// is on the page now, not what was last stored, so the frames follow the user's typing.
void CZonePage::ShowFrames() {
    const CZone* zone = Zone();
    const auto* model = zone != nullptr ? dynamic_cast<const CZone*>(zone->GetMeasure()) : nullptr;
    // No zone, or a zone that is not part of a measure, has nothing to be compared with, so an
    // empty set of differences is passed.
    if (model == nullptr) {
        ShowDifferenceFrames(kFrames, {});
        return;
    }
    const CZoneValues& stored = model->GetValues();
    bool masksDiffer = false;
    for (std::size_t month = 0; month < masks.size(); ++month) {
        // One differing bit in one month is enough. The masks are compared rather than the counts,
        // so moving a day off from one date to another is a difference even though the number of
        // operating days is the same.
        masksDiffer = masksDiffer || masks[month] != stored.monthMasks[month];
    }
    // A different kind of input is a difference in itself. With the same kind, just the value in
    // force is compared: the normalised number for 0, the sum of the bridges for 1. A single
    // bridge of 1.5 therefore equals two of 1.0 and 0.5, and a leftover value of the other kind
    // raises no frame.
    bool bridgesDiffer = bridgeKind != stored.thermalBridgeKind;
    if (!bridgesDiffer) {
        bridgesDiffer = bridgeKind == 0 ? Differs(normThermalBridge, stored.normThermalBridge, 2)
                                        : Differs(bridges != nullptr ? BridgeSum(*bridges) : 0,
                                                  BridgeSum(model->GetThermalBridges()), 2);
    }
    // The entries must stand in the order of kFrames, since they are matched by position; swapping
    // two would light the frame of another value.
    const bool differs[] = {
        Differs(floorArea, stored.floorArea, 1),
        Differs(volume, stored.volume, 1),
        masksDiffer,
        Differs(n50, stored.leakageN50, 2),
        shielding != stored.shielding,
        facades != stored.facades,
        Differs(furnitureCapacity, stored.furnitureCapacity, 1),
        bridgesDiffer,
    };
    ShowDifferenceFrames(kFrames, differs);
}

void CZonePage::ShowNotes() {
    const int tab = GetCurrentTab();
    // An evaluation uses moderate shielding and more than one exposed facade whatever is chosen
    // here, so the note is needed on the first tab unless exactly those two are selected.
    const bool evaluationNote = tab == 0 && !(shielding == 1 && facades == 1);
    GetDlgItem(kEvaluationNote)->ShowWindow(evaluationNote);
    GetDlgItem(kEvaluationIcon)->ShowWindow(evaluationNote);
    const auto* project = Zone() != nullptr ? dynamic_cast<const CProject*>(Zone()->GetParent()) : nullptr;
    // Own days, no scheme or no project all count as not normative, and the note about the
    // evaluation's own operating days is then shown on the days tab.
    const bool normative = ownDays == 0 && scheme != nullptr && project != nullptr &&
                           scheme->GetName() == project->GetNormOperatingSchemeName();
    GetDlgItem(kDaysNote)->ShowWindow(tab == 2 && !normative);
    GetDlgItem(kDaysIcon)->ShowWindow(tab == 2 && !normative);
}

// A page not shown forgets its items: its zone may be gone; the next fill brings them back.
void CZonePage::OnDatabaseChanged() {
    if (!IsShownWithElement()) {
        furniture = nullptr;
        scheme = nullptr;
        return;
    }
    // The combos are bound in the first exchange. Before that there is nothing to refill, and the
    // first fill takes the items from the zone.
    if (schemes == nullptr) {
        return;
    }
    // Both items are the new ones before either choice is shown: showing one reads the other.
    const CZone* zone = Zone();
    // The new items are looked up by the names the zone holds, not through the page's old
    // pointers.
    RefillItemCombo(*furnitureItems, kFurnitureList, zone->GetFurnitureItemName(), furniture);
    RefillItemCombo(*schemes, kSchemeList, zone->GetOperatingSchemeName(), scheme);
    // Handled as if the user had picked the items, so that the capacity, the months, the frames
    // and the notes follow the new database.
    OnFurnitureChanged();
    OnSchemeChanged();
}

// Takes part in a replacement of one value by another across the project. Kind 0 is the one
// handled here, with field 0 for N50 and field 1 for the normalised thermal bridge value.
void CZonePage::ReplaceValue(int kind, int field, CDatabaseItem*, CDatabaseItem*, float oldValue, float newValue,
                             float, float) {
    if (kind != 0 || schemes == nullptr) {
        return;
    }
    // Just an exact match with the old value is replaced. When 1.5 is to become 0.6, a page with
    // N50 at 1.5 changes and one at 2.0 keeps its own number.
    if (field == 0 && n50 == oldValue) {
        SetFloatValue(newValue, kN50, 2);
        OnCtrlChanged();
    } else if (field == 1 && normThermalBridge == oldValue) {
        SetFloatValue(newValue, kNormValue, 2);
        OnCtrlChanged();
    }
}

// The zone has taken the same values already; the page only shows them and stays unmodified.
void CZonePage::SetNormativeValues() {
    const auto* project = Zone() != nullptr ? dynamic_cast<const CProject*>(Zone()->GetParent()) : nullptr;
    if (schemes == nullptr || project == nullptr) {
        return;
    }
    shielding = 1;
    facades = 1;
    ownDays = 0;
    // No exchange runs here, so the buttons have to be set along with the members they stand for.
    for (int id : {kNoShielding, kModerateShielding, kHighShielding}) {
        SetChecked(id, id == kModerateShielding ? 1 : 0);
    }
    SetChecked(kOneFacade, 0);
    SetChecked(kMoreFacades, 1);
    SetChecked(kOwnDays, 0);
    schemes->EnableWindow(true);
    const std::string_view name = project->GetNormOperatingSchemeName();
    const int count = schemes->GetCount();
    for (int i = 0; i < count; ++i) {
        // The search begins at the second entry and wraps round, so the first is tried last: with
        // four entries the order is 1, 2, 3, 0. An empty combo skips the loop, and the division by
        // count is never reached. Without a match the current scheme stays selected.
        const int index = (i + 1) % count;
        if (BeginsWith(schemes->GetLBText(index), name)) {
            schemes->SetCurSel(index);
            scheme = static_cast<COperatingScheme*>(SelectedItem(*schemes));
            break;
        }
    }
    // The months come from the project, not from the scheme found above, so they are right even
    // when the search found no entry.
    masks = project->GetNormMonthMasks();
    WriteDayCounts();
    calendar.Init(kCalendar, *this, masks, &kCountIds, 0);
    // Called directly instead of through OnCtrlChanged, which would also run the base page's
    // handling of a change by the user.
    EnableControls();
}

// The zone fills the page's members and then has them written to the controls. A page of another
// kind is left alone.
void CZone::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CZonePage*>(&page);
    if (own == nullptr) {
        return;
    }
    const CZoneValues& stored = GetValues();
    own->name = GetNameText();
    own->comment = GetComment();
    own->n50 = stored.leakageN50;
    own->shielding = stored.shielding;
    own->facades = stored.facades;
    own->bridgeKind = stored.thermalBridgeKind;
    own->volume = stored.volume;
    own->floorArea = stored.floorArea;
    own->normThermalBridge = stored.normThermalBridge;
    own->furnitureCapacity = stored.furnitureCapacity;
    own->ownFurniture = stored.ownFurniture;
    own->furniture = GetFurnitureItem();
    own->ownDays = stored.ownOperatingDays;
    own->scheme = GetOperatingScheme();
    own->masks = stored.monthMasks;
    // The page gets the zone's list itself, not a copy. That is why adding, editing and deleting
    // bridges take effect at once, and why the pointer is good only as long as the zone exists.
    own->bridges = &GetThermalBridges();
    // Has to be last: the exchange copies the members to the controls, so a member set after it
    // would not be shown.
    page.SafeUpdateData(false);
}

// Returns 0 when the input on the page does not pass its check, and the zone is then untouched. A
// page of another kind gives 1, since there is nothing to take from it.
int CZone::TakeFromPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CZonePage*>(&page);
    if (own == nullptr) {
        return 1;
    }
    if (!page.SafeUpdateData(true)) {
        return 0;
    }
    // Starting from the stored values keeps those that the page does not edit.
    CZoneValues taken = GetValues();
    taken.leakageN50 = own->n50;
    taken.shielding = own->shielding;
    taken.facades = own->facades;
    taken.thermalBridgeKind = own->bridgeKind;
    taken.volume = own->volume;
    taken.floorArea = own->floorArea;
    taken.normThermalBridge = own->normThermalBridge;
    taken.furnitureCapacity = own->furnitureCapacity;
    taken.ownFurniture = own->ownFurniture;
    taken.ownOperatingDays = own->ownDays;
    taken.monthMasks = own->masks;
    // Must be decided before the setters below run; afterwards the zone equals the page and no
    // change could be found.
    const bool changed = own->name != GetNameText() || own->comment != GetComment() ||
                         !(taken == GetValues());
    SetName(own->name);
    SetComment(own->comment);
    SetValues(taken);
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
