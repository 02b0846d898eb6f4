// The window on the design winter day: its pane temperature, the downdraught and radiant asymmetry it
// causes and the share of occupants they bother, its condensation records, and all of it through a
// zone stepped through a winter day.
#include "EnvelopeFixture.h"

#include "envelope/CondensationWarning.h"
#include "model/Expert.h"
#include "results/Graph.h"

#include "model/ZoneRunDoubles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;
using zone_run::CTestZoneRun;

namespace {

constexpr int kQ = 40;

void ExpectNear(double actual, double expected) {
    EXPECT_NEAR(actual, expected, std::max(std::abs(expected) * 1e-3, 1e-4)) << "expected " << expected;
}

// A window 1.2 m wide and 1.5 m high in a wall of the fixture's zone, with a total U-value of
// `u`, on a run of −20 °C outdoors; the room at 20 °C with a mean radiant temperature of 18 °C.
struct CComfortWindow {
    explicit CComfortWindow(float u = 1.2f)
        : wall(f.AddWall("Yttervegg")), window(f.AddWindow(wall, "Vindu", 1, 1.2f, 1.5f)) {
        SetU(u);
        run.climate.outdoorTemp.fill(-20.0f);
        run.quarterHour = kQ;
    }
    void SetU(float u) {
        CWindowInputs inputs = window.GetInputs();
        inputs.glazing.totalUValueGiven = 1;
        inputs.glazing.uValue = u;
        window.SetInputs(inputs);
    }
    void SetExpert(ExpertValue which, float value) { f.document.GetExpert().Set(which, value); }
    // Evaluates the step with the dew point `td` [°C].
    void Evaluate(float td = 0.0f, float ti = 20.0f, float tmr = 18.0f, int firstStep = 0) {
        window.EvaluateComfort(run, warnings, td, ti, tmr, firstStep);
    }
    float At(CDayCurve CWindowComfortCurves::*curve, int k = kQ + 1) const {
        return (window.GetComfortCurves().*curve)[static_cast<std::size_t>(k)];
    }

