// The window in a run: what it gives the zone at the start, the overhang and fins on the
// irradiance its parent computed, the shading device's solar factor, the solar heat through the
// panes and the irradiance sums of the shading factor.
#include "EnvelopeFixture.h"

#include "envelope/SurfaceIrradiance.h"
#include "model/ElementType.h"

#include "model/ZoneRunDoubles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;
using zone_run::CTestZoneRun;

namespace {

constexpr int kQ = 48; // the quarter hour the tests step
constexpr double kPi = 3.14159265358979;

// A wall or roof of the fixture's zone whose irradiance the test sets.
class CIrradiatedParent : public CInputPage, public IIrradiatedSurface {
public:
    explicit CIrradiatedParent(int type) : CInputPage(nullptr, nullptr, type) {}
    const CSurfaceIrradiance& GetSurfaceIrradiance() const override { return parts; }
    CSurfaceIrradiance parts;
};

// A window of 1.2 m × 1.4 m with a frame share of 0.2 in a parent of `type`, whose shading is
// the user's own: a constant factor of 1, or drawn 0.2 and withdrawn 0.6.
struct CWindowRun {
    explicit CWindowRun(int type = ElementType::Wall)
        : parent(f.zone.AddChild(std::make_unique<CIrradiatedParent>(type), -1)),
          window(f.AddWindow(parent, "Vindu", 1, 1.2f, 1.4f)) {
        parent.SetDocument(&f.document);
        Edit([](CWindowInputs& in) {
            in.shading.ownConstShading = 1;
            in.shading.constFactor = 1.0f;
            in.shading.ownVarShading = 1;
            in.shading.activeFactor = 0.2f;
            in.shading.inactiveFactor = 0.6f;
        });
        run.kind = RunKind::SummerDay;
        run.quarterHour = kQ;
    }
    template <class Change> void Edit(Change edit) {
        CWindowInputs inputs = window.GetInputs();
        edit(inputs);
        window.SetInputs(inputs);
    }
    // The irradiance on the panes of one step with the parent's `parts`, found from the solar heat
    // the window alone adds with the constant factor 1 [W/m²].
    double StepIrradiance(const CSurfaceIrradiance& parts, float altitude) {
        parent.parts = parts;
        run.climate.solarAltitude[kQ] = altitude;
        window.InitSummerRun(run);
        f.zone.GetStepArrays().solarGain[kQ] = 0.0f;
        window.StepSummer(run);
        return f.zone.GetStepArrays().solarGain[kQ] / (0.8 * 1.68);
    }

