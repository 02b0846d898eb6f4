// The constant-air-volume element's quarter hour in a zone. The fixture's office element: 100 m²,
// 10 m³/(h·m²) in operating time (06:00-18:00) and 3 outside, SFP 2.0 (0.74 K of fan heat), both
// fans after the heat exchanger of efficiency 0.7, coils of 30 W/m², supply air at 19 °C.
#include "CavTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

using namespace cav_test;

namespace {

constexpr int kOperatingQuarter = 40;    // 10:00
constexpr float kFanHeat = 0.74f;        // [K]
constexpr float kOnConductance = 340.0f; // 1000 m³/h [W/K]

float At(const CDayCurve& curve, int q) {
    return curve[static_cast<std::size_t>(q)];
}

// The zone's humidity ratio of the supply air booked in the step [g/kg].
float SupplyHumidity(CCavFixture& f, int q) {
    return f.zone.GetStepTerms().moistureSupply / At(f.cav.GetDayArrays().supplyFlow, q);
}

void NoHeatExchanger(CCavValues& v) {
    v.heatExchangerOn = 0;
}

} // namespace

// A set point that follows the extract air: 19 °C up to 21 °C, 16 °C from 24 °C, linear between.
TEST(CAVStep, VariableSetPointFallsWithTheExtractTemperature) {
    struct Case {
        float room;
        float setPoint;
    };
    for (const Case& c : {Case{20.0f, 19.0f}, Case{21.0f, 19.0f}, Case{22.5f, 17.5f}, Case{24.0f, 16.0f},
                          Case{26.0f, 16.0f}}) {
        SCOPED_TRACE(c.room);
        CCavFixture f;
        f.Edit([](CCavValues& v) {
            NoHeatExchanger(v);
            v.variableSupplyTemp = 1;
        });
        f.run.SetConstantClimate(-5.0f);
        f.Prepare();
        f.Step(kOperatingQuarter, c.room);
        EXPECT_NEAR(At(f.cav.GetDayArrays().supplyTemp, kOperatingQuarter), c.setPoint, 1e-4f);
    }
}

// The summer value applies in the summer months, May to August by default, wrapping the new year.
TEST(CAVStep, SummerSupplyTemperatureInTheSummerMonths) {
    struct Case {
        int first;
        int last;
        int month;
        float setPoint;
    };
    for (const Case& c :
         {Case{4, 7, 4, 17.0f}, Case{4, 7, 8, 19.0f}, Case{10, 1, 0, 17.0f}, Case{10, 1, 2, 19.0f}}) {
        SCOPED_TRACE(c.month);
        CCavFixture f;
        f.Edit([&c](CCavValues& v) {
            NoHeatExchanger(v);
            v.summerSupplyTempOn = 1;
            v.firstSummerMonth = c.first;
            v.lastSummerMonth = c.last;
        });
        f.run.month = c.month;
        f.run.SetConstantClimate(-5.0f);
        f.Prepare();
        f.Step(kOperatingQuarter, 21.0f);
        EXPECT_FLOAT_EQ(At(f.cav.GetDayArrays().supplyTemp, kOperatingQuarter), c.setPoint);
    }
}

// Recovery [W] = (supply air after the exchanger − outdoor air) × 340 W/K, the supply fan's heat
// included; the heating coil does the rest up to 19 °C. A warm outdoor air gives no recovery.
TEST(CAVStep, HeatRecoveryNeverHeatsPastTheSetPoint) {
    struct Case {
        float outdoor;
        float recovery;
        float heatingCoil;
    };
    const Case cases[] = {
        {0.0f, (kFanHeat + 21.0f * 0.7f) * kOnConductance, (19.0f - kFanHeat - 14.7f) * kOnConductance},
        {12.0f, 7.0f * kOnConductance, 0.0f},
        {18.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outdoor);
        CCavFixture f;
        f.run.SetConstantClimate(c.outdoor);
        f.Prepare();
        f.Step(kOperatingQuarter, 21.0f);
        const CVentilationDayArrays& a = f.cav.GetDayArrays();
        EXPECT_NEAR(At(a.heatRecovery, kOperatingQuarter), c.recovery, 0.05f);
        EXPECT_NEAR(At(a.heatingCoil, kOperatingQuarter), c.heatingCoil, 0.05f);
        EXPECT_LE(At(a.supplyTemp, kOperatingQuarter), 19.0f + 1e-4f);
    }
}

