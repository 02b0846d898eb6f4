// reference/ClimateHour.cpp: stored order and comparison of an hour.
#include "reference/ClimateHour.h"

#include "reference/EmbeddedRecords.h"

#include <array>

namespace {

// The stored order of the ten values: the sun's position comes before the fluxes.
constexpr std::array<float CClimateHour::*, 10> kStoredOrder{
    &CClimateHour::temperature,       &CClimateHour::relativeHumidity,  &CClimateHour::windSpeed,
    &CClimateHour::windDirection,     &CClimateHour::solarAzimuth,      &CClimateHour::solarAltitude,
    &CClimateHour::directNormal,      &CClimateHour::diffuseHorizontal, &CClimateHour::globalIlluminance,
    &CClimateHour::diffuseIlluminance};

} // namespace

const CRuntimeClass CClimateHour::runtimeClass{"CClimateHour", 1, &CObject::runtimeClass,
                                               &CreateObject<CClimateHour>};

void CClimateHour::Serialize(CArchive& ar) {
    for (float CClimateHour::*value : kStoredOrder) {
        SerializeField(ar, this->*value);
    }
}

bool CClimateHour::IsDifferent(const CClimateHour& other) const {
    for (float CClimateHour::*value : kStoredOrder) {
        if (this->*value != other.*value) {
            return true;
        }
    }
    return false;
}
