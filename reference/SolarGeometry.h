// reference/SolarGeometry.h: the sun's position over one day at one place, and clear-sky radiation.
#pragma once

// Degrees to radians as the climate code has always converted them.
constexpr float kRadiansPerDegree = 0.017453298f;

// Where the sun stands at one clock time.
struct CSolarPosition {
    float solarTime = 0; // [h]
    float hourAngle = 0; // [rad], 0 at solar noon
    float altitude = 0;  // [rad]
    float sinAltitude = 0;
    float cosAltitude = 0;
    float tanAltitude = 0;
    float azimuth = 0; // magnitude from south [rad]; 0 within 36 s of solar noon
};

// The solar geometry of the design days: declination and equation of time of one day of the
// year, then the position at any clock time. Single precision throughout but for the sine of
// the declination. The declination fit is up to about 1.4° off the true one; that is the
// system's model and stays.
class CSolarGeometry {
public:
    // `latitude` and `longitude` in degrees (north and east positive), `timeZone` in hours
    // ahead of GMT, `dayNumber` 1 for 1 January.
    CSolarGeometry(float latitude, float longitude, float timeZone, int dayNumber);

    // The position at clock time `clockHour` [h]; `summerTimeHours` is 1 when the clock runs on
    // summer time, else 0.
    CSolarPosition At(float clockHour, float summerTimeHours) const;

    float GetDeclination() const { return declination; }       // [rad]
    float GetEquationOfTime() const { return equationOfTime; } // [min]

private:
    float longitude;      // [°]
    float timeZone;       // [h]
    float declination;    // [rad]
    float equationOfTime; // [min]
    float sinDeclination;
    float cosDeclination;
    float sinLatitude;
    float cosLatitude;
};

// Clear-sky solar flux [W/m²] for an atmosphere of transmissivity `transmissivity` (0–1); all 0
// while the sun is not above the horizon.
struct CClearSkyRadiation {
    float directNormal = 0;
    float directHorizontal = 0;
    float diffuseHorizontal = 0;
};
CClearSkyRadiation ClearSkyRadiation(const CSolarPosition& sun, float transmissivity);

// The azimuth as hourly climate data store it [°]: from south, negative before solar noon, so that
// azimuth / 15 + 12 approximates the solar time.
float SignedAzimuthDegrees(const CSolarPosition& sun);

// The sun's azimuth from the normal of a plane that faces `planeAzimuth` from south, positive
// toward east [rad], for the sun's azimuth magnitude from south `sunAzimuth` [rad] at solar time
// `solarTime` [h]: the sun's azimuth counts positive after solar noon, and the result is brought
// into −π … π by one turn.
float SunAzimuthFromPlane(float planeAzimuth, float sunAzimuth, float solarTime);
