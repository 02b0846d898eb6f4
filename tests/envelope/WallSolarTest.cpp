// The wall in a run: what it gives the zone at the start of each kind of run, the irradiance on
// its outer plane against the sun's position and its horizon, the opaque solar and sky terms,
// and its doors stepped after it.
#include "EnvelopeFixture.h"

#include "model/ZoneRunDoubles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;
using zone_run::CTestZoneRun;

namespace {

// Only the slot is fixed by this number. The sun's solar time is set separately, so a test can put
// an evening sun into the same slot.
constexpr std::size_t kQ = 48; // the quarter hour the tests put the sun in
constexpr float kHalfPi = 1.5707963f;

// The sun of quarter hour kQ: altitude and azimuth from south [rad] at solar time `time` [h],
// with direct normal and diffuse horizontal irradiance [W/m²] and the ground's albedo.
struct CSun {
    float altitude = 0.6f;
    float azimuth = 0.0f;
    float time = 12.0f;
    float directNormal = 800.0f;
    float diffuse = 100.0f;
    float albedo = 0.2f;
};

// Sine, cosine and the direct horizontal irradiance are derived from the same altitude, since the
// wall reads them as separate curves and they must agree. With the default sun the latter is 800 ×
// sin 0.6, about 452 W/m². No slot but kQ is written.
void PutSun(CTestZoneRun& run, const CSun& sun) {
    CRunClimateBlock& c = run.climate;
    c.solarAltitude[kQ] = sun.altitude;
    c.solarAzimuth[kQ] = sun.azimuth;
    c.solarTime[kQ] = sun.time;
    c.directNormal[kQ] = sun.directNormal;
    c.directHorizontal[kQ] = sun.directNormal * std::sin(sun.altitude);
    c.diffuseHorizontal[kQ] = sun.diffuse;
    c.cosAltitude[kQ] = std::cos(sun.altitude);
    c.sinAltitude[kQ] = std::sin(sun.altitude);
    c.groundAlbedo = sun.albedo;
    // The steps and irradiance calls work on the run's current quarter hour, so it has to point at
    // the slot just filled.
    run.quarterHour = static_cast<int>(kQ);
}

// A 10 m² wall facing `direction`, alone in the fixture's zone, prepared for `kind` of run.
struct CWallRun {
    explicit CWallRun(float direction, RunKind kind = RunKind::SummerDay) : wall(f.AddWall("Vegg")) {
        wall.SetArea(10.0f);
        wall.SetDirection(direction);
        run.kind = kind;
    }
    // A winter day also starts through InitSummerRun here. Tests that need the winter start call
    // InitWinterRun themselves.
    void Start() {
        if (IsYearKind(run.kind)) {
            f.zone.InitYearRun(run, 0);
        } else {
            f.zone.InitSummerRun(run);
        }
    }
    // The wall is asked directly, without a step, and the method has to match the kind of run that
    // Start prepared.
    float Irradiance() {
        return IsYearKind(run.kind) ? wall.GetIrradianceYear(run) : wall.GetIrradiance(run);
    }

