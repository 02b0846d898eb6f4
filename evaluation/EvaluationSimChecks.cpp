// evaluation/EvaluationSimChecks.cpp: the requirement checks: energy measures, minimum requirements,
// heat-loss numbers, energy supply and ventilation air flows.
#include "evaluation/EvaluationSim.h"

#include "evaluation/EvaluationSimRows.h"
#include "model/Project.h"
#include "model/Rounding.h"
#include "model/Zone.h"
#include "results/EvalTable.h"
#include "services/Energy.h"
#include "simulation/KeyFigures.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace evaluation_rows;
using namespace KeyFigures;

// The labels from here to the window loss are constants because several of them appear in more
// than one of the tables below.
constexpr std::string_view kGlazingLabel = "Samlet glass-, vindus og dørareal delt på bruksarealet [%]";
constexpr std::string_view kWallULabel = "U-verdi yttervegger [W/m²K]";
constexpr std::string_view kRoofULabel = "U-verdi tak [W/m²K]";
constexpr std::string_view kFloorULabel = "U-verdi gulv mot grunn og mot det fri [W/m²K]";
constexpr std::string_view kWindowULabel = "U-verdi glass/vinduer/dører [W/m²K]";
constexpr std::string_view kBridgesLabel = "Normalisert kuldebroverdi [W/m²K]";
constexpr std::string_view kLeakageLabel =
    "Lekkasjetall (lufttetthet ved 50 Pa trykkforskjell) [luftvekslinger pr time]";
constexpr std::string_view kRecoveryLabel =
    "Årsmidlere temperaturvirkningsgrad varmegjenvinner ventilasjon [%]";
constexpr std::string_view kFanPowerLabel = "Spesifikk vifteeffekt (SFP) [kW/m³/s]:";
constexpr std::string_view kLocalCoolingLabel = "Lokal kjøling er ikke tillatt i tiltaksmodellen";
constexpr std::string_view kWindowLossLabel = "Varmetapstall glass/vinduer/dører";

constexpr std::string_view kYes = "Ja";
constexpr std::string_view kNo = "Nei";

// The heat-recovery limit of TEK07, and of TEK10 dwellings [%].
constexpr float kRecoveryLimit = 70.0f;
constexpr float kRecoveryLimitTek10 = 80.0f; // less a tenth of the contaminated share
constexpr float kRecoveryLimitTek17 = 80.0f;

// TEK10's demand on the energy supply [%] and where it changes.
constexpr float kLargeBuildingArea = 500.0f;   // [m²]
constexpr float kSmallDwellingArea = 50.0f;    // [m²]
constexpr float kSmallDwellingNeed = 15000.0f; // [kWh]
constexpr float kLargeBuildingShare = 60.0f;
constexpr float kOtherShare = 40.0f;

// The rows take std::string, and a string_view does not convert to one implicitly.
std::string Text(std::string_view text) {
    return std::string(text);
}

} // namespace

// What the two variants of the energy-measures table differ in.
struct CEvaluationSim::CMeasureLimits {
    std::string_view title;
    // Printed as it stands, while the comparison uses the number in glazing; the two must be
    // changed together.
    std::string_view glazingText;
    float glazing;
    float floorU;
    float windowU;
    // Sets both the print format of the window row and the decimals of its comparison.
    int windowDecimals;
    // Affects only the printed value; the comparison uses the key figure without the addition.
    float windowShownAdd; // added to the window U-value shown
    float bridges;
    float leakage;
    float leakageShownAdd;
    float recovery;
    // Used only in the comparison; the table prints the recovery without decimals.
    int recoveryDecimals;
    // The printed counterpart of fanPower, to be kept in step with it.
    std::string_view fanPowerText;
    float fanPower;
    bool localCoolingRow;
};

