// The room heating in a run: the set-point profile of the month (summer strategy, summer time,
// normative mode), the power it delivers with and without limits, the start temperature, the
// installed power of a design winter day and the pump energy of the year.
#include "RoomUnitTestSupport.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

using CHeatingZone = CUnitZone<CHeating>;

// 21 °C from 08:00 to 16:00, 17 °C outside; a summer strategy of 18/15 °C from 10:00 to 12:00.
void OfficeHours(CHeatingValues& v) {
    v.setPointOn = 21.0f;
    v.setPointOff = 17.0f;
    v.schedule = Period(8.0f, 16.0f);
    v.summerSetPointOn = 18.0f;
    v.summerSetPointOff = 15.0f;
    v.summerSchedule = Period(10.0f, 12.0f);
}

// The set point of quarter hour `q` of the zone's profile after the month start of `month`.
float SetPointAt(CHeatingZone& h, int month, int q) {
    h.run.month = month;
    h.unit.StartMonth(h.run);
    return h.SetPoints().heating[static_cast<std::size_t>(q)];
}

TEST(HeatingRun, ProfileFollowsTheSchedule) {
    CHeatingZone h;
    h.Change<CHeatingValues>(&OfficeHours);
    EXPECT_EQ(SetPointAt(h, 0, 31), 17.0f);
    EXPECT_EQ(h.SetPoints().heating[32], 21.0f);
    EXPECT_EQ(h.SetPoints().heating[63], 21.0f);
    EXPECT_EQ(h.SetPoints().heating[64], 17.0f);
    EXPECT_EQ(h.SetPoints().heatingOff, 17.0f);
}

// The element registers at the run's start: a cold design day's step heats the zone with it, up
// to the capacity.
TEST(HeatingRun, ZoneHeatsThroughTheElement) {
    CHeatingZone h;
    h.Change<CHeatingValues>(&OfficeHours);
    h.run.kind = RunKind::WinterDay;
    h.run.SetConstantClimate(-20.0f);
    h.zone.InitWinterRun(h.run);
    for (int q = 0; q <= 40; ++q) {
        h.run.quarterHour = q;
        h.zone.StepWinter(h.run);
    }
    const float power = h.zone.GetStepArrays().heatingPower[40];
    EXPECT_GT(power, 0.0f);
    EXPECT_LE(power, 2500.0f);
}