    CEnvelopeFixture f;
    CWall& wall;
    CWindow& window;
    CTestZoneRun run;
    CCondensationList warnings;
};

const CCondensationWarning& Warning(const CCondensationList& warnings, std::size_t i) {
    return dynamic_cast<const CCondensationWarning&>(*warnings.at(i));
}

TEST(WindowComfort, PaneTemperatureDraughtAndAsymmetryOfAWinterStep) {
    struct Case {
        float u;
        double paneTemp, draught, asymmetry, dissatisfied;
    };
    for (const Case c : {Case{1.2f, 13.76, 26.81, 2.558, 0.0}, Case{5.8f, -10.16, 75.54, 16.99, 32.84}}) {
        SCOPED_TRACE(c.u);
        CComfortWindow w(c.u);
        w.Evaluate();
        ExpectNear(w.At(&CWindowComfortCurves::innerSurfaceTemp), c.paneTemp);
        ExpectNear(w.At(&CWindowComfortCurves::draughtDissatisfied), c.draught);
        ExpectNear(w.At(&CWindowComfortCurves::asymmetry), c.asymmetry);
        ExpectNear(w.At(&CWindowComfortCurves::asymmetryDissatisfied), c.dissatisfied);
        // With the room's dew point at 0 °C only the colder pane condenses.
        EXPECT_EQ(w.warnings.size(), c.paneTemp < 0.0 ? 1u : 0u);
    }
}

// Each distance has its downdraught form; the one between 0.4 and 2 m takes the root of the
// quotient. The velocity shows as the asymmetry-independent draught rate.
TEST(WindowComfort, TheDistanceFromTheWindowChoosesTheDowndraughtForm) {
    struct Case {
        float distance;
        double velocity; // [m/s]
    };
    const double dth = (20.0 - 13.76) * 1.5;
    const double vref = 0.1 * std::sqrt(dth);
    for (const Case c : {Case{0.3f, 0.1683}, Case{0.4f, 0.2216}, Case{0.6f, 0.2098}, Case{2.0f, 0.0857}}) {
        SCOPED_TRACE(c.distance);
        CComfortWindow w;
        w.SetExpert(ExpertValue::WindowDistance, c.distance);
        w.Evaluate();
        const double expected = 14.0 * std::pow(c.velocity - 0.05, 0.62) * (0.37 * vref * 25.0 + 3.14);
        ExpectNear(w.At(&CWindowComfortCurves::draughtDissatisfied), expected);
    }
    CComfortWindow near;
    near.SetExpert(ExpertValue::WindowDistance, 0.3f);
    near.Evaluate();
    ExpectNear(near.At(&CWindowComfortCurves::draughtDissatisfied), 22.25);
    CComfortWindow far;
    far.SetExpert(ExpertValue::WindowDistance, 2.0f);
    far.Evaluate();
    ExpectNear(far.At(&CWindowComfortCurves::draughtDissatisfied), 10.58);
}

TEST(WindowComfort, TheViewFactorApproachesOneAtTheWindow) {
    CComfortWindow w;
    w.SetExpert(ExpertValue::WindowDistance, 0.0f);
    w.Evaluate();
    // ΔTpr = F × (Tmr − Tsi).
    ExpectNear(w.At(&CWindowComfortCurves::asymmetry) / (18.0 - 13.76), 0.99997);
    // Turbulence 0 leaves the factor 3.14.
    CComfortWindow still;
    still.SetExpert(ExpertValue::TurbulenceIntensity, 0.0f);
    still.Evaluate();
    ExpectNear(still.At(&CWindowComfortCurves::draughtDissatisfied),
               14.0 * std::pow(0.2098 - 0.05, 0.62) * 3.14);
}

TEST(WindowComfort, DissatisfiedShareAtTheEdgesOfAsymmetryAndDraught) {
    // A pane at room temperature (U 0) gives ΔTpr = F × (Tmr − Ti): Tmr is chosen for each ΔTpr,
    // a hair inside the range the case tests.
    struct Case {
        double asymmetry;    // [K]
        double dissatisfied; // [%]
    };
    for (const Case c : {Case{6.999, 0.0}, Case{18.999, 45.64}, Case{19.01, 39.0}}) {
        SCOPED_TRACE(c.asymmetry);
        CComfortWindow w(0.0f);
        w.Evaluate(0.0f, 20.0f, 18.0f);
        const double f = -w.At(&CWindowComfortCurves::asymmetry) / 2.0;
        w.Evaluate(0.0f, 20.0f, static_cast<float>(20.0 + c.asymmetry / f));
        ExpectNear(w.At(&CWindowComfortCurves::asymmetry), c.asymmetry);
        ExpectNear(w.At(&CWindowComfortCurves::asymmetryDissatisfied), c.dissatisfied);
    }
    // Room air above 34 °C, and a pane no colder than the air, give no draught.
    CComfortWindow hot;
    hot.Evaluate(0.0f, 35.0f);
    EXPECT_EQ(hot.At(&CWindowComfortCurves::draughtDissatisfied), 0.0f);
    CComfortWindow warm;
    warm.run.climate.outdoorTemp.fill(25.0f);
    warm.Evaluate(0.0f, 20.0f);
    EXPECT_EQ(warm.At(&CWindowComfortCurves::draughtDissatisfied), 0.0f);
}

TEST(WindowComfort, CondensationKeepsOneRecordPerWindowWithItsWorstQuarterHour) {
    CComfortWindow w;
    w.run.day = 2;
    w.Evaluate(14.0f);
    ASSERT_EQ(w.warnings.size(), 1u);
    const CCondensationWarning& record = Warning(w.warnings, 0);
    EXPECT_EQ(record.GetOwner(), &w.window);
    EXPECT_EQ(record.GetDuration(), 0.25f);
    ExpectNear(record.GetPaneTemp(), 13.76);
    EXPECT_EQ(record.GetDewPoint(), 14.0f);
    EXPECT_EQ(record.GetQuarter(), kQ);
    EXPECT_EQ(record.GetDay(), 2);

    // A smaller excess, at a higher dew point on a warmer pane, adds its quarter hour and keeps
    // the worst.
    w.run.quarterHour = kQ + 1;
    w.run.day = 3;
    w.run.climate.outdoorTemp[kQ + 1] = -10.0f; // the pane at 15.32 °C
    w.Evaluate(15.4f);
    w.run.climate.outdoorTemp[kQ + 1] = -20.0f;
    EXPECT_EQ(record.GetDuration(), 0.5f);
    EXPECT_EQ(record.GetDewPoint(), 14.0f);
    EXPECT_EQ(record.GetQuarter(), kQ);
    EXPECT_EQ(record.GetDay(), 2);
    // A larger one replaces the pair, the quarter hour and the day.
    w.Evaluate(15.0f);
    EXPECT_EQ(record.GetDuration(), 0.75f);
    EXPECT_EQ(record.GetDewPoint(), 15.0f);
    EXPECT_EQ(record.GetQuarter(), kQ + 1);
    EXPECT_EQ(record.GetDay(), 3);
    // Equal to the pane is no condensation.
    w.Evaluate(w.At(&CWindowComfortCurves::innerSurfaceTemp, kQ + 2));
    EXPECT_EQ(record.GetDuration(), 0.75f);

    // A second window keeps its own record in the same list.
    CWindow& other = w.f.AddWindow(w.wall, "Annet", 1, 1.0f, 1.0f);
    other.EvaluateComfort(w.run, w.warnings, 15.0f, 20.0f, 18.0f, 0);
    ASSERT_EQ(w.warnings.size(), 2u);
    EXPECT_EQ(Warning(w.warnings, 1).GetOwner(), &other);
    EXPECT_EQ(record.GetDuration(), 0.75f);
    // The record is never stored: no archive can create it.
    EXPECT_FALSE(record.GetRuntimeClass()->IsCreatable());
    EXPECT_EQ(Registry().Find("CCondensationWarning"), nullptr);
}

TEST(WindowComfort, TheLastQuarterHourAlsoGivesTheStartOfTheDayAndTheFirstStepFlagWritesIt) {
    CComfortWindow w;
    w.run.quarterHour = 95;
    w.Evaluate(0.0f);
    const CWindowComfortCurves& c = w.window.GetComfortCurves();
    for (const CDayCurve* curve :
         {&c.innerSurfaceTemp, &c.draughtDissatisfied, &c.asymmetry, &c.asymmetryDissatisfied}) {
        EXPECT_EQ((*curve)[0], (*curve)[96]);
    }
    EXPECT_NE(c.draughtDissatisfied[0], 0.0f);

    // The first-step flag writes slot 0 with the outdoor temperature of slot 0.
    CComfortWindow first;
    first.run.climate.outdoorTemp[0] = 0.0f;
    first.Evaluate(0.0f, 20.0f, 18.0f, 1);
    const CWindowComfortCurves& f = first.window.GetComfortCurves();
    ExpectNear(f.innerSurfaceTemp[0], 20.0 - 0.156 * 20.0);
    EXPECT_EQ(f.innerSurfaceTemp[kQ + 1], 0.0f);
}

// A zone with a wall and a window stepped through a design winter day of moist outdoor air: the
// zone asks the window every quarter hour, keeps its condensation record and charts its curves.
TEST(WindowComfort, AWinterDayOfTheZoneChartsItsWindowsCurves) {
    CEnvelopeFixture f;
    CZoneValues values = f.zone.GetValues();
    values.floorArea = 25.0f;
    values.volume = 60.0f;
    values.ownFurniture = 1;
    values.furnitureCapacity = 10.0f;
    f.zone.SetValues(values);
    f.zone.SetStartTemperature(0, 20.0f);
    f.zone.SetStartTemperature(1, 20.0f);
    CWall& wall = f.AddWall("Yttervegg");
    CWindow& window = f.AddWindow(wall, "Vindu", 1, 1.2f, 1.5f);
    CTestZoneRun run;
    run.kind = RunKind::WinterDay;
    run.SetConstantClimate(-20.0f, 400.0f, 12.0f);
    f.zone.InitWinterRun(run);
    zone_run::StepDesignDays(f.zone, run, &CZone::StepWinter);

    const CWindowComfortCurves& curves = window.GetComfortCurves();
    for (std::size_t k = 0; k <= 96; ++k) {
        ASSERT_TRUE(std::isfinite(curves.innerSurfaceTemp[k]));
        EXPECT_LT(curves.innerSurfaceTemp[k], f.zone.GetCurves().airTemp[k]);
    }
    EXPECT_EQ(curves.innerSurfaceTemp[0], curves.innerSurfaceTemp[96]);
    const CCondensationList& warnings = f.zone.GetCondensationWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(Warning(warnings, 0).GetOwner(), &window);
    EXPECT_EQ(Warning(warnings, 0).GetDuration(), 24.0f);

    CResultList graphs;
    std::array<float, kDayCurveSize> axis{};
    f.zone.AddDewPointGraphs(graphs, axis);
    f.zone.AddTemperatureAsymmetryGraphs(graphs, axis);
    f.zone.AddWindowDraughtGraphs(graphs, axis);
    ASSERT_EQ(graphs.size(), 3u);
    const std::vector<std::pair<std::string, const CDayCurve*>> expected{
        {"Overflatetemperatur Vindu (på Yttervegg)", &curves.innerSurfaceTemp},
        {"Temperaturassymmetri vendt mot Vindu (på Yttervegg)", &curves.asymmetry},
        {"PPD kaldras fra Vindu (Yttervegg)", &curves.draughtDissatisfied}};
    for (std::size_t g = 0; g < graphs.size(); ++g) {
        SCOPED_TRACE(g);
        const auto& graph = dynamic_cast<const CGraph&>(*graphs[g]);
        const auto& curve = *graph.GetCurves().back();
        EXPECT_EQ(curve.GetName(), expected[g].first);
        ASSERT_EQ(curve.GetY().size(), 97u);
        for (std::size_t k = 0; k < 97; ++k) {
            EXPECT_EQ(curve.GetY()[k], (*expected[g].second)[k]);
        }
    }
}

// Every run start puts the window in its zone's window list, whatever the kind of run.
TEST(WindowComfort, EveryRunStartRegistersTheWindowWithItsZone) {
    for (const RunKind kind : {RunKind::SummerDay, RunKind::WinterDay, RunKind::Year}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CEnvelopeFixture f;
        CWall& wall = f.AddWall("Yttervegg");
        f.AddWindow(wall, "Vindu", 1, 1.2f, 1.5f);
        CTestZoneRun run;
        run.kind = kind;
        if (kind == RunKind::SummerDay) {
            f.zone.InitSummerRun(run);
        } else if (kind == RunKind::WinterDay) {
            f.zone.InitWinterRun(run);
        } else {
            f.zone.InitYearRun(run, 0);
        }
        CResultList graphs;
        f.zone.AddWindowDraughtGraphs(graphs, std::array<float, kDayCurveSize>{});
        ASSERT_EQ(graphs.size(), 1u);
        EXPECT_EQ(dynamic_cast<const CGraph&>(*graphs[0]).GetCurves().size(), 1u);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
