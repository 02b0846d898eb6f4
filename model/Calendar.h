// model/Calendar.h: the calendar of 365 days: months, days of the year, hours of the year, dates as text.
#pragma once

#include <array>
#include <string>
#include <string_view>

class CTime;

inline constexpr int kDaysPerYear = 365;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kHoursPerYear = kDaysPerYear * kHoursPerDay;
// The runs step in quarter hours.
inline constexpr int kQuartersPerHour = 4;
inline constexpr int kQuartersPerDay = kHoursPerDay * kQuartersPerHour;
inline constexpr float kQuarterHour = 0.25f; // length of a step [h]

// Month lengths of a year without 29 February, and the day of the year each month starts on
// (0-based), with 365 after December.
inline constexpr std::array<int, 12> kMonthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
inline constexpr std::array<int, 13> kMonthStarts{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// The month names the XML files store.
inline constexpr std::array<std::string_view, 12> kMonthNames{
    "Januar", "Februar", "Mars", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
    "Desember"};
// The first day of each month as a date is written ("1. mai").
inline constexpr std::array<std::string_view, 12> kMonthStartTexts{
    "1. januar", "1. februar", "1. mars",      "1. april",   "1. mai",      "1. juni",
    "1. juli",   "1. august",  "1. september", "1. oktober", "1. november", "1. desember"};

// Month 0-11 of an hour of the year; -1 below 0 or from 8760 on.
int MonthOfHour(int hourOfYear);
// Month 1-12 of a day of the year; 0 outside 0-364.
int MonthNumberOfDay(int dayOfYear);
// Day of the month 1-31 of a day of the year; 0 outside 0-364.
int DayOfMonth(int dayOfYear);

// Day of the year 0-364 of "dd.mm" (the point at position 1 or later); -1 when invalid.
int DayOfYearFromDate(std::string_view text);
// "%02d.%02d" of day and month; "00.00" outside 0-364.
std::string FormatDayOfYear(int dayOfYear);
// "%02d/%02d" of day and month; "00/00" outside 0-364.
std::string FormatDayMonthSlash(int dayOfYear);

// "dd.mm.yyyy" of a real day with 1900 < year < 2100 (29 February in leap years): 1 and midnight
// of that day in `time`; 0 and `time` unchanged otherwise.
int ParseDate(std::string_view text, CTime& time);

// "%02d:%02d" of decimal hours, rounded to whole minutes first (7.999 gives "08:00");
// "--:--" for a value that is no time (not finite, or beyond a million hours).
std::string FormatHoursMinutes(float hours);

// The name of month 0-11 in lower case ("mai"), as project XML writes months; empty outside.
std::string LowerCaseMonthName(int month);
// A day of the year 0-364 as a date is written ("16. januar"); empty outside.
std::string DayMonthText(int dayOfYear);
// The first day of month 0-11 as a date is written ("1. mai"); empty outside.
std::string MonthStartText(int month);
// Index 0-11 of a lower-case month name; 0 when no name matches.
int MonthFromName(std::string_view lowerCaseName);
