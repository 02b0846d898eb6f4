// A location's defaults, accessors, statistics, comparison, users and distance.
#include "reference/NewClimate.h"

#include "reference/DegreesMinutes.h"
#include "reference/MoistAir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace TERVAK_TEST_UNIT {

namespace {

// Stand-ins for climate elements: the location only records and compares the pointers.
CClimate* Element(int& storage) {
    // Identity is the address, so each element needs an int of its own that outlives its use. No
    // CClimate lives there, so the pointer must not be dereferenced.
    return reinterpret_cast<CClimate*>(&storage);
}

TEST(NewClimate, DefaultLocation) {
    const auto location = std::make_unique<CNewClimate>();
    EXPECT_EQ(location->GetName(), "Std. klima");
    EXPECT_EQ(location->GetProtected(), 0);
    EXPECT_EQ(location->GetLatitude(), 59.92f);
    EXPECT_EQ(location->GetLongitude(), 10.75f);
    EXPECT_EQ(location->GetTimeZone(), 1.0f);
    EXPECT_EQ(location->GetYear().GetCO2(11), 380.0f);
    EXPECT_EQ(location->GetAlbedo(0), 0.2f);
    EXPECT_EQ(location->GetAnnualMeanTemperature(), 0.0f);
    // The summer figure is the day's maximum, 5 K above the mean of 20 °C that the key figures
    // report. The winter figure is the mean itself, not the -22.5 °C minimum.
    EXPECT_EQ(location->GetDesignSummerTemperature(), 25.0f);
    EXPECT_EQ(location->GetDesignWinterTemperature(), -20.0f);
    EXPECT_FALSE(location->IsPreselected());
}

TEST(NewClimate, AccessorsAnswerZeroOutsideTheYear) {
    auto location = std::make_unique<CNewClimate>();
    // The first and last day are filled with non-zero inputs so that every accessor answers
    // non-zero at the valid corners. A zero just outside them then comes from the range check and
    // not from an empty year.
    for (CClimateDay* day : {&location->GetYear().Day(0), &location->GetYear().Day(364)}) {
        for (CClimateHour& hour : day->hours) {
            hour = {};
            hour.temperature = 5.0f;
            hour.relativeHumidity = 80.0f;
            hour.windSpeed = 3.0f;
            hour.directNormal = 100.0f;
            hour.diffuseHorizontal = 50.0f;
            hour.solarAltitude = 10.0f;
            hour.solarAzimuth = 30.0f;
        }
    }
    const CClimateYear& year = location->GetYear();
    using Accessor = float (CClimateYear::*)(int, int) const;
    const Accessor accessors[] = {&CClimateYear::GetTemperature,     &CClimateYear::GetWindSpeed,
                                  &CClimateYear::GetDirectRadiation, &CClimateYear::GetDiffuseRadiation,
                                  &CClimateYear::GetHumidityRatio,   &CClimateYear::GetSolarAltitudeRad,
                                  &CClimateYear::GetSolarAzimuthRad, &CClimateYear::GetSolarTime};
    int index = 0;
    for (const Accessor accessor : accessors) {
        // Member pointers have no readable name in a failure message, so the position in the array
        // identifies the accessor.
        SCOPED_TRACE(index++);
        EXPECT_NE((year.*accessor)(364, 23), 0.0f);
        EXPECT_NE((year.*accessor)(0, 0), 0.0f);
        EXPECT_EQ((year.*accessor)(365, 0), 0.0f);
        EXPECT_EQ((year.*accessor)(-1, 0), 0.0f);
        EXPECT_EQ((year.*accessor)(0, 24), 0.0f);
        EXPECT_EQ((year.*accessor)(0, -1), 0.0f);
    }
    // Monthly values have their own range, 0 to 11, and also answer zero outside it.
    EXPECT_EQ(year.GetCO2(12), 0.0f);
    EXPECT_EQ(year.GetAlbedo(-1), 0.0f);
    EXPECT_EQ(location->GetAlbedo(12), 0.0f);
    EXPECT_EQ(location->GetMonthTemperatures(12).mean, 0.0f);
    EXPECT_EQ(location->GetHourTemperature(0, 24), 0.0f);
}

TEST(NewClimate, SolarAccessorsConvertTheStoredDegrees) {
    auto location = std::make_unique<CNewClimate>();
    CClimateHour& hour = location->GetYear().Day(3).hours[9];
    hour.solarAltitude = 20.0f;
    hour.solarAzimuth = -45.0f;
    const CClimateYear& year = location->GetYear();
    // The exact comparison pins the conversion factor as a float. A factor computed from a more
    // precise pi could round to a neighbouring float and fail here.
    EXPECT_EQ(year.GetSolarAltitudeRad(3, 9), 20.0f * 0.017453298f);
    // The sign is dropped: morning and afternoon azimuths of equal size give the same result.
    EXPECT_EQ(year.GetSolarAzimuthRad(3, 9), 45.0f * 0.017453298f);
    EXPECT_EQ(year.GetSolarTime(3, 9), 9.0f);
}

TEST(NewClimate, MonthAndAnnualStatistics) {
    auto location = std::make_unique<CNewClimate>();
    CClimateYear& year = location->GetYear();
    for (int d = 0; d < kDaysPerYear; ++d) {
        for (int h = 0; h < kHoursPerDay; ++h) {
            CClimateHour& hour = year.Day(d).hours[h];
            // The daily level repeats 0 to 6 each week, and the two half days shift it by -2 and
            // +2, which cancel in a mean but widen the extremes. February's 28 days therefore
            // average 3, with a maximum of 6 + 2 = 8 and a minimum of 0 - 2 = -2, whatever weekday
            // it starts on.
            hour.temperature = static_cast<float>(d % 7) + (h < 12 ? -2.0f : 2.0f);
            hour.relativeHumidity = 60.0f;
            hour.windSpeed = h < 12 ? 2.0f : 4.0f;
            // Sun and flux are confined to hour 12, so the annual radiation mean can be worked out
            // from that one hour.
            hour.directNormal = h == 12 ? 400.0f : 0.0f;
            hour.diffuseHorizontal = h == 12 ? 48.0f : 0.0f;
            hour.solarAltitude = h == 12 ? 30.0f : -10.0f;
        }
    }
    const CMonthTemperatures february = location->GetMonthTemperatures(1);
    EXPECT_NEAR(february.mean, 3.0f, 1e-5f); // four whole weeks
    EXPECT_EQ(february.maximum, 8.0f);
    EXPECT_EQ(february.minimum, -2.0f);
    EXPECT_NEAR(year.GetAnnualMeanWind(), 3.0f, 1e-5f);
    EXPECT_NEAR(year.GetAnnualMeanRH(), 60.0f, 1e-4f);
    // (48 + 400 · sin 30°) / 24 = 10.33 W/m²; night hours carry no direct flux.
    EXPECT_NEAR(year.GetAnnualMeanGlobalRadiation(), 248.0f / 24.0f, 1e-3f);
    // This is 1092 / 365, about 2.992. The odd day pulls it below the 3.0 of whole weeks, a
    // difference the tolerance of 1e-4 can tell.
    const float meanTemperature = (52 * 21.0f + 0.0f) / 365.0f; // 52 weeks of 0..6, and day 364 (0)
    EXPECT_NEAR(location->GetAnnualMeanTemperature(), meanTemperature, 1e-4f);

    // The key figures must agree exactly with the separate accessors, so both have to come from
    // the same calculation.
    const ClimateKeyFigures figures = location->GetKeyFigures();
    EXPECT_EQ(figures.latitude, 59.92f);
    EXPECT_EQ(figures.longitude, 10.75f);
    EXPECT_EQ(figures.designSummerMeanTemp, 20.0f);
    EXPECT_EQ(figures.designWinterMeanTemp, -20.0f);
    EXPECT_EQ(figures.annualMeanTemp, location->GetAnnualMeanTemperature());
    EXPECT_EQ(figures.annualMeanGlobalRadiation, year.GetAnnualMeanGlobalRadiation());
    EXPECT_EQ(figures.annualMeanRH, year.GetAnnualMeanRH());
    EXPECT_EQ(figures.annualMeanWind, year.GetAnnualMeanWind());
}

TEST(NewClimate, IsDifferentIgnoresNameAndProtectedFlag) {
    const auto base = std::make_unique<CNewClimate>();
    auto other = std::make_unique<CNewClimate>(*base);
    other->SetName("Annen");
    other->SetProtected(1);
    EXPECT_FALSE(base->IsDifferent(*other));

    struct Case {
        const char* what;
        // A lambda without captures converts to this plain function pointer, so the changes below
        // may use nothing but their argument.
        void (*change)(CNewClimate&);
    };
    const Case cases[] = {
        {"latitude", [](CNewClimate& c) { c.SetPosition(60.0f, c.GetLongitude()); }},
        {"time zone", [](CNewClimate& c) { c.SetTimeZone(2.0f); }},
        {"one hourly value",
         [](CNewClimate& c) { c.GetYear().Day(200).hours[13].diffuseIlluminance = 1.0f; }},
        {"monthly pair", [](CNewClimate& c) { c.GetYear().Months().months[11].albedo = 0.7f; }},
        {"winter time of maximum",
         [](CNewClimate& c) { c.GetDesignWinterDay().maxTime = CTime::FromLocal(1999, 1, 15, 13, 31, 0); }},
        {"n20 humidity", [](CNewClimate& c) { c.GetDesignSummerDay().n20.humidityRatio = 11.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy of the base, so a difference can only come from that
        // case's single change and not from an earlier one.
        auto changed = std::make_unique<CNewClimate>(*base);
        c.change(*changed);
        EXPECT_TRUE(base->IsDifferent(*changed));
    }
    // Of a stored time only the clock time counts.
    auto otherDate = std::make_unique<CNewClimate>(*base);
    // Only the date is meant to differ here, so the check depends on the default n50 maximum being
    // at 14:30. A changed default clock time would make the locations differ and fail the test.
    otherDate->GetDesignSummerDay().n50.maxTime = CTime::FromLocal(2010, 7, 1, 14, 30, 0);
    EXPECT_FALSE(base->IsDifferent(*otherDate));
}

// Registrations are kept per user and not as one last user: clearing the temporary element,
// registered between the two calls for the document, leaves the document's registration intact.
TEST(NewClimate, EveryUserKeepsItsOwnRegistration) {
    int documentStorage = 0;
    int temporaryStorage = 0;
    CClimate* const document = Element(documentStorage);
    CClimate* const temporary = Element(temporaryStorage);
    auto location = std::make_unique<CNewClimate>();
    location->SetUser(document);
    location->SetUser(temporary);
    location->SetUser(document);
    location->ClearUser(temporary); // the temporary element goes away
    EXPECT_TRUE(location->IsPreselected());
    EXPECT_TRUE(location->IsUsedBy(document));
    EXPECT_FALSE(location->IsUsedBy(temporary));

    // Copying a location carries its registrations along, so the copy answers for the same user
    // pointers.
    const auto copy = std::make_unique<CNewClimate>(*location); // the database editor's copy
    EXPECT_TRUE(copy->IsPreselected());
    EXPECT_TRUE(copy->IsUsedBy(document));

    // The document registered twice, yet one call removes it, so registrations are not counted.
    // The second call checks that clearing an unknown user changes nothing.
    location->ClearUser(document);
    EXPECT_FALSE(location->IsPreselected());
    location->ClearUser(document);
    EXPECT_FALSE(location->IsPreselected());
}

TEST(NewClimate, DistanceOnTheSphere) {
    const auto oslo = std::make_unique<CNewClimate>();
    // Equal positions must give exactly zero; a NaN from rounding would fail this comparison too.
    EXPECT_EQ(oslo->GetDistance(59.92f, 10.75f), 0.0f);
    EXPECT_NEAR(oslo->GetDistance(60.39f, 5.32f), 305.0f, 5.0f);  // Bergen
    // A degree along a meridian is 2π · 6371 km / 360, about 111.2 km, which also fixes the unit
    // as kilometres.
    EXPECT_NEAR(oslo->GetDistance(60.92f, 10.75f), 111.2f, 0.5f); // one degree north
}

TEST(DegreesMinutes, WholeDegreesAndMinutesTruncatedWithTheSign) {
    struct Case {
        float angle;
        const char* text;
    };
    // Minutes are the fraction times 60, cut and not rounded: 0.92 · 60 = 55.2 gives 55'. A
    // negative angle carries its sign in both parts, so -0.5 shows it on the minutes alone,
    // because whole degrees are 0. The huge 1e30 is held at 1000000000 degrees with no minutes.
    const Case cases[] = {{59.92f, "59° 55'"}, {10.75f, "10° 45'"}, {-104.65f, "-104° -39'"},
                          {-0.5f, "0° -30'"},  {0.0f, "0° 0'"},     {1e30f, "1000000000° 0'"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(FormatDegreesMinutes(c.angle), c.text);
    }
    float whole = 0;
    // The fraction is the return value and the whole part comes back through the reference, both
    // with the sign of the input.
    EXPECT_FLOAT_EQ(SplitFraction(-2.25f, whole), -0.25f);
    EXPECT_EQ(whole, -2.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
