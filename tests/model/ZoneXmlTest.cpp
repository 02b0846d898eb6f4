// The zone in project XML and the version-7 export: what is written, that it reads back through
// the project, the day strings, and the reads that stop with a message.
#include "ProjectTestElements.h"
#include "ZoneTestSupport.h"

#include "model/ElementXmlReaders.h"
#include "model/XmlFields.h"
#include "xml/XmlDoc.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <functional>

namespace TERVAK_TEST_UNIT {

using namespace testing_zone;

namespace {

using testing_project::AttributeNames;
using testing_project::ChildTags;
using testing_project::XmlText;

// Reads a whole project XML text into the fixture's project: its result.
int ReadProject(CZoneFixture& f, const std::string& text) {
    // The document has to live until ReadXml returns, as the project reads from its elements.
    XmlDoc xml;
    xml.LoadText(text);
    CXmlReadContext context = f.Reader();
    return f.project.ReadXml(xml, context);
}

// Reads one zone element into the fixture's project: the project reader's result.
int ReadZone(CZoneFixture& f, const std::string& zone) {
    // `zone` goes into the text as it stands, so callers must pass well-formed XML with quotes and
    // brackets in place.
    return ReadProject(f, "<?xml version=\"1.0\"?><tervak_project building_type=\"Kontorbygg\">" + zone +
                              "</tervak_project>");
}

CZone& FirstZone(CZoneFixture& f) {
    // Needs at least one child in the project. If the first one is no zone, the cast throws and
    // the test fails there instead of reading a wrong object.
    return dynamic_cast<CZone&>(*f.project.GetChildren().front());
}

std::vector<int> ChildTypes(const CInputPage& element) {
    std::vector<int> types;
    for (const auto& child : element.GetChildren()) {
        types.push_back(child->GetType());
    }
    return types;
}

TEST(ZoneXml, AProjectWithZonesReadsBackEqual) {
    CZoneFixture f;
    CZone& filled = FilledZone(f, "Kontor Ø");
    AddChild(filled, ElementType::Cav, "Aggregat", 7.5f);
    CZone& plain = f.AddZone("Gang");
    CZoneValues values = plain.GetValues();
    values.normThermalBridge = 0.005f; // the zone page takes three decimals
    values.furnitureCapacity = 200.0f; // and capacities up to 200
    // A zone without own operating days writes the scheme's name and no day strings, and reading
    // that name takes the scheme's masks. The masks set here must therefore be those of the scheme
    // chosen below, or the zone read back would differ.
    values.monthMasks = kNormSchemes[2].masks;
    plain.SetValues(values);
    plain.SetDatabaseItem(f.Item(0, "Tunge møbler"));
    plain.SetDatabaseItem(f.Item(18, "5-dagers uke; 8 uker ferie"));
    const std::string text = XmlText(f.project.WriteXml());

    // A second document with its own database: items can be matched by name but not by address,
    // and nothing of the first document can leak into the result.
    CZoneFixture g;
    ASSERT_EQ(ReadProject(g, text), 1);
    EXPECT_TRUE(g.Messages().empty());
    ASSERT_EQ(g.project.GetChildren().size(), 2u);
    const auto& read = dynamic_cast<const CZone&>(*g.project.GetChildren()[0]);
    // Own values stand in the place of the items' names, which the file then does not carry.
    EXPECT_EQ(read.GetValues(), filled.GetValues());
    EXPECT_EQ(read.GetFurnitureItemName(), "Standard varmekapasitet interiør");
    EXPECT_EQ(read.GetComment(), filled.GetComment());
    EXPECT_EQ(read.GetStoredKey(), filled.GetStoredKey());
    EXPECT_EQ(ChildNames(read), (std::vector<std::string>{"A", "B", "C", "Aggregat"}));
    // The types are not stored as numbers here but follow from the tags and, for ventilation, its
    // type attribute.
    EXPECT_EQ(ChildTypes(read), (std::vector<int>{ElementType::Wall, ElementType::Roof, ElementType::Heating,
                                                  ElementType::Cav}));
    EXPECT_EQ(static_cast<const CZoneChild&>(*read.GetChildren()[3]).value, 7.5f);
    ExpectSameInputs(plain, dynamic_cast<const CZone&>(*g.project.GetChildren()[1]));
}

TEST(ZoneXml, AttributesAndChildrenInTheirOrder) {
    CZoneFixture f;
    CZone& zone = FilledZone(f, "Kontor");
    const std::unique_ptr<XmlElem> element = zone.WriteXml();
    EXPECT_EQ(element->GetName(), "zone");
    // The full list fixes the order too. The twelve day strings are there because this zone has
    // its own operating days.
    EXPECT_EQ(AttributeNames(*element),
              (std::vector<std::string>{"id", "name", "comment", "measure_id", "area", "volume", "n50", "furniture",
                                        "thermal_cap_furniture", "shielding", "facades", "thermal_bridge_type",
                                        "norm_thermal_bridge", "working_days", "working_days_jan",
                                        "working_days_feb", "working_days_mar", "working_days_apr",
                                        "working_days_may", "working_days_jun", "working_days_jul",
                                        "working_days_aug", "working_days_sep", "working_days_oct",
                                        "working_days_nov", "working_days_dec"}));
    // Compared as text and not as numbers, so that the count of decimals and the words for the
    // classes are fixed as well. With own values the words "egendefinert" replace the names of the
    // furniture item and the scheme.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"area", "120.5"},        {"volume", "300.5"},          {"n50", "3.25"},
        {"furniture", "egendefinert"}, {"thermal_cap_furniture", "15.5"}, {"shielding", "hoy"},
        {"facades", "en"},        {"thermal_bridge_type", "spesifisert"}, {"norm_thermal_bridge", "0.125"},
        {"working_days", "egendefinert"}};
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(ReadXmlString(*element, name), value) << name;
    }
    // Children come first in their order and the thermal bridges after them, so child 4 is the
    // second bridge.
    EXPECT_EQ(ChildTags(*element),
              (std::vector<std::string>{"facade", "roof", "heating", "thermal_bridge", "thermal_bridge"}));
    // A bridge's value may be negative, and like the norm value it is written with three decimals.
    EXPECT_EQ(ReadXmlString(*element->GetChild(4), "value"), "-0.050");
}

