// What the runs ask the zone after its steps: the day extremes with their times, the ventilation's
// sums and the VAV element's histogram.
#include "ZoneReportDoubles.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace zone_report;

namespace {

// Curve extremes count entry i at i × 0.25 h, coil maxima quarter hour i at its end; the first
// extreme wins ties.
TEST(ZoneDayExtremes, ExtremesComeWithTheTimeOfTheirFirstOccurrence) {
    CBoxZone box;
    auto& ventilation = AddDouble<CVentilationDouble>(box.zone);
    ventilation.coil = ventilation.heatingCoil = ventilation.coolingCoil = ventilation.preheat = 1;
    box.run.kind = RunKind::WinterDay;
    box.zone.InitWinterRun(box.run);
    CZone& zone = box.zone;
    zone.GetCurves().airTemp.fill(20.0f);
    zone.GetCurves().airTemp[8] = 23.0f;
    zone.GetCurves().airTemp[12] = 23.0f;
    zone.GetCurves().airTemp[96] = 17.0f;
    zone.GetStepArrays().heatingPower.fill(0.0f);
    zone.GetStepArrays().heatingPower[96] = 1e6f; // never written by a step
    zone.GetStepArrays().coolingPower[0] = 300.0f;
    ventilation.arrays.heatingCoil[0] = 500.0f;
    ventilation.arrays.coolingCoil[95] = 700.0f;
    ventilation.arrays.preheatCoil[10] = 200.0f;
    struct Case {
        const char* name;
        CDayExtreme extreme;
        float value;
        float hour;
    };
    const Case cases[] = {{"max air", zone.GetDayMaxAirTemperature(), 23.0f, 2.0f},
                          {"min air", zone.GetDayMinAirTemperature(), 17.0f, 24.0f},
                          {"max heating", zone.GetDayMaxHeatingPower(), 0.0f, 0.0f},
                          {"max cooling", zone.GetDayMaxCoolingPower(), 300.0f, 0.0f},
                          {"heating coil", zone.GetDayMaxHeatingCoilPower(), 500.0f, 0.25f},
                          {"cooling coil", zone.GetDayMaxCoolingCoilPower(), 700.0f, 24.0f},
                          {"preheat coil", zone.GetDayMaxPreheatCoilPower(), 200.0f, 2.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.extreme.value, c.value);
        EXPECT_EQ(c.extreme.hour, c.hour);
    }
    EXPECT_EQ(zone.SumVentilationValueWinter(0), 500.0f);
    EXPECT_EQ(zone.SumVentilationValueSummer(95), 700.0f);
    EXPECT_EQ(zone.SumVentilationValueWinter2(10), 200.0f);
    EXPECT_EQ(zone.SumVentilationValueWinter(-1), 0.0f);
}

TEST(ZoneDayExtremes, DaySupplyProfileAddsEveryRegisteredElementsSupply) {
    CBoxZone box;
    std::array<float, kSlotsPerDay> sums{};
    sums.fill(3.0f);
    box.run.kind = RunKind::SummerDay;
    box.zone.InitSummerRun(box.run);
    box.zone.SumVentilationDayProfile(sums);
    EXPECT_EQ(sums[50], 3.0f); // no ventilation: unchanged
    for (const float supply : {40.0f, 60.0f}) {
        AddDouble<CVentilationDouble>(box.zone).arrays.supplyFlow.fill(supply);
    }
    box.zone.InitSummerRun(box.run);
    box.zone.SumVentilationDayProfile(sums);
    EXPECT_EQ(sums[0], 103.0f);
    EXPECT_EQ(sums[95], 103.0f);
}

// Only the steps of operating days count in the VAV element's air-flow histogram.
TEST(ZoneQueries, VavHistogramCountsOperatingDaysOnly) {
    CBoxZone box;
    CZoneValues values = box.zone.GetValues();
    values.monthMasks.fill(0);
    values.monthMasks[0] = 1u << 4; // 5 January
    box.zone.SetValues(values);
    auto& vav = AddDouble<CVavDouble>(box.zone);
    box.run.kind = RunKind::Year;
    box.zone.InitYearRun(box.run, 0);
    for (const int day : {3, 4}) {
        box.run.day = day;
        StepDay(box.zone, box.run, &CZone::StepYear);
        for (int q = 0; q < kSlotsPerDay; ++q) {
            box.zone.AddVavAirFlowToHistogram(box.run);
        }
    }
    EXPECT_EQ(vav.histogramSteps, kSlotsPerDay);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
