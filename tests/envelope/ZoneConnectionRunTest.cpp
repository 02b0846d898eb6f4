// The zone connection in a run: what it gives its zone at the start and the air and heat it exchanges
// with the other zone in a pass, each side for its own zone.
#include "ZoneConnectionFixture.h"

#include "model/ZoneRunDoubles.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;
using zone_run::CTestZoneRun;

namespace {

// A pair between A and B whose zones start the run at their own temperatures [°C], a wall of
// 10 m² without opening flow unless a test gives it one.
struct CRunPair : CConnectionFixture {
    CRunPair() : ka(Insert("K")), kb(*ka.GetTwin()) { run.SetConstantClimate(0.0f); }

    void SetOpening(float percent, int alwaysOpen) {
        for (CZoneConnection* side : {&ka, &kb}) {
            CZoneConnection::COpening opening = side->GetOpening();
            opening.percentOpen = percent;
            opening.alwaysOpen = alwaysOpen;
            side->SetOpening(opening);
        }
    }
    void SetTransfer(float flow) {
        for (CZoneConnection* side : {&ka, &kb}) {
            CZoneConnection::CTransfer transfer = side->GetTransfer();
            transfer.overflow = 1;
            transfer.operatingHours = flow;
            side->SetTransfer(transfer);
        }
    }
    // The transfer's flow in every quarter hour of operating days.
    void SetTransferAllDay() {
        for (CZoneConnection* side : {&ka, &kb}) {
            CZoneConnection::CTransfer transfer = side->GetTransfer();
            transfer.schedule.fill(1);
            side->SetTransfer(transfer);
        }
    }
    void Start(float tA, float tB) {
        a.SetStartTemperature(1, tA);
        b.SetStartTemperature(1, tB);
        a.InitWinterRun(run);
        b.InitWinterRun(run);
    }
    // One pass of quarter hour `k` over both zones; the published temperatures stay.
    void Step(int k) {
        run.quarterHour = k;
        a.StepWinter(run);
        b.StepWinter(run);
    }

