// simulation/WinterSimReport.cpp: the design winter day's section "Alle soner", its table of design
// values and its settings table.
#include "simulation/WinterSim.h"

#include "model/Calendar.h"
#include "model/Zone.h"
#include "platform/Numbers.h"
#include "reference/Climate.h"
#include "results/Graph.h"
#include "results/Table.h"

namespace {

constexpr int kWinterReport = 1; // "Resultater vintersimulering"

namespace Option {
constexpr int kDesignTable = 0;
constexpr int kKeyTable = 1;
constexpr int kHeatGainGraph = 3;
constexpr int kAirflowGraph = 6;
constexpr int kKeyFigures = 11;
constexpr int kInputTables = 12;
} // namespace Option

} // namespace

void CWinterSim::BuildBuildingResults(CResultList& items, const std::string& sectionName) {
    items.push_back(MakeBuildingHeader(kWinterReport, sectionName));
    const auto option = [this](int index) { return GetReportOption(index) != 0; };
    const std::array<float, 97> times = MakeDesignDayTimes();
    if (option(Option::kDesignTable)) {
        items.push_back(BuildDesignResultTable());
    }
    if (option(Option::kKeyTable)) {
        for (const CZone* zone : zones) {
            items.push_back(zone->MakeWinterKeyTable());
        }
    }
    if (option(Option::kAirflowGraph)) {
        items.push_back(BuildAirflowGraph(times));
    }
    if (option(Option::kHeatGainGraph)) {
        items.push_back(BuildHeatGainGraph(times));
    }
    if (option(Option::kKeyFigures)) {
        BuildKeyFigureTables(items);
    }
    if (option(Option::kInputTables)) {
        items.push_back(BuildSettingsTable());
        AppendBuildingInputTables(items, climate != nullptr ? climate->AddWinterInputTable(*this) : nullptr,
                                  {});
    }
}

std::unique_ptr<CTable> CWinterSim::BuildDesignResultTable() {
    std::vector<std::string> labels;
    std::vector<std::string> cells;
    const auto add = [&](std::string label, std::string value, float hour) {
        labels.push_back(std::move(label));
        cells.push_back(std::move(value));
        cells.push_back(FormatHoursMinutes(hour));
    };
    if (anyFrostProtection != 0) {
        const CDesignPeak peak =
            HighestSimultaneous([](const CZone& zone, int i) { return zone.SumVentilationValueWinter2(i); });
        add("Maks. samtidig effekt forvarmebatteri gjenvinner (alle soner)", FormatPowerText(peak.value),
            peak.hour);
    }
    if (anyHeatingCoil != 0) {
        const CDesignPeak peak =
            HighestSimultaneous([](const CZone& zone, int i) { return zone.SumVentilationValueWinter(i); });
        add("Maks. samtidig effekt varmebatterier:", FormatPowerText(peak.value), peak.hour);
        add("Totalt installert effekt varmebatterier",
            FormatPowerText(SumInstalled(&CZoneRunSums::installedHeatingCoils)), peak.hour);
    }
    if (anyRoomHeating != 0) {
        const CDesignPeak peak = HighestSimultaneous([](const CZone& zone, int i) {
            return zone.GetStepArrays().heatingPower[static_cast<std::size_t>(i)];
        });
        add("Maks. samtidig effekt romoppvarming:", FormatPowerText(peak.value), peak.hour);
        add("Totalt installert effekt romoppvarming",
            FormatPowerText(SumInstalled(&CZoneRunSums::installedRoomHeating)), peak.hour);
    }
    const CZoneExtreme air = LowestOfZones(&CZone::GetDayMinAirTemperature);
    add("Min. romlufttemperatur:", FormatDecimalComma("%.1f °C", air.value), air.hour);
    const CZoneExtreme operative = LowestOfZones(&CZone::GetDayMinOperativeTemperature);
    add("Min. operativ temperatur:", FormatDecimalComma("%.1f °C", operative.value), operative.hour);
    const CZoneExtreme co2 = HighestOfZones(&CZone::GetDayMaxCO2);
    add(FormatString("Maksimal CO2 konsentrasjon (%s)", co2.zoneName.c_str()),
        FormatNumber("%.0f PPM", co2.value), co2.hour);
    return MakeDesignTable(labels, cells);
}

std::unique_ptr<CTable> CWinterSim::BuildSettingsTable() {
    CSettingsRows rows;
    AddDateRows(rows);
    if (constantGains != 0) {
        rows.Add("Simulering med konstant verdi for internlaster",
                 FormatDecimalComma("%.1f W/m²", constantGain));
    }
    if (noSun != 0) {
        rows.Add("Simulering uten soltilskudd", "-");
    }
    AddOccupantRows(rows);
    if (climateType == 1) {
        AddOwnClimateHead(rows);
        rows.Add("Døgnmiddeltemperatur [°C]", FormatDecimalComma("%.1f", meanTemperature));
        rows.Add("Døgnamplitude temperatur [°C]", FormatDecimalComma("%.1f", amplitude));
        AddOwnClimateTail(rows);
    } else {
        rows.Add("Bruker dim. klimadata fra database", "-");
    }
    return MakeSettingsTable("Inndata simulering av dimensjonerende vinterforhold", rows);
}
