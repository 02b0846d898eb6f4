// The evaluation's section: which tables and notes the rule set and the building bring, in which
// order, the summary's rows and marks, and the TEK17 tables of the first pass.
#include "EvaluationSimTestSupport.h"

#include "platform/Numbers.h"
#include "results/Header.h"
#include "services/SolarPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace evaluation_test;

// Category numbers handed to the fixture; they decide which notes and tables the report brings.
constexpr int kSmallHouse = 0;
constexpr int kFlats = 1;
constexpr int kOffice = 3;

// Titles that several tests look for, matched in full, so a changed character in the report's
// wording makes a positive check fail and lets a check for absence pass unnoticed.
const std::string kSummary = "Resultater av evalueringen";
const std::string kFlexibleHeating = "Krav til energifleksible varmeløsninger (§14-4 (2))";
const std::string kMeters = "Krav til formålsdelte energimålere (§14-2 (6))";
const std::string kPipes = "Krav til isolering av rør, utstyr og kanaler (§14-3 (2))";
const std::string kChimney = "Krav til løsninger for energiforsyning i småhus (§14-4 (4))";
const std::string kSolarFactor = "Krav til solfaktor for solutsatte fasader";
const std::string kPanels = "Solcellepanel (PV-system)";
const std::string kBudget = "Energibudsjett reelle verdier (§14-2 (5))";
const std::string kDelivered = "Levert energi til bygningen (beregnet)";

struct CReportFixture : CEvaluationFixture {
    CReportFixture(int ruleSet, int category, float floorArea)
        : CEvaluationFixture(ruleSet, category, floorArea) {
        AddEnergy();
    }
    // The section's item titles after the header.
    std::vector<std::string> Titles() {
        // The list is emptied so that the positions read by the tests belong to one report. This
        // destroys the earlier items, so a pointer or reference into them must not be used after
        // another call.
        items.clear();
        run.BuildReport(items, "A; ");
        std::vector<std::string> titles;
        // Item 0 is the header and is skipped, so title i belongs to item i + 1.
        for (std::size_t i = 1; i < items.size(); ++i) {
            titles.push_back(items[i]->GetTitle());
        }
        return titles;
    }
    // The summary follows the header directly. Titles or Has must have run first, since at throws
    // on an empty list, and the cast throws if another kind of item stands there.
    const CEvalTable& Summary() const { return dynamic_cast<const CEvalTable&>(*items.at(1)); }
    bool Has(const std::string& title) {
        // The titles are held in a local because each Titles call returns a new vector, and begin
        // and end must come from the same one. The call also rebuilds items, so Has replaces the
        // report that Summary reads.
        const std::vector<std::string> titles = Titles();
        return std::find(titles.begin(), titles.end(), title) != titles.end();
    }
    CResultList items;
};

const std::vector<std::string> kKeyFigureTables{"Dokumentasjon av sentrale inndata (1)",
                                                "Dokumentasjon av sentrale inndata (2)",
                                                "Dokumentasjon av sentrale inndata (3)", "Inndata bygning"};

// The first list is taken by value and extended, which leaves the shared key figure list unchanged
// for the next test.
std::vector<std::string> With(std::vector<std::string> titles, const std::vector<std::string>& tail) {
    titles.insert(titles.end(), tail.begin(), tail.end());
    return titles;
}