    // Members are initialised in the order of their declaration, not of the initialiser list. The
    // fixture must stay above the wall, which refers to an element inside it.
    CEnvelopeFixture f;
    CWall& wall;
    CTestZoneRun run;
};

TEST(WallSolar, ASouthWallAtNoonSeesTheSunInTheNinthSectorOfItsBand) {
    const CSun sun;
    const float dh = sun.directNormal * std::sin(sun.altitude);
    // The sun stands straight in front of the wall, so the cosine of incidence is just cos 0.6,
    // and the beam is about 800 × 0.825 = 660 W/m².
    const float beam = sun.directNormal * std::cos(sun.altitude);
    // A vertical wall sees half of the sky and, in the next line, half of the ground. The ground
    // gives 0.2 × 0.5 × (100 + 452), about 55 W/m².
    const float sky = 0.5f * sun.diffuse;
    const float ground = sun.albedo * 0.5f * (sun.diffuse + dh);
    // Band 3 (0.6 rad × 10 ÷ π/2 = 3.8); sector 9, since π/2 × 20 ÷ π is 9.9999992 in floats.
    for (const RunKind kind : {RunKind::SummerDay, RunKind::Year}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The three cases are a clear horizon, a hidden cell next to the sun's and the sun's own
        // cell. The middle one shows that the beam is lost only when the exact cell is hit.
        for (const int cell : {-1, 3 * 20 + 10, 3 * 20 + 9}) {
            SCOPED_TRACE(cell);
            CWallRun w(180.0f, kind);
            if (cell >= 0) {
                w.wall.GetHorizon().SetCell(cell, 1);
            }
            w.Start();
            PutSun(w.run, sun);
            const float i = w.Irradiance();
            const CSurfaceIrradiance& parts = w.wall.GetSurfaceIrradiance();
            // One hidden cell of 200 takes its share off the diffuse light, whether or not the sun
            // stands in it.
            const float share = cell >= 0 ? 199.0f / 200.0f : 1.0f;
            const bool shaded = cell == 3 * 20 + 9;
            EXPECT_FLOAT_EQ(parts.relativeAzimuth, 0.0f);
            EXPECT_FLOAT_EQ(parts.incidenceCosine, std::cos(sun.altitude));
            EXPECT_FLOAT_EQ(parts.direct, shaded ? 0.0f : beam);
            EXPECT_FLOAT_EQ(parts.diffuse, share * sky);
            EXPECT_FLOAT_EQ(parts.groundReflected,
                            sun.albedo * 0.5f * (share * sun.diffuse + (shaded ? 0.0f : dh)));
            // The unobstructed sum ignores the horizon and is therefore the same in all three
            // cases, about 765 W/m².
            EXPECT_FLOAT_EQ(parts.unobstructed, beam + sky + ground);
            EXPECT_FLOAT_EQ(i, parts.direct + parts.diffuse + parts.groundReflected);
        }
    }
}

TEST(WallSolar, TheSunBehindTheWallReachesOnlyTheYearRunsGround) {
    CSun sun;
    sun.time = 15.0f;
    sun.azimuth = 0.8f; // γ = π/2 + 0.8
    const float dh = sun.directNormal * std::sin(sun.altitude);
    for (const RunKind kind : {RunKind::SummerDay, RunKind::Year}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The wall faces east while the afternoon sun is 0.8 rad past south on the other side. The
        // angle between them is over π/2, so the beam cannot reach the wall.
        CWallRun w(90.0f, kind);
        w.Start();
        PutSun(w.run, sun);
        const float i = w.Irradiance();
        const CSurfaceIrradiance& parts = w.wall.GetSurfaceIrradiance();
        EXPECT_FLOAT_EQ(parts.relativeAzimuth, kHalfPi + 0.8f);
        EXPECT_EQ(parts.direct, 0.0f);
        EXPECT_EQ(parts.incidenceCosine, 0.0f);
        // The year run still lets the beam light up the ground before the wall, the design day
        // does not: about 55 against 10 W/m² reflected.
        const float beamOnGround = kind == RunKind::Year ? dh : 0.0f;
        EXPECT_FLOAT_EQ(parts.groundReflected, sun.albedo * 0.5f * (sun.diffuse + beamOnGround));
        EXPECT_FLOAT_EQ(i, 0.5f * sun.diffuse + parts.groundReflected);
    }
}

TEST(WallSolar, TheMorningSunOfANorthWallStandsNearItsRightEdge) {
    CSun sun;
    sun.time = 8.0f;
    // The azimuth has no sign: it is the distance from south, and the solar time tells morning
    // from afternoon. Seen from north, 2.0 rad becomes π − 2.0 = 1.14.
    sun.azimuth = 2.0f;
    sun.altitude = 0.1f;
    CWallRun w(0.0f);
    // The only obstruction in band 0 is the sun's sector 17: trunc((1.1416 + π/2) × 20 ÷ π).
    w.wall.GetHorizon().SetCell(17, 1);
    w.Start();
    PutSun(w.run, sun);
    w.Irradiance();
    const CSurfaceIrradiance& parts = w.wall.GetSurfaceIrradiance();
    EXPECT_NEAR(parts.relativeAzimuth, 3.1415927f - 2.0f, 1e-5f);
    EXPECT_EQ(parts.direct, 0.0f);
    // The cosine is cos 0.1 × cos 1.14, about 0.414. It is kept although the beam itself is cut
    // off by the hidden cell.
    EXPECT_GT(parts.incidenceCosine, 0.4f);
    // Beam, sky and ground together must exceed the beam alone, again without regard to the
    // horizon.
    EXPECT_GT(parts.unobstructed, 800.0f * parts.incidenceCosine);
}

TEST(WallSolar, AFullyObstructedHorizonLeavesTheYearRunOnlyTheBeamBehindTheWall) {
    for (const float time : {12.0f, 18.0f}) {
        for (const RunKind kind : {RunKind::WinterDay, RunKind::Year}) {
            SCOPED_TRACE(testing::Message() << "time " << time << " kind " << static_cast<int>(kind));
            CSun sun;
            sun.time = time;
            // An azimuth of 2.5 is more than π/2 and puts the sun behind the south wall; 0 puts it
            // straight in front.
            sun.azimuth = time > 12.0f ? 2.5f : 0.0f;
            CWallRun w(180.0f, kind);
            w.wall.SetSolarExposure(1, 0.8f);
            // Four sectors of 90° hide all 200 cells in front of the wall, so no diffuse light is
            // left either.
            w.wall.GetHorizon().SetHorizonFromSectors({90.0f, 90.0f, 90.0f, 90.0f});
            w.Start();
            PutSun(w.run, sun);
            const float i = w.Irradiance();
            const CSurfaceIrradiance& parts = w.wall.GetSurfaceIrradiance();
            EXPECT_EQ(parts.direct, 0.0f);
            EXPECT_EQ(parts.diffuse, 0.0f);
            const bool behind = time > 12.0f;
            // The wall's horizon covers the half sky in front of it only. A sun behind it has no
            // cell there that could be hidden, so the year run still counts its beam on the
            // ground: 0.2 × 0.5 × 452, about 45 W/m².
            const float expected = kind == RunKind::Year && behind
                                       ? sun.albedo * 0.5f * sun.directNormal * std::sin(sun.altitude)
                                       : 0.0f;
            EXPECT_FLOAT_EQ(parts.groundReflected, expected);
            EXPECT_FLOAT_EQ(i, expected);
            if (kind == RunKind::WinterDay) {
                // With every cell hidden the wall no longer faces the sky, so the sky loss has
                // nothing to work with.
                EXPECT_EQ(w.wall.GetSkyViewFactor(), 0.0f);
            }
        }
    }
}

TEST(WallSolar, TheYearRunCountsTheBeamAsUnobstructedWhenItsCellIsHidden) {
    const CSun sun;
    CWallRun w(180.0f, RunKind::Year);
    w.wall.GetHorizon().SetCell(3 * 20 + 9, 1);
    w.Start();
    PutSun(w.run, sun);
    w.Irradiance();
    const CSurfaceIrradiance& parts = w.wall.GetSurfaceIrradiance();
    EXPECT_EQ(parts.direct, 0.0f);
    EXPECT_FLOAT_EQ(parts.incidenceCosine, std::cos(sun.altitude));
    const float dh = sun.directNormal * std::sin(sun.altitude);
    // The hidden cell is the sun's own, so the direct part is zero, yet this sum still holds the
    // whole beam and its reflection from the ground.
    EXPECT_FLOAT_EQ(parts.unobstructed, sun.directNormal * std::cos(sun.altitude) + 0.5f * sun.diffuse +
                                            sun.albedo * 0.5f * (dh + sun.diffuse));
}

// π/2 in floats gives band 9; the float above it would give band 10, past the grid.
TEST(WallSolar, TheZenithFallsIntoTheTopBand) {
    for (const float altitude : {kHalfPi, std::nextafter(kHalfPi, 2.0f)}) {
        SCOPED_TRACE(altitude);
        CSun sun;
        sun.altitude = altitude;
        CWallRun w(180.0f, RunKind::Year);
        // The entire top band is hidden, so the result does not depend on the sector, just on the
        // band the altitude falls into.
        for (int column = 0; column < CHorizonGrid::kColumns; ++column) {
            w.wall.GetHorizon().SetCell(9 * 20 + column, 1);
        }
        w.Start();
        PutSun(w.run, sun);
        w.Irradiance();
        EXPECT_EQ(w.wall.GetSurfaceIrradiance().direct, 0.0f);
    }
}

TEST(WallSolar, WithoutSunTheDesignDayKeepsOnlyTheSkyLoss) {
    const CSun sun;
    // Two ways of having no sun are tried: the run's flag while the sun is up, and a sun below the
    // horizon with the flag off.
    for (const float altitude : {sun.altitude, -0.1f}) {
        SCOPED_TRACE(altitude);
        CWallRun w(180.0f, RunKind::WinterDay);
        w.wall.SetSolarExposure(1, 0.8f);
        SetOwnUValue(w.wall, 0.2f);
        w.run.withoutSun = altitude > 0.0f ? 1 : 0;
        w.f.zone.InitWinterRun(w.run);
        CSun shown = sun;
        shown.altitude = altitude;
        PutSun(w.run, shown);
        w.wall.StepWinter(w.run);
        EXPECT_EQ(w.wall.GetStepValues()[kQ], 0.0f);
        EXPECT_EQ(w.wall.GetSurfaceIrradiance().unobstructed, 0.0f);
        // The sky loss is independent of the sun: U 0.2 × 10 m² × 4.5 × 0.04 × 11 = 3.96 W, times
        // the half sky a vertical wall sees, gives −1.98 W.
        EXPECT_FLOAT_EQ(w.f.zone.GetStepArrays().solarGain[kQ], -0.5f * 3.96f);
    }
}

TEST(WallSolar, ASolarExposedWallGivesTheZoneItsOpaqueGainAndSkyLoss) {
    CWallRun w(180.0f);
    w.wall.SetSolarExposure(1, 0.8f);
    SetOwnUValue(w.wall, 0.2f);
    w.Start();
    // The factor is absorption 0.8 × 10 m² × U 0.2 × 0.04 = 0.064 W per W/m².
    EXPECT_FLOAT_EQ(w.wall.GetSolarFactor(), 0.064f);
    EXPECT_FLOAT_EQ(w.wall.GetSkyFactor(), 3.96f);
    EXPECT_FLOAT_EQ(w.wall.GetSkyViewFactor(), 0.5f);
    PutSun(w.run, CSun());
    w.wall.StepSummer(w.run);
    const float i = w.wall.GetStepValues()[kQ];
    // The bound makes sure there is real sunshine; with an irradiance of zero the next check would
    // test the sky loss alone.
    EXPECT_GT(i, 500.0f);
    EXPECT_FLOAT_EQ(w.f.zone.GetStepArrays().solarGain[kQ], 0.064f * i - 1.98f);

    // The year run keeps no sky term.
    w.run.kind = RunKind::Year;
    // The same wall is prepared again after the kind was changed, since the terms in force are set
    // at the start of a run.
    w.Start();
    EXPECT_FLOAT_EQ(w.wall.GetSolarFactor(), 0.064f);
    PutSun(w.run, CSun());
    w.wall.StepYear(w.run);
    // Neither the sky loss nor anything from the summer step above may be left in this value.
    EXPECT_FLOAT_EQ(w.f.zone.GetStepArrays().solarGain[kQ], 0.064f * w.wall.GetStepValues()[kQ]);
}

// A 20 m² wall with a door of 2 m²: its opaque terms count the 18 m² of net area only, in
// every kind of run. U 0.2, absorption 0.8: solar 0.8 × 18 × 0.2 × 0.04 = 0.1152 W per W/m²,
// sky 0.2 × 18 × 4.5 × 0.04 × 11 = 7.128 W at the half sky of a vertical plane.
TEST(WallSolar, TheOpaqueTermsCountTheNetAreaOnly) {
    constexpr float kSolar = 0.1152f; // [W/(W/m²)]
    constexpr float kSky = 7.128f;    // [W]
    for (const RunKind kind : {RunKind::SummerDay, RunKind::WinterDay, RunKind::Year}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CWallRun w(180.0f, kind);
        w.wall.SetArea(20.0f);
        SetOwnUValue(w.f.AddDoor(w.wall, "Dør", 2.0f), 1.0f);
        w.wall.SetSolarExposure(1, 0.8f);
        SetOwnUValue(w.wall, 0.2f);
        // The design days have separate starts, but in this test both are stepped through
        // StepSummer below. Only the year run has a step of its own.
        kind == RunKind::WinterDay ? w.f.zone.InitWinterRun(w.run) : w.Start();
        PutSun(w.run, CSun());
        const bool year = IsYearKind(kind);
        year ? w.wall.StepYear(w.run) : w.wall.StepSummer(w.run);
        const float i = w.wall.GetStepValues()[kQ];
        ASSERT_GT(i, 500.0f);
        // With about 765 W/m² this is 88.2 W in the year run, and 88.2 − 3.6 = 84.6 W on a design
        // day.
        const float expected = year ? kSolar * i : kSolar * i - 0.5f * kSky;
        // The tolerance follows the irradiance, because float rounding grows with the size of the
        // gain.
        EXPECT_NEAR(w.f.zone.GetStepArrays().solarGain[kQ], expected, 1e-5f * i);
    }
}

TEST(WallSolar, AWallOutOfTheSunStillKeepsItsIrradianceButGivesNoGain) {
    CWallRun w(180.0f, RunKind::Year);
    // The month is used directly as the index of the monthly sums read below.
    w.run.month = 6;
    w.Start();
    PutSun(w.run, CSun());
    w.wall.StepYear(w.run);
    // The second step falls in the same quarter hour. The step value is overwritten and stays at
    // one step's irradiance, while the monthly sum and the step count go on growing.
    w.wall.StepYear(w.run);
    const float i = w.wall.GetStepValues()[kQ];
    EXPECT_GT(i, 0.0f);
    EXPECT_FLOAT_EQ(w.wall.GetMonthlyIrradiance()[6], 2.0f * i);
    EXPECT_EQ(w.wall.GetMonthlySteps()[6], 2);
    // The wall was never set as solar-exposed. That stops the gain to the zone but not the
    // recording of its irradiance.
    EXPECT_EQ(w.f.zone.GetStepArrays().solarGain[kQ], 0.0f);
}

// The wall's part at every run start: storage, coupling to the outdoor air and the room, and
// its door after it.
TEST(WallSolar, EveryRunStartGivesTheZoneTheWallsNetSurfaceAndItsDoor) {
    for (const RunKind kind : {RunKind::SummerDay, RunKind::WinterDay, RunKind::Year}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CWallRun w(180.0f, kind);
        w.wall.SetArea(20.0f);
        CDoor& door = w.f.AddDoor(w.wall, "Dør", 2.0f);
        SetOwnUValue(door, 1.0f);
        // The formula gives 0.2 − 0.05 − 0.17 = −0.02, so the resistance is held at 0.05. Without
        // that floor the conductance would turn negative.
        SetOwnUValue(w.wall, 5.0f); // 1/U − 1/h − 0.17 is below 1/h = 0.05
        // An empty zone supplies the starting values, so the differences below belong to the wall
        // and its door. The network is returned by value because its fixture ends with the lambda.
        const CZoneNetwork before = [&] {
            CTestZoneRun empty;
            CEnvelopeFixture bare;
            bare.zone.InitSummerRun(empty);
            return bare.zone.GetNetwork();
        }();
        if (kind == RunKind::WinterDay) {
            w.f.zone.InitWinterRun(w.run);
        } else {
            w.Start();
        }
        const CZoneNetwork& network = w.f.zone.GetNetwork();
        // The net 18 m² over the floor of 0.05 make 360 W/K, and the same amount is added between
        // storage and outdoor air.
        EXPECT_FLOAT_EQ(w.wall.GetInnerConductance(), 18.0f / 0.05f);
        EXPECT_FLOAT_EQ(network.hMassOutdoor - before.hMassOutdoor, 18.0f / 0.05f);
        EXPECT_FLOAT_EQ(network.hAirSurface - before.hAirSurface, 2.5f * 18.0f);
        // The door has 2 m² × 1.0 = 2 W/K and is kept apart from the wall's conductance.
        EXPECT_FLOAT_EQ(network.doorConductance, 2.0f);
        // The facade counts the wall with its door, 20 m², while the construction area in the next
        // line leaves the door out.
        EXPECT_FLOAT_EQ(w.f.zone.GetRunSums().facadeArea, 20.0f);
        EXPECT_FLOAT_EQ(w.f.zone.GetRunSums().constructionArea, 18.0f);
        EXPECT_EQ(w.f.zone.GetConstructions(), std::vector<CInputPage*>{&w.wall});
        // Surfaces are listed for irradiance sums in year runs only, and there even if the wall is
        // not solar-exposed.
        EXPECT_EQ(w.f.zone.GetSunlitSurfaces().size(), IsYearKind(kind) ? 1u : 0u);
    }
}

// Under the midnight sun the day's first quarter hour holds irradiance too: a sun up only in
// quarter hour 0 (00:00-00:15) gives the zone's day sum exactly that quarter hour's value.
TEST(WallSolar, TheZonesDaySumStartsWithTheQuarterHourAtMidnight) {
    CWallRun w(0.0f, RunKind::Year);
    w.Start();
    CRunClimateBlock& c = w.run.climate;
    // The sun is put below the horizon for the whole day before slot 0 is raised again, so the
    // order of these two lines matters.
    c.solarAltitude.fill(-0.2f);
    c.solarAltitude[0] = 0.1f;
    c.solarTime[0] = 0.0f;
    c.solarAzimuth[0] = 3.1f; // in the north, in front of the wall
    c.directNormal[0] = 300.0f;
    c.directHorizontal[0] = 300.0f * std::sin(0.1f);
    c.diffuseHorizontal[0] = 40.0f;
    c.cosAltitude[0] = std::cos(0.1f);
    c.sinAltitude[0] = std::sin(0.1f);
    c.groundAlbedo = 0.2f;
    // All quarter hours of the day are stepped first; the zone's daily sum is then taken from the
    // finished curve.
    zone_run::StepDay(w.f.zone, w.run, &CZone::StepYear);
    const float midnight = w.wall.GetStepValues()[0];
    ASSERT_GT(midnight, 0.0f);
    for (std::size_t q = 1; q < kSlotsPerDay; ++q) {
        ASSERT_EQ(w.wall.GetStepValues()[q], 0.0f) << q;
    }
    w.f.zone.AccumulateDay(w.run);
    ASSERT_EQ(w.f.zone.GetSunlitSurfaces().size(), 1u);
    // A sum starting at the second slot would give zero here, as every later value is zero.
    EXPECT_FLOAT_EQ(w.f.zone.GetSunlitSurfaces()[0].irradianceSum, midnight);
}

TEST(WallSolar, TheZoneSumsTheWallsIrradianceOfEveryDayOfTheYearRun) {
    CWallRun w(180.0f, RunKind::Year);
    w.Start();
    CRunClimateBlock& c = w.run.climate;
    for (std::size_t q = 0; q < 96; ++q) {
        // The sun is up in slots 31 to 65, from 7:45 until the slot starting at 16:15.
        c.solarAltitude[q] = q > 30 && q < 66 ? 0.5f : -0.2f;
        c.solarTime[q] = static_cast<float>(q) / 4.0f;
        // The distance from south is the same before and after noon and reaches 17 ÷ 20 = 0.85
        // rad, so the sun stays in front of the south wall all day.
        c.solarAzimuth[q] = std::fabs(static_cast<float>(q) - 48.0f) / 20.0f;
        c.directNormal[q] = 500.0f;
        c.directHorizontal[q] = 500.0f * std::sin(0.5f);
        c.diffuseHorizontal[q] = 80.0f;
        c.cosAltitude[q] = std::cos(0.5f);
    }
    c.groundAlbedo = 0.2f;
    float expected = 0.0f;
    for (int day = 0; day < 2; ++day) {
        w.run.yearDay = day;
        w.run.day = day;
        zone_run::StepDay(w.f.zone, w.run, &CZone::StepYear);
        const CDayCurve& values = w.wall.GetStepValues();
        // The curve holds one day at a time, so it must be added up before the next day's steps
        // replace it.
        expected += std::accumulate(values.begin(), values.begin() + 96, 0.0f);
        w.f.zone.AccumulateDay(w.run);
    }
    // A second registration in the run is ignored.
    w.wall.InitYearRun(w.run, 0);
    EXPECT_EQ(w.f.zone.GetConstructions().size(), 1u);
    ASSERT_EQ(w.f.zone.GetSunlitSurfaces().size(), 1u);
    EXPECT_EQ(w.f.zone.GetSunlitSurfaces()[0].surface, &w.wall);
    EXPECT_GT(expected, 0.0f);
    // The sum covers both days and has not been reset by registering the wall again.
    EXPECT_FLOAT_EQ(w.f.zone.GetSunlitSurfaces()[0].irradianceSum, expected);
    // The next run starts without the last one's surfaces.
    w.f.zone.InitSummerRun(w.run);
    // If the list were kept, each new run would add to the sums of the one before.
    EXPECT_TRUE(w.f.zone.GetSunlitSurfaces().empty());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
