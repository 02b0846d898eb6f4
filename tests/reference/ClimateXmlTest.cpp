// The climate element in project XML (by location name), in gbXML models (by name or by distance) and in the
// version-7 export.
#include "reference/Climate.h"

#include "model/ElementXmlReaders.h"
#include "model/Project.h"
#include "model/SimpleDocument.h"
#include "model/XmlReadContext.h"
#include "platform/TestContext.h"
#include "xml/XmlDoc.h"

#include "ClimateTestSupport.h"
#include "DatabaseTestSupport.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace climate_test;
using database_test::Messages;

// Returns the value of the first attribute with this name. A missing attribute gives the text
// "(absent)", so a failed comparison shows the difference between an attribute that is not there
// and one that is empty.
std::string Attribute(const XmlElem& element, std::string_view name) {
    for (const auto& attribute : element.GetAttributes()) {
        if (attribute->GetName() == name) {
            return attribute->GetValue();
        }
    }
    return "(absent)";
}

// Oslo, Bergen and Tromsø, and a document whose climate element stands on Oslo.
class ClimateXmlTest : public ::testing::Test {
protected:
    // Oslo goes in first and so has index 0, and a new element stands on it until a test moves it.
    // The reader is registered in the same context that the tests later hand to CXmlReadContext.
    ClimateXmlTest() {
        Add(list, Location("Oslo", 59.92f, 10.75f));
        Add(list, Location("Bergen", 60.39f, 5.32f));
        Add(list, Location("Tromsø", 69.65f, 18.96f));
        RegisterClimateXmlReader(test.Context().State<CElementXmlReaders>());
    }

    // As a new document makes them: the climate element first, with id 0.
    CClimate& MakeElement(CSimpleDocument& document) {
        // The document takes ownership of the element, so the returned reference is good for as
        // long as that document lives. SetClimate gives back a more general type, and the cast is
        // right because the object passed in is a CClimate.
        auto& climate =
            static_cast<CClimate&>(document.SetClimate(std::make_unique<CClimate>(&document, list)));
        document.SetProject(std::make_unique<CProject>(&document));
        return climate;
    }
    // The result of Find is dereferenced unchecked, so the name must be one that the list holds,
    // spelled as it was added.
    CNewClimate& Named(std::string_view name) { return *list.Find(name); }

    // Reads a gbXML Location element holding `children` into `climate`.
    void ReadLocation(CClimate& climate, const std::string& children) {
        // The children are pasted in as markup, not as text, so they must be well-formed XML. The
        // element is read directly, without a project or the registered reader.
        XmlDoc xml;
        xml.LoadText("<Location id=\"site\">" + children + "</Location>");
        const CXmlReadContext context(test.Context());
        climate.ReadGbXmlLocation(*xml.GetRoot(), context);
    }

    // The order of these three fields matters: list is bound through test, so test must be made
    // first. On the way out the document and its element go before the context that holds the
    // locations, which keep track of the elements using them.
    CTestContext test;
    CClimateList& list = test.Context().State<CClimateList>();
    CSimpleDocument document;
};

// The comment holds quotes, an ampersand and a Norwegian letter, so a loss in writing or reading
// would show. The second document starts on Oslo, so finding Tromsø there afterwards can come only
// from the XML.
TEST_F(ClimateXmlTest, ProjectReadsTheLocationByNameAndWritesItBack) {
    CClimate& climate = MakeElement(document);
    climate.SetLocation(&Named("Tromsø"));
    climate.SetComment("Værstasjon \"Langnes\" & havn");
    XmlDoc xml;
    xml.SetRoot(document.GetProject()->WriteXml());

    CSimpleDocument again;
    CClimate& read = MakeElement(again);
    CXmlReadContext context(test.Context());
    ASSERT_EQ(static_cast<CProject*>(again.GetProject())->ReadXml(xml, context), 1);
    EXPECT_TRUE(Messages(test.MessageBox()).empty());
    EXPECT_EQ(read.GetClimateData(), &Named("Tromsø"));
    EXPECT_EQ(read.GetNameText(), "Tromsø");
    EXPECT_EQ(read.GetComment(), climate.GetComment());
    EXPECT_EQ(read.GetStoredKey(), "klima#0");
    // Reading a new location has two halves: the element leaves the users of Oslo, where
    // MakeElement put it, and joins those of Tromsø.
    EXPECT_FALSE(Named("Oslo").IsUsedBy(&read));
    EXPECT_TRUE(Named("Tromsø").IsUsedBy(&read));
}

