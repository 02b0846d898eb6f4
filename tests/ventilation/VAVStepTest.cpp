// The variable-air-volume element's quarter hour in a zone. The fixture's office element: 100 m²,
// 7 to 10 m³/(h·m²) from 06:00 to 18:00 and 3 outside, SFP 2.0 (0.74 K of fan heat), both fans
// after the heat exchanger of efficiency 0.7 with frost protection at −10 °C, coils of 30 W/m²,
// supply air at 19 °C, the room held below 23 °C.
#include "VavTestSupport.h"

#include "model/PumpEnergy.h"
#include "model/ZoneRunDoubles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

using namespace cav_test;

namespace {

constexpr int kOperatingQuarter = 40;  // 10:00
constexpr float kMinimumFlow = 700.0f; // [m³/h]

float At(const CDayCurve& curve, int q) {
    return curve[static_cast<std::size_t>(q)];
}

float SupplyFlow(const CVavFixture& f, int q = kOperatingQuarter) {
    return At(f.vav.GetDayArrays().supplyFlow, q);
}

// The zone's air at the end of quarter hour `q` [°C].
float EndAirTemp(CVavFixture& f, int q = kOperatingQuarter) {
    return f.zone.GetCurves().airTemp[static_cast<std::size_t>(q + 1)];
}

void WithHeatPump(CVavFixture& f) {
    CExtractHeatPump pump;
    pump.present = 1;
    pump.minTemp = -10.0f;
    pump.efficiency = 3.0f;
    f.vav.SetHeatPump(pump);
}

} // namespace

// At −5 °C outdoors and 21 °C in the room the exchanger warms the air from −4.26 °C to 13.94 °C;
// frost protection would preheat only below −23.29 °C. The heat pump cools the exhaust air of
// 2.80 °C down to −10 °C: 7.8 K above the outdoor air in stage 1, 5 K below it in stage 2.
TEST(VAVStep, SupplyAirThroughExchangerCoilAndHeatPump) {
    CVavFixture f;
    WithHeatPump(f);
    f.run.SetConstantClimate(-5.0f);
    f.Prepare();
    f.Step(kOperatingQuarter, 21.0f);
    const CVentilationDayArrays& a = f.vav.GetDayArrays();
    EXPECT_FLOAT_EQ(SupplyFlow(f), kMinimumFlow);
    EXPECT_EQ(At(a.preheatCoil, kOperatingQuarter), 0.0f);
    EXPECT_NEAR(At(a.heatRecovery, kOperatingQuarter), 4508.0f, 1.0f);
    EXPECT_NEAR(At(a.heatingCoil, kOperatingQuarter), 1204.0f, 1.0f);
    EXPECT_NEAR(At(a.supplyTemp, kOperatingQuarter), 19.0f, 1e-4f);
    EXPECT_NEAR(At(a.fanPower, kOperatingQuarter), 388.9f, 0.1f);
    const CHeatPumpStages& s = f.vav.GetHeatPumpStages();
    EXPECT_NEAR(s.heat1, 1856.0f, 1.0f);
    EXPECT_NEAR(s.power1, 618.8f, 0.5f);
    EXPECT_NEAR(s.heat2, 1190.0f, 0.5f);
    EXPECT_NEAR(s.power2, 396.7f, 0.5f);
}

