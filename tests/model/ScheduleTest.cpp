// Day schedules and operating periods.
#include "model/Schedule.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// The slots set, as half-open ranges [first, last + 1).
std::vector<std::pair<int, int>> OnRanges(const CDaySchedule& schedule) {
    std::vector<std::pair<int, int>> ranges;
    // Slots are visited in ascending order, so a set slot either continues the last range or opens
    // a new one. Any non-zero value counts as set. A night period from 22 to 6 comes out as two
    // ranges, {0, 24} and {88, 96}, since nothing is joined across midnight.
    for (int slot = 0; slot < kSlotsPerDay; ++slot) {
        if (schedule[slot] == 0) {
            continue;
        }
        if (!ranges.empty() && ranges.back().second == slot) {
            ranges.back().second = slot + 1;
        } else {
            ranges.emplace_back(slot, slot + 1);
        }
    }
    return ranges;
}

TEST(Schedule, FillScheduleSetsTheSlotsOfThePeriod) {
    // A slot is a quarter of an hour, so 7 to 17 is slots 28 to 67. A slot is set when its start
    // lies in the period: 7.1 * 4 = 28.4 leaves slot 28 out, and 16.9 * 4 = 67.6 keeps slot 67 in.
    // Equal hours, as in 8 to 8, fill the whole day.
    const struct {
        float on;
        float off;
        std::vector<std::pair<int, int>> ranges;
        float periodOn;
        float periodOff;
    } cases[] = {
        {7, 17, {{28, 68}}, 7, 17},
        {22, 6, {{0, 24}, {88, 96}}, 0, 6},
        {8, 8, {{0, 96}}, 0, 24},
        {7.1f, 16.9f, {{29, 68}}, 7.25f, 17},
        {0, 24, {{0, 96}}, 0, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.on << "-" << c.off);
        CDaySchedule schedule{};
        EXPECT_EQ(FillSchedule(schedule, c.on, c.off), 96);
        EXPECT_EQ(OnRanges(schedule), c.ranges);
        EXPECT_EQ(ScheduleMatchesPeriod(schedule, c.on, c.off), 1);
        float on = -1;
        float off = -1;
        // The period read back is in whole quarters and starts at the first set slot, so the night
        // case gives 0 to 6 and not 22 to 6.
        GetSchedulePeriod(schedule, on, off);
        EXPECT_EQ(on, c.periodOn);
        EXPECT_EQ(off, c.periodOff);
    }
}

TEST(Schedule, PeriodOfAnAllOffScheduleIsMidnightToMidnightAndHoursCountSetSlots) {
    CDaySchedule schedule{};
    float on = 0;
    float off = 0;
    GetSchedulePeriod(schedule, on, off);
    // Both hours start at 0, so the 24s must have been written by the call.
    EXPECT_EQ(on, 24);
    EXPECT_EQ(off, 24);
    EXPECT_EQ(GetScheduleHours(schedule), 0);
    FillSchedule(schedule, 7, 17);
    EXPECT_EQ(GetScheduleHours(schedule), 10);
    // A slot value of 2 adds one quarter like any other set slot: 10 + 0.25 hours. It also lies
    // outside 7 to 17, which ends the match with that period.
    schedule[0] = 2;
    EXPECT_EQ(GetScheduleHours(schedule), 10.25f);
    EXPECT_EQ(ScheduleMatchesPeriod(schedule, 7, 17), 0);
}

TEST(Schedule, XmlPeriodKeepsANightPeriodAndAnEmptyScheduleThroughTheRoundTrip) {
    CDaySchedule severalPeriods{};
    FillSchedule(severalPeriods, 22, 6);
    severalPeriods[48] = 1; // 12:00-12:15 as well: the format keeps the first period only
    // The XML period joins a run that crosses midnight, so night gives 22 to 6. In "several" the
    // extra noon run prevents that, and only 0 to 6 survives. An empty day is 24 to 24 and must
    // read back empty, although FillSchedule takes equal hours as a full day.
    const struct {
        const char* name;
        CDaySchedule schedule;
        float on;
        float off;
        std::vector<std::pair<int, int>> readBack;
    } cases[] = {
        {"day", [] { CDaySchedule s{}; FillSchedule(s, 7, 17); return s; }(), 7, 17, {{28, 68}}},
        {"night", [] { CDaySchedule s{}; FillSchedule(s, 22, 6); return s; }(), 22, 6,
         {{0, 24}, {88, 96}}},
        {"all day", [] { CDaySchedule s{}; s.fill(1); return s; }(), 0, 24, {{0, 96}}},
        {"empty", CDaySchedule{}, 24, 24, {}},
        {"to midnight", [] { CDaySchedule s{}; FillSchedule(s, 18, 24); return s; }(), 18, 24,
         {{72, 96}}},
        {"several", severalPeriods, 0, 6, {{0, 24}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float on = -1;
        float off = -1;
        GetXmlSchedulePeriod(c.schedule, on, off);
        EXPECT_EQ(on, c.on);
        EXPECT_EQ(off, c.off);
        CDaySchedule readBack{};
        // Starting from a full day shows that FillXmlSchedule also clears the slots outside the
        // period.
        readBack.fill(1);
        FillXmlSchedule(readBack, on, off);
        EXPECT_EQ(OnRanges(readBack), c.readBack);
    }
}

TEST(Schedule, TimeAndMonthRangesWrapPastTheirEnd) {
    // The start hour belongs to the period and the end hour does not, also when the period passes
    // midnight.
    EXPECT_EQ(IsTimeInPeriod(17, 7, 17), 0);
    EXPECT_EQ(IsTimeInPeriod(7, 7, 17), 1);
    EXPECT_EQ(IsTimeInPeriod(23.75f, 22, 6), 1);
    EXPECT_EQ(IsTimeInPeriod(6, 22, 6), 0);
    // October to March runs over the new year, so January is inside and May is outside.
    EXPECT_EQ(IsMonthInRange(1, 10, 3), 1);
    EXPECT_EQ(IsMonthInRange(5, 10, 3), 0);
    EXPECT_EQ(IsMonthInRange(10, 10, 3), 1);
    EXPECT_EQ(IsMonthInRange(4, 4, 9), 1);
    EXPECT_EQ(IsMonthInRange(10, 4, 9), 0);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
