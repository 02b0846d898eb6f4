// model/ZoneReportsDesign.cpp: the zone's reports of the design summer and winter days: the order of their
// items and the key-value tables.
#include "model/Zone.h"

#include "model/Calendar.h"
#include "platform/Numbers.h"
#include "reference/Climate.h"
#include "results/Graph.h"
#include "results/Table.h"

namespace {

constexpr int kSummerReport = 0; // report kinds of the page header
constexpr int kWinterReport = 1;

// The report options both runs have at the same index.
namespace Option {
constexpr int kDesignTable = 0;
constexpr int kKeyTable = 1;
constexpr int kTemperatureGraph = 2;
constexpr int kHeatGainGraph = 3;
constexpr int kCO2Graph = 4;
constexpr int kHumidityGraph = 5;
constexpr int kAirFlowGraph = 6;
} // namespace Option

namespace SummerOption {
constexpr int kComfortGraphs = 7;
constexpr int kKeyFigures = 8;
constexpr int kInputTables = 9;
} // namespace SummerOption

namespace WinterOption {
constexpr int kDewPointGraphs = 7;
constexpr int kAsymmetryGraphs = 8;
constexpr int kComfortGraphs = 9;
constexpr int kDraughtGraphs = 10;
constexpr int kKeyFigures = 11;
constexpr int kInputTables = 12;
} // namespace WinterOption

constexpr float kQuarterHour = 0.25f;    // [h]
constexpr float kKilowattsFrom = 10000.0f; // a power from here on is shown in kW [W]

// The report's time of day of every entry of the day curves [h].
std::array<float, kDayCurveSize> MakeTimeAxis() {
    std::array<float, kDayCurveSize> time{};
    for (std::size_t i = 0; i < time.size(); ++i) {
        time[i] = kQuarterHour * static_cast<float>(i);
    }
    return time;
}

// The rows of a key-value table: label, value and the time of day it occurs.
struct CKeyRows {
    std::vector<std::string> labels;
    std::vector<std::string> cells;

    void Add(std::string_view label, std::string value, float hour) {
        labels.emplace_back(label);
        cells.push_back(std::move(value));
        cells.push_back(FormatHoursMinutes(hour));
    }
};

} // namespace

void CZone::AddSummerResults(CResultList& results, IDesignDayReportRun& run, int wholeBuilding) {
    const bool building = wholeBuilding != 0;
    const std::array<float, kDayCurveSize> time = BeginDesignDayReport(results, run, building, kSummerReport);
    AddDayItems(results, run, time, kSummerReport);
    if (building && !run.GetSolarPanels().empty()) {
        AppendItem(results, run.BuildMonthlyTables(time));
    }
    EndDesignDayReport(results, run, building, kSummerReport);
}

// The winter report has no solar-panel items; its window graphs follow the day graphs.
void CZone::AddWinterResults(CResultList& results, IDesignDayReportRun& run, int wholeBuilding) {
    const bool building = wholeBuilding != 0;
    const std::array<float, kDayCurveSize> time = BeginDesignDayReport(results, run, building, kWinterReport);
    AddDayItems(results, run, time, kWinterReport);
    if (run.GetReportOption(WinterOption::kDewPointGraphs) != 0) {
        AddDewPointGraphs(results, time);
    }
    if (run.GetReportOption(WinterOption::kAsymmetryGraphs) != 0) {
        AddTemperatureAsymmetryGraphs(results, time);
    }
    if (run.GetReportOption(WinterOption::kDraughtGraphs) != 0) {
        AddWindowDraughtGraphs(results, time);
    }
    EndDesignDayReport(results, run, building, kWinterReport);
}

