// The occupants in a run: heat, CO2, vapour and comfort sums by the month's per-person values, and
// the runs that leave them out.
#include "ServicesTestSupport.h"

#include "services/Persons.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

// A zone of 50 m² with occupants of their own values (80 W, 50 g/h, 1 clo, 1 met all year): 12
// persons from 08:00 to 16:00, 2 outside, 3 on non-operating days.
struct COccupiedZone {
    COccupiedZone() : zone(f.AddZone("Sone", 50.0f)) {
        persons = &zone.AddChild(std::make_unique<CPersons>(&f.document, &zone), -1);
        CPersonsValues values = persons->GetValues();
        values.ownValues = 1;
        values.countOn.fill(12.0f);
        values.countOff.fill(2.0f);
        values.countHoliday.fill(3.0f);
        values.schedule.fill(Period(8, 16));
        persons->SetValues(values);
        run.kind = RunKind::SummerDay;
    }
    void Edit(void (*edit)(CPersonsValues&)) {
        CPersonsValues values = persons->GetValues();
        edit(values);
        persons->SetValues(values);
    }
    // What the occupants add in quarter hour `q` [W].
    CSplitGain Step(int q) {
        zone.GetStepTerms() = {};
        run.quarterHour = q;
        persons->StepYear(run);
        return {zone.GetStepTerms().convectiveGains, zone.GetStepTerms().radiantGains};
    }

    CServicesFixture f;
    CZone& zone;
    CPersons* persons = nullptr;
    zone_run::CTestZoneRun run;
};

TEST(PersonsRun, OccupantsGiveHeatCO2VapourAndComfortSums) {
    COccupiedZone o;
    o.zone.InitSummerRun(o.run);
    const CZoneOccupancy& occupancy = o.zone.GetOccupancy();
    EXPECT_FLOAT_EQ(occupancy.co2Generation[40], 432000.0f);
    EXPECT_FLOAT_EQ(occupancy.moistureGeneration[40], 600.0f);
    EXPECT_EQ(occupancy.occupied[40], 1);
    EXPECT_FLOAT_EQ(occupancy.co2Generation[20], 72000.0f);
    EXPECT_FLOAT_EQ(occupancy.moistureGeneration[20], 100.0f);
    EXPECT_EQ(occupancy.occupied[20], 0);
    EXPECT_FLOAT_EQ(occupancy.co2GenerationOff, 108000.0f);
    EXPECT_FLOAT_EQ(occupancy.moistureGenerationOff, 150.0f);
    EXPECT_FLOAT_EQ(occupancy.personsSum, 12.0f);
    EXPECT_FLOAT_EQ(occupancy.activitySum, 12.0f);
    EXPECT_FLOAT_EQ(occupancy.clothingSum, 12.0f);
    EXPECT_EQ(occupancy.personsWithoutValues, 0.0f) << "the element's own activity and clothing count";

    const CSplitGain on = o.Step(40);
    EXPECT_FLOAT_EQ(on.convective, 480.0f);
    EXPECT_FLOAT_EQ(on.radiant, 480.0f);
    EXPECT_FLOAT_EQ(o.zone.GetStepArrays().internalGain[40], 960.0f);
    EXPECT_EQ(o.zone.GetStepArrays().gainCategory[40][GainCategory::kPersonsGain], 0.0f);
    EXPECT_FLOAT_EQ(o.Step(20).convective, 80.0f);
    o.run.dayType = 1;
    o.zone.StepSummer(o.run); // the zone's step sets the non-operating day
    EXPECT_FLOAT_EQ(o.zone.GetStepTerms().radiantGains, 120.0f);
}

