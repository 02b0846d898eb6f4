// The roof in a run: what it gives the zone at the start of each kind of run, the sky cells its
// plane sees, the irradiance on its plane against the sun's cell, the opaque solar and sky terms,
// and its skylights stepped after it with its irradiance of the same quarter hour.
#include "EnvelopeFixture.h"

#include "model/ZoneRunDoubles.h"
#include "reference/ClimateRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;
using zone_run::CTestZoneRun;

namespace {

// Quarter hours count from midnight, so 48 × 15 minutes is 12:00.
constexpr std::size_t kQ = 48;        // the quarter hour of the noon sun
// The same as (1 + cos 36°) / 2, the weight of the sky for a plane tilted 36°. The remaining
// 0.0954915 is the weight of the ground.
constexpr float kTilt36 = 0.9045085f; // cos²(18°)

// A 10 m² roof facing `direction` at `inclination`, alone in the fixture's zone, with the noon
// sun of PutNoonSun in quarter hour kQ, for `kind` of run.
struct CRoofRun {
    // The body sets the kind, the quarter hour and the sun but starts nothing. A test can
    // therefore still change the roof, its horizon or the climate before it calls Start.
    CRoofRun(float direction, float inclination, RunKind kind = RunKind::SummerDay) : roof(f.AddRoof("Tak")) {
        roof.SetDirection(direction);
        roof.SetInclination(inclination);
        run.kind = kind;
        run.quarterHour = static_cast<int>(kQ);
        PutNoonSun(run.climate, kQ);
    }
    // Both kinds of design day start through InitWinterRun here. Tests that need the summer start
    // call InitSummerRun themselves.
    void Start() {
        if (IsYearKind(run.kind)) {
            f.zone.InitYearRun(run, 0);
        } else {
            f.zone.InitWinterRun(run);
        }
    }
    // Besides returning the sum, the call fills the parts that GetSurfaceIrradiance gives, so it
    // has to come before they are read.
    float Irradiance() {
        return IsYearKind(run.kind) ? roof.GetIrradianceYear(run) : roof.GetIrradiance(run);
    }
    const CRunClimateBlock& Sun() const { return run.climate; }

