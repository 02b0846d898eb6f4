// The energy frame: the net energy per m² of heated floor area against the frame of the rule set and
// category, with the area term, the contamination addition and the TEK17 solar bonus.
#include "EvaluationSimTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace evaluation_test;

// Category numbers as the fixture and ComputeEnergyFrame take them. They are plain ints, so a
// renumbering on that side compiles and makes the rows below test another building category.
constexpr int kSmallHouse = 0;
constexpr int kOffice = 3;
constexpr int kHospital = 6;
constexpr int kNursingHome = 7;
constexpr int kLightIndustry = 12;

// A TEK17 office of 1000 m² whose posts make 115 kWh/m².
struct CFrameFixture : CEvaluationFixture {
    CFrameFixture() : CEvaluationFixture(RuleSet::kTek17, kOffice, 1000.0f) {
        // Nine posts in kWh followed by their sum: 30000 + 10000 + ... + 7000 = 115000. Over 1000
        // m² each 1000 kWh shows as 1,0 kWh/m², and the sum lands exactly on the office frame of
        // 115, so a small increase tips the verdict.
        run.Totals().netEnergy = {30000, 10000, 5000, 20000, 2000, 25000, 11000, 5000, 7000, 115000};
    }
};

TEST(EvaluationSimFrameTest, TheSummedPostsMeetTheFrameAtOneDecimal) {
    CFrameFixture f;
    std::unique_ptr<CEvalTable> table = f.run.CheckEnergyFrame();
    EXPECT_EQ(table->GetTitle(), "Energiramme (§14-2 (1), samlet netto energibehov)");
    EXPECT_EQ(Column(*table, 1),
              (std::vector<std::string>{"30,0 kWh/m²", "10,0 kWh/m²", "5,0 kWh/m²", "20,0 kWh/m²",
                                        "2,0 kWh/m²", "25,0 kWh/m²", "11,0 kWh/m²", "5,0 kWh/m²",
                                        "7,0 kWh/m²", "115,0 kWh/m²", "115,0 kWh/m²"}));
    EXPECT_EQ(table->GetCell(10, 0), "Totalt beregnet energibehov");
    EXPECT_EQ(table->GetCell(11, 0), "Forskriftskrav netto energibehov");
    EXPECT_EQ(f.run.GetVerdicts().frame, 1);
    // One mark for the header and one for each of the eleven rows; a total equal to the frame
    // still passes.
    EXPECT_EQ(table->GetMarks(), std::vector<std::int32_t>(12, 1));

    // Only the post is raised, while the stored sum in the last entry stays at 115000. The verdict
    // can turn only if the check adds up the posts itself: 115050 / 1000 = 115.05, which is 115.1
    // at one decimal.
    f.run.Totals().netEnergy[NetEnergyPost::kRoomHeating] += 50.0f;
    table = f.run.CheckEnergyFrame();
    EXPECT_EQ(f.run.GetVerdicts().frame, 0) << "115.05 rounds above 115.0";
    EXPECT_EQ(table->GetMarks(), std::vector<std::int32_t>(12, 0)) << "every row and the header fail";
}

TEST(EvaluationSimFrameTest, TheExtractAirHeatPumpsHeatCountsAgainstThePosts) {
    CFrameFixture f;
    // The first three entries are heat delivered, 6000 + 0 + 1000 = 7000 kWh, and the fourth is
    // the 2000 kWh that drives the pump. The compared total becomes 115 - 7 + 2 = 110 kWh/m².
    f.run.Totals().heatPump = {6000, 0, 1000, 2000, 0, 0, 0, 0};
    const std::unique_ptr<CEvalTable> table = f.run.CheckEnergyFrame();
    // The pump adds two rows, which moves the total from row 10 to row 12, so the row count is
    // settled before cells are read by index.
    ASSERT_EQ(table->GetRows(), 14);
    EXPECT_EQ(table->GetCell(10, 0), "Levert avtrekksvarmepumpe ihht. tillegg N");
    EXPECT_EQ(table->GetCell(10, 1), "-7,0 kWh/m²");
    EXPECT_EQ(table->GetCell(11, 0), "Energibruk til drift av avtrekksvarmepumpe");
    EXPECT_EQ(table->GetCell(11, 1), "2,0 kWh/m²");
    EXPECT_EQ(table->GetCell(12, 0), "Totalt netto energibehov inkl. avtrekksvarmepumpe");
    EXPECT_EQ(table->GetCell(12, 1), "110,0 kWh/m²");
    EXPECT_EQ(f.run.GetVerdicts().frame, 1);
}