// Frost protection at +5 °C lets the exchanger see no air below −1.857 °C: 748 W of preheating,
// which the design winter day leaves out of the heating coil's power and the year run counts.
TEST(VAVStep, PreheatingCountsInTheCoilExceptOnTheDesignWinterDay) {
    std::array<float, 2> coil{};
    for (const RunKind kind : {RunKind::WinterDay, RunKind::Year}) {
        SCOPED_TRACE(kind == RunKind::Year);
        CVavFixture f;
        f.Edit([](CVavValues& v) { v.frostProtectTemp = 5.0f; });
        f.run.kind = kind;
        f.run.SetConstantClimate(-5.0f);
        f.Prepare();
        f.Step(kOperatingQuarter, 21.0f);
        const CVentilationDayArrays& a = f.vav.GetDayArrays();
        EXPECT_NEAR(At(a.preheatCoil, kOperatingQuarter), (-1.857143f + 5.0f) * 238.0f, 0.5f);
        EXPECT_NEAR(At(a.supplyTemp, kOperatingQuarter), 19.0f, 1e-4f);
        EXPECT_GT(At(a.uncoveredHeating, kOperatingQuarter), 0.0f);
        coil[kind == RunKind::Year ? 1 : 0] = At(a.heatingCoil, kOperatingQuarter);
    }
    EXPECT_NEAR(coil[1] - coil[0], (-1.857143f + 5.0f) * 238.0f, 0.5f);
}

// Moisture recovery follows the share of the exchanger's heat the supply air takes: at 14 °C
// outdoors, 24 °C in the room and 17 °C supply air 3 of 7.74 K, so 6 g/kg become 6.70, not more
// humid than the room.
TEST(VAVStep, MoistureRecoveryFollowsTheHeatUsed) {
    CVavFixture f;
    f.Edit([](CVavValues& v) {
        v.humidityRecoveryOn = 1;
        v.supplyTemp = 17.0f;
        v.tempControlOn = 0;
    });
    f.run.SetConstantClimate(14.0f, 400.0f, 6.0f);
    f.Prepare();
    f.Step(kOperatingQuarter, 24.0f, 9.0f);
    EXPECT_NEAR(f.zone.GetStepTerms().moistureSupply / SupplyFlow(f), 6.70f, 0.005f);
}

// Cooling gains make the zone warmer than 23 °C at the minimum flow. The flow that the coil
// delivers at 19 °C is the one that lands the zone on 23 °C; too large a demand takes the
// maximum flow.
TEST(VAVStep, TemperatureControlHoldsTheRoomTemperature) {
    struct Case {
        const char* name;
        float gains; // [W]
        float flow;  // 0: between minimum and maximum
    };
    for (const Case& c :
         {Case{"within the range", 1200.0f, 0.0f}, Case{"beyond the maximum", 20000.0f, 1000.0f},
          Case{"below the room temperature", 0.0f, kMinimumFlow}}) {
        SCOPED_TRACE(c.name);
        CVavFixture f;
        zone_run::AddDouble<zone_run::CGainsDouble>(f.zone).convective = c.gains;
        f.run.kind = RunKind::SummerDay;
        f.run.SetConstantClimate(20.0f);
        f.Prepare();
        f.Step(kOperatingQuarter, 23.0f);
        if (c.flow > 0.0f) {
            EXPECT_FLOAT_EQ(SupplyFlow(f), c.flow);
            continue;
        }
        EXPECT_GT(SupplyFlow(f), kMinimumFlow);
        EXPECT_LT(SupplyFlow(f), 1000.0f);
        EXPECT_NEAR(EndAirTemp(f), 23.0f, 2e-3f);
        EXPECT_NEAR(At(f.vav.GetDayArrays().supplyTemp, kOperatingQuarter), 19.0f, 1e-4f);
    }
}

// Without a cooling coil the supply air stays at 20.74 °C, warmer than 19 °C: the flow is raised
// step by step until its cooling covers the demand, which leaves the zone just below 23 °C.
TEST(VAVStep, WithoutCoolingCoilTheFlowIsSearched) {
    CVavFixture f;
    f.Edit([](CVavValues& v) {
        v.coolingCoilOn = 0;
        v.maxAirflow = 25.0f;
    });
    zone_run::AddDouble<zone_run::CGainsDouble>(f.zone).convective = 1000.0f;
    f.run.kind = RunKind::SummerDay;
    f.run.SetConstantClimate(20.0f);
    f.Prepare();
    f.Step(kOperatingQuarter, 23.0f);
    EXPECT_NEAR(At(f.vav.GetDayArrays().supplyTemp, kOperatingQuarter), 20.74f, 1e-4f);
    EXPECT_GT(SupplyFlow(f), kMinimumFlow);
    EXPECT_LT(SupplyFlow(f), 2500.0f);
    EXPECT_LE(EndAirTemp(f), 23.0f + 1e-3f);
    EXPECT_GT(EndAirTemp(f), 22.5f);
}

