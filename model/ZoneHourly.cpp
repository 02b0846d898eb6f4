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

bool WithSolarColumns(const IYearReportRun& run, int solarPanels) {
    return solarPanels != 0 && run.GetHourlyFlag(kSolarPanelHourlyFlag) != 0;
}

} // namespace

void CZone::WriteHourlyValues(const IYearReportRun& run, CHourlyTextFile& file, int solarPanels) const {
    file.WriteString("\n\nSone: " + GetNameText() + "\n\n");
    file.WriteString(WriteHourlyHeader(run, solarPanels));
    for (int day = 0; day < kDaysPerYear; ++day) {
        for (int hour = 0; hour < kHoursPerDay; ++hour) {
            file.WriteString(WriteHourlyRow(run, solarPanels, day, hour));
        }
    }
}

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
    const int hourOfYear = day * kHoursPerDay + hour;
    const auto index = static_cast<std::size_t>(hourOfYear);
    for (const CHourlyColumn& column : kHourlyColumns) {
        if (run.GetHourlyFlag(column.flag) == 0) {
            continue;
        }
        float value = 0.0f;
        if (column.series == nullptr) {
            value = run.GetClimate() != nullptr ? run.GetClimate()->GetHourTemperature(day, hour) : 0.0f;
        } else if (hourlySeries != nullptr && index < kHoursPerYear) {
            value = ((*hourlySeries).*column.series)[index];
        }
        row += FormatHourlyValue(column, value);
    }
    if (WithSolarColumns(run, solarPanels)) {
        row += FormatNumber("%.0f\t", SolarPanelProduction(run, hourOfYear) * kWattsPerKilowatt);
        row += FormatNumber("%.0f\t", GetHourlyValue(hourOfYear) * kWattsPerKilowatt);
    }
    return row + "\n";
}

// What the energy supply turns the hour's net energy into, plus the electricity the zone uses
// itself. The heat the extract-air heat pumps cover is taken off the heating they serve, and
// their electricity added. Without an energy supply only the zone's own electricity counts.
float CZone::GetHourlyValue(int hourOfYear) const {
    const int month = MonthOfHour(hourOfYear);
    if (hourlySeries == nullptr || month < 0) {
        return 0.0f;
    }
    const CZoneHourlySeries& s = *hourlySeries;
    const auto h = static_cast<std::size_t>(hourOfYear);
    float base = s.lighting[h] + s.equipment[h] + s.fanPower[h] +
                 yearResults.energy.monthlyPumpPower[static_cast<std::size_t>(month)];
    float roomHeating = s.heatingPower[h];
    float heatingCoil = s.heatingCoil[h];
    float tapWater = s.tapWater[h];
    if (runFlags.hasExtractHeatPump != 0) {
        const auto& hp = s.heatPump;
        using namespace HeatPumpArray;
        roomHeating -= hp[kRoomHeating][h] + hp[kRoomHeating + kStage2][h];
        heatingCoil -= hp[kHeatingCoil][h] + hp[kHeatingCoil + kStage2][h];
        tapWater -= hp[kTapWater][h] + hp[kTapWater + kStage2][h];
        base += hp[kElectricity][h] + hp[kElectricity + kStage2][h];
    }
    const CProject* project = FindProject();
    const auto* factors =
        project != nullptr ? dynamic_cast<const IElectricityFactors*>(project->GetEnergySupply()) : nullptr;
    if (factors == nullptr) {
        return base / kWattsPerKilowatt;
    }
    return (factors->GetElFactorCoolingCoil() * s.coolingCoil[h] +
            factors->GetElFactorRoomCooling() * s.coolingPower[h] +
            factors->GetElFactorTapWater() * tapWater + factors->GetElFactorHeatingCoil() * heatingCoil +
            factors->GetElFactorRoomHeating() * roomHeating + base) /
           kWattsPerKilowatt;
}