float CEvaluationSim::HeatRecoveryLimit(int rules, int category, float contaminationShare) {
    // TEK07 and dwellings (categories 0 and 1) get the flat 70 %. TEK17 would get it too, but its
    // checks use their own constant and do not call this.
    if (rules != RuleSet::kTek10 || category < 2) {
        return kRecoveryLimit;
    }
    // A share that is not a number or is infinite counts as 0, so it cannot spoil the limit. A
    // share of 50 % gives 80 - 50 / 10 = 75 %, and a fully contaminated supply gives 70 %.
    const float share = std::isfinite(contaminationShare) ? contaminationShare : 0.0f;
    return kRecoveryLimitTek10 - share / 10.0f;
}

std::unique_ptr<CEvalTable> CEvaluationSim::CheckEnergyMeasures() {
    // TEK17 leaves here, so the choices further down only have to tell TEK07 from TEK10.
    if (ruleSet == RuleSet::kTek17) {
        return CheckEnergyMeasuresTek17();
    }
    // Only category 0 gets the small-house limits for thermal bridges and leakage. Category 1 is
    // also a dwelling and shares the fan-power limit of 2.5, but has the stricter leakage limit of
    // 1.5.
    const bool smallHouse = GetCategory() == 0;
    // The values are matched to the fields of CMeasureLimits by position, so a field added or
    // moved there must be added or moved here and in the TEK17 variant.
    const CMeasureLimits limits{ruleSet == RuleSet::kTek07 ? "Energitiltak (§8-21 a)"
                                                           : "Energitiltak (§14-3 (1))",
                                "20,0",
                                20.0f,
                                0.15f,
                                1.2f,
                                1,
                                0.001f,
                                smallHouse ? 0.03f : 0.06f,
                                smallHouse ? 2.5f : 1.5f,
                                0.001f,
                                HeatRecoveryLimit(ruleSet, GetCategory(), GetContaminationShare()),
                                0,
                                IsDwelling() ? "2,5" : "2",
                                IsDwelling() ? 2.5f : 2.0f,
                                true};
    return CheckMeasures(limits);
}

std::unique_ptr<CEvalTable> CEvaluationSim::CheckEnergyMeasuresTek17() {
    const bool smallHouse = GetCategory() == 0;
    // Unlike the older rule sets, the leakage limit and the fan power are the same for all
    // categories, the window U-value is held to two decimals, and room cooling adds no row.
    const CMeasureLimits limits{"Energitiltak (§14-2 (2))",
                                "25,0",
                                25.0f,
                                0.10f,
                                0.80f,
                                2,
                                0.0f,
                                smallHouse ? 0.05f : 0.07f,
                                0.6f,
                                0.01f,
                                kRecoveryLimitTek17,
                                1,
                                "1,50",
                                1.5f,
                                false};
    return CheckMeasures(limits);
}