// The page header, the ventilation's day sums and, for the whole building, the run's design
// values; the time axis of the report's curves.
std::array<float, kDayCurveSize> CZone::BeginDesignDayReport(CResultList& results, IDesignDayReportRun& run,
                                                             bool building, int reportKind) {
    results.push_back(MakePageHeader(run, reportKind));
    BuildVentilationDaySums(reportKind == kWinterReport);
    if (building && run.GetReportOption(Option::kDesignTable) != 0) {
        AppendItem(results, run.BuildDesignResultTable());
    }
    return MakeTimeAxis();
}

// The key table and the curves both reports show in the same order; the comfort graphs' option
// and the key table and heat gains differ between summer and winter.
void CZone::AddDayItems(CResultList& results, IDesignDayReportRun& run, CTimeAxis time, int reportKind) const {
    const bool summer = reportKind == kSummerReport;
    const auto option = [&run](int index) { return run.GetReportOption(index) != 0; };
    if (option(Option::kKeyTable)) {
        results.push_back(summer ? MakeSummerKeyTable() : MakeWinterKeyTable());
    }
    if (option(Option::kTemperatureGraph)) {
        results.push_back(MakeTemperatureGraph(time, run));
    }
    if (option(Option::kCO2Graph)) {
        results.push_back(MakeCO2Graph(time, run));
    }
    if (option(summer ? SummerOption::kComfortGraphs : WinterOption::kComfortGraphs)) {
        results.push_back(MakePPDGraph(time));
        results.push_back(MakePMVGraph(time));
    }
    if (option(Option::kHumidityGraph)) {
        results.push_back(MakeHumidityGraph(time));
    }
    if (option(Option::kHeatGainGraph)) {
        results.push_back(summer ? MakeSummerHeatGainGraph(time) : MakeWinterHeatGainGraph(time));
    }
    if (option(Option::kAirFlowGraph)) {
        results.push_back(MakeAirFlowGraph(time, run));
    }
}

// The key figures and the input documentation for the whole building, then the zone's own.
void CZone::EndDesignDayReport(CResultList& results, IDesignDayReportRun& run, bool building, int reportKind) {
    const bool summer = reportKind == kSummerReport;
    if (building && run.GetReportOption(summer ? SummerOption::kKeyFigures : WinterOption::kKeyFigures) != 0) {
        run.BuildKeyFigureTables(results);
    }
    if (run.GetReportOption(summer ? SummerOption::kInputTables : WinterOption::kInputTables) != 0) {
        AddDesignDayInputs(results, run, building, reportKind);
    }
}

// For the whole building first the run's settings and the building's input tables (the panels'
// only in summer), then the zone's own documentation.
void CZone::AddDesignDayInputs(CResultList& results, IDesignDayReportRun& run, bool building, int reportKind) {
    if (building) {
        AppendItem(results, run.BuildSettingsTable());
        const bool summer = reportKind == kSummerReport;
        const CClimate* climate = run.GetClimate();
        std::unique_ptr<CTable> climateTable;
        if (climate != nullptr) {
            climateTable = summer ? climate->AddSummerInputTable(run.GetDesignDay())
                                  : climate->AddWinterInputTable(run.GetDesignDay());
        }
        AddBuildingInputTables(results, run, std::move(climateTable), summer);
    }
    AddInputReport(results);
}

// The coil sums of the elements with a coil in use; the winter day also the frost protection of
// all elements. The run's building section reads them afterwards.
void CZone::BuildVentilationDaySums(bool winter) {
    for (std::size_t i = 0; i < kDayCurveSize; ++i) {
        ventilationDaySums.heatingCoil[i] =
            SumVentilation(&CVentilationDayArrays::heatingCoil, i, &IZoneVentilationRun::HasCoil);
        ventilationDaySums.coolingCoil[i] =
            SumVentilation(&CVentilationDayArrays::coolingCoil, i, &IZoneVentilationRun::HasCoil);
        if (winter) {
            ventilationDaySums.preheatCoil[i] = SumVentilation(&CVentilationDayArrays::preheatCoil, i);
        }
    }
}