TEST(EvaluationSimReportTest, ATek17OfficeShowsTheFrameMinimumSupplyNotesAndRealValues) {
    CReportFixture f(RuleSet::kTek17, kOffice, 1200.0f);
    // The whole list is compared, so an extra, missing or moved item fails here. The floor area of
    // 1200 m² brings in the note on flexible heating.
    EXPECT_EQ(f.Titles(),
              With({kSummary, "Energiramme (§14-2 (1), samlet netto energibehov)", "Minstekrav (§14-3)",
                    "Energiforsyning (§14-4 (1))", kMeters, kPipes, kFlexibleHeating, kBudget, kDelivered},
                   kKeyFigureTables));
    const auto* header = dynamic_cast<const CHeader*>(f.items.front().get());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetReportTitle(), "Evaluering Energiregler 2016");
    EXPECT_EQ(header->GetLines()[7].find("A; ") != std::string::npos, true);
    EXPECT_EQ(Column(f.Summary(), 0),
              (std::vector<std::string>{"Energiramme", "Minstekrav", "Luftmengder ventilasjon",
                                        "Energiforsyning", "Samlet evaluering"}));
    EXPECT_EQ(f.Summary().GetCell(0, 0), "Evaluering av");
    EXPECT_EQ(f.Summary().GetCell(0, 1), "Beskrivelse");
    // A reference to the run's verdicts, read after Titles because building the report is what
    // runs the checks.
    const CEvaluationVerdicts& v = f.run.GetVerdicts();
    const int overall = CEvaluationSim::OverallVerdict(RuleSet::kTek17, false, v);
    // The header and the last row both carry the overall verdict; the four marks between them
    // follow the order of the checks in column 0.
    EXPECT_EQ(f.Summary().GetMarks(),
              (std::vector<std::int32_t>{overall, v.frame, v.minimum, v.airFlows, v.supply, overall}));
    EXPECT_EQ(overall, 1);
    f.Figure(13) = 2.0f; // n50 above 1.5
    // The summary built earlier still holds the old marks, so the report is built again to judge
    // the new figure. One failed check pulls down the overall verdict in the first and last marks.
    f.Titles();
    EXPECT_EQ(f.Summary().GetMarks(), (std::vector<std::int32_t>{0, 1, 0, 1, 1, 0})) << "the minimum fails";

    // The limit is exclusive: exactly 1000 m² does not bring the note.
    CReportFixture small(RuleSet::kTek17, kOffice, 1000.0f);
    EXPECT_FALSE(small.Has(kFlexibleHeating)) << "1000 m² or less";
}

TEST(EvaluationSimReportTest, NotesFollowTheCategoryAndRuleSet) {
    {
        CReportFixture f(RuleSet::kTek17, kFlats, 1200.0f);
        const std::vector<std::string> titles = f.Titles();
        EXPECT_EQ(titles.at(1), "Energitiltak (§14-2 (2))") << "dwellings show the measures";
        EXPECT_EQ(titles.at(2), "Omfordeling energitiltak (§14-2 (2), varmetapstall)");
        EXPECT_TRUE(f.Has(kMeters));
        // Has has just rebuilt the items, and position 7 here is title 6, because the header takes
        // position 0.
        EXPECT_EQ(f.items.at(7)->GetTitle(), kMeters);
        EXPECT_EQ(dynamic_cast<const CTable&>(*f.items.at(7)).GetCell(1, 0).substr(0, 12), "Boligblokker");
        EXPECT_TRUE(f.Has(kFlexibleHeating));
        EXPECT_FALSE(f.Has(kChimney));
        EXPECT_EQ(Column(f.Summary(), 0).front(), "Energitiltak");
    }
    {
        // The area is the same 1200 m² that brings the flexible heating note for flats and
        // offices, so its absence here comes from the category.
        CReportFixture f(RuleSet::kTek17, kSmallHouse, 1200.0f);
        EXPECT_TRUE(f.Has(kChimney));
        EXPECT_FALSE(f.Has(kMeters));
        EXPECT_FALSE(f.Has(kFlexibleHeating)) << "never for small houses";
    }
    {
        CReportFixture f(RuleSet::kTek10, kOffice, 1200.0f);
        const std::vector<std::string> titles = f.Titles();
        // TEK10 has the measures, their redistribution and the solar factor, but none of the notes
        // on meters and pipes and no real-value tables.
        EXPECT_EQ(titles, With({kSummary, "Energitiltak (§14-3 (1))",
                                "Omfordeling energitiltak (§14-3 (3), varmetapstall)",
                                "Energiramme (§14-4, samlet netto energibehov)", "Minstekrav (§14-5)",
                                kSolarFactor, "Energiforsyning (§14-7)"},
                               kKeyFigureTables));
        EXPECT_EQ(f.Summary().GetCell(2, 1).find("§14-3 (3)") != std::string::npos, true);
    }
    {
        CReportFixture f(RuleSet::kTek07, kOffice, 1200.0f);
        EXPECT_FALSE(f.Has("Energiforsyning (§14-7)"));
        // TEK07 has a heat loss frame row and no energy supply row, in line with the missing
        // supply table above.
        EXPECT_EQ(Column(f.Summary(), 0),
                  (std::vector<std::string>{"Energitiltak", "Varmetapsramme", "Energiramme", "Minstekrav",
                                            "Luftmengder ventilasjon", "Samlet evaluering"}));
    }
}

