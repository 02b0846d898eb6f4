// The evaluation's two passes over the year: what each pass prepares the zones with, the first pass's
// totals, the start refusal without an included zone and the one section of the result file.
#include "EvaluationSimTestSupport.h"

#include "results/Header.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "services/Heating.h"
#include "ventilation/CAV.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;
using namespace evaluation_test;

// Records the flag of every year preparation of its zone.
class CFlagRecorder : public zone_run::CChildDouble {
public:
    CFlagRecorder() : CChildDouble(ElementType::IntGain) {}
    void InitYearRun(IZoneRun& run, int flag) override {
        flags.push_back(flag);
        CChildDouble::InitYearRun(run, flag);
    }
    std::vector<int> flags;
};

TEST(EvaluationSimRunTest, Tek17PreparesTheFirstPassWithTheZonesOwnInputsAndWritesOneSection) {
    CRunFixture f;
    CZone& a = f.AddZone("A");
    f.AddZone("B");
    auto& recorder = f.AddToZone<CFlagRecorder>(a);
    auto& run = f.AddRun<CEvaluationSim>();
    run.GetIncludedZones().SetIncluded(1, false);

    run.Start(f.host);
    EXPECT_EQ(f.host.StepToEnd(), 70081);
    EXPECT_EQ(recorder.flags, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(run.GetFirstPassTotals().heatedFloorArea, 25.0f) << "zone A alone";

    CClassRegistry registry;
    RegisterResultItemClasses(registry);
    std::string error;
    const std::optional<CResultFile> file = LoadResultFile(f.Output("aar.tvo"), registry, error);
    ASSERT_TRUE(file.has_value()) << error;
    ASSERT_EQ(file->sections.size(), 1u);
    EXPECT_EQ(file->sections[0].name, "A; ");
    const auto* header = dynamic_cast<const CHeader*>(file->sections[0].items.front().get());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetReportTitle(), "Evaluering Energiregler 2016");
}

// The ventilation's heat-loss number needs a year's air flows: a balanced system at the
// reference's 70 % recovers as the reference does.
TEST(EvaluationSimRunTest, Tek10OnTheStandardLocationGivesBothPassesTheSameNetEnergy) {
    CRunFixture f;
    f.project.SetBuildingType(0);
    CZone& zone = f.AddZone("Hus");
    CHeating::Create(&f.document, zone, -1);
    CCAV::Create(&f.document, zone, -1);
    auto& recorder = f.AddToZone<CFlagRecorder>(zone);
    auto& run = f.AddRun<CTestEvaluation>();
    run.SetRuleSet(RuleSet::kTek10);

    run.Start(f.host);
    f.host.StepToEnd();
    EXPECT_EQ(recorder.flags, (std::vector<int>{1, 1}));
    const CBuildingTotals& first = run.GetFirstPassTotals();
    EXPECT_GT(first.netEnergy[NetEnergyPost::kRoomHeating], 0.0f);
    EXPECT_EQ(first.netEnergy, run.Totals().netEnergy);

    const std::unique_ptr<CEvalTable> heatLoss = run.CheckHeatLossNumbers();
    const std::string ventilation = CellOf(*heatLoss, "Varmetapstall ventilasjon", 1);
    EXPECT_NE(ventilation, "0,00");
    EXPECT_EQ(ventilation, CellOf(*heatLoss, "Varmetapstall ventilasjon", 2));
}

TEST(EvaluationSimRunTest, AnEvaluationWithoutAnIncludedZoneDoesNotStart) {
    CRunFixture f;
    f.AddZone("A");
    auto& run = f.AddRun<CEvaluationSim>();
    run.GetIncludedZones().SetIncluded(0, false);
    run.Start(f.host);
    EXPECT_EQ(f.host.running, nullptr);
    EXPECT_EQ(f.host.messages, std::vector<std::string>{"Feil: Minst en sone må være med i evalueringen"});
}

// Frost protection takes its part of the included zones' heat recovery; zone B is left out.
TEST(EvaluationSimRunTest, TheHeatRecoveryRatioCountsTheIncludedZones) {
    CRunFixture f;
    CZone& a = f.AddZone("A");
    CZone& b = f.AddZone("B");
    auto& run = f.AddRun<CTestEvaluation>();
    run.GetIncludedZones().SetIncluded(1, false);
    run.TakeZones();
    a.GetYearSums() = {900.0f, 100.0f};
    b.GetYearSums() = {100.0f, 900.0f};
    run.ComputeResults();
    EXPECT_FLOAT_EQ(run.GetHeatRecoveryRatio(), 0.9f);
    a.GetYearSums() = {};
    run.ComputeResults();
    EXPECT_FLOAT_EQ(run.GetHeatRecoveryRatio(), 1.0f) << "no recovered heat";
}

} // namespace

} // namespace TERVAK_TEST_UNIT