std::unique_ptr<CEvalTable> CEvaluationSim::CheckMeasures(const CMeasureLimits& limits) {
    CMarkedRows rows;
    // The value is printed and compared with the same number of decimals when format and decimals
    // agree, so each caller must pass a matching pair.
    const auto maximumRow = [&](std::string_view label, float value, float limit, const char* format,
                                int decimals) {
        return rows.Add(Text(label), {Comma(format, value), Comma(format, limit)},
                        MeetsMaximum(value, limit, decimals));
    };
    rows.Add(Text(kGlazingLabel), {Comma("%.1f", KeyFigure(kGlazingShare)), Text(limits.glazingText)},
             MeetsMaximum(KeyFigure(kGlazingShare), limits.glazing, 1));
    // A building part without area has no meaningful U-value, so its row is left out and cannot
    // influence the verdict. The same holds for roof, floor and windows below.
    if (KeyFigure(kWallArea) > 0.0f) {
        maximumRow(kWallULabel, KeyFigure(kWallU), 0.18f, "%.2f", 2);
    }
    if (KeyFigure(kRoofArea) > 0.0f) {
        maximumRow(kRoofULabel, KeyFigure(kRoofU), 0.13f, "%.2f", 2);
    }
    if (KeyFigure(kFloorsArea) > 0.0f) {
        maximumRow(kFloorULabel, KeyFigure(kFloorU), limits.floorU, "%.2f", 2);
    }
    if (KeyFigure(kWindowDoorArea) > 0.0f) {
        const char* format = limits.windowDecimals == 1 ? "%.1f" : "%.2f";
        rows.Add(
            Text(kWindowULabel),
            {Comma(format, KeyFigure(kWindowDoorU) + limits.windowShownAdd), Comma(format, limits.windowU)},
            MeetsMaximum(KeyFigure(kWindowDoorU), limits.windowU, limits.windowDecimals));
    }
    maximumRow(kBridgesLabel, KeyFigure(kThermalBridges), limits.bridges, "%.2f", 2);
    // The results of this row and of the recovery and fan-power rows are kept, because each also
    // sets a verdict of its own besides the one for the whole table.
    const bool leakage =
        rows.Add(Text(kLeakageLabel),
                 {Comma("%.1f", KeyFigure(kLeakage) + limits.leakageShownAdd), Comma("%.1f", limits.leakage)},
                 MeetsMaximum(KeyFigure(kLeakage), limits.leakage, 1));
    // The ratio reduces the efficiency by what frost protection costs: 80 % with a ratio of 0.95
    // gives 76 %, which meets a limit of 70 but not one of 80.
    const float recovery = KeyFigure(kRecoveryEfficiency) * heatRecoveryRatio;
    const bool heatRecovery =
        rows.Add(Text(kRecoveryLabel), {Comma("%.0f", recovery), Comma("%.0f", limits.recovery)},
                 MeetsMinimum(recovery, limits.recovery, limits.recoveryDecimals));
    const bool fanPower =
        rows.Add(Text(kFanPowerLabel), {Comma("%.2f", KeyFigure(kSfp)), Text(limits.fanPowerText)},
                 MeetsMaximum(KeyFigure(kSfp), limits.fanPower, 2));
    // The row has no numbers and is added as failed, so room cooling alone makes the measures not
    // met, however good the other values are.
    if (limits.localCoolingRow && HasRoomCooling() != 0) {
        rows.Add(Text(kLocalCoolingLabel), {"-", "-"}, false);
    }
    // The three separate verdicts bypass SettleRows, so the floor-area condition is repeated for
    // them here.
    verdicts.leakage = leakage && HasFloorArea() ? 1 : 0;
    verdicts.heatRecovery = heatRecovery && HasFloorArea() ? 1 : 0;
    verdicts.fanPower = fanPower && HasFloorArea() ? 1 : 0;
    // Must come before Build, since it may still change the marks that go into the table.
    verdicts.measures = SettleRows(rows);
    return rows.Build(limits.title, {kDescription, kValue, kRequirement});
}

int CEvaluationSim::SettleRows(evaluation_rows::CMarkedRows& rows) const {
    // Without floor area the per-area figures are 0 and would meet every maximum, so the marks are
    // overwritten before the verdict is read.
    if (!HasFloorArea()) {
        rows.MarkAll(false);
    }
    return rows.Passed() ? 1 : 0;
}

std::unique_ptr<CEvalTable> CEvaluationSim::CheckMinimumRequirements() {
    return ruleSet == RuleSet::kTek17 ? CheckMinimumRequirementsTek17() : CheckMinimum(0);
}

std::unique_ptr<CEvalTable> CEvaluationSim::CheckMinimumRequirementsTek17() {
    // The argument selects only the window and leakage limits; the title and the window-loss row
    // follow ruleSet, so the two must agree.
    return CheckMinimum(1);
}

