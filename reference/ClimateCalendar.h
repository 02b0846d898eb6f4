// reference/ClimateCalendar.h: the 365-day year of the climate data: months, days, hours.
#pragma once

#include "model/Calendar.h"

#include <array>

inline constexpr int kMonthsPerYear = 12;

// First day (0-based) of each month, and the day after the year as the thirteenth entry; the
// month lengths. The model's calendar holds them.
inline constexpr const std::array<int, 13>& MonthStartDay = kMonthStarts;
inline constexpr const std::array<int, 12>& DaysInMonth = kMonthLengths;

constexpr bool IsValidDay(int day) {
    return day >= 0 && day < kDaysPerYear;
}
constexpr bool IsValidHour(int hour) {
    return hour >= 0 && hour < kHoursPerDay;
}
constexpr bool IsValidMonth(int month) {
    return month >= 0 && month < kMonthsPerYear;
}
