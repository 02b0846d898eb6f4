// reference/SolarGeometry.cpp: declination, equation of time, position and clear-sky flux.
#include "reference/SolarGeometry.h"

#include <cmath>

namespace {

// Computes where the sun stands and how much clear-sky radiation reaches the ground. The
// constructor works out once what depends only on the day and place, and `At` combines it with a
// clock time. `ClearSkyRadiation` needs only the altitude and its sine from that position. `At`
// gives the azimuth without a sign, so the last two functions restore the side of south from the
// hour angle or the solar time.
constexpr float kPi = 3.141592654f;
constexpr double kPiDouble = 3.141592654;
constexpr float kSolarConstant = 1374.0f; // [W/m²]

// Rounding can carry the cosine or sine of an angle just past ±1, which would make acos and
// asin NaN (the sun due north at solar midnight in the polar summer does it).
float ClampUnit(float value) {
    return std::fmin(1.0f, std::fmax(-1.0f, value));
}

float EquationOfTime(int dayNumber) {
    const float b = (2.0f * static_cast<float>(dayNumber) - 2.0f) * kPi / 365.0f;
    return 229.5f * (0.000075f + 0.001868f * std::cos(b) - 0.032077f * std::sin(b) -
                     0.014615f * std::cos(2.0f * b) - 0.04089f * std::sin(2.0f * b));
}

} // namespace

// `declination` must stay declared before its sine and cosine, since members are initialised in
// declaration order. Latitude is turned into radians here, while longitude stays in degrees for
// `At` to divide by 15.
CSolarGeometry::CSolarGeometry(float latitude, float longitude, float timeZone, int dayNumber)
    : longitude(longitude), timeZone(timeZone),
      declination(0.40928f * static_cast<float>(std::sin(2.0 * kPiDouble * (dayNumber + 284) / 365.0))),
      equationOfTime(EquationOfTime(dayNumber)), sinDeclination(std::sin(declination)),
      cosDeclination(std::cos(declination)), sinLatitude(std::sin(latitude * kRadiansPerDegree)),
      cosLatitude(std::cos(latitude * kRadiansPerDegree)) {}

CSolarPosition CSolarGeometry::At(float clockHour, float summerTimeHours) const {
    CSolarPosition sun;
    // Each 15° of longitude is one hour. At 10.75° east, time zone 1, clock 12 on day 1 without
    // summer time: 0.717 + 12 − 1 − 0.048 ≈ 11.67. The sum is not wrapped to 0–24.
    sun.solarTime = longitude / 15.0f + clockHour - timeZone - summerTimeHours + equationOfTime / 60.0f;
    sun.hourAngle = 0.083333f * kPi * sun.solarTime - kPi;
    sun.altitude = std::asin(
        ClampUnit(sinLatitude * sinDeclination + cosLatitude * cosDeclination * std::cos(sun.hourAngle)));
    sun.sinAltitude = std::sin(sun.altitude);
    sun.cosAltitude = std::cos(sun.altitude);
    sun.tanAltitude = std::tan(sun.altitude);
    if (sun.solarTime > 11.99f && sun.solarTime < 12.01f) {
        sun.azimuth = 0;
        return sun;
    }
    // acos gives 0 to π, the same for morning and afternoon.
    sun.azimuth = std::acos(
        ClampUnit((sun.sinAltitude * sinLatitude - sinDeclination) / (sun.cosAltitude * cosLatitude)));
    return sun;
}

CClearSkyRadiation ClearSkyRadiation(const CSolarPosition& sun, float transmissivity) {
    CClearSkyRadiation flux;
    // Written as a negation so that a NaN altitude also gives zero flux; it also keeps the
    // division by `sinAltitude` below away from zero.
    if (!(sun.altitude > 0)) {
        return flux;
    }
    // The beam weakens with its path through the air, 1/sin(altitude). At 30° and transmissivity
    // 0.8 the share is 0.8² = 0.64, so the direct normal flux is about 879 W/m², the direct
    // horizontal 440 and the diffuse 94.
    const float beamShare = std::pow(transmissivity, 1.0f / sun.sinAltitude);
    flux.directNormal = kSolarConstant * beamShare;
    flux.directHorizontal = flux.directNormal * sun.sinAltitude;
    flux.diffuseHorizontal = 0.5f * kSolarConstant * sun.sinAltitude * (1.0f - beamShare) /
                             (1.0f - 1.4f * std::log(transmissivity));
    return flux;
}

float SignedAzimuthDegrees(const CSolarPosition& sun) {
    // The hour angle wrapped to (-π, π] is negative in the morning, also around midnight.
    const float wrapped = std::remainder(sun.hourAngle, 2.0f * kPi);
    const float degrees = sun.azimuth / kRadiansPerDegree;
    return wrapped < 0 ? -degrees : degrees;
}

float SunAzimuthFromPlane(float planeAzimuth, float sunAzimuth, float solarTime) {
    constexpr float kNoon = 12.0f; // [h]
    const bool afternoon = solarTime > kNoon;
    const float gamma = afternoon ? planeAzimuth + sunAzimuth : planeAzimuth - sunAzimuth;
    // One turn is enough for a plane azimuth within ±π and a sun azimuth of 0 to π: the sum can
    // only pass π and the difference only −π. An afternoon sum of 5π/4 becomes −3π/4.
    if (std::fabs(gamma) <= kPi) {
        return gamma;
    }
    return afternoon ? gamma - 2.0f * kPi : gamma + 2.0f * kPi;
}
