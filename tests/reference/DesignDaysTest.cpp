// Design days: temperature curves, constants, clear-sky flux and the solar geometry against astronomy.
#include "reference/NewClimate.h"

#include "TestRuns.h"
#include "reference/SolarGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace TERVAK_TEST_UNIT {

namespace {

// Checks the 96 quarter-hour entries that CNewClimate writes into a run's block for a winter or
// summer design day, and the solar functions on their own. The day tests share one pattern: create
// a location, adjust it and the run, call InitWinterDesignDay or InitSummerDesignDay, then read
// the block. Settings have to be made before that call, and a later call on the same run replaces
// the values. Angles in the block are radians, with azimuth as a magnitude from south; the sun's
// path is compared with an independent astronomical formula.
constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// Gives the quarter that contains the clock time: 13.5 gives 54, and so does 13.6, as the fraction
// is cut off. The hour must stay below 24, because the day's last quarter is 95.
int QuarterAt(float clockHour) {
    return static_cast<int>(clockHour * 4.0f);
}

TEST(DesignDays, WinterCurveOfTheDefaults) {
    const auto location = std::make_unique<CNewClimate>();
    CTestDesignRun run;
    location->InitWinterDesignDay(run);
    EXPECT_NEAR(run.block.outdoorTemp[QuarterAt(13.5f)], -17.5f, 1e-5f);
    EXPECT_NEAR(run.block.outdoorTemp[QuarterAt(1.5f)], -22.5f, 1e-5f);
    EXPECT_FLOAT_EQ(location->GetDesignWinterDay().GetMinTemperature(), -22.5f);
    EXPECT_FLOAT_EQ(location->GetDesignWinterDay().GetMaxTemperature(), -17.5f);
}

TEST(DesignDays, SummerCurvesOfTheDefaults) {
    struct Case {
        int dimTempType;
        float atMaximum;
        float atMinimum;
    };
    // Type 0 swings 5 degrees around 20, types 1 and 2 around 22. The extremes lie one clock hour
    // later than in winter, at 14:30 and 2:30, as the summer clock is ahead.
    for (const Case c : {Case{0, 25.0f, 15.0f}, Case{1, 27.0f, 17.0f}, Case{2, 27.0f, 17.0f}}) {
        SCOPED_TRACE(c.dimTempType);
        const auto location = std::make_unique<CNewClimate>();
        CTestDesignRun run;
        run.dimTempType = c.dimTempType;
        location->InitSummerDesignDay(run);
        EXPECT_NEAR(run.block.outdoorTemp[QuarterAt(14.5f)], c.atMaximum, 1e-5f);
        EXPECT_NEAR(run.block.outdoorTemp[QuarterAt(2.5f)], c.atMinimum, 1e-5f);
    }
}

TEST(DesignDays, ConstantsComeFromTheLocationOrTheRun) {
    const auto location = std::make_unique<CNewClimate>();
    CTestDesignRun run;
    location->InitWinterDesignDay(run);
    EXPECT_EQ(run.block.outdoorCO2, 380.0f);
    EXPECT_EQ(run.block.groundAlbedo, 0.6f);
    EXPECT_EQ(run.block.windSpeed[40], 2.0f);
    EXPECT_EQ(run.block.outdoorHumidityRatio[40], 0.7f);

    run.dimTempType = 1;
    location->InitSummerDesignDay(run);
    EXPECT_EQ(run.block.groundAlbedo, 0.2f);
    EXPECT_EQ(run.block.outdoorHumidityRatio[95], 10.5f);
    EXPECT_EQ(run.block.windSpeed[0], 2.4f);

    // dimTempType is still 1 here, yet the peak becomes 28 and not 27: climateType 1 takes
    // precedence and brings a swing of 8 around 20, peaking at 15:00.
    run.climateType = 1;
    location->InitSummerDesignDay(run);
    EXPECT_EQ(run.block.outdoorCO2, 400.0f);
    EXPECT_EQ(run.block.groundAlbedo, 0.3f);
    EXPECT_EQ(run.block.windSpeed[10], 3.5f);
    EXPECT_EQ(run.block.outdoorHumidityRatio[10], 8.5f);
    EXPECT_NEAR(run.block.outdoorTemp[QuarterAt(15.0f)], 28.0f, 1e-5f);
    EXPECT_NEAR(run.block.outdoorTemp[QuarterAt(3.0f)], 12.0f, 1e-5f);
    EXPECT_NEAR(run.block.outdoorDewPoint[10], 11.52f, 0.01f);
}

TEST(DesignDays, AnnualValuesComeFromTheYear) {
    auto location = std::make_unique<CNewClimate>();
    for (int d = 0; d < kDaysPerYear; ++d) {
        for (CClimateHour& hour : location->GetYear().Day(d).hours) {
            // Day indices start at 0, so days 0 to 30 are January and 181 to 211 July, 31 days
            // each, which leaves 303 days at 5 degrees.
            hour.temperature = d < 31 ? -6.0f : (d >= 181 && d <= 211 ? 18.0f : 5.0f);
        }
    }
    CTestDesignRun run;
    location->InitWinterDesignDay(run);
    // The mean is 1887 / 365, about 5.17. The amplitude is half the span between the coldest and
    // the warmest month, (18 + 6) / 2 = 12.
    EXPECT_NEAR(run.block.annualMeanTemp, (31 * -6.0f + 31 * 18.0f + 303 * 5.0f) / 365.0f, 1e-3f);
    EXPECT_NEAR(run.block.annualTempAmplitude, 12.0f, 1e-4f);
}

TEST(DesignDays, SummerClockRunsOneHourAheadOfTheSun) {
    const auto location = std::make_unique<CNewClimate>();
    CTestDesignRun summer;
    CTestDesignRun winter;
    location->InitSummerDesignDay(summer);
    location->InitWinterDesignDay(winter);
    for (int k = 0; k < 96; k += 7) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(winter.block.solarTime[k] - summer.block.solarTime[k], 1.0f, 1e-4f);
    }
}

