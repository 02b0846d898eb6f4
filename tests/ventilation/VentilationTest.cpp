// What both kinds of ventilation share: the fans' part-load rule, the day sums of the flows and the
// extract-air heat pump's coverage of the zone's demands.
#include "CavTestSupport.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace cav_test;

namespace {

// Gives the tests the heat pump's stages of the step, which the step itself would set.
class CCavProbe : public CCAV {
public:
    using CCAV::CCAV;
    using CVentilation::heatPumpStages;
};

CCavProbe& AddProbe(CCavFixture& f) {
    return f.zone.AddChild(std::make_unique<CCavProbe>(&f.document, &f.zone), -1);
}

float Covered(CCavFixture& f, int array, int q) {
    return f.zone.GetStepArrays().heatPump[static_cast<std::size_t>(array)][static_cast<std::size_t>(q)];
}

} // namespace

TEST(Ventilation, FanPartLoadRuleReducesBelowEightyPercentOfTheFlow) {
    struct Case {
        float ratio;
        float factor;
    };
    for (const Case& c :
         {Case{0.0f, 0.6f}, Case{0.3f, 0.444f}, Case{0.8f, 0.824f}, Case{0.81f, 1.0f}, Case{1.5f, 1.0f}}) {
        SCOPED_TRACE(c.ratio);
        EXPECT_NEAR(CVentilation::GetFanPartLoadFactor(2.0f, c.ratio), 2.0f * c.factor, 1e-5f);
    }
}

TEST(Ventilation, MeanAirFlowsAreZeroBeforeAnyDay) {
    CCavFixture f;
    const CMeanAirFlows mean = f.cav.GetMeanAirFlows();
    for (const float value : {mean.extractOn, mean.supplyOn, mean.extractOff, mean.supplyOff,
                              mean.extractHoliday, mean.supplyHoliday}) {
        EXPECT_EQ(value, 0.0f);
    }
    EXPECT_EQ(f.cav.HasAccumulatedDays(), 0);
}

// An office schedule of 06:00-18:00 with 10 m³/(h·m²) on and 3 off: an operating day splits its
// quarter hours by the operating flags, a non-operating day counts them all as holiday.
TEST(Ventilation, DaySumsSplitTheDayByItsKind) {
    CCavFixture f;
    f.run.kind = RunKind::Year;
    const auto setFirstDayOff = [&f](std::uint32_t off) {
        CZoneValues values = f.zone.GetValues();
        values.monthMasks[0] = off;
        f.zone.SetValues(values);
    };
    setFirstDayOff(0u);
    f.Prepare();
    for (int q = 0; q < kSlotsPerDay; ++q) {
        f.Step(q, 21.0f);
    }
    f.cav.AccumulateDay(f.run);
    const CVentilationFlowSums& sums = f.cav.GetFlowSums();
    EXPECT_FLOAT_EQ(sums.hoursOn, 12.0f);
    EXPECT_FLOAT_EQ(sums.hoursOff, 12.0f);
    EXPECT_FLOAT_EQ(sums.supplyOn, 48.0f * 1000.0f);
    EXPECT_FLOAT_EQ(sums.extractOff, 48.0f * 300.0f);
    EXPECT_FLOAT_EQ(sums.supply, 48.0f * 1300.0f);
    const CMeanAirFlows mean = f.cav.GetMeanAirFlows();
    EXPECT_FLOAT_EQ(mean.supplyOn, 1000.0f);
    EXPECT_FLOAT_EQ(mean.extractOff, 300.0f);
    EXPECT_EQ(mean.extractHoliday, 0.0f);

    setFirstDayOff(1u);
    f.Prepare();
    for (int q = 0; q < kSlotsPerDay; ++q) {
        f.Step(q, 21.0f);
    }
    f.cav.AccumulateDay(f.run);
    EXPECT_FLOAT_EQ(f.cav.GetFlowSums().hoursHoliday, 24.0f);
    EXPECT_FLOAT_EQ(f.cav.GetMeanAirFlows().supplyHoliday, 300.0f);
    EXPECT_EQ(f.cav.GetFlowSums().hoursOn, 0.0f);
}