// Summer months 10 to 2 wrap over the new year; 4 to 8 include both ends.
TEST(HeatingRun, SummerStrategyHoldsInItsMonthsBothEndsIncluded) {
    struct Case {
        int first;
        int last;
        std::array<int, 12> summer;
    };
    const Case cases[] = {
        {10, 2, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {4, 8, {0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        CHeatingZone h;
        CHeatingValues v = h.unit.GetValues();
        OfficeHours(v);
        v.summerStrategy = 1;
        v.firstSummerMonth = c.first;
        v.lastSummerMonth = c.last;
        h.unit.SetValues(v);
        for (int m = 0; m < 12; ++m) {
            SCOPED_TRACE(m);
            EXPECT_EQ(SetPointAt(h, m, 44), c.summer[static_cast<std::size_t>(m)] != 0 ? 18.0f : 21.0f);
            EXPECT_EQ(h.SetPoints().heatingOff, c.summer[static_cast<std::size_t>(m)] != 0 ? 15.0f : 17.0f);
        }
    }
}

// In summer time quarter hour l reads schedule entry l + 4; entries 92 to 95 read 0 to 3.
TEST(HeatingRun, SummerTimeReadsTheScheduleAnHourAhead) {
    CHeatingZone h;
    CHeatingValues v = h.unit.GetValues();
    OfficeHours(v);
    v.schedule = Period(0.0f, 0.5f); // entries 0 and 1
    h.unit.SetValues(v);
    h.run.daylightSaving = true;
    EXPECT_EQ(SetPointAt(h, 0, 0), 21.0f); // January: no shift
    EXPECT_EQ(SetPointAt(h, 5, 0), 17.0f);
    for (int q = 92; q < 96; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(h.SetPoints().heating[static_cast<std::size_t>(q)], q < 94 ? 21.0f : 17.0f);
    }
}

TEST(HeatingRun, NormativeModeTakesTheCategorysValues) {
    CHeatingZone h;
    CHeatingValues v = h.unit.GetValues();
    OfficeHours(v);
    v.summerStrategy = 1;
    h.unit.SetValues(v);
    h.run.month = 6;
    h.zone.InitYearRun(h.run, 1);
    const CNormHeatingValues norm = h.f.project.GetNormHeatingValues();
    for (std::size_t q = 0; q < 96; ++q) {
        EXPECT_EQ(h.SetPoints().heating[q], norm.schedule[q] != 0 ? norm.setPointOn : norm.setPointOff);
    }
    EXPECT_EQ(h.SetPoints().heatingOff, norm.setPointOff);
}

TEST(HeatingRun, DeliversTheDemandWithinTheCapacityWhenTheRunLimitsPowers) {
    struct Case {
        int limited;
        float demand;
        float delivered;
    };
    const Case cases[] = {{1, 1000.0f, 1000.0f}, {1, 4000.0f, 2500.0f}, {0, 4000.0f, 4000.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.demand);
        CHeatingZone h; // 50 m² × 50 W/m²
        h.Change<CHeatingValues>([](CHeatingValues& v) { v.unit.convectiveShare = 0.25f; });
        h.run.powerLimited = c.limited;
        h.zone.GetStepTerms() = {};
        EXPECT_FLOAT_EQ(h.unit.DeliverPower(h.run, c.demand), c.delivered);
        EXPECT_FLOAT_EQ(h.zone.GetStepTerms().convectiveGains, 0.25f * c.delivered);
        EXPECT_FLOAT_EQ(h.zone.GetStepTerms().radiantGains, 0.75f * c.delivered);
    }
}

// The year starts outside operating time when 1 January is no operating day or the schedule
// starts off at midnight.
TEST(HeatingRun, DaySetPointOfTheYearsStart) {
    CHeatingZone h;
    h.Change<CHeatingValues>(&OfficeHours);
    EXPECT_EQ(h.unit.GetDaySetPoint(), 17.0f);
    h.Change<CHeatingValues>([](CHeatingValues& v) { v.schedule = Period(0.0f, 16.0f); });
    EXPECT_EQ(h.unit.GetDaySetPoint(), 21.0f);
    CZoneValues zoneValues = h.zone.GetValues();
    zoneValues.monthMasks[0] = 1; // 1 January
    h.zone.SetValues(zoneValues);
    h.zone.InitYearRun(h.run, 0);
    EXPECT_EQ(h.unit.GetDaySetPoint(), 17.0f);
}

TEST(HeatingRun, DesignWinterDayCountsTheInstalledPower) {
    CHeatingZone h;
    h.run.kind = RunKind::WinterDay;
    h.zone.InitWinterRun(h.run);
    EXPECT_FLOAT_EQ(h.zone.GetRunSums().installedRoomHeating, 2500.0f);
}

// A water-borne system of 38/32 °C delivering at most 3000 W in January and March: flow
// 3000 / (6 × 4200) kg/s, pump power flow × 1000 × 0.5 / 3.6.
TEST(HeatingRun, PumpEnergyOnlyInTheMonthsAWaterBorneSystemDelivered) {
    for (int water : {1, 0}) {
        SCOPED_TRACE(water);
        CHeatingZone h;
        CHeatingValues v = h.unit.GetValues();
        v.unit.waterBorne = water;
        h.unit.SetValues(v);
        h.run.powerLimited = 0;
        h.unit.InitYearRun(h.run, 0);
        h.unit.DeliverPower(h.run, 2000.0f);
        h.run.month = 2;
        h.unit.DeliverPower(h.run, 3000.0f);
        CZoneEnergyRecords records;
        h.unit.AddMonthlyPumpEnergy(records);
        const float pump = water != 0 ? 3000.0f / (6.0f * 4200.0f) * 1000.0f * 0.5f / 3.6f : 0.0f;
        EXPECT_NEAR(records.monthlyPumpPower[0], pump, 1e-4f);
        EXPECT_NEAR(records.monthlyPumpPower[2], pump, 1e-4f);
        EXPECT_EQ(records.monthlyPumpPower[1], 0.0f);
        EXPECT_NEAR(records.monthly[2][EnergyPurpose::kPumps], pump * 744.0f / 1000.0f, 1e-5f);
        EXPECT_NEAR(records.annual[EnergyPurpose::kPumps], 2.0f * pump * 744.0f / 1000.0f, 1e-5f);
        h.unit.InitYearRun(h.run, 0); // a new year run forgets them
        EXPECT_EQ(h.unit.GetRunState().GetMaxPower(), 0.0f);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