TEST(DesignDays, NoRadiationWhileTheSunIsDown) {
    const auto location = std::make_unique<CNewClimate>();
    CTestDesignRun run;
    run.designDayNumber = 355;
    location->InitWinterDesignDay(run);
    int nightQuarters = 0;
    for (int k = 0; k < 96; ++k) {
        if (run.block.solarAltitude[k] > 0) {
            EXPECT_GT(run.block.directNormal[k], 0.0f);
            continue;
        }
        // Counted so that the test cannot pass without having seen a night: on day 355, 21
        // December, Oslo has only about six hours of daylight.
        ++nightQuarters;
        EXPECT_EQ(run.block.directNormal[k], 0.0f);
        EXPECT_EQ(run.block.directHorizontal[k], 0.0f);
        EXPECT_EQ(run.block.diffuseHorizontal[k], 0.0f);
    }
    EXPECT_GT(nightQuarters, 60); // Oslo at midwinter
}

TEST(DesignDays, ClearSkyFluxFollowsTheTransmissivity) {
    CSolarPosition sun;
    // Altitude and sine are set to agree. At 30° the path through the air is 1 / 0.5 = 2 times the
    // vertical one, so transmissivity 0.8 leaves 0.8² = 0.64 and a direct flux of 1374 × 0.64 =
    // 879.36. The diffuse part uses the rest, 1 - 0.64 = 0.36.
    sun.altitude = 0.5235988f; // 30°
    sun.sinAltitude = 0.5f;
    const CClearSkyRadiation flux = ClearSkyRadiation(sun, 0.8f);
    EXPECT_NEAR(flux.directNormal, 1374.0f * 0.64f, 0.01f);
    EXPECT_NEAR(flux.directHorizontal, 1374.0f * 0.64f * 0.5f, 0.01f);
    EXPECT_NEAR(flux.diffuseHorizontal, 0.5f * 1374.0f * 0.5f * 0.36f / (1.0f - 1.4f * std::log(0.8f)),
                0.01f);
}

