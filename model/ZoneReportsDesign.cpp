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
struct CKeyTexts {
    std::vector<std::string> labels;
    std::vector<std::string> cells;

    void Add(std::string_view label, std::string value, float hour) {
        labels.emplace_back(label);
        cells.push_back(std::move(value));
        cells.push_back(FormatHoursMinutes(hour));
    }
};

// The key tables' rows: the day's extremes, those of a system only when the zone has it.
constexpr std::array<CKeyRow, 5> kSummerKeyRows{{
    {"Maks. innelufttemperatur", &CZone::GetDayMaxAirTemperature, CKeyRow::Unit::Celsius},
    {"Maks. operativ temperatur", &CZone::GetDayMaxOperativeTemperature, CKeyRow::Unit::Celsius},
    {"Maks. CO2 konsentrasjon", &CZone::GetDayMaxCO2, CKeyRow::Unit::Ppm},
    {"Maksimal effekt kjølebatterier:", &CZone::GetDayMaxCoolingCoilPower, CKeyRow::Unit::Power,
     &CZoneRunFlags::hasCoolingCoil, "Installert effekt kjølebatterier", &CZoneRunSums::installedCoolingCoils},
    {"Maksimal effekt lokal kjøling:", &CZone::GetDayMaxCoolingPower, CKeyRow::Unit::Power,
     &CZoneRunFlags::hasCooling, "Installert effekt lokal kjøling", &CZoneRunSums::installedRoomCooling},
}};
constexpr std::array<CKeyRow, 6> kWinterKeyRows{{
    {"Min. innelufttemperatur", &CZone::GetDayMinAirTemperature, CKeyRow::Unit::Celsius},
    {"Min. operativ temperatur", &CZone::GetDayMinOperativeTemperature, CKeyRow::Unit::Celsius},
    {"Maks. CO2 konsentrasjon", &CZone::GetDayMaxCO2, CKeyRow::Unit::Ppm},
    {"Maks.  effekt forvarmebatteri varmegjenvinner", &CZone::GetDayMaxPreheatCoilPower, CKeyRow::Unit::Power,
     &CZoneRunFlags::hasPreheatCoil},
    {"Maksimal effekt varmebatterier:", &CZone::GetDayMaxHeatingCoilPower, CKeyRow::Unit::Power,
     &CZoneRunFlags::hasHeatingCoil, "Installert effekt varmebatterier", &CZoneRunSums::installedHeatingCoils},
    {"Maksimal effekt oppvarmingsanlegg:", &CZone::GetDayMaxHeatingPower, CKeyRow::Unit::Power,
     &CZoneRunFlags::hasHeating, "Installert effekt romoppvarming", &CZoneRunSums::installedRoomHeating},
}};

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
    return MakeKeyTable(kSummerKeyRows);
}

std::unique_ptr<CTable> CZone::MakeWinterKeyTable() const {
    return MakeKeyTable(kWinterKeyRows);
}

// The rows whose condition holds, each with the time of its extreme; an installed power follows
// its maximum with the same time.
std::unique_ptr<CTable> CZone::MakeKeyTable(std::span<const CKeyRow> rows) const {
    CKeyTexts texts;
    for (const CKeyRow& row : rows) {
        if (row.condition != nullptr && runFlags.*row.condition == 0) {
            continue;
        }
        const CDayExtreme extreme = (this->*row.extreme)();
        texts.Add(row.label, FormatKeyValue(row.unit, extreme.value), extreme.hour);
        if (row.installed != nullptr) {
            texts.Add(row.installedLabel, FormatPower(runSums.*row.installed), extreme.hour);
        }
    }
    auto table = std::make_unique<CTable>();
    table->FillTexts("Sammendrag av nøkkelverdier for " + GetNameText(), {"Beskrivelse", "Verdi", "Tidspunkt"},
                     texts.labels, texts.cells);
    return table;
}

std::string CZone::FormatKeyValue(CKeyRow::Unit unit, float value) const {
    switch (unit) {
    case CKeyRow::Unit::Celsius:
        return FormatDecimalComma("%.1f °C", value);
    case CKeyRow::Unit::Ppm:
        return FormatNumber("%.0f PPM", value);
    case CKeyRow::Unit::Power:
        return FormatPower(value);
    }
    return {};
}
