// The internal gains in a run: the day profile each part gives its zone, the non-operating day,
// the summer-time shift, the per-month flag, and the runs in which the zone takes over.
#include "ServicesTestSupport.h"

#include "services/IntGain.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

constexpr int kOffice = 3;

// A zone of 50 m² with one internal-gains element without any part present, and a design summer
// day in January.
struct CGainsZone {
    explicit CGainsZone(float area = 50.0f)
        : zone(f.AddZone("Kontor", area)), gains(CIntGain::Create(&f.document, zone, -1)) {
        CIntGainValues values = gains.GetValues();
        values.used.fill(0);
        gains.SetValues(values);
        CZoneValues zoneValues = zone.GetValues();
        zoneValues.monthMasks.fill(0); // every day an operating day
        zoneValues.ownOperatingDays = 1;
        zone.SetValues(zoneValues);
        run.kind = RunKind::SummerDay;
    }
    void Use(int part, void (*fill)(CIntGainValues&)) {
        CIntGainValues values = gains.GetValues();
        values.used[static_cast<std::size_t>(part)] = 1;
        fill(values);
        gains.SetValues(values);
    }
    // Steps the zone through quarter hour `q` of the prepared design day.
    void Step(int q) {
        run.quarterHour = q;
        zone.StepSummer(run);
    }
    float Category(int category, int q) const {
        return zone.GetStepArrays()
            .gainCategory[static_cast<std::size_t>(q)][static_cast<std::size_t>(category)];
    }

    CServicesFixture f{kOffice};
    CZone& zone;
    CIntGain& gains;
    zone_run::CTestZoneRun run;
};

void SetPeriod(CMonthSchedules& schedules, float on, float off) {
    for (CGainSchedule& schedule : schedules) {
        schedule.day = Period(on, off);
    }
}

// Persons of 10 W/m² from 08:00 to 16:00 and nothing outside.
void TenWattPersons(CIntGainValues& v) {
    v.personsOn.fill(10.0f);
    v.personsOff.fill(0.0f);
    v.personsHoliday.fill(2.0f);
    SetPeriod(v.personsSchedule, 8.0f, 16.0f);
}

TEST(IntGainRun, PersonsGiveHeatOccupantsCO2AndVapourInOperatingTime) {
    CGainsZone g;
    g.Use(GainPart::kPersons, &TenWattPersons);
    g.zone.InitSummerRun(g.run);
    const CZoneOccupancy& occupancy = g.zone.GetOccupancy();
    const float occupants = 500.0f / 95.0f;
    EXPECT_NEAR(occupancy.co2Generation[40], 189474.0f, 1.0f);
    EXPECT_NEAR(occupancy.moistureGeneration[40], 263.2f, 0.05f);
    EXPECT_EQ(occupancy.occupied[40], 1);
    EXPECT_EQ(occupancy.co2Generation[20], 0.0f);
    EXPECT_EQ(occupancy.occupied[20], 0);
    EXPECT_NEAR(occupancy.co2GenerationOff, 100.0f / 95.0f * 36000.0f, 0.1f);
    EXPECT_NEAR(occupancy.personsSum, occupants, 1e-5f);
    EXPECT_EQ(occupancy.personsWithoutValues, occupancy.personsSum)
        << "they take the run's activity and clothing";
    EXPECT_EQ(occupancy.activitySum, 0.0f);

    g.Step(40);
    EXPECT_FLOAT_EQ(g.zone.GetStepTerms().convectiveGains, 250.0f);
    EXPECT_FLOAT_EQ(g.zone.GetStepTerms().radiantGains, 250.0f);
    EXPECT_FLOAT_EQ(g.zone.GetStepArrays().internalGain[40], 500.0f);
    EXPECT_FLOAT_EQ(g.Category(GainCategory::kPersonsGain, 40), 500.0f);
    g.Step(20);
    EXPECT_EQ(g.zone.GetStepArrays().internalGain[20], 0.0f);
}