    CTestZoneRun run;
    CZoneConnection& ka;
    CZoneConnection& kb;
};

TEST(ZoneConnectionRun, AnOpaqueConnectionCouplesTheLayersThroughItsCore) {
    struct Case {
        float u;           // [W/(m²K)]
        float conductance; // [W/K]
    };
    for (const Case& c : {Case{0.5f, 10.0f / 1.64f}, Case{2.0f, 20.0f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.u);
        CRunPair f;
        SetOwnUValue(f.ka, c.u);
        SetOwnHeatCapacity(f.ka, 30.0f);
        f.Start(20.0f, 20.0f);
        EXPECT_NEAR(f.ka.GetInnerConductance(), c.conductance, 1e-4f);
        EXPECT_NEAR(f.a.GetNetwork().hMassAdjacent, c.conductance, 1e-4f);
        EXPECT_EQ(f.a.GetConstructions().size(), 1u);
        EXPECT_FLOAT_EQ(f.ka.GetSurfaceResistance(), 0.13f);
        EXPECT_FLOAT_EQ(f.a.GetRunSums().constructionArea, 10.0f);
        EXPECT_FLOAT_EQ(f.a.GetNetwork().adjacentAirConductance, 0.0f);
    }
}

TEST(ZoneConnectionRun, EachTypeGivesItsSurfaceAndAWindowItsConductance) {
    struct Case {
        int type;
        float surface; // convective conductance of the 10 m² [W/K]
        float window;  // [W/K]
    };
    for (const Case& c :
         {Case{0, 25.0f, 0.0f}, Case{2, 20.0f, 0.0f}, Case{3, 30.0f, 0.0f}, Case{1, 0.0f, 12.0f}}) {
        SCOPED_TRACE(c.type);
        CRunPair f;
        f.ka.SetType(c.type);
        f.Start(20.0f, 20.0f);
        EXPECT_FLOAT_EQ(f.a.GetNetwork().hAirSurface, c.surface);
        EXPECT_FLOAT_EQ(f.a.GetNetwork().adjacentAirConductance, c.window);
        EXPECT_FLOAT_EQ(f.ka.GetWindowConductance(), c.window);
        EXPECT_EQ(f.a.GetRunSums().constructionArea, c.type == 1 ? 0.0f : 10.0f);
    }
}

TEST(ZoneConnectionRun, EveryRunStartCountsTheExchangeOnce) {
    CRunPair f;
    f.Start(20.0f, 20.0f);
    f.Start(20.0f, 20.0f);
    EXPECT_FLOAT_EQ(f.a.GetRunSums().infiltrationFromOtherZones, 25.0f);
    EXPECT_EQ(f.a.GetZoneConnections().size(), 1u);
}

TEST(ZoneConnectionRun, EqualTemperaturesLeaveOnlyTheConstantExchange) {
    CRunPair f;
    f.Start(20.0f, 20.0f);
    f.Step(40);
    EXPECT_FLOAT_EQ(f.ka.GetOpeningFlow()[40], 0.0f);
    const CZoneStepTerms& terms = f.a.GetStepTerms();
    EXPECT_FLOAT_EQ(terms.transferConductance, 8.5f);
    EXPECT_FLOAT_EQ(terms.flowToOtherZones, 25.0f);
    EXPECT_FLOAT_EQ(terms.airHeatFlows[0], 8.5f * 20.0f);
    EXPECT_FLOAT_EQ(terms.co2Inflow, 25.0f * f.b.GetCurves().co2Concentration[40]);
    EXPECT_FLOAT_EQ(terms.moistureInflow, 25.0f * f.b.GetCurves().humidityRatio[40]);
    EXPECT_FLOAT_EQ(terms.massHeatFlows[0], f.ka.GetInnerConductance() * 20.0f);
}

// At 02:30, with the opening closed: A at 20 °C, 500 ppm and 6 g/kg; B's last pass ended with its
// air at 16 °C and its layer at 12 °C, at 1000 ppm and 9 g/kg. The 25 m³/h exchanged bring B's
// CO2, moisture and air heat into A; a window passes its 12 W/K at B's air temperature, an opaque
// wall its core's conductance at B's layer temperature.
TEST(ZoneConnectionRun, TheExchangeBringsTheOtherZonesAirAndLayer) {
    struct Case {
        const char* name;
        int type;
        float airHeat;  // [W]
        float massHeat; // [W]
    };
    const Case cases[] = {{"window", CZoneConnection::kWindow, (8.5f + 12.0f) * 16.0f, 0.0f},
                          {"wall", CZoneConnection::kWall, 8.5f * 16.0f, 10.0f / 1.64f * 12.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRunPair f;
        f.ka.SetType(c.type);
        SetOwnUValue(f.ka, c.type == CZoneConnection::kWindow ? 1.2f : 0.5f);
        SetOwnHeatCapacity(f.ka, 30.0f);
        f.Start(20.0f, 18.0f);
        f.run.quarterHour = 10;
        f.b.GetCurves().airTemp[11] = 16.0f;
        f.b.GetCurves().massTemp[11] = 12.0f;
        f.b.SetIterationTemperatures(f.run);
        f.a.GetCurves().co2Concentration[10] = 500.0f;
        f.a.GetCurves().humidityRatio[10] = 6.0f;
        f.b.GetCurves().co2Concentration[10] = 1000.0f;
        f.b.GetCurves().humidityRatio[10] = 9.0f;
        f.a.StepWinter(f.run);
        ASSERT_EQ(f.ka.GetOpeningFlow()[10], 0.0f);
        const CZoneStepTerms& terms = f.a.GetStepTerms();
        EXPECT_NEAR(terms.co2Inflow, 25.0f * 1000.0f, 1e-2f);
        EXPECT_NEAR(terms.moistureInflow, 25.0f * 9.0f, 1e-4f);
        EXPECT_NEAR(terms.airHeatFlows[0], c.airHeat, 1e-3f);
        EXPECT_NEAR(terms.massHeatFlows[0], c.massHeat, 1e-3f);
    }
}

TEST(ZoneConnectionRun, TheOpeningFlowFollowsTheTemperatureDifference) {
    struct Case {
        const char* what;
        int alwaysOpen;
        int dayType;
        int quarter;
        float flow; // [m³/h]
    };
    for (const Case& c : {Case{"open slot", 0, 0, 40, 1.8f}, Case{"closed slot", 0, 0, 10, 0.0f},
                          Case{"holiday", 0, 1, 40, 0.0f}, Case{"always open", 1, 0, 10, 7.2f},
                          Case{"always open on a holiday", 1, 1, 40, 7.2f}}) {
        SCOPED_TRACE(c.what);
        CRunPair f;
        f.SetOpening(25.0f, c.alwaysOpen);
        f.run.dayType = c.dayType;
        f.Start(20.0f, 18.0f);
        f.Step(c.quarter);
        EXPECT_NEAR(f.ka.GetOpeningFlow()[static_cast<std::size_t>(c.quarter)], c.flow, 1e-5f);
        EXPECT_NEAR(f.kb.GetOpeningFlow()[static_cast<std::size_t>(c.quarter)], c.flow, 1e-5f);
        EXPECT_NEAR(f.a.GetStepTerms().transferConductance, 0.34f * (25.0f + c.flow), 1e-4f);
    }
}

TEST(ZoneConnectionRun, TransferredAirIsSupplyOnOneSideAndExtractOnTheOther) {
    CRunPair f;
    f.SetTransfer(100.0f);
    f.Start(20.0f, 18.0f);
    f.Step(40);
    EXPECT_EQ(f.ka.HasAirTransfer(), 1);
    EXPECT_EQ(f.kb.HasAirTransfer(), 0);
    const CZoneStepTerms& a = f.a.GetStepTerms();
    const CZoneStepTerms& b = f.b.GetStepTerms();
    EXPECT_FLOAT_EQ(a.supplyFlow, 100.0f);
    EXPECT_FLOAT_EQ(a.airHeatFlows[1], 612.0f);
    EXPECT_FLOAT_EQ(a.extractFlow, 0.0f);
    EXPECT_FLOAT_EQ(b.extractFlow, 100.0f);
    EXPECT_FLOAT_EQ(b.ventilationConductance, 34.0f);
    EXPECT_FLOAT_EQ(b.supplyFlow, 0.0f);
    EXPECT_FLOAT_EQ(b.airHeatFlows[1], 0.0f);
    EXPECT_FLOAT_EQ(f.ka.GetTransferFlow()[40], 100.0f);
    // Outside the operating quarter hours the other flow; on non-operating days the third.
    f.Step(10);
    EXPECT_FLOAT_EQ(f.ka.GetTransferFlow()[10], 0.0f);
}

// A through an airtight A, held by B at 1000 ppm and 9 g/kg against 400 ppm and 5 g/kg
// outdoors: every air flow into A comes from B, so A takes B's CO2 and moisture, whether the
// air comes by the constant exchange alone or by a transfer as well. Nothing in A gives CO2 or
// moisture, and A's air has no other way in.
TEST(ZoneConnectionRun, AirFromTheOtherZoneBringsItsCO2AndMoisture) {
    constexpr float kOtherCO2 = 1000.0f;   // [ppm]
    constexpr float kOtherMoisture = 9.0f; // [g/kg]
    for (const float transferred : {0.0f, 100.0f}) {
        SCOPED_TRACE(transferred);
        CRunPair f;
        CZoneValues values = f.a.GetValues();
        values.leakageN50 = 0.0f;
        f.a.SetValues(values);
        f.run.SetConstantClimate(20.0f, 400.0f, 5.0f);
        if (transferred > 0.0f) {
            f.SetTransfer(transferred);
            f.SetTransferAllDay();
        }
        f.Start(20.0f, 20.0f);
        for (int k = 0; k < kSlotsPerDay; ++k) {
            const auto q = static_cast<std::size_t>(k);
            f.b.GetCurves().co2Concentration[q] = kOtherCO2;
            f.b.GetCurves().humidityRatio[q] = kOtherMoisture;
            f.run.quarterHour = k;
            f.a.StepWinter(f.run);
        }
        EXPECT_FLOAT_EQ(f.a.GetStepTerms().transferredIn, transferred);
        EXPECT_NEAR(f.a.GetCurves().co2Concentration[kSlotsPerDay], kOtherCO2, 0.5f);
        EXPECT_NEAR(f.a.GetCurves().humidityRatio[kSlotsPerDay], kOtherMoisture, 1e-3f);
    }
}

TEST(ZoneConnectionRun, SummerTimeReadsTheSchedulesAnHourAhead) {
    struct Case {
        int quarter;
        std::size_t slot;
    };
    for (const Case& c : {Case{24, 28}, Case{93, 1}}) {
        SCOPED_TRACE(c.quarter);
        CRunPair f;
        CZoneConnection::COpening opening = f.ka.GetOpening();
        opening.schedule.fill(0);
        opening.schedule[c.slot] = 1;
        f.ka.SetOpening(opening);
        f.run.daylightSaving = true;
        f.run.month = 6;
        f.Start(20.0f, 18.0f);
        f.Step(c.quarter);
        EXPECT_NEAR(f.ka.GetOpeningFlow()[static_cast<std::size_t>(c.quarter)], 1.8f, 1e-5f);
        f.run.month = 0;
        f.Step(c.quarter);
        EXPECT_FLOAT_EQ(f.ka.GetOpeningFlow()[static_cast<std::size_t>(c.quarter)], 0.0f);
    }
}

TEST(ZoneConnectionRun, EachSideUsesItsOwnZonesOperatingDays) {
    CRunPair f;
    CZoneValues values = f.a.GetValues();
    values.ownOperatingDays = 1;
    values.monthMasks[0] = 1u; // 1 January is no operating day in A
    f.a.SetValues(values);
    values = f.b.GetValues();
    values.ownOperatingDays = 1;
    values.monthMasks[0] = 0u;
    f.b.SetValues(values);
    f.SetOpening(25.0f, 0);
    f.run.kind = RunKind::Year;
    f.a.SetStartTemperature(1, 20.0f);
    f.b.SetStartTemperature(1, 18.0f);
    f.a.InitYearRun(f.run, 0);
    f.b.InitYearRun(f.run, 0);
    f.run.quarterHour = 40;
    f.a.StepYear(f.run);
    f.b.StepYear(f.run);
    EXPECT_FLOAT_EQ(f.ka.GetOpeningFlow()[40], 0.0f);
    EXPECT_NEAR(f.kb.GetOpeningFlow()[40], 1.8f, 1e-5f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
