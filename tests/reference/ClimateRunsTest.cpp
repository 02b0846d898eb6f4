// Which location gives a run its outdoor climate: the chosen one, or "Oslo" for the pass under standard
// conditions.
#include "reference/Climate.h"

#include "platform/TestContext.h"
#include "results/Table.h"

#include "ClimateTestSupport.h"
#include "TestRuns.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace climate_test;

// The chosen location is Bergen (5 °C); the list holds two locations named "Oslo" (10 °C and
// 20 °C), so every run shows by its temperatures which location it was given.
class ClimateRunsTest : public ::testing::Test {
protected:
    // Fills the list before the element is built, because a new element takes the first location
    // it finds there. Bergen must therefore come first, or the tests would start from another
    // chosen location.
    ClimateRunsTest() {
        Add(list, Location("Bergen", 60.39f, 5.32f, 5.0f, 0.1f));
        Add(list, Location("Oslo", 59.92f, 10.75f, 10.0f, 0.3f));
        Add(list, Location("Oslo", 59.92f, 10.75f, 20.0f, 0.5f));
        climate = std::make_unique<CClimate>(nullptr, list);
    }

    // Initialises a year run, then steps the first quarter hour of 2 January and sets March.
    bool RunYear(CTestYearRun& run, int flag) {
        // The result is kept instead of returned at once, so the remaining calls also run after a
        // refusal and the tests can see that a refused run is not filled.
        const bool started = climate->InitYearClimate(run, flag);
        run.SetStep(1, 0);
        // Months count from 0, so 2 is March. The test locations have the same albedo in all
        // months, so the choice of month does not affect the expected value.
        run.runMonth = 2;
        climate->StepYearClimate(run);
        climate->SetMonthValues(run);
        return started;
    }

    CTestContext test;
    // A reference into the state held by test, so test must be declared before it. The element
    // comes last and is thus destroyed first, while the locations it is registered with still
    // exist.
    CClimateList& list = test.Context().State<CClimateList>();
    std::unique_ptr<CClimate> climate;
};

// Only flag 1 without passive house gives 10 °C. That it is 10 and not 20 shows that the search
// stops at the first "Oslo", whereas SetStandardValues takes the last one.
TEST_F(ClimateRunsTest, StandardPassTakesTheFirstOsloUntilTheNextYearRun) {
    struct Case {
        int flag;
        bool passiveHouse;
        float temperature; // of the location the run was given [°C]
        float albedo;
    };
    // The order matters: the standard pass in the second row is followed by two rows expecting 5
    // °C, so an "Oslo" kept in the element after its run would show up there.
    const Case cases[] = {
        {0, false, 5.0f, 0.1f}, {1, false, 10.0f, 0.3f}, {1, true, 5.0f, 0.1f}, {0, true, 5.0f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.flag << ", passive house " << c.passiveHouse);
        CTestYearRun run;
        run.passiveHouse = c.passiveHouse;
        EXPECT_TRUE(RunYear(run, c.flag));
        // All hours of a test location share one temperature, so the January minimum, the July
        // maximum, the annual mean and the stepped value are the same number.
        EXPECT_EQ(run.januaryMinTemp, c.temperature);
        EXPECT_EQ(run.julyMaxTemp, c.temperature);
        EXPECT_EQ(run.block.annualMeanTemp, c.temperature);
        EXPECT_EQ(run.block.outdoorTemp[0], c.temperature);
        EXPECT_EQ(run.block.groundAlbedo, c.albedo);
        // The chosen location stays the element's throughout.
        EXPECT_EQ(climate->GetNameText(), "Bergen");
        EXPECT_EQ(climate->GetHourTemperature(1, 0), 5.0f);
        EXPECT_EQ(climate->FormatSourceText(), "Bergen (MeteoNorm)");
    }
}