// The search in numbers. With the coil, 19 °C air holds the room at 23 °C with the flow
// D / (0.34 × 4), D being the cooling the zone needs besides the ventilation. Without it the air
// stays at 20.74 °C: the search starts from the flow that 19 °C air would need on top of the
// 700 m³/h already booked at 20.74 °C, (D − 238 × 2.26) / 1.36 + 700, and climbs in fortieths of
// the way to 2500 m³/h to the first flow whose 2.26 K cover D.
TEST(VAVStep, TheSearchClimbsInFortiethsOfTheWayToTheMaximum) {
    for (const float gains : {1000.0f, 1250.0f}) {
        SCOPED_TRACE(gains);
        const auto flowWithCoil = [gains](int coil) {
            CVavFixture f;
            f.Edit([coil](CVavValues& v) {
                v.coolingCoilOn = coil;
                v.maxAirflow = 25.0f;
            });
            zone_run::AddDouble<zone_run::CGainsDouble>(f.zone).convective = gains;
            f.run.kind = RunKind::SummerDay;
            f.run.SetConstantClimate(20.0f);
            f.Prepare();
            f.Step(kOperatingQuarter, 23.0f);
            return SupplyFlow(f);
        };
        const float demand = flowWithCoil(1) * 0.34f * 4.0f; // [W]
        const float start = (demand - kMinimumFlow * 0.34f * 2.26f) / 1.36f + kMinimumFlow;
        const float step = (2500.0f - start) / 40.0f;
        const float steps = std::ceil((demand / (0.34f * 2.26f) - start) / step);
        ASSERT_GT(steps, 1.0f);
        EXPECT_NEAR(flowWithCoil(0), start + steps * step, 0.05f);
    }
}

// A zone whose CO2 level would end above 800 ppm gets the flow that brings it there, or the
// maximum flow when even that leaves too much; the zone's flow sums hold exactly that flow.
TEST(VAVStep, Co2ControlFindsTheFlowForTheLevel) {
    struct Case {
        const char* name;
        float outdoorCo2; // [ppm]
        float roomCo2;    // at the start of the step [ppm]
        bool maximum;
    };
    for (const Case& c : {Case{"bisected", 400.0f, 1400.0f, false},
                          Case{"too much even at maximum", 1000.0f, 1200.0f, true}}) {
        SCOPED_TRACE(c.name);
        CVavFixture f;
        f.Edit([](CVavValues& v) {
            v.co2ControlOn = 1;
            v.tempControlOn = 0;
        });
        f.run.SetConstantClimate(10.0f, c.outdoorCo2);
        f.Prepare();
        f.zone.GetCurves().co2Concentration[kOperatingQuarter] = c.roomCo2;
        f.Step(kOperatingQuarter, 21.0f);
        const float flow = SupplyFlow(f);
        EXPECT_FLOAT_EQ(f.zone.GetStepTerms().supplyFlow, flow);
        EXPECT_FLOAT_EQ(f.zone.GetStepTerms().extractFlow, flow);
        if (c.maximum) {
            EXPECT_FLOAT_EQ(flow, 1000.0f);
            continue;
        }
        EXPECT_GT(flow, kMinimumFlow);
        EXPECT_LT(flow, 1000.0f);
        EXPECT_NEAR(f.zone.GetCurves().co2Concentration[kOperatingQuarter + 1], 800.0f, 1.5f);
    }
}

