// The solar panel in a run: the irradiance on its plane against closed forms, the horizon and its
// sectors, the snow-cover period, and the production summed into the hours of the year.
#include "model/ZoneRunDoubles.h"
#include "services/SolarPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace TERVAK_TEST_UNIT {

using zone_run::CTestZoneRun;

namespace {

constexpr float kHalfPi = 1.5707963f;

// A panel without horizon, facing south at `tilt` [degrees], ready for a run.
CSolarPanel& Prepared(CSolarPanel& panel, float tilt, CTestZoneRun& run) {
    CSolarPanelValues v = panel.GetValues();
    v.tilt = tilt;
    v.horizon.fill(0.0f);
    v.snowCover = 0;
    panel.SetValues(v);
    panel.InitSummerRun(run);
    return panel;
}

// The sun at `altitude` [rad] and solar time `solarTime` [h], due south at noon, in quarter 0.
void SetSun(CTestZoneRun& run, float altitude, float solarTime, float azimuth = 0.0f) {
    CRunClimateBlock& c = run.climate;
    c.solarAltitude[0] = altitude;
    c.sinAltitude[0] = std::sin(altitude);
    c.cosAltitude[0] = std::cos(altitude);
    c.solarTime[0] = solarTime;
    c.solarAzimuth[0] = azimuth;
}

void SetRadiation(CTestZoneRun& run, float directNormal, float directHorizontal, float diffuse,
                  float albedo) {
    run.climate.directNormal[0] = directNormal;
    run.climate.directHorizontal[0] = directHorizontal;
    run.climate.diffuseHorizontal[0] = diffuse;
    run.climate.groundAlbedo = albedo;
}

// The altitude in degrees as the panel compares it with the horizon.
float AltitudeDegrees(float altitude) {
    return altitude * 90.0f / kHalfPi;
}

TEST(SolarPanelRun, SouthPanelAtNoonTakesTheBeamAtTheSineOfAltitudePlusTilt) {
    CTestZoneRun run;
    CSolarPanel panel;
    Prepared(panel, 36.0f, run);
    const float alpha = 0.6f;
    SetSun(run, alpha, 12.0f);
    SetRadiation(run, 800.0f, 0.0f, 0.0f, 0.0f);
    const double beta = 36.0 * 3.14159265358979 / 180.0;
    EXPECT_NEAR(panel.GetIrradiance(run), 800.0 * std::sin(alpha + beta), 0.05);
    // Behind the panel the beam adds nothing; below the horizon the whole irradiance is 0.
    SetSun(run, alpha, 13.0f, 3.0f);
    EXPECT_EQ(panel.GetIrradiance(run), 0.0f);
    SetSun(run, -0.1f, 12.0f);
    SetRadiation(run, 800.0f, 300.0f, 200.0f, 0.2f);
    EXPECT_EQ(panel.GetIrradiance(run), 0.0f);
}

// A horizontal panel sees the whole sky band and no ground: its diffuse part is the horizontal
// diffuse radiation less the mean share the horizon hides.
TEST(SolarPanelRun, HorizontalPanelLosesTheMeanHorizonShareOfTheDiffuse) {
    CTestZoneRun run;
    CSolarPanel panel;
    CSolarPanelValues v = panel.GetValues();
    v.tilt = 0.0f;
    v.horizon = {9.0f, 0.0f, 18.0f, 0.0f, 0.0f, 0.0f, 0.0f, 9.0f};
    panel.SetValues(v);
    panel.InitYearRun(run, 0);
    EXPECT_FLOAT_EQ(panel.GetGeometry().horizonShare, (0.1f + 0.2f + 0.1f) / 8.0f);
    EXPECT_FLOAT_EQ(panel.GetGeometry().skyShare, 1.0f);
    SetSun(run, 0.8f, 12.0f);
    SetRadiation(run, 0.0f, 400.0f, 200.0f, 0.3f);
    EXPECT_NEAR(panel.GetIrradiance(run), 200.0f * (1.0f - 0.05f), 1e-3f);
}

// A plane facing south at tilt β rises atan(tan β × cos φ) high toward φ from north, where cos φ
// is positive; in front of it, it hides nothing.
double PlaneElevation(double tilt, double fromNorth) {
    const double rad = 3.14159265358979 / 180.0;
    return std::max(0.0, std::atan(std::tan(tilt * rad) * std::cos(fromNorth * rad)) / rad);
}

// South at 36°: the four sectors toward north see the panel's own plane above the horizon; a
// horizon up to it hides nothing more, one above it hides its part of the band above the plane.
TEST(SolarPanelRun, HorizonCountsOnlyAboveThePanelsOwnPlane) {
    CTestZoneRun run;
    CSolarPanel panel;
    Prepared(panel, 36.0f, run);
    double sky = 0.0;
    for (int k = 0; k < kPanelHorizonSectors; ++k) {
        sky += (90.0 - PlaneElevation(36.0, 22.5 + 45.0 * k)) / 90.0 / 8.0;
    }
    EXPECT_NEAR(panel.GetGeometry().skyShare, sky, 1e-5);
    const auto plane = static_cast<float>(PlaneElevation(36.0, 22.5));
    CSolarPanelValues v = panel.GetValues();
    v.horizon[0] = plane - 0.5f;
    v.horizon[7] = plane - 0.01f;
    panel.SetValues(v);
    panel.ComputeGeometry();
    EXPECT_EQ(panel.GetGeometry().horizonShare, 0.0f);
    v.horizon[4] = 45.0f; // in front of the panel: its plane hides nothing there
    v.horizon[0] = plane + 10.0f;
    panel.SetValues(v);
    panel.ComputeGeometry();
    EXPECT_NEAR(panel.GetGeometry().horizonShare, (0.5f + 10.0f / (90.0f - plane)) / 8.0f, 1e-5f);
}

// The sun exactly at its sector's horizon counts as behind it: no beam, and the ground no longer
// reflects the direct horizontal radiation; a hair above, both come back.
TEST(SolarPanelRun, SunAtTheHorizonAngleIsBehindIt) {
    CTestZoneRun run;
    CSolarPanel panel;
    Prepared(panel, 36.0f, run);
    const float alpha = 0.3f;
    SetSun(run, alpha, 12.5f, 0.1f); // sector 4 (S-SV)
    SetRadiation(run, 700.0f, 200.0f, 100.0f, 0.2f);
    const float open = panel.GetIrradiance(run);
    CSolarPanelValues v = panel.GetValues();
    v.horizon[4] = AltitudeDegrees(alpha);
    panel.SetValues(v);
    panel.ComputeGeometry();
    EXPECT_EQ(panel.IsSunBehindHorizon(run), 1);
    const CPanelGeometry& g = panel.GetGeometry();
    const float visible = 1.0f - g.horizonShare;
    const float expected =
        visible * g.skyShare * 100.0f * g.skyView + (1.0f - g.skyView) * 0.2f * (visible * 100.0f);
    EXPECT_FLOAT_EQ(panel.GetIrradiance(run), expected);
    v.horizon[4] = std::nextafter(AltitudeDegrees(alpha), 0.0f);
    panel.SetValues(v);
    panel.ComputeGeometry();
    EXPECT_EQ(panel.IsSunBehindHorizon(run), 0);
    EXPECT_GT(panel.GetIrradiance(run), expected + 400.0f);
    EXPECT_LT(panel.GetIrradiance(run), open);
}

// Three hours of solar time per sector from midnight; 24 h is midnight again, and no time
// reaches past the last sector.
TEST(SolarPanelRun, SectorOfTheSolarTimeWrapsAtMidnight) {
    struct Case {
        float solarTime;
        int sector;
    };
    const Case cases[] = {{0.0f, 0},  {2.99f, 0}, {3.0f, 1},  {12.0f, 4}, {23.99f, 7},
                          {24.0f, 0}, {25.0f, 0}, {-1.0f, 7}, {NAN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solarTime);
        CTestZoneRun run;
        CSolarPanel panel;
        Prepared(panel, 36.0f, run);
        SetSun(run, 0.2f, c.solarTime);
        for (int k = 0; k < kPanelHorizonSectors; ++k) {
            CSolarPanelValues v = panel.GetValues();
            v.horizon.fill(0.0f);
            v.horizon[static_cast<std::size_t>(k)] = 60.0f;
            panel.SetValues(v);
            EXPECT_EQ(panel.IsSunBehindHorizon(run), k == c.sector ? 1 : 0) << "sector " << k;
        }
    }
}

// From 1 December to 1 March and from 1 to 30 April, both dates included; equal dates make the
// whole year snow-covered.
TEST(SolarPanelRun, SnowPeriodIncludesBothDatesAndWrapsOverTheNewYear) {
    struct Case {
        int month; // 0 = January
        int day;   // 0 = the first
        int inWinter;
        int inApril;
        int inEqual; // start and stop on 10 May
    };
    const Case cases[] = {{11, 0, 1, 0, 1}, {10, 29, 0, 0, 1}, {0, 0, 1, 0, 1},  {1, 27, 1, 0, 1},
                          {2, 0, 1, 0, 1},  {2, 1, 0, 0, 1},   {2, 30, 0, 0, 1}, {3, 0, 0, 1, 1},
                          {3, 29, 0, 1, 1}, {4, 0, 0, 0, 1},   {4, 9, 0, 0, 1},  {11, 30, 1, 0, 1}};
    const auto panelFor = [](CTime start, CTime stop) {
        auto panel = std::make_unique<CSolarPanel>();
        CSolarPanelValues v = panel->GetValues();
        v.snowStart = start;
        v.snowStop = stop;
        panel->SetValues(v);
        return panel;
    };
    const CSolarPanel winter;
    const auto april =
        panelFor(CTime::FromLocal(2012, 4, 1, 0, 0, 0), CTime::FromLocal(2012, 4, 30, 0, 0, 0));
    const auto equal =
        panelFor(CTime::FromLocal(2012, 5, 10, 0, 0, 0), CTime::FromLocal(2013, 5, 10, 0, 0, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.day);
        CTestZoneRun run;
        run.month = c.month;
        run.day = c.day;
        EXPECT_EQ(winter.IsInSnowPeriod(run), c.inWinter);
        EXPECT_EQ(april->IsInSnowPeriod(run), c.inApril);
        EXPECT_EQ(equal->IsInSnowPeriod(run), c.inEqual);
    }
}

// Snow cover on: nothing is produced in the period; off: the dates stay but do not apply.
TEST(SolarPanelRun, SnowCoverStopsProductionOnlyWhenSwitchedOn) {
    CTestZoneRun run;
    run.month = 11;
    run.day = 14;
    CSolarPanel panel;
    Prepared(panel, 36.0f, run);
    SetSun(run, 0.2f, 12.0f);
    SetRadiation(run, 500.0f, 100.0f, 50.0f, 0.2f);
    panel.StepWinter(run);
    const float expected = panel.GetIrradiance(run) * 0.18f * 0.95f * 0.89f * 20.0f;
    EXPECT_GT(expected, 0.0f);
    EXPECT_EQ(panel.GetQuarterProduction()[0], expected);
    CSolarPanelValues v = panel.GetValues();
    v.snowCover = 1;
    panel.SetValues(v);
    panel.StepWinter(run);
    EXPECT_EQ(panel.GetQuarterProduction()[0], 0.0f);
}

// A panel lit in one quarter hour of the day books it in that quarter hour's hour: quarter 51
// (12:45) in hour 12, the day's last (23:45) in hour 23, the first in hour 0.
TEST(SolarPanelRun, AQuarterHoursProductionLandsInItsOwnHour) {
    struct Case {
        int quarter;
        int hour;
    };
    for (const Case& c : {Case{51, 12}, Case{95, 23}, Case{0, 0}}) {
        SCOPED_TRACE(c.quarter);
        CTestZoneRun run;
        run.kind = RunKind::Year;
        CSolarPanel panel;
        Prepared(panel, 0.0f, run);
        panel.InitYearRun(run, 0);
        const auto lit = static_cast<std::size_t>(c.quarter);
        run.climate.solarAltitude.fill(-0.1f);
        run.climate.solarAltitude[lit] = 0.5f;
        run.climate.diffuseHorizontal[lit] = 1000.0f;
        run.yearDay = 10;
        for (int q = 0; q < kSlotsPerDay; ++q) {
            run.quarterHour = q;
            panel.StepYear(run);
        }
        const float kwh = 1000.0f * 0.18f * 0.95f * 0.89f * 20.0f / 4000.0f;
        for (int h = 10 * 24; h < 11 * 24; ++h) {
            EXPECT_FLOAT_EQ(panel.GetHourlyProduction(h), h == 10 * 24 + c.hour ? kwh : 0.0f) << "hour " << h;
        }
    }
}

// A horizontal panel under 1000 W/m² of diffuse radiation all day, stepped through three days of
// a year run: 30 November, 1 December and 31 December.
TEST(SolarPanelRun, YearRunSumsQuarterHoursIntoHoursAndMonths) {
    CTestZoneRun run;
    run.kind = RunKind::Year;
    CSolarPanel panel;
    Prepared(panel, 0.0f, run);
    panel.InitYearRun(run, 0);
    run.climate.solarAltitude.fill(0.5f);
    run.climate.diffuseHorizontal.fill(1000.0f);
    const float quarter = 1000.0f * 0.18f * 0.95f * 0.89f * 20.0f; // [W]
    for (const int yearDay : {333, 334, 364}) {
        run.yearDay = yearDay;
        run.month = yearDay < 334 ? 10 : 11;
        run.day = yearDay < 334 ? 29 : yearDay - 334;
        for (int q = 0; q < kSlotsPerDay; ++q) {
            run.quarterHour = q;
            panel.StepYear(run);
        }
    }
    const float hour = 4.0f * (quarter / 4000.0f); // [kWh]
    EXPECT_FLOAT_EQ(panel.GetHourlyProduction(334 * 24 + 13), hour);
    EXPECT_EQ(panel.GetHourlyProduction(335 * 24), 0.0f);
    EXPECT_FLOAT_EQ(panel.GetHourlyProduction(8759), hour);
    EXPECT_EQ(panel.GetHourlyProduction(8760), 0.0f);
    EXPECT_EQ(panel.GetHourlyProduction(-1), 0.0f);
    EXPECT_NEAR(panel.GetProduction(10), 24.0f * hour, 1e-3f);
    EXPECT_NEAR(panel.GetProduction(11), 48.0f * hour, 1e-3f);
    EXPECT_EQ(panel.GetProduction(0), 0.0f);
    EXPECT_EQ(panel.GetProduction(12), 0.0f);
    // The next year run starts from nothing.
    panel.InitYearRun(run, 0);
    EXPECT_EQ(panel.GetProduction(11), 0.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
