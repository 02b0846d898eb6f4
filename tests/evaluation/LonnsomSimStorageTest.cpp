// The profitability run in project XML, in the project document and in clipboard text.
#include "TiltakFixture.h"

#include "evaluation/LonnsomSim.h"
#include "platform/Archive.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace measure_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Checks the profitability run in project XML, in the archive and in clipboard text. DetailedRun
// supplies one run with settings that differ from the defaults, and ExpectSameRun compares what
// each carrier brings back. The archive and the clipboard keep all seven rates, while XML writes
// only those that belong to the chosen kind of rate. The rates are fractions that a float holds
// exactly, so plain equality works even after a trip through text.
CLonnsomSim& DetailedRun(CMeasureFixture& f) {
    CLonnsomSim& run = CLonnsomSim::Create(&f.document, f.Project());
    run.SetName("Lønnsomhet");
    run.SetComment("Med lån");
    run.SetDetailedRate(1);
    run.SetRates({3.5f, 30.0f, 4.25f, 5.5f, 22.0f, 1.75f, 2.5f});
    run.SetResultFlag(CLonnsomSim::kSavingsTable, 0);
    return run;
}

void ExpectSameRun(const CLonnsomSim& expected, const CLonnsomSim& actual, bool discountKept) {
    EXPECT_EQ(actual.GetNameText(), expected.GetNameText());
    EXPECT_EQ(actual.GetDetailedRate(), expected.GetDetailedRate());
    const CLonnsomSim::CRates& e = expected.GetRates();
    const CLonnsomSim::CRates& a = actual.GetRates();
    // When the discount rate was not carried over, the reading run must still have its default of
    // 4 and not the 3.5 of the original.
    EXPECT_EQ(a.discount, discountKept ? e.discount : 4.0f);
    EXPECT_EQ(a.equityShare, e.equityShare);
    EXPECT_EQ(a.equityInterest, e.equityInterest);
    EXPECT_EQ(a.loanInterest, e.loanInterest);
    EXPECT_EQ(a.taxDeduction, e.taxDeduction);
    EXPECT_EQ(a.inflation, e.inflation);
    EXPECT_EQ(a.energyInflation, e.energyInflation);
    EXPECT_EQ(actual.GetResultFlags(), expected.GetResultFlags());
}

TEST(LonnsomSimStorage, ProjectXmlWritesTheFiguresOfItsRateAndTheFourFlags) {
    CMeasureFixture f(false);
    CLonnsomSim& run = DetailedRun(f);
    const std::unique_ptr<XmlElem> element = run.WriteXml();
    EXPECT_EQ(element->GetName(), "profitsim");
    std::vector<std::pair<std::string, std::string>> attributes;
    // Skips the four attributes in front of the run's own, so the comparison starts at
    // equity_rate. There is no discount_rate in the list, because the run uses the detailed rate.
    for (std::size_t i = 4; i < element->GetAttributes().size(); ++i) {
        attributes.emplace_back(element->GetAttributes()[i]->GetName(),
                                element->GetAttributes()[i]->GetValue());
    }
    const std::vector<std::pair<std::string, std::string>> expected{
        {"equity_rate", "30.0"},         {"equity_interest", "4.25"},    {"loan_interest", "5.50"},
        {"tax_interest", "22.0"},        {"inflation", "1.75"},          {"energy_inflation", "2.50"},
        {"result_economy_table", "yes"}, {"result_savings_table", "no"}, {"result_input_doc_table", "yes"},
        {"result_input_tables", "yes"}};
    EXPECT_EQ(attributes, expected);
    EXPECT_EQ(run.WriteXmlV7(), nullptr);

    // A second fixture, so that the run found by name can only be the one read from the XML.
    CMeasureFixture g(false);
    ASSERT_EQ(g.ReadProject(f.ProjectXml()), 1);
    ExpectSameRun(run, static_cast<CLonnsomSim&>(g.Find("Lønnsomhet")), false);

    // With the direct rate the choice turns round: the discount rate of 3.5 is written and the six
    // detailed figures are left out, so the reader keeps its default share of 20 instead of 30.
    run.SetDetailedRate(0);
    CMeasureFixture h(false);
    ASSERT_EQ(h.ReadProject(f.ProjectXml()), 1);
    const auto& direct = static_cast<CLonnsomSim&>(h.Find("Lønnsomhet"));
    EXPECT_EQ(direct.GetDetailedRate(), 0);
    EXPECT_EQ(direct.GetRates().discount, 3.5f);
    EXPECT_EQ(direct.GetRates().equityShare, 20.0f) << "the detailed figures are not written";
}

TEST(LonnsomSimStorage, AValueOutOfRangeOrABadFlagStopsTheRead) {
    // Each element has a single bad attribute, so the refusal can have no other cause: numbers
    // above or below their range, and a flag that is neither yes nor no.
    for (const char* attributes :
         {R"(discount_rate="100.5")", R"(discount_rate="-10.5")", R"(equity_rate="-1")", R"(inflation="-11")",
          R"(result_savings_table="kanskje")"}) {
        SCOPED_TRACE(attributes);
        CMeasureFixture f(false);
        // The answer 0 means that reading the whole project failed, not just that the attribute
        // was skipped.
        EXPECT_EQ(f.ReadProject(HouseXml(std::string("<profitsim name=\"L\" ") + attributes + "/>")), 0);
        EXPECT_FALSE(f.Messages().empty());
    }
}

TEST(LonnsomSimStorage, ArchiveAndClipboardKeepEverySetting) {
    CMeasureFixture f(false);
    CLonnsomSim& run = DetailedRun(f);
    run.SetOutputPath("ut.tvo");
    {
        SCOPED_TRACE("archive");
        CArchive ar;
        run.Serialize(ar);
        CArchive in(ar.GetBytes(), f.test.Context().State<CClassRegistry>());
        // Made without a document or project, so the values compared can only be its own defaults
        // or come from the archive.
        CLonnsomSim loaded;
        loaded.Serialize(in);
        // Reading must take exactly what writing produced; a byte left over would shift whatever
        // follows the run in a document.
        EXPECT_EQ(in.BytesLeft(), 0u);
        ExpectSameRun(run, loaded, true);
        EXPECT_EQ(loaded.GetOutputPath(), "ut.tvo");
    }
    {
        SCOPED_TRACE("clipboard");
        const std::string text = run.GetClipboardText();
        // The output file, the flag for the detailed rate and the seven rates in the order of
        // CRates, each with its own number of decimals.
        EXPECT_NE(text.find("ut.tvo\n1\n3.50\n30.0\n4.25\n5.50\n22.0\n1.75\n2.50\n0\n"), std::string::npos);
        std::string_view rest = text;
        // Drops the first line, which ReadText does not expect.
        rest.remove_prefix(rest.find('\n') + 1);
        CLonnsomSim& pasted = CLonnsomSim::Create(&f.document, f.Project());
        ASSERT_TRUE(pasted.ReadText(rest));
        // ReadText has moved the view to the end, so no line of the text went unread.
        EXPECT_TRUE(rest.empty());
        ExpectSameRun(run, pasted, true);
    }
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace measure_test
