// reference/ClimateCalendar.h: the 365-day year of the climate data: months, days, hours.
#pragma once

#include <array>

constexpr int kDaysPerYear = 365;
constexpr int kHoursPerDay = 24;
constexpr int kMonthsPerYear = 12;

// First day (0-based) of each month, and the day after the year as the thirteenth entry.
constexpr std::array<int, 13> MonthStartDay{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 12> DaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr bool IsValidDay(int day) {
    return day >= 0 && day < kDaysPerYear;
}
constexpr bool IsValidHour(int hour) {
    return hour >= 0 && hour < kHoursPerDay;
}
constexpr bool IsValidMonth(int month) {
    return month >= 0 && month < kMonthsPerYear;
}
