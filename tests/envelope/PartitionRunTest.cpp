// The partition in a run: the monthly conditions of a room defined here, its storage and couplings at
// the start, and what each quarter hour adds to the zone's sums.
#include "EnvelopeFixture.h"

#include "envelope/Partition.h"

#include "model/ZoneRunDoubles.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;
using zone_run::CTestZoneRun;

namespace {

constexpr float kTolerance = 1e-3f; // relative

// The margin scales with the expected value: 714 allows about 0.7 either way. An expected 0 leaves
// no margin, so the value must then be exactly 0.
void ExpectNear(float actual, float expected) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * kTolerance) << "expected " << expected;
}

// A partition of 10 m² in the fixture's zone and a test run of `kind`; the zone's run start only
// clears the sums, so that the test reads the partition's part alone.
struct CPartitionRun {
    explicit CPartitionRun(RunKind kind = RunKind::Year)
        : partition(CPartition::Create(&f.document, f.zone, -1)) {
        run.kind = kind;
    }
    // The partition's run start on a zone whose sums are cleared.
    void Start() {
        // Start may be called again on the same object, and without this reset the second start
        // would add to the couplings and sums of the first.
        f.zone.GetNetwork() = CZoneNetwork{};
        f.zone.GetRunSums() = CZoneRunSums{};
        // Start and Step both choose by the run's kind, so the kind must stay the same between
        // them.
        switch (run.kind) {
        case RunKind::SummerDay:
            partition.InitSummerRun(run);
            break;
        case RunKind::WinterDay:
            partition.InitWinterRun(run);
            break;
        default:
            partition.InitYearRun(run, 0);
        }
    }
    // One step of `month` on cleared step terms.
    const CZoneStepTerms& Step(int month) {
        // Months count from 0, so 0 is January and 6 is July. Start has to come first, since it
        // works out the monthly conditions and conductances that a step uses. The returned
        // reference shows the zone's live terms, which the next step clears.
        run.month = month;
        f.zone.GetStepTerms() = CZoneStepTerms{};
        switch (run.kind) {
        case RunKind::SummerDay:
            partition.StepSummer(run);
            break;
        case RunKind::WinterDay:
            partition.StepWinter(run);
            break;
        default:
            partition.StepYear(run);
        }
        return f.zone.GetStepTerms();
    }

    // The fixture must stay declared before the partition: members are initialised in this order,
    // and the constructor creates the partition inside the fixture's document and zone.
    CEnvelopeFixture f;
    CPartition& partition;
    CTestZoneRun run;
};

// With the default conditions, January has the winter temperature 21 and July the summer
// temperature 25. April and October lie midway, at (21 + 25) / 2 = 23.
TEST(PartitionRun, TheRoomDefinedHereFollowsTheYearFromWinterToSummer) {
    CPartitionRun r;
    r.partition.SetFacing(PartitionFacing::kDefinedHere);
    r.Start();
    const std::array<float, 12>& t = r.partition.GetMonthlyTemps();
    ExpectNear(t[0], 21.0f);
    ExpectNear(t[3], 23.0f);
    ExpectNear(t[9], 23.0f);
    ExpectNear(t[6], 25.0f);
    const std::array<float, 12>& x = r.partition.GetMonthlyHumidityRatios();
    // The humidity ratio combines the month's temperature and relative humidity: 21 °C at 40 %
    // holds about 6.2 g water per kg dry air, and 25 °C at 60 % about 12 g.
    ExpectNear(x[0], 6.199f);
    ExpectNear(x[6], 11.95f);
}

