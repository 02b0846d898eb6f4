// reference/HourlySun.cpp: filling the hourly solar altitude and azimuth of a climate year.
#include "reference/HourlySun.h"

#include "reference/NewClimate.h"
#include "reference/SolarGeometry.h"

namespace {

// Where each value lives in the hour and how it is taken from the sun's position [°].
struct CSunValue {
    float CClimateHour::*value;
    float (*of)(const CSolarPosition&);
};
constexpr CSunValue kSunValues[] = {
    {&CClimateHour::solarAltitude,
     [](const CSolarPosition& sun) { return sun.altitude / kRadiansPerDegree; }},
    {&CClimateHour::solarAzimuth, &SignedAzimuthDegrees},
};

// Calls visit(hour, value) for every hour of `year` with the column's value at `place`.
template <class Year, class Visit>
void ForEveryHour(Year& year, const CSunPlace& place, SunColumn column, Visit visit) {
    constexpr float kMiddleOfTheHour = 0.5f;
    constexpr float kStandardTime = 0.0f;
    const CSunValue& sunValue = kSunValues[static_cast<int>(column)];
    for (int d = 0; d < kDaysPerYear; ++d) {
        const CSolarGeometry sun(place.latitude, place.longitude, place.timeZone, d + 1);
        for (int h = 0; h < kHoursPerDay; ++h) {
            const CSolarPosition position = sun.At(static_cast<float>(h) + kMiddleOfTheHour, kStandardTime);
            visit(year.Day(d).hours[h].*sunValue.value, sunValue.of(position));
        }
    }
}

} // namespace

void SetHourlySunPositions(CNewClimate& location) {
    const CSunPlace place{location.GetLatitude(), location.GetLongitude(), location.GetTimeZone()};
    SetHourlySunColumn(location.GetYear(), place, SunColumn::Altitude);
    SetHourlySunColumn(location.GetYear(), place, SunColumn::Azimuth);
}

void SetHourlySunColumn(CClimateYear& year, const CSunPlace& place, SunColumn column) {
    ForEveryHour(year, place, column, [](float& held, float computed) { held = computed; });
}

bool HoldsNoSunOfItsOwn(const CClimateYear& year, const CSunPlace& place, SunColumn column) {
    bool zeros = true;
    bool computed = true;
    ForEveryHour(year, place, column, [&](float held, float value) {
        zeros = zeros && held == 0.0f;
        computed = computed && held == value;
    });
    return zeros || computed;
}