TEST_F(ClimateRunsTest, StandardPassWithoutOsloIsRefusedAndStepsNothing) {
    // Removes both "Oslo" entries and keeps index 0. The list holds pointers, so the Bergen object
    // that the element points to stays where it is.
    list.GetLocations().erase(list.GetLocations().begin() + 1, list.GetLocations().end());
    CTestYearRun first;
    ASSERT_TRUE(RunYear(first, 0));

    CTestYearRun run;
    // Marks the block with a value no location has. If it is still -99 after the step, the refused
    // run was not written to, not even with Bergen's 5 °C from the run before.
    run.block.outdoorTemp.fill(-99.0f);
    EXPECT_FALSE(RunYear(run, 1));
    EXPECT_EQ(run.januaryMinTemp, 0.0f);
    EXPECT_EQ(run.block.outdoorTemp[0], -99.0f);
    EXPECT_EQ(run.block.groundAlbedo, 0.0f);
    EXPECT_FALSE(kNoStandardLocationText.empty());

    // A refusal must not block the element: the next ordinary run gets Bergen again.
    CTestYearRun again;
    EXPECT_TRUE(RunYear(again, 0));
    EXPECT_EQ(again.block.outdoorTemp[0], 5.0f);
}

// With no chosen location, flag 1 still succeeds because "Oslo" is looked up in the list, while
// flag 0 has nothing to use.
TEST_F(ClimateRunsTest, RunsWithoutALocationAreRefused) {
    climate->SetLocation(nullptr);
    for (const int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        CTestYearRun run;
        run.block.outdoorTemp.fill(-99.0f);
        EXPECT_EQ(RunYear(run, flag), flag == 1);
        EXPECT_EQ(run.block.outdoorTemp[0], flag == 1 ? 10.0f : -99.0f);
    }
    // Passive house overrides the flag and asks for the chosen location, so this run is refused
    // although "Oslo" is in the list.
    CTestYearRun passive;
    passive.passiveHouse = true;
    EXPECT_FALSE(climate->InitYearClimate(passive, 1));
    CTestDesignRun design;
    EXPECT_FALSE(climate->InitSummerClimate(design));
    EXPECT_FALSE(climate->InitWinterClimate(design));
    EXPECT_EQ(climate->AddSummerInputTable(design), nullptr);
    EXPECT_EQ(climate->AddWinterInputTable(design), nullptr);
    EXPECT_EQ(climate->AddYearInputTable(), nullptr);
}

TEST_F(ClimateRunsTest, DesignDaysAndInputTablesComeFromTheChosenLocation) {
    CNewClimate& bergen = *list.GetLocations()[0];
    // Gives Bergen design values of its own, so that its design days can be told from those of the
    // "Oslo" entries.
    bergen.GetDesignSummerDay().n50.maxTemperature = 27.5f;
    bergen.GetDesignWinterDay().meanTemperature = -15.5f;
    CTestYearRun standard;
    // Runs the standard pass first, so that an "Oslo" left over from it would show in the design
    // days below.
    ASSERT_TRUE(climate->InitYearClimate(standard, 1)); // design days never take "Oslo"

    CTestDesignRun summer;
    CTestDesignRun expectedSummer;
    EXPECT_TRUE(climate->InitSummerClimate(summer));
    // The expected block is filled by the location itself, without the element. Equal blocks then
    // prove that the element passed the run on to Bergen.
    bergen.InitSummerDesignDay(expectedSummer);
    EXPECT_EQ(summer.block.outdoorTemp, expectedSummer.block.outdoorTemp);
    EXPECT_EQ(summer.block.directNormal, expectedSummer.block.directNormal);

    CTestDesignRun winter;
    CTestDesignRun expectedWinter;
    EXPECT_TRUE(climate->InitWinterClimate(winter));
    bergen.InitWinterDesignDay(expectedWinter);
    EXPECT_EQ(winter.block.outdoorTemp, expectedWinter.block.outdoorTemp);

    EXPECT_NE(climate->AddSummerInputTable(summer), nullptr);
    EXPECT_NE(climate->AddWinterInputTable(winter), nullptr);
    EXPECT_NE(climate->AddYearInputTable(), nullptr);
    EXPECT_EQ(&climate->PrepareRun(summer), &summer);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
