// Floors and cellars in a zone's run: a heated zone takes their monthly ground loss, one without
// heating their steady coefficient as a conductance to the outdoor air; storage and convection
// are given once, at the run start.
#include "GroundElements.h"

#include "model/ZoneRunDoubles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;
using zone_run::CHeatingDouble;
using zone_run::CTestZoneRun;

namespace {

// A year-round run of a climate with a mean of 6 °C and an amplitude of 10 K.
struct CGroundRun {
    CGroundRun() {
        run.kind = RunKind::Year;
        run.climate.annualMeanTemp = 6.0f;
        run.climate.annualTempAmplitude = 10.0f;
    }
    // A heating of 21 °C in the zone.
    void Heat() { f.zone.AddChild(std::make_unique<CHeatingDouble>(), -1); }
    // The zone's network after a year-run start in `month`.
    const CZoneNetwork& Start(int month) {
        run.month = month;
        f.zone.InitYearRun(run, 0);
        return f.zone.GetNetwork();
    }
    const CZoneNetwork& NextMonth(int month) {
        run.month = month;
        f.zone.StartMonth(run);
        return f.zone.GetNetwork();
    }
    // The zone's network with no element but the heating, as the run starts it.
    CZoneNetwork Empty(bool heated) {
        CGroundRun bare;
        if (heated) {
            bare.Heat();
        }
        return bare.Start(run.month);
    }

