// ventilation/CAVNightCooling.cpp: the constant-air-volume element's night cooling with outdoor air.
#include "ventilation/CAV.h"

#include "model/Zone.h"
#include "model/ZoneRun.h"

#include <algorithm>

namespace {

constexpr int kLastQuarter = kSlotsPerDay - 1;
// Of the three criteria on the day's temperatures, this many arm the night cooling.
constexpr int kCriteriaToArm = 2;

} // namespace

// At the end of daily operation the day's temperatures decide whether to cool in the coming
// night, unless the next day is no operating day and the element does not cool before those.
// While armed, each quarter hour cools only when outdoor air cools the room and neither the
// supply nor the room gets too cold; the next start of operation disarms.
int CCAV::DecideNightCooling(IZoneRun& run, const CQuarter& s) {
    if (values.nightCoolingOn == 0) {
        return 0;
    }
    CRunState& r = runState;
    const int q = static_cast<int>(s.q);
    if (r.nightCoolingArmed == 0 && q == r.stopIndex &&
        (Zone().IsNonOperatingNextDay(run) == 0 || values.nightCoolingHoliday != 0) &&
        MeetsNightCoolingCriteria(run) != 0) {
        r.nightCoolingArmed = 1;
    }
    if (r.nightCoolingArmed != 0 && q == r.startIndex) {
        r.nightCoolingActive = 0;
        r.nightCoolingArmed = 0;
    }
    if (r.nightCoolingArmed != 0) {
        const float supply = values.sfpOff * kFanHeatPerSfp + run.GetClimateBlock().outdoorTemp[s.q];
        const bool tooCold = supply < values.minSupplyTempNightCooling || s.roomTemp < supply ||
                             s.roomTemp < values.minRoomTempNightCooling;
        r.nightCoolingActive = tooCold ? 0 : 1;
    }
    return r.nightCoolingActive;
}

// The day's operating period up to its end (the end of the day when it runs past midnight); a
// period without quarter hours meets no criterion.
int CCAV::MeetsNightCoolingCriteria(IZoneRun& run) const {
    const CRunState& r = runState;
    const int end = r.stopIndex < r.startIndex ? kLastQuarter : r.stopIndex;
    if (end <= r.startIndex) {
        return 0;
    }
    const CDayCurve& room = Zone().GetCurves().airTemp;
    const auto& outdoor = run.GetClimateBlock().outdoorTemp;
    float outdoorSum = 0.0f;
    float roomSum = 0.0f;
    float roomMax = room[static_cast<std::size_t>(r.stopIndex)];
    for (int k = r.startIndex; k < end; ++k) {
        const auto i = static_cast<std::size_t>(k);
        outdoorSum += outdoor[i];
        roomSum += room[i];
        roomMax = std::max(roomMax, room[i]);
    }
    const auto count = static_cast<float>(end - r.startIndex);
    const int met = (values.extTempNightCooling < outdoorSum / count ? 1 : 0) +
                    (values.roomTempNightCooling < roomSum / count ? 1 : 0) +
                    (values.maxRoomTempNightCooling < roomMax ? 1 : 0);
    return met >= kCriteriaToArm ? 1 : 0;
}

// Outdoor air through both fans at the night flows, warmed only by the fans; the extract side
// replaces what the step booked before, and room heating stays off in the quarter hour. The heat
// pump offers nothing meanwhile.
void CCAV::RunNightCooling(const CQuarter& s) {
    const CRunState& r = runState;
    const float fanHeat = values.sfpOff * kFanHeatPerSfp;
    const float supplyTemp = s.outdoorTemp + fanHeat;
    const float g = r.nightSupplyConductance;
    CZone& zone = Zone();
    CZoneStepTerms& terms = zone.GetStepTerms();
    dayArrays.supplyFlow[s.q] = g / kAirHeatCapacity;
    terms.supplyFlow += dayArrays.supplyFlow[s.q];
    dayArrays.supplyTemp[s.q] = supplyTemp;
    terms.ventilationHeatFlow += supplyTemp * g;
    terms.moistureSupply += g * s.outdoorHumidity / kAirHeatCapacity;
    terms.ventilationConductance += r.nightExtractConductance - s.extractConductance;
    terms.extractFlow -= dayArrays.extractFlow[s.q];
    dayArrays.extractFlow[s.q] = r.nightExtractConductance / kAirHeatCapacity;
    terms.extractFlow += dayArrays.extractFlow[s.q];
    dayArrays.fanPower[s.q] =
        std::max(dayArrays.extractFlow[s.q], dayArrays.supplyFlow[s.q]) * values.sfpOff / 3.6f;
    CZoneStepArrays& arrays = zone.GetStepArrays();
    arrays.fanHeat[s.q] += fanHeat * g;
    arrays.ventilationLoss[s.q] += (s.roomTemp - s.outdoorTemp) * g;
    terms.nightCooling = 1;
    heatPumpStages = {};
}
