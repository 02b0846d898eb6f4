// simulation/SummerSimReport.cpp: the design summer day's section "Alle soner", its table of design
// values, its settings table and the solar panels' production chart.
#include "simulation/SummerSim.h"

#include "model/Calendar.h"
#include "model/ReportQueries.h"
#include "model/Zone.h"
#include "platform/Numbers.h"
#include "reference/Climate.h"
#include "results/Graph.h"
#include "results/Table.h"
#include "services/SolarPanel.h"
#include "simulation/DesignDayCharts.h"

namespace {

// Builds the summer run's own parts of the building section: the table of design values, the
// settings table and the solar panels' chart. The design values are drawn from the zones' step and
// day results, so they mean something only after a run, and the presence flags gathered from the
// zones decide which cooling rows appear. The last four methods give the base class the report's
// numbers and its zone, climate and panel tables.
constexpr int kSummerReport = 0; // "Resultater sommersimulering"
constexpr std::uint32_t kProductionItem = 58;

// The result flags of the input documentation and of the input tables.
constexpr int kKeyFigures = 8;
// A position in the run's result flags, which are 11, so the highest usable one is 10.
constexpr int kInputTables = 9;

// COLORREF keeps red in the lowest byte: 255 is red, 65280 green and 16711680 blue.
constexpr std::array<COLORREF, 16> kPanelColours{255,     65280, 16711680, 65535,  16711935, 16776960,
                                                 128,     32768, 8388608,  32896,  8388736,  8421376,
                                                 8388863, 65408, 16744448, 8454143};

} // namespace

// Cooling rows come only for equipment that some zone has; the three rows on air temperature,
// operative temperature and CO2 are always there.
std::unique_ptr<CTable> CSummerSim::BuildDesignResultTable() {
    CDesignRows rows;
    if (anyCoolingCoil != 0) {
        const CDesignPeak peak =
            HighestSimultaneous([](const CZone& zone, int i) { return zone.SumVentilationValueSummer(i); });
        rows.Add("Maks. samtidig effekt kjølebatterier (alle soner)", FormatPowerText(peak.value), peak.hour);
        // An installed sum has no hour of its own, so the row repeats the hour of the peak above.
        rows.Add("Totalt installert effekt kjølebatterier",
                 FormatPowerText(SumInstalled(&CZoneRunSums::installedCoolingCoils)), peak.hour);
    }
    if (anyRoomCooling != 0) {
        const CDesignPeak peak = HighestSimultaneous([](const CZone& zone, int i) {
            return zone.GetStepArrays().coolingPower[static_cast<std::size_t>(i)];
        });
        rows.Add("Maks. samtidig effekt lokal kjøling (alle soner)", FormatPowerText(peak.value), peak.hour);
        rows.Add("Totalt installert effekt lokal kjøling",
                 FormatPowerText(SumInstalled(&CZoneRunSums::installedRoomCooling)), peak.hour);
    }
    // Here the value is that of a single zone, whose name goes into the row's label.
    const CZoneExtreme air = HighestOfZones(&CZone::GetDayMaxAirTemperature);
    rows.Add(FormatString("Maksimal romlufttemperatur (%s):", air.zoneName.c_str()),
             FormatDecimalComma("%.1f °C", air.value), air.hour);
    const CZoneExtreme operative = HighestOfZones(&CZone::GetDayMaxOperativeTemperature);
    rows.Add(FormatString("Maksimal operativ temperatur (%s)", operative.zoneName.c_str()),
             FormatDecimalComma("%.1f °C", operative.value), operative.hour);
    const CZoneExtreme co2 = HighestOfZones(&CZone::GetDayMaxCO2);
    rows.Add(FormatString("Maksimal CO2 konsentrasjon (%s)", co2.zoneName.c_str()),
             FormatNumber("%.0f PPM", co2.value), co2.hour);
    return MakeDesignTable(rows);
}

std::unique_ptr<CTable> CSummerSim::BuildSettingsTable() {
    CSettingsRows rows;
    AddDateRows(rows);
    AddOccupantRows(rows);
    // Type 1 is the run's own climate and lists its temperatures. Otherwise one row names the
    // location's set, N50 for 0 and N20 for any other value.
    if (climateType == 1) {
        AddOwnClimateHead(rows);
        rows.Add("Maksimaltemperatur [°C]", FormatDecimalComma("%.1f", highestTemperature));
        rows.Add("Mimimumstemperatur [°C]", FormatDecimalComma("%.1f", lowestTemperature));
        AddOwnClimateTail(rows);
    } else {
        rows.Add(designSet == 0 ? "Bruker dim. klimadata fra database (N50)"
                                : "Bruker dim. klimadata fra database (N20)",
                 "-");
    }
    return MakeSettingsTable("Inndata sommersimulering", rows);
}

// The solar panels' production chart. Panels past the sixteen colours continue with colours the
// chart does not use yet.
std::unique_ptr<CGraph> CSummerSim::BuildMonthlyTables(std::span<const float, 97> times) {
    std::vector<CDayPoints> curves;
    std::vector<std::string> names;
    for (const CInputPage* element : otherItems) {
        // The list can hold elements other than panels, and these are passed over. Name and curve
        // are added together, so the same index means the same panel in both.
        if (const auto* panel = dynamic_cast<const CSolarPanel*>(element)) {
            names.push_back(panel->GetNameText());
            curves.push_back(panel->GetQuarterProduction());
        }
    }
    // Found from all curves before the chart is made, because the axis step depends on it too.
    const float top = DayAxisTop(HighestPoint(curves));
    return MakeDesignDayChart({"Energiproduksjon solceller (PV)", "  [W]   ", kProductionItem}, names,
                              ChartColours(kPanelColours, curves.size()), curves, times, top,
                              ProductionAxisStep(top));
}

CDesignDaySim::CBuildingReport CSummerSim::GetBuildingReport() const {
    // The order matters: the report's number first, then the flag positions of the key figures and
    // the input tables.
    return {kSummerReport, kKeyFigures, kInputTables};
}

std::unique_ptr<CTable> CSummerSim::MakeZoneKeyTable(const CZone& zone) const {
    return zone.MakeSummerKeyTable();
}

std::unique_ptr<CTable> CSummerSim::MakeClimateInputTable() const {
    // A run without a climate gives no table but null.
    return climate != nullptr ? climate->AddSummerInputTable(*this) : nullptr;
}

std::span<CInputPage* const> CSummerSim::GetInputTablePanels() const {
    // A view of the run's own list, not a copy, and unfiltered, unlike the chart; it must not be
    // kept past a change to that list.
    return otherItems;
}
