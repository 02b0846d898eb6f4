// reference/HourlySun.h: the sun's position of every hour of a location's year, for converted climate data
// and for a year imported without its sun columns.
#pragma once

class CClimateYear;
class CNewClimate;

// Where the sun's positions are computed for.
struct CSunPlace {
    float latitude = 0;  // north positive [°]
    float longitude = 0; // east positive [°]
    float timeZone = 0;  // hours ahead of GMT [h]
};

// The two values of an hour that give the sun's position.
enum class SunColumn { Altitude, Azimuth };

// Sets the solar altitude and the signed azimuth of all 8760 hours from the location's position
// and time zone with the design days' solar geometry. Hour h holds the interval from h:00 to
// h+1:00, whose radiation is that hour's mean, so the sun is taken at h:30 on the standard-time
// clock.
void SetHourlySunPositions(CNewClimate& location);
// The same for one of the two values of `year`, at `place`.
void SetHourlySunColumn(CClimateYear& year, const CSunPlace& place, SunColumn column);
// Whether `column` holds no values of the year's own: 0 in every hour, or in every hour exactly
// what SetHourlySunColumn sets at `place`.
bool HoldsNoSunOfItsOwn(const CClimateYear& year, const CSunPlace& place, SunColumn column);
