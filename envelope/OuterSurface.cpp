// envelope/OuterSurface.cpp: the solar geometry and sums that walls and roofs share.
#include "envelope/OuterSurface.h"

#include "model/Zone.h"
#include "model/ZoneRun.h"

#include <algorithm>
#include <cmath>

namespace OuterSurface {

namespace {

constexpr float kSouth = 180.0f; // [degrees]
constexpr float kNoon = 12.0f;   // solar time [h]

} // namespace

float SurfaceAzimuth(float direction) {
    return (kSouth - direction) * kRadiansPerDegree;
}

float RelativeSunAzimuth(float psi, float phi, float solarTime) {
    const bool afternoon = solarTime > kNoon;
    const float gamma = afternoon ? psi + phi : psi - phi;
    if (!(std::fabs(gamma) > kPi)) {
        return gamma;
    }
    return afternoon ? psi + phi - 2.0f * kPi : psi - phi + 2.0f * kPi;
}

float SkyFactor(float u, float area) {
    return u * area * kRadiationCoefficient * kOuterResistance * kSkyTemperatureDifference;
}

std::size_t QuarterOf(const IZoneRun& run) {
    return static_cast<std::size_t>(std::clamp(run.GetQuarterIndex(), 0, kSlotsPerDay - 1));
}

void AddSolarGain(CZone* zone, const IZoneRun& run, float gain) {
    if (zone != nullptr) {
        zone->GetStepArrays().solarGain[QuarterOf(run)] += gain;
    }
}

} // namespace OuterSurface
