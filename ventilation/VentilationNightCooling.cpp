// ventilation/VentilationNightCooling.cpp: the decision on night cooling that both kinds of ventilation
// share.
#include "ventilation/Ventilation.h"

#include "model/Zone.h"
#include "model/ZoneRun.h"

#include <algorithm>

namespace {

constexpr int kLastQuarter = kSlotsPerDay - 1;
// Of the three criteria on the day's temperatures, this many arm the night cooling.
constexpr int kCriteriaToArm = 2;

} // namespace

void CVentilation::FindNightCoolingPeriod(const CDaySchedule& flags, CNightCoolingState& state) {
    const auto first = std::find(flags.begin(), flags.end(), 1);
    if (first != flags.end()) {
        state.startIndex = static_cast<int>(first - flags.begin());
    }
    for (int i = kSlotsPerDay - 1; i >= 1; --i) {
        if (flags[static_cast<std::size_t>(i)] != 0) {
            state.stopIndex = (i + 1) % kSlotsPerDay;
            break;
        }
    }
}

// At the end of daily operation the day's temperatures decide whether to cool in the coming
// night, unless the next day is no operating day and the element does not cool before those.
// While armed, each quarter hour cools only when outdoor air cools the room and neither the
// supply nor the room gets too cold; the next start of operation disarms.
int CVentilation::DecideNightCooling(IZoneRun& run, const CNightCoolingLimits& limits,
                                     CNightCoolingState& state, int q, float roomTemp) const {
    if (state.armed == 0 && q == state.stopIndex &&
        (Zone().IsNonOperatingNextDay(run) == 0 || limits.beforeHoliday != 0) &&
        MeetsNightCoolingCriteria(run, limits, state) != 0) {
        state.armed = 1;
    }
    if (state.armed != 0 && q == state.startIndex) {
        state.active = 0;
        state.armed = 0;
    }
    if (state.armed != 0) {
        const float supply = limits.fanHeat + run.GetClimateBlock().outdoorTemp[static_cast<std::size_t>(q)];
        const bool tooCold =
            supply < limits.minSupplyTemp || roomTemp < supply || roomTemp < limits.minRoomTemp;
        state.active = tooCold ? 0 : 1;
    }
    return state.active;
}

// The day's operating period up to its end (the end of the day when it runs past midnight); a
// period without quarter hours meets no criterion.
int CVentilation::MeetsNightCoolingCriteria(IZoneRun& run, const CNightCoolingLimits& limits,
                                            const CNightCoolingState& state) const {
    const int end = state.stopIndex < state.startIndex ? kLastQuarter : state.stopIndex;
    if (state.startIndex < 0 || end <= state.startIndex) {
        return 0;
    }
    const CDayCurve& room = Zone().GetCurves().airTemp;
    const auto& outdoor = run.GetClimateBlock().outdoorTemp;
    float outdoorSum = 0.0f;
    float roomSum = 0.0f;
    float roomMax = room[static_cast<std::size_t>(state.stopIndex)];
    for (int k = state.startIndex; k < end; ++k) {
        const auto i = static_cast<std::size_t>(k);
        outdoorSum += outdoor[i];
        roomSum += room[i];
        roomMax = std::max(roomMax, room[i]);
    }
    const auto count = static_cast<float>(end - state.startIndex);
    const int met = (limits.meanOutdoorTemp < outdoorSum / count ? 1 : 0) +
                    (limits.meanRoomTemp < roomSum / count ? 1 : 0) + (limits.maxRoomTemp < roomMax ? 1 : 0);
    return met >= kCriteriaToArm ? 1 : 0;
}