TEST_F(ClimateXmlTest, UnknownLocationStopsTheReadAndKeepsTheLocation) {
    CClimate& climate = MakeElement(document);
    XmlDoc xml;
    // The name differs from Oslo in its first letter's case alone. The lookup is exact, so "oslo"
    // is unknown; a match that ignored case would give no message here.
    xml.LoadText(R"(<climate id="klima#7" name="oslo" comment="x"/>)");
    const CXmlReadContext context(test.Context());
    EXPECT_EQ(climate.ReadXml(*xml.GetRoot(), context), 0);
    EXPECT_EQ(Messages(test.MessageBox()),
              std::vector<std::string>{"Feil ved lesing av xml-fil: Ukjent klimasted ('oslo')"});
    EXPECT_EQ(climate.GetClimateData(), &Named("Oslo"));
    EXPECT_EQ(climate.GetNameText(), "Oslo");
    EXPECT_TRUE(Named("Oslo").IsUsedBy(&climate));
}

TEST_F(ClimateXmlTest, GbXmlLocationByNameOrByTheNearestPosition) {
    struct Case {
        const char* title;
        std::string children;
        const char* location; // taken, or "Oslo" when the location stays
        // The whole comment expected after the read, line end included. The note about a location
        // found by name has no line end, while the others finish with one.
        std::string comment;
    };
    // The text stops just before the distance, so a case adds its own figure, such as "50 km>" and
    // the line end.
    const std::string byPosition =
        "<IMPORTMELDING: Klimasted er satt etter gitt posisjon. Nærmeste klimasted "
        "i databasene er Tromsø. Avstand fra gitt posisjon: ";
    const std::string unknown = "<IMPORTMELDING: Filen inneholder ikke kjent navn eller posisjon for "
                                "klimasted; beholder Oslo>\r\n";
    // A known name wins over a position wherever it stands among the children, and NAME works as
    // well as Name. A degree of latitude is about 111 km: 69.2 is 0.45 degrees south of Tromsø,
    // which gives 50 km, and 58.5 is 1.42 degrees south of Oslo, roughly 158 km and so beyond the
    // limit of 100. Without a usable name, both coordinates must read as one number apiece, with a
    // point or a comma.
    const Case cases[] = {
        {"name first, position ignored",
         "<Name>Bergen</Name><Latitude>69.65</Latitude><Longitude>18.96</Longitude>", "Bergen",
         "<IMPORTMELDING: Klimasted satt etter navn (Bergen)>"},
        {"name after the position",
         "<Latitude>69.65</Latitude><Longitude>18.96</Longitude><NAME>Bergen</NAME>", "Bergen",
         "<IMPORTMELDING: Klimasted satt etter navn (Bergen)>"},
        {"unknown name, exact position",
         "<Name>Langnes</Name><Latitude>69.65</Latitude><Longitude>18.96</Longitude>", "Tromsø",
         byPosition + "0 km>\r\n"},
        {"position 50 km away", "<Latitude>69.2</Latitude><Longitude>18.96</Longitude>", "Tromsø",
         byPosition + "50 km>\r\n"},
        {"position 150 km from all", "<Latitude>58.5</Latitude><Longitude>10.75</Longitude>", "Oslo",
         "<IMPORTMELDING: Avstanden fra nærmeste klimasted til gitt posisjon er mer enn 100 km; Beholder "
         "Oslo.>\r\n"},
        {"unknown name only", "<Name>Langnes</Name>", "Oslo", unknown},
        {"latitude only", "<Latitude>69.65</Latitude>", "Oslo", unknown},
        {"no number", "<Latitude>nord</Latitude><Longitude>øst</Longitude>", "Oslo", unknown},
        {"two numbers", "<Latitude>69 65</Latitude><Longitude>18.96</Longitude>", "Oslo", unknown},
        {"a decimal comma", "<Latitude>69,2</Latitude><Longitude>18,96</Longitude>", "Tromsø",
         byPosition + "50 km>\r\n"},
    };
    // A fresh document per case puts the element back on Oslo, so no case inherits the location
    // chosen by the one before. The list of locations is shared by them all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CSimpleDocument caseDocument;
        CClimate& climate = MakeElement(caseDocument);
        // An old comment is in place so that the check below shows it replaced by the import note,
        // not extended, even when the location stays.
        climate.SetComment("fra før");
        ReadLocation(climate, c.children);
        EXPECT_EQ(climate.GetClimateData(), &Named(c.location));
        EXPECT_EQ(climate.GetNameText(), c.location);
        EXPECT_TRUE(Named(c.location).IsUsedBy(&climate));
        EXPECT_EQ(climate.GetComment(), c.comment);
    }
    // The gbXML import reports through the element's comment, so even the cases that find no
    // location open no message box.
    EXPECT_TRUE(Messages(test.MessageBox()).empty());
}