TEST(EvaluationSimFrameTest, FramesByRuleSetCategoryAreaContaminationAndSolarUse) {
    struct CCase {
        int ruleSet;
        int category;
        float frameArea;
        float contamination;
        float solarPerArea;
        float frame;
    };
    // NaN spreads through arithmetic, so the expected plain 225 shows that an unknown share adds
    // nothing at all.
    const float nan = std::nanf("");
    // The small-house rows fit a base plus 1600 / area: for TEK17 100 + 1600 / 160 = 110 and 100 +
    // 1600 / 200 = 108, while area 0 drops the term instead of dividing by zero. The TEK17
    // hospital gains 0.4 per unit of contamination, 225 + 0.4 * 50 = 245, but 0.1 still counts as
    // none and 0.2 gives 225.08. The TEK17 office gets its 10 extra at exactly 20 of solar use,
    // not at 19.99.
    const CCase cases[] = {
        {RuleSet::kTek07, kSmallHouse, 160.0f, 0.0f, 0.0f, 135.0f},
        {RuleSet::kTek10, kSmallHouse, 160.0f, 0.0f, 0.0f, 130.0f},
        {RuleSet::kTek17, kSmallHouse, 160.0f, 0.0f, 0.0f, 110.0f},
        {RuleSet::kTek07, kSmallHouse, 200.0f, 0.0f, 0.0f, 133.0f},
        {RuleSet::kTek10, kSmallHouse, 200.0f, 0.0f, 0.0f, 128.0f},
        {RuleSet::kTek17, kSmallHouse, 200.0f, 0.0f, 0.0f, 108.0f},
        {RuleSet::kTek07, kHospital, 500.0f, 50.0f, 0.0f, 325.0f},
        {RuleSet::kTek10, kHospital, 500.0f, 50.0f, 0.0f, 317.5f},
        {RuleSet::kTek17, kHospital, 500.0f, 50.0f, 0.0f, 245.0f},
        {RuleSet::kTek17, kHospital, 500.0f, 0.1f, 0.0f, 225.0f},
        {RuleSet::kTek17, kHospital, 500.0f, 0.2f, 0.0f, 225.08f},
        {RuleSet::kTek17, kHospital, 500.0f, nan, 0.0f, 225.0f},
        {RuleSet::kTek17, kLightIndustry, 500.0f, 25.0f, 0.0f, 145.0f},
        {RuleSet::kTek10, kNursingHome, 500.0f, 100.0f, 0.0f, 250.0f},
        {RuleSet::kTek17, kOffice, 500.0f, 0.0f, 20.0f, 125.0f},
        {RuleSet::kTek17, kOffice, 500.0f, 0.0f, 19.99f, 115.0f},
        {RuleSet::kTek10, kOffice, 500.0f, 0.0f, 40.0f, 150.0f},
        {RuleSet::kTek07, kOffice, 500.0f, 0.0f, 40.0f, 165.0f},
        {RuleSet::kTek17, kSmallHouse, 0.0f, 0.0f, 0.0f, 100.0f},
    };
    for (const CCase& c : cases) {
        // The expectation below does not stop the loop, so the trace is what tells which row
        // failed.
        SCOPED_TRACE(testing::Message()
                     << "rule set " << c.ruleSet << ", category " << c.category << ", area " << c.frameArea
                     << ", share " << c.contamination << ", solar " << c.solarPerArea);
        EXPECT_FLOAT_EQ(CEvaluationSim::ComputeEnergyFrame(c.ruleSet, c.category, c.frameArea,
                                                           c.contamination, c.solarPerArea),
                        c.frame);
    }
}

// The given area changes the area term alone; the panels' first-pass use raises the frame.
TEST(EvaluationSimFrameTest, TheTableTakesTheGivenAreaAndTheFirstPassSolarUse) {
    CEvaluationFixture f(RuleSet::kTek17, kSmallHouse, 160.0f);
    f.run.Totals().netEnergy[NetEnergyPost::kRoomHeating] = 1600.0f;
    f.run.SetGivenArea(1, 200.0f);
    // Solar use is divided by the heated floor area: 3200 / 160 = 20 reaches the bonus, whereas
    // the given 200 m² would make 16 and miss it. The frame is then 100 + 1600 / 200 + 10 = 118.
    f.run.FirstPass().solarUsed = 3200.0f;
    const std::unique_ptr<CEvalTable> table = f.run.CheckEnergyFrame();
    EXPECT_EQ(table->GetCell(1, 1), "10,0 kWh/m²") << "the posts by the heated floor area";
    EXPECT_EQ(CellOf(*table, "Forskriftskrav netto energibehov", 1), "118,0 kWh/m²");
    f.run.contamination = 100.0f;
    EXPECT_EQ(CellOf(*f.run.CheckEnergyFrame(), "Forskriftskrav netto energibehov", 1), "118,0 kWh/m²")
        << "a small house has no contamination addition";
}

// A building without heated floor area shows 0 per m² and fails, never "nan".
TEST(EvaluationSimFrameTest, NoFloorAreaFailsWithoutNotANumber) {
    CFrameFixture f;
    // The posts keep their kWh, so a plain division would give infinity. Zero per m² lies below
    // the frame, so the failing verdict has to come from the missing area and not from the
    // comparison.
    f.Figure(KeyFigures::kHeatedFloorArea) = 0.0f;
    const std::unique_ptr<CEvalTable> table = f.run.CheckEnergyFrame();
    EXPECT_EQ(table->GetCell(1, 1), "0,0 kWh/m²");
    EXPECT_EQ(f.run.GetVerdicts().frame, 0);
    EXPECT_EQ(table->GetMark(0), 0);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
