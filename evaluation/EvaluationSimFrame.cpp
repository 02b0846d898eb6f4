// evaluation/EvaluationSimFrame.cpp: the energy frame: the building's net energy per m² of heated floor
// area against the limit of the rule set and the building category.
#include "evaluation/EvaluationSim.h"

#include "evaluation/EvaluationSimRows.h"
#include "model/Rounding.h"

#include <algorithm>
#include <array>

namespace {

using namespace evaluation_rows;

constexpr std::size_t kCategories = 13;
using CCategoryTable = std::array<float, kCategories>;

// The frame of each rule set by category [kWh/m²].
constexpr std::array<CCategoryTable, RuleSet::kCount> kFrames{{
    {125, 120, 150, 165, 135, 180, 325, 235, 240, 185, 235, 180, 185},
    {120, 115, 140, 150, 120, 160, 300, 215, 220, 170, 210, 165, 175},
    {100, 95, 135, 115, 110, 125, 225, 195, 170, 145, 180, 130, 140},
}};

// Divided by the frame area, the same in every rule set [kWh].
constexpr CCategoryTable kAreaTerm{1600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Added at 100 % contaminated ventilation air [kWh/m²]; TEK07 adds nothing.
constexpr std::array<CCategoryTable, RuleSet::kCount> kContaminationAddition{{
    {},
    {0, 0, 0, 0, 0, 0, 35, 35, 0, 0, 0, 0, 15},
    {0, 0, 0, 0, 0, 0, 40, 35, 0, 0, 0, 0, 20},
}};

// Below or at this share the contamination adds nothing [%].
constexpr float kContaminationThreshold = 0.1f;
// TEK17 raises the frame when the panels' own use reaches the threshold [kWh/m²].
constexpr float kSolarBonusThreshold = 20.0f;
constexpr float kSolarBonus = 10.0f;

constexpr std::array<std::string_view, 9> kPostLabels{
    "1a Beregnet energibehov romoppvarming",
    "1b Beregnet energibehov ventilasjonsvarme (varmebatterier)",
    "2   Beregnet energibehov varmtvann (tappevann)",
    "3a Beregnet energibehov vifter",
    "3b Beregnet energibehov pumper",
    "4   Beregnet energibehov belysning",
    "5   Beregnet energibehov teknisk utstyr",
    "6a Beregnet energibehov romkjøling",
    "6b Beregnet energibehov ventilasjonskjøling (kjølebatterier)"};

constexpr std::array<std::string_view, RuleSet::kCount> kTitles{
    "Energiramme (§8-21 b, samlet netto energibehov)", "Energiramme (§14-4, samlet netto energibehov)",
    "Energiramme (§14-2 (1), samlet netto energibehov)"};

constexpr std::string_view kPerArea = "%.1f kWh/m²";

} // namespace

float CEvaluationSim::ComputeEnergyFrame(int rules, int category, float frameArea, float contaminationShare,
                                         float solarPerArea) {
    const auto r = static_cast<std::size_t>(std::clamp(rules, 0, RuleSet::kCount - 1));
    const auto c = static_cast<std::size_t>(std::clamp(category, 0, static_cast<int>(kCategories) - 1));
    float frame = (frameArea > 0.0f ? kAreaTerm[c] / frameArea : 0.0f) + kFrames[r][c];
    if (contaminationShare > kContaminationThreshold) {
        frame += contaminationShare / 100.0f * kContaminationAddition[r][c];
    }
    if (r == RuleSet::kTek17 && solarPerArea >= kSolarBonusThreshold) {
        frame += kSolarBonus;
    }
    return frame;
}

// The extract-air heat pump's heat counts against the posts, its electricity for them.
std::unique_ptr<CEvalTable> CEvaluationSim::CheckEnergyFrame() {
    using namespace HeatPumpArray;
    CMarkedRows rows;
    float sum = 0.0f;
    const auto addRow = [&rows](std::string_view label, float value) {
        rows.Add(std::string(label), {Comma(kPerArea, value)}, true);
    };
    for (std::size_t i = 0; i < kPostLabels.size(); ++i) {
        const float value = PerFloorArea(totals.netEnergy[i]);
        addRow(kPostLabels[i], value);
        sum += value;
    }
    const auto& pump = totals.heatPump;
    if (pump[kElectricity] > 0.0f) {
        const float heat = -PerFloorArea(pump[kRoomHeating] + pump[kHeatingCoil] + pump[kTapWater]);
        addRow("Levert avtrekksvarmepumpe ihht. tillegg N", heat);
        sum += heat;
        const float electricity = PerFloorArea(pump[kElectricity]);
        addRow("Energibruk til drift av avtrekksvarmepumpe", electricity);
        sum += electricity;
        addRow("Totalt netto energibehov inkl. avtrekksvarmepumpe", sum);
    } else {
        addRow("Totalt beregnet energibehov", sum);
    }
    const float frameArea = areaGiven != 0 ? givenArea : GetFloorAreaFigure();
    const float frame = ComputeEnergyFrame(ruleSet, GetCategory(), frameArea, GetContaminationShare(),
                                           PerFloorArea(firstPassTotals.solarUsed));
    addRow("Forskriftskrav netto energibehov", frame);
    verdicts.frame = HasFloorArea() && MeetsMaximum(sum, frame, 1) ? 1 : 0;
    rows.MarkAll(verdicts.frame != 0);
    return rows.Build(kTitles[static_cast<std::size_t>(ruleSet)], {kDescription, kValue});
}