TEST(SolarGeometry, AzimuthIsZeroWithinTheNoonWindow) {
    const int day = 100;
    const float timeZone = 1.0f;
    // The equation of time depends on the day and not on the longitude, so a geometry at longitude
    // 0 can supply it before the wanted longitude is known. It is in minutes: a value of 4 would
    // give 15 × (1 - 4 / 60) = 14°.
    const float equationOfTime = CSolarGeometry(60.0f, 0.0f, timeZone, day).GetEquationOfTime();
    // The longitude at which the sun culminates at 12:00 on the clock.
    const float longitude = 15.0f * (timeZone - equationOfTime / 60.0f);
    const CSolarPosition noon = CSolarGeometry(60.0f, longitude, timeZone, day).At(12.0f, 0.0f);
    // Confirms that the sun really is inside the noon window; otherwise the exact zero below would
    // say nothing about it.
    ASSERT_GT(noon.solarTime, 11.99f);
    ASSERT_LT(noon.solarTime, 12.01f);
    EXPECT_EQ(noon.azimuth, 0.0f);
    EXPECT_GT(CSolarGeometry(60.0f, longitude, timeZone, day).At(12.25f, 0.0f).azimuth, 0.01f);
}

TEST(SolarGeometry, SignedAzimuthIsNegativeBeforeSolarNoon) {
    // The plain azimuth has no sign, so the sign tells the side of solar noon. It jumps from near
    // +180 to near -180 at solar midnight, which here lies between 23:45 and 0:45.
    const CSolarGeometry sun(59.92f, 10.75f, 1.0f, 172);
    EXPECT_LT(SignedAzimuthDegrees(sun.At(9.0f, 0.0f)), -30.0f);
    EXPECT_GT(SignedAzimuthDegrees(sun.At(15.0f, 0.0f)), 30.0f);
    // Just before local midnight the sun is west of north, just after it east of north.
    EXPECT_GT(SignedAzimuthDegrees(sun.At(23.75f, 0.0f)), 150.0f);
    EXPECT_LT(SignedAzimuthDegrees(sun.At(0.75f, 0.0f)), -150.0f);
}

// The sun's position from the low-precision solar coordinates of the astronomical almanac
// (ecliptic longitude from the mean anomaly, sidereal time), geometric: no refraction.
struct CReferenceSun {
    double altitude; // [°]
    double azimuth;  // magnitude from south [°]
};