// Every row a maximum, the limit shown in the value's format.
std::unique_ptr<CEvalTable> CEvaluationSim::CheckMinimum(int tek17) {
    CMarkedRows rows;
    const auto row = [&](std::string_view label, float value, float limit, const char* format, int decimals) {
        rows.Add(Text(label), {Comma(format, value), Comma(format, limit)},
                 MeetsMaximum(value, limit, decimals));
    };
    if (KeyFigure(kWallArea) > 0.0f) {
        row(kWallULabel, KeyFigure(kWallU), 0.22f, "%.2f", 2);
    }
    if (KeyFigure(kRoofArea) > 0.0f) {
        row(kRoofULabel, KeyFigure(kRoofU), 0.18f, "%.2f", 2);
    }
    if (KeyFigure(kFloorsArea) > 0.0f) {
        row(kFloorULabel, KeyFigure(kFloorU), 0.18f, "%.2f", 2);
    }
    if (KeyFigure(kWindowDoorArea) > 0.0f) {
        // The window limit is held to one decimal, unlike the other U-values, which are held to
        // two.
        row(kWindowULabel, KeyFigure(kWindowDoorU), tek17 != 0 ? 1.2f : 1.6f, "%.1f", 1);
    }
    row(kLeakageLabel, KeyFigure(kLeakage), tek17 != 0 ? 1.5f : 3.0f, "%.1f", 1);
    // Applies to TEK10 outside category 0: U-value times area, spread over the heated floor.
    // Windows of 200 m² with U 1.2 in a building of 1000 m² give 0.24, just at the limit; 250 m²
    // give 0.30 and fail.
    if (ruleSet == RuleSet::kTek10 && GetCategory() != 0) {
        row(kWindowLossLabel, PerFloorArea(KeyFigure(kWindowDoorU) * KeyFigure(kWindowDoorArea)), 0.24f,
            "%.2f", 2);
    }
    verdicts.minimum = SettleRows(rows);
    // The order must follow the RuleSet constants, since ruleSet is the index.
    static constexpr std::array<std::string_view, RuleSet::kCount> kTitles{
        "Minstekrav (§8-21 c)", "Minstekrav (§14-5)", "Minstekrav (§14-3)"};
    return rows.Build(kTitles[static_cast<std::size_t>(ruleSet)], {kDescription, kValue, kRequirement});
}

// What the heat-loss variants differ in: the reference building.
struct CEvaluationSim::CHeatLossReference {
    std::string_view title;
    // A fraction, where CMeasureLimits holds the same kind of limit in percent: 0.25 here against
    // 25.0 there.
    float glazingShare; // of the heated floor area [-]
    float floorU;       // [W/m²K]
    float windowU;
    float bridges;  // [W/m²K]
    float leakage;  // n50 [1/h]
    float recovery; // [%]
    // When false, leakage and recovery above are not read.
    bool allParts;  // infiltration and ventilation too
    bool localCoolingRow;
};

std::unique_ptr<CEvalTable> CEvaluationSim::CheckHeatLossNumbers() {
    if (ruleSet == RuleSet::kTek17) {
        return CheckHeatLossNumbersTek17();
    }
    // What remains after these two branches is TEK07 for every category and TEK10 for dwellings,
    // which share one reference apart from the title.
    if (ruleSet == RuleSet::kTek10 && !IsDwelling()) {
        return CheckHeatLossNumbersTek10NonResidential();
    }
    const bool smallHouse = GetCategory() == 0;
    return CheckHeatLoss({ruleSet == RuleSet::kTek07 ? "Omfordeling energitiltak (§8-21 a, varmetapstall)"
                                                     : "Omfordeling energitiltak (§14-3 (2), varmetapstall)",
                          0.20f, 0.15f, 1.2f, smallHouse ? 0.03f : 0.06f, smallHouse ? 2.5f : 1.5f,
                          kRecoveryLimit, true, true});
}

std::unique_ptr<CEvalTable> CEvaluationSim::CheckHeatLossNumbersTek10NonResidential() {
    // CheckHeatLossNumbers comes here only for categories from 2 up, so the bridge value is then
    // 0.06. The leakage and recovery values merely fill their places, because allParts is false.
    return CheckHeatLoss({"Omfordeling energitiltak (§14-3 (3), varmetapstall)", 0.20f, 0.15f, 1.2f,
                          GetCategory() == 0 ? 0.03f : 0.06f, 1.5f, kRecoveryLimit, false, true});
}

std::unique_ptr<CEvalTable> CEvaluationSim::CheckHeatLossNumbersTek17() {
    return CheckHeatLoss({"Omfordeling energitiltak (§14-2 (2), varmetapstall)", 0.25f, 0.10f, 0.80f,
                          GetCategory() == 0 ? 0.05f : 0.07f, 0.6f, kRecoveryLimitTek17, true, false});
}