TEST(EvaluationSimReportTest, TheSolarPanelTableNeedsPanelsAndShowsItsFigureWithADecimalComma) {
    CReportFixture f(RuleSet::kTek17, kOffice, 1200.0f);
    // Checked before a panel is added, so the table's later appearance is due to the panel.
    EXPECT_FALSE(f.Has(kPanels));
    CSolarPanel& panel = CSolarPanel::Create(&f.document, f.project, -1);
    f.run.AddPanel(panel);
    // 24000 kWh over 1200 m² gives the 20,0 kWh/m² quoted in the note.
    f.run.FirstPass().solarUsed = 24000.0f;
    const std::vector<std::string> titles = f.Titles();
    // Stops the test if the table is not there, because the cast and cell below rely on title 9
    // being item 10.
    ASSERT_EQ(titles.at(9), kPanels);
    EXPECT_EQ(
        dynamic_cast<const CTable&>(*f.items.at(10)).GetCell(1, 0),
        "Energiproduksjonen fra solcellepaneler tilsvarer 20,0 kWh/m² (når denne er større enn 20 kWh/m² "
        "økes energirammen med 10 kWh/m²)");
}

TEST(EvaluationSimReportTest, TheRealValuesTablesShowTheFirstPass) {
    CReportFixture f(RuleSet::kTek17, kOffice, 1000.0f);
    CBuildingTotals& first = f.run.FirstPass();
    // The figures agree with each other: the heat pump shares are 6000 / 40000 = 0.15 and 1000 /
    // 5000 = 0.2, and the last entry is the sum of the posts.
    first.netEnergy = {40000, 0, 5000, 0, 0, 0, 0, 0, 0, 45000};
    first.heatPump = {6000, 0, 1000, 2000, 0, 0, 0, 0};
    first.heatPumpShare = {0.15f, 0.0f, 0.2f};
    first.heatedFloorArea = 1000.0f;
    // The run's own totals differ from the first pass on purpose; a table that read them would
    // show 10000 kWh of room heating instead of 40000.
    f.run.Totals().netEnergy = {10000, 0, 1000, 0, 0, 0, 0, 0, 0, 11000};
    // A copy and not a reference, so that the comparison at the end can notice a change made while
    // the tables are built.
    const CBuildingTotals second = f.run.Totals();

    const std::unique_ptr<CTable> budget = f.run.BuildRealValuesBudgetTable();
    EXPECT_EQ(budget->GetCell(0, 0), "Energipost");
    EXPECT_EQ(budget->GetCell(1, 0), "1a Romoppvarming");
    EXPECT_EQ(budget->GetCell(1, 1), "40000 kWh");
    EXPECT_EQ(budget->GetCell(1, 2), "40,0 kWh/m²");
    EXPECT_EQ(Column(*budget, 0).back(), "Totalt netto energibehov inkl. avtrekksvarmepumpe");
    EXPECT_EQ(budget->GetCell(11, 1), "7000 kWh") << "the heat pump's heat shows positive";
    // The sum of 45000 less 7000 of delivered heat plus 2000 to run the pump gives 40000 kWh. That
    // the heat shows as positive in its row does not change that it is subtracted.
    EXPECT_EQ(budget->GetCell(13, 1), "40000 kWh");

    const std::unique_ptr<CTable> delivered = f.run.BuildRealValuesDeliveredTable();
    ASSERT_NE(delivered, nullptr);
    CEnergy& energy = dynamic_cast<CEnergy&>(*f.project.GetEnergySupply());
    // The expected text comes from the energy supply's own rows for the first pass, so this checks
    // which totals the table uses and how it formats them, not the delivered amount itself.
    EXPECT_EQ(delivered->GetCell(1, 1), FormatDecimalComma("%.0f kWh", energy.GetDeliveredRows(first)[0]));
    EXPECT_EQ(f.run.Totals().netEnergy, second.netEnergy) << "the run's own totals stay";
    EXPECT_EQ(f.run.Totals().heatPump, second.heatPump);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
