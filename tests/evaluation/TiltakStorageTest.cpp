// The measure in project XML, in the project document and in clipboard text, and its input table.
#include "TiltakFixture.h"

#include "envelope/ConstrPage.h"
#include "model/ElementType.h"
#include "platform/Archive.h"
#include "results/MultilineTable.h"
#include "services/SolarPanel.h"
#include "ventilation/CAV.h"
#include "ventilation/VAV.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

namespace measure_test {
namespace TERVAK_TEST_UNIT {
namespace {

// An accepted measure that saves 5000 kr of maintenance a year, with a better wall and the panel.
CTiltak& WallMeasure(CMeasureFixture& f) {
    CTiltak& measure = f.AddMeasure("Etterisolering");
    measure.SetComment("Utvendig");
    measure.SetCosts(25000.0f, -5000.0f, 30.0f);
    measure.SetStatus(CTiltak::kAccepted);
    measure.AddAffectedObject(f.Find("Fasade sør"), "Fasade sør (Sone 1)");
    measure.AddAffectedObject(f.Find("Solceller"), "Solceller");
    return measure;
}

void ExpectSameMeasure(CMeasureFixture& f, const CTiltak& expected, const CTiltak& actual) {
    EXPECT_EQ(actual.GetNameText(), expected.GetNameText());
    EXPECT_EQ(actual.GetComment(), expected.GetComment());
    EXPECT_EQ(actual.GetInvestment(), expected.GetInvestment());
    EXPECT_EQ(actual.GetMaintenance(), expected.GetMaintenance());
    EXPECT_EQ(actual.GetLifespan(), expected.GetLifespan());
    ASSERT_EQ(actual.GetChildren().size(), 2u);
    EXPECT_EQ(actual.GetChildren()[0]->GetMeasure(), &f.Find("Fasade sør"));
    EXPECT_NE(dynamic_cast<CSolarPanel*>(actual.GetChildren()[1].get()), nullptr);
    EXPECT_EQ(actual.GetChildren()[1]->GetMeasure(), &f.Find("Solceller"));
}

TEST(TiltakStorage, ProjectXmlAndArchiveGiveTheMeasureBack) {
    CMeasureFixture f;
    const CTiltak& measure = WallMeasure(f);
    const std::unique_ptr<XmlElem> element = f.AddMeasure("x").WriteXml();
    EXPECT_EQ(element->GetName(), "measure");
    const std::string xml = f.ProjectXml();
    EXPECT_NE(xml.find(R"(status="accepted" investment="25000" maintenance="-5000" lifespan="30.0")"),
              std::string::npos);
    {
        SCOPED_TRACE("project XML");
        CMeasureFixture g(false);
        ASSERT_EQ(g.ReadProject(xml), 1);
        const auto& read = static_cast<CTiltak&>(g.Find("Etterisolering"));
        EXPECT_EQ(read.GetStatus(), CTiltak::kAccepted);
        ExpectSameMeasure(g, measure, read);
    }
    {
        SCOPED_TRACE("archive");
        CMeasureFixture g(false);
        g.LoadProject(CMeasureFixture::Archive(f.Project()));
        const auto& read = static_cast<CTiltak&>(g.Find("Etterisolering"));
        EXPECT_EQ(read.GetStatus(), CTiltak::kAccepted);
        ExpectSameMeasure(g, measure, read);
    }
}

TEST(TiltakStorage, ReadingPicksTheCopysClassByTag) {
    CMeasureFixture f;
    ASSERT_EQ(f.ReadProject(HouseXml(R"(<measure name="Ny" status="evaluated">
      <solarpanel name="PV"/>
      <ventilation name="V1" type="VAV"/>
      <ventilation name="V2" type="balansert"/>
    </measure>)")),
              1);
    std::vector<CInputPage*> measures;
    f.Project().GetMeasures(measures);
    ASSERT_EQ(measures.size(), 1u);
    const auto& copies = measures[0]->GetChildren();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_NE(dynamic_cast<CSolarPanel*>(copies[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<CVAV*>(copies[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<CCAV*>(copies[2].get()), nullptr);
}

TEST(TiltakStorage, ReadingStopsAtTheFirstFailureWithItsMessage) {
    struct CCase {
        const char* measure;
        const char* message;
    };
    const CCase cases[] = {
        {R"(<measure name="M"><facade name="F"/><vindu name="V"/><roof name="T"/></measure>)",
         "Feil ved lesing av xml-fil: Ukjent tag ('vindu')"},
        {R"(<measure name="M" maintenance="-100001"/>)", "Tillatt intervall for variabelen 'maintenance'"},
        {R"(<measure name="M" lifespan="101"/>)", "Tillatt intervall for variabelen 'lifespan'"},
        {R"(<measure name="M"><facade name="F" measure_id="fasade#999"/></measure>)",
         "Feil ved lesing av xml-fil: Referanse til ukjent tiltak (fasade#999)"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.measure);
        CMeasureFixture f(false);
        EXPECT_EQ(f.ReadProject(HouseXml(c.measure)), 0);
        EXPECT_TRUE(f.ShowedMessage(c.message)) << ::testing::PrintToString(f.Messages());
    }
}

TEST(TiltakStorage, StatusWordsAreExactAndMaintenanceSavingsReadBack) {
    for (const auto& [word, status] :
         {std::pair{"accepted", 1}, {"evaluated", 0}, {"Accepted", 0}, {"", 0}}) {
        SCOPED_TRACE(word);
        CMeasureFixture f;
        ASSERT_EQ(f.ReadProject(HouseXml(std::string(R"(<measure name="M" maintenance="-5000" status=")") +
                                         word + R"("/>)")),
                  1);
        const auto& measure = static_cast<CTiltak&>(f.Find("M"));
        EXPECT_EQ(measure.GetStatus(), status);
        EXPECT_EQ(measure.GetMaintenance(), -5000.0f);
    }
}

TEST(TiltakStorage, ArchiveRefusesAStatusOtherThanZeroOrOne) {
    CMeasureFixture f;
    CTiltak& measure = f.AddMeasure("M");
    Bytes bytes = CMeasureFixture::Archive(measure);
    const std::size_t status = bytes.size() - 16; // the status, then three floats
    ASSERT_EQ(bytes[status], 0);
    bytes[status] = 2;
    CArchive ar(bytes, f.test.Context().State<CClassRegistry>());
    CTiltak loaded;
    EXPECT_THROW(loaded.Serialize(ar), CArchiveException);
}

// Pasting into a project that has only the wall's target: the panel copy cannot link and goes.
TEST(TiltakStorage, PastedMeasureKeepsOnlyLinkedCopiesAndComesUnderEvaluation) {
    CMeasureFixture f;
    const std::string clipboard = WallMeasure(f).GetClipboardText();
    std::string_view text = clipboard;
    ASSERT_EQ(text.substr(0, 3), "25\n");
    text.remove_prefix(3);
    EXPECT_NE(text.find("25000.00\n-5000.00\n30.00\n2\n"), std::string_view::npos);

    std::string house = HouseXml();
    const std::size_t panel = house.find("  <solarpanel");
    house.erase(panel, house.find('\n', panel) + 1 - panel);
    CMeasureFixture g(false);
    ASSERT_EQ(g.ReadProject(house), 1);
    CTiltak& pasted = g.AddMeasure("");
    ASSERT_TRUE(pasted.ReadText(text));
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(pasted.GetNameText(), "Etterisolering");
    EXPECT_EQ(pasted.GetStatus(), CTiltak::kEvaluated);
    EXPECT_EQ(pasted.GetMaintenance(), -5000.0f);
    ASSERT_EQ(pasted.GetChildren().size(), 1u);
    EXPECT_EQ(pasted.GetChildren()[0]->GetMeasure(), &g.Find("Fasade sør"));
}

TEST(TiltakStorage, PastedTextWithACopyOfAnotherKindIsMalformed) {
    CMeasureFixture f;
    for (const char* type : {"1", "14", "21", "25", "x"}) {
        SCOPED_TRACE(type);
        std::string text = std::string("M\n\n\n1.00\n0.00\n15.00\n1\n") + type + "\nK\n\n\n0\n";
        std::string_view view = text;
        CTiltak& pasted = f.AddMeasure("");
        EXPECT_FALSE(pasted.ReadText(view));
    }
}

TEST(TiltakStorage, InputTableListsStatusAndCosts) {
    CMeasureFixture f;
    const std::unique_ptr<CMultilineTable> table = WallMeasure(f).MakeInputTable();
    EXPECT_EQ(table->GetTitle(), "Inndata Tiltak");
    const std::vector<std::pair<std::string, std::string>> rows{
        {"Beskrivelse", "Verdi"},
        {"Navn:", "Etterisolering"},
        {"Kommentar", "Utvendig"},
        {"Status for tiltaket", "Akseptert"},
        {"Investeringskostnad", "25000 kr"},
        {"Endring i vedlikeholdskostnader", "-5000 kr/år"},
        {"Tiltakets levetid", "30 år"}};
    ASSERT_EQ(table->GetRows(), static_cast<std::int32_t>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(table->GetCell(static_cast<std::int32_t>(r), 0), rows[r].first);
        EXPECT_EQ(table->GetCell(static_cast<std::int32_t>(r), 1), rows[r].second);
    }
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace measure_test
