// The project as the root of project XML and of the version-7 export: what is written, that an
// exported project reads back equal, and the messages that stop a read.
#include "ProjectTestElements.h"

#include "evaluation/Tiltak.h"
#include "model/ElementXmlReaders.h"
#include "model/Expert.h"
#include "model/XmlFields.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace testing_project;
using testing_model::AddElement;

namespace {

// Reads `text` into the fixture's project: ReadXml's result.
int Read(CProjectFixture& f, const std::string& text) {
    XmlDoc xml;
    xml.LoadText(text);
    // The context is built on the fixture's application context, whose readers the fixture's
    // constructor registered; without them the child tags would be unknown.
    CXmlReadContext context = f.Reader();
    return f.project.ReadXml(xml, context);
}

// Supplies the building type that a read requires, so a test's outcome depends only on the
// attributes and children it passes. Both are inserted as raw XML and must already be quoted and
// escaped.
std::string Project(const std::string& attributes, const std::string& children = {}) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tervak_project name=\"P\" "
           "building_type=\"Kontorbygg\" " +
           attributes + ">" + children + "</tervak_project>";
}

// A project with every kind of content the writer handles.
void Fill(CProjectFixture& f) {
    f.document.SetUserName("bruker");
    f.document.SetCompanyName("Firma AS");
    f.project.SetName("Skolen på haugen");
    // The line break, quotes, ampersand and angle brackets must be escaped on writing, or the
    // comment would not read back equal.
    f.project.SetComment("Linje 1\r\n<Importmelding: \"x\" & y>");
    f.project.SetPerson("Åse Ørn");
    f.project.SetBuildingType(9);
    // A value with one decimal, so that it can be compared exactly after the round trip.
    f.project.SetUnits(2.5f);
    // Fills every text the project holds, including those beyond the part that goes into XML, so a
    // test can see where the writer stops.
    for (int i = 0; i < kDocumentationTextCount; ++i) {
        f.project.SetDocumentationText(i, "dok " + std::to_string(i));
    }
    f.climate.SetName("Oslo");
    f.document.GetExpert().Set(ExpertValue::AccLayerConductance, 0.05f);
    f.document.GetExpert().Set(ExpertValue::BypassFactor, 0.3f);
    // The order of the additions fixes the child indexes the tests use: 0 supply, 1 zone, 2 solar
    // panel, 3 measure, 4 year simulation.
    AddElement(f.project, ElementType::Energy, "Energiforsyning");
    CTestZone& zone = AddZone(f.project, "Gymsal", 412.5f);
    CInputPage& wall = AddElement(zone, ElementType::Wall, "Sørvegg");
    AddElement(wall, ElementType::Window, "Vindu");
    AddElement(f.project, ElementType::SolarPanel, "PV");
    CTiltak& measure = CTiltak::Create(&f.document, f.project, -1);
    measure.SetName("Etterisolering");
    CInputPage& copy = AddElement(measure, ElementType::Wall, "Sørvegg (tiltak)");
    // The copy refers to the wall in the zone, which therefore has to exist first. In XML this
    // link is carried by the copy's measure key.
    copy.LinkToModel(&wall);
    AddElement(f.project, ElementType::YearSim, "Årssimulering");
}

TEST(ProjectXml, WrittenProjectReadsBackEqual) {
    CProjectFixture f;
    Fill(f);
    const std::string text = XmlText(f.project.WriteXml());

    // A second fixture receives the text, so whatever matches must have come through the XML and
    // not from shared state.
    CProjectFixture g;
    // Stops the test on a failed read, since the lines further down index into the loaded
    // children.
    ASSERT_EQ(Read(g, text), 1);
    EXPECT_TRUE(g.Messages().empty());
    ExpectSameTree(f.project, g.project);
    EXPECT_EQ(g.project.GetPerson(), "Åse Ørn");
    EXPECT_EQ(g.project.GetBuildingType(), 9);
    EXPECT_EQ(g.project.GetUnits(), 2.5f);
    EXPECT_EQ(g.climate.GetNameText(), "Oslo");
    EXPECT_EQ(g.document.GetExpert(), f.document.GetExpert());
    for (int i = 0; i < kXmlDocumentationTexts; ++i) {
        EXPECT_EQ(g.project.GetDocumentationText(i), f.project.GetDocumentationText(i));
    }
    EXPECT_EQ(g.project.GetDocumentationText(45), ""); // only 45 texts go into XML
    // Child 3 is the measure and its child 0 the copied wall; child 1 is the zone and its child 0
    // the original wall.
    const CInputPage& loadedCopy = *g.project.GetChildren()[3]->GetChildren()[0];
    const CInputPage& loadedWall = *g.project.GetChildren()[1]->GetChildren()[0];
    // Compares addresses: the link must lead to the wall loaded into this project, which shows
    // that the key was resolved after reading and not merely kept as text.
    EXPECT_EQ(loadedCopy.GetMeasure(), &loadedWall);
}