// More extract than supply air does not let the exchanger recover more than the temperature
// difference it has.
TEST(CAVStep, HeatRecoveryEfficiencyTimesFlowRatioIsCappedAtOne) {
    CCavFixture f;
    f.Edit([](CCavValues& v) {
        v.extractAirOn = 15.0f;
        v.efficiencyHeatExchanger = 0.8f;
        v.supplyTemp = 40.0f;
    });
    f.run.SetConstantClimate(0.0f);
    f.Prepare();
    f.Step(kOperatingQuarter, 21.0f);
    EXPECT_NEAR(At(f.cav.GetDayArrays().heatRecovery, kOperatingQuarter), (kFanHeat + 21.0f) * kOnConductance,
                0.05f);
}

// Moisture follows the heat: all of the efficiency while the recovery stays below the set point,
// the share of the heat used when it overshoots, never past the room air's humidity.
TEST(CAVStep, MoistureRecoveryFollowsTheHeatUsed) {
    struct Case {
        float outdoor;
        float humidityEfficiency;
        float used; // share of the exchanger's heat the supply air takes
    };
    // At 12 °C outdoors the exchanger would bring 12.74 + 9 × 0.7 = 19.04 °C; 19 °C uses
    // (19 − 12) / (19.04 − 12) of it.
    for (const Case& c : {Case{0.0f, 0.6f, 1.0f}, Case{12.0f, 0.6f, 7.0f / 7.04f}, Case{0.0f, 1.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.outdoor << " " << c.humidityEfficiency);
        CCavFixture f;
        f.Edit([&c](CCavValues& v) {
            v.humidityRecoveryOn = 1;
            v.humidityEfficiency = c.humidityEfficiency;
        });
        f.run.SetConstantClimate(c.outdoor, 400.0f, 3.0f);
        f.Prepare();
        f.Step(kOperatingQuarter, 21.0f, 8.0f);
        EXPECT_NEAR(SupplyHumidity(f, kOperatingQuarter), 3.0f + 5.0f * c.humidityEfficiency * c.used, 1e-3f);
        EXPECT_LE(SupplyHumidity(f, kOperatingQuarter), 8.0f + 1e-4f);
    }
}

// Frost protection at −10 °C with 0.7 and a 21 °C room: the exchanger's inlet may not fall below
// 21 − 31 / 0.7 °C. At −30 °C outdoors the preheating covers the difference; the exchanger then
// recovers 31 K instead of 35.7 K (51 K × 0.7). The design winter day keeps the preheating apart
// from the heating coil, other runs count it in.
TEST(CAVStep, FrostProtectionPreheatsTheOutdoorAir) {
    const float lowest = 21.0f - 31.0f / 0.7f;
    struct Case {
        RunKind kind;
        float outdoor;
        float preheat;
        float loss;
    };
    const Case cases[] = {
        {RunKind::WinterDay, -30.0f, (lowest + 30.0f) * kOnConductance, 4.7f * kOnConductance},
        {RunKind::SummerDay, -30.0f, (lowest + 30.0f) * kOnConductance, 4.7f * kOnConductance},
        {RunKind::WinterDay, -23.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << c.outdoor);
        CCavFixture f;
        f.Edit([](CCavValues& v) {
            v.frostProtectOn = 1;
            v.frostProtectTemp = -10.0f;
        });
        f.run.kind = c.kind;
        f.run.SetConstantClimate(c.outdoor);
        f.Prepare();
        f.Step(kOperatingQuarter, 21.0f);
        const CVentilationDayArrays& a = f.cav.GetDayArrays();
        const float inlet = std::max(lowest, c.outdoor);
        EXPECT_NEAR(At(a.preheatCoil, kOperatingQuarter), c.preheat, 0.1f);
        EXPECT_NEAR(At(a.uncoveredHeating, kOperatingQuarter), c.loss, 0.1f);
        EXPECT_NEAR(At(a.heatRecovery, kOperatingQuarter),
                    (kFanHeat + (21.0f - inlet) * 0.7f) * kOnConductance, 0.1f);
        const float coil = (19.0f - inlet - kFanHeat - (21.0f - inlet) * 0.7f) * kOnConductance;
        const float preheatInCoil = c.kind == RunKind::WinterDay ? 0.0f : c.preheat;
        EXPECT_NEAR(At(a.heatingCoil, kOperatingQuarter), coil + preheatInCoil, 0.1f);
        EXPECT_EQ(f.cav.HasPreheatCoil(), 1);
    }
}

// The fans in front of the exchanger move its frost limit: the extract fan warms the air that
// leaves through it, the supply fan the outdoor air before it enters. The exhaust air leaves at
// −10 °C when the exchanger's inlet (outdoor air after preheating and a supply fan in front) is
// (21 + extract rise) − (21 + extract rise + 10) / 0.7; the preheating covers the rest from −30 °C.
TEST(CAVStep, FrostProtectionCountsTheFansInFrontOfTheExchanger) {
    struct Case {
        const char* name;
        int supplyFanBefore;
        int extractFanBefore;
        float lowest; // outdoor air after preheating [°C]
    };
    const Case cases[] = {
        {"both fans after it", 0, 0, 21.0f - 31.0f / 0.7f},
        {"supply fan before it", 1, 0, 21.0f - kFanHeat - 31.0f / 0.7f},
        {"extract fan before it", 0, 1, 21.0f + kFanHeat - (31.0f + kFanHeat) / 0.7f},
        {"both fans before it", 1, 1, 21.0f - (31.0f + kFanHeat) / 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCavFixture f;
        f.Edit([&c](CCavValues& v) {
            v.frostProtectOn = 1;
            v.frostProtectTemp = -10.0f;
            v.positionSupplyFan = c.supplyFanBefore;
            v.positionExtractFan = c.extractFanBefore;
        });
        f.run.SetConstantClimate(-30.0f);
        f.Prepare();
        f.Step(kOperatingQuarter, 21.0f);
        EXPECT_NEAR(At(f.cav.GetDayArrays().preheatCoil, kOperatingQuarter), (c.lowest + 30.0f) * kOnConductance,
                    0.1f);
    }
}

// 1000 m³/h of supply air against 1500 m³/h of extract air at 0 °C outdoors, 21 °C in the room,
// without exchanger: the supply air carries the fans' 0.74 K and its loss against the outdoor air
// with its own 340 W/K; the zone loses its air through the 510 W/K of the extract side.
TEST(CAVStep, UnequalFlowsBookTheSupplyAirWithTheSupplyConductance) {
    CCavFixture f;
    f.Edit([](CCavValues& v) {
        NoHeatExchanger(v);
        v.extractAirOn = 15.0f;
    });
    f.run.SetConstantClimate(0.0f);
    f.Prepare();
    f.Step(kOperatingQuarter, 21.0f);
    const auto q = static_cast<std::size_t>(kOperatingQuarter);
    const CZoneStepArrays& arrays = f.zone.GetStepArrays();
    EXPECT_NEAR(arrays.fanHeat[q], kFanHeat * kOnConductance, 1e-2f);
    EXPECT_NEAR(arrays.ventilationLoss[q], 21.0f * kOnConductance, 1e-2f);
    EXPECT_NEAR(At(f.cav.GetDayArrays().supplyTemp, kOperatingQuarter), 19.0f, 1e-4f);
    EXPECT_NEAR(f.zone.GetStepTerms().ventilationHeatFlow, 19.0f * kOnConductance, 1e-1f);
    EXPECT_NEAR(f.zone.GetStepTerms().ventilationConductance, 1500.0f * 0.34f, 1e-2f);
}

// A power-limited coil gives at most its capacity and leaves the supply air short of the set point.
TEST(CAVStep, PowerLimitedHeatingCoilLeavesTheSupplyAirBelowTheSetPoint) {
    CCavFixture f;
    f.Edit([](CCavValues& v) {
        NoHeatExchanger(v);
        v.heatingCoilCap = 20.0f;
    });
    f.run.powerLimited = 1;
    f.run.SetConstantClimate(0.0f);
    f.Prepare();
    f.Step(kOperatingQuarter, 21.0f);
    EXPECT_FLOAT_EQ(At(f.cav.GetDayArrays().heatingCoil, kOperatingQuarter), 2000.0f);
    EXPECT_NEAR(At(f.cav.GetDayArrays().supplyTemp, kOperatingQuarter), kFanHeat + 2000.0f / kOnConductance,
                1e-4f);
}

// Outdoor air at 28 °C cooled to 17 °C, the fan's heat after the coil: the coil's outlet is
// 16.26 °C, its apparatus dew point with a bypass factor of 0.25 is 12.35 °C. Dry air (5 g/kg)
// stays dry; at 12 g/kg (dew point 16.8 °C) the coil condenses 2.27 g/kg. A coil that bypasses all
// its air stays dry.
TEST(CAVStep, CoolingCoilDehumidifiesBelowTheDewPoint) {
    struct Case {
        float humidity;
        float bypass;
        float power;
        float supplyHumidity;
    };
    const float sensible = (28.0f - 16.26f) * kOnConductance;
    for (const Case& c : {Case{5.0f, 0.25f, sensible, 5.0f}, Case{12.0f, 0.25f, 5945.8f, 9.7277f},
                          Case{12.0f, 1.0f, sensible, 12.0f}}) {
        SCOPED_TRACE(testing::Message() << c.humidity << " " << c.bypass);
        CCavFixture f;
        f.Edit([](CCavValues& v) { v.supplyTemp = 17.0f; });
        f.run.kind = RunKind::SummerDay;
        f.run.expert.bypassFactor = c.bypass;
        f.run.SetConstantClimate(28.0f, 400.0f, c.humidity);
        f.Prepare();
        f.Step(kOperatingQuarter, 24.0f, 10.0f);
        const CVentilationDayArrays& a = f.cav.GetDayArrays();
        EXPECT_EQ(At(a.heatRecovery, kOperatingQuarter), 0.0f);
        EXPECT_NEAR(At(a.coolingCoil, kOperatingQuarter), c.power, 2.0f);
        EXPECT_NEAR(SupplyHumidity(f, kOperatingQuarter), c.supplyHumidity, 2e-3f);
        EXPECT_NEAR(At(a.supplyTemp, kOperatingQuarter), 17.0f, 1e-4f);
    }
}

// Limited to 3000 W, the wet coil removes exactly that and the supply air stays warmer.
TEST(CAVStep, PowerLimitedWetCoilRemovesItsCapacity) {
    CCavFixture f;
    f.Edit([](CCavValues& v) { v.supplyTemp = 17.0f; });
    f.run.kind = RunKind::SummerDay;
    f.run.powerLimited = 1;
    f.run.SetConstantClimate(28.0f, 400.0f, 12.0f);
    f.Prepare();
    f.Step(kOperatingQuarter, 24.0f);
    const CVentilationDayArrays& a = f.cav.GetDayArrays();
    EXPECT_FLOAT_EQ(At(a.coolingCoil, kOperatingQuarter), 3000.0f);
    const float supply = At(a.supplyTemp, kOperatingQuarter);
    EXPECT_GT(supply, 17.0f);
    EXPECT_LT(supply, 28.0f);
    EXPECT_LT(SupplyHumidity(f, kOperatingQuarter), 12.0f);
}

namespace {

// The night-cooling element of a summer day: 07:00-17:00 (quarter hours 28-67).
void NightCooling(CCavFixture& f) {
    f.Edit([](CCavValues& v) {
        v.nightCoolingOn = 1;
        FillSchedule(v.operatingSchedule, 7.0f, 17.0f);
    });
    f.run.kind = RunKind::SummerDay;
}

} // namespace

// At the end of operation two of the three criteria on the day (mean outdoor above 20 °C, mean
// room above 22 °C, highest room above 24 °C) arm the night cooling, unless the next day is no
// operating day and the element does not cool before such days.
TEST(CAVStep, NightCoolingArmsOnTwoOfThreeCriteria) {
    struct Case {
        const char* name;
        float outdoor;
        float room;
        float peak;
        int nextDayOff;
        int beforeHolidays;
        int armed;
    };
    const Case cases[] = {
        {"all three", 22.0f, 23.0f, 25.0f, 0, 0, 1},
        {"room mean and peak", 19.0f, 23.0f, 25.0f, 0, 0, 1},
        {"peak only", 19.0f, 21.0f, 25.0f, 0, 0, 0},
        {"outdoor and peak", 22.0f, 21.0f, 25.0f, 0, 0, 1},
        {"before a non-operating day", 22.0f, 23.0f, 25.0f, 1, 0, 0},
        {"allowed before it", 22.0f, 23.0f, 25.0f, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCavFixture f;
        NightCooling(f);
        f.Edit([&c](CCavValues& v) { v.nightCoolingHoliday = c.beforeHolidays; });
        f.run.dayType = c.nextDayOff;
        f.run.SetConstantClimate(c.outdoor);
        f.Prepare();
        f.zone.GetCurves().airTemp.fill(c.room);
        f.zone.GetCurves().airTemp[50] = c.peak;
        f.Step(68, c.room);
        // An armed element cools in any later quarter hour of the night whose outdoor air cools
        // the room.
        f.run.climate.outdoorTemp[70] = 15.0f;
        f.Step(70, 24.0f);
        EXPECT_EQ(f.zone.GetStepTerms().nightCooling, c.armed);
    }
}

// While armed: outdoor air at 15 °C plus 0.555 K from the fans (SFP 1.5 outside operating time)
// at the night flows; no coil, no recovery, no heat pump; the start of operation disarms.
TEST(CAVStep, NightCoolingRunsWithOutdoorAirUntilOperationStarts) {
    CCavFixture f;
    NightCooling(f);
    f.Edit([](CCavValues& v) {
        v.supplyAirNightCooling = 8.0f;
        v.extractAirNightCooling = 7.0f;
    });
    CExtractHeatPump pump;
    pump.present = 1;
    f.cav.SetHeatPump(pump);
    f.run.SetConstantClimate(22.0f);
    f.Prepare();
    f.zone.GetCurves().airTemp.fill(25.0f);
    f.Step(68, 25.0f);
    ASSERT_EQ(f.zone.GetStepTerms().nightCooling, 1);

    f.run.climate.outdoorTemp[80] = 15.0f;
    f.Step(80, 24.0f);
    const CVentilationDayArrays& a = f.cav.GetDayArrays();
    const CZoneStepTerms& terms = f.zone.GetStepTerms();
    EXPECT_EQ(terms.nightCooling, 1);
    EXPECT_FLOAT_EQ(At(a.supplyFlow, 80), 800.0f);
    EXPECT_FLOAT_EQ(At(a.extractFlow, 80), 700.0f);
    EXPECT_FLOAT_EQ(terms.extractFlow, 700.0f);
    EXPECT_NEAR(terms.ventilationConductance, 700.0f * 0.34f, 1e-3f);
    EXPECT_NEAR(At(a.supplyTemp, 80), 15.555f, 1e-4f);
    EXPECT_NEAR(At(a.fanPower, 80), 800.0f * 1.5f / 3.6f, 1e-3f);
    for (const CDayCurve* curve : {&a.heatingCoil, &a.coolingCoil, &a.heatRecovery}) {
        EXPECT_EQ(At(*curve, 80), 0.0f);
    }
    EXPECT_EQ(f.cav.GetHeatPumpStages().heat1, 0.0f);
    EXPECT_EQ(f.cav.GetHeatPumpStages().heat2, 0.0f);

    f.Step(90, 17.5f); // the room is too cold: armed, not active
    EXPECT_EQ(f.zone.GetStepTerms().nightCooling, 0);
    f.Step(10, 24.0f);
    EXPECT_EQ(f.zone.GetStepTerms().nightCooling, 1);
    f.Step(28, 24.0f);
    EXPECT_EQ(f.zone.GetStepTerms().nightCooling, 0);
    f.Step(29, 24.0f);
    EXPECT_EQ(f.zone.GetStepTerms().nightCooling, 0);
}

// Armed for the night, a quarter hour cools with outdoor air plus the fans' 0.555 K unless that
// supply air is below 12 °C, the room is colder than it, or the room is below 18 °C.
TEST(CAVStep, NightCoolingStopsOnEachOfItsLimits) {
    struct Case {
        const char* name;
        float outdoor; // [°C]
        float room;    // [°C]
        int cools;
    };
    const Case cases[] = {
        {"cools", 15.0f, 24.0f, 1},
        {"the room just warmer than the supply air", 18.0f, 18.6f, 1},
        {"supply air below its limit", 11.0f, 24.0f, 0},
        {"the room colder than the supply air", 20.0f, 19.0f, 0},
        {"the room below its limit", 15.0f, 17.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCavFixture f;
        NightCooling(f);
        f.run.SetConstantClimate(22.0f);
        f.Prepare();
        f.zone.GetCurves().airTemp.fill(25.0f);
        f.Step(68, 25.0f);
        ASSERT_EQ(f.zone.GetStepTerms().nightCooling, 1);
        f.run.climate.outdoorTemp[80] = c.outdoor;
        f.Step(80, c.room);
        EXPECT_EQ(f.zone.GetStepTerms().nightCooling, c.cools);
    }
}

// The heat pump cools the exhaust air (21 °C + 0.74 K, 1000 m³/h) down to −10 °C: stage 1 to the
// outdoor temperature, stage 2 below it; a heat pump of COP 1 or less offers nothing.
TEST(CAVStep, HeatPumpStagesFromTheExhaustAir) {
    struct Case {
        const char* name;
        float outdoor;
        float minTemp;
        float cop;
        float drawn1;
        float drawn2;
    };
    const float exhaust = 21.0f + kFanHeat;
    const Case cases[] = {
        {"above the lowest temperature", 5.0f, -10.0f, 3.0f, exhaust - 5.0f, 15.0f},
        {"below it", -15.0f, -10.0f, 3.0f, exhaust + 10.0f, 0.0f},
        {"exhaust below it", 5.0f, 22.0f, 3.0f, 0.0f, 0.0f},
        {"outdoor above exhaust", 25.0f, -10.0f, 3.0f, 0.0f, 35.0f},
        {"COP 1", 5.0f, -10.0f, 1.0f, 0.0f, 0.0f},
        {"COP below 1", 5.0f, -10.0f, 0.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCavFixture f;
        f.Edit([](CCavValues& v) { v.type = CavType::kExtract; });
        CExtractHeatPump pump;
        pump.present = 1;
        pump.minTemp = c.minTemp;
        pump.efficiency = c.cop;
        f.cav.SetHeatPump(pump);
        f.run.SetConstantClimate(c.outdoor);
        f.Prepare();
        f.Step(kOperatingQuarter, 21.0f);
        const CHeatPumpStages& s = f.cav.GetHeatPumpStages();
        const float cop = c.cop > 1.0f ? c.cop : 2.0f; // any: the stages are 0 then
        EXPECT_NEAR(s.heat1, cop / (cop - 1.0f) * kOnConductance * c.drawn1, 0.5f);
        EXPECT_NEAR(s.power1, kOnConductance * c.drawn1 / (cop - 1.0f), 0.5f);
        EXPECT_NEAR(s.heat2, cop / (cop - 1.0f) * kOnConductance * c.drawn2, 0.5f);
        EXPECT_NEAR(s.power2, kOnConductance * c.drawn2 / (cop - 1.0f), 0.5f);
    }
}

// The heat the exchanger recovers leaves the exhaust air before the heat pump sees it.
TEST(CAVStep, HeatPumpOfABalancedSystemWorksOnTheExhaustAfterRecovery) {
    CCavFixture f;
    CExtractHeatPump pump;
    pump.present = 1;
    f.cav.SetHeatPump(pump);
    f.run.SetConstantClimate(0.0f);
    f.Prepare();
    f.Step(kOperatingQuarter, 21.0f);
    const float recovered = At(f.cav.GetDayArrays().heatRecovery, kOperatingQuarter);
    const float exhaust = 21.0f + kFanHeat - recovered / kOnConductance;
    EXPECT_NEAR(f.cav.GetHeatPumpStages().heat1, 1.5f * kOnConductance * exhaust, 0.5f);
}

// Natural ventilation moves air without fans' heat pump; without any flow there is nothing to
// recover, heat or offer, and nothing becomes NaN.
TEST(CAVStep, WithoutFlowNothingIsRecoveredHeatedOrOffered) {
    CCavFixture f;
    f.Edit([](CCavValues& v) {
        v.supplyAirOn = v.extractAirOn = 0.0f;
        v.frostProtectOn = 1;
    });
    CExtractHeatPump pump;
    pump.present = 1;
    f.cav.SetHeatPump(pump);
    f.run.SetConstantClimate(-30.0f);
    f.Prepare();
    f.Step(kOperatingQuarter, 21.0f);
    const CVentilationDayArrays& a = f.cav.GetDayArrays();
    for (const CDayCurve* curve :
         {&a.heatRecovery, &a.heatingCoil, &a.preheatCoil, &a.uncoveredHeating, &a.fanPower}) {
        EXPECT_EQ(At(*curve, kOperatingQuarter), 0.0f);
    }
    EXPECT_TRUE(std::isfinite(At(a.supplyTemp, kOperatingQuarter)));
    EXPECT_EQ(f.cav.GetHeatPumpStages().heat1, 0.0f);
    EXPECT_EQ(f.cav.GetHeatPumpStages().heat2, 0.0f);
}

// Which flows and SFP a quarter hour takes: operating or not, a non-operating day, reduced flows
// below −10 °C, and the separate flows of a normative year run (10 and 3 become 7 and 2).
TEST(CAVStep, FlowsAndFanPowerOfEachKindOfQuarterHour) {
    struct Case {
        const char* name;
        int quarter;
        int dayType;
        float outdoor;
        int normative;
        float supply;   // [m³/h]
        float extract;  // [m³/h]
        float fanPower; // [W]
    };
    const Case cases[] = {
        {"operating", kOperatingQuarter, 0, 0.0f, 0, 1000.0f, 1000.0f, 1000.0f * 2.0f / 3.6f},
        {"outside operating time", 80, 0, 0.0f, 0, 300.0f, 300.0f, 300.0f * 1.5f / 3.6f},
        {"non-operating day", kOperatingQuarter, 1, 0.0f, 0, 150.0f, 200.0f, 200.0f * 1.5f / 3.6f},
        {"reduced", kOperatingQuarter, 0, -15.0f, 0, 500.0f, 400.0f, 500.0f * 2.0f / 3.6f},
        {"reduced only in operation", 80, 0, -15.0f, 0, 300.0f, 300.0f, 300.0f * 1.5f / 3.6f},
        {"normative", kOperatingQuarter, 0, 0.0f, 1, 700.0f, 700.0f, 700.0f * 1.8f / 3.6f},
        {"normative outside", 80, 0, 0.0f, 1, 200.0f, 200.0f, 200.0f * 1.2f / 3.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCavFixture f;
        f.Edit([](CCavValues& v) {
            v.supplyAirHoliday = 1.5f;
            v.extractAirHoliday = 2.0f;
            v.reducedAirOn = 1;
            v.supplyAirReduced = 5.0f;
            v.extractAirReduced = 4.0f;
            v.normValuesOn = 1;
            v.normAirOn = 7.0f;
            v.normAirOff = 2.0f;
            v.normSfpOn = 1.8f;
            v.normSfpOff = 1.2f;
        });
        f.run.dayType = c.dayType;
        f.run.SetConstantClimate(c.outdoor);
        if (c.normative != 0) {
            f.run.kind = RunKind::Year;
            f.zone.InitYearRun(f.run, 1);
        } else {
            f.Prepare();
        }
        f.Step(c.quarter, 21.0f);
        const CVentilationDayArrays& a = f.cav.GetDayArrays();
        EXPECT_FLOAT_EQ(At(a.supplyFlow, c.quarter), c.supply);
        EXPECT_FLOAT_EQ(At(a.extractFlow, c.quarter), c.extract);
        EXPECT_NEAR(At(a.fanPower, c.quarter), c.fanPower, 1e-2f);
        EXPECT_FLOAT_EQ(f.zone.GetStepTerms().supplyFlow, c.supply);
        EXPECT_NEAR(f.zone.GetStepTerms().ventilationConductance, c.extract * 0.34f, 1e-3f);
    }
}

// Outside the operating months May to August the element stands still, unless a normative run
// ignores the months.
TEST(CAVStep, OutsideTheOperatingMonthsNothingRuns) {
    for (const int normative : {0, 1}) {
        SCOPED_TRACE(normative);
        CCavFixture f;
        f.Edit([](CCavValues& v) {
            v.operatingMonthsOn = 1;
            v.firstOperatingMonth = 4;
            v.lastOperatingMonth = 8;
        });
        CExtractHeatPump pump;
        pump.present = 1;
        f.cav.SetHeatPump(pump);
        f.run.kind = RunKind::Year;
        f.run.month = 8;
        f.run.SetConstantClimate(0.0f);
        f.zone.InitYearRun(f.run, normative);
        f.Step(kOperatingQuarter, 21.0f);
        const CVentilationDayArrays& a = f.cav.GetDayArrays();
        const bool runs = normative != 0;
        EXPECT_EQ(At(a.supplyFlow, kOperatingQuarter) > 0.0f, runs);
        EXPECT_EQ(At(a.fanPower, kOperatingQuarter) > 0.0f, runs);
        EXPECT_EQ(At(a.heatRecovery, kOperatingQuarter) > 0.0f, runs);
        EXPECT_EQ(f.cav.GetHeatPumpStages().heat1 > 0.0f, runs);
        EXPECT_EQ(f.zone.GetStepTerms().ventilationConductance > 0.0f, runs);
    }
}

// In summer time the schedule is read four quarter hours ahead, by the month the run starts in.
TEST(CAVStep, DaylightSavingShiftsTheOperatingFlags) {
    CCavFixture f;
    f.run.kind = RunKind::Year;
    f.run.daylightSaving = true;
    f.run.month = 5;
    f.Prepare();
    const CDaySchedule& flags = f.cav.GetOperatingFlags();
    EXPECT_EQ(flags[19], 0);
    EXPECT_EQ(flags[20], 1);
    EXPECT_EQ(flags[67], 1);
    EXPECT_EQ(flags[68], 0);
}

TEST(CAVStep, DesignDaysInstallTheirCoils) {
    CCavFixture f;
    f.Prepare();
    EXPECT_FLOAT_EQ(f.zone.GetRunSums().installedHeatingCoils, 3000.0f);
    EXPECT_EQ(f.zone.GetRunSums().installedCoolingCoils, 0.0f);
    f.run.kind = RunKind::SummerDay;
    f.Prepare();
    EXPECT_FLOAT_EQ(f.zone.GetRunSums().installedCoolingCoils, 3000.0f);
    EXPECT_EQ(f.zone.GetRunSums().installedHeatingCoils, 0.0f);
    f.Edit([](CCavValues& v) { v.type = CavType::kExtract; });
    f.Prepare();
    EXPECT_EQ(f.zone.GetRunSums().installedCoolingCoils, 0.0f);
    EXPECT_EQ(f.cav.HasCoil(), 0);
}

// The pumps are sized by the year's largest coil power and run the whole of each month the coil
// ran in: P = power / (ΔT × 4200) × 1000 × SPP / 3.6, over 744 h in January.
TEST(CAVStep, PumpEnergyOfTheMonthsTheCoilsRan) {
    CCavFixture f;
    f.Edit(NoHeatExchanger);
    f.run.kind = RunKind::Year;
    f.run.SetConstantClimate(0.0f);
    f.Prepare();
    f.Step(kOperatingQuarter, 21.0f);
    const float coil = At(f.cav.GetDayArrays().heatingCoil, kOperatingQuarter);
    ASSERT_NEAR(coil, (19.0f - kFanHeat) * kOnConductance, 0.05f);
    CZoneEnergyRecords records;
    f.cav.AddMonthlyPumpEnergy(records);
    const float power = coil / (30.0f * 4200.0f) * 1000.0f * 0.5f / 3.6f;
    EXPECT_NEAR(records.monthlyPumpPower[0], power, 1e-4f);
    EXPECT_NEAR(records.monthly[0][EnergyPurpose::kPumps], power * 744.0f / 1000.0f, 1e-4f);
    EXPECT_NEAR(records.annual[EnergyPurpose::kPumps], power * 744.0f / 1000.0f, 1e-4f);
    EXPECT_EQ(records.monthlyPumpPower[1], 0.0f);
}

} // namespace TERVAK_TEST_UNIT
