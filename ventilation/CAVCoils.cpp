// ventilation/CAVCoils.cpp: the constant-air-volume element's heating coil and its cooling coil with
// dehumidification.
#include "ventilation/CAV.h"

#include "model/ZoneRun.h"
#include "reference/MoistAir.h"

#include <algorithm>
#include <cmath>

namespace {

// Latent heat of the condensed water per air heat capacity: [Wh/(m³·g/kg)].
constexpr float kLatentHeat = 0.86f;
// The humidity ratio [g/kg] of saturated air is the saturation pressure [Pa] divided by this.
constexpr float kSaturationPressurePerHumidity = 160.8f;

// The humidity ratio of the air leaving a wet coil with apparatus dew point `adp` [°C] [g/kg]: the
// bypassed share keeps the inlet's `humidity`.
float WetCoilOutletHumidity(float adp, float humidity, float bypass) {
    const float saturated = SaturationPressure(adp) / kSaturationPressurePerHumidity;
    return (humidity - saturated) * bypass + saturated;
}

float ApparatusDewPoint(float inlet, float outlet, float bypass) {
    return (outlet - bypass * inlet) / (1.0f - bypass);
}

// The outlet temperature at which a wet coil removes exactly `maxPower` [W] from air at `inlet`
// [°C] and `humidity` [g/kg] with conductance `conductance` [W/K], with the saturation humidity
// taken as 4.052 + 0.19013 t + 0.01691 t² g/kg: the root of T² + bT + c = 0, or 0 without one.
float PowerLimitedOutlet(float inlet, float humidity, float bypass, float maxPower, float conductance) {
    const float k = conductance / CCAV::kAirHeatCapacity;
    const float keep = 1.0f - bypass;
    const float b = ((0.19013f - bypass * 0.03382f * inlet / keep) * kLatentHeat + CCAV::kAirHeatCapacity) *
                    keep / 0.0145426f;
    const float bypassed = bypass * inlet;
    const float c = ((bypass * humidity + 0.01691f * bypassed * bypassed / keep + keep * 4.052f -
                      bypass * 0.19013f * inlet - humidity) *
                         kLatentHeat +
                     maxPower / k - CCAV::kAirHeatCapacity * inlet) *
                    keep / 0.0145426f;
    if (!(4.0f * c <= b * b)) {
        return 0.0f;
    }
    return (std::sqrt(b * b - 4.0f * c) - b) / 2.0f;
}

} // namespace

// The coil brings the supply air up to its set point, in a run that limits powers only as far
// as its capacity reaches.
void CCAV::RunHeatingCoil(IZoneRun& run, const CQuarter& s, CAirState& air) {
    const float g = s.supplyConductance;
    if (!(air.temperature < s.setPoint) || values.heatingCoilOn == 0 || !(g > 0.0f)) {
        return;
    }
    float& power = dayArrays.heatingCoil[s.q];
    const float need = (s.setPoint - air.temperature) * g;
    const float capacity = s.area * values.heatingCoilCap;
    if (run.IsPowerLimited() != 0 && capacity < need) {
        power += capacity;
        air.temperature += capacity / g;
    } else {
        power += need;
        air.temperature = s.setPoint;
    }
    if (values.heatingCoilWater != 0) {
        runState.heatingCoilMonths[static_cast<std::size_t>(s.month)] = 1;
        maxHeatingCoilPower = std::max(maxHeatingCoilPower, power);
    }
}

void CCAV::RunCoolingCoil(IZoneRun& run, const CQuarter& s, CAirState& air) {
    if (!(air.temperature > s.setPoint) || values.coolingCoilOn == 0 || !(s.supplyConductance > 0.0f)) {
        return;
    }
    float& power = dayArrays.coolingCoil[s.q];
    power = CalcCoolingCoil(run, s, air);
    if (values.coolingCoilWater != 0) {
        runState.coolingCoilMonths[static_cast<std::size_t>(s.month)] = 1;
        maxCoolingCoilPower = std::max(maxCoolingCoilPower, power);
    }
}

// The coil cools to the set point (before the fan heat when the supply fan sits after the
// exchanger). Below the air's dew point its apparatus dew point condenses water out of the
// non-bypassed air, and the latent heat counts against its capacity. A coil that bypasses all
// its air cannot dehumidify.
float CCAV::CalcCoolingCoil(IZoneRun& run, const CQuarter& s, CAirState& air) const {
    const float bypass = run.GetExpertValues().bypassFactor;
    const float g = s.supplyConductance;
    const float fanAfter = values.positionSupplyFan == 0 ? s.fanHeat : 0.0f;
    const float inlet = air.temperature - fanAfter;
    float outlet = s.setPoint - fanAfter;
    const float maxPower = s.area * values.coolingCoilCap;
    const bool limited = run.IsPowerLimited() != 0;
    float power = (inlet - outlet) * g;
    if (limited && maxPower < power) {
        outlet = inlet - maxPower / g;
        power = maxPower;
    }
    if (bypass < 1.0f && ApparatusDewPoint(inlet, outlet, bypass) < DewPoint(air.humidity)) {
        float outletHumidity =
            WetCoilOutletHumidity(ApparatusDewPoint(inlet, outlet, bypass), air.humidity, bypass);
        power = ((inlet - outlet) * CCAV::kAirHeatCapacity + (air.humidity - outletHumidity) * kLatentHeat) *
                (g / CCAV::kAirHeatCapacity);
        if (limited && maxPower < power) {
            outlet = PowerLimitedOutlet(inlet, air.humidity, bypass, maxPower, g);
            outletHumidity =
                WetCoilOutletHumidity(ApparatusDewPoint(inlet, outlet, bypass), air.humidity, bypass);
            power = maxPower;
        }
        air.humidity = outletHumidity;
    }
    air.temperature = outlet + fanAfter;
    return power;
}
