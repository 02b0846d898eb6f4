// model/Calendar.cpp: months, days and dates of the 365-day calendar.
#include "model/Calendar.h"

#include "platform/Numbers.h"
#include "platform/Time.h"

#include <cctype>
#include <cmath>

namespace {

struct CDayMonth {
    int day = 0;   // 1-31, 0 outside the year
    int month = 0; // 1-12, 0 outside the year
};

CDayMonth DayMonthOf(int dayOfYear) {
    if (dayOfYear < 0 || dayOfYear >= kDaysPerYear) {
        return {};
    }
    int month = 0;
    while (kMonthStarts[static_cast<std::size_t>(month + 1)] <= dayOfYear) {
        ++month;
    }
    return {dayOfYear - kMonthStarts[static_cast<std::size_t>(month)] + 1, month + 1};
}

bool IsValidDay(int day, int month) {
    return month >= 1 && month <= 12 && day >= 1 && day <= kMonthLengths[static_cast<std::size_t>(month - 1)];
}

// The integer at the start of `text` as the C library reads it: blanks, a sign, digits, and
// whatever follows ignored. Values past the range of a date are held at a large bound.
int LeadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    constexpr int kBound = 1000000;
    int value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value >= kBound ? kBound : value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

// The text before the first '.' and the text after it; no point gives npos in `point`.
struct CSplit {
    std::string_view before;
    std::string_view after;
    std::size_t point = std::string_view::npos;
};

CSplit SplitAtPoint(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return {text, {}, point};
    }
    return {text.substr(0, point), text.substr(point + 1), point};
}

} // namespace

int MonthOfHour(int hourOfYear) {
    if (hourOfYear < 0 || hourOfYear >= kHoursPerYear) {
        return -1;
    }
    int month = 0;
    while (kMonthStarts[static_cast<std::size_t>(month + 1)] * 24 <= hourOfYear) {
        ++month;
    }
    return month;
}

int MonthNumberOfDay(int dayOfYear) {
    return DayMonthOf(dayOfYear).month;
}

int DayOfMonth(int dayOfYear) {
    return DayMonthOf(dayOfYear).day;
}

int DayOfYearFromDate(std::string_view text) {
    const CSplit split = SplitAtPoint(text);
    if (split.point == std::string_view::npos || split.point < 1) {
        return -1;
    }
    const int day = LeadingInteger(split.before);
    const int month = LeadingInteger(split.after);
    if (!IsValidDay(day, month)) {
        return -1;
    }
    return day + kMonthStarts[static_cast<std::size_t>(month - 1)] - 1;
}

std::string FormatDayOfYear(int dayOfYear) {
    const CDayMonth date = DayMonthOf(dayOfYear);
    return FormatString("%02d.%02d", date.day, date.month);
}

std::string FormatDayMonthSlash(int dayOfYear) {
    const CDayMonth date = DayMonthOf(dayOfYear);
    return FormatString("%02d/%02d", date.day, date.month);
}

int ParseDate(std::string_view text, CTime& time) {
    const CSplit first = SplitAtPoint(text);
    const CSplit second = SplitAtPoint(first.after);
    if (first.point == std::string_view::npos || second.point == std::string_view::npos) {
        return 0;
    }
    const int day = LeadingInteger(first.before);
    const int month = LeadingInteger(second.before);
    const int year = LeadingInteger(second.after);
    // The label writes its dates with this form; a leap day it wrote must read back.
    const bool leapDay = day == 29 && month == 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    if (year <= 1900 || year >= 2100 || !(IsValidDay(day, month) || leapDay)) {
        return 0;
    }
    time = CTime::FromLocal(year, month, day, 0, 0, 0);
    return 1;
}

std::string FormatHoursMinutes(float hours) {
    constexpr double kLargestHours = 1.0e6;
    if (!std::isfinite(hours) || std::fabs(hours) > kLargestHours) {
        return "--:--";
    }
    // Whole minutes first, so that a value just below the hour never shows 60 minutes.
    const long long minutes = static_cast<long long>(std::floor(static_cast<double>(hours) * 60.0 + 0.5));
    return FormatString("%02lld:%02lld", minutes / 60, minutes % 60);
}

std::string LowerCaseMonthName(int month) {
    if (month < 0 || month >= static_cast<int>(kMonthNames.size())) {
        return {};
    }
    std::string lower(kMonthNames[static_cast<std::size_t>(month)]);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

std::string DayMonthText(int dayOfYear) {
    const int month = MonthNumberOfDay(dayOfYear) - 1;
    return month < 0 ? std::string()
                     : FormatString("%d. %s", DayOfMonth(dayOfYear), LowerCaseMonthName(month).c_str());
}

std::string MonthStartText(int month) {
    return month >= 0 && month < 12 ? std::string(kMonthStartTexts[static_cast<std::size_t>(month)])
                                    : std::string();
}

int MonthFromName(std::string_view lowerCaseName) {
    for (int month = 0; month < static_cast<int>(kMonthNames.size()); ++month) {
        if (LowerCaseMonthName(month) == lowerCaseName) {
            return month;
        }
    }
    return 0;
}
