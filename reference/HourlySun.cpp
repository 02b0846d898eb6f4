// reference/HourlySun.cpp: filling the hourly solar altitude and azimuth of a climate year.
#include "reference/HourlySun.h"

#include "reference/NewClimate.h"
#include "reference/SolarGeometry.h"

void SetHourlySunPositions(CNewClimate& location) {
    constexpr float kMiddleOfTheHour = 0.5f;
    constexpr float kStandardTime = 0.0f;
    for (int d = 0; d < kDaysPerYear; ++d) {
        const CSolarGeometry sun(location.GetLatitude(), location.GetLongitude(), location.GetTimeZone(),
                                 d + 1);
        for (int h = 0; h < kHoursPerDay; ++h) {
            const CSolarPosition position = sun.At(static_cast<float>(h) + kMiddleOfTheHour, kStandardTime);
            CClimateHour& hour = location.GetYear().Day(d).hours[h];
            hour.solarAltitude = position.altitude / kRadiansPerDegree;
            hour.solarAzimuth = SignedAzimuthDegrees(position);
        }
    }
}