// Each part in an operating quarter hour (10:00) and outside (05:00) of a zone of 50 m²: the
// convective and radiant heat and the categories it fills. Lighting is 30 % convective,
// equipment 50 %, tap water heats the air only.
TEST(IntGainRun, EachPartFillsItsCategoriesAndSplitsItsHeat) {
    struct CCase {
        const char* name;
        int part;
        void (*fill)(CIntGainValues&);
        int q;
        float convective;
        float radiant;
        std::array<float, GainCategory::kCount> categories;
    };
    const auto lighting = [](CIntGainValues& v) {
        v.lightingOn.fill(10.0f);
        v.lightingShareOn.fill(80.0f);
        v.lightingOff.fill(2.0f);
        v.lightingShareOff.fill(50.0f);
        SetPeriod(v.lightingSchedule, 8.0f, 16.0f);
    };
    const auto equipment = [](CIntGainValues& v) {
        v.equipmentOn.fill(4.0f);
        v.equipmentShareOn.fill(100.0f);
        v.equipmentOff.fill(1.0f);
        v.equipmentShareOff.fill(60.0f);
        SetPeriod(v.equipmentSchedule, 8.0f, 16.0f);
    };
    const auto tapWater = [](CIntGainValues& v) {
        v.tapWaterOn.fill(2.0f);
        v.tapWaterShareOn.fill(50.0f);
    };
    const CCase cases[] = {
        {"lighting on", GainPart::kLighting, lighting, 40, 120.0f, 280.0f, {500, 0, 0, 400, 0, 0, 0}},
        {"lighting off", GainPart::kLighting, lighting, 20, 15.0f, 35.0f, {100, 0, 0, 50, 0, 0, 0}},
        {"equipment on", GainPart::kEquipment, equipment, 40, 100.0f, 100.0f, {0, 200, 0, 0, 200, 0, 0}},
        {"equipment off", GainPart::kEquipment, equipment, 20, 15.0f, 15.0f, {0, 50, 0, 0, 30, 0, 0}},
        {"tap water", GainPart::kTapWater, tapWater, 20, 50.0f, 0.0f, {0, 0, 100, 0, 0, 50, 0}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGainsZone g;
        g.Use(c.part, c.fill);
        g.zone.InitSummerRun(g.run);
        g.Step(c.q);
        EXPECT_NEAR(g.zone.GetStepTerms().convectiveGains, c.convective, 1e-3f);
        EXPECT_NEAR(g.zone.GetStepTerms().radiantGains, c.radiant, 1e-3f);
        EXPECT_NEAR(g.zone.GetStepArrays().internalGain[static_cast<std::size_t>(c.q)],
                    c.convective + c.radiant, 1e-3f);
        for (int k = 0; k < GainCategory::kCount; ++k) {
            EXPECT_NEAR(g.Category(k, c.q), c.categories[static_cast<std::size_t>(k)], 1e-3f)
                << "category " << k;
        }
    }
}

// The vapour of the tap water is the zone's, whatever its floor area.
TEST(IntGainRun, TapWaterVapourIsNotScaledByTheArea) {
    for (const float area : {10.0f, 50.0f}) {
        SCOPED_TRACE(area);
        CGainsZone g(area);
        g.Use(GainPart::kTapWater, [](CIntGainValues& v) {
            v.vapourOn.fill(300.0f);
            v.vapourOff.fill(120.0f);
        });
        g.zone.InitSummerRun(g.run);
        EXPECT_EQ(g.zone.GetOccupancy().moistureGeneration[0], 300.0f);
        EXPECT_EQ(g.zone.GetOccupancy().moistureGeneration[95], 300.0f);
        EXPECT_EQ(g.zone.GetOccupancy().moistureGenerationOff, 120.0f);
    }
}

// On a non-operating day every quarter hour takes the non-operating day's values.
TEST(IntGainRun, NonOperatingDayUsesItsOwnValuesAllDay) {
    CGainsZone g;
    g.Use(GainPart::kPersons, &TenWattPersons);
    g.Use(GainPart::kLighting, [](CIntGainValues& v) {
        v.lightingOn.fill(10.0f);
        v.lightingHoliday.fill(1.0f);
        v.lightingShareHoliday.fill(100.0f);
    });
    g.Use(GainPart::kTapWater, [](CIntGainValues& v) {
        v.tapWaterOn.fill(5.0f);
        v.tapWaterOff.fill(3.0f);
        v.tapWaterShareOff.fill(100.0f);
    });
    g.run.dayType = 1;
    g.zone.InitSummerRun(g.run);
    for (const int q : {20, 40}) {
        SCOPED_TRACE(q);
        g.Step(q);
        EXPECT_FLOAT_EQ(g.Category(GainCategory::kPersonsGain, q), 100.0f);
        EXPECT_FLOAT_EQ(g.Category(GainCategory::kLightingPower, q), 50.0f);
        EXPECT_FLOAT_EQ(g.Category(GainCategory::kTapWaterGain, q), 150.0f);
        EXPECT_NEAR(g.zone.GetStepArrays().internalGain[static_cast<std::size_t>(q)], 300.0f, 1e-3f);
    }
}

// In a month with summer time a schedule on from 08:00 to 16:00 gives gains from 07:00 to 15:00.
TEST(IntGainRun, SummerTimeShiftsTheSchedulesAnHourEarlier) {
    struct CCase {
        bool daylightSaving;
        int first;
        int last;
    };
    for (const CCase c : {CCase{true, 28, 59}, CCase{false, 32, 63}}) {
        SCOPED_TRACE(c.daylightSaving);
        CGainsZone g;
        g.Use(GainPart::kPersons, &TenWattPersons);
        g.Use(GainPart::kLighting, [](CIntGainValues& v) {
            v.lightingOn.fill(10.0f);
            v.lightingOff.fill(0.0f);
            SetPeriod(v.lightingSchedule, 8.0f, 16.0f);
        });
        g.run.kind = RunKind::Year;
        g.run.month = 5;
        g.run.daylightSaving = c.daylightSaving;
        g.zone.InitYearRun(g.run, 0);
        for (int q = 0; q < kSlotsPerDay; ++q) {
            const int expected = q >= c.first && q <= c.last ? 1 : 0;
            g.run.quarterHour = q;
            g.zone.StepYear(g.run);
            EXPECT_EQ(g.zone.GetOccupancy().occupied[static_cast<std::size_t>(q)], expected) << q;
            EXPECT_EQ(g.Category(GainCategory::kLightingPower, q) > 0.0f ? 1 : 0, expected) << q;
        }
    }
}

// Without its own values per month a part takes January's values in every month; with them, the
// month's own. A year run's month start builds the profile again.
TEST(IntGainRun, PerMonthFlagChoosesTheMonthsValues) {
    for (const int perMonth : {0, 1}) {
        SCOPED_TRACE(perMonth);
        CGainsZone g;
        g.Use(GainPart::kLighting, [](CIntGainValues& v) {
            v.lightingOn.fill(10.0f);
            v.lightingOn[6] = 4.0f;
            SetPeriod(v.lightingSchedule, 0.0f, 24.0f);
            v.lightingSchedule[6].day = Period(12.0f, 13.0f);
        });
        CIntGainValues values = g.gains.GetValues();
        values.perMonth[GainPart::kLighting] = perMonth;
        g.gains.SetValues(values);
        g.run.kind = RunKind::Year;
        g.zone.InitYearRun(g.run, 0);
        g.run.month = 6;
        g.zone.StartMonth(g.run);
        g.run.quarterHour = 20;
        g.zone.StepYear(g.run);
        EXPECT_FLOAT_EQ(g.Category(GainCategory::kLightingPower, 20), perMonth != 0 ? 0.0f : 500.0f);
        g.run.quarterHour = 48;
        g.zone.StepYear(g.run);
        EXPECT_FLOAT_EQ(g.Category(GainCategory::kLightingPower, 48), perMonth != 0 ? 200.0f : 500.0f);
    }
}

// The runs with the category's standard values and the design winter day with a constant gain
// take the zone's gains: the element adds nothing, neither heat nor CO2, vapour or occupants.
TEST(IntGainRun, AddsNothingWhenTheZoneTakesOver) {
    struct CCase {
        const char* name;
        RunKind kind;
        int normative;
        int constantGains;
    };
    for (const CCase c :
         {CCase{"energy label", RunKind::EnergyLabel, 1, 0}, CCase{"evaluation", RunKind::Evaluation, 1, 0},
          CCase{"winter day with constant gain", RunKind::WinterDay, 0, 1}}) {
        SCOPED_TRACE(c.name);
        CGainsZone g;
        g.Use(GainPart::kPersons, &TenWattPersons);
        g.Use(GainPart::kTapWater, [](CIntGainValues& v) { v.vapourOn.fill(300.0f); });
        g.run.kind = c.kind;
        g.run.constantGains = c.constantGains;
        if (c.normative != 0) {
            g.zone.InitYearRun(g.run, 1);
        } else {
            g.zone.InitWinterRun(g.run);
        }
        const CZoneOccupancy& occupancy = g.zone.GetOccupancy();
        EXPECT_EQ(occupancy.co2Generation[40], 0.0f);
        EXPECT_EQ(occupancy.moistureGeneration[40], 0.0f);
        EXPECT_EQ(occupancy.personsSum, 0.0f);
        const CZoneStepTerms before = g.zone.GetStepTerms();
        g.run.quarterHour = 40;
        g.gains.StepYear(g.run);
        g.gains.StepWinter(g.run);
        EXPECT_EQ(g.zone.GetStepTerms().convectiveGains, before.convectiveGains);
        EXPECT_EQ(g.zone.GetStepTerms().radiantGains, before.radiantGains);
    }
}

// A zone without floor area gets no heat and no occupants.
TEST(IntGainRun, ZoneWithoutFloorAreaGetsNoHeat) {
    CGainsZone g(0.0f);
    g.Use(GainPart::kPersons, &TenWattPersons);
    g.zone.InitSummerRun(g.run);
    g.zone.GetStepTerms() = {};
    g.run.quarterHour = 40;
    g.gains.StepSummer(g.run);
    EXPECT_EQ(g.zone.GetStepTerms().convectiveGains + g.zone.GetStepTerms().radiantGains, 0.0f);
    EXPECT_EQ(g.zone.GetOccupancy().personsSum, 0.0f);
}

// A week of January in a year run with two non-operating days: the zone books the element's
// powers as lighting and tap-water energy and its heat in the month's balance.
TEST(IntGainRun, YearRunBooksThePowersAndHeatOfTheDays) {
    CGainsZone g;
    CZoneValues zoneValues = g.zone.GetValues();
    zoneValues.monthMasks[0] = 0x60u; // the 6th and 7th are no operating days
    g.zone.SetValues(zoneValues);
    g.Use(GainPart::kLighting, [](CIntGainValues& v) {
        v.lightingOn.fill(10.0f);
        v.lightingOff.fill(1.0f);
        v.lightingHoliday.fill(2.0f);
        v.lightingShareOn.fill(50.0f);
        SetPeriod(v.lightingSchedule, 8.0f, 16.0f);
    });
    g.Use(GainPart::kPersons, &TenWattPersons);
    g.Use(GainPart::kTapWater, [](CIntGainValues& v) {
        v.tapWaterOn.fill(1.0f);
        v.tapWaterOff.fill(0.5f);
    });
    g.run.kind = RunKind::Year;
    g.zone.InitYearRun(g.run, 0);
    for (int day = 0; day < 7; ++day) {
        g.run.day = g.run.yearDay = day;
        for (int q = 0; q < kSlotsPerDay; ++q) {
            g.run.quarterHour = q;
            g.zone.StepYear(g.run);
        }
        g.zone.AccumulateDay(g.run);
    }
    // Sums of W per quarter hour over 5 operating days (32 quarter hours on, 64 off) and 2 others.
    const CZoneYearResults& results = g.zone.GetYearResults();
    EXPECT_FLOAT_EQ(results.energy.monthly[0][EnergyPurpose::kLighting],
                    5 * (32 * 500 + 64 * 50) + 2 * 96 * 100);
    EXPECT_FLOAT_EQ(results.energy.monthly[0][EnergyPurpose::kTapWater], 5 * 96 * 50 + 2 * 96 * 25);
    EXPECT_FLOAT_EQ(results.energy.monthly[0][EnergyPurpose::kEquipment], 0.0f);
    EXPECT_FLOAT_EQ(results.balance[0][BalanceTerm::kLighting], 5 * (32 * 250 + 64 * 50) + 2 * 96 * 100);
    EXPECT_FLOAT_EQ(results.balance[0][BalanceTerm::kPersons], 5 * 32 * 500 + 2 * 96 * 100);
    EXPECT_FLOAT_EQ(results.balance[0][BalanceTerm::kTapWater], 0.0f); // the category's share is 0 %
}

} // namespace

} // namespace TERVAK_TEST_UNIT
