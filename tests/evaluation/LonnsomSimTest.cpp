// The profitability run: its rate, its years and what each is judged by, the project as it was after
// the run or a cancel, its tables, and its checks before the start.
#include "TiltakFixture.h"

#include "evaluation/LonnsomSim.h"
#include "model/FindItemByName.h"
#include "model/ValidationMessages.h"
#include "model/Zone.h"
#include "model/ZoneRunState.h"
#include "platform/Numbers.h"
#include "results/MultilineTable.h"
#include "results/ResultFile.h"
#include "results/Table.h"

#include <gtest/gtest.h>

#include <regex>

namespace measure_test {
namespace TERVAK_TEST_UNIT {
namespace {

// A profitability run whose years last `days` days.
class CShortProfitabilityRun : public CLonnsomSim {
public:
    using CLonnsomSim::CLonnsomSim;
    // Days in each simulated year. A whole year has 35040 steps, and a run goes through several
    // years, so most tests shorten them; a test that needs clear savings sets a higher number
    // before the start.
    int days = 2;
    // Counts the calls of StartYear, hence the years begun, not those completed.
    int years = 0;

protected:
    // The base prepares the year first and the short length is set after it, so that it is the
    // length that stands. The base's answer is passed on unchanged.
    bool StartYear() override {
        const bool ready = CLonnsomSim::StartYear();
        totalSteps = days * kQuartersPerDay;
        ++years;
        return ready;
    }
};

// The project owns the run, so the reference is valid only as long as the fixture. The output file
// lies in the test's own home folder.
CShortProfitabilityRun& AddRun(CMeasureFixture& f) {
    auto& run = f.Project().AddChild(std::make_unique<CShortProfitabilityRun>(&f.document, &f.Project()), -1);
    run.SetOutputPath((f.test.GetHome() / "lonnsomhet.tvo").string());
    return run;
}

// A measure with one copy of `target` that takes the item `item` of the target's database list.
CTiltak& BetterCopy(CMeasureFixture& f, const std::string& name, const std::string& target,
                    const char* item) {
    CTiltak& measure = f.AddMeasure(name);
    CInputPage& element = f.Find(target);
    CInputPage* copy = measure.AddAffectedObject(element, target + " (bedre)");
    // Without an item the copy stays equal to its target, a measure that changes nothing. The same
    // early return covers a target that gave no copy.
    if (copy == nullptr || item == nullptr) {
        return measure;
    }
    CDatabaseItem* better = nullptr;
    // Goes through the lists and keeps the first item found by that name, since the caller does
    // not say which list holds it.
    for (const auto& list : f.database->GetLists()) {
        better = better != nullptr ? better : FindItemByName(item, list);
    }
    EXPECT_NE(better, nullptr) << item;
    copy->SetDatabaseItem(better);
    return measure;
}

TEST(LonnsomSim, EffectiveRateIsTheDiscountRateOrFollowsFromTheSixFigures) {
    CLonnsomSim run;
    EXPECT_EQ(run.GetDiscountRate(), 4.0f);
    run.SetDetailedRate(1);
    // The rate that follows from the default figures, far below the plain default of 4.
    EXPECT_NEAR(run.GetDiscountRate(), 0.38073f, 1e-5f);
    CLonnsomSim::CRates rates;
    // With equity alone the loan and its tax deduction have no weight, and without inflation
    // nothing is subtracted. What is left is the interest on the equity, 5.
    rates.equityShare = 100.0f;
    rates.equityInterest = 5.0f;
    rates.inflation = 0.0f;
    rates.energyInflation = 0.0f;
    run.SetRates(rates);
    EXPECT_NEAR(run.GetDiscountRate(), 5.0f, 1e-5f);
}

TEST(LonnsomSim, RunsAReferenceYearOnePerEvaluatedMeasureAndOneWithoutTheAccepted) {
    struct CCase {
        int evaluatedMeasures;
        int acceptedMeasures;
        int entries;
    };
    // Two evaluated measures give 1 + 2 = 3 years. One evaluated and one accepted also give 3: the
    // reference, the measure, and the year without the accepted. With no measure only the
    // reference year runs. The reference is never an entry of its own.
    for (const CCase& c : {CCase{2, 0, 2}, CCase{1, 1, 2}, CCase{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.evaluatedMeasures) + " + " + std::to_string(c.acceptedMeasures));
        CMeasureFixture f;
        for (int i = 0; i < c.evaluatedMeasures + c.acceptedMeasures; ++i) {
            // Status 0 is a measure under evaluation and 1 an accepted one.
            f.AddMeasure(FormatString("T%d", i)).SetStatus(i < c.evaluatedMeasures ? 0 : 1);
        }
        CShortProfitabilityRun& run = AddRun(f);
        const int steps = f.Run(run);
        // The accepted measures share one year, however many they are.
        const int years = 1 + c.evaluatedMeasures + (c.acceptedMeasures > 0 ? 1 : 0);
        EXPECT_EQ(run.years, years);
        EXPECT_EQ(steps, 1 + years * run.days * kQuartersPerDay);
        EXPECT_EQ(run.GetEntryCount(), c.entries);
        // Having nothing to judge gives a message but is no failure: the run still completes and
        // writes its file.
        EXPECT_EQ(f.ShowedMessage("Ingen tiltak blir lønnsomhetsvurdert."), c.entries == 0);
        EXPECT_TRUE(std::filesystem::exists(run.GetOutputPath()));
    }
}

TEST(LonnsomSim, WholeYearsTake35040StepsEach) {
    CMeasureFixture f;
    f.AddMeasure("Vurderes");
    f.AddMeasure("Akseptert").SetStatus(CTiltak::kAccepted);
    CLonnsomSim& run = CLonnsomSim::Create(&f.document, f.Project());
    run.SetOutputPath((f.test.GetHome() / "lonnsomhet.tvo").string());
    // The reference, the evaluated measure and the accepted one: 3 * 35040 steps and one closing
    // call, 105121 in all.
    EXPECT_EQ(f.Run(run), 1 + 3 * 35040);
}

// The wall and the window each save energy; priced at 0.8 kr and 0.13 kg per kWh of electricity.
TEST(LonnsomSim, EachYearIsJudgedAgainstTheReference) {
    CMeasureFixture f;
    const CTiltak& wall = BetterCopy(f, "Vegg", "Fasade sør", kBetterWall);
    CTiltak& window = BetterCopy(f, "Vindu", "Vindu 1", kBetterPane);
    window.SetCosts(5000.0f, 0.0f, 20.0f);
    window.SetStatus(CTiltak::kAccepted);
    CShortProfitabilityRun& run = AddRun(f);
    // Two weeks instead of two days, to give savings large enough for the comparisons below.
    run.days = 14;
    f.Run(run);
    ASSERT_EQ(run.GetEntryCount(), 2);
    EXPECT_EQ(run.GetEntryName(0), "Vegg");
    EXPECT_EQ(run.GetEntryName(1), "Aksepterte tiltak");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(run.GetEntryName(i));
        const CLonnsomSim::CEntryResult& entry = run.GetEntryResult(i);
        EXPECT_GT(entry.energySaving, 1.0f);
        // The tolerance grows with the saving: for 100 kWh the cost must be 80 kr within 1, and
        // the CO2 below 13 kg within 1.
        EXPECT_NEAR(entry.costSaving, 0.8f * entry.energySaving, 0.01f * entry.energySaving);
        EXPECT_NEAR(entry.co2Saving, 0.13f * entry.energySaving, 0.01f * entry.energySaving);
    }
    const CLonnsomSim::CEntryResult& first = run.GetEntryResult(0);
    // Exact equality, because the run should get its figures from the measure's own methods with
    // the same saving and the default rate of 4.
    EXPECT_EQ(first.netPresentValue, wall.NetPresentValue(first.costSaving, 4.0f));
    EXPECT_EQ(first.ratio, wall.ProfitabilityRatio(first.costSaving, 4.0f));
    EXPECT_EQ(first.payback, wall.PaybackYears(first.costSaving, 4.0f));
    EXPECT_EQ(first.internalRate, wall.InternalRateOfReturn(first.costSaving));
    // The accepted measures are judged together as one combined measure. It is built here from the
    // window alone, the only accepted one.
    const CTiltak combined(std::vector<CTiltak*>{&window});
    EXPECT_EQ(run.GetEntryResult(1).netPresentValue,
              combined.NetPresentValue(run.GetEntryResult(1).costSaving, 4.0f));
}

struct CProjectState {
    std::string xml;
    std::vector<int> statuses;
    std::vector<Bytes> targets;
};

// Takes the project in three ways, since a run could leave a changed status or target behind. The
// archived bytes of the object behind each copy are compared besides the project's XML.
CProjectState StateOf(CMeasureFixture& f) {
    CProjectState state{f.ProjectXml(), {}, {}};
    std::vector<CInputPage*> measures;
    f.Project().GetMeasures(measures);
    for (CInputPage* measure : measures) {
        state.statuses.push_back(static_cast<CTiltak*>(measure)->GetStatus());
        for (const auto& copy : measure->GetChildren()) {
            state.targets.push_back(CMeasureFixture::Archive(*copy->GetMeasure()));
        }
    }
    return state;
}

TEST(LonnsomSim, TheProjectIsAsBeforeAfterTheRunAndAfterACancelInAnyYear) {
    // No cancel for -1; otherwise a cancel at the first step, in the second year or in the third.
    // A year lasts 2 * kQuartersPerDay steps here, so 5 steps beyond that falls in the year of the
    // evaluated wall, and 10 steps beyond twice that in the year without the accepted measures.
    for (const int cancelAfter : {-1, 1, 2 * kQuartersPerDay + 5, 2 * 2 * kQuartersPerDay + 10}) {
        SCOPED_TRACE(cancelAfter);
        CMeasureFixture f;
        BetterCopy(f, "Vegg", "Fasade sør", kBetterWall);
        BetterCopy(f, "Vindu", "Vindu 1", kBetterPane).SetStatus(CTiltak::kAccepted);
        // A copy equal to its target, so restoring is also tried for a measure that changes
        // nothing.
        BetterCopy(f, "Tak", "Tak", nullptr).SetStatus(CTiltak::kAccepted);
        CShortProfitabilityRun& run = AddRun(f);
        const CProjectState before = StateOf(f);
        f.host.cancelAfter = cancelAfter;
        f.Run(run);
        const CProjectState after = StateOf(f);
        EXPECT_EQ(after.statuses, before.statuses);
        EXPECT_EQ(after.targets, before.targets);
        EXPECT_EQ(after.xml, before.xml);
        EXPECT_FALSE(f.Project().HoldsMeasureValues());
        // Only the run that was not cancelled leaves a result file.
        EXPECT_EQ(std::filesystem::exists(run.GetOutputPath()), cancelAfter < 0);
    }
}

// The program's stop just before the step that would end the last year: no step more, no result
// file, no viewer, and the project as before. The steps are counted by a whole run first.
TEST(LonnsomSim, AStopBeforeTheLastStepWritesNothing) {
    CMeasureFixture f;
    BetterCopy(f, "Vegg", "Fasade sør", kBetterWall);
    BetterCopy(f, "Vindu", "Vindu 1", kBetterPane).SetStatus(CTiltak::kAccepted);
    CShortProfitabilityRun& run = AddRun(f);
    const int calls = f.Run(run);
    // The counting run has written its file, which must go, or the check after the stop would find
    // it.
    ASSERT_TRUE(std::filesystem::remove(run.GetOutputPath()));
    // Taken after the first run, so that its launches are not held against the stopped one.
    const std::size_t launched = f.test.Launcher().GetLaunches().size();
    const CProjectState before = StateOf(f);
    run.Start(f.host);
    // One call fewer than the whole run needed. Each must answer 1, which means that the run wants
    // to go on.
    for (int call = 1; call < calls; ++call) {
        ASSERT_EQ(run.Step(1), 1) << call;
    }
    run.Cancel();
    // After the cancel the next step answers 0 at once, although it would otherwise have been the
    // one that ends the last year.
    EXPECT_EQ(run.Step(1), 0);
    EXPECT_FALSE(std::filesystem::exists(run.GetOutputPath()));
    EXPECT_EQ(f.test.Launcher().GetLaunches().size(), launched);
    const CProjectState after = StateOf(f);
    EXPECT_EQ(after.statuses, before.statuses);
    EXPECT_EQ(after.xml, before.xml);
}

// The tables of the written section, by title, with their row counts (the head row left out).
std::vector<std::pair<std::string, int>> Tables(CLonnsomSim& run) {
    CResultFile file;
    run.WriteOutput(file);
    EXPECT_EQ(file.zoneCount, 1);
    EXPECT_EQ(file.sections.size(), 1u);
    // The access with at() throws when no section was written, so the test fails there instead of
    // reading past the end.
    EXPECT_EQ(file.sections.at(0).name, "Alle soner");
    std::vector<std::pair<std::string, int>> tables;
    for (const auto& item : file.sections.at(0).items) {
        // Items that are not tables are skipped, so positions in this list differ from those in
        // the section's items.
        if (const auto* table = dynamic_cast<const CTable*>(item.get())) {
            tables.emplace_back(table->GetTitle(), table->GetRows() - 1);
        }
    }
    return tables;
}

TEST(LonnsomSim, AnOverlappingMeasureGetsNoRowsButItsInputTable) {
    CMeasureFixture f;
    BetterCopy(f, "Vegg", "Fasade sør", kBetterWall).SetStatus(CTiltak::kAccepted);
    BetterCopy(f, "Vegg igjen", "Fasade sør", kBetterWall);
    BetterCopy(f, "Vindu", "Vindu 1", kBetterPane);
    CShortProfitabilityRun& run = AddRun(f);
    f.Run(run);
    // The second wall measure has the same target as the accepted one and gets no year. The three
    // are the reference, the window and the year without the accepted; without the overlap there
    // would be four.
    EXPECT_EQ(run.years, 3);
    // Economy and savings have a row for the window and one for the accepted measures. The summary
    // also leaves out the overlapping measure, while the three tables at the end are one for each
    // measure, the overlapping one included.
    const std::vector<std::pair<std::string, int>> expected{{"Økonomiske verdier", 2},
                                                            {"Årlige besparelser", 2},
                                                            {"Sammendrag inndata tiltak", 2},
                                                            {"Inndata lønnsomhetssimulering", 3},
                                                            {"Inndata Tiltak", 6},
                                                            {"Inndata Tiltak", 6},
                                                            {"Inndata Tiltak", 6}};
    EXPECT_EQ(Tables(run), expected);
    CResultFile file;
    run.WriteOutput(file);
    // Position 0 is not a table, so the tables start at 1: economy, savings, summary, settings.
    const auto& economy = static_cast<const CTable&>(*file.sections[0].items[1]);
    EXPECT_EQ(economy.GetCell(1, 0), "Vindu");
    EXPECT_EQ(economy.GetCell(2, 0), "Aksepterte tiltak");
    EXPECT_EQ(economy.GetCell(0, 4), "Internrente");
    const auto& summary = static_cast<const CTable&>(*file.sections[0].items[3]);
    // The measure under evaluation comes before the accepted one, although the accepted wall was
    // added first.
    EXPECT_EQ(summary.GetCell(1, 0), "Vindu (under vurdering)");
    EXPECT_EQ(summary.GetCell(2, 0), "Vegg (akseptert)");
    EXPECT_EQ(summary.GetCell(2, 1), "10000 kr");
}

// The cells of the economics, savings and summary tables and of the settings table: each number
// with a decimal comma, each with its unit.
TEST(LonnsomSim, EveryNumberOfItsTablesTakesTheDecimalComma) {
    CMeasureFixture f;
    BetterCopy(f, "Vindu", "Vindu 1", kBetterPane);
    CShortProfitabilityRun& run = AddRun(f);
    run.SetDetailedRate(1);
    // Figures with decimals, so that a wrong separator or a wrong number of decimals shows in the
    // text.
    run.SetRates({4.0f, 20.5f, 3.3f, 5.13f, 28.0f, 2.5f, 3.75f});
    f.Run(run);
    CResultFile file;
    run.WriteOutput(file);
    const CResultList& items = file.sections.at(0).items;
    struct CColumn {
        std::size_t item;
        int column;
        const char* pattern;
    };
    // Each entry gives the item's position, the column and the form its cells must have. A leading
    // minus is allowed where a value can turn negative, such as a saving.
    const CColumn numbers[] = {
        {1, 1, "-?[0-9]+ kr"},      {1, 2, "-?[0-9]+,[0-9]{2}"}, {1, 3, "-?[0-9]+,[0-9] år"},
        {1, 4, "-?[0-9]+,[0-9] %"}, {2, 1, "-?[0-9]+ kWh"},      {2, 2, "-?[0-9]+ kr"},
        {2, 3, "-?[0-9]+ kg"},      {3, 1, "[0-9]+ kr"},         {3, 2, "[0-9]+ år"},
        {3, 3, "-?[0-9]+ kr/år"},
    };
    for (const CColumn& c : numbers) {
        const auto& table = dynamic_cast<const CTable&>(*items.at(c.item));
        for (int row = 1; row < table.GetRows(); ++row) {
            SCOPED_TRACE(table.GetTitle() + " " + table.GetCell(row, 0));
            // The match covers the whole cell, so a decimal point, a missing unit or an extra
            // digit fails it.
            EXPECT_TRUE(std::regex_match(table.GetCell(row, c.column), std::regex(c.pattern)))
                << table.GetCell(row, c.column);
        }
    }
    const auto& settings = dynamic_cast<const CTable&>(*items.at(4));
    ASSERT_EQ(settings.GetTitle(), "Inndata lønnsomhetssimulering");
    const std::pair<const char*, const char*> rows[] = {
        {"Andel egenkapital", "20,5 %"},  {"Avkastning egenkapital", "3,3 %"},
        {"Effektiv lånerente", "5,13 %"}, {"Skattefradrag lånerenter", "28,0 %"},
        {"Generell inflasjon", "2,50 %"}, {"Inflasjon energivarer", "3,75 %"},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].first);
        // The six figures begin at row 2, after the head row and one row before them.
        EXPECT_EQ(settings.GetCell(static_cast<int>(i) + 2, 0), rows[i].first);
        EXPECT_EQ(settings.GetCell(static_cast<int>(i) + 2, 1), rows[i].second);
    }
    // Writing again without a new run is enough, since the settings table follows the current
    // settings. The direct rate takes row 2 in place of the six figures.
    run.SetDetailedRate(0);
    CResultFile plain;
    run.WriteOutput(plain);
    const auto& rate = dynamic_cast<const CTable&>(*plain.sections.at(0).items.at(4));
    EXPECT_EQ(rate.GetCell(2, 0), "Kalkulasjonsrente");
    EXPECT_EQ(rate.GetCell(2, 1), "4,00 %");
}

