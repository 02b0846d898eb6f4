// model/ZoneReportsYear.cpp: the zone's year report: the order of its items, and the zone's data for the
// energy budget, heat loss, monthly bars and temperature tables.
#include "model/Zone.h"

#include "model/ReportElements.h"
#include "model/YearReportItems.h"
#include "platform/Numbers.h"
#include "reference/Climate.h"
#include "results/BarChart.h"
#include "results/Graph.h"
#include "results/PieChart.h"
#include "results/Table.h"

namespace {

constexpr int kYearReport = 2; // report kind of the page header
namespace Option = YearReport::Option;

} // namespace

// The items in the order of the report; an option that is off adds nothing.
void CZone::AddYearResults(CResultList& results, IYearReportRun& run, int wholeBuilding) {
    results.push_back(MakePageHeader(run, kYearReport));
    // Has to come before the load-duration graph further down, which reads the classes this call
    // fills from the hourly series.
    BuildPowerDurationClasses();
    const bool building = wholeBuilding != 0;
    AddYearEnergyItems(results, run, building);
    AddYearTemperatureItems(results, run);
    const auto option = [&run](int index) { return run.GetReportOption(index) != 0; };
    const bool heatingOrCooling = heating != nullptr || cooling != nullptr || runFlags.hasHeatingCoil != 0 ||
                                  runFlags.hasCoolingCoil != 0;
    if (option(Option::kLoadDuration) && heatingOrCooling) {
        results.push_back(MakeLoadDurationGraph());
    }
    // Coverage appears only in the whole building's section, and only where there is room heating
    // or a heating coil to cover. MakeLoadCoverageTable works out its figures itself, so it needs
    // no earlier step here.
    if (option(Option::kLoadCoverage) && building &&
        (runFlags.hasHeating != 0 || runFlags.hasHeatingCoil != 0)) {
        results.push_back(MakeLoadCoverageTable());
    }
    if (option(Option::kVavDuration) && runVav != nullptr) {
        AppendItem(results, runVav->CreateAirFlowDurationGraph());
    }
    // No report option governs the solar panel items: they follow from the building having panels.
    if (building && !run.GetSolarPanels().empty()) {
        AppendItem(results, run.BuildMonthlyBarChart());
        AppendItem(results, run.BuildSolarPanelTable());
    }
    if (building && option(Option::kKeyFigures)) {
        run.BuildKeyFigureTables(results);
    }
    if (option(Option::kInputTables)) {
        if (building) {
            // Without climate data a null table is passed on, and the other building input tables
            // are still asked for. These come before the zone's own input report, which is added
            // for a single zone too.
            const CClimate* climate = run.GetClimate();
            AddBuildingInputTables(results, run, climate != nullptr ? climate->AddYearInputTable() : nullptr,
                                   true);
        }
        AddInputReport(results);
    }
}

// The zone's own energy items; the energy supply's only in the building's section.
void CZone::AddYearEnergyItems(CResultList& results, IYearReportRun& run, bool building) {
    // The items are passed as functions, so nothing is built until AppendEnergyItems calls one.
    // They go by position: net energy table, net energy pie, heat loss pie, net energy bars, heat
    // balance bars. The two pies, or the two bar charts, could be swapped without a compile error.
    // Each function captures the zone, which must outlive them.
    YearReport::AppendEnergyItems(
        results, run, building ? GetEnergySupplyReport() : nullptr,
        {[this] { return MakeNetEnergyTable(); }, [this] { return MakeNetEnergyPie(); },
         [this] { return MakeHeatLossPie(); }, [this] { return MakeNetEnergyBars(); },
         [this] { return MakeHeatBalanceBars(); }});
}

void CZone::AddYearTemperatureItems(CResultList& results, IYearReportRun& run) {
    if (run.GetReportOption(Option::kTemperatureTables) != 0) {
        results.push_back(MakeMonthlyAirTemperatureTable(run));
        results.push_back(MakeMonthlyOperativeTemperatureTable(run));
    }
    if (run.GetReportOption(Option::kTemperatureDuration) != 0) {
        results.push_back(MakeTemperatureDurationGraph(run));
        // Without occupied hours both items would have nothing to show, and the graph's time axis
        // would have no length. The hours stay at 0 when the zone has no persons.
        if (yearResults.occupiedHours > 0.0f) {
            results.push_back(MakeOccupiedDurationGraph());
            results.push_back(MakeHoursAbove26Table());
        }
    }
}

// Reads the annual sums as they stand, so it depends on FinishYear having turned them into kWh.
// The heat pump energies are passed by pointer, with null meaning that the zone has no extract
// heat pump.
std::unique_ptr<CTable> CZone::MakeNetEnergyTable() const {
    return YearReport::MakeNetEnergyTable(yearResults.energy.annual, values.floorArea,
                                          runFlags.hasExtractHeatPump != 0 ? &yearResults.heatPump : nullptr);
}