TEST(ZoneXml, ItemNamesAndNoDayStringsWithoutOwnValues) {
    CZoneFixture f;
    CZone& zone = f.AddZone("Sone");
    const std::unique_ptr<XmlElem> element = zone.WriteXml();
    EXPECT_EQ(ReadXmlString(*element, "furniture"), "Standard varmekapasitet interiør");
    EXPECT_EQ(ReadXmlString(*element, "working_days"), "5-dagers uke; ingen ferie");
    EXPECT_EQ(ReadXmlString(*element, "facades"), "flere");
    EXPECT_EQ(ReadXmlString(*element, "norm_thermal_bridge"), "0.060");
    // Without own operating days the scheme's name carries the masks, so not even the first month
    // is written; -1 means that there is no such attribute.
    EXPECT_EQ(element->IndexOfAttributeByName("working_days_jan"), -1);
}

TEST(ZoneXml, Version7ExportNamesTheCategoryAndKeepsItsFormats) {
    CZoneFixture f;
    CZone& zone = FilledZone(f, "Kontor");
    CZoneValues values = zone.GetValues();
    // Two decimals suffice for 0.06, so the value shows the difference in format: "0.06" here
    // against "0.060" in the project XML.
    values.normThermalBridge = 0.06f;
    zone.SetValues(values);
    const std::unique_ptr<XmlElem> element = zone.WriteXmlV7();
    const std::vector<std::string> names = AttributeNames(*element);
    // Guards the index below. The category stands at position 4, right after measure_id, where the
    // project XML goes on with the area.
    ASSERT_GE(names.size(), 6u);
    EXPECT_EQ(names[4], "building_type");
    EXPECT_EQ(ReadXmlString(*element, "building_type"), "Kontorbygning");
    EXPECT_EQ(ReadXmlString(*element, "norm_thermal_bridge"), "0.06");
    EXPECT_EQ(ReadXmlString(*element->GetChild(4), "value"), "-0.05");
    // The project XML of the same zone must stay without the category.
    EXPECT_EQ(zone.WriteXml()->IndexOfAttributeByName("building_type"), -1);
}

