// envelope/OuterSurface.cpp: the solar geometry and sums that walls and roofs share.
#include "envelope/OuterSurface.h"

#include "model/Zone.h"
#include "model/ZoneRun.h"
#include "reference/SolarGeometry.h"

#include <algorithm>

namespace OuterSurface {

namespace {

constexpr float kSouth = 180.0f; // [degrees]

} // namespace

float SurfaceAzimuth(float direction) {
    return (kSouth - direction) * kRadiansPerDegree;
}

float SkyFactor(float u, float area) {
    return u * area * kRadiationCoefficient * kOuterResistance * kSkyTemperatureDifference;
}

void AddSolarGain(CZone* zone, const IZoneRun& run, float gain) {
    if (zone != nullptr) {
        zone->GetStepArrays().solarGain[QuarterOf(run)] += gain;
    }
}

} // namespace OuterSurface