std::unique_ptr<CPieChart> CZone::MakeNetEnergyPie() const {
    return YearReport::MakeNetEnergyPie(yearResults.energy.annual);
}

// Each building part adds its transmission to the sums it belongs to; the thermal bridges,
// infiltration and ventilation follow from the zone.
std::unique_ptr<CPieChart> CZone::MakeHeatLossPie() const {
    // Must start at zero, since every child adds to the same four sums.
    std::array<float, 4> ua{};
    for (const auto& child : GetChildren()) {
        child->AddUA(ua);
    }
    // The seven values go by position: the four sums the children filled, then thermal bridges,
    // infiltration and ventilation. The thermal bridge value is passed as it is, while the other
    // six go through PerFloorArea first.
    return YearReport::MakeHeatLossPie({PerFloorArea(ua[0]), PerFloorArea(ua[1]), PerFloorArea(ua[2]),
                                        PerFloorArea(ua[3]), GetNormThermalBridge(),
                                        PerFloorArea(GetAnnualInfiltrationCoefficient(0)),
                                        PerFloorArea(GetVentilationHeatLossCoefficient())});
}

std::unique_ptr<CBarChart> CZone::MakeNetEnergyBars() const {
    return YearReport::MakeNetEnergyBars(yearResults.energy.monthly);
}

// The balance is filled only when `normativeMode` is 0. In any other mode AccumulateDayEnergy and
// FinishYear leave its terms alone, so the bars show whatever the last clearing left there.
std::unique_ptr<CBarChart> CZone::MakeHeatBalanceBars() const {
    return YearReport::MakeHeatBalanceBars(yearResults.balance);
}

// Not const, unlike the chart makers above, because the shared routine stores the means and the
// outdoor values in the month blocks it is given.
std::unique_ptr<CTable> CZone::MakeMonthlyAirTemperatureTable(const IYearReportRun& run) {
    return MakeMonthlyTemperatureTable(run, yearResults.airTemperature, YearReport::TemperatureKind::kAir);
}

std::unique_ptr<CTable> CZone::MakeMonthlyOperativeTemperatureTable(const IYearReportRun& run) {
    return MakeMonthlyTemperatureTable(run, yearResults.operativeTemperature,
                                       YearReport::TemperatureKind::kOperative);
}

// The month blocks keep the means and the outdoor values the table shows. The mean is worked out
// from the kept sum each time, so a second report shows the same.
std::unique_ptr<CTable> CZone::MakeMonthlyTemperatureTable(const IYearReportRun& run,
                                                           std::array<CMonthTemperatureBlock, 12>& blocks,
                                                           YearReport::TemperatureKind kind) {
    std::array<CMonthTemperatures, 12> outdoor{};
    const bool located = YearReport::GetOutdoorMonthTemperatures(run, outdoor);
    std::vector<std::string> cells;
    for (std::size_t m = 0; m < blocks.size(); ++m) {
        CMonthTemperatureBlock& block = blocks[m];
        // `dailyMeanSum` holds one mean per day, so the divisor is the month's number of days: 31
        // days at 21 °C sum to 651, and 651 / 31 is 21. The result goes into a field of its own
        // and the sum stays untouched.
        block.zoneMean = block.dailyMeanSum / static_cast<float>(kMonthLengths[m]);
        if (located) {
            block.outdoorMean = outdoor[m].mean;
            block.outdoorMax = outdoor[m].maximum;
            block.outdoorMin = outdoor[m].minimum;
        }
        // The table is fed from the blocks and not straight from the run. When the run gives no
        // outdoor values, it therefore shows those the blocks already hold.
        outdoor[m] = {block.outdoorMean, block.outdoorMax, block.outdoorMin};
        // Three cells per month in the order mean, maximum, minimum, which has to match the three
        // zone headings passed below.
        for (const float value : {block.zoneMean, block.zoneMax, block.zoneMin}) {
            cells.push_back(FormatDecimalComma("%.1f °C", value));
        }
    }
    return YearReport::MakeMonthlyTemperatureTable(kind, outdoor, {"Midlere sone", "Maks. sone", "Min. sone"},
                                                   cells);
}

// The hours are those AccumulateDayProfiles counts in occupied quarter hours only, so 27 °C at
// night in an empty zone does not show here.
std::unique_ptr<CTable> CZone::MakeHoursAbove26Table() const {
    auto table = std::make_unique<CTable>();
    table->FillNumbers("Årlig varighet operativ temperatur i arbeidstiden",
                       {"Beskrivelse", "Operativ temperatur"}, {"Antall timer over 26°C"}, {"%.0f"},
                       std::array<float, 1>{yearResults.hoursAbove26});
    return table;
}