// Demands [W]: tap water 100, room heating 200, heating coil 300; loss factors 0.98, 0.8, 0.9
// give the weighted factor e = 528 / 600 = 0.88; COP 3.
TEST(Ventilation, HeatPumpCoversByStagesInOrderOfPurpose) {
    struct Case {
        const char* name;
        CHeatPumpStages stages;
        std::array<float, 3> left;        // tap water, room heating, heating coil
        std::array<float, 3> stage1;      // covered in stage 1: room heating, heating coil, tap water
        std::array<float, 3> stage2;      // covered in stage 2
        std::array<float, 2> electricity; // stage 1, stage 2
    };
    const float s2 = 176.0f / 336.0f;
    const Case cases[] = {
        {"stage 1 covers all",
         {1000.0f, 300.0f, 0.0f, 0.0f},
         {0, 0, 0},
         {200, 300, 100},
         {0, 0, 0},
         {600.0f / (3.0f * 0.88f), 0.0f}},
        {"stage 2 covers the rest",
         {300.0f, 100.0f, 500.0f, 170.0f},
         {0, 0, 0},
         {88, 132, 44},
         {112, 168, 56},
         {100.0f, 336.0f / (3.0f * 0.88f)}},
        {"stage 2 at full capacity",
         {300.0f, 100.0f, 200.0f, 70.0f},
         {56 * (1 - s2), 112 * (1 - s2), 168 * (1 - s2)},
         {88, 132, 44},
         {112 * s2, 168 * s2, 56 * s2},
         {100.0f, 70.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCavFixture f;
        CCavProbe& probe = AddProbe(f);
        probe.heatPumpStages = c.stages;
        f.run.quarterHour = 7;
        float tapWater = 100.0f;
        float roomHeating = 200.0f;
        float heatingCoil = 300.0f;
        probe.CoverByExtractHeatPump(f.run, tapWater, roomHeating, heatingCoil);
        EXPECT_NEAR(tapWater, c.left[0], 1e-3f);
        EXPECT_NEAR(roomHeating, c.left[1], 1e-3f);
        EXPECT_NEAR(heatingCoil, c.left[2], 1e-3f);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(Covered(f, k, 7), c.stage1[static_cast<std::size_t>(k)], 1e-3f) << k;
            EXPECT_NEAR(Covered(f, k + HeatPumpArray::kStage2, 7), c.stage2[static_cast<std::size_t>(k)],
                        1e-3f)
                << k;
        }
        EXPECT_NEAR(Covered(f, HeatPumpArray::kElectricity, 7), c.electricity[0], 1e-3f);
        EXPECT_NEAR(Covered(f, HeatPumpArray::kElectricity + HeatPumpArray::kStage2, 7), c.electricity[1],
                    1e-3f);
    }
}

// A purpose the heat pump does not cover passes to the zone's next heat pump as it came; without
// any purpose there is no demand at all.
TEST(Ventilation, HeatPumpLeavesDemandsOfPurposesItDoesNotCover) {
    CCavFixture f;
    CCavProbe& probe = AddProbe(f);
    probe.heatPumpStages = {1000.0f, 300.0f, 1000.0f, 300.0f};
    CExtractHeatPump inputs;
    inputs.tapWater = 0;
    probe.SetHeatPump(inputs);
    f.run.quarterHour = 3;
    float tapWater = 100.0f;
    float roomHeating = 200.0f;
    float heatingCoil = 0.0f;
    probe.CoverByExtractHeatPump(f.run, tapWater, roomHeating, heatingCoil);
    EXPECT_EQ(tapWater, 100.0f);
    EXPECT_EQ(roomHeating, 0.0f);
    EXPECT_EQ(Covered(f, HeatPumpArray::kTapWater, 3), 0.0f);
    EXPECT_EQ(Covered(f, HeatPumpArray::kRoomHeating, 3), 200.0f);

    inputs.roomHeating = inputs.heatingCoil = 0;
    probe.SetHeatPump(inputs);
    roomHeating = 200.0f;
    probe.CoverByExtractHeatPump(f.run, tapWater, roomHeating, heatingCoil);
    EXPECT_EQ(tapWater, 100.0f);
    EXPECT_EQ(roomHeating, 200.0f);
    EXPECT_EQ(Covered(f, HeatPumpArray::kRoomHeating, 3), 200.0f);
    EXPECT_NEAR(Covered(f, HeatPumpArray::kElectricity, 3), 200.0f / (3.0f * 0.8f), 1e-3f);
}

// In a year run the zone hands its tap water to the extract-only element's heat pump, which works
// on the extract air at the room's temperature plus the fan heat.
TEST(Ventilation, ZoneYearStepLetsTheHeatPumpCoverTapWater) {
    CCavFixture f;
    f.Edit([](CCavValues& v) { v.type = CavType::kExtract; });
    CExtractHeatPump inputs;
    inputs.present = 1;
    f.cav.SetHeatPump(inputs);
    auto& gains = zone_run::AddDouble<zone_run::CGainsDouble>(f.zone);
    gains.tapWater = 300.0f;
    f.run.kind = RunKind::Year;
    f.run.SetConstantClimate(5.0f);
    f.Prepare();
    ASSERT_EQ(f.zone.GetRunFlags().hasExtractHeatPump, 1);
    f.Step(40, 21.0f);
    // 1000 m³/h at the office's SFP 2.0: 0.74 K of fan heat; stage 1 draws 340 × (21.74 − 5) W,
    // stage 2 340 × (5 + 10) W, each delivering COP / (COP − 1) of what it draws.
    const CHeatPumpStages& stages = f.cav.GetHeatPumpStages();
    EXPECT_NEAR(stages.heat1, 1.5f * 340.0f * 16.74f, 0.5f);
    EXPECT_NEAR(stages.power1, 0.5f * 340.0f * 16.74f, 0.5f);
    EXPECT_NEAR(stages.heat2, 1.5f * 340.0f * 15.0f, 0.5f);
    EXPECT_NEAR(Covered(f, HeatPumpArray::kTapWater, 40), 300.0f, 1e-3f);
    EXPECT_NEAR(Covered(f, HeatPumpArray::kElectricity, 40), 300.0f / (3.0f * 0.98f), 1e-3f);
}

} // namespace TERVAK_TEST_UNIT
