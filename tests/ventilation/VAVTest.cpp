// The variable-air-volume element's defaults by building category and its queries on the inputs.
#include "VavTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace TERVAK_TEST_UNIT {

using namespace cav_test;

// A default-constructed element belongs to no document, so these numbers are the class's own.
// Exact comparison is sound because each of them, such as 2.5 or 3.5, is exact in binary.
TEST(VAV, DefaultsWithoutDocument) {
    const CVAV vav;
    const CVavValues& v = vav.GetValues();
    EXPECT_EQ(vav.GetType(), ElementType::Vav);
    EXPECT_EQ(v.maxAirflow, 12.0f);
    EXPECT_EQ(v.minAirflow, 7.0f);
    EXPECT_EQ(v.airflowOutside, 3.0f);
    EXPECT_EQ(v.airflowHoliday, 3.0f);
    EXPECT_EQ(v.sfpOn, 2.5f);
    EXPECT_EQ(v.normSfpOn, 2.5f);
    EXPECT_EQ(v.sfpOff, 1.5f);
    EXPECT_EQ(v.airflowReduced, 3.5f);
    EXPECT_EQ(v.airflowNightCooling, 12.0f);
    EXPECT_EQ(v.tempControlOn, 1);
    EXPECT_EQ(v.co2ControlOn, 0);
    EXPECT_EQ(v.frostProtectOn, 1);
    // With no building category to fill it, the operating schedule stays empty.
    EXPECT_EQ(GetScheduleHours(v.operatingSchedule), 0.0f);
    EXPECT_EQ(vav.GetHeatPump(), CExtractHeatPump{});
}

// Offices run 7 to 10 m³/(h·m²) from 06:00 to 18:00; dwellings have no cooling coil.
TEST(VAV, DefaultsFollowTheBuildingCategory) {
    struct Case {
        int category;
        int coolingCoil;
    };
    // Category 3 is also the fixture's default, the office checked in full further down.
    for (const Case& c : {Case{3, 1}, Case{0, 0}, Case{1, 0}}) {
        SCOPED_TRACE(c.category);
        CVavFixture f(c.category);
        const CVavValues& v = f.vav.GetValues();
        EXPECT_EQ(v.coolingCoilOn, c.coolingCoil);
        EXPECT_FLOAT_EQ(v.airflowHoliday, v.airflowOutside);
        // These relations hold in each of the three categories, so they are checked against their
        // source fields instead of fixed numbers. For the office, half of the minimum 7 gives 3.5.
        EXPECT_FLOAT_EQ(v.airflowReduced, v.minAirflow / 2.0f);
        EXPECT_FLOAT_EQ(v.airflowNightCooling, v.maxAirflow);
        EXPECT_FLOAT_EQ(v.normSfpOn, v.sfpOn);
    }
    CVavFixture office;
    const CVavValues& v = office.vav.GetValues();
    EXPECT_FLOAT_EQ(v.maxAirflow, 10.0f);
    EXPECT_FLOAT_EQ(v.minAirflow, 7.0f);
    EXPECT_FLOAT_EQ(v.airflowOutside, 3.0f);
    EXPECT_FLOAT_EQ(v.airflowReduced, 3.5f);
    EXPECT_FLOAT_EQ(v.airflowNightCooling, 10.0f);
    EXPECT_FLOAT_EQ(v.sfpOn, 2.0f);
    EXPECT_FLOAT_EQ(v.sfpOff, 1.5f);
    EXPECT_FLOAT_EQ(v.normAirOn, 7.0f);
    EXPECT_FLOAT_EQ(v.normAirOff, 2.0f);
    CDaySchedule schedule{};
    FillSchedule(schedule, 6.0f, 18.0f);
    EXPECT_EQ(v.operatingSchedule, schedule);
}

// A variable-air-volume system delivers treated supply air and operates in every month.
TEST(VAV, QueriesOnTheInputs) {
    CVavFixture f;
    EXPECT_FLOAT_EQ(f.vav.GetMaxAirFlowPerArea(), 10.0f);
    for (int month = 0; month < 12; ++month) {
        EXPECT_EQ(f.vav.HasSupplyAirInMonth(month), 1);
        EXPECT_EQ(f.vav.IsOperatingInMonth(month), 1);
    }
    float heating = 0.0f;
    float cooling = 0.0f;
    f.vav.AddCoilCapacities(heating, cooling);
    EXPECT_FLOAT_EQ(heating, 4500.0f);
    EXPECT_FLOAT_EQ(cooling, 4500.0f);
    f.Edit([](CVavValues& v) {
        // Clearing the water flag only lowers the heating figure, from 4500 to 3000, whereas
        // clearing the cooling coil's own switch takes its figure to zero.
        v.heatingCoilWater = 0;
        v.coolingCoilOn = 0;
    });
    // Both start from zero again so that the second call's figures stand alone.
    heating = cooling = 0.0f;
    f.vav.AddCoilCapacities(heating, cooling);
    EXPECT_FLOAT_EQ(heating, 3000.0f);
    EXPECT_FLOAT_EQ(cooling, 0.0f);
    EXPECT_EQ(f.vav.HasExtractHeatPump(), 0);
}

TEST(VAV, DividesCoilCapacitiesOnlyByAFloorArea) {
    for (const float area : {0.0f, -4.0f, 4.0f}) {
        SCOPED_TRACE(area);
        // The division changes the stored inputs, so every area needs a fresh element. An area of
        // 4 turns 30 into 7.5, while zero and negative areas leave 30 untouched.
        CVavFixture f;
        f.vav.DivideCoilCapacities(area);
        const float expected = area > 0.0f ? 7.5f : 30.0f;
        EXPECT_FLOAT_EQ(f.vav.GetValues().heatingCoilCap, expected);
        EXPECT_FLOAT_EQ(f.vav.GetValues().coolingCoilCap, expected);
    }
}

// Before a run the minimum flow stands for operating time; after a day of a run its means, and
// the inputs for kinds of quarter hour it never had. Supply and extract are equal.
TEST(VAV, AirFlowsFromInputsOrFromTheRunsMeans) {
    CVavFixture f;
    // Holiday flow normally equals the outside flow of 3; setting it to 1 makes a mix-up of the
    // two visible in the sums.
    f.Edit([](CVavValues& v) { v.airflowHoliday = 1.0f; });
    std::array<float, 6> sums{};
    f.vav.AddAirFlows(sums);
    EXPECT_EQ(sums, (std::array<float, 6>{700.0f, 300.0f, 100.0f, 700.0f, 300.0f, 100.0f}));

    f.run.kind = RunKind::Year;
    f.run.SetConstantClimate(0.0f);
    f.Prepare();
    for (int q = 0; q < kSlotsPerDay; ++q) {
        // A room at 21 stays below the set point of 23, so the flow remains at its minimum and the
        // day's mean is 700.
        f.Step(q, 21.0f);
    }
    f.vav.AccumulateDay(f.run);
    // The inputs alone would now give 500, so a result of 700 can only come from the run. The
    // holiday figure of 100 still comes from the input, because the day had no holiday quarter
    // hours.
    f.Edit([](CVavValues& v) { v.minAirflow = 5.0f; });
    sums = {};
    f.vav.AddAirFlows(sums);
    EXPECT_EQ(sums, (std::array<float, 6>{700.0f, 300.0f, 100.0f, 700.0f, 300.0f, 100.0f}));
}

} // namespace TERVAK_TEST_UNIT
