// model/Schedule.cpp: day schedules and operating periods.
#include "model/Schedule.h"

namespace {

constexpr float kSlotHours = 0.25f;

// Multiples of 0.25 are exact in float, so a slot's hour converts back to the same slot.
float SlotStart(int slot) { return static_cast<float>(slot) * kSlotHours; }

} // namespace

int IsTimeInPeriod(float t, float on, float off) {
    if (off > on) {
        return on <= t && t < off ? 1 : 0;
    }
    // Reached for on = off too, where one of the two tests holds for every hour. With 22 to 6,
    // hour 23 passes the first and hour 5 the second.
    return t >= on || t < off ? 1 : 0;
}

int FillSchedule(CDaySchedule& schedule, float on, float off) {
    for (int slot = 0; slot < kSlotsPerDay; ++slot) {
        // The slot's start alone decides: on = 8.1 leaves the slot at 8.00 off and begins at 8.25.
        schedule[static_cast<std::size_t>(slot)] = IsTimeInPeriod(SlotStart(slot), on, off);
    }
    return kSlotsPerDay;
}

int ScheduleMatchesPeriod(const CDaySchedule& schedule, float on, float off) {
    CDaySchedule expected{};
    FillSchedule(expected, on, off);
    return schedule == expected ? 1 : 0;
}

void GetSchedulePeriod(const CDaySchedule& schedule, float& on, float& off) {
    int slot = 0;
    while (slot < kSlotsPerDay && schedule[static_cast<std::size_t>(slot)] == 0) {
        ++slot;
    }
    // Without a slot on, the scan ends at 96, so both hours become 24.
    on = SlotStart(slot);
    while (slot < kSlotsPerDay && schedule[static_cast<std::size_t>(slot)] != 0) {
        ++slot;
    }
    off = SlotStart(slot);
}

namespace {

// Slots [first, last] all off.
bool IsOffBetween(const CDaySchedule& schedule, int first, int last) {
    for (int slot = first; slot <= last; ++slot) {
        if (schedule[static_cast<std::size_t>(slot)] != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

void GetXmlSchedulePeriod(const CDaySchedule& schedule, float& on, float& off) {
    GetSchedulePeriod(schedule, on, off);
    const bool wrapsMidnight = schedule.front() != 0 && schedule.back() != 0;
    // Past this check an off slot exists, which the backward scan below needs to stop.
    if (!wrapsMidnight || off >= 24.0f) {
        return;
    }
    const int firstOff = static_cast<int>(off / kSlotHours);
    int lastOff = kSlotsPerDay - 1;
    while (schedule[static_cast<std::size_t>(lastOff)] != 0) {
        --lastOff;
    }
    // Only a single gap makes one wrapping period: on until 6.00 and from 22.00 gives slots 24 to
    // 87 off, so `on` becomes 88 × 0.25 = 22.
    if (IsOffBetween(schedule, firstOff, lastOff)) {
        on = SlotStart(lastOff + 1);
    }
}

void FillXmlSchedule(CDaySchedule& schedule, float on, float off) {
    // Must come before FillSchedule, which takes equal hours as the whole day.
    if (on == 24.0f && off == 24.0f) {
        schedule.fill(0);
        return;
    }
    FillSchedule(schedule, on, off);
}

float GetScheduleHours(const CDaySchedule& schedule) {
    int slotsOn = 0;
    for (const int slot : schedule) {
        slotsOn += slot != 0 ? 1 : 0;
    }
    return static_cast<float>(slotsOn) * kSlotHours;
}

int IsMonthInRange(int m, int first, int last) {
    if (first <= last) {
        return first <= m && m <= last ? 1 : 0;
    }
    // From 10 to 4, month 12 passes the first test and month 2 the second.
    return m >= first || m <= last ? 1 : 0;
}
