// envelope/OuterSurface.h: what the outer surfaces of walls and roofs share in a run: the solar
// constants, the surface's azimuth and the zone's solar gain.
#pragma once

#include "model/Schedule.h"
#include "model/ZoneRun.h"

#include <algorithm>
#include <cstddef>

class CZone;

namespace OuterSurface {

// The constants as the run's single-precision arithmetic has them.
inline constexpr float kPi = 3.1415927f;
inline constexpr float kHalfPi = 1.5707963f;

// The opaque terms: outer surface resistance [m²K/W], long-wave radiation coefficient [W/(m²K)]
// and the mean difference between the air and the sky [K].
inline constexpr float kOuterResistance = 0.04f;
inline constexpr float kRadiationCoefficient = 4.5f;
inline constexpr float kSkyTemperatureDifference = 11.0f;

// The surface's azimuth from south [rad] for a compass `direction` [degrees]: 0 facing south,
// positive towards east.
float SurfaceAzimuth(float direction);

// The long-wave loss to the sky of `area` [m²] at U-value `u` [W/(m²K)] [W].
float SkyFactor(float u, float area);

// The quarter hour the run steps, within the day.
inline std::size_t QuarterOf(const IZoneRun& run) {
    return static_cast<std::size_t>(std::clamp(run.GetQuarterIndex(), 0, kSlotsPerDay - 1));
}

// Adds `gain` [W] to the zone's solar gain of the run's quarter hour; nothing without a zone.
void AddSolarGain(CZone* zone, const IZoneRun& run, float gain);

} // namespace OuterSurface