TEST(ZoneXml, DayStringsMarkNonOperatingDaysWithZeros) {
    // Bit 0 is the first day and a set bit gives a 0. 0x41 has bits 0 and 6, so days 1 and 7 are
    // zeros: "0111110", then 24 ones up to 31 characters.
    const std::string january = CZone::MaskToDayString(0x41u);
    EXPECT_EQ(january, std::string("0111110").append(24, '1'));
    EXPECT_EQ(CZone::DayStringToMask(january), 0x41u);
    EXPECT_EQ(CZone::MaskToDayString(0xFFFFFFFFu), std::string(31, '0')); // bit 31 is no day
    struct Case {
        std::string text;
        std::uint32_t mask;
    };
    // Reading sets bit i where character i is '0'; other characters just take up a place. In "x0
    // 0" the zeros stand at 1 and 3, which gives 0x2 + 0x8 = 0xA. Up to 32 characters count, one
    // more than is written: a zero at index 31 sets the top bit, while the three zeros after 32
    // ones are ignored.
    const Case cases[] = {
        {"", 0u},
        {"10", 0x2u},
        {"x0 0", 0xAu},
        {std::string(31, '1').append("0"), 0x80000000u},
        {std::string(32, '1').append("000"), 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CZone::DayStringToMask(c.text), c.mask);
    }
}