    CEnvelopeFixture f;
    CTestZoneRun run;
};

// The worked slab: A = 100 m², P = 40 m, w = 0.3 m, λ = 1.5, ρc = 556, U = 1.0, no edge insulation.
CFloor& WorkedFloor(CGroundRun& g) {
    CFloor& floor = AddFloor(g.f, "Gulv");
    floor.SetArea(100.0f);
    SetOwnUValue(floor, 1.0f);
    CFloor::CInputs in = floor.GetInputs();
    in.perimeter = 40.0f;
    in.ground.own = 1;
    in.ground.conductivity = 1.5f;
    in.ground.heatCapacity = 556.0f;
    in.edge.present = 0;
    floor.SetInputs(in);
    return floor;
}

// The worked basement: A = 60 m², walls 30 m × 1.5 m × 0.3 m, λ = 1.5, ρc = 556, U_f = 0.15,
// U_w = 0.25, walls of 60 Wh/(m²K).
CCellar& WorkedCellar(CGroundRun& g) {
    CCellar& cellar = AddCellar(g.f, "Kjeller");
    SetOwnUValue(cellar, 0.15f);
    CCellar::CInputs in = cellar.GetInputs();
    in.ground.own = 1;
    in.ground.conductivity = 1.5f;
    in.ground.heatCapacity = 556.0f;
    in.wall.ownConstruction = 1;
    in.wall.uValue = 0.25f;
    in.wall.ownLayer = 1;
    in.wall.heatCapacity = 60.0f;
    cellar.SetInputs(in);
    return cellar;
}

TEST(GroundRun, AHeatedZoneTakesTheFloorsMonthlyGroundLoss) {
    CGroundRun g;
    g.Heat();
    CFloor& floor = WorkedFloor(g);
    const CZoneNetwork empty = g.Empty(true);
    const CZoneNetwork start = g.Start(0);
    ExpectFourDigits(start.groundHeatExtraction, 762.7);
    ExpectFourDigits(floor.GetKeptSteadyCoefficient(), 38.98);
    ExpectFourDigits(floor.GetKeptPeriodicCoefficient(), 20.55);
    EXPECT_FLOAT_EQ(start.hMassOutdoor, empty.hMassOutdoor);
    EXPECT_FLOAT_EQ(start.hAirSurface - empty.hAirSurface, 3.0f * 100.0f);

    // Each month start replaces the loss; nothing else of the run start is given again.
    ExpectFourDigits(g.NextMonth(1).groundHeatExtraction, 790.2);
    ExpectFourDigits(g.NextMonth(7).groundHeatExtraction, 379.2);
    const CZoneNetwork& august = g.f.zone.GetNetwork();
    EXPECT_EQ(august.hAirSurface, start.hAirSurface);
    EXPECT_EQ(august.hMassOutdoor, start.hMassOutdoor);
    EXPECT_EQ(august.capacitySum, start.capacitySum);
}

TEST(GroundRun, AZoneWithoutHeatingTakesTheSteadyCoefficientAsAConductance) {
    for (const RunKind kind : {RunKind::SummerDay, RunKind::WinterDay, RunKind::Year}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CGroundRun g;
        CFloor& floor = WorkedFloor(g);
        const CZoneNetwork empty = g.Empty(false);
        g.run.kind = kind;
        if (kind == RunKind::SummerDay) {
            g.f.zone.InitSummerRun(g.run);
        } else if (kind == RunKind::WinterDay) {
            g.f.zone.InitWinterRun(g.run);
        } else {
            g.Start(0);
        }
        const CZoneNetwork& network = g.f.zone.GetNetwork();
        EXPECT_EQ(network.groundHeatExtraction, 0.0f);
        ExpectFourDigits(network.hMassOutdoor - empty.hMassOutdoor, 38.98);
        EXPECT_EQ(floor.GetInnerConductance(), floor.GetGroundHeatLoss());
        EXPECT_EQ(g.NextMonth(1).groundHeatExtraction, 0.0f);
    }
}

TEST(GroundRun, FloorsOverAirOrAgainstAnUnheatedZoneConductToTheOutdoorAir) {
    struct Case {
        int floorType;
        float factor;
    };
    for (const Case c : {Case{FloorType::kOutdoorAir, 1.0f}, Case{FloorType::kUnheatedZone, 0.6f}}) {
        SCOPED_TRACE(c.floorType);
        CGroundRun g;
        g.Heat();
        CFloor& floor = WorkedFloor(g);
        floor.SetDatabaseItem(g.f.Item(kUnheatedZoneList, "Kaldloft"));
        CFloor::CInputs in = floor.GetInputs();
        in.floorType = c.floorType;
        floor.SetInputs(in);
        const CZoneNetwork empty = g.Empty(true);
        const CZoneNetwork& network = g.Start(0);
        // 1/U − 0.13 − 1/h of the standard layer conductance (20 W/(m²K)) over 100 m².
        const float conductance = 100.0f / (1.0f - 0.13f - 1.0f / 20.0f);
        EXPECT_FLOAT_EQ(network.hMassOutdoor - empty.hMassOutdoor, conductance * c.factor);
        EXPECT_EQ(network.groundHeatExtraction, 0.0f);
        EXPECT_FLOAT_EQ(g.f.zone.GetRunSums().constructionArea, 100.0f);
    }
}

TEST(GroundRun, AHeatedZoneTakesTheCellarsMonthlyLossAndItsWallsStorage) {
    CGroundRun g;
    g.Heat();
    CCellar& cellar = WorkedCellar(g);
    const CZoneNetwork empty = g.Empty(true);
    const CZoneNetwork start = g.Start(0);
    ExpectFourDigits(start.groundHeatExtraction, 304.5);
    ExpectFourDigits(cellar.GetKeptSteadyCoefficient(), 15.94);
    ExpectFourDigits(cellar.GetKeptPeriodicCoefficient(), 7.556);
    EXPECT_FLOAT_EQ(start.hMassOutdoor, empty.hMassOutdoor);
    EXPECT_FLOAT_EQ(start.hAirSurface - empty.hAirSurface, 3.0f * 60.0f + 2.5f * 45.0f);
    const float floorCapacity = cellar.GetHeatCapacity();
    EXPECT_FLOAT_EQ(start.capacitySum - empty.capacitySum, floorCapacity * 60.0f + 2700.0f);
    EXPECT_FLOAT_EQ(start.capacitySquareSum - empty.capacitySquareSum,
                    floorCapacity * floorCapacity * 60.0f + 60.0f * 2700.0f);
    EXPECT_FLOAT_EQ(g.f.zone.GetRunSums().constructionArea, 105.0f);
    EXPECT_EQ(g.f.zone.GetConstructions(), std::vector<CInputPage*>{&cellar});

    ExpectFourDigits(g.NextMonth(1).groundHeatExtraction, 314.6);
    ExpectFourDigits(g.NextMonth(7).groundHeatExtraction, 163.5);
    EXPECT_EQ(g.f.zone.GetNetwork().capacitySum, start.capacitySum);
    EXPECT_EQ(g.f.zone.GetNetwork().hAirSurface, start.hAirSurface);
}

TEST(GroundRun, ACellarInAZoneWithoutHeatingConductsToTheOutdoorAir) {
    CGroundRun g;
    WorkedCellar(g);
    const CZoneNetwork empty = g.Empty(false);
    const CZoneNetwork& network = g.Start(0);
    ExpectFourDigits(network.hMassOutdoor - empty.hMassOutdoor, 15.94);
    EXPECT_EQ(network.groundHeatExtraction, 0.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
