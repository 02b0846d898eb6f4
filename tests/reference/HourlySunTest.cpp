// The sun's position of every hour of a climate year against another solar model: the middle of the
// standard-time hour, the azimuth from south and negative in the morning, north and south of the
// equator and under the midnight sun.
#include "reference/HourlySun.h"

#include "reference/ClimateYear.h"

#include "ReferenceSun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace TERVAK_TEST_UNIT {

namespace {

using climate_test::AngleBetween;
using climate_test::ReferenceSun;

TEST(HourlySun, EveryHourHoldsTheSunOfTheMiddleOfItsStandardTimeHour) {
    struct Case {
        const char* place;
        CSunPlace sun;
    };
    const Case cases[] = {
        {"Denver", {39.83f, -104.65f, -7.0f}},
        {"Bodø", {67.28f, 14.4f, 1.0f}},
        {"Sydney", {-33.87f, 151.21f, 10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        auto year = std::make_unique<CClimateYear>();
        SetHourlySunColumn(*year, c.sun, SunColumn::Altitude);
        SetHourlySunColumn(*year, c.sun, SunColumn::Azimuth);
        double farthest = 0; // [°]
        for (int d = 0; d < kDaysPerYear; ++d) {
            for (int h = 0; h < kHoursPerDay; ++h) {
                const CClimateHour& hour = year->Day(d).hours[h];
                const auto expected = ReferenceSun(c.sun.latitude, c.sun.longitude, c.sun.timeZone, d, h);
                farthest = std::max(farthest, AngleBetween(hour.solarAltitude, hour.solarAzimuth,
                                                           expected.altitude, expected.azimuth));
            }
        }
        // The program's declination fit is up to about 1.4° off; half an hour moves the sun 7°.
        EXPECT_LT(farthest, 2.0);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
