// The local cooling in a run: the month window, the set-point profile with 1000 °C where it is off,
// the non-operating days, the category's constant set point in normative mode, when it operates,
// the power it removes, the installed power of a design summer day and the pump energy.
#include "RoomUnitTestSupport.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

using CCoolingZone = CUnitZone<CCooling>;
constexpr int kOffice = 3;
constexpr int kSmallHouse = 0;

// 24 °C from 08:00 to 16:00.
void OfficeHours(CCoolingValues& v) {
    v.setPoint = 24.0f;
    v.schedule = Period(8.0f, 16.0f);
}

void Window(CCoolingZone& c, int start, int stop) {
    CCoolingValues v = c.unit.GetValues();
    OfficeHours(v);
    v.monthWindow = 1;
    v.startMonth = start;
    v.stopMonth = stop;
    c.unit.SetValues(v);
}

// The stop month is the first without cooling; equal months give none.
TEST(CoolingRun, MonthWindowFromStartUpToStop) {
    struct Case {
        int start;
        int stop;
        std::array<int, 12> on;
    };
    const Case cases[] = {
        {3, 8, {0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
        {10, 2, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {5, 5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        CCoolingZone z;
        Window(z, c.start, c.stop);
        for (int m = 0; m < 12; ++m) {
            SCOPED_TRACE(m);
            const bool on = c.on[static_cast<std::size_t>(m)] != 0;
            EXPECT_EQ(z.unit.IsInOperatingMonths(m), on ? 1 : 0);
            EXPECT_EQ(z.unit.IsOn(10.0f, 0, m), on ? 1 : 0);
            z.run.month = m;
            z.unit.StartMonth(z.run);
            EXPECT_EQ(z.SetPoints().cooling[40], on ? 24.0f : kCoolingOff);
            EXPECT_EQ(z.SetPoints().coolingOff, on ? 24.0f : kCoolingOff);
        }
    }
}

TEST(CoolingRun, ProfileIsOffOutsideTheScheduleAndShiftsInSummerTime) {
    CCoolingZone c;
    c.Change<CCoolingValues>(&OfficeHours);
    c.unit.StartMonth(c.run);
    EXPECT_EQ(c.SetPoints().cooling[31], kCoolingOff);
    EXPECT_EQ(c.SetPoints().cooling[32], 24.0f);
    EXPECT_EQ(c.SetPoints().cooling[64], kCoolingOff);
    c.run.daylightSaving = true;
    c.run.month = 6;
    c.unit.StartMonth(c.run);
    EXPECT_EQ(c.SetPoints().cooling[28], 24.0f);
    EXPECT_EQ(c.SetPoints().cooling[60], kCoolingOff);
}

// With no cooling on non-operating days such a day is off all day.
TEST(CoolingRun, NoCoolingOnNonOperatingDays) {
    CCoolingZone c;
    c.Change<CCoolingValues>([](CCoolingValues& v) {
        v.noCoolingOnHolidays = 1;
        v.schedule.fill(1);
    });
    c.unit.StartMonth(c.run);
    EXPECT_EQ(c.SetPoints().coolingOff, kCoolingOff);
    for (int q = 0; q < 96; ++q) {
        EXPECT_EQ(c.unit.IsOn(0.25f * static_cast<float>(q), 1, 0), 0);
        EXPECT_EQ(c.unit.IsOn(0.25f * static_cast<float>(q), 0, 0), 1);
    }
}

TEST(CoolingRun, IsOnReadsTheScheduleAtTheQuarterHour) {
    CCoolingZone c;
    c.Change<CCoolingValues>(&OfficeHours);
    c.run.daylightSaving = true; // no shift here
    EXPECT_EQ(c.unit.IsOn(7.75f, 0, 6), 0);
    EXPECT_EQ(c.unit.IsOn(8.0f, 0, 6), 1);
    EXPECT_EQ(c.unit.IsOn(15.9f, 0, 6), 1);
    EXPECT_EQ(c.unit.IsOn(16.0f, 0, 6), 0);
    EXPECT_EQ(c.unit.IsOn(24.0f, 0, 6), 0);
    EXPECT_EQ(c.unit.IsOn(-1.0f, 0, 6), 0);
}

// An office zone in normative mode is cooled at 22 °C around the clock whatever its window and
// schedule; a small house keeps its own settings.
TEST(CoolingRun, NormativeModeCoolsAt22OutsideDwellings) {
    for (int category : {kOffice, kSmallHouse}) {
        SCOPED_TRACE(category);
        CCoolingZone c(category);
        Window(c, 5, 6);
        c.run.month = 0;
        c.zone.InitYearRun(c.run, 1);
        const float expected = category == kOffice ? 22.0f : kCoolingOff;
        EXPECT_EQ(c.SetPoints().cooling[40], expected);
        EXPECT_EQ(c.SetPoints().cooling[0], expected);
        EXPECT_EQ(c.SetPoints().coolingOff, expected);
    }
}

TEST(CoolingRun, RemovesTheDemandWithinTheCapacityWhenTheRunLimitsPowers) {
    struct Case {
        int limited;
        float demand;
        float removed;
    };
    const Case cases[] = {{1, 1000.0f, 1000.0f}, {1, 4000.0f, 2000.0f}, {0, 4000.0f, 4000.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.demand);
        CCoolingZone z; // 50 m² × 40 W/m²
        z.Change<CCoolingValues>([](CCoolingValues& v) { v.unit.convectiveShare = 0.75f; });
        z.run.powerLimited = c.limited;
        z.zone.GetStepTerms() = {};
        EXPECT_FLOAT_EQ(z.unit.DeliverPower(z.run, c.demand), c.removed);
        EXPECT_FLOAT_EQ(z.zone.GetStepTerms().convectiveGains, -0.75f * c.removed);
        EXPECT_FLOAT_EQ(z.zone.GetStepTerms().radiantGains, -0.25f * c.removed);
    }
}

// The zone cools through the element when its air is above the set point, never at 1000 °C.
TEST(CoolingRun, ZoneCoolsThroughTheElementOnlyInOperatingTime) {
    CCoolingZone c;
    c.Change<CCoolingValues>([](CCoolingValues& v) {
        v.setPoint = 5.0f; // below the zone's start
        v.schedule = Period(8.0f, 16.0f);
    });
    c.run.kind = RunKind::SummerDay;
    c.run.SetConstantClimate(35.0f);
    c.zone.InitSummerRun(c.run);
    EXPECT_FLOAT_EQ(c.zone.GetRunSums().installedRoomCooling, 2000.0f);
    for (int q = 0; q <= 40; ++q) {
        c.run.quarterHour = q;
        c.zone.StepSummer(c.run);
    }
    EXPECT_EQ(c.zone.GetStepArrays().coolingPower[20], 0.0f);
    EXPECT_GT(c.zone.GetStepArrays().coolingPower[40], 0.0f);
}

// Supply 13 °C, return 17 °C: the water warms by 4 K.
TEST(CoolingRun, PumpEnergyOfAWaterBorneSystem) {
    CCoolingZone c;
    c.run.powerLimited = 0;
    c.unit.InitYearRun(c.run, 0);
    c.run.month = 6;
    c.unit.DeliverPower(c.run, 1500.0f);
    CZoneEnergyRecords records;
    c.unit.AddMonthlyPumpEnergy(records);
    const float pump = 1500.0f / (4.0f * 4200.0f) * 1000.0f * 0.6f / 3.6f;
    EXPECT_NEAR(records.monthlyPumpPower[6], pump, 1e-4f);
    EXPECT_NEAR(records.annual[EnergyPurpose::kPumps], pump * 744.0f / 1000.0f, 1e-5f);
    EXPECT_EQ(records.monthlyPumpPower[5], 0.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
