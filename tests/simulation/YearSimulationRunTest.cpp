// The year run from its first to its last quarter hour: the preparation step, the clock with its
// day and month boundaries, the outdoor-temperature classes, the passes over connected zones and
// the result file with the viewer.
#include "RunTestSupport.h"

#include "platform/Executable.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"

#include <gtest/gtest.h>

#include <numeric>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;

// The class of an outdoor temperature, written out from the bounds: below −30 °C class 0; from
// k − 31 up to below k − 30 °C class k; 69 °C and above class 100.
std::size_t ExpectedClass(float t) {
    if (t < -30.0f) {
        return 0;
    }
    if (t >= 69.0f) {
        return 100;
    }
    // The first upper bound k − 30 above t decides: 20 °C is not below 20 (k = 50) but is below
    // 21, so its class is 51. For k = 99 the bound is 69, which takes whatever number the checks
    // above left over; only NaN, for which every comparison is false, passes through to 100.
    for (int k = 1; k < 100; ++k) {
        if (t < static_cast<float>(k - 30)) {
            return static_cast<std::size_t>(k);
        }
    }
    return 100;
}

// A file that cannot be loaded is recorded as a failure with the loader's error, and an empty
// result file is returned so that the caller can go on without an empty optional being
// dereferenced.
CResultFile ReadBack(const std::filesystem::path& path) {
    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    std::string error;
    std::optional<CResultFile> file = LoadResultFile(path, registry, error);
    // EXPECT rather than ASSERT, since a fatal gtest assertion returns without a value and cannot
    // stand in a function that returns one.
    EXPECT_TRUE(file.has_value()) << error;
    return file ? std::move(*file) : CResultFile{};
}

std::vector<std::string> SectionNames(const CResultFile& file) {
    std::vector<std::string> names;
    for (const CResultSection& section : file.sections) {
        names.push_back(section.name);
    }
    return names;
}

TEST(YearSimulationRunTest, AYearRunsFromItsFirstToItsLastQuarterHourAndOpensItsResultFile) {
    CRunFixture f;
    CZone& zone = f.AddZone("Kontor");
    CRecordingChild& child = f.AddToZone<CRecordingChild>(zone);
    CTestMeasure& measure = f.AddToProject<CTestMeasure>();
    CTestEnergySupply& supply = f.AddToProject<CTestEnergySupply>();
    CYearSimulation& run = f.AddRun();

    run.Start(f.host);
    ASSERT_EQ(f.host.running, &run);
    EXPECT_EQ(f.host.openProgress, 1);
    // The first step is taken by hand to look at the state between the preparation and the first
    // quarter hour.
    EXPECT_EQ(run.Step(1), 1);
    EXPECT_EQ(run.IsInitialised(), 1);
    EXPECT_EQ(run.GetDoneSteps(), 0);
    EXPECT_EQ(child.steps, 0) << "the first step only prepares";
    EXPECT_EQ(measure.prepared, 1);
    EXPECT_EQ(supply.prepared, 1);
    EXPECT_EQ(f.host.shown, std::vector<int>{0});

    // The 1 is the preparing step above. A year has 365 × 24 × 4 = 35040 quarter hours, which
    // makes 35041 calls in all.
    const int calls = 1 + f.host.StepToEnd();
    EXPECT_EQ(calls, 35041);
    EXPECT_EQ(run.GetDoneSteps(), 35040);
    EXPECT_EQ(child.steps, 35040) << "a zone without a connection takes one pass";
    EXPECT_TRUE(std::is_sorted(f.host.shown.begin(), f.host.shown.end())) << "the percentage never drops";
    EXPECT_EQ(f.host.shown.back(), 100);
    EXPECT_EQ(f.host.openProgress, 0);
    EXPECT_EQ(measure.restored, 1);
    EXPECT_TRUE(f.host.messages.empty());

    // Pairs of month and day, both counted from 0: day 31 is 1 February and day 334 is 1 December.
    // January is absent, as the run's start does not count as a month change.
    const std::vector<std::pair<int, int>> monthStarts{{1, 31},  {2, 59},   {3, 90},  {4, 120},
                                                       {5, 151}, {6, 181},  {7, 212}, {8, 243},
                                                       {9, 273}, {10, 304}, {11, 334}};
    EXPECT_EQ(child.monthStarts, monthStarts);

    ASSERT_EQ(child.outdoorTemps.size(), 35040u);
    CTemperatureHistogram expected{};
    for (const float t : child.outdoorTemps) {
        // Each quarter hour adds 0.25 h to its class. Multiples of 0.25 up to 8760 are exact in a
        // float, so the histograms can be compared for equality, and the classes add up to 35040 ×
        // 0.25 = 8760 h.
        expected[ExpectedClass(t)] += 0.25f;
    }
    const CTemperatureHistogram& classes = run.GetOutdoorTemperatureClasses();
    EXPECT_EQ(classes, expected);
    EXPECT_FLOAT_EQ(std::accumulate(classes.begin(), classes.end(), 0.0f), 8760.0f);

    const CResultFile file = ReadBack(run.GetOutputPath());
    EXPECT_EQ(file.zoneCount, 1);
    // A single zone gets no section for the whole building.
    EXPECT_EQ(SectionNames(file), std::vector<std::string>{"Kontor"});
    // Fatal, because front() below needs a launch to be there.
    ASSERT_EQ(f.test.Launcher().GetLaunches().size(), 1u);
    const CLaunch& launch = f.test.Launcher().GetLaunches().front();
    EXPECT_EQ(launch.program, GetExecutableFolder() / "tervak-viewer");
    EXPECT_EQ(launch.arguments, std::vector<std::string>{run.GetOutputPath()});
}

