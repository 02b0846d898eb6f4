// The passive-house evaluation as a run: what keeps it from starting, one pass over the year with
// every zone on standard values, and one report section of the included zones.
#include "simulation/RunTestSupport.h"

#include "evaluation/PassivSim.h"
#include "results/EvalTable.h"
#include "results/Header.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "services/SolarPanel.h"
#include "simulation/KeyFigures.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;

// Indices for SetBuildingType. In these tests the first makes the lighting requirement part of the
// report, the second is a dwelling and leaves it out.
constexpr int kOffice = 3;
constexpr int kSmallHouse = 0;

// Keeps the order of the items, header included, so an index into the titles is also an index into
// section.items.
std::vector<std::string> TitlesOf(const CResultSection& section) {
    std::vector<std::string> titles;
    for (const auto& item : section.items) {
        titles.push_back(item->GetTitle());
    }
    return titles;
}

// Zones A and B, only B included, run through the year.
struct CPassiveRunFixture {
    // Has to come first, as the zones and the run below are references into what it creates.
    CRunFixture f;
    CZone& a = f.AddZone("A");
    CZone& b = f.AddZone("B");
    CPassivSim& run = f.AddRun<CPassivSim>();

    CPassiveRunFixture() {
        // Index 0 is zone A, the first one added.
        run.GetIncludedZones().SetIncluded(0, false);
        run.Start(f.host);
        calls = f.host.StepToEnd();
    }
    // Set to 0 before the constructor body runs, so the count assigned there is kept.
    int calls = 0;
};

TEST(PassivSimRunTest, WithoutAnIncludedZoneTheRunDoesNotStart) {
    CRunFixture f;
    f.AddZone("A");
    auto& run = f.AddRun<CPassivSim>();
    run.GetIncludedZones().SetIncluded(0, false);
    run.Start(f.host);
    // The run must not be left registered with the host after the refusal, and the message is the
    // one thing the user gets.
    EXPECT_EQ(f.host.running, nullptr);
    EXPECT_EQ(f.host.messages, std::vector<std::string>{std::string(kPassiveNoZoneText)});
}

TEST(PassivSimRunTest, OnePassOnStandardValuesJudgesTheIncludedZonesInOneSection) {
    CPassiveRunFixture x;
    // One preparing call plus 35040 steps, which is 365 times 96. A second pass over the year
    // would roughly double the count.
    EXPECT_EQ(x.calls, 35041) << "one pass: the first call prepares";
    // Zone A is excluded and is still switched, so inclusion decides what is judged and not what
    // is simulated.
    EXPECT_EQ(x.a.IsNormativeMode(), 1) << "every zone runs on the category's standard values";
    EXPECT_EQ(x.run.GetRunKind(), RunKind::PassiveHouse);
    EXPECT_EQ(x.run.GetBuildingTotals().heatedFloorArea, 25.0f) << "zone B alone";
    const CKeyFigureBlock& keys = x.f.test.Context().State<CKeyFigureBlock>();
    EXPECT_EQ(keys.values[KeyFigures::kHeatedFloorArea], 25.0f);

    CClassRegistry registry;
    // The result items have to be registered before loading, so that the file's items can be
    // created again from their classes.
    RegisterResultItemClasses(registry);
    std::string error;
    const std::optional<CResultFile> file = LoadResultFile(x.f.Output("aar.tvo"), registry, error);
    ASSERT_TRUE(file.has_value()) << error;
    ASSERT_EQ(file->sections.size(), 1u);
    const CResultSection& section = file->sections.front();
    EXPECT_EQ(section.name, "B; ");
    const auto* header = dynamic_cast<const CHeader*>(section.items.front().get());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetReportTitle(), "Evaluering passivhus");
    const std::vector<std::string> titles = TitlesOf(section);
    const std::vector<std::string> expected{"Resultater av evalueringen", "Varmetapsbudsjett", "Energiytelse",
                                            "Minstekrav enkeltkomponenter",
                                            "Passivhusstandarden og byggeforskrifter"};
    // Guards both the iterator range up to begin() + 6 and the fixed indices into the items
    // further down.
    ASSERT_GT(titles.size(), 6u);
    // Position 0 is the header, so the comparison starts at the second title and covers five.
    EXPECT_EQ(std::vector<std::string>(titles.begin() + 1, titles.begin() + 6), expected);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Referanseinformasjon beregning"), 1);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Krav til energibehov belysning"), 0) << "a dwelling";

    const auto* summary = dynamic_cast<const CEvalTable*>(section.items[1].get());
    ASSERT_NE(summary, nullptr);
    const auto* heatLoss = dynamic_cast<const CEvalTable*>(section.items[2].get());
    ASSERT_NE(heatLoss, nullptr);
    EXPECT_EQ(summary->GetMark(1), heatLoss->GetMark(0)) << "the summary shows the heat-loss verdict";
    // The second row of the summary repeats the first row of the heat-loss table, where mark 1
    // stands for met and 0 for not met.
    EXPECT_EQ(summary->GetMark(1), x.run.GetVerdicts().heatLoss ? 1 : 0);
}