TEST_F(ClimateXmlTest, NearestPositionTakesTheFirstOfEqualDistancesAndLeavesAnEmptyLocationAlone) {
    // Same coordinates as Tromsø but later in the list, so the two distances are equal and the
    // list order decides.
    Add(list, Location("Tromsø Lufthavn", 69.65f, 18.96f));
    CClimate& climate = MakeElement(document);
    climate.SetComment("fra før");
    // An empty Location element is not treated like an unknown one: it writes no note and the old
    // comment stays.
    ReadLocation(climate, "");
    EXPECT_EQ(climate.GetComment(), "fra før");
    climate.SetNearestLocation(69.65f, 18.96f);
    EXPECT_EQ(climate.GetClimateData(), &Named("Tromsø"));
    // Neither the location that lost the tie nor Oslo, which the element has left, may remain
    // preselected.
    EXPECT_FALSE(Named("Tromsø Lufthavn").IsPreselected());
    EXPECT_FALSE(Named("Oslo").IsPreselected());
}

TEST_F(ClimateXmlTest, VersionSevenNamesTheHourValueFileInPlainLetters) {
    struct Case {
        const char* name;
        const char* file;
    };
    // The file name is in lower case with ø as o, æ as ae and å as a, and blanks are kept:
    // "ÆRØSKØBING Å" becomes "aeroskobing a". The name attribute keeps its letters and case.
    const Case cases[] = {
        {"Bodø Lufthavn", "bodo lufthavn"}, {"ÆRØSKØBING Å", "aeroskobing a"}, {"Oslo", "oslo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSimpleDocument caseDocument;
        CClimate& climate = MakeElement(caseDocument);
        // This renames the shared first location, and the new name stays in the list for the next
        // round. The location is chosen again after the rename, and the name text is then checked
        // against the new name.
        list.GetLocations()[0]->SetName(c.name);
        climate.SetLocationByIndex(0);
        const std::unique_ptr<XmlElem> element = climate.WriteXmlV7();
        EXPECT_EQ(Attribute(*element, "hour_val_file"), c.file);
        EXPECT_EQ(Attribute(*element, "name"), c.name);
        EXPECT_EQ(climate.GetNameText(), c.name);
    }
}

TEST_F(ClimateXmlTest, VersionSevenWritesTheLocationsFigures) {
    CNewClimate& bergen = Named("Bergen");
    bergen.SetTimeZone(1.0f);
    // These values show rounding to the decimals of the export: 26.04 gives "26.0", -12.96 gives
    // "-13.0" and 0.654 gives "0.65". Month index 11 is December, so that month alone leaves the
    // 0.20 of the others.
    bergen.GetDesignSummerDay().n50.maxTemperature = 26.04f;
    bergen.GetDesignWinterDay().meanTemperature = -12.96f;
    bergen.GetYear().Months().months[11].albedo = 0.654f;
    CClimate& climate = MakeElement(document);
    climate.SetLocation(&bergen);
    const std::unique_ptr<XmlElem> element = climate.WriteXmlV7();
    const std::vector<std::pair<std::string, std::string>> expected{
        {"id", "klima#0"},
        {"name", "Bergen"},
        {"comment", ""},
        {"measure_id", ""},
        {"hour_val_file", "bergen"},
        {"latitude", "60.39"},
        {"longitude", "5.32"},
        {"mean_temperature", "0.0"},
        {"time_zone", "1.0"},
        {"dim_summer_temperature", "26.0"},
        {"dim_winter_temperature", "-13.0"},
        {"albedo", "std"},
        {"albedo_jan", "0.20"},
        {"albedo_feb", "0.20"},
        {"albedo_mar", "0.20"},
        {"albedo_apr", "0.20"},
        {"albedo_may", "0.20"},
        {"albedo_jun", "0.20"},
        {"albedo_jul", "0.20"},
        {"albedo_aug", "0.20"},
        {"albedo_sep", "0.20"},
        {"albedo_oct", "0.20"},
        {"albedo_nov", "0.20"},
        {"albedo_dec", "0.65"},
    };
    // The attributes are compared by position, so their order is part of the format. The size is
    // asserted first because the loop indexes both sequences with the same counter.
    ASSERT_EQ(element->GetAttributes().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(element->GetAttributes()[i]->GetName(), expected[i].first);
        EXPECT_EQ(element->GetAttributes()[i]->GetValue(), expected[i].second);
    }
    EXPECT_EQ(element->GetName(), "climate");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
