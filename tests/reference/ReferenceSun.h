// Another solar model than the program's, to check the sun positions of hourly climate years against.
#pragma once

#include <cmath>

namespace climate_test {

struct CReferenceSun {
    double altitude; // [°]
    double azimuth;  // from south, negative before solar noon [°]
};

// The sun in the middle of hour `hour` of day `day` (0 for 1 January) on the standard-time clock of
// time zone `timeZone` [h], at `latitude` and `longitude` [°], by the general solar position fit of
// the fractional year (declination and equation of time as Fourier series), in double.
inline CReferenceSun ReferenceSun(double latitude, double longitude, double timeZone, int day, int hour) {
    constexpr double kDegrees = 180.0 / 3.14159265358979;
    const double clock = hour + 0.5; // [h]
    const double g = 2.0 * 3.14159265358979 / 365.0 * (day + (clock - 12.0) / 24.0);
    const double equationOfTime = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                            0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g)); // [min]
    const double declination = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) -
                               0.006758 * std::cos(2 * g) + 0.000907 * std::sin(2 * g) -
                               0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g); // [rad]
    const double solarMinutes = clock * 60.0 + equationOfTime + 4.0 * longitude - 60.0 * timeZone;
    const double hourAngle = (solarMinutes / 4.0 - 180.0) / kDegrees;
    const double phi = latitude / kDegrees;
    const double altitude = std::asin(std::sin(phi) * std::sin(declination) +
                                      std::cos(phi) * std::cos(declination) * std::cos(hourAngle));
    const double azimuth = std::atan2(std::sin(hourAngle), std::cos(hourAngle) * std::sin(phi) -
                                                               std::tan(declination) * std::cos(phi));
    return {altitude * kDegrees, azimuth * kDegrees};
}

// The angle between two directions given by altitude and azimuth [°].
inline double AngleBetween(double altitude1, double azimuth1, double altitude2, double azimuth2) {
    constexpr double kRadians = 3.14159265358979 / 180.0;
    const double a1 = altitude1 * kRadians;
    const double a2 = altitude2 * kRadians;
    const double cosine = std::sin(a1) * std::sin(a2) +
                          std::cos(a1) * std::cos(a2) * std::cos((azimuth1 - azimuth2) * kRadians);
    return std::acos(std::fmin(1.0, std::fmax(-1.0, cosine))) / kRadians;
}

} // namespace climate_test
