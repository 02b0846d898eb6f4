// model/Schedule.h: day schedules of 96 quarter hours and operating periods on a 24-hour clock.
#pragma once

#include <array>

inline constexpr int kSlotsPerDay = 96;

// One day of operating flags: slot i is 1 (on) or 0 (off) from i × 0.25 h to (i + 1) × 0.25 h.
using CDaySchedule = std::array<int, kSlotsPerDay>;

// 1 when hour `t` lies in the period [on, off); the period wraps past midnight when off ≤ on,
// so on = off is the whole day.
int IsTimeInPeriod(float t, float on, float off);

// Sets every slot from IsTimeInPeriod at its start; returns the number of slots, 96.
int FillSchedule(CDaySchedule& schedule, float on, float off);

// 1 when every slot equals what FillSchedule gives for (on, off).
int ScheduleMatchesPeriod(const CDaySchedule& schedule, float on, float off);

// `on` = hour of the first slot that is on (24 when none); `off` = hour of the first slot after
// it that is off (24 when the schedule stays on to midnight or has no slot on).
void GetSchedulePeriod(const CDaySchedule& schedule, float& on, float& off);

// The period a schedule is written as in project XML, one rule for every element: a single period
// that wraps midnight keeps its real start and end (22.00/6.00); an empty schedule is 24.00/24.00;
// a schedule of several periods keeps only the first from midnight (the format holds one period).
void GetXmlSchedulePeriod(const CDaySchedule& schedule, float& on, float& off);

// Fills a schedule read from project XML: 24.00/24.00 is the empty schedule the writer gives,
// anything else is FillSchedule's (equal hours = all day).
void FillXmlSchedule(CDaySchedule& schedule, float on, float off);

// 0.25 h for every slot that is not 0.
float GetScheduleHours(const CDaySchedule& schedule);

// 1 when month m lies in [first, last]; the range wraps over the new year when last < first.
int IsMonthInRange(int m, int first, int last);