// The run reads the document's expert values as they were at its start.
TEST(YearSimulationRunTest, ThePreparationCopiesTheDocumentsExpertValues) {
    CRunFixture f;
    f.AddZone("Stue");
    f.document.GetExpert().Set(ExpertValue::BypassFactor, 0.375f);
    CYearSimulation& run = f.AddRun();
    run.Start(f.host);
    run.Step(1);
    // Changed after the preparing step, so a run that read the document directly would return 0.5.
    // Both values are exact in binary, which allows plain equality.
    f.document.GetExpert().Set(ExpertValue::BypassFactor, 0.5f);
    EXPECT_EQ(run.GetExpertValues().bypassFactor, 0.375f);
    EXPECT_EQ(run.GetRunKind(), RunKind::Year);
}

TEST(YearSimulationRunTest, TheOutdoorClassesFollowTheirBounds) {
    struct CCase {
        float t;
        std::size_t expected;
    };
    for (const CCase c : {CCase{-30.0f, 1},
                          {-30.01f, 0},
                          {69.5f, 100},
                          {70.0f, 100},
                          {75.0f, 100},
                          {20.0f, 51},
                          {19.99f, 50},
                          {68.99f, 99}}) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(TemperatureClass(c.t), c.expected);
        // Held against the same numbers, the search that gives the year test its expected
        // histogram is itself checked at the bounds.
        EXPECT_EQ(ExpectedClass(c.t), c.expected);
    }
}

TEST(YearSimulationRunTest, SummerTimeRunsFromAprilToOctober) {
    CRunFixture f;
    const CYearSimulation& run = f.AddRun();
    for (int month = 0; month < 12; ++month) {
        SCOPED_TRACE(month);
        // Months count from 0, so 3 is April and 9 is October, both included.
        EXPECT_EQ(run.IsDaylightSaving(month), month >= 3 && month <= 9 ? 1 : 0);
    }
}

// Connected zones that never settle take thirty passes in every step and the run then goes on;
// zones without a connection take one.
TEST(YearSimulationRunTest, ConnectedZonesAreSteppedAgainUpToThirtyPasses) {
    for (const bool connected : {false, true}) {
        SCOPED_TRACE(connected);
        CRunFixture f;
        std::vector<CRecordingChild*> children;
        for (const char* name : {"Stue", "Kjøkken"}) {
            CZone& zone = f.AddZone(name);
            if (connected) {
                f.AddToZone<CSwingingConnection>(zone).swing = 20000.0f;
            }
            children.push_back(&f.AddToZone<CRecordingChild>(zone));
        }
        CShortYearRun& run = f.AddRun<CShortYearRun>();
        run.Start(f.host);
        f.host.StepToEnd();
        const int passes = connected ? 30 : 1;
        for (const CRecordingChild* child : children) {
            // A day has 24 × 4 = 96 quarter hours; thirty passes in each make 2880 steps per
            // child.
            EXPECT_EQ(child->steps, 96 * passes);
        }
        // A single pass over unconnected zones leaves the counter at 0, not 1. Repeated passes do
        // not move the clock, so 96 steps are done either way.
        EXPECT_EQ(run.GetIteration(), connected ? 30 : 0);
        EXPECT_EQ(run.GetDoneSteps(), 96);
    }
}

// With every result flag cleared the building's section keeps only its page header.
TEST(YearSimulationRunTest, TwoZonesWriteTheBuildingSectionFirst) {
    CRunFixture f;
    f.AddZone("Stue");
    f.AddZone("Bad");
    CShortYearRun& run = f.AddRun<CShortYearRun>();
    for (int flag = 0; flag < CYearSimulation::kResultFlagCount; ++flag) {
        run.SetResultFlag(flag, 0);
    }
    run.Start(f.host);
    f.host.StepToEnd();

    const CResultFile file = ReadBack(run.GetOutputPath());
    EXPECT_EQ(file.zoneCount, 2);
    EXPECT_EQ(SectionNames(file), (std::vector<std::string>{"Alle soner", "Stue", "Bad"}));
    ASSERT_EQ(file.sections.front().items.size(), 1u);
    EXPECT_EQ(std::string(file.sections.front().items.front()->GetRuntimeClass()->className), "CHeader");
    // Filled although the cleared flags leave no table in the section to show it.
    EXPECT_FLOAT_EQ(run.GetBuildingTotals().heatedFloorArea, 50.0f) << "the totals come before the report";
}

TEST(YearSimulationRunTest, TheRunTakesItsPresenceFlagsFromTheZones) {
    CRunFixture f;
    CZone& zone = f.AddZone("Stue");
    f.AddToZone<zone_run::CHeatingDouble>(zone);
    zone_run::CVentilationDouble& ventilation = f.AddToZone<zone_run::CVentilationDouble>(zone);
    ventilation.coil = ventilation.coolingCoil = 1;
    CYearSimulation& run = f.AddRun();
    run.Start(f.host);
    // One step is enough, as the first one prepares the run and settles the flags.
    run.Step(1);
    EXPECT_EQ(run.HasRoomHeating(), zone.GetRunFlags().hasHeating);
    EXPECT_EQ(run.HasRoomCooling(), zone.GetRunFlags().hasCooling);
    EXPECT_EQ(run.HasHeatingCoils(), zone.GetRunFlags().hasHeatingCoil);
    EXPECT_EQ(run.HasCoolingCoils(), zone.GetRunFlags().hasCoolingCoil);
    // The sum pins two flags as set; without it the four comparisons would also hold if the run
    // and the zone both had only zeros.
    EXPECT_EQ(run.HasRoomHeating() + run.HasRoomCooling() + run.HasHeatingCoils() + run.HasCoolingCoils(), 2);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