// The building's heat-loss numbers against those of a building built to the measures [W/m²K].
std::unique_ptr<CEvalTable> CEvaluationSim::CheckHeatLoss(const CHeatLossReference& reference) {
    const float area = GetFloorAreaFigure();
    // Each part pairs the building's number with the reference's. The reference keeps the facade
    // area but has windows for exactly glazingShare of the floor area; the rest is wall. With 150
    // m² wall, 60 m² windows, 200 m² floor and a share of 0.25, it has 50 m² windows and 160 m²
    // wall, so its wall number is 0.18 * 160 / 200 = 0.144. Its window number is U-value times
    // share, already per m² of floor, as are the bridge values.
    std::vector<std::pair<std::string_view, std::array<float, 2>>> parts{
        {"Varmetapstall yttervegger",
         {PerFloorArea(KeyFigure(kWallU) * KeyFigure(kWallArea)),
          PerFloorArea(0.18f *
                       (KeyFigure(kWallArea) + KeyFigure(kWindowDoorArea) - reference.glazingShare * area))}},
        {"Varmetapstall tak",
         {PerFloorArea(KeyFigure(kRoofU) * KeyFigure(kRoofArea)),
          PerFloorArea(0.13f * KeyFigure(kRoofArea))}},
        {"Varmetapstall gulv på grunn/mot det fri",
         {PerFloorArea(KeyFigure(kFloorU) * KeyFigure(kFloorsArea)),
          PerFloorArea(reference.floorU * KeyFigure(kFloorsArea))}},
        {kWindowLossLabel,
         {PerFloorArea(KeyFigure(kWindowDoorU) * KeyFigure(kWindowDoorArea)),
          reference.windowU * reference.glazingShare}},
        {"Varmetapstall kuldebroer", {KeyFigure(kThermalBridges), reference.bridges}}};
    if (reference.allParts) {
        // Actual and reference coefficients alternate: infiltration in 0 and 1, ventilation in 2
        // and 3. They are summed over the zones first and divided by the whole floor area
        // afterwards.
        std::array<float, 4> sums{};
        for (const CZone* zone : GetCountedZones()) {
            sums[0] += zone->GetAnnualInfiltrationCoefficient(1);
            sums[1] += zone->GetInfiltrationHeatLossCoefficient(1, reference.leakage);
            sums[2] += zone->GetVentilationHeatLossCoefficient();
            // The same zone's ventilation, with the reference efficiency in place of its own.
            sums[3] += zone->GetVentilationHeatLossCoefficientAt(reference.recovery);
        }
        parts.push_back({"Varmetapstall infiltrasjon", {PerFloorArea(sums[0]), PerFloorArea(sums[1])}});
        parts.push_back({"Varmetapstall ventilasjon", {PerFloorArea(sums[2]), PerFloorArea(sums[3])}});
    }
    CMarkedRows rows;
    std::array<float, 2> total{};
    for (const auto& [label, numbers] : parts) {
        // The mark is provisional; MarkAll below gives all rows the result of the total.
        rows.Add(Text(label), {Comma("%.2f", numbers[0]), Comma("%.2f", numbers[1])}, true);
        total[0] += numbers[0];
        total[1] += numbers[1];
    }
    rows.Add("Totalt varmetapstall", {Comma("%.2f", total[0]), Comma("%.2f", total[1])}, true);
    // Only the totals are compared, so a part may exceed its reference if others make up for it:
    // 0.05 too much through the windows is balanced by 0.05 less through the roof.
    bool passed = MeetsMaximum(total[0], total[1], 2);
    if (reference.localCoolingRow && HasRoomCooling() != 0) {
        rows.Add(Text(kLocalCoolingLabel), {"-", "-"}, false);
        // Room cooling fails the whole table, so the total must be marked as failed too before the
        // marks are set.
        passed = false;
    }
    // Has to come before SettleRows, which may fail all rows again for lack of floor area; the
    // other way round, that result would be lost.
    rows.MarkAll(passed);
    verdicts.heatLoss = SettleRows(rows);
    return rows.Build(reference.title, {kDescription, kValue, kRequirement});
}