CReferenceSun ReferenceSun(double latitude, double longitude, int dayOfYear2023, double universalHours) {
    const double toRad = 1.0 / kDegrees;
    // 8400.5 is the day number of 1 January 2023 at 0:00 universal time, counted from noon on 1
    // January 2000. universalHours may be negative or above 24, as d simply runs on into the
    // neighbouring day: the last winter quarter in Denver gives 30.75.
    const double d = 8400.5 + (dayOfYear2023 - 1) + universalHours / 24.0; // days since J2000.0
    const double g = (357.529 + 0.98560028 * d) * toRad;
    const double q = 280.459 + 0.98564736 * d;
    const double eclipticLongitude = (q + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * toRad;
    const double obliquity = (23.439 - 0.00000036 * d) * toRad;
    const double rightAscension =
        std::atan2(std::cos(obliquity) * std::sin(eclipticLongitude), std::cos(eclipticLongitude));
    const double declination = std::asin(std::sin(obliquity) * std::sin(eclipticLongitude));
    const double siderealHours = 18.697374558 + 24.06570982441908 * d;
    const double hourAngle = siderealHours * 15.0 * toRad + longitude * toRad - rightAscension;
    const double phi = latitude * toRad;
    const double altitude = std::asin(std::sin(phi) * std::sin(declination) +
                                      std::cos(phi) * std::cos(declination) * std::cos(hourAngle));
    // atan2 keeps the quadrant and gives 0 for a sun due south. The sign is dropped on return,
    // because the block holds a magnitude too.
    const double azimuth = std::atan2(std::sin(hourAngle), std::cos(hourAngle) * std::sin(phi) -
                                                               std::tan(declination) * std::cos(phi));
    return {altitude * kDegrees, std::fabs(azimuth) * kDegrees};
}

TEST(DesignDays, SunPositionAgreesWithAstronomyWithinTwoDegrees) {
    struct Place {
        const char* name;
        float latitude;
        float longitude;
        float timeZone;
    };
    const Place places[] = {{"Oslo", 59.92f, 10.75f, 1.0f},
                            {"Tromsø", 69.65f, 18.96f, 1.0f},
                            {"Denver", 39.74f, -104.99f, -7.0f}};
    const int days[] = {21, 80, 135, 172, 232, 264, 355};
    for (const Place& place : places) {
        auto location = std::make_unique<CNewClimate>();
        location->SetName(place.name);
        location->SetPosition(place.latitude, place.longitude);
        location->SetTimeZone(place.timeZone);
        for (const int day : days) {
            for (const bool summer : {false, true}) {
                SCOPED_TRACE(std::string(place.name) + " day " + std::to_string(day) +
                             (summer ? " summer" : ""));
                CTestDesignRun run;
                run.designDayNumber = day;
                summer ? location->InitSummerDesignDay(run) : location->InitWinterDesignDay(run);
                for (int k = 0; k < 96; ++k) {
                    // Turns the quarter's clock time into universal time: noon in Oslo, k = 48, is
                    // 12 - 1 = 11 in winter and 10 in summer. Leaving out the summer hour would
                    // put the reference sun 15° of hour angle off.
                    const double universal = 0.25 * k - place.timeZone - (summer ? 1.0 : 0.0);
                    const CReferenceSun sun = ReferenceSun(place.latitude, place.longitude, day, universal);
                    if (sun.altitude < 0) {
                        continue;
                    }
                    SCOPED_TRACE(k);
                    EXPECT_NEAR(run.block.solarAltitude[k] * kDegrees, sun.altitude, 2.0);
                    EXPECT_NEAR(run.block.solarAzimuth[k] * kDegrees, sun.azimuth, 2.0);
                }
            }
        }
    }
}

TEST(DesignDays, EveryEntryIsFiniteOnEveryDayOfTheYear) {
    // Rounding carries the azimuth's cosine just past -1 near solar midnight on some days
    // (Denver on days 166 and 320, for one); those entries must not become NaN.
    struct Place {
        float latitude;
        float longitude;
        float timeZone;
    };
    for (const Place place :
         {Place{59.92f, 10.75f, 1.0f}, Place{69.65f, 18.96f, 1.0f}, Place{39.74f, -104.99f, -7.0f}}) {
        auto location = std::make_unique<CNewClimate>();
        location->SetPosition(place.latitude, place.longitude);
        location->SetTimeZone(place.timeZone);
        CTestDesignRun run;
        for (run.designDayNumber = 1; run.designDayNumber <= 365; ++run.designDayNumber) {
            for (const bool summer : {false, true}) {
                summer ? location->InitSummerDesignDay(run) : location->InitWinterDesignDay(run);
                for (int k = 0; k < 96; ++k) {
                    // ASSERT stops at the first bad entry; going on could print up to 3 places ×
                    // 365 days × 2 kinds of day × 96 quarters = 210240 failures.
                    ASSERT_TRUE(std::isfinite(run.block.solarAzimuth[k]) &&
                                std::isfinite(run.block.solarAltitude[k]))
                        << place.latitude << " day " << run.designDayNumber << " quarter " << k;
                }
            }
        }
    }
}

TEST(DesignDays, MidnightSunShinesAllDayInTromso) {
    auto location = std::make_unique<CNewClimate>();
    location->SetPosition(69.65f, 18.96f);
    CTestDesignRun run;
    run.designDayNumber = 172;
    // At longitude 18.96 in zone +1, with the summer hour, 00:45 on the clock is 0.75 - 1 + (18.96
    // - 15) / 15, about 0.01 in solar time before the small equation of time, so quarter 3 lies
    // next to solar midnight.
    location->InitSummerDesignDay(run);
    for (int k = 0; k < 96; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(run.block.solarAltitude[k], 0.0f);
        EXPECT_GT(run.block.diffuseHorizontal[k], 0.0f);
    }
    // Near solar midnight (00:45 on the clock) the sun stands due north.
    EXPECT_NEAR(run.block.solarAzimuth[QuarterAt(0.75f)] / kRadiansPerDegree, 180.0f, 2.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
