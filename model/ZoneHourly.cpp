// model/ZoneHourly.cpp: the zone's part of the year run's hourly text file, and its hourly electricity demand.
#include "model/Zone.h"

#include "model/HourlyTextFile.h"
#include "model/Project.h"
#include "model/ReportElements.h"
#include "platform/Numbers.h"
#include "reference/Climate.h"

#include <array>

namespace {

constexpr float kWattsPerKilowatt = 1000.0f;

// A column of the file: its flag, its title and the zone's series it shows (the outdoor
// temperature, which the climate gives, has none). Temperatures have one decimal.
struct CHourlyColumn {
    int flag;
    std::string_view title;
    CHourlySeries CZoneHourlySeries::*series;
    bool temperature;
};

// In the order of the file; the heating coil comes before the room cooling.
constexpr std::array<CHourlyColumn, 13> kHourlyColumns{{
    {0, "\tUtetemp. [°C]", nullptr, true},
    {1, "\tLufttemp.[°C]", &CZoneHourlySeries::airTemp, true},
    {2, "\tOp. temp.[°C]", &CZoneHourlySeries::operativeTemp, true},
    {3, "\tTilluftstemp.[°C]", &CZoneHourlySeries::supplyTemp, true},
    {4, "\tRomoppv.[W]", &CZoneHourlySeries::heatingPower, false},
    {6, "\tVent.varme.[W]", &CZoneHourlySeries::heatingCoil, false},
    {5, "\tRomkjøling [W]", &CZoneHourlySeries::coolingPower, false},
    {7, "\tVent.kjøling [W]", &CZoneHourlySeries::coolingCoil, false},
    {8, "\tSoltilskudd [W]", &CZoneHourlySeries::solarGain, false},
    {9, "\tLuftmengde [m³/h]", &CZoneHourlySeries::extractFlow, false},
    {10, "\tEffekt belysning [W]", &CZoneHourlySeries::lighting, false},
    {11, "\tEffekt utstyr [W]", &CZoneHourlySeries::equipment, false},
    {12, "\tEffekt vifter [W]", &CZoneHourlySeries::fanPower, false},
}};

// The solar panels' production and the zone's electricity demand, two columns.
constexpr int kSolarPanelFlag = 13;
constexpr std::string_view kSolarPanelTitles = "\tProduksjon solcellepaneler [W]\tEffektbehov el. [W]";

bool WithSolarColumns(const IYearReportRun& run, int solarPanels) {
    return solarPanels != 0 && run.GetHourlyFlag(kSolarPanelFlag) != 0;
}

// The panels' production in hour `hour` of the year [kWh].
float SolarProduction(const IYearReportRun& run, int hour) {
    float production = 0.0f;
    for (const CInputPage* panel : run.GetSolarPanels()) {
        if (const auto* report = dynamic_cast<const ISolarPanelReport*>(panel)) {
            production += report->GetHourlyProduction(hour);
        }
    }
    return production;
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
    std::string line = "Måned\tDag\tTime";
    for (const CHourlyColumn& column : kHourlyColumns) {
        if (run.GetHourlyFlag(column.flag) != 0) {
            line += column.title;
        }
    }
    if (WithSolarColumns(run, solarPanels)) {
        line += kSolarPanelTitles;
    }
    return line + "\n";
}

// Each value is followed by a tab, the last one too.
std::string CZone::WriteHourlyRow(const IYearReportRun& run, int solarPanels, int day, int hour) const {
    std::string row = FormatString("%d\t%d\t%d\t", MonthNumberOfDay(day), DayOfMonth(day), hour);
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
        row += column.temperature ? FormatDecimalComma("%.1f\t", value) : FormatNumber("%.0f\t", value);
    }
    if (WithSolarColumns(run, solarPanels)) {
        row += FormatNumber("%.0f\t", SolarProduction(run, hourOfYear) * kWattsPerKilowatt);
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
    return (factors->GetElFactorCoolingCoil() * s.coolingCoil[h] + factors->GetElFactorRoomCooling() * s.coolingPower[h] +
            factors->GetElFactorTapWater() * tapWater + factors->GetElFactorHeatingCoil() * heatingCoil +
            factors->GetElFactorRoomHeating() * roomHeating + base) /
           kWattsPerKilowatt;
}