// Below 10 kW in W, from there in kW, with the power per floor area.
std::string CZone::FormatPower(float power) const {
    const double perArea = PerFloorArea(power);
    if (power < kKilowattsFrom) {
        return WithDecimalComma(FormatString("%.0f W / %.1f W/m²", static_cast<double>(power), perArea));
    }
    return WithDecimalComma(FormatString("%.1f kW / %.1f W/m²", static_cast<double>(power) / 1000.0, perArea));
}

std::unique_ptr<CTable> CZone::MakeSummerKeyTable() const {
    CKeyRows rows;
    const CDayExtreme air = GetDayMaxAirTemperature();
    const CDayExtreme operative = GetDayMaxOperativeTemperature();
    const CDayExtreme co2 = GetDayMaxCO2();
    rows.Add("Maks. innelufttemperatur", FormatDecimalComma("%.1f °C", air.value), air.hour);
    rows.Add("Maks. operativ temperatur", FormatDecimalComma("%.1f °C", operative.value), operative.hour);
    rows.Add("Maks. CO2 konsentrasjon", FormatNumber("%.0f PPM", co2.value), co2.hour);
    if (runFlags.hasCoolingCoil != 0) {
        const CDayExtreme coil = GetDayMaxCoolingCoilPower();
        rows.Add("Maksimal effekt kjølebatterier:", FormatPower(coil.value), coil.hour);
        rows.Add("Installert effekt kjølebatterier", FormatPower(runSums.installedCoolingCoils), coil.hour);
    }
    if (runFlags.hasCooling != 0) {
        const CDayExtreme local = GetDayMaxCoolingPower();
        rows.Add("Maksimal effekt lokal kjøling:", FormatPower(local.value), local.hour);
        rows.Add("Installert effekt lokal kjøling", FormatPower(runSums.installedRoomCooling), local.hour);
    }
    return MakeKeyTable(rows.labels, rows.cells);
}

std::unique_ptr<CTable> CZone::MakeWinterKeyTable() const {
    CKeyRows rows;
    const CDayExtreme air = GetDayMinAirTemperature();
    const CDayExtreme operative = GetDayMinOperativeTemperature();
    const CDayExtreme co2 = GetDayMaxCO2();
    rows.Add("Min. innelufttemperatur", FormatDecimalComma("%.1f °C", air.value), air.hour);
    rows.Add("Min. operativ temperatur", FormatDecimalComma("%.1f °C", operative.value), operative.hour);
    rows.Add("Maks. CO2 konsentrasjon", FormatNumber("%.0f PPM", co2.value), co2.hour);
    if (runFlags.hasPreheatCoil != 0) {
        const CDayExtreme preheat = GetDayMaxPreheatCoilPower();
        rows.Add("Maks.  effekt forvarmebatteri varmegjenvinner", FormatPower(preheat.value), preheat.hour);
    }
    if (runFlags.hasHeatingCoil != 0) {
        const CDayExtreme coil = GetDayMaxHeatingCoilPower();
        rows.Add("Maksimal effekt varmebatterier:", FormatPower(coil.value), coil.hour);
        rows.Add("Installert effekt varmebatterier", FormatPower(runSums.installedHeatingCoils), coil.hour);
    }
    if (runFlags.hasHeating != 0) {
        const CDayExtreme local = GetDayMaxHeatingPower();
        rows.Add("Maksimal effekt oppvarmingsanlegg:", FormatPower(local.value), local.hour);
        rows.Add("Installert effekt romoppvarming", FormatPower(runSums.installedRoomHeating), local.hour);
    }
    return MakeKeyTable(rows.labels, rows.cells);
}

std::unique_ptr<CTable> CZone::MakeKeyTable(const std::vector<std::string>& labels,
                                            const std::vector<std::string>& cells) const {
    auto table = std::make_unique<CTable>();
    table->FillTexts("Sammendrag av nøkkelverdier for " + GetNameText(), {"Beskrivelse", "Verdi", "Tidspunkt"},
                     labels, cells);
    return table;
}