TEST(PassivSimRunTest, OutsideDwellingsTheLightingPowerAndItsNoteEnterTheReport) {
    CPassiveRunFixture x;
    // The building type, lighting power and level are changed after the run has ended. WriteOutput
    // has to pick them up when it judges the kept results, with no new pass over the year.
    ASSERT_TRUE(x.f.project.SetBuildingType(kOffice));
    x.run.SetLightingPower(6.5f);
    x.run.SetLevel(1);
    CResultFile file;
    x.run.WriteOutput(file);
    ASSERT_EQ(file.sections.size(), 1u);
    const auto* header = dynamic_cast<const CHeader*>(file.sections.front().items.front().get());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetReportTitle(), "Evaluering lavenergihus");
    const CKeyFigureBlock& keys = x.f.test.Context().State<CKeyFigureBlock>();
    EXPECT_EQ(keys.values[KeyFigures::kLightingPower], 6.5f);
    EXPECT_EQ(keys.values[KeyFigures::kLightingGain], 6.5f);
    const std::vector<std::string> titles = TitlesOf(file.sections.front());
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Krav til energibehov belysning"), 1);
    // Item 3 is the energy performance table, as the title order in the test above shows.
    const auto* energy = dynamic_cast<const CEvalTable*>(file.sections.front().items[3].get());
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->GetCell(3, 1), "6,5 W/m²");

    // The lighting power of 6.5 is still set on the run, so a different key figure afterwards
    // shows that it is ignored for dwellings. keys refers to the shared block and sees the second
    // report's values.
    ASSERT_TRUE(x.f.project.SetBuildingType(kSmallHouse));
    CResultFile dwelling;
    x.run.WriteOutput(dwelling);
    EXPECT_NE(keys.values[KeyFigures::kLightingPower], 6.5f) << "dwellings keep the category's value";
}

TEST(PassivSimRunTest, ThePanelsElectricityUsedInTheBuildingIsTheIncludedAreasShare) {
    CRunFixture f;
    f.AddZone("A");
    f.AddZone("B");
    CSolarPanel& panel = CSolarPanel::Create(&f.document, f.project, -1);
    CSolarPanelValues v = panel.GetValues();
    v.snowCover = 0;
    panel.SetValues(v);
    auto& run = f.AddRun<CPassivSim>();
    run.GetIncludedZones().SetIncluded(0, false);
    run.Start(f.host);
    f.host.StepToEnd();
    // Has to be read before the next call, which overwrites solarUsed with the figure for the
    // whole building.
    const float share = run.GetBuildingTotals().solarUsed;
    run.ComputeSolarPanelBalance();
    const float whole = run.GetBuildingTotals().solarUsed;
    // Without this the comparison below would also hold for 0 and 0.
    EXPECT_GT(whole, 0.0f) << "the standard gains need electricity";
    // The two zones are created alike and one is included, so the share is half of the whole.
    EXPECT_FLOAT_EQ(share, whole * 0.5f);
}

TEST(PassivSimRunTest, WithoutFloorAreaEveryAreaVerdictIsNotMet) {
    CPassiveRunFixture x;
    CZoneValues values = x.b.GetValues();
    // The area is removed after the run, so the judging in WriteOutput meets a zero area. A
    // requirement per square metre has no value then and must come out as not met.
    values.floorArea = 0.0f;
    x.b.SetValues(values);
    CResultFile file;
    x.run.WriteOutput(file);
    EXPECT_FALSE(x.run.GetVerdicts().heatLoss);
    EXPECT_FALSE(x.run.GetVerdicts().energyPerformance);
    EXPECT_FALSE(x.run.GetVerdicts().All());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