TEST(PartitionRun, AirExchangeWithARoomDefinedHereEntersEveryStepOfEveryRun) {
    for (const RunKind kind : {RunKind::SummerDay, RunKind::WinterDay, RunKind::Year}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CPartitionRun r(kind);
        r.partition.SetType(PartitionType::kWindow);
        // A window without conductance leaves the air exchange as the only source of the flows
        // checked below.
        SetOwnUValue(r.partition, 0.0f);
        r.partition.SetFacing(PartitionFacing::kDefinedHere);
        CPartitionConditions c;
        c.airExchange = 100.0f;
        r.partition.SetConditions(c);
        r.Start();
        // 100 m³/h × 0.34 Wh/(m³K) = 34 W/K.
        ExpectNear(r.partition.GetAirExchangeConductance(), 34.0f);
        EXPECT_EQ(r.f.zone.GetRunSums().infiltrationFromOtherZones, 100.0f);
        const CZoneStepTerms& terms = r.Step(0);
        // The January step brings in the other room's air at its own state: heat 34 × 21 = 714,
        // moisture 100 × 6.199 = 619.9 and CO2 100 × 600 = 60000.
        ExpectNear(terms.airHeatFlows[0], 714.0f);
        ExpectNear(terms.moistureInflow, 619.9f);
        ExpectNear(terms.co2Inflow, 60000.0f);
        EXPECT_EQ(terms.flowToOtherZones, 100.0f);
        ExpectNear(terms.transferConductance, 34.0f);
        EXPECT_EQ(terms.massHeatFlows[1], 0.0f);
    }
}

// The conductance is not simply U × area: at U 0.5 and 10 m² that would be 5, where 5.495 is
// expected, and at U 10 it would be 100, where 200 is expected. Towards an unheated room the
// factor scales it, 5.495 × 0.5 = 2.747.
TEST(PartitionRun, TheInnerConductanceCouplesTheLayerToTheRoomBehind) {
    struct Case {
        int facing;
        float uValue;
        float factor;
        float conductance; // [W/K]
    };
    for (const Case c :
         {Case{1, 0.5f, 1.0f, 5.495f}, Case{2, 0.5f, 0.5f, 2.747f}, Case{1, 10.0f, 1.0f, 200.0f}}) {
        SCOPED_TRACE(testing::Message() << "facing " << c.facing << " U " << c.uValue);
        CPartitionRun r;
        SetOwnUValue(r.partition, c.uValue);
        r.partition.SetFacing(c.facing);
        r.partition.SetOwnHeatLossFactor(1, c.factor);
        r.Start();
        ExpectNear(r.partition.GetInnerConductance(), c.conductance);
        const CZoneNetwork& n = r.f.zone.GetNetwork();
        // An unheated room is coupled through the outdoor side and a room defined here through the
        // adjacent side. The other side must stay at 0, or the same loss would count twice.
        ExpectNear(c.facing == PartitionFacing::kUnheated ? n.hMassOutdoor : n.hMassAdjacent, c.conductance);
        EXPECT_EQ(c.facing == PartitionFacing::kUnheated ? n.hMassAdjacent : n.hMassOutdoor, 0.0f);
        const CZoneStepTerms& terms = r.Step(0);
        // Only a room defined here has a temperature of its own to bring into the step, 21 °C in
        // January. For the unheated room the expected 0 is compared exactly.
        ExpectNear(terms.massHeatFlows[1],
                   c.facing == PartitionFacing::kDefinedHere ? c.conductance * 21.0f : 0.0f);
    }
    // A January step of the first case: 5.495 × 21.
    CPartitionRun r;
    SetOwnUValue(r.partition, 0.5f);
    r.partition.SetFacing(PartitionFacing::kDefinedHere);
    r.Start();
    ExpectNear(r.Step(0).massHeatFlows[1], 115.4f);
}

