// ventilation/AirTreatment.cpp: heat recovery, frost protection and coils of the supply air.
#include "ventilation/AirTreatment.h"

#include "reference/MoistAir.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kAirHeatCapacity = 0.34f; // [Wh/(m³K)]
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
    const float k = conductance / kAirHeatCapacity;
    const float keep = 1.0f - bypass;
    const float b =
        ((0.19013f - bypass * 0.03382f * inlet / keep) * kLatentHeat + kAirHeatCapacity) * keep / 0.0145426f;
    const float bypassed = bypass * inlet;
    const float c = ((bypass * humidity + 0.01691f * bypassed * bypassed / keep + keep * 4.052f -
                      bypass * 0.19013f * inlet - humidity) *
                         kLatentHeat +
                     maxPower / k - kAirHeatCapacity * inlet) *
                    keep / 0.0145426f;
    if (!(4.0f * c <= b * b)) {
        return 0.0f;
    }
    return (std::sqrt(b * b - 4.0f * c) - b) / 2.0f;
}

} // namespace

// The recovered heat never takes the supply air past its set point; the moisture follows in the
// same proportion as the heat that was used, never past the room's humidity.
float RecoverHeat(const CHeatRecoveryInputs& in, CAirState& air) {
    air.temperature += (in.extractTemp - in.inletTemp) * in.efficiency;
    float used = 1.0f;
    if (air.temperature > in.setPoint) {
        used =
            std::clamp(RatioOrZero(in.setPoint - in.inletTemp, air.temperature - in.inletTemp), 0.0f, 1.0f);
        air.temperature = in.setPoint;
    }
    if (in.humidityRecovery != 0) {
        const float share = std::clamp(in.humidityEfficiency * used, 0.0f, 1.0f);
        air.humidity += (in.roomHumidity - air.humidity) * share;
    }
    return (air.temperature - in.inletTemp) * in.conductance;
}

float FrostProtectionInlet(float roomTemp, float extractRise, float supplyRise, float frostTemp,
                           float efficiency) {
    return (roomTemp + extractRise - supplyRise) - (roomTemp + extractRise - frostTemp) / efficiency;
}

float HeatAir(float setPoint, float conductance, float capacity, bool limited, CAirState& air) {
    const float need = (setPoint - air.temperature) * conductance;
    if (limited && capacity < need) {
        air.temperature += capacity / conductance;
        return capacity;
    }
    air.temperature = setPoint;
    return need;
}

// The coil cools to the set point (before the fan heat when the supply fan sits after it). Below
// the air's dew point its apparatus dew point condenses water out of the non-bypassed air, and the
// latent heat counts against its capacity. A coil that bypasses all its air cannot dehumidify.
float CoolAir(const CCoolingCoilInputs& in, CAirState& air) {
    const float g = in.conductance;
    const float bypass = in.bypass;
    const float inlet = air.temperature - in.fanAfter;
    float outlet = in.setPoint - in.fanAfter;
    float power = (inlet - outlet) * g;
    if (in.limited && in.maxPower < power) {
        outlet = inlet - in.maxPower / g;
        power = in.maxPower;
    }
    if (bypass < 1.0f && ApparatusDewPoint(inlet, outlet, bypass) < DewPoint(air.humidity)) {
        float outletHumidity =
            WetCoilOutletHumidity(ApparatusDewPoint(inlet, outlet, bypass), air.humidity, bypass);
        power = ((inlet - outlet) * kAirHeatCapacity + (air.humidity - outletHumidity) * kLatentHeat) *
                (g / kAirHeatCapacity);
        if (in.limited && in.maxPower < power) {
            outlet = PowerLimitedOutlet(inlet, air.humidity, bypass, in.maxPower, g);
            outletHumidity =
                WetCoilOutletHumidity(ApparatusDewPoint(inlet, outlet, bypass), air.humidity, bypass);
            power = in.maxPower;
        }
        air.humidity = outletHumidity;
    }
    air.temperature = outlet + in.fanAfter;
    return power;
}