// Own values follow the year between winter (January) and summer (July); so do the person
// type's, and a month's activity scales the CO2.
TEST(PersonsRun, PerPersonValuesFollowTheMonth) {
    struct CCase {
        const char* name;
        int ownValues;
        int month;
        float heat;   // per person [W]
        float vapour; // per person [g/h]
    };
    const CCase cases[] = {
        {"own, January", 1, 0, 80.0f, 40.0f},       {"own, April", 1, 3, 90.0f, 50.0f},
        {"own, July", 1, 6, 100.0f, 60.0f},         {"person type, January", 0, 0, 80.0f, 40.0f},
        {"person type, July", 0, 6, 100.0f, 60.0f},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        COccupiedZone o;
        CPersonsValues values = o.persons->GetValues();
        values.ownValues = c.ownValues;
        values.countOn.fill(1.0f);
        values.winter = {80.0f, 40.0f, 1.0f, 1.0f};
        values.summer = {100.0f, 60.0f, 0.5f, 2.0f};
        o.persons->SetValues(values);
        o.run.month = c.month;
        o.zone.InitSummerRun(o.run);
        EXPECT_NEAR(o.Step(40).convective, c.heat / 2.0f, 1e-3f);
        EXPECT_NEAR(o.zone.GetOccupancy().moistureGeneration[40], c.vapour, 1e-3f);
    }
    COccupiedZone o;
    o.run.month = 6;
    o.zone.InitSummerRun(o.run);
    EXPECT_FLOAT_EQ(o.zone.GetOccupancy().co2Generation[40], 432000.0f);
    o.Edit([](CPersonsValues& v) { v.summer.activity = 2.0f; });
    o.zone.StartMonth(o.run);
    EXPECT_FLOAT_EQ(o.zone.GetOccupancy().co2Generation[40], 864000.0f);
    EXPECT_FLOAT_EQ(o.zone.GetOccupancy().activitySum, 24.0f);
}

// With the per-month flag the month's own numbers and schedule; without, January's.
TEST(PersonsRun, PerMonthFlagChoosesTheMonthsNumbers) {
    for (const int perMonth : {0, 1}) {
        SCOPED_TRACE(perMonth);
        COccupiedZone o;
        CPersonsValues values = o.persons->GetValues();
        values.perMonth = perMonth;
        values.countOn[5] = 4.0f;
        values.schedule[5] = Period(0, 1);
        o.persons->SetValues(values);
        o.run.month = 5;
        o.zone.InitSummerRun(o.run);
        EXPECT_EQ(o.zone.GetOccupancy().occupied[2], perMonth);
        EXPECT_FLOAT_EQ(o.zone.GetOccupancy().personsSum, perMonth != 0 ? 4.0f : 12.0f);
    }
}

// Left out of the evaluation against the regulations and of a design winter day with a constant
// gain; in the runs on standard values (energy label) the occupants still count.
TEST(PersonsRun, RunsThatLeaveTheOccupantsOut) {
    struct CCase {
        const char* name;
        RunKind kind;
        int constantGains;
        bool adds;
    };
    for (const CCase c :
         {CCase{"evaluation", RunKind::Evaluation, 0, false},
          CCase{"winter day with constant gain", RunKind::WinterDay, 1, false},
          CCase{"energy label", RunKind::EnergyLabel, 0, true}, CCase{"year", RunKind::Year, 0, true}}) {
        SCOPED_TRACE(c.name);
        COccupiedZone o;
        o.run.kind = c.kind;
        o.run.constantGains = c.constantGains;
        if (IsYearKind(c.kind)) {
            o.zone.InitYearRun(o.run, c.kind == RunKind::Year ? 0 : 1);
            o.zone.StartMonth(o.run);
        } else {
            o.zone.InitWinterRun(o.run);
        }
        EXPECT_EQ(o.zone.GetOccupancy().personsSum, c.adds ? 12.0f : 0.0f);
        EXPECT_EQ(o.Step(40).convective, c.adds ? 480.0f : 0.0f);
    }
}

// Without own values and without a person type the element adds nothing.
TEST(PersonsRun, NoPerPersonValuesAddNothing) {
    COccupiedZone o;
    CPersons& bare = o.zone.AddChild(std::make_unique<CPersons>(), -1);
    CPersonsValues values = o.persons->GetValues();
    values.ownValues = 0;
    bare.SetValues(values);
    o.zone.RemoveChild(o.persons);
    o.persons = &bare;
    ASSERT_EQ(bare.GetPersonType(), nullptr);
    o.zone.InitSummerRun(o.run);
    EXPECT_EQ(o.zone.GetOccupancy().personsSum, 0.0f);
    EXPECT_EQ(o.zone.GetOccupancy().co2Generation[40], 0.0f);
    EXPECT_EQ(o.zone.GetOccupancy().occupied[40], 0);
    EXPECT_EQ(o.Step(40).convective, 0.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