TEST(PartitionRun, AWindowTowardsAnUnheatedRoomLosesToTheOutdoorAirAndStoresNothing) {
    CPartitionRun r;
    r.partition.SetType(PartitionType::kWindow);
    r.partition.SetFacing(PartitionFacing::kUnheated);
    r.partition.SetArea(2.0f);
    SetOwnUValue(r.partition, 1.2f);
    r.partition.SetOwnHeatLossFactor(1, 0.5f);
    r.Start();
    const CZoneNetwork& n = r.f.zone.GetNetwork();
    // 2 m² × 1.2 × 0.5 = 1.2 W/K, so the heat-loss factor is already part of the coupling.
    ExpectNear(n.hMassOutdoor, 1.2f);
    ExpectNear(r.partition.GetWindowConductance(), 1.2f);
    EXPECT_EQ(n.capacitySum, 0.0f);
    EXPECT_EQ(n.hAirSurface, 0.0f);
    EXPECT_EQ(r.f.zone.GetRunSums().constructionArea, 0.0f);
    EXPECT_TRUE(r.f.zone.GetConstructions().empty());

    // Towards a room defined here it couples the air at the month's temperature.
    r.partition.SetFacing(PartitionFacing::kDefinedHere);
    r.Start();
    // The reference taken above still holds, because the second start assigns into the same
    // network. The factor 0.5 is still set but does not count towards this facing: 2 × 1.2 = 2.4
    // W/K.
    ExpectNear(n.adjacentAirConductance, 2.4f);
    EXPECT_EQ(n.hMassOutdoor, 0.0f);
    ExpectNear(r.Step(6).airHeatFlows[0], 2.4f * 25.0f);
}

// The coefficient depends on the type alone: 2.5 for a wall, 2.0 for a ceiling, 3.0 for a floor
// and none for a window, the same for all three facings.
TEST(PartitionRun, EveryOpaqueTypeStoresHeatAndOffersItsConvectiveSurface) {
    struct Case {
        int type;
        float coefficient; // [W/(m²K)]
    };
    for (const Case c : {Case{0, 2.5f}, Case{2, 2.0f}, Case{3, 3.0f}, Case{1, 0.0f}}) {
        for (const int facing : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " facing " << facing);
            CPartitionRun r;
            r.partition.SetType(c.type);
            r.partition.SetFacing(facing);
            SetOwnHeatCapacity(r.partition, 20.0f);
            r.Start();
            const CZoneNetwork& n = r.f.zone.GetNetwork();
            EXPECT_FLOAT_EQ(n.hAirSurface, c.coefficient * 10.0f);
            const bool stores = c.type != PartitionType::kWindow;
            // 10 m² × 20 gives a capacity of 200. The square sum weights that once more by the
            // capacity per area, 200 × 20 = 4000.
            EXPECT_EQ(n.capacitySum, stores ? 200.0f : 0.0f);
            EXPECT_EQ(n.capacitySquareSum, stores ? 4000.0f : 0.0f);
            EXPECT_EQ(r.f.zone.GetRunSums().constructionArea, stores ? 10.0f : 0.0f);
            EXPECT_EQ(r.f.zone.GetConstructions().size(), stores ? 1u : 0u);
            if (stores) {
                EXPECT_EQ(r.partition.GetSurfaceResistance(), 0.13f);
            }
            // Facing a room with the same temperature couples nothing.
            if (facing == PartitionFacing::kSameTemperature) {
                EXPECT_EQ(n.hMassAdjacent + n.hMassOutdoor + n.adjacentAirConductance, 0.0f);
            }
        }
    }
}

// The typed air exchange of 100 m³/h stays in the partition's conditions but must have no effect
// while the partition faces a room of the same temperature or an unheated one.
TEST(PartitionRun, OnlyARoomDefinedHereAddsToTheSteps) {
    for (const int facing : {0, 2}) {
        SCOPED_TRACE(facing);
        CPartitionRun r;
        r.partition.SetFacing(facing);
        CPartitionConditions c;
        c.airExchange = 100.0f;
        r.partition.SetConditions(c);
        r.Start();
        EXPECT_EQ(r.f.zone.GetRunSums().infiltrationFromOtherZones, 0.0f);
        const CZoneStepTerms& terms = r.Step(0);
        EXPECT_EQ(terms.airHeatFlows[0], 0.0f);
        EXPECT_EQ(terms.flowToOtherZones, 0.0f);
        EXPECT_EQ(terms.massHeatFlows[1], 0.0f);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