TEST(LonnsomSim, LongListsContinueInFurtherTables) {
    struct CCase {
        int evaluatedMeasures;
        int acceptedMeasures;
        std::vector<int> economyRows;
        std::vector<int> summaryRows;
    };
    // An economy table holds 32 rows and a summary table 31. With 69 evaluated and one accepted
    // measure both lists have 70 rows: 32 + 32 + 6 and 31 + 31 + 8.
    for (const CCase& c : {CCase{33, 0, {32, 1}, {31, 2}}, CCase{69, 1, {32, 32, 6}, {31, 31, 8}}}) {
        SCOPED_TRACE(c.evaluatedMeasures);
        CMeasureFixture f(false);
        for (int i = 0; i < c.evaluatedMeasures + c.acceptedMeasures; ++i) {
            f.AddMeasure(FormatString("T%d", i)).SetStatus(i < c.evaluatedMeasures ? 0 : 1);
        }
        f.Project().AddChild(std::make_unique<CZone>(&f.document, &f.Project()), -1).SetName("Sone");
        CShortProfitabilityRun& run = AddRun(f);
        // The second case runs 71 years, the reference, 69 measures and the accepted one, so a
        // year is cut to a single day.
        run.days = 1;
        // Otherwise there would be one more table for every measure, and these would be sorted
        // among the economy tables below.
        run.SetResultFlag(CLonnsomSim::kInputTables, 0);
        f.Run(run);
        std::vector<int> economy;
        std::vector<int> summary;
        for (const auto& [title, rows] : Tables(run)) {
            (title == "Sammendrag inndata tiltak" ? summary : economy).push_back(rows);
        }
        // The economy tables come before the savings tables, so the first half is the economy's:
        // of four tables the first two remain.
        economy.resize(economy.size() / 2); // the savings tables have the same rows
        EXPECT_EQ(economy, c.economyRows);
        EXPECT_EQ(summary, c.summaryRows);
    }
}

