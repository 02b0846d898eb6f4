// model/YearReportItems.h: the items a year report shows for one zone or, from the summed zones, for the
// whole building: the energy budget, its pie and bars, the heat balance, the heat-loss pie, the
// monthly temperature tables, the power duration curves and the heating load coverage.
#pragma once

#include "model/ReportRun.h"
#include "model/ZoneRunState.h"
#include "reference/ClimateYear.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CBarChart;
class CExpert;
class CGraph;
class CInputPage;
class CPieChart;
class CProject;
class CTable;
class IEnergySupplyReport;

// Each builder takes what its item shows and returns a new item the caller owns. The zone passes
// its own year results; the year run passes the sums over its zones and its building totals.
// Sources: YearReportItems.cpp (energy, heat loss, bars, temperature tables), ZoneReportsDuration.cpp
// (power duration curves and load coverage, beside the zone's temperature durations).
namespace YearReport {

// The year run's report options (result flags).
namespace Option {
inline constexpr int kNetEnergyTable = 0;
inline constexpr int kDeliveredEnergyTable = 1;
inline constexpr int kCO2Table = 2;
inline constexpr int kCostTable = 3;
inline constexpr int kHeatLossPie = 4;
inline constexpr int kNetEnergyPie = 5;
inline constexpr int kDeliveredEnergyPie = 6;
inline constexpr int kNetEnergyBars = 7;
inline constexpr int kHeatBalanceBars = 8;
inline constexpr int kTemperatureTables = 9;
inline constexpr int kTemperatureDuration = 10;
inline constexpr int kLoadDuration = 11;
inline constexpr int kLoadCoverage = 12;
inline constexpr int kVavDuration = 13;
inline constexpr int kEnergyCoverage = 14;
inline constexpr int kKeyFigures = 15;
inline constexpr int kInputTables = 16;
} // namespace Option

// The energy budget's rows: the nine purposes and their total; the evaluation's real values too.
inline constexpr std::array<std::string_view, EnergyPurpose::kCount + 1> kEnergyRows{
    "1a Romoppvarming",
    "1b Ventilasjonsvarme (varmebatterier)",
    "2   Varmtvann (tappevann)",
    "3a Vifter",
    "3b Pumper",
    "4   Belysning",
    "5   Teknisk utstyr",
    "6a Romkjøling",
    "6b Ventilasjonskjøling (kjølebatterier)",
    "Totalt netto energibehov, sum 1-6"};

inline constexpr std::array<std::string_view, 12> kMonthAbbreviations{
    "Jan", "Feb", "Mar", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Des"};
inline constexpr std::string_view kBarAxisTitle = "[kWh]";
inline constexpr float kBarPlotHeight = 100.0f; // [mm]

// A bar chart's value axis: from 0 down to `bottom` and up to `top` in whole steps that fit the
// span between them (−5 to 5 when they meet).
struct CValueAxis {
    float minimum = 0;
    float maximum = 0;
    float step = 1;
};
CValueAxis BalancedAxis(float top, float bottom);

// The heat-loss pie's seven parts per floor area [W/m²K]: walls, roofs, floors, windows and
// doors, thermal bridges, infiltration, ventilation.
using CHeatLossParts = std::array<float, 7>;

// "Energibudsjett": the nine purposes and the total [kWh] with their values per `floorArea`
// [m², 0 gives 0]. With `heatPump` (the extract-air heat pump's sums [kWh]) three rows follow for
// its first stage.
std::unique_ptr<CTable> MakeNetEnergyTable(const CAnnualEnergy& annual, float floorArea,
                                           const std::array<float, HeatPumpArray::kCount>* heatPump);
std::unique_ptr<CPieChart> MakeNetEnergyPie(const CAnnualEnergy& annual);
// The seven parts and their total.
std::unique_ptr<CPieChart> MakeHeatLossPie(const CHeatLossParts& parts);
// Net energy by purpose and month [kWh].
std::unique_ptr<CBarChart> MakeNetEnergyBars(std::span<const CEnergyByPurpose, 12> monthly);
// The heat balance's terms by month, gains positive [kWh].
std::unique_ptr<CBarChart> MakeHeatBalanceBars(std::span<const CMonthBalance, 12> balance);

// The two monthly temperature tables.
enum class TemperatureKind { kAir, kOperative };
// Outdoor mean, maximum and minimum of each month at the run's climate location; false, and
// nothing changed, when the run has none [°C].
bool GetOutdoorMonthTemperatures(const IReportRun& run, std::array<CMonthTemperatures, 12>& months);
// A row per month: the outdoor mean, maximum and minimum, then `zoneHeaders.size()` cells of the
// zone or zones, as `zoneCells` holds them month by month.
std::unique_ptr<CTable> MakeMonthlyTemperatureTable(TemperatureKind kind,
                                                    const std::array<CMonthTemperatures, 12>& outdoor,
                                                    const std::vector<std::string>& zoneHeaders,
                                                    const std::vector<std::string>& zoneCells);

// The builders of the energy items that a zone and the building make from their own data.
struct CYearEnergyBuilders {
    std::function<std::unique_ptr<CTable>()> netEnergyTable;
    std::function<std::unique_ptr<CPieChart>()> netEnergyPie;
    std::function<std::unique_ptr<CPieChart>()> heatLossPie;
    std::function<std::unique_ptr<CBarChart>()> netEnergyBars;
    std::function<std::unique_ptr<CBarChart>()> heatBalanceBars;
};
// The energy items in report order, each when its option is on: the budget, the energy supply's
// tables (none when `energy` is null), the pies, the bars.
void AppendEnergyItems(CResultList& results, IYearReportRun& run, IEnergySupplyReport* energy,
                       const CYearEnergyBuilders& builders);

// The building's input documentation: the project's, the climate's (`climateTable`, null without
// a location), the energy supply's, each of `solarPanels`' and the expert values'. Elements the
// building does not have add nothing.
void AppendBuildingInputTables(CResultList& results, const CProject* project,
                               std::unique_ptr<CTable> climateTable, std::span<CInputPage* const> solarPanels,
                               const CExpert& expert);

// One curve per present series (PowerSeries order); a power axis beyond 10 000 W is in kW.
std::unique_ptr<CGraph>
MakeLoadDurationGraph(const std::array<CPowerDurationClasses, PowerSeries::kCount>& classes,
                      const std::array<int, PowerSeries::kCount>& present);
// The coverage levels [W] and their shares of the heating energy [%]; whole kilowatts from a
// first level of 10 kW; "-" for every share when there was no heating load.
std::unique_ptr<CTable> MakeLoadCoverageTable(std::span<const float, kCoverageLevels> levels,
                                              std::span<const float, kCoverageLevels> shares);

} // namespace YearReport