    // Must stay declared before the roof: members are initialised in the order of their
    // declaration, and the reference is bound to a roof that this fixture makes.
    CEnvelopeFixture f;
    CRoof& roof;
    CTestZoneRun run;
};

// Solar-exposed with absorption 0.8 and U 0.2 on 10 m².
void Expose(CRoof& roof) {
    roof.SetSolarExposure(1, 0.8f);
    SetOwnUValue(roof, 0.2f);
}

TEST(RoofSolar, AFlatClearRoofSeesTheWholeSkyAndNoGround) {
    for (const RunKind kind : {RunKind::WinterDay, RunKind::Year}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CRoofRun r(180.0f, 0.0f, kind);
        Expose(r.roof);
        r.Start();
        EXPECT_EQ(r.roof.GetTiltFactor(), 1.0f);
        EXPECT_EQ(r.roof.GetVisibleShare(), 1.0f);
        EXPECT_EQ(r.roof.GetObstructedShare(), 0.0f);
        if (kind == RunKind::WinterDay) {
            EXPECT_EQ(r.roof.GetSkyViewFactor(), 1.0f);
        }
        const float i = r.Irradiance();
        const CSurfaceIrradiance& parts = r.roof.GetSurfaceIrradiance();
        // On a flat plane the cosine of incidence is the sine of the sun's altitude. At 0.6 rad
        // that is 0.5646, which gives a beam of about 451.7 and, with the diffuse 100, about 551.7
        // in all.
        EXPECT_FLOAT_EQ(parts.incidenceCosine, r.Sun().sinAltitude[kQ]);
        EXPECT_FLOAT_EQ(parts.direct, 800.0f * r.Sun().sinAltitude[kQ]);
        EXPECT_EQ(parts.diffuse, 100.0f);
        EXPECT_EQ(parts.groundReflected, 0.0f);
        EXPECT_FLOAT_EQ(parts.unobstructed, i);
        EXPECT_FLOAT_EQ(i, parts.direct + 100.0f);
    }
}

TEST(RoofSolar, ASouthRoofAt36DegreesWeighsTheSkyItSeesByItsTilt) {
    // The plane sees 346 of the 400 sky cells; the other 54 lie behind it.
    const float visible = 346.0f / 400.0f;
    // The hidden share is counted among the cells the plane sees, not among all 400. With 146 of
    // 346 hidden it is 0.422.
    const float hidden = 146.0f / 346.0f;
    for (const bool northObstructed : {false, true}) {
        SCOPED_TRACE(northObstructed);
        CRoofRun r(180.0f, 36.0f);
        Expose(r.roof);
        if (northObstructed) {
            // The horizon has to be set before Start, since the shares are read right after it.
            // The raised sectors leave the noon sun in the south free, so the beam is the same in
            // both rounds.
            r.roof.GetSky().SetHorizonFromSectors({90.0f, 90.0f, 90.0f, 90.0f, 0.0f, 0.0f, 0.0f, 0.0f});
        }
        r.Start();
        const float share = northObstructed ? hidden : 0.0f;
        EXPECT_FLOAT_EQ(r.roof.GetTiltFactor(), kTilt36);
        EXPECT_FLOAT_EQ(r.roof.GetVisibleShare(), visible);
        EXPECT_FLOAT_EQ(r.roof.GetObstructedShare(), share);
        // With the north hidden this is 0.578 × 0.9045 = 0.523, against 0.9045 under a free sky.
        EXPECT_FLOAT_EQ(r.roof.GetSkyViewFactor(), (1.0f - share) * kTilt36);

        const float i = r.Irradiance();
        const CSurfaceIrradiance& parts = r.roof.GetSurfaceIrradiance();
        const float dh = r.Sun().directHorizontal[kQ];
        // Sun and roof both face south, so altitude and tilt simply add up: 0.6 + 0.6283 = 1.2283
        // rad, with a sine of about 0.942. The beam on the plane is then about 753.5.
        const float cosTheta = std::sin(0.6f + 36.0f * 0.017453298f);
        EXPECT_FLOAT_EQ(parts.relativeAzimuth, 0.0f);
        EXPECT_NEAR(parts.incidenceCosine, cosTheta, 1e-6f);
        EXPECT_NEAR(parts.direct, 800.0f * cosTheta, 1e-3f);
        // Here the visible share counts too: 0.865 × 100 × 0.9045 = 78.2 under a free sky and
        // about 45.2 with the north hidden.
        EXPECT_FLOAT_EQ(parts.diffuse, (1.0f - share) * visible * 100.0f * kTilt36);
        const float ground = (1.0f - kTilt36) * 0.2f;
        // The ground loses diffuse light through the hidden share but keeps the whole direct part.
        // The visible share plays no role, as it belongs to the tilted plane.
        EXPECT_NEAR(parts.groundReflected, ground * ((1.0f - share) * 100.0f + dh), 1e-4f);
        // The hidden share appears nowhere in this sum, so both rounds expect the same value.
        EXPECT_NEAR(parts.unobstructed, parts.direct + visible * 100.0f * kTilt36 + ground * (dh + 100.0f),
                    1e-3f);
        EXPECT_FLOAT_EQ(i, parts.direct + parts.diffuse + parts.groundReflected);
    }
}

// The noon sun at 0.6 rad stands in band 3 of the southern grid's column 10.
TEST(RoofSolar, TheSunsCellHiddenTakesTheBeamOffThePlaneAndTheGround) {
    for (const RunKind kind : {RunKind::SummerDay, RunKind::Year}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CRoofRun r(180.0f, 36.0f, kind);
        // Cells are numbered band by band with 20 to a band, so this is cell 70. The value 1 marks
        // it as hidden.
        r.roof.GetSky().GetSouthern().SetCell(3 * 20 + 10, 1);
        r.Start();
        r.Irradiance();
        const CSurfaceIrradiance& parts = r.roof.GetSurfaceIrradiance();
        // One hidden cell takes only 0.3 % of the diffuse light, yet the whole beam goes with it
        // because the sun stands in that cell.
        const float share = 1.0f / 346.0f;
        const float ground = (1.0f - kTilt36) * 0.2f;
        EXPECT_EQ(parts.direct, 0.0f);
        // The cosine is still large, so it is the hidden cell and not the angle that removes the
        // beam.
        EXPECT_GT(parts.incidenceCosine, 0.9f);
        EXPECT_NEAR(parts.groundReflected, ground * ((1.0f - share) * 100.0f), 1e-4f);
        // The unobstructed sum keeps the beam on the plane, but its ground part has lost the
        // direct light, leaving only the diffuse 100.
        EXPECT_NEAR(parts.unobstructed,
                    800.0f * parts.incidenceCosine + 346.0f / 400.0f * 100.0f * kTilt36 + ground * 100.0f,
                    1e-3f);
    }
}

TEST(RoofSolar, TheSunBehindThePlaneGivesNoBeam) {
    CRoofRun r(0.0f, 60.0f); // facing north, the noon sun 34° high behind it
    r.Start();
    r.Irradiance();
    const CSurfaceIrradiance& parts = r.roof.GetSurfaceIrradiance();
    // The cosine is sin(0.6 − 1.0472), about −0.43. It is kept with its sign, and only the beam is
    // held at 0.
    EXPECT_LT(parts.incidenceCosine, 0.0f);
    EXPECT_EQ(parts.direct, 0.0f);
    EXPECT_GT(parts.diffuse, 0.0f);
    EXPECT_FLOAT_EQ(parts.unobstructed, parts.diffuse + parts.groundReflected);
}

TEST(RoofSolar, WithoutSunAndAtNightTheDesignDayKeepsOnlyTheSkyLoss) {
    for (const int withoutSun : {1, 0}) {
        SCOPED_TRACE(withoutSun);
        CRoofRun r(180.0f, 0.0f, RunKind::WinterDay);
        Expose(r.roof);
        r.run.withoutSun = withoutSun;
        // The first round switches the sun off although it stands high; the second leaves it on
        // but puts it below the horizon in the quarter hour that is stepped.
        if (withoutSun == 0) {
            r.run.climate.solarAltitude[kQ] = -0.1f;
        }
        r.Start();
        // The factors follow from Expose: 0.8 × 0.2 × 10 × 0.04 = 0.064 for the sun and 0.2 × 10 ×
        // 4.5 × 0.04 × 11 = 3.96 W for the sky.
        EXPECT_FLOAT_EQ(r.roof.GetSolarFactor(), 0.064f);
        EXPECT_FLOAT_EQ(r.roof.GetSkyFactor(), 3.96f);
        r.roof.StepWinter(r.run);
        const CSurfaceIrradiance& parts = r.roof.GetSurfaceIrradiance();
        // A design day clears the unobstructed part too, unlike the year run, which leaves it
        // standing at night.
        EXPECT_EQ(parts.direct + parts.diffuse + parts.groundReflected + parts.unobstructed, 0.0f);
        EXPECT_FLOAT_EQ(r.f.zone.GetStepArrays().solarGain[kQ], -3.96f);
    }
}

// A flat roof of 10 m² with two skylights of 1.2 m²: at night on a design day only the sky
// loss of its 7.6 m² of net area remains, 0.2 × 7.6 × 4.5 × 0.04 × 11 = 3.0096 W under the
// whole sky.
TEST(RoofSolar, TheSkyLossCountsTheNetAreaOnly) {
    for (const RunKind kind : {RunKind::SummerDay, RunKind::WinterDay}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CRoofRun r(180.0f, 0.0f, kind);
        // Added before the run starts, because the start is where the net area of 10 − 2 × 1.2 =
        // 7.6 m² is taken.
        r.f.AddWindow(r.roof, "Takvindu", 2, 1.0f, 1.2f);
        Expose(r.roof);
        r.run.climate.solarAltitude[kQ] = -0.1f;
        kind == RunKind::SummerDay ? r.f.zone.InitSummerRun(r.run) : r.f.zone.InitWinterRun(r.run);
        // Clears the quarter hour after the start, so that it holds only what this one step adds.
        r.f.zone.GetStepArrays().solarGain[kQ] = 0.0f;
        kind == RunKind::SummerDay ? r.roof.StepSummer(r.run) : r.roof.StepWinter(r.run);
        EXPECT_NEAR(r.f.zone.GetStepArrays().solarGain[kQ], -3.0096f, 1e-5f);
    }
}

TEST(RoofSolar, TheYearRunKeepsTheStepIrradianceAndNoSkyLoss) {
    CRoofRun r(180.0f, 36.0f, RunKind::Year);
    Expose(r.roof);
    r.Start();
    EXPECT_FLOAT_EQ(r.roof.GetSolarFactor(), 0.064f);
    EXPECT_EQ(r.roof.GetSkyFactor(), 0.0f);
    r.roof.StepYear(r.run);
    const float i = r.roof.GetStepValues()[kQ];
    // The beam alone gives about 753.5, so a sum below 700 would mean that it is missing.
    EXPECT_GT(i, 700.0f);
    EXPECT_FLOAT_EQ(r.f.zone.GetStepArrays().solarGain[kQ], 0.064f * i);
    ASSERT_EQ(r.f.zone.GetSunlitSurfaces().size(), 1u);
    EXPECT_EQ(r.f.zone.GetSunlitSurfaces()[0].surface, &r.roof);

    // At night the step is 0 and the unobstructed irradiance stays for nobody to read.
    const float unobstructed = r.roof.GetSurfaceIrradiance().unobstructed;
    r.run.climate.solarAltitude[kQ] = -0.2f;
    r.roof.StepYear(r.run);
    EXPECT_EQ(r.roof.GetStepValues()[kQ], 0.0f);
    EXPECT_EQ(r.roof.GetSurfaceIrradiance().unobstructed, unobstructed);
}

// The roof is never given a solar exposure here. Its irradiance is still worked out, as its
// skylights read it, while the zone gets neither solar gain nor sky loss from it.
TEST(RoofSolar, ARoofOutOfTheSunComputesItsIrradianceButGivesNoGain) {
    for (const RunKind kind : {RunKind::SummerDay, RunKind::Year}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CRoofRun r(180.0f, 36.0f, kind);
        r.Start();
        IsYearKind(kind) ? r.roof.StepYear(r.run) : r.roof.StepSummer(r.run);
        EXPECT_GT(r.roof.GetSurfaceIrradiance().direct, 0.0f);
        EXPECT_EQ(r.f.zone.GetStepArrays().solarGain[kQ], 0.0f);
    }
}

// The roof's part at every run start: storage and surfaces on its net area, its skylight after it.
TEST(RoofSolar, EveryRunStartGivesTheZoneTheRoofsNetSurfaceAndItsSkylight) {
    for (const RunKind kind : {RunKind::SummerDay, RunKind::WinterDay, RunKind::Year}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CRoofRun r(180.0f, 36.0f, kind);
        r.f.AddWindow(r.roof, "Takvindu", 2, 1.0f, 1.2f);
        SetOwnUValue(r.roof, 0.2f);
        SetOwnHeatCapacity(r.roof, 40.0f);
        // A zone without a roof, started the same way for every kind, gives the base to subtract,
        // so the differences are what the roof adds. The lambda returns the network by value,
        // since its zone is gone when it ends.
        const CZoneNetwork before = [] {
            CTestZoneRun empty;
            CEnvelopeFixture bare;
            bare.zone.InitSummerRun(empty);
            return bare.zone.GetNetwork();
        }();
        if (kind == RunKind::SummerDay) {
            r.f.zone.InitSummerRun(r.run);
        } else {
            r.Start();
        }
        const CZoneNetwork& network = r.f.zone.GetNetwork();
        const float net = 7.6f;
        // 7.6 / 4.78 is about 1.59 W/K. The skylights have no part in it; they go into the window
        // conductance checked below.
        EXPECT_FLOAT_EQ(r.roof.GetInnerConductance(), net / 4.78f);
        EXPECT_FLOAT_EQ(network.hMassOutdoor - before.hMassOutdoor, net / 4.78f);
        // Surface and storage follow the net area as well: 2 × 7.6 = 15.2 and 40 × 7.6 = 304.
        EXPECT_FLOAT_EQ(network.hAirSurface - before.hAirSurface, 2.0f * net);
        EXPECT_FLOAT_EQ(network.capacitySum - before.capacitySum, 40.0f * net);
        EXPECT_GT(network.windowConductance, 0.0f);
        // The run sums keep two areas, the roof's full 10 m² and the construction's net 7.6 m².
        EXPECT_FLOAT_EQ(r.f.zone.GetRunSums().roofArea, 10.0f);
        EXPECT_FLOAT_EQ(r.f.zone.GetRunSums().constructionArea, net);
        EXPECT_EQ(r.f.zone.GetConstructions(), std::vector<CInputPage*>{&r.roof});
        EXPECT_EQ(r.f.zone.GetSunlitSurfaces().size(), IsYearKind(kind) ? 1u : 0u);
        // The start works with the net area without writing it back to the area entered.
        EXPECT_EQ(r.roof.GetArea(), 10.0f);
    }
}

// A skylight reads the roof's parts of the same quarter hour, unshaded by the overhang and fins
// it may have from a wall.
TEST(RoofSolar, SkylightsStepAfterTheRoofWithItsIrradiance) {
    for (const RunKind kind : {RunKind::SummerDay, RunKind::WinterDay, RunKind::Year}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CRoofRun r(180.0f, 36.0f, kind);
        CWindow& skylight = r.f.AddWindow(r.roof, "Takvindu", 1, 1.0f, 1.0f);
        CWindowInputs inputs = skylight.GetInputs();
        // Switches on all three projections, which would shade the window in a wall. The full
        // irradiance expected below shows that they have no effect under a roof.
        inputs.projections.overhang = inputs.projections.firstFin = inputs.projections.secondFin = 1;
        skylight.SetInputs(inputs);
        IsYearKind(kind) ? r.f.zone.InitYearRun(r.run, 0) : r.f.zone.InitSummerRun(r.run);
        r.f.zone.GetStepArrays().solarGain[kQ] = 0.0f;
        // The step is chosen by the kind and called on the roof alone. The skylight's values can
        // then only come from the roof stepping it.
        void (CInputPage::*step)(IZoneRun&) = kind == RunKind::SummerDay   ? &CInputPage::StepSummer
                                              : kind == RunKind::WinterDay ? &CInputPage::StepWinter
                                                                           : &CInputPage::StepYear;
        (r.roof.*step)(r.run);
        const CSurfaceIrradiance& parts = r.roof.GetSurfaceIrradiance();
        const float i = parts.direct + parts.diffuse + parts.groundReflected;
        EXPECT_GT(i, 700.0f);
        // The roof has no exposure, so the whole gain is that of the skylight with its 1 × 1 m.
        EXPECT_FLOAT_EQ(r.f.zone.GetStepArrays().solarGain[kQ], kStandardConstFactor * 0.8f * 1.0f * i);
        // After a single step the sums equal the irradiance of that step, with and without
        // obstructions. The year run leaves both at 0.
        EXPECT_FLOAT_EQ(skylight.GetRunValues().shadedSum, IsYearKind(kind) ? 0.0f : i);
        EXPECT_FLOAT_EQ(skylight.GetRunValues().unshadedSum, IsYearKind(kind) ? 0.0f : parts.unobstructed);
    }
}

TEST(RoofSolar, TheZoneStepsTheRoofInEveryQuarterHourOfADesignDay) {
    CRoofRun r(180.0f, 0.0f, RunKind::WinterDay);
    Expose(r.roof);
    r.f.zone.InitWinterRun(r.run);
    // Here the zone does the stepping, so this also checks that it reaches the roof in every
    // quarter hour.
    zone_run::StepDay(r.f.zone, r.run, &CZone::StepWinter);
    const CDayCurve& gain = r.f.zone.GetStepArrays().solarGain;
    // At midnight there is no sun and only the sky loss remains.
    EXPECT_FLOAT_EQ(gain[0], -3.96f);
    const float noon = 800.0f * r.Sun().sinAltitude[kQ] + 100.0f;
    // At noon the gain and the sky loss stand together: 0.064 × 551.7 − 3.96 is about 31.35 W.
    EXPECT_FLOAT_EQ(gain[kQ], 0.064f * noon - 3.96f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
