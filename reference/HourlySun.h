// reference/HourlySun.h: the sun's position of every hour of a location's year, for converted climate data.
#pragma once

class CNewClimate;

// Sets the solar altitude and the signed azimuth of all 8760 hours from the location's position
// and time zone with the design days' solar geometry. Hour h holds the interval from h:00 to
// h+1:00, whose radiation is that hour's mean, so the sun is taken at h:30 on the standard-time
// clock.
void SetHourlySunPositions(CNewClimate& location);
