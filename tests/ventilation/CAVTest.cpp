// The constant-air-volume element's defaults by building category and its queries on the inputs.
#include "CavTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace TERVAK_TEST_UNIT {

using namespace cav_test;

// Checks a constant-air-volume element against fixed expected numbers: its defaults with and
// without a building category, its month queries, and its totals for flow and coil capacity. Apart
// from the first test, each one builds a CCavFixture, usually changes inputs through Edit, and
// reads the results from f.cav. Inputs are per floor area and totals are multiplied by the
// fixture's 100 m², so a flow of 10 becomes 1000. The air flow test also steps through a day,
// where Prepare, the slot steps and AccumulateDay must follow in that order.
TEST(CAV, DefaultsWithoutDocument) {
    const CCAV cav;
    const CCavValues& v = cav.GetValues();
    EXPECT_EQ(cav.GetType(), ElementType::Cav);
    EXPECT_EQ(v.type, CavType::kBalanced);
    // Exact comparison is fine here, since 10, 3, 2.5 and the other expected values have exact
    // float representations.
    EXPECT_EQ(v.supplyAirOn, 10.0f);
    EXPECT_EQ(v.extractAirHoliday, 3.0f);
    EXPECT_EQ(v.sfpOn, 2.5f);
    EXPECT_EQ(v.sfpOff, 1.5f);
    EXPECT_EQ(v.normAirOn, 7.0f);
    EXPECT_EQ(v.normSfpOn, 2.5f);
    EXPECT_EQ(v.supplyAirReduced, 5.0f);
    EXPECT_EQ(v.supplyAirNightCooling, 10.0f);
    EXPECT_EQ(v.extTempNightCooling, 20.0f);
    // Without a document the schedule is empty, whereas the categories in the next test give 12 or
    // 24 hours.
    EXPECT_EQ(GetScheduleHours(v.operatingSchedule), 0.0f);
    EXPECT_EQ(cav.GetHeatPump(), CExtractHeatPump{});
    EXPECT_EQ(cav.GetContaminationRisk(), 0);
}

// The project's category gives flows, SFP and schedule; the dwellings have no cooling coil and
// their evaluation flows follow the floor area per dwelling (100 m²: 1.6 − 50 × 0.007).
TEST(CAV, DefaultsFollowTheBuildingCategory) {
    struct Case {
        int category;
        float on;
        float off;
        float sfp;
        int coolingCoil;
        float normOn;
        float normOff;
        float hours;
    };
    for (const Case& c :
         {Case{3, 10.0f, 3.0f, 2.0f, 1, 7.0f, 2.0f, 12.0f}, Case{0, 1.2f, 1.2f, 2.5f, 0, 1.25f, 1.25f, 24.0f},
          Case{10, 20.0f, 5.0f, 2.0f, 1, 13.0f, 2.0f, 12.0f}}) {
        SCOPED_TRACE(c.category);
        CCavFixture f(c.category);
        const CCavValues& v = f.cav.GetValues();
        EXPECT_FLOAT_EQ(v.supplyAirOn, c.on);
        EXPECT_FLOAT_EQ(v.extractAirOn, c.on);
        EXPECT_FLOAT_EQ(v.supplyAirHoliday, c.off);
        EXPECT_FLOAT_EQ(v.extractAirOff, c.off);
        EXPECT_FLOAT_EQ(v.sfpOn, c.sfp);
        EXPECT_FLOAT_EQ(v.normSfpOn, c.sfp);
        EXPECT_FLOAT_EQ(v.sfpOff, 1.5f);
        EXPECT_EQ(v.coolingCoilOn, c.coolingCoil);
        // The dwellings' flow is calculated, 1.6 − 0.35 = 1.25, so rounding is allowed for.
        EXPECT_NEAR(v.normAirOn, c.normOn, 1e-5f);
        EXPECT_NEAR(v.normAirOff, c.normOff, 1e-5f);
        EXPECT_FLOAT_EQ(GetScheduleHours(v.operatingSchedule), c.hours);
        // The reduced flow has no column of its own because it is half the flow in operation: 1.2
        // gives 0.6 for the dwellings.
        EXPECT_FLOAT_EQ(v.supplyAirReduced, c.on / 2.0f);
        EXPECT_FLOAT_EQ(v.extractAirNightCooling, c.on);
        EXPECT_EQ(v.normValuesOn, 0);
    }
}