TEST(ZoneXml, AttributesThatAreReadAndThoseLeftAsConstructed) {
    struct Case {
        const char* name;
        std::string attributes;
        std::function<void(const CZone&)> expect;
    };
    const Case cases[] = {
        {"own operating days without months", "working_days=\"egendefinert\"",
         [](const CZone& z) {
             // Months without a day string get a mask of 0, which marks no day as non-operating;
             // the masks of the default scheme do not stay.
             EXPECT_EQ(z.GetValues().ownOperatingDays, 1);
             EXPECT_EQ(z.GetValues().monthMasks, CMonthMasks{});
         }},
        {"a scheme of the database with its masks", "working_days=\"5-dagers uke; 8 uker ferie\"",
         [](const CZone& z) {
             EXPECT_EQ(z.GetOperatingSchemeName(), "5-dagers uke; 8 uker ferie");
             // The file holds the name alone; the masks come from the database item, and the own
             // flag stays off.
             EXPECT_EQ(z.GetValues().monthMasks, kNormSchemes[2].masks);
             EXPECT_EQ(z.GetValues().ownOperatingDays, 0);
         }},
        {"an unknown scheme keeps the zone's", "working_days=\"Ukjent\"",
         [](const CZone& z) { EXPECT_EQ(z.GetOperatingSchemeName(), "5-dagers uke; ingen ferie"); }},
        {"an unknown furniture item keeps the zone's", "furniture=\"Ukjent\"",
         [](const CZone& z) {
             EXPECT_EQ(z.GetFurnitureItemName(), "Standard varmekapasitet interiør");
             // An unknown name does not count as own furniture: that takes the word
             // "egendefinert".
             EXPECT_EQ(z.GetValues().ownFurniture, 0);
         }},
        {"furniture of the database", "furniture=\"Tunge møbler\" thermal_cap_furniture=\"3\"",
         [](const CZone& z) {
             EXPECT_EQ(z.GetFurnitureItemName(), "Tunge møbler");
             EXPECT_EQ(z.GetValues().furnitureCapacity, 3.0f); // not the item's
         }},
        {"unknown words and an absent kind", "shielding=\"Hoy\" facades=\"to\"",
         [](const CZone& z) {
             // The words are matched with their case: "Hoy" is not the "hoy" that is written, so
             // the class stays as constructed.
             EXPECT_EQ(z.GetValues().shielding, 1);
             EXPECT_EQ(z.GetValues().facades, 1);
             EXPECT_EQ(z.GetValues().thermalBridgeKind, 0);
         }},
        {"numbers with a comma and at their limits", "area=\"0\" volume=\"1000000\" n50=\" 2,5\"",
         [](const CZone& z) {
             // The reader's range includes 0, which the zone's input check then reports; reading
             // and checking have different limits.
             EXPECT_EQ(z.GetValues().floorArea, 0.0f);
             EXPECT_EQ(z.GetValues().volume, 1000000.0f);
             // The leading space is skipped and the comma is taken as the decimal sign.
             EXPECT_EQ(z.GetValues().leakageN50, 2.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZoneFixture f;
        ASSERT_EQ(ReadZone(f, "<zone name=\"Sone\" " + c.attributes + "/>"), 1);
        // Unknown names and words are passed over in silence: the read succeeds and leaves no
        // message.
        EXPECT_TRUE(f.Messages().empty());
        c.expect(FirstZone(f));
    }
}

TEST(ZoneXml, AnAbsentFurnitureAttributeClearsTheOwnFlag) {
    CZoneFixture f;
    // The element is read straight into a filled zone. Through the project it would go into a new
    // zone, where a value that was cleared looks the same as one never touched.
    CZone& zone = FilledZone(f, "Sone");
    XmlDoc xml;
    xml.LoadText("<zone name=\"Sone\" working_days=\"egendefinert\"/>");
    CXmlReadContext context = f.Reader();
    ASSERT_EQ(zone.ReadXml(*xml.GetRoot(), context), 1);
    EXPECT_EQ(zone.GetValues().ownFurniture, 0);
    EXPECT_EQ(zone.GetValues().thermalBridgeKind, 1);  // as it was
    EXPECT_EQ(zone.GetValues().monthMasks[0], 0u);     // an absent month
    // Reading adds the bridges it finds and does not empty the list first, so an element without
    // any leaves both in place.
    EXPECT_EQ(zone.GetThermalBridges().size(), 2u);
}

TEST(ZoneXml, ChildrenByTheirTags) {
    CZoneFixture f;
    // Tag and type are tried in upper and lower case, and a ventilation without a type counts as
    // CAV. The bridge stands between children to show that it goes to the zone's own list and
    // takes no place among them.
    const std::string children =
        "<Ventilation type=\"VAV\"/><ventilation type=\"cav\"/><ventilation/>"
        "<thermal_bridge name=\"Balkong\" length=\"4.5\" value=\"0.2\"/><floor name=\"Gulv\"/>";
    ASSERT_EQ(ReadZone(f, "<zone name=\"Sone\" thermal_bridge_type=\"normalisert\">" + children + "</zone>"), 1);
    const CZone& zone = FirstZone(f);
    EXPECT_EQ(ChildTypes(zone),
              (std::vector<int>{ElementType::Vav, ElementType::Cav, ElementType::Cav, ElementType::Floor}));
    EXPECT_EQ(zone.GetValues().thermalBridgeKind, 1);
    ASSERT_EQ(zone.GetThermalBridges().size(), 1u);
    EXPECT_EQ(zone.GetThermalBridges()[0]->GetName(), "Balkong");
    EXPECT_EQ(zone.GetThermalBridges()[0]->GetLength(), 4.5f);
    EXPECT_EQ(zone.GetThermalBridges()[0]->GetValue(), 0.2f);
}

TEST(ZoneXml, ReadsThatStopWithAMessageKeepWhatWasRead) {
    struct Case {
        const char* name;
        std::string zone;
        std::string message;
        std::size_t children;
    };
    // Attributes are read before children, so a bad attribute leaves none, not even the valid
    // floor. A bad child stops the reading where it stands: the floor before it is kept and the
    // roof after it is never reached. 200.1 lies just above the limit of 200, and the ranges in
    // the messages are written with decimal commas.
    const Case cases[] = {
        {"a leakage of 150", "<zone n50=\"150\"><floor/></zone>",
         "Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'n50' (zone) er: 0,00 - 100,00", 0},
        {"a furniture capacity above the page's",
         "<zone thermal_cap_furniture=\"200.1\"/>",
         "Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'thermal_cap_furniture' (zone) er: 0,00 - "
         "200,00",
         0},
        {"an area that is a word", "<zone area=\"stor\"/>",
         "Feil ved lesing av xml-fil: Verdien 'stor' for variabelen 'area' (zone) er ikke ett tall", 0},
        {"a window directly below the zone", "<zone><floor/><window/><roof/></zone>",
         "Feil ved lesing av xml-fil: Ukjent tag ('window')", 1},
        {"a thermal bridge of negative length", "<zone><floor/><thermal_bridge length=\"-1\"/><roof/></zone>",
         "Feil ved lesing av xml-fil: Tillatt intervall for variabelen 'length' (thermal_bridge) er: 0,00 - "
         "100000,00",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZoneFixture f;
        EXPECT_EQ(ReadZone(f, c.zone), 0);
        // Exactly one message: the readers further out pass the failure on without adding their
        // own.
        EXPECT_EQ(f.Messages(), std::vector<std::string>{c.message});
        // The zone stays in the project after the failed read, with the children it had by then.
        EXPECT_EQ(FirstZone(f).GetChildren().size(), c.children);
        // The bridge of negative length is not added, not even with its default values.
        EXPECT_TRUE(FirstZone(f).GetThermalBridges().empty());
    }
}

TEST(ZoneXml, VentilationWithoutARegisteredClassIsAnUnknownTag) {
    CZoneFixture f;
    // Emptied first, so that the zone's own readers are the ones left: the zone element is still
    // known, but no class answers for ventilation below it.
    f.test.Context().State<CElementXmlReaders>() = CElementXmlReaders();
    CZone::RegisterXmlReaders(f.test.Context().State<CElementXmlReaders>());
    EXPECT_EQ(ReadZone(f, "<zone><Ventilation type=\"vav\"/></zone>"), 0);
    // The message names the tag in lower case although the text has "Ventilation".
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"Feil ved lesing av xml-fil: Ukjent tag ('ventilation')"});
}

TEST(ZoneXml, ZoneCopiesOfAMeasureReadWithTheirLinks) {
    CZoneFixture f;
    CZone& zone = FilledZone(f, "Kontor");
    CInputPage& measure = testing_model::AddElement(f.project, ElementType::Measure, "Tiltak");
    // Cloned with its children this time, so that they are written and read below the measure too.
    CInputPage* copy = zone.Clone(&measure, 0, 1, 0);
    // Without the link the copy would not know which zone of the model it changes, and there would
    // be nothing to restore in the other project.
    copy->LinkToModel(&zone);
    const std::string text = XmlText(f.project.WriteXml());

    CZoneFixture g;
    g.test.Context().State<CElementXmlReaders>().Register(
        ElementType::Project, "measure", [](CInputPage& parent, const XmlElem& element, CXmlReadContext& context) {
            // The measure is added to the tree before its children are read, so that they have a
            // parent in the document from the start. A child that fails ends the measure with 0,
            // which stops the project as well.
            CInputPage& read = testing_model::AddElement(parent, ElementType::Measure, "");
            for (const auto& child : element.GetChildren()) {
                if (ReadXmlChild(read, *child, context) == 0) {
                    return 0;
                }
            }
            return 1;
        });
    ASSERT_EQ(ReadProject(g, text), 1);
    // The model zone was added first, so it is child 0 of the project and the measure child 1. The
    // zone is then already in the new project when its copy is read.
    const auto& readCopy = dynamic_cast<const CZone&>(*g.project.GetChildren()[1]->GetChildren()[0]);
    // The link must lead to the zone of the project just read, not to the one it was written from.
    EXPECT_EQ(readCopy.GetMeasure(), g.project.GetChildren()[0].get());
    EXPECT_EQ(readCopy.GetValues(), zone.GetValues());
    EXPECT_EQ(readCopy.GetThermalBridges().size(), 2u);
    // The children stand in reverse order. Writing and reading keep the order, as the first test
    // shows, so the turn comes from Clone.
    EXPECT_EQ(ChildNames(readCopy), (std::vector<std::string>{"C", "B", "A"}));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
