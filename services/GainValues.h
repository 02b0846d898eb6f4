// services/GainValues.h: the monthly values and schedules that the internal gains and the occupants store.
#pragma once

#include "model/Schedule.h"

#include <array>
#include <cstddef>

// Twelve monthly values, index 0 January.
using CMonthValues = std::array<float, 12>;

// A month's schedule: its 96 quarter hours (1 in operating time) and a 97th entry that is no
// part of the day; only the clipboard text and the measure copies carry that one.
struct CGainSchedule {
    CDaySchedule day{};
    int extra = 0;

    bool operator==(const CGainSchedule&) const = default;
};
using CMonthSchedules = std::array<CGainSchedule, 12>;

// The month whose values stand for month `month` (0–11): the month itself when each month has
// its own values (`perMonth` not 0), else January.
constexpr std::size_t MonthInUse(int perMonth, int month) {
    return perMonth != 0 ? static_cast<std::size_t>(month) : 0;
}