// The last operating month is the first without operation; equal months are the whole year.
TEST(CAV, SupplyAirOnlyInTheOperatingMonthsOfABalancedSystem) {
    struct Case {
        int type;
        int monthsOn;
        // Months count from 0, so 4 to 8 supplies air in indexes 4 to 7, and 10 to 2 wraps over
        // the new year to 10, 11, 0 and 1.
        int first;
        int last;
        std::array<int, 12> supplied;
    };
    const Case cases[] = {
        {CavType::kBalanced, 1, 4, 8, {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}},
        {CavType::kBalanced, 1, 10, 2, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {CavType::kBalanced, 1, 5, 5, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {CavType::kBalanced, 0, 4, 8, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {CavType::kExtract, 0, 4, 8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {CavType::kNatural, 1, 4, 8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.first << "-" << c.last);
        // A new fixture for each case keeps one case's inputs out of the next.
        CCavFixture f;
        f.Edit([&c](CCavValues& v) {
            v.type = c.type;
            v.operatingMonthsOn = c.monthsOn;
            v.firstOperatingMonth = c.first;
            v.lastOperatingMonth = c.last;
        });
        for (int month = 0; month < 12; ++month) {
            EXPECT_EQ(f.cav.HasSupplyAirInMonth(month), c.supplied[static_cast<std::size_t>(month)]) << month;
            // Only a balanced system follows the operating months. The natural case has them
            // switched on for 4 to 8 and still operates all year, although it never has supply
            // air.
            const int operating =
                c.type == CavType::kBalanced ? c.supplied[static_cast<std::size_t>(month)] : 1;
            EXPECT_EQ(f.cav.IsOperatingInMonth(month), operating) << month;
        }
    }
}

TEST(CAV, LargestFlowOfExtractOnlyIgnoresTheSupply) {
    CCavFixture f;
    f.Edit([](CCavValues& v) {
        v.supplyAirOn = 12.0f;
        v.extractAirOn = 10.0f;
    });
    EXPECT_EQ(f.cav.GetMaxAirFlowPerArea(), 12.0f);
    // Only the type changes in this edit; the larger supply flow of 12 no longer counts and the
    // extract flow of 10 decides.
    f.Edit([](CCavValues& v) { v.type = CavType::kExtract; });
    EXPECT_EQ(f.cav.GetMaxAirFlowPerArea(), 10.0f);
    EXPECT_FLOAT_EQ(f.zone.GetMaxAirFlow(), 1000.0f);
}

TEST(CAV, CoilCapacitiesAreTotalsOverTheFloorArea) {
    CCavFixture f;
    float heating = 0.0f;
    float cooling = 0.0f;
    f.cav.AddCoilCapacities(heating, cooling);
    EXPECT_FLOAT_EQ(heating, 4500.0f);
    EXPECT_FLOAT_EQ(cooling, 4500.0f);
    f.Edit([](CCavValues& v) {
        v.heatingCoilWater = 0;
        v.coolingCoilOn = 0;
    });
    // Back to zero, so that the second call is judged alone and not on top of the first 4500.
    heating = cooling = 0.0f;
    f.cav.AddCoilCapacities(heating, cooling);
    // Switching off the water heating coil lowers heating only from 4500 to 3000, while cooling
    // drops to nothing.
    EXPECT_FLOAT_EQ(heating, 3000.0f);
    EXPECT_EQ(cooling, 0.0f);
}

// The older programs' totals become values per floor area; without a floor area they stay.
TEST(CAV, DividesCoilCapacitiesOnlyByAFloorArea) {
    for (const float area : {100.0f, 0.0f, -5.0f}) {
        SCOPED_TRACE(area);
        CCavFixture f;
        f.Edit([](CCavValues& v) {
            v.heatingCoilCap = 3000.0f;
            v.coolingCoilCap = 1500.0f;
        });
        f.cav.DivideCoilCapacities(area);
        // 3000 / 100 = 30; areas of 0 and −5 leave 3000 as it was, which avoids a division by zero
        // and a negative capacity.
        EXPECT_FLOAT_EQ(f.cav.GetValues().heatingCoilCap, area > 0.0f ? 30.0f : 3000.0f);
        EXPECT_FLOAT_EQ(f.cav.GetValues().coolingCoilCap, area > 0.0f ? 15.0f : 1500.0f);
    }
}

// Supply on, off, holiday, then extract on, off, holiday [m³/h].
TEST(CAV, AirFlowsFromInputsOrFromTheRunsMeans) {
    CCavFixture f;
    f.Edit([](CCavValues& v) {
        v.supplyAirOn = 9.0f;
        v.supplyAirHoliday = 1.0f;
        v.extractAirHoliday = 2.0f;
    });
    std::array<float, 6> sums{};
    f.cav.AddAirFlows(sums);
    EXPECT_EQ(sums, (std::array<float, 6>{900.0f, 300.0f, 100.0f, 1000.0f, 300.0f, 200.0f}));

    CZoneValues zoneValues = f.zone.GetValues();
    zoneValues.monthMasks[0] = 0u;
    f.zone.SetValues(zoneValues);
    f.run.kind = RunKind::Year;
    f.Prepare();
    for (int q = 0; q < kSlotsPerDay; ++q) {
        f.Step(q, 21.0f);
    }
    f.cav.AccumulateDay(f.run);
    // Changed after the day was accumulated: the expected supply stays 900 rather than 5 × 100 =
    // 500, which shows that the run's means take precedence over the input.
    f.Edit([](CCavValues& v) { v.supplyAirOn = 5.0f; });
    sums = {};
    f.cav.AddAirFlows(sums);
    EXPECT_EQ(sums, (std::array<float, 6>{900.0f, 300.0f, 100.0f, 1000.0f, 300.0f, 200.0f}));

    // The type still applies to the run's means: the three supply sums become zero and the extract
    // sums stay.
    f.Edit([](CCavValues& v) { v.type = CavType::kExtract; });
    sums = {};
    f.cav.AddAirFlows(sums);
    EXPECT_EQ(sums, (std::array<float, 6>{0.0f, 0.0f, 0.0f, 1000.0f, 300.0f, 200.0f}));
}

// A measure's copy has no zone: its totals are those of no floor area.
TEST(CAV, OutsideAZoneTotalsAreZero) {
    CCavFixture f;
    auto* copy = dynamic_cast<CCAV*>(f.cav.Clone(&f.project, 0, 1, 0));
    // The cast gives null for another type, and the assertion then ends the test before the
    // pointer is used.
    ASSERT_NE(copy, nullptr);
    float heating = 0.0f;
    float cooling = 0.0f;
    copy->AddCoilCapacities(heating, cooling);
    std::array<float, 6> sums{};
    copy->AddAirFlows(sums);
    std::array<float, kKeyFigureCount> figures{};
    COperatingHours hours{};
    copy->AddKeyFigures(figures, hours, 0);
    EXPECT_EQ(heating + cooling, 0.0f);
    EXPECT_EQ(sums, (std::array<float, 6>{}));
    EXPECT_EQ(figures[17], 0.0f);
}

} // namespace TERVAK_TEST_UNIT
