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

// Builds the winter report's table of design values and its table of settings, and tells the base
// class which report and result flags belong to them. The design table draws on the zones' results
// and on the presence flags gathered during the run, so it needs a completed run. The settings
// table needs just the run's own fields. In both, rows are added in the order they are to appear.
constexpr int kWinterReport = 1; // "Resultater vintersimulering"

// The result flags of the input documentation and of the input tables.
constexpr int kKeyFigures = 11;
// Flags count from zero, so 11 and 12 are the last two of the thirteen and match the last two
// names in the XML attribute list.
constexpr int kInputTables = 12;

} // namespace

std::unique_ptr<CTable> CWinterSim::BuildDesignResultTable() {
    CDesignRows rows;
    // Equipment that no zone has gets no rows, instead of rows showing zero power.
    if (anyFrostProtection != 0) {
        const CDesignPeak peak =
            HighestSimultaneous([](const CZone& zone, int i) { return zone.SumVentilationValueWinter2(i); });
        rows.Add("Maks. samtidig effekt forvarmebatteri gjenvinner (alle soner)", FormatPowerText(peak.value),
                 peak.hour);
    }
    if (anyHeatingCoil != 0) {
        const CDesignPeak peak =
            HighestSimultaneous([](const CZone& zone, int i) { return zone.SumVentilationValueWinter(i); });
        rows.Add("Maks. samtidig effekt varmebatterier:", FormatPowerText(peak.value), peak.hour);
        // The member pointer selects which installed power is summed over the zones' run sums.
        rows.Add("Totalt installert effekt varmebatterier",
                 FormatPowerText(SumInstalled(&CZoneRunSums::installedHeatingCoils)), peak.hour);
    }
    if (anyRoomHeating != 0) {
        const CDesignPeak peak = HighestSimultaneous([](const CZone& zone, int i) {
            return zone.GetStepArrays().heatingPower[static_cast<std::size_t>(i)];
        });
        rows.Add("Maks. samtidig effekt romoppvarming:", FormatPowerText(peak.value), peak.hour);
        rows.Add("Totalt installert effekt romoppvarming",
                 FormatPowerText(SumInstalled(&CZoneRunSums::installedRoomHeating)), peak.hour);
    }
    // From here on the rows do not depend on equipment and are added for any building.
    const CZoneExtreme air = LowestOfZones(&CZone::GetDayMinAirTemperature);
    rows.Add("Min. romlufttemperatur:", FormatDecimalComma("%.1f °C", air.value), air.hour);
    const CZoneExtreme operative = LowestOfZones(&CZone::GetDayMinOperativeTemperature);
    rows.Add("Min. operativ temperatur:", FormatDecimalComma("%.1f °C", operative.value), operative.hour);
    const CZoneExtreme co2 = HighestOfZones(&CZone::GetDayMaxCO2);
    // This row's label names the zone where the highest value occurred; the two temperature rows
    // above give value and hour without a zone.
    rows.Add(FormatString("Maksimal CO2 konsentrasjon (%s)", co2.zoneName.c_str()),
             FormatNumber("%.0f PPM", co2.value), co2.hour);
    return MakeDesignTable(rows);
}

std::unique_ptr<CTable> CWinterSim::BuildSettingsTable() {
    CSettingsRows rows;
    AddDateRows(rows);
    // An option that is off leaves no row, so a missing row means the ordinary treatment of gains
    // or sun.
    if (constantGains != 0) {
        rows.Add("Simulering med konstant verdi for internlaster",
                 FormatDecimalComma("%.1f W/m²", constantGain));
    }
    if (noSun != 0) {
        rows.Add("Simulering uten soltilskudd", "-");
    }
    AddOccupantRows(rows);
    // Own temperatures are listed only when the run uses them. Otherwise one row says that
    // database values apply, so stored but unused figures do not appear in the report.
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

CDesignDaySim::CBuildingReport CWinterSim::GetBuildingReport() const {
    return {kWinterReport, kKeyFigures, kInputTables};
}

std::unique_ptr<CTable> CWinterSim::MakeZoneKeyTable(const CZone& zone) const {
    return zone.MakeWinterKeyTable();
}

std::unique_ptr<CTable> CWinterSim::MakeClimateInputTable() const {
    // Without a climate element there is no table, and the caller gets null.
    return climate != nullptr ? climate->AddWinterInputTable(*this) : nullptr;
}

// The winter report documents no solar panels.
std::span<CInputPage* const> CWinterSim::GetInputTablePanels() const {
    return {};
}