TEST(ProjectXml, RootAttributesAndElementsInTheirOrder) {
    CProjectFixture f;
    Fill(f);
    const std::unique_ptr<XmlElem> root = f.project.WriteXml();
    EXPECT_EQ(root->GetName(), "tervak_project");
    EXPECT_EQ(AttributeNames(*root),
              (std::vector<std::string>{"id", "name", "comment", "measure_id", "person", "units",
                                        "building_type", "user", "company"}));
    EXPECT_EQ(ReadXmlString(*root, "id"), "prosjekt#0");
    EXPECT_EQ(ReadXmlString(*root, "units"), "2.5");
    // The building type is held as an index and written as a name: 9 becomes "Idrettsbygg".
    EXPECT_EQ(ReadXmlString(*root, "building_type"), "Idrettsbygg");
    EXPECT_EQ(ReadXmlString(*root, "user"), "bruker");
    EXPECT_EQ(ReadXmlString(*root, "company"), "Firma AS");
    // The project's own children come first in their order, followed by the climate, the expert
    // values and the documentation, which are not children of the project. The indexes 6 and 7
    // below rest on this.
    EXPECT_EQ(ChildTags(*root),
              (std::vector<std::string>{"energy_supply", "zone", "solarpanel", "measure", "yearsim",
                                        "climate", "expert_val", "input_documentation"}));
    const XmlElem& expert = *root->GetChild(6);
    EXPECT_EQ(ReadXmlString(expert, "thermal_cond_acc_layer"), "0.05");
    const XmlElem& documentation = *root->GetChild(7);
    EXPECT_EQ(documentation.GetAttributeCount(), kXmlDocumentationTexts);
    // Text i was filled with "dok i", so these three checks tie attribute names to the indexes 0,
    // 24 and 44, the first, the middle and the last of the 45 written.
    EXPECT_EQ(ReadXmlString(documentation, "area_wall"), "dok 0");
    EXPECT_EQ(ReadXmlString(documentation, "setpoint_temp_cooling"), "dok 24");
    EXPECT_EQ(ReadXmlString(documentation, "horizon_factor"), "dok 44");
}

TEST(ProjectXml, Version7ExportKeepsItsOwnFormat) {
    CProjectFixture f;
    Fill(f);
    const std::unique_ptr<XmlElem> root = f.project.WriteXmlV7();
    // Unlike project XML, this format has no units or building type on its root, and its expert
    // values are in "global_vars".
    EXPECT_EQ(AttributeNames(*root),
              (std::vector<std::string>{"id", "name", "comment", "measure_id", "person", "user", "company"}));
    EXPECT_EQ(ChildTags(*root),
              (std::vector<std::string>{"energy_supply", "zone", "solarpanel", "measure", "yearsim",
                                        "climate", "global_vars", "input_documentation"}));
    const XmlElem& expert = *root->GetChild(6);
    // Each expert value has a fixed number of decimals here: 0.05 with one decimal becomes "0.1",
    // and 0.3 with two becomes "0.30". Project XML keeps 0.05.
    EXPECT_EQ(ReadXmlString(expert, "thermal_cond_acc_layer"), "0.1");
    EXPECT_EQ(ReadXmlString(expert, "bypass_cooling_coil"), "0.30");
    EXPECT_EQ(ReadXmlString(*root->GetChild(1), "area"),
              ""); // the test zone writes its area in project XML only
}

TEST(ProjectXml, UnitsReadBackOverTheRangeThePageAccepts) {
    // The values lie at and just inside the limits 1 and 1000. Rounded to one decimal, 1.04
    // becomes 1.0 and 999.96 becomes 1000.0, both still accepted on reading; the tolerance of 0.05
    // covers that rounding.
    for (const float units : {1.0f, 1.04f, 1.5f, 999.96f, 1000.0f}) {
        SCOPED_TRACE(units);
        CProjectFixture f;
        f.project.SetUnits(units);
        CProjectFixture g;
        EXPECT_EQ(Read(g, XmlText(f.project.WriteXml())), 1);
        EXPECT_NEAR(g.project.GetUnits(), units, 0.05f);
    }
}

TEST(ProjectXml, RootNameInAnyLetterCaseAndUnitsKeptWhenAbsent) {
    CProjectFixture f;
    ASSERT_EQ(Read(f, "<?xml version=\"1.0\"?>\n<TERVAK_Project building_type=\"Småhus\" person=\"Per\"/>"),
              1);
    // The text has no units, so the new project's value of 1 must remain.
    EXPECT_EQ(f.project.GetUnits(), 1.0f);
    EXPECT_EQ(f.project.GetPerson(), "Per");
    EXPECT_EQ(f.project.GetBuildingType(), 0);
    EXPECT_EQ(f.project.GetNameText(), "");
}

