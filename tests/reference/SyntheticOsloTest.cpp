// The synthetic "Oslo" test year: its monthly normals, its position and plausible hours.
#include "reference/SyntheticOslo.h"

#include "platform/Archive.h"
#include "reference/NewClimate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

namespace {

// Oslo's normals the year is built to: mean temperature [°C] and global horizontal radiation [kWh/m²].
constexpr float kNormalTemperature[12] = {-4.3f, -4.0f, -0.2f, 4.5f, 10.8f, 15.2f,
                                          16.4f, 15.2f, 10.8f, 6.3f, 0.7f,  -3.1f};
// The sums are met within one per cent, so the tolerance shrinks with the month: 1.6 kWh/m² in
// June but only 0.05 in December.
constexpr float kNormalGlobal[12] = {7, 22, 60, 100, 145, 160, 150, 115, 68, 32, 11, 5};

double MonthlyGlobal(const CNewClimate& location, int month) {
    double sum = 0;
    // The start of the following month ends the loop, so December needs a thirteenth entry in
    // MonthStartDay.
    for (int d = MonthStartDay[month]; d < MonthStartDay[month + 1]; ++d) {
        for (int h = 0; h < kHoursPerDay; ++h) {
            const CClimateYear& year = location.GetYear();
            // Direct flux is given normal to the beam, and the sine of the altitude projects it
            // onto the ground. Nothing is cut off for a low sun, so the sum relies on the direct
            // flux being zero whenever the sun is down, which the test of plausible hours checks.
            // Each value stands for one hour, so the sum is in Wh/m² until divided by 1000.
            sum += year.GetDiffuseRadiation(d, h) +
                   year.GetDirectRadiation(d, h) * std::sin(year.GetSolarAltitudeRad(d, h));
        }
    }
    return sum / 1000.0;
}

TEST(SyntheticOslo, MeetsTheMonthlyNormals) {
    // Two seeds show that the normals hold for different random years and not just for one.
    for (const std::uint32_t seed : {1u, 2024u}) {
        SCOPED_TRACE(seed);
        const auto oslo = MakeSyntheticOslo(seed);
        for (int m = 0; m < 12; ++m) {
            SCOPED_TRACE(m);
            EXPECT_NEAR(oslo->GetMonthTemperatures(m).mean, kNormalTemperature[m], 0.01f);
            EXPECT_NEAR(MonthlyGlobal(*oslo, m), kNormalGlobal[m], 0.01 * kNormalGlobal[m]);
        }
        // A plain average of the twelve normals would be about 5.69 °C, outside the tolerance, so
        // the months' lengths matter.
        EXPECT_NEAR(oslo->GetAnnualMeanTemperature(), 5.748f, 0.01f); // the normals weighted by days
    }
}

TEST(SyntheticOslo, IsOsloWithPlausibleHours) {
    const auto oslo = MakeSyntheticOslo(1);
    EXPECT_EQ(oslo->GetName(), "Oslo");
    EXPECT_EQ(oslo->GetLatitude(), 59.92f);
    EXPECT_EQ(oslo->GetLongitude(), 10.75f);
    EXPECT_EQ(oslo->GetTimeZone(), 1.0f);
    // Both start values lie beyond any expected temperature, so the first day replaces them.
    float coldest = 100.0f;
    float warmest = -100.0f;
    for (int d = 0; d < kDaysPerYear; ++d) {
        const CClimateDay& day = oslo->GetYear().Day(d);
        coldest = std::fmin(coldest, day.GetMinTemperature());
        warmest = std::fmax(warmest, day.GetMaxTemperature());
        // The day's cycle peaks in the afternoon.
        EXPECT_GT(day.hours[14].temperature, day.hours[3].temperature) << d;
        for (const CClimateHour& hour : day.hours) {
            // Fatal checks end the test at the first bad hour instead of reporting up to 8760 of
            // them.
            ASSERT_GE(hour.relativeHumidity, 10.0f) << d;
            ASSERT_LE(hour.relativeHumidity, 100.0f) << d;
            ASSERT_GE(hour.directNormal, 0.0f) << d;
            ASSERT_LE(hour.directNormal, 1374.0f) << d;
            ASSERT_GE(hour.diffuseHorizontal, 0.0f) << d;
            ASSERT_GE(hour.windSpeed, 0.0f) << d;
            if (hour.solarAltitude <= 0) {
                // Both fluxes were found non-negative above, so a zero sum means that each of them
                // is zero.
                ASSERT_EQ(hour.directNormal + hour.diffuseHorizontal, 0.0f) << d;
            }
        }
    }
    EXPECT_LT(coldest, -12.0f);
    EXPECT_GT(warmest, 22.0f);
}

// Comparing the serialized bytes covers everything the location stores, not just selected values.
// The other seed must give different bytes, which shows that the seed really enters the year.
TEST(SyntheticOslo, SameSeedGivesTheSameYear) {
    CArchive first;
    MakeSyntheticOslo(7)->Serialize(first);
    CArchive second;
    MakeSyntheticOslo(7)->Serialize(second);
    EXPECT_EQ(first.GetBytes(), second.GetBytes());
    CArchive other;
    MakeSyntheticOslo(8)->Serialize(other);
    EXPECT_NE(first.GetBytes(), other.GetBytes());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