// Which flow and SFP a quarter hour takes: the minimum within both limits, outside operating time,
// a non-operating day even in operating hours, reduced flow below −10 °C, the separate flows of a
// normative year run, and the operating hours read four quarter hours ahead in summer time.
TEST(VAVStep, FlowsAndFanPowerOfEachKindOfQuarterHour) {
    struct Case {
        const char* name;
        int quarter;
        int dayType;
        float outdoor;
        int normative;
        bool summerTime;
        float flow; // [m³/h]
        float sfp;  // [kW/(m³/s)]
    };
    const Case cases[] = {
        {"operating", kOperatingQuarter, 0, 0.0f, 0, false, 700.0f, 2.0f},
        {"outside operating time", 80, 0, 0.0f, 0, false, 300.0f, 1.5f},
        {"non-operating day", kOperatingQuarter, 1, 0.0f, 0, false, 250.0f, 1.5f},
        {"reduced", kOperatingQuarter, 0, -15.0f, 0, false, 350.0f, 2.0f},
        {"reduced only in operation", 80, 0, -15.0f, 0, false, 300.0f, 1.5f},
        {"normative", kOperatingQuarter, 0, 0.0f, 1, false, 650.0f, 1.8f},
        {"normative outside", 80, 0, 0.0f, 1, false, 200.0f, 1.2f},
        {"05:00 in summer time", 20, 0, 0.0f, 0, true, 700.0f, 2.0f},
        {"05:00 in winter time", 20, 0, 0.0f, 0, false, 300.0f, 1.5f},
        {"17:00 in summer time", 68, 0, 0.0f, 0, true, 300.0f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVavFixture f;
        f.Edit([](CVavValues& v) {
            v.airflowHoliday = 2.5f;
            v.reducedAirOn = 1;
            v.normValuesOn = 1;
            v.normAirOn = 6.5f;
            v.normAirOff = 2.0f;
            v.normSfpOn = 1.8f;
            v.normSfpOff = 1.2f;
        });
        f.run.dayType = c.dayType;
        f.run.daylightSaving = c.summerTime;
        f.run.month = 5;
        f.run.SetConstantClimate(c.outdoor);
        if (c.normative != 0) {
            f.run.kind = RunKind::Year;
            f.zone.InitYearRun(f.run, 1);
        } else {
            f.Prepare();
        }
        f.Step(c.quarter, 21.0f);
        const CVentilationDayArrays& a = f.vav.GetDayArrays();
        EXPECT_FLOAT_EQ(At(a.supplyFlow, c.quarter), c.flow);
        EXPECT_FLOAT_EQ(At(a.extractFlow, c.quarter), c.flow);
        EXPECT_NEAR(At(a.fanPower, c.quarter), c.flow * c.sfp / 3.6f, 1e-2f);
        EXPECT_FLOAT_EQ(f.zone.GetStepTerms().supplyFlow, c.flow);
        EXPECT_NEAR(f.zone.GetStepTerms().ventilationConductance, c.flow * 0.34f, 1e-3f);
        // The fan heat and the loss against outdoor air are booked once, by the element step or
        // by the control step.
        EXPECT_NEAR(f.zone.GetStepArrays().fanHeat[static_cast<std::size_t>(c.quarter)],
                    c.sfp * 0.37f * c.flow * 0.34f, 1e-2f);
        EXPECT_NEAR(f.zone.GetStepArrays().ventilationLoss[static_cast<std::size_t>(c.quarter)],
                    (21.0f - c.outdoor) * c.flow * 0.34f, 1e-2f);
    }
}

// The night after 07:00-17:00 cools on two of the three criteria; room heating stays off while it
// cools. An operating time around the clock leaves no night to decide on.
TEST(VAVStep, NightCoolingArmsOnTwoOfThreeCriteria) {
    struct Case {
        const char* name;
        float startHour;
        float endHour;
        float outdoor;
        float room;
        int armed;
    };
    const Case cases[] = {
        {"outdoor and room", 7.0f, 17.0f, 22.0f, 23.0f, 1},
        {"peak only", 7.0f, 17.0f, 19.0f, 21.0f, 0},
        {"all day", 0.0f, 0.0f, 22.0f, 23.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVavFixture f;
        f.Edit([&c](CVavValues& v) {
            v.nightCoolingOn = 1;
            FillSchedule(v.operatingSchedule, c.startHour, c.endHour);
        });
        f.run.SetConstantClimate(c.outdoor);
        f.Prepare();
        f.zone.GetCurves().airTemp.fill(c.room);
        f.zone.GetCurves().airTemp[50] = 25.0f;
        f.Step(68, c.room);
        f.run.climate.outdoorTemp[70] = 15.0f;
        f.Step(70, 24.0f);
        EXPECT_EQ(f.zone.GetStepTerms().nightCooling, c.armed);
        if (c.armed != 0) {
            EXPECT_FLOAT_EQ(SupplyFlow(f, 70), 1000.0f);
            EXPECT_NEAR(At(f.vav.GetDayArrays().supplyTemp, 70), 15.0f + 0.555f, 1e-4f);
            EXPECT_EQ(f.vav.GetHeatPumpStages().heat1, 0.0f);
        }
    }
}

// The design days add the coils' capacities to the zone's installed powers.
TEST(VAVStep, DesignDaysAddTheInstalledCoils) {
    for (const RunKind kind : {RunKind::WinterDay, RunKind::SummerDay}) {
        CVavFixture f;
        f.run.kind = kind;
        f.Prepare();
        const CZoneRunSums& sums = f.zone.GetRunSums();
        EXPECT_FLOAT_EQ(sums.installedHeatingCoils, kind == RunKind::WinterDay ? 3000.0f : 0.0f);
        EXPECT_FLOAT_EQ(sums.installedCoolingCoils, kind == RunKind::SummerDay ? 3000.0f : 0.0f);
    }
}

// A pump for 3000 W over 30 K at 0.5 kW/(l/s) draws 3.307 W, 2.460 kWh in January; no
// temperature difference gives no pump.
TEST(VAVStep, CoilPumpPowerAndEnergy) {
    EXPECT_NEAR(CirculationPumpPower(3000.0f, 30.0f, 0.5f), 3.307f, 1e-3f);
    EXPECT_EQ(CirculationPumpPower(3000.0f, 0.0f, 0.5f), 0.0f);
    EXPECT_EQ(CirculationPumpPower(3000.0f, -5.0f, 0.5f), 0.0f);
    CZoneEnergyRecords records;
    std::array<int, 12> months{};
    months[0] = 1;
    AddPumpEnergy(records, months, 3.307f);
    EXPECT_NEAR(records.monthly[0][EnergyPurpose::kPumps], 2.460f, 1e-3f);
    EXPECT_EQ(records.monthly[1][EnergyPurpose::kPumps], 0.0f);
    EXPECT_NEAR(records.annual[EnergyPurpose::kPumps], 2.460f, 1e-3f);
}

// The year's pumps run in the months their water-borne coil ran, sized by the largest power.
TEST(VAVStep, PumpEnergyOnlyInMonthsTheCoilRan) {
    CVavFixture f;
    f.run.kind = RunKind::Year;
    f.run.SetConstantClimate(-5.0f);
    f.zone.InitYearRun(f.run, 0);
    f.Step(kOperatingQuarter, 21.0f);
    const float coil = At(f.vav.GetDayArrays().heatingCoil, kOperatingQuarter);
    CZoneEnergyRecords records;
    f.vav.AddMonthlyPumpEnergy(records);
    EXPECT_NEAR(records.monthly[0][EnergyPurpose::kPumps], CirculationPumpPower(coil, 30.0f, 0.5f) * 0.744f,
                1e-4f);
    for (std::size_t m = 1; m < 12; ++m) {
        EXPECT_EQ(records.monthly[m][EnergyPurpose::kPumps], 0.0f);
    }
}

} // namespace TERVAK_TEST_UNIT
