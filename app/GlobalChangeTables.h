// app/GlobalChangeTables.h: the global-change dialog's data: its controls' ids, number fields,
// operating-time sliders, radio groups, enabling rules and the changes each choice makes.
#pragma once

#include "app/GlobalChangeDlg.h"
#include "ui/DialogTemplate.h"

#include <array>
#include <span>
#include <string_view>

namespace GlobalChange {

using Tab = CGlobalChangeDlg::Tab;
using Choice = CGlobalChangeDlg::Choice;

inline constexpr int kTabControl = 1549;
inline constexpr int kNormativeButton = 1773;
// A caption's id is its control's id plus one offset, a unit's plus another.
inline constexpr int kCaptionOffset = 5000;
inline constexpr int kUnitOffset = 10000;
constexpr int CaptionOf(int id) {
    return id + kCaptionOffset;
}
constexpr int UnitOf(int id) {
    return id + kUnitOffset;
}

// Number fields before / after.
inline constexpr int kLeakageBefore = 2412, kLeakageAfter = 2414;
inline constexpr int kBridgeBefore = 2418, kBridgeAfter = 2420;
inline constexpr int kSetPointBefore = 2424, kSetPointAfter = 2426;
inline constexpr int kCapacityBefore = 2430, kCapacityAfter = 2432;
inline constexpr int kUValueBefore = 2338, kUValueAfter = 2339;
inline constexpr int kTotalUBefore = 2315, kTotalUAfter = 2317;
inline constexpr int kPaneUBefore = 1774, kPaneUAfter = 1775;
inline constexpr int kInactiveBefore = 2358, kInactiveAfter = 2361;
inline constexpr int kActiveBefore = 1776, kActiveAfter = 1777;
inline constexpr int kFlowBefore = 2268, kFlowAfter = 2269;
inline constexpr int kRecoveryBefore = 1766, kRecoveryAfter = 1768;
inline constexpr int kSupplyBefore = 1769, kSupplyAfter = 1770;
inline constexpr int kSfpBefore = 1771, kSfpAfter = 1772;
inline constexpr int kLightingBefore = 2288, kLightingAfter = 2289;
inline constexpr int kEquipmentBefore = 2283, kEquipmentAfter = 2295;
inline constexpr int kHotWaterBefore = 2300, kHotWaterAfter = 2302;
inline constexpr int kPersonsBefore = 2305, kPersonsAfter = 2307;
// Database lists "Verdi som skal endres:" / "Verdien endres til:".
inline constexpr int kConstructionOld = 2333, kConstructionNew = 2335;
inline constexpr int kWindowTypeOld = 2321, kWindowTypeNew = 2323;
inline constexpr int kShadingOld = 2354, kShadingNew = 2356;
// Check boxes of the internal gains' operating time.
inline constexpr int kLightingCheck = 2450, kEquipmentCheck = 2451, kPersonsCheck = 2482;

// A tab: its title, its status text and its "Utfør endring" button (0 on the last tab).
struct CTab {
    std::string_view title;
    int statusId;
    int executeId;
};
inline constexpr CTab kTabs[] = {
    {"Bygning", 2408, 2407},     {"Konstruksjoner", 2342, 2341}, {"Vinduer", 2327, 2326},
    {"Solskjerming", 2364, 2363}, {"Ventilasjon", 2276, 2275},   {"Internlaster", 2309, 2308},
    {"Normerte verdier", 2348, 0},
};

// A number field: its default and the decimals it shows; the range and value name that
// "Avslutt" checks; the range within which "Utfør endring" takes the typed value and outside which it
// refuses it.
struct CNumberField {
    int id;
    float defaultValue;
    int decimals;
    float minimum;
    float maximum;
    std::string_view name;
    float runMinimum;
    float runMaximum;
};

inline constexpr std::string_view kUValueName = "U-verdi";
inline constexpr std::string_view kShadingName = "solskjermingsfaktor";

// In the order "Avslutt" checks them. The heat-recovery efficiency is a fraction, as the
// ventilation stores it, also when a change is carried out.
inline constexpr CNumberField kNumberFields[] = {
    {kUValueBefore, 0.2f, 2, 0, 20, kUValueName, 0.01f, 20},
    {kUValueAfter, 0.15f, 2, 0, 20, kUValueName, 0.01f, 20},
    {kTotalUBefore, 1.4f, 2, 0, 20, kUValueName, 0.01f, 20},
    {kTotalUAfter, 1.2f, 2, 0, 20, kUValueName, 0.01f, 20},
    {kPaneUBefore, 1.0f, 2, 0, 20, kUValueName, 0.01f, 20},
    {kPaneUAfter, 0.8f, 2, 0, 20, kUValueName, 0.01f, 20},
    {kInactiveBefore, 0.4f, 2, 0, 1, kShadingName, 0, 1},
    {kInactiveAfter, 0.35f, 2, 0, 1, kShadingName, 0, 1},
    {kActiveBefore, 0.1f, 2, 0, 1, kShadingName, 0, 1},
    {kActiveAfter, 0.07f, 2, 0, 1, kShadingName, 0, 1},
    {kFlowBefore, 10, 2, 0, 100, "luftmengde ventilasjon", 0, 100},
    {kFlowAfter, 8, 2, 0, 100, "luftmengde ventilasjon", 0, 100},
    {kRecoveryBefore, 0.7f, 2, 0, 1, "Systemvirkningsgrad oppvarming", 0, 1},
    {kRecoveryAfter, 0.8f, 2, 0, 1, "Systemvirkningsgrad oppvarming", 0, 1},
    {kSupplyBefore, 19, 1, 0, 40, "Normal tilluftstemperatur", 10, 30},
    {kSupplyAfter, 18, 1, 0, 40, "Normal tilluftstemperatur", 10, 30},
    {kSfpAfter, 1.5f, 2, 0.1f, 10, "SFP-faktor vifter", 0.1f, 10},
    {kSfpBefore, 2.5f, 2, 0.1f, 10, "SFP-faktor vifter", 0.1f, 10},
    {kLightingBefore, 8, 1, 0, 100, "Midlere effekt i driftstiden (belysning)", 0, 100},
    {kLightingAfter, 6, 1, 0, 100, "Midlere effekt i driftstiden (belysning)", 0, 100},
    {kEquipmentBefore, 6, 1, 0, 100, "effekt teknisk utstyr", 0, 100},
    {kEquipmentAfter, 4, 1, 0, 100, "effekt teknisk utstyr", 0, 100},
    {kHotWaterBefore, 4, 1, 0, 100, "effekt vannoppvarming", 0, 100},
    {kHotWaterAfter, 3, 1, 0, 100, "effekt vannoppvarming", 0, 100},
    {kPersonsBefore, 4, 1, 0, 100, "varmetilskudd personer", 0, 100},
    {kPersonsAfter, 3, 1, 0, 100, "varmetilskudd personer", 0, 100},
    {kLeakageBefore, 1.5f, 2, 0, 100, "Lekkasjetall (N50)", 0, 50},
    {kLeakageAfter, 1.0f, 2, 0, 100, "Lekkasjetall (N50)", 0, 50},
    {kBridgeAfter, 0.03f, 2, 0, 50, "Normalisert kuldebroverdi [W/m²K]", 0, 10},
    {kBridgeBefore, 0.06f, 2, 0, 50, "Normalisert kuldebroverdi [W/m²K]", 0, 10},
    {kSetPointBefore, 21, 1, 0, 50, "Settpunkttemperatur i driftstiden", 0, 50},
    {kSetPointAfter, 22, 1, 0, 50, "Settpunkttemperatur i driftstiden", 0, 50},
    {kCapacityBefore, 50, 0, 0, 1000, "Maksimal avgitt effekt", 0, 1000},
    {kCapacityAfter, 40, 0, 0, 1000, "Maksimal avgitt effekt", 0, 1000},
};
static_assert(std::size(kNumberFields) == CGlobalChangeDlg::kNumberCount);

// An operating-time slider (0 to 96 quarter hours) and the text showing its time.
struct CTimeSlider {
    int id;
    int labelId;
    float defaultHours; // [h]
};
// Four per tab, in the order a change passes them: start before, start after, end before, end after.
inline constexpr CTimeSlider kTimeSliders[] = {
    {2470, 2469, 7}, {2480, 2475, 8}, {2473, 2472, 18}, {2478, 2476, 16}, // heating
    {2443, 2442, 7}, {1078, 1083, 8}, {2445, 2444, 18}, {1085, 1084, 16}, // ventilation
    {2456, 2455, 7}, {2462, 2461, 8}, {2459, 2458, 18}, {2465, 2464, 16}, // internal gains
};
static_assert(std::size(kTimeSliders) == CGlobalChangeDlg::kSliderCount);
inline constexpr std::size_t kHeatingTimes = 0;
inline constexpr std::size_t kVentilationTimes = 4;
inline constexpr std::size_t kGainsTimes = 8;
// The ids of one tab's four sliders.
constexpr std::array<int, 4> SliderIds(std::size_t first) {
    return {kTimeSliders[first].id, kTimeSliders[first + 1].id, kTimeSliders[first + 2].id,
            kTimeSliders[first + 3].id};
}

// A radio group: the choice it sets, its buttons in index order.
struct CRadioGroup {
    Choice choice;
    std::span<const int> buttons;
};
inline constexpr int kBuildingRadios[] = {2409, 2415, 2422, 2428, 2466};
inline constexpr int kConstructionTypeRadios[] = {2253, 2254, 2255};
inline constexpr int kConstructionSourceRadios[] = {2331, 2336};
inline constexpr int kWindowRadios[] = {2312, 2313};
inline constexpr int kGlazingSourceRadios[] = {2318, 2319};
inline constexpr int kShadingTypeRadios[] = {2328, 2329};
inline constexpr int kShadingSourceRadios[] = {2350, 2351};
inline constexpr int kVentilationRadios[] = {2265, 2266, 2267, 2277, 2281};
inline constexpr int kGainsRadios[] = {2285, 2290, 2298, 2292, 2303};
inline constexpr CRadioGroup kRadioGroups[] = {
    {Choice::kBuildingChoice, kBuildingRadios},
    {Choice::kConstructionType, kConstructionTypeRadios},
    {Choice::kConstructionSource, kConstructionSourceRadios},
    {Choice::kWindowChoice, kWindowRadios},
    {Choice::kGlazingSource, kGlazingSourceRadios},
    {Choice::kShadingType, kShadingTypeRadios},
    {Choice::kShadingSource, kShadingSourceRadios},
    {Choice::kVentilationChoice, kVentilationRadios},
    {Choice::kGainsChoice, kGainsRadios},
};

struct CCheck {
    int id;
    Choice choice;
};
inline constexpr CCheck kChecks[] = {
    {kLightingCheck, Choice::kLightingTicked},
    {kEquipmentCheck, Choice::kEquipmentTicked},
    {kPersonsCheck, Choice::kPersonsTicked},
};

// A choice that must hold a value; no choice (-1) always holds.
struct CCondition {
    int choice = -1;
    int value = 0;
};
constexpr bool Holds(CCondition condition, std::span<const int, CGlobalChangeDlg::kChoiceCount> choices) {
    return condition.choice < 0 || choices[static_cast<std::size_t>(condition.choice)] == condition.value;
}

// Controls enabled while both conditions hold and disabled otherwise, with their captions, units
// and the texts of their sliders; unused places hold 0.
struct CEnabledGroup {
    std::array<int, 4> controls;
    CCondition when;
    CCondition also{};
};
inline constexpr CEnabledGroup kEnabledGroups[] = {
    {{kLeakageBefore, kLeakageAfter}, {Choice::kBuildingChoice, 0}},
    {{kBridgeBefore, kBridgeAfter}, {Choice::kBuildingChoice, 1}},
    {{kSetPointBefore, kSetPointAfter}, {Choice::kBuildingChoice, 2}},
    {{kCapacityBefore, kCapacityAfter}, {Choice::kBuildingChoice, 3}},
    {SliderIds(kHeatingTimes), {Choice::kBuildingChoice, 4}},
    {{kConstructionOld, kConstructionNew}, {Choice::kConstructionSource, 0}},
    {{kUValueBefore, kUValueAfter}, {Choice::kConstructionSource, 1}},
    {{kTotalUBefore, kTotalUAfter}, {Choice::kWindowChoice, 0}},
    {{kGlazingSourceRadios[0], kGlazingSourceRadios[1]}, {Choice::kWindowChoice, 1}},
    {{kWindowTypeOld, kWindowTypeNew}, {Choice::kWindowChoice, 1}, {Choice::kGlazingSource, 0}},
    {{kPaneUBefore, kPaneUAfter}, {Choice::kWindowChoice, 1}, {Choice::kGlazingSource, 1}},
    {{kShadingOld, kShadingNew}, {Choice::kShadingSource, 0}},
    {{kInactiveBefore, kInactiveAfter}, {Choice::kShadingSource, 1}},
    {{kActiveBefore, kActiveAfter}, {Choice::kShadingSource, 1}, {Choice::kShadingType, 1}},
    {{kFlowBefore, kFlowAfter}, {Choice::kVentilationChoice, 0}},
    {{kRecoveryBefore, kRecoveryAfter}, {Choice::kVentilationChoice, 1}},
    {{kSupplyBefore, kSupplyAfter}, {Choice::kVentilationChoice, 2}},
    {{kSfpBefore, kSfpAfter}, {Choice::kVentilationChoice, 3}},
    {SliderIds(kVentilationTimes), {Choice::kVentilationChoice, 4}},
    {{kLightingBefore, kLightingAfter}, {Choice::kGainsChoice, 0}},
    {{kEquipmentBefore, kEquipmentAfter}, {Choice::kGainsChoice, 1}},
    {{kHotWaterBefore, kHotWaterAfter}, {Choice::kGainsChoice, 2}},
    {{kPersonsBefore, kPersonsAfter}, {Choice::kGainsChoice, 3}},
    {SliderIds(kGainsTimes), {Choice::kGainsChoice, 4}},
    {{kLightingCheck, kEquipmentCheck, kPersonsCheck}, {Choice::kGainsChoice, 4}},
};

// Question texts; the numbers in them are shown with a decimal comma.
inline constexpr const char* kItemQuestion =
    "Er du sikker på at du ønsker å endre alle forekomster av \"%s\" til \"%s\"?";
inline constexpr const char* kUValueQuestion =
    "Er du sikker på at du ønsker å endre alle forekomster av U-verdien \"%.2f\" til \"%.2f\"?";
inline constexpr const char* kTimeQuestion =
    "Er du sikker på at du ønsker å endre alle forekomster av driftstid fra %s-%s til %s-%s?";

// Where a change takes its values from.
enum class Source { Numbers, Items, Times };

// One change that the choices of a tab select: the value kind and field passed on (the field
// is the value of `fieldChoice` where one is given), the controls read (number fields or
// combos, or for times the first of the tab's four sliders) and the question asked.
struct CChangeRow {
    Tab tab;
    CCondition when;
    CCondition also;
    int kind;
    int field;
    int fieldChoice;
    Source source;
    int before;
    int after;
    int before2;
    int after2;
    const char* question; // printf format
};

constexpr CChangeRow Numbers(Tab tab, CCondition when, int kind, int field, int before, int after,
                             const char* question) {
    return {tab, when, {}, kind, field, -1, Source::Numbers, before, after, 0, 0, question};
}
constexpr CChangeRow Times(Tab tab, CCondition when, CCondition also, int kind, int field, std::size_t first) {
    return {tab, when, also, kind, field, -1, Source::Times, static_cast<int>(first), 0, 0, 0, kTimeQuestion};
}

// Every row whose conditions hold is carried out, the counts added: only the internal gains'
// operating time has more than one, one per ticked box.
inline constexpr CChangeRow kChangeRows[] = {
    Numbers(Tab::kBuildingTab, {Choice::kBuildingChoice, 0}, 0, 0, kLeakageBefore, kLeakageAfter,
            "Er du sikker på at du ønsker å endre alle forekomster av lekkasjetall (N50) fra \"%.2f\" til "
            "\"%.2f\"?"),
    Numbers(Tab::kBuildingTab, {Choice::kBuildingChoice, 1}, 0, 1, kBridgeBefore, kBridgeAfter,
            "Er du sikker på at du ønsker å endre alle forekomster av normalisert kuldebroverdi fra \"%.2f\" til "
            "\"%.2f\"?"),
    Numbers(Tab::kBuildingTab, {Choice::kBuildingChoice, 2}, 0, 2, kSetPointBefore, kSetPointAfter,
            "Er du sikker på at du ønsker å endre alle forekomster av settpunkt romoppvarming fra %.1f°C til "
            "%.1f°C?"),
    Numbers(Tab::kBuildingTab, {Choice::kBuildingChoice, 3}, 0, 3, kCapacityBefore, kCapacityAfter,
            "Er du sikker på at du ønsker å endre alle forekomster av effektkapasitet fra %.0f W/m² til %.0f "
            "W/m²?"),
    Times(Tab::kBuildingTab, {Choice::kBuildingChoice, 4}, {}, 0, 4, kHeatingTimes),
    {Tab::kConstructionTab, {Choice::kConstructionSource, 0}, {}, 1, 0, Choice::kConstructionType, Source::Items,
     kConstructionOld, kConstructionNew, 0, 0, kItemQuestion},
    {Tab::kConstructionTab, {Choice::kConstructionSource, 1}, {}, 1, 0, Choice::kConstructionType, Source::Numbers,
     kUValueBefore, kUValueAfter, 0, 0, kUValueQuestion},
    Numbers(Tab::kWindowTab, {Choice::kWindowChoice, 0}, 2, 0, kTotalUBefore, kTotalUAfter, kUValueQuestion),
    {Tab::kWindowTab, {Choice::kWindowChoice, 1}, {Choice::kGlazingSource, 0}, 2, 1, -1, Source::Items,
     kWindowTypeOld, kWindowTypeNew, 0, 0, kItemQuestion},
    {Tab::kWindowTab, {Choice::kWindowChoice, 1}, {Choice::kGlazingSource, 1}, 2, 1, -1, Source::Numbers,
     kPaneUBefore, kPaneUAfter, 0, 0, kUValueQuestion},
    {Tab::kShadingTab, {Choice::kShadingSource, 0}, {}, 3, 0, Choice::kShadingType, Source::Items, kShadingOld,
     kShadingNew, 0, 0, kItemQuestion},
    {Tab::kShadingTab, {Choice::kShadingSource, 1}, {}, 3, 0, Choice::kShadingType, Source::Numbers,
     kInactiveBefore, kInactiveAfter, kActiveBefore, kActiveAfter,
     "Er du sikker på at du ønsker å endre alle forekomster av solfaktoren \"%.2f\" til \"%.2f\"?"},
    Numbers(Tab::kVentilationTab, {Choice::kVentilationChoice, 0}, 4, 0, kFlowBefore, kFlowAfter,
            "Er du sikker på at du ønsker å endre alle forekomster av luftmengden \"%.2f\" til \"%.2f\"?"),
    Numbers(Tab::kVentilationTab, {Choice::kVentilationChoice, 1}, 4, 1, kRecoveryBefore, kRecoveryAfter,
            "Er du sikker på at du ønsker å endre alle forekomster av virkningsgrad varmegjenvinner fra \"%.2f\" "
            "til \"%.2f\"?"),
    Numbers(Tab::kVentilationTab, {Choice::kVentilationChoice, 2}, 4, 2, kSupplyBefore, kSupplyAfter,
            "Er du sikker på at du ønsker å endre alle forekomster av tilluftstemperatur fra \"%.2f\" til "
            "\"%.2f\"?"),
    Numbers(Tab::kVentilationTab, {Choice::kVentilationChoice, 3}, 4, 3, kSfpBefore, kSfpAfter,
            "Er du sikker på at du ønsker å endre alle forekomster av SFP fra \"%.2f\" til \"%.2f\"?"),
    Times(Tab::kVentilationTab, {Choice::kVentilationChoice, 4}, {}, 4, 4, kVentilationTimes),
    Numbers(Tab::kGainsTab, {Choice::kGainsChoice, 0}, 5, 0, kLightingBefore, kLightingAfter,
            "Er du sikker på at du ønsker å endre alle forekomster av effekt belysning fra \"%.2f\" til "
            "\"%.2f\"?"),
    Numbers(Tab::kGainsTab, {Choice::kGainsChoice, 1}, 5, 1, kEquipmentBefore, kEquipmentAfter,
            "Er du sikker på at du ønsker å endre alle forekomster av effekt teknisk utstyr fra \"%.2f\" til "
            "\"%.2f\"?"),
    Numbers(Tab::kGainsTab, {Choice::kGainsChoice, 2}, 5, 2, kHotWaterBefore, kHotWaterAfter,
            "Er du sikker på at du ønsker å endre alle forekomster av effekt vannoppvarming fra \"%.2f\" til "
            "\"%.2f\"?"),
    Numbers(Tab::kGainsTab, {Choice::kGainsChoice, 3}, 5, 3, kPersonsBefore, kPersonsAfter,
            "Er du sikker på at du ønsker å endre alle forekomster av varmetilskudd personer fra \"%.2f\" til "
            "\"%.2f\"?"),
    Times(Tab::kGainsTab, {Choice::kGainsChoice, 4}, {Choice::kLightingTicked, 1}, 5, 5, kGainsTimes),
    Times(Tab::kGainsTab, {Choice::kGainsChoice, 4}, {Choice::kEquipmentTicked, 1}, 5, 6, kGainsTimes),
    Times(Tab::kGainsTab, {Choice::kGainsChoice, 4}, {Choice::kPersonsTicked, 1}, 5, 7, kGainsTimes),
};

// Messages of carrying out a change.
inline constexpr std::string_view kNoOldItem = "Du må velge verdien som skal endres.";
inline constexpr std::string_view kNoNewItem = "Du må velge verdien det skal endres til.";
inline constexpr std::string_view kSameItem = "Samme verdi er valgt før og etter endring.";
inline constexpr std::string_view kNothingFound = "Finner ingen forekomster av verdien som skal endres.";
inline constexpr std::string_view kOneChangeLine = "\nDet vil bli utført 1 endring.";
inline constexpr const char* kChangesLine = "\nDet vil bli utført %d endringer.";
inline constexpr std::string_view kOneChangeDone = "1 endring ble utført.";
inline constexpr const char* kChangesDone = "%d endringer ble utført.";
inline constexpr std::string_view kNormativeQuestion = "Vil du sette normerte verdier fra NS3031?";
inline constexpr std::string_view kNormativeDone = "Normerte verdier er satt.";

// The component-database lists the combos offer.
inline constexpr int kConstructionListsByType[] = {4, 7, 8}; // facades, roofs, floors
inline constexpr int kWindowTypeList = 11;
inline constexpr int kShadingListsByType[] = {13, 14}; // constant, variable

// The controls of every tab, in tab order.
const CDialogTemplate& DialogTemplate();

} // namespace GlobalChange
