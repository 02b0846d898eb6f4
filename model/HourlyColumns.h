// model/HourlyColumns.h: the columns of the year run's hourly text file, which the building's part and
// every zone's part share.
#pragma once

#include "model/Calendar.h"
#include "model/InputPage.h"
#include "model/ReportElements.h"
#include "model/ReportRun.h"
#include "model/ZoneRunState.h"
#include "platform/Numbers.h"

#include <array>
#include <string>
#include <string_view>

// A column of the file: its flag, its title and the zone's series it shows (HourlySeries; the
// outdoor temperature, which the climate gives, has none: -1). Temperatures have one decimal. The building's
// part sums the zones' series, and has no column of the zones' temperatures nor of their solar
// gain.
struct CHourlyColumn {
    int flag;
    std::string_view title;
    int series;
    bool temperature;
    bool building;
};

// In the order of the file; the heating coil comes before the room cooling.
inline constexpr std::array<CHourlyColumn, 13> kHourlyColumns{{
    {0, "\tUtetemp. [°C]", -1, true, true},
    {1, "\tLufttemp.[°C]", HourlySeries::kAirTemp, true, false},
    {2, "\tOp. temp.[°C]", HourlySeries::kOperativeTemp, true, false},
    {3, "\tTilluftstemp.[°C]", HourlySeries::kSupplyTemp, true, false},
    {4, "\tRomoppv.[W]", HourlySeries::kHeatingPower, false, true},
    {6, "\tVent.varme.[W]", HourlySeries::kHeatingCoil, false, true},
    {5, "\tRomkjøling [W]", HourlySeries::kCoolingPower, false, true},
    {7, "\tVent.kjøling [W]", HourlySeries::kCoolingCoil, false, true},
    {8, "\tSoltilskudd [W]", HourlySeries::kSolarGain, false, false},
    {9, "\tLuftmengde [m³/h]", HourlySeries::kExtractFlow, false, true},
    {10, "\tEffekt belysning [W]", HourlySeries::kLighting, false, true},
    {11, "\tEffekt utstyr [W]", HourlySeries::kEquipment, false, true},
    {12, "\tEffekt vifter [W]", HourlySeries::kFanPower, false, true},
}};

// The solar panels' production and the electricity demand, two columns in W.
inline constexpr int kSolarPanelHourlyFlag = 13;
inline constexpr std::string_view kSolarPanelHourlyTitles =
    "\tProduksjon solcellepaneler [W]\tEffektbehov el. [W]";
inline constexpr float kWattsPerKilowatt = 1000.0f;
// What every column-title line begins with.
inline constexpr std::string_view kHourlyTitleStart = "Måned\tDag\tTime";

// The start of the row of day 0–364, hour 0–23: month 1–12, day of the month 1–31 and hour, each
// followed by a tab.
inline std::string FormatHourlyRowStart(int day, int hour) {
    return FormatString("%d\t%d\t%d\t", MonthNumberOfDay(day), DayOfMonth(day), hour);
}

// A value of `column`, followed by a tab.
inline std::string FormatHourlyValue(const CHourlyColumn& column, float value) {
    return column.temperature ? FormatDecimalComma("%.1f\t", value) : FormatNumber("%.0f\t", value);
}

// The run's panels' production in hour 0–8759 of the year [kWh].
inline float SolarPanelProduction(const IYearReportRun& run, int hourOfYear) {
    float production = 0.0f;
    for (const CInputPage* panel : run.GetSolarPanels()) {
        if (const auto* report = dynamic_cast<const ISolarPanelReport*>(panel)) {
            production += report->GetHourlyProduction(hourOfYear);
        }
    }
    return production;
}
