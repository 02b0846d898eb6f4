// model/ZoneHourly.cpp: the zone's part of the year run's hourly text file, and its hourly electricity
// demand.
#include "model/Zone.h"

#include "model/HourlyColumns.h"
#include "model/HourlyTextFile.h"
#include "model/Project.h"
#include "model/ReportElements.h"
#include "platform/Numbers.h"
#include "reference/Climate.h"

#include <array>

namespace {

// Header and rows both ask this, so the two solar titles and the two solar values appear together
// or not at all.
bool WithSolarColumns(const IYearReportRun& run, int solarPanels) {
    return solarPanels != 0 && run.GetHourlyFlag(kSolarPanelHourlyFlag) != 0;
}

} // namespace

// The header is written once, then one row for each hour, day by day, so the row order alone
// follows the year.
void CZone::WriteHourlyValues(const IYearReportRun& run, CHourlyTextFile& file, int solarPanels) const {
    file.WriteString("\n\nSone: " + GetNameText() + "\n\n");
    file.WriteString(WriteHourlyHeader(run, solarPanels));
    for (int day = 0; day < kDaysPerYear; ++day) {
        for (int hour = 0; hour < kHoursPerDay; ++hour) {
            file.WriteString(WriteHourlyRow(run, solarPanels, day, hour));
        }
    }
}

// Walks the same column table with the same flags as WriteHourlyRow, which keeps each title above
// its values. A change to the selection or order in one must be made in the other.
std::string CZone::WriteHourlyHeader(const IYearReportRun& run, int solarPanels) const {
    std::string line(kHourlyTitleStart);
    for (const CHourlyColumn& column : kHourlyColumns) {
        if (run.GetHourlyFlag(column.flag) != 0) {
            line += column.title;
        }
    }
    if (WithSolarColumns(run, solarPanels)) {
        line += kSolarPanelHourlyTitles;
    }
    return line + "\n";
}

// Each value is followed by a tab, the last one too.
std::string CZone::WriteHourlyRow(const IYearReportRun& run, int solarPanels, int day, int hour) const {
    std::string row = FormatHourlyRowStart(day, hour);
    // Hours count from 0 through the year: day 31, hour 5 gives 31 * 24 + 5 = 749.
    const int hourOfYear = day * kHoursPerDay + hour;
    const auto index = static_cast<std::size_t>(hourOfYear);
    for (const CHourlyColumn& column : kHourlyColumns) {
        if (run.GetHourlyFlag(column.flag) == 0) {
            continue;
        }
        float value = 0.0f;
        const CHourlySeries* series = GetHourlySeries(column.series);
        // A negative series number marks a column taken from the run's climate instead of the
        // zone's own series. Without a climate, a series or a valid index the value stays 0 but is
        // still written, so later columns don't shift left.
        if (column.series < 0) {
            value = run.GetClimate() != nullptr ? run.GetClimate()->GetHourTemperature(day, hour) : 0.0f;
        } else if (series != nullptr && index < kHoursPerYear) {
            value = (*series)[index];
        }
        row += FormatHourlyValue(column, value);
    }
    if (WithSolarColumns(run, solarPanels)) {
        row += FormatNumber("%.0f\t", SolarPanelProduction(run, hourOfYear) * kWattsPerKilowatt);
        // GetHourlyValue has divided by kWattsPerKilowatt; multiplying again gives whole watts in
        // the file, so 1.234 is written as 1234.
        row += FormatNumber("%.0f\t", GetHourlyValue(hourOfYear) * kWattsPerKilowatt);
    }
    return row + "\n";
}

// What the energy supply turns the hour's net energy into, plus the electricity the zone uses
// itself. The heat the extract-air heat pumps cover is taken off the heating they serve, and
// their electricity added. Without an energy supply only the zone's own electricity counts.
float CZone::GetHourlyValue(int hourOfYear) const {
    const int month = MonthOfHour(hourOfYear);
    // Must come before the lookups below: a negative month would index the monthly pump power out
    // of bounds, and `at` checks only that a series exists, not that the hour lies within it.
    if (GetHourlySeries(HourlySeries::kHeatingPower) == nullptr || month < 0) {
        return 0.0f;
    }
    const auto h = static_cast<std::size_t>(hourOfYear);
    const auto at = [this, h](int index) {
        const CHourlySeries* series = GetHourlySeries(index);
        return series != nullptr ? (*series)[h] : 0.0f;
    };
    using namespace HourlySeries;
    // These terms are electricity already and get no supply factor. The pump power is one value
    // per month, added alike to each hour of that month.
    float base = at(kLighting) + at(kEquipment) + at(kFanPower) +
                 yearResults.energy.monthlyPumpPower[static_cast<std::size_t>(month)];
    float roomHeating = at(kHeatingPower);
    float heatingCoil = at(kHeatingCoil);
    float tapWater = at(kTapWater);
    // Done before the factors are applied, so the supply converts only the heat that remains. With
    // 3000 W room heating, 2000 W of it covered using 700 W, 1000 W goes on to the factor and 700
    // W to the base.
    if (runFlags.hasExtractHeatPump != 0) {
        roomHeating -= at(kHeatPump + HeatPumpArray::kRoomHeating);
        heatingCoil -= at(kHeatPump + HeatPumpArray::kHeatingCoil);
        tapWater -= at(kHeatPump + HeatPumpArray::kTapWater);
        base += at(kHeatPump + HeatPumpArray::kElectricity);
    }
    const CProject* project = FindProject();
    // The cast gives null both for a missing supply and for one that doesn't implement
    // IElectricityFactors, so both end in the base alone.
    const auto* factors =
        project != nullptr ? dynamic_cast<const IElectricityFactors*>(project->GetEnergySupply()) : nullptr;
    if (factors == nullptr) {
        return base / kWattsPerKilowatt;
    }
    // With a room heating factor of 0.5, 2000 W room heating, 300 W base and nothing else, this
    // gives (1000 + 300) / 1000 = 1.3 kW.
    return (factors->GetElFactorCoolingCoil() * at(kCoolingCoil) +
            factors->GetElFactorRoomCooling() * at(kCoolingPower) +
            factors->GetElFactorTapWater() * tapWater + factors->GetElFactorHeatingCoil() * heatingCoil +
            factors->GetElFactorRoomHeating() * roomHeating + base) /
           kWattsPerKilowatt;
}