TEST(LonnsomSim, ValidationForTheRunCountsTheMeasures) {
    struct CCase {
        int evaluatedMeasures;
        int acceptedMeasures;
        int mode;
        std::vector<int> messages;
    };
    // No measures is an error only in mode 3; mode 0 accepts it. The limits are counted
    // separately: 255 evaluated and 256 accepted pass together, while one more of either kind
    // gives a single message.
    for (const CCase& c :
         {CCase{0, 0, 3, {MeasureMessage::kNoMeasures.id}}, CCase{0, 0, 0, {}}, CCase{255, 256, 3, {}},
          CCase{256, 0, 3, {MeasureMessage::kTooMany.id}}, CCase{0, 257, 3, {MeasureMessage::kTooMany.id}}}) {
        SCOPED_TRACE(std::to_string(c.evaluatedMeasures) + " + " + std::to_string(c.acceptedMeasures));
        CMeasureFixture f(false);
        for (int i = 0; i < c.evaluatedMeasures + c.acceptedMeasures; ++i) {
            f.AddMeasure("T").SetStatus(i < c.evaluatedMeasures ? 0 : 1);
        }
        CLonnsomSim& run = CLonnsomSim::Create(&f.document, f.Project());
        CErrorList errors;
        run.Validate(errors, c.mode);
        std::vector<int> messages;
        for (const auto& record : errors) {
            EXPECT_EQ(record->GetValue(), 0);
            messages.push_back(record->GetMessageId());
        }
        EXPECT_EQ(messages, c.messages);
    }
}

TEST(LonnsomSim, MoreMeasuresThanTheListsHoldStopTheRunBeforeItsFirstYear) {
    CMeasureFixture f(false);
    // One more than the 255 evaluated measures that the validation accepts.
    for (int i = 0; i < 256; ++i) {
        f.AddMeasure("T");
    }
    CShortProfitabilityRun& run = AddRun(f);
    // The run ends on its first call, before any year has begun.
    EXPECT_EQ(f.Run(run), 1);
    EXPECT_EQ(run.years, 0);
    EXPECT_TRUE(f.ShowedMessage("For mange tiltak"));
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace measure_test
