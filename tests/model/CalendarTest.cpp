// The 365-day calendar: months, days, hours of the year and dates as text.
#include "model/Calendar.h"

#include "platform/Time.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Checks the calendar functions against tables of inputs and expected results, with the cases
// placed on both sides of each limit. The functions are independent of each other and need no
// fixture. Hours, days of the year and month indexes count from 0, so hour 744 = 31 * 24 is the
// first of month 1, while the printed month and day count from 1. Hours outside 0 to 8759 give -1.
TEST(Calendar, MonthOfHourFollowsTheMonthEnds) {
    const std::pair<int, int> cases[] = {{-1, -1},  {0, 0},     {743, 0},   {744, 1},   {1415, 1},
                                         {1416, 2}, {8015, 10}, {8016, 11}, {8759, 11}, {8760, -1}};
    for (const auto& [hour, month] : cases) {
        SCOPED_TRACE(hour);
        EXPECT_EQ(MonthOfHour(hour), month);
    }
}

TEST(Calendar, DaysOfTheYearGiveMonthAndDayOfTheMonth) {
    // The year has no leap day: day 58 is 28 February and day 59 = 31 + 28 is 1 March. Days
    // outside 0 to 364 give zeros and "00.00" instead of an error.
    const struct {
        int dayOfYear;
        int month;
        int day;
        const char* point;
        const char* slash;
    } cases[] = {
        {0, 1, 1, "01.01", "01/01"},     {30, 1, 31, "31.01", "31/01"}, {31, 2, 1, "01.02", "01/02"},
        {58, 2, 28, "28.02", "28/02"},   {59, 3, 1, "01.03", "01/03"},  {181, 7, 1, "01.07", "01/07"},
        {364, 12, 31, "31.12", "31/12"}, {365, 0, 0, "00.00", "00/00"}, {-1, 0, 0, "00.00", "00/00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dayOfYear);
        EXPECT_EQ(MonthNumberOfDay(c.dayOfYear), c.month);
        EXPECT_EQ(DayOfMonth(c.dayOfYear), c.day);
        EXPECT_EQ(FormatDayOfYear(c.dayOfYear), c.point);
        EXPECT_EQ(FormatDayMonthSlash(c.dayOfYear), c.slash);
    }
}

TEST(Calendar, DayOfYearFromDateReadsDayAndMonth) {
    // A year after the second point does not matter: 5 June is 151 + 4 = 155. The long number does
    // not fit in a 32-bit int and must be refused, not wrapped into a valid day.
    const std::pair<const char*, int> cases[] = {
        {"01.01", 0},  {"31.12", 364}, {"1.3", 59}, {"5.6.2020", 155}, {"29.02", -1}, {".05", -1},
        {"32.01", -1}, {"01.13", -1},  {"0.1", -1}, {"0101", -1},      {"", -1},      {"99999999999.1", -1},
    };
    for (const auto& [text, day] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DayOfYearFromDate(text), day);
    }
}

TEST(Calendar, ParseDateTakesDatesOfTheTwentiethAndTwentyFirstCenturies) {
    CTime time(123);
    EXPECT_EQ(ParseDate("17.05.2012", time), 1);
    EXPECT_EQ(time, CTime::FromLocal(2012, 5, 17, 0, 0, 0));
    EXPECT_EQ(ParseDate("29.02.2000", time), 1) << "a leap day written by the program reads back";
    EXPECT_EQ(time, CTime::FromLocal(2000, 2, 29, 0, 0, 0));
    const CTime kept = time;
    // Here the year counts, unlike in the 365-day functions: 2013 has no leap day, and a date
    // without a year is refused. A refused text leaves the caller's time as it was.
    for (const char* bad :
         {"29.02.2013", "30.02.2012", "01.01.1900", "01.01.2100", "31.04.2000", "01.01", "x.y.z"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(ParseDate(bad, time), 0);
        EXPECT_EQ(time, kept);
    }
}

TEST(Calendar, HoursAndMinutesAreRoundedToWholeMinutesFirst) {
    // 7.999 h is 479.94 minutes, rounded to 480 and then split into 08:00; splitting first would
    // give 07:60. Values that are not finite or far too large give dashes.
    const std::pair<float, const char*> cases[] = {
        {7.5f, "07:30"},
        {7.999f, "08:00"},
        {0, "00:00"},
        {23.75f, "23:45"},
        {12.0083f, "12:00"},
        {12.0084f, "12:01"},
        {24, "24:00"},
        {std::numeric_limits<float>::quiet_NaN(), "--:--"},
        {std::numeric_limits<float>::infinity(), "--:--"},
        {1.0e30f, "--:--"},
    };
    for (const auto& [hours, text] : cases) {
        SCOPED_TRACE(hours);
        EXPECT_EQ(FormatHoursMinutes(hours), text);
    }
}

TEST(Calendar, MonthFromNameLooksUpLowerCaseNames) {
    EXPECT_EQ(MonthFromName("januar"), 0);
    EXPECT_EQ(MonthFromName("mai"), 4);
    EXPECT_EQ(MonthFromName("desember"), 11);
    // A name that is not found gives 0, the same as "januar", so the result cannot tell the two
    // apart.
    EXPECT_EQ(MonthFromName("Desember"), 0);
    EXPECT_EQ(MonthFromName("december"), 0);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
