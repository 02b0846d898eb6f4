// simulation/YearSimulationReport.cpp: the whole building's section of the year run's report, built from
// the summed zones, the building totals and the key figures by the zone's own item builders.
#include "simulation/YearSimulation.h"

#include "model/ElementDocument.h"
#include "model/Expert.h"
#include "model/Project.h"
#include "model/ReportElements.h"
#include "model/YearReportItems.h"
#include "model/Zone.h"
#include "platform/Numbers.h"
#include "reference/Climate.h"
#include "results/BarChart.h"
#include "results/Graph.h"
#include "results/PieChart.h"
#include "results/Table.h"
#include "simulation/KeyFigures.h"

namespace {

// Assembles the whole building's report section for runs whose zones each get a section of their
// own. BuildBuildingResults sets the order of the items and tests the options, while the Build
// methods gather the numbers and hand them to the YearReport makers. Some read `totals`, which
// WriteOutput must have filled beforehand; the monthly bars, the temperature extremes and two of
// the heat-loss parts are taken straight from the zones' own results.
constexpr int kYearReportKind = 2; // "Resultater årssimulering"
namespace Option = YearReport::Option;

// The extremes search starts beyond any month a zone can have [°C].
constexpr float kLowestStart = -100.0f;
constexpr float kHighestStart = 100.0f;

// An area of zero or less gives 0 instead of a division by zero.
float PerArea(float value, float floorArea) {
    return floorArea > 0.0f ? value / floorArea : 0.0f;
}

// Per month: the zones' highest maximum and lowest minimum, each as "t °C (zone)"; the first zone
// in run order keeps an equal value.
std::vector<std::string> ZoneExtremeCells(std::span<CZone* const> zones,
                                          std::array<CMonthTemperatureBlock, 12> CZoneYearResults::*blocks) {
    // Filled month by month, maximum before minimum, 24 cells in all; this order has to match the
    // two column titles in ZoneExtremesTable.
    std::vector<std::string> cells;
    // `zone` is null only when no zone passed the start value; the name in the parentheses is then
    // empty.
    const auto cell = [](float value, const CZone* zone) {
        return FormatDecimalComma("%.1f °C", value) + " (" + (zone != nullptr ? zone->GetNameText() : "") +
               ")";
    };
    for (std::size_t m = 0; m < 12; ++m) {
        float highest = kLowestStart;
        float lowest = kHighestStart;
        const CZone* hottest = nullptr;
        const CZone* coldest = nullptr;
        for (const CZone* zone : zones) {
            // `blocks` is a pointer to member that selects the air or the operative temperatures,
            // so one search serves both tables.
            const CMonthTemperatureBlock& block = (zone->GetYearResults().*blocks)[m];
            // The two tests are independent, so one zone can hold both extremes. With zone A at
            // 19.5 to 24.0 and zone B at 20.2 to 26.1, the maximum is 26.1 from B and the minimum
            // 19.5 from A.
            if (block.zoneMax > highest) {
                highest = block.zoneMax;
                hottest = zone;
            }
            if (block.zoneMin < lowest) {
                lowest = block.zoneMin;
                coldest = zone;
            }
        }
        cells.push_back(cell(highest, hottest));
        cells.push_back(cell(lowest, coldest));
    }
    return cells;
}

// The outdoor months at the run's location (0 without one) beside the zones' extremes.
std::unique_ptr<CTable> ZoneExtremesTable(const IReportRun& run, std::span<CZone* const> zones,
                                          YearReport::TemperatureKind kind,
                                          std::array<CMonthTemperatureBlock, 12> CZoneYearResults::*blocks) {
    std::array<CMonthTemperatures, 12> outdoor{};
    YearReport::GetOutdoorMonthTemperatures(run, outdoor);
    return YearReport::MakeMonthlyTemperatureTable(kind, outdoor, {"Maks. sone", "Min. sone"},
                                                   ZoneExtremeCells(zones, blocks));
}

} // namespace

// The items in the order of the report; an option that is off adds nothing.
void CYearSimulation::BuildBuildingResults(CResultList& items, const std::string& sectionName) {
    auto header = std::make_unique<CHeader>(kYearReportKind);
    const CProject* project = GetProject();
    header->Fill(GetHeaderSource(), GetRunName(), project != nullptr ? project->GetNameText() : "",
                 sectionName);
    items.push_back(std::move(header));
    const auto option = [this](int index) { return GetReportOption(index) != 0; };
    // The builders are passed as functions, so none of these items is built before
    // AppendEnergyItems calls for it. The cast gives null when there is no energy supply or it
    // does not offer the report interface.
    YearReport::AppendEnergyItems(
        items, *this, dynamic_cast<IEnergySupplyReport*>(energySupply),
        {[this] { return BuildEnergyBudgetTable(); }, [this] { return BuildNetEnergyPie(); },
         [this] { return BuildHeatLossPie(); }, [this] { return BuildMonthlyNetEnergyBars(); },
         [this] { return BuildMonthlyHeatBalanceBars(); }});
    if (option(Option::kTemperatureTables)) {
        items.push_back(BuildAirTemperatureTable());
        items.push_back(BuildOperativeTemperatureTable());
    }
    // The flags are combined bitwise: one kind of heating or cooling in the building is enough for
    // the graph.
    if (option(Option::kLoadDuration) && (hasHeating | hasCooling | hasHeatingCoil | hasCoolingCoil) != 0) {
        items.push_back(BuildLoadDurationGraph());
    }
    // Coverage concerns heating power only, so the cooling flags do not count here.
    if (option(Option::kLoadCoverage) && (hasHeating | hasHeatingCoil) != 0) {
        items.push_back(BuildLoadCoverageTable());
    }
    // The solar items depend on the run having panels, not on a report option tested here. Both
    // builders are virtual, so a run built on this one can supply its own.
    if (!GetSolarPanels().empty()) {
        AppendItem(items, BuildMonthlyBarChart());
        AppendItem(items, BuildSolarPanelTable());
    }
    if (option(Option::kKeyFigures)) {
        BuildKeyFigureTables(items);
    }
    if (option(Option::kInputTables)) {
        // Without a document the tables show a default-constructed set of expert values.
        const CExpert expert = GetDocument() != nullptr ? GetDocument()->GetExpert() : CExpert();
        YearReport::AppendBuildingInputTables(items, project,
                                              climate != nullptr ? climate->AddYearInputTable() : nullptr,
                                              GetSolarPanels(), expert);
    }
}

