// The quarter-hour provider of year runs: interpolation, the year's end, derived solar and humidity values.
#include "reference/NewClimate.h"

#include "TestRuns.h"
#include "reference/MoistAir.h"
#include "reference/SolarGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace TERVAK_TEST_UNIT {

namespace {

// Checks that the hour after 23 of day 364 is hour 0 of day 0, so the last quarters of the year
// blend towards its first values. Quarter 92 is 23:00 and takes hour 23 alone. Quarter 93 is a
// quarter of the way on: 10 + 0.25 · 10 = 12.5 °C and 4 - 0.25 · 4 = 3 m/s. Quarter 95 is three
// quarters on, giving 17.5 °C and 1 m/s. These fractions are exact in binary, so exact comparison
// holds.
TEST(NewClimateProvider, InterpolatesAcrossTheYearsEnd) {
    auto location = std::make_unique<CNewClimate>();
    CClimateHour& last = location->GetYear().Day(364).hours[23];
    CClimateHour& first = location->GetYear().Day(0).hours[0];
    last.temperature = 10.0f;
    first.temperature = 20.0f;
    last.windSpeed = 4.0f;
    first.windSpeed = 0.0f;
    CTestYearRun run;
    struct Case {
        int quarter;
        float temperature;
        float wind;
    };
    for (const Case c : {Case{92, 10.0f, 4.0f}, Case{93, 12.5f, 3.0f}, Case{95, 17.5f, 1.0f}}) {
        SCOPED_TRACE(c.quarter);
        run.SetStep(364, c.quarter);
        location->GetStepValues(run);
        EXPECT_EQ(run.block.outdoorTemp[c.quarter], c.temperature);
        EXPECT_EQ(run.block.windSpeed[c.quarter], c.wind);
    }
}

TEST(NewClimateProvider, FullHourTakesTheHourUnchanged) {
    auto location = std::make_unique<CNewClimate>();
    CClimateHour& hour = location->GetYear().Day(100).hours[7];
    hour.temperature = 3.3f;
    hour.relativeHumidity = 81.0f;
    hour.directNormal = 123.4f;
    hour.diffuseHorizontal = 56.7f;
    hour.solarAltitude = 12.0f;
    hour.solarAzimuth = -75.0f;
    // Quarter 28 is 7:00 sharp, where the next hour has weight zero. The 99 °C would show up in
    // the result if any of hour 8 were mixed in.
    location->GetYear().Day(100).hours[8].temperature = 99.0f;
    CTestYearRun run;
    run.SetStep(100, 28);
    location->GetStepValues(run);
    EXPECT_EQ(run.block.outdoorTemp[28], 3.3f);
    EXPECT_EQ(run.block.directNormal[28], 123.4f);
    EXPECT_EQ(run.block.diffuseHorizontal[28], 56.7f);
    EXPECT_EQ(run.block.solarAltitude[28], 12.0f * kRadiansPerDegree);
    // The block receives the magnitude of the stored azimuth: -75° becomes 75° in radians.
    EXPECT_EQ(run.block.solarAzimuth[28], 75.0f * kRadiansPerDegree);
    EXPECT_EQ(run.block.solarTime[28], 7.0f);
    // The humidity ratio is not stored in the hour but derived from its temperature and relative
    // humidity, as the direct horizontal flux is from the altitude: 123.4 · sin 12° is about 25.7
    // W/m².
    EXPECT_EQ(run.block.outdoorHumidityRatio[28], HumidityRatio(3.3f, 81.0f));
    EXPECT_NEAR(run.block.directHorizontal[28], 123.4f * std::sin(12.0f * kRadiansPerDegree), 1e-4f);
    EXPECT_FLOAT_EQ(run.block.tanAltitude[28], std::tan(12.0f * kRadiansPerDegree));
}

TEST(NewClimateProvider, SolarTimeAndAzimuthInterpolateAsPlainNumbersOverMidnight) {
    auto location = std::make_unique<CNewClimate>();
    location->GetYear().Day(5).hours[23].solarAzimuth = 165.0f;
    location->GetYear().Day(6).hours[0].solarAzimuth = -165.0f;
    CTestYearRun run;
    run.SetStep(5, 94); // 23:30
    location->GetStepValues(run);
    // The expected 12.0 is the plain midpoint of 23 and 1. If the midnight hour counted as 0, the
    // midpoint would be 11.5.
    EXPECT_FLOAT_EQ(run.block.solarTime[94], 12.0f);
    // Both ends enter as magnitudes, so halfway between 165° and 165° stays 165°. Averaging the
    // signed values would give 0°, due south at midnight.
    EXPECT_FLOAT_EQ(run.block.solarAzimuth[94], 165.0f * kRadiansPerDegree);
}

TEST(NewClimateProvider, NoDirectHorizontalFluxWhileTheSunIsDown) {
    auto location = std::make_unique<CNewClimate>();
    // Without the cut-off, 500 · sin(-5°) would put about -43.6 W/m² on the horizontal plane. The
    // normal flux still passes through unchanged.
    for (const float altitude : {0.0f, -5.0f}) {
        SCOPED_TRACE(altitude);
        CClimateHour& hour = location->GetYear().Day(10).hours[3];
        hour.directNormal = 500.0f;
        hour.solarAltitude = altitude;
        CTestYearRun run;
        run.SetStep(10, 12);
        location->GetStepValues(run);
        EXPECT_EQ(run.block.directNormal[12], 500.0f);
        EXPECT_EQ(run.block.directHorizontal[12], 0.0f);
    }
}

TEST(NewClimateProvider, StepOutsideTheDayWritesNothing) {
    const auto location = std::make_unique<CNewClimate>();
    CTestYearRun run;
    run.block.outdoorTemp.fill(7.0f);
    for (const int quarter : {-1, 96, 1000}) {
        // The index is set directly rather than through SetStep, so the day and clock stay valid
        // and only the quarter is out of its range 0 to 95. The fill value of 7 reveals a write
        // into the temperature array.
        run.quarterIndex = quarter;
        location->GetStepValues(run);
    }
    for (const float value : run.block.outdoorTemp) {
        EXPECT_EQ(value, 7.0f);
    }
}

TEST(MoistAir, HumidityRatioAndDewPoint) {
    EXPECT_NEAR(DewPoint(10.0f), 13.96f, 0.01f);
    EXPECT_NEAR(10.0f * 101325.0f / 632.0f, 1603.2f, 0.1f); // the vapour pressure behind it [Pa]
    // Dry air has no real dew point, but the result is still a finite number.
    EXPECT_FLOAT_EQ(DewPoint(0.0f), -235.6f);
    // Saturated air has its own temperature as dew point.
    for (const float temperature : {-10.0f, 0.0f, 13.96f, 25.0f}) {
        SCOPED_TRACE(temperature);
        EXPECT_NEAR(DewPoint(HumidityRatio(temperature, 100.0f)), temperature, 0.01f);
    }
    EXPECT_NEAR(HumidityRatio(20.0f, 50.0f), 7.3f, 0.1f);
}

TEST(NewClimateProvider, MonthValuesFollowTheRunsMonth) {
    auto location = std::make_unique<CNewClimate>();
    location->GetYear().Months().months[4].co2 = 415.0f;
    location->GetYear().Months().months[4].albedo = 0.15f;
    CTestYearRun run;
    run.runMonth = 4;
    location->SetMonthValues(run);
    EXPECT_EQ(run.block.outdoorCO2, 415.0f);
    EXPECT_EQ(run.block.groundAlbedo, 0.15f);
    // The run is reused on purpose: month 12 lies past the zero-based range 0 to 11, and its zeros
    // must replace the values of month 4 rather than leave them standing.
    run.runMonth = 12;
    location->SetMonthValues(run);
    EXPECT_EQ(run.block.outdoorCO2, 0.0f);
    EXPECT_EQ(run.block.groundAlbedo, 0.0f);
}

TEST(NewClimateProvider, YearValuesTakeTheFirstHourThatReachesTheJulyMaximum) {
    auto location = std::make_unique<CNewClimate>();
    CClimateYear& year = location->GetYear();
    for (int d = 0; d < kDaysPerYear; ++d) {
        for (CClimateHour& hour : year.Day(d).hours) {
            hour.temperature = d < 31 ? -5.0f : 15.0f;
            hour.relativeHumidity = 50.0f;
        }
    }
    // Single hours stand out from a uniform background, so each expected extreme can be traced to
    // one hour. Days 190 and 200 both reach 29 °C in July (days 181 to 211). The earlier one must
    // win, which its 40 % humidity shows against the later 90 %.
    year.Day(20).hours[6].temperature = -21.0f;
    year.Day(190).hours[14].temperature = 29.0f;
    year.Day(190).hours[14].relativeHumidity = 40.0f;
    year.Day(200).hours[15].temperature = 29.0f;
    year.Day(200).hours[15].relativeHumidity = 90.0f;
    year.Day(215).hours[15].temperature = 35.0f; // August: not July
    CTestYearRun run;
    location->InitYearValues(run);
    EXPECT_EQ(run.januaryMinTemp, -21.0f);
    EXPECT_EQ(run.julyMaxTemp, 29.0f);
    EXPECT_EQ(run.julyMaxHumidityRatio, HumidityRatio(29.0f, 40.0f));
    // One January hour lies 16 K below the other 743, and two July hours lie 14 K above theirs.
    // The means are about -5.02 and 15.04 °C, so the amplitude, half their difference, is about
    // 10.03 K.
    const float januaryMean = -5.0f - 16.0f / (24.0f * 31.0f);
    const float julyMean = 15.0f + 2 * 14.0f / (24.0f * 31.0f);
    EXPECT_NEAR(run.block.annualTempAmplitude, (julyMean - januaryMean) / 2.0f, 1e-4f);
    EXPECT_EQ(run.block.annualMeanTemp, year.GetAnnualMeanTemperature());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