    CEnvelopeFixture f;
    CIrradiatedParent& parent;
    CWindow& window;
    CTestZoneRun run;
};

CSurfaceIrradiance Parts(float direct, float diffuse, float ground, float azimuth = 0.0f) {
    CSurfaceIrradiance parts;
    parts.direct = direct;
    parts.diffuse = diffuse;
    parts.groundReflected = ground;
    parts.relativeAzimuth = azimuth;
    parts.unobstructed = direct + diffuse + ground + 100.0f;
    return parts;
}

TEST(WindowRun, EveryRunStartGivesTheZoneTheGroupsConductanceAndItsArea) {
    for (const RunKind kind : {RunKind::SummerDay, RunKind::WinterDay, RunKind::Year}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CEnvelopeFixture f;
        CWall& wall = f.AddWall("Vegg");
        wall.SetArea(20.0f);
        CWindow& window = f.AddWindow(wall, "Vindu", 2, 1.2f, 1.4f);
        const CWindow& small = f.AddWindow(wall, "Lite", 1, 0.5f, 0.5f);
        CTestZoneRun run;
        run.kind = kind;
        switch (kind) {
        case RunKind::SummerDay:
            f.zone.InitSummerRun(run);
            break;
        case RunKind::WinterDay:
            f.zone.InitWinterRun(run);
            break;
        default:
            f.zone.InitYearRun(run, 0);
            break;
        }
        const CWindowRunValues& values = window.GetRunValues();
        EXPECT_FLOAT_EQ(values.groupArea, 3.36f);
        EXPECT_FLOAT_EQ(values.glazedShare, 0.8f);
        EXPECT_FLOAT_EQ(values.frameWidth, 1.68f * 0.2f / 5.2f);
        EXPECT_FLOAT_EQ(values.groupUA, window.GetGroupUA());
        EXPECT_FLOAT_EQ(f.zone.GetNetwork().windowConductance, window.GetGroupUA() + small.GetGroupUA());
        EXPECT_FLOAT_EQ(f.zone.GetRunSums().facadeArea, 20.0f);
        EXPECT_EQ(f.zone.GetRunSums().roofArea, 0.0f);
    }
}

TEST(WindowRun, ASkylightGivesItsAreaToTheRoofsAndIsNotShadedByProjections) {
    CWindowRun w(ElementType::Roof);
    w.Edit([](CWindowInputs& in) {
        in.projections.overhang = 1;
        in.projections.firstFin = 1;
        in.projections.secondFin = 1;
    });
    EXPECT_NEAR(w.StepIrradiance(Parts(600.0f, 100.0f, 50.0f, -0.5f), 0.5f), 750.0, 1e-3);
    EXPECT_FLOAT_EQ(w.f.zone.GetRunSums().roofArea, 1.68f);
    EXPECT_EQ(w.f.zone.GetRunSums().facadeArea, 0.0f);
    EXPECT_FLOAT_EQ(w.f.zone.GetNetwork().windowConductance, w.window.GetGroupUA());
}

TEST(WindowRun, AnOverhangShadesTheBeamByTheSunsAltitudeAndTheSkyByItsAngle) {
    CWindowRun w;
    w.Edit([](CWindowInputs& in) {
        in.projections.overhang = 1;
        in.projections.depthOverhang = 1.2f;
        in.projections.distanceOverhang = 0.6f;
    });
    const double co = 1.0 - 0.5 * (1.2 / 1.3) * std::tan(kPi / 6.0);
    const double fo = 1.0 - std::atan(1.2 / 1.3) / (kPi / 2.0);
    EXPECT_NEAR(co, 0.7335, 5e-5);
    EXPECT_NEAR(fo, 0.5255, 5e-5);
    const float altitude = static_cast<float>(kPi / 6.0);
    EXPECT_NEAR(w.StepIrradiance(Parts(600.0f, 100.0f, 50.0f), altitude), 50.0 + 600.0 * co + 100.0 * fo,
                1e-3);
    EXPECT_NEAR(w.window.GetRunValues().overhangDiffuse, fo, 1e-6);
    // A high sun under a deep overhang leaves no beam, and a sky without beam only the sky.
    EXPECT_NEAR(w.StepIrradiance(Parts(600.0f, 100.0f, 50.0f), 1.4f), 50.0 + 100.0 * fo, 1e-3);
    EXPECT_NEAR(w.StepIrradiance(Parts(0.0f, 100.0f, 50.0f), altitude), 50.0 + 100.0 * fo, 1e-3);
}

// A fin shades the beam only with the sun on its side; both always shade the sky.
TEST(WindowRun, EachFinShadesTheBeamOfItsSideAndBothTheSky) {
    struct Case {
        const char* name;
        int firstFin;
        int secondFin;
        float azimuth; // from the wall's normal [rad]
        bool shadedByFirst;
        bool shadedBySecond;
    };
    const Case cases[] = {
        {"first fin, sun on its side", 1, 0, -0.5f, true, false},
        {"first fin, sun on the other side", 1, 0, 0.5f, false, false},
        {"second fin, sun on its side", 0, 1, 0.5f, false, true},
        {"both fins, sun on the second's side", 1, 1, 0.5f, false, true},
        {"both fins, sun straight ahead", 1, 1, 0.0f, false, false},
    };
    // First fin 0.8 m deep at 0.4 m, second 0.5 m deep at 0.2 m, beside a window 1.2 m wide.
    const double t1 = 0.8 / (0.4 + 0.6);
    const double t2 = 0.5 / (0.2 + 0.6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWindowRun w;
        w.Edit([&c](CWindowInputs& in) {
            in.projections.firstFin = c.firstFin;
            in.projections.depthExtensionRight = 0.8f;
            in.projections.distanceExtensionRight = 0.4f;
            in.projections.secondFin = c.secondFin;
            in.projections.depthExtensionLeft = 0.5f;
            in.projections.distanceExtensionLeft = 0.2f;
        });
        const double side = std::tan(kPi / 2.0 - std::fabs(c.azimuth));
        const double c1 = c.shadedByFirst ? 1.0 - 0.5 * t1 / side : 1.0;
        const double c2 = c.shadedBySecond ? 1.0 - 0.5 * t2 / side : 1.0;
        const double f1 = c.firstFin != 0 ? 1.0 - std::atan(t1) / kPi : 1.0;
        const double f2 = c.secondFin != 0 ? 1.0 - std::atan(t2) / kPi : 1.0;
        EXPECT_NEAR(w.StepIrradiance(Parts(600.0f, 100.0f, 50.0f, c.azimuth), 0.5f),
                    50.0 + 600.0 * c1 * c2 + 100.0 * f1 * f2, 1e-3);
    }
    // A sun nearly in the wall's plane beside a deep fin leaves no beam.
    CWindowRun w;
    w.Edit([](CWindowInputs& in) { in.projections.firstFin = 1; });
    const double f1 = 1.0 - std::atan(1.2 / 1.6) / kPi;
    EXPECT_NEAR(w.StepIrradiance(Parts(600.0f, 100.0f, 50.0f, -1.5f), 0.5f), 50.0 + 100.0 * f1, 1e-3);
}

TEST(WindowRun, TheShadingDeviceChoosesItsFactorByControlOccupancyAndMonth) {
    struct Case {
        const char* name;
        int variable;
        int automatic;
        int month;
        bool occupied;
        float irradiance; // [W/m²]
        float factor;
    };
    const Case cases[] = {
        {"constant", 0, 0, 5, true, 900.0f, 1.0f},
        {"manual in June at 250", 1, 0, 5, true, 250.0f, 0.6f},
        {"manual in June above 250", 1, 0, 5, true, 251.0f, 0.2f},
        {"manual in June, nobody there", 1, 0, 5, false, 900.0f, 0.6f},
        {"manual in September at 200", 1, 0, 8, true, 200.0f, 0.6f},
        {"manual in October above 100", 1, 0, 9, true, 101.0f, 0.2f},
        {"manual in March at 100", 1, 0, 2, true, 100.0f, 0.6f},
        {"manual in April above 100", 1, 0, 3, true, 200.0f, 0.6f},
        {"automatic at 250", 1, 1, 5, false, 250.0f, 0.2f},
        {"automatic below 250", 1, 1, 5, true, 249.0f, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWindowRun w;
        w.Edit([&c](CWindowInputs& in) {
            in.shading.variable = c.variable;
            in.shading.automatic = c.automatic;
            in.shading.autoFlux = 250.0f;
        });
        w.run.month = c.month;
        w.f.zone.GetOccupancy().occupied[kQ] = c.occupied ? 1 : 0;
        const double gain = w.StepIrradiance(Parts(0.0f, c.irradiance, 0.0f), 0.5f) * 0.8 * 1.68;
        EXPECT_NEAR(gain, c.factor * 0.8 * 1.68 * c.irradiance, 1e-3);
    }
}

TEST(WindowRun, TheItemsFactorsAreThoseOfTheMonth) {
    CWindowRun w;
    w.window.SetDatabaseItem(w.f.Item(14, "Persienne"));
    w.Edit([](CWindowInputs& in) {
        in.shading.ownVarShading = 0;
        in.shading.variable = 1;
        in.shading.automatic = 1;
    });
    w.run.kind = RunKind::Year;
    w.window.InitYearRun(w.run, 0);
    EXPECT_EQ(w.window.GetRunValues().activeFactor, BlindActiveFactor(0));
    w.run.month = 6;
    w.window.StartMonth(w.run);
    EXPECT_EQ(w.window.GetRunValues().activeFactor, BlindActiveFactor(6));
    EXPECT_EQ(w.window.GetRunValues().inactiveFactor, BlindInactiveFactor(6));
    w.parent.parts = Parts(0.0f, 500.0f, 0.0f);
    w.window.StepYear(w.run);
    EXPECT_FLOAT_EQ(w.f.zone.GetStepArrays().solarGain[kQ], BlindActiveFactor(6) * 0.8f * 1.68f * 500.0f);
}

TEST(WindowRun, TheIrradianceSumsCountEveryStepOfADesignDayAndMayToAugustOfAYear) {
    CWindowRun w;
    const CSurfaceIrradiance parts = Parts(0.0f, 100.0f, 0.0f);
    w.parent.parts = parts;
    w.run.kind = RunKind::Year;
    w.window.InitYearRun(w.run, 0);
    for (int month = 0; month < 12; ++month) {
        w.run.month = month;
        w.window.StepYear(w.run);
        w.window.StepYear(w.run); // a second pass of the quarter hour counts too
    }
    EXPECT_FLOAT_EQ(w.window.GetRunValues().shadedSum, 8.0f * 100.0f);
    EXPECT_FLOAT_EQ(w.window.GetRunValues().unshadedSum, 8.0f * 200.0f);
    // Without irradiance nothing counts.
    w.parent.parts = Parts(0.0f, 0.0f, 0.0f);
    w.run.month = 5;
    w.window.StepYear(w.run);
    EXPECT_FLOAT_EQ(w.window.GetRunValues().unshadedSum, 8.0f * 200.0f);
    // A year run started in another month keeps the sums; one started in January clears them.
    w.window.InitYearRun(w.run, 0);
    EXPECT_FLOAT_EQ(w.window.GetRunValues().shadedSum, 8.0f * 100.0f);
    w.run.month = 0;
    w.window.InitYearRun(w.run, 0);
    EXPECT_EQ(w.window.GetRunValues().shadedSum, 0.0f);

    for (const RunKind kind : {RunKind::SummerDay, RunKind::WinterDay}) {
        SCOPED_TRACE(static_cast<int>(kind));
        w.run.kind = kind;
        w.run.month = 11;
        if (kind == RunKind::SummerDay) {
            w.window.InitSummerRun(w.run);
        } else {
            w.window.InitWinterRun(w.run);
        }
        w.parent.parts = parts;
        w.window.StepWinter(w.run);
        EXPECT_FLOAT_EQ(w.window.GetRunValues().shadedSum, 100.0f);
        EXPECT_FLOAT_EQ(w.window.GetRunValues().unshadedSum, 200.0f);
    }
}

// The wall computes its irradiance first, then steps its window, which reads it in the same step.
TEST(WindowRun, AWallStepsItsWindowsWithItsIrradianceOfTheQuarterHour) {
    CEnvelopeFixture f;
    CWall& wall = f.AddWall("Sør");
    wall.SetDirection(180.0f);
    CWindow& window = f.AddWindow(wall, "Vindu", 2, 1.2f, 1.4f);
    CTestZoneRun run;
    run.kind = RunKind::SummerDay;
    run.month = 6;
    f.zone.InitSummerRun(run);
    PutNoonSun(run.climate, kQ);
    run.quarterHour = kQ;
    f.zone.StepSummer(run);
    const CSurfaceIrradiance& parts = wall.GetSurfaceIrradiance();
    const float irradiance = parts.direct + parts.diffuse + parts.groundReflected;
    EXPECT_GT(irradiance, 600.0f);
    EXPECT_NEAR(f.zone.GetStepArrays().solarGain[kQ],
                kStandardConstFactor * 0.8 * window.GetArea() * irradiance, 1e-2);
    EXPECT_FLOAT_EQ(window.GetRunValues().shadedSum, irradiance);
    EXPECT_FLOAT_EQ(window.GetRunValues().unshadedSum, parts.unobstructed);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