// The extract-air heat pump's rows only when its first stage used electricity.
std::unique_ptr<CTable> CYearSimulation::BuildEnergyBudgetTable() const {
    const bool heatPump = totals.heatPump[HeatPumpArray::kElectricity] > 0.0f;
    return YearReport::MakeNetEnergyTable(totals.netEnergy, totals.heatedFloorArea,
                                          heatPump ? &totals.heatPump : nullptr);
}

std::unique_ptr<CPieChart> CYearSimulation::BuildNetEnergyPie() const {
    return YearReport::MakeNetEnergyPie(totals.netEnergy);
}

// The envelope's parts from the key figures' mean U-values and areas; infiltration and
// ventilation from the zones' coefficients; everything per heated floor area.
std::unique_ptr<CPieChart> CYearSimulation::BuildHeatLossPie() const {
    // Without a key-figure block every figure is 0; the area is then 0 too, and PerArea turns each
    // part it handles into 0.
    const CKeyFigureBlock* block = GetKeyFigureBlock();
    const std::array<float, kKeyFigureCount> k =
        block != nullptr ? block->values : std::array<float, kKeyFigureCount>{};
    float infiltration = 0.0f;
    float ventilation = 0.0f;
    for (const CZone* zone : zones) {
        infiltration += zone->GetAnnualInfiltrationCoefficient(0);
        ventilation += zone->GetVentilationHeatLossCoefficient();
    }
    const float area = k[KeyFigures::kHeatedFloorArea];
    using namespace KeyFigures;
    // The parts are told apart by position, so their order must stay. A mean U-value of 0.2 over
    // 100 m² of wall in a building of 200 m² heated floor gives 0.2 × 100 / 200 = 0.1 W/(m²K). The
    // thermal bridges go in undivided because that figure is already per floor area.
    return YearReport::MakeHeatLossPie(
        {PerArea(k[kWallU] * k[kWallArea], area), PerArea(k[kRoofU] * k[kRoofArea], area),
         PerArea(k[kFloorU] * k[kFloorsArea], area), PerArea(k[kWindowDoorU] * k[kWindowDoorArea], area),
         k[kThermalBridges], PerArea(infiltration, area), PerArea(ventilation, area)});
}

std::unique_ptr<CBarChart> CYearSimulation::BuildMonthlyNetEnergyBars() const {
    // The braces matter: the sums must start at 0. Each zone's energy is added month by month and
    // purpose by purpose.
    std::array<CEnergyByPurpose, 12> monthly{};
    for (const CZone* zone : zones) {
        const auto& own = zone->GetYearResults().energy.monthly;
        for (std::size_t m = 0; m < monthly.size(); ++m) {
            for (std::size_t p = 0; p < monthly[m].size(); ++p) {
                monthly[m][p] += own[m][p];
            }
        }
    }
    return YearReport::MakeNetEnergyBars(monthly);
}

std::unique_ptr<CBarChart> CYearSimulation::BuildMonthlyHeatBalanceBars() const {
    std::array<CMonthBalance, 12> balance{};
    for (const CZone* zone : zones) {
        // Terms are added by index, so each keeps its place and its sign in the building's
        // balance.
        const auto& own = zone->GetYearResults().balance;
        for (std::size_t m = 0; m < balance.size(); ++m) {
            for (std::size_t t = 0; t < balance[m].size(); ++t) {
                balance[m][t] += own[m][t];
            }
        }
    }
    return YearReport::MakeHeatBalanceBars(balance);
}

std::unique_ptr<CTable> CYearSimulation::BuildAirTemperatureTable() const {
    return ZoneExtremesTable(*this, zones, YearReport::TemperatureKind::kAir,
                             &CZoneYearResults::airTemperature);
}

std::unique_ptr<CTable> CYearSimulation::BuildOperativeTemperatureTable() const {
    return ZoneExtremesTable(*this, zones, YearReport::TemperatureKind::kOperative,
                             &CZoneYearResults::operativeTemperature);
}

std::unique_ptr<CGraph> CYearSimulation::BuildLoadDurationGraph() const {
    // The flags go by position: room heating, room cooling, heating coil, cooling coil. The
    // durations come from ComputeLoadDurationClasses, which has to run before this.
    return YearReport::MakeLoadDurationGraph(totals.powerDuration,
                                             {hasHeating, hasCooling, hasHeatingCoil, hasCoolingCoil});
}

std::unique_ptr<CTable> CYearSimulation::BuildLoadCoverageTable() const {
    // Both arrays are the work of ComputeLoadCoverage and are empty of results until it has run
    // after the last step.
    return YearReport::MakeLoadCoverageTable(totals.coveragePower, totals.coverageShare);
}