TEST(ProjectXml, ReadsThatStopWithAMessage) {
    const std::string range =
        "Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'units' (tervak_project) "
        "er: 1,00 - 1000,00";
    const std::string category =
        "Feil ved lesing av xml-fil: Ukjent bygningskategori (variabel 'building_type')";
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    // Each text has one fault. The limits are tested from outside with 0 and 1001. The category,
    // unlike the root name, must match in letter case, and a missing category gives the same
    // message as an unknown one.
    const Case cases[] = {
        {"units 0", Project("units=\"0\""), range},
        {"units 1001", Project("units=\"1001\""), range},
        {"units a word", Project("units=\"mange\""),
         "Feil ved lesing av xml-fil: Verdien 'mange' for variabelen 'units' (tervak_project) er ikke ett tall"},
        {"a category in other letter case",
         "<?xml version=\"1.0\"?><tervak_project building_type=\"kontorbygg\"/>", category},
        {"no category", "<?xml version=\"1.0\"?><tervak_project/>", category},
        {"an unknown tag", Project("", "<notes/>"), "Feil ved lesing av xml-fil: Ukjent tag ('notes')"},
        {"another root", "<?xml version=\"1.0\"?><project/>",
         "Feil ved lesing av xml-fil: Filen må starte med en <tervak_project> tag"},
        {"no root", "<?xml version=\"1.0\"?>",
         "Feil ved lesing av xml-fil: Filen må starte med en <tervak_project> tag"},
        {"a measure copy of no element", Project("", "<measure><facade measure_id=\"fasade#77\"/></measure>"),
         "Feil ved lesing av xml-fil: Referanse til ukjent tiltak (fasade#77)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CProjectFixture f;
        EXPECT_EQ(Read(f, c.text), 0);
        std::vector<std::string> shown = f.Messages();
        // Messages can arrive by the message box or through the document. Joining both lists
        // before comparing them with a single text proves that the fault is reported exactly once,
        // by either way.
        for (const std::string& message : f.document.GetMessages()) {
            shown.push_back(message);
        }
        EXPECT_EQ(shown, std::vector<std::string>{c.message});
    }
}

TEST(ProjectXml, AReaderThatFailsEndsTheReadAndKeepsWhatWasRead) {
    CProjectFixture f;
    // A has no area and is accepted. B is added and named before its area of -1 is rejected, so it
    // stays in the project, and C is never reached.
    const std::string children = "<zone name=\"A\"/><zone name=\"B\" area=\"-1\"/><zone name=\"C\"/>";
    EXPECT_EQ(Read(f, Project("", children)), 0);
    EXPECT_EQ(testing_model::ChildNames(f.project), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(f.Messages().size(), 1u);
}

// The documentation and the expert values report a bad value but do not end the read.
TEST(ProjectXml, DocumentationAndExpertValuesDoNotEndTheRead) {
    CProjectFixture f;
    // Set beforehand to show that an "input_documentation" element without an attribute for a text
    // empties that text instead of leaving the old one.
    f.project.SetDocumentationText(1, "blir tømt");
    // The share 0.4 is accepted, while 2 is rejected with the one message expected below and the
    // value stays 0.5. The zone comes last, so its presence shows that reading went on.
    const std::string children =
        "<expert_val conv_share_lighting_gain=\"0.4\" conv_share_equipment_gain=\"2\"/>"
        "<input_documentation area_wall=\"målt\"/><zone name=\"A\"/>";
    EXPECT_EQ(Read(f, Project("", children)), 1);
    EXPECT_EQ(f.Messages().size(), 1u);
    EXPECT_FLOAT_EQ(f.document.GetExpert().Get(ExpertValue::LightingShare), 0.4f);
    EXPECT_FLOAT_EQ(f.document.GetExpert().Get(ExpertValue::EquipmentShare), 0.5f);
    EXPECT_EQ(f.project.GetDocumentationText(0), "målt");
    EXPECT_EQ(f.project.GetDocumentationText(1), "");
    EXPECT_EQ(testing_model::ChildNames(f.project), std::vector<std::string>{"A"});
}

TEST(ProjectXml, OtherRootsGoToTheirRegisteredReader) {
    CProjectFixture f;
    std::string seen;
    // Registered in lower case below the document root, yet found for "gbXML". The reader gets the
    // project to fill and the root element with its spelling unchanged.
    f.test.Context().State<CElementXmlReaders>().Register(
        kXmlDocumentRoot, "gbxml", [&seen](CInputPage& project, const XmlElem& root, CXmlReadContext&) {
            seen = root.GetName() + " into " + std::to_string(project.GetType());
            return 1;
        });
    EXPECT_EQ(Read(f, "<?xml version=\"1.0\"?>\n<gbXML lengthUnit=\"Feet\"/>"), 1);
    EXPECT_EQ(seen, "gbXML into 0");
    EXPECT_TRUE(f.Messages().empty());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