float CEvaluationSim::RequiredNonFossilShare(bool dwelling, float floorArea, float heatNeed) {
    // Tested first, so a dwelling of 600 m² needs 60 % even with a small heat need. Exactly 500 m²
    // is not yet large.
    if (floorArea > kLargeBuildingArea) {
        return kLargeBuildingShare;
    }
    // Either condition is enough for exemption: a dwelling of 120 m² with 14000 kWh needs nothing,
    // with 20000 kWh it needs 40 %. Other buildings have no exemption.
    if (dwelling && (heatNeed < kSmallDwellingNeed || floorArea < kSmallDwellingArea)) {
        return 0.0f;
    }
    return kOtherShare;
}

// The larger share of the two passes counts. The heat the extract-air heat pump gave is taken
// off the need and its electricity added.
std::unique_ptr<CEvalTable> CEvaluationSim::CheckEnergySupplyTek10() {
    const CEnergy* energy = GetEnergy();
    // Without an energy supply the share is 0, which can meet the demand only where none is made.
    const float share = energy != nullptr ? std::max(energy->GetNonFossilHeatShare(totals),
                                                     energy->GetNonFossilHeatShare(firstPassTotals))
                                          : 0.0f;
    const auto& net = totals.netEnergy;
    const auto& pump = totals.heatPump;
    float heatNeed =
        net[NetEnergyPost::kRoomHeating] + net[NetEnergyPost::kTapWater] + net[NetEnergyPost::kHeatingCoil];
    // With a need of 18000 kWh, 6000 kWh from the pump and 2000 kWh electricity for it, 14000 kWh
    // remain. For a dwelling that falls below the 15000 kWh limit and lifts the demand, unless the
    // floor area is above 500 m².
    if (pump[HeatPumpArray::kElectricity] > 0.0f) {
        heatNeed += pump[HeatPumpArray::kElectricity] -
                    (pump[HeatPumpArray::kRoomHeating] + pump[HeatPumpArray::kHeatingCoil] +
                     pump[HeatPumpArray::kTapWater]);
    }
    const float required = RequiredNonFossilShare(IsDwelling(), GetFloorAreaFigure(), heatNeed);
    CMarkedRows rows;
    rows.Add("Andel av varmebehovet som dekkes av annet enn direkte el. og fossile brensler",
             {Comma("%.0f %%", share), Comma("%.0f %%", required)}, MeetsMinimum(share, required, 0));
    const bool oilBase = energy != nullptr && !energy->IsOilExceeded(net);
    // A missing energy supply counts as no oil base load, so this row passes then.
    rows.Add("Oljekjel som grunnlast", {Text(oilBase ? kYes : kNo), Text(kNo)}, !oilBase);
    verdicts.supply = SettleRows(rows);
    return rows.Build("Energiforsyning (§14-7)", {kDescription, kValue, kRequirement});
}

std::unique_ptr<CEvalTable> CEvaluationSim::CheckEnergySupplyTek17() {
    const CEnergy* energy = GetEnergy();
    const bool fossil = energy != nullptr && energy->UsesFossilFuel(totals.netEnergy);
    CMarkedRows rows;
    // The row has no requirement cell, and the table accordingly gets only two headings. No energy
    // supply counts as no fossil fuel.
    rows.Add("Bruker fossilt brensel til oppvarming", {Text(fossil ? kYes : kNo)}, !fossil);
    verdicts.supply = SettleRows(rows);
    return rows.Build("Energiforsyning (§14-4 (1))", {kDescription, kValue});
}

void CEvaluationSim::CheckAirFlows() {
    const CProject* project = GetProject();
    // No project counts as too little air. An area of -1 stands for no given area, and any nonzero
    // answer from the project is taken as below the minimum.
    const bool below =
        project == nullptr || project->CheckMinimumAirFlows(0, GetOptionFlag(), &includedZones.GetList(), 0,
                                                            areaGiven != 0 ? givenArea : -1.0f, units) != 0;
    verdicts.airFlows = HasFloorArea() && !below ? 1 : 0;
}
