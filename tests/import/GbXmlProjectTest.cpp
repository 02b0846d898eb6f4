// The gbXML import of a project: the building and its category, the rooms taken, the file's
// units, the gbXML zones' design temperatures, and the files it refuses.
#include "FixtureFiles.h"
#include "GbXmlFixture.h"

#include "model/ElementType.h"
#include "model/GbXmlUnits.h"
#include "model/XmlReadContext.h"
#include "platform/AppContext.h"
#include "services/Cooling.h"
#include "services/Heating.h"
#include "envelope/Wall.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace gbxml_test;

constexpr const char* kNoBuilding = "Feil ved lesing av xml-fil: Filen inneholder ingen bygning";

TEST(GbXmlProject, TheBuildingTypeChoosesTheCategoryOrKeepsSmallHouses) {
    struct Case {
        const char* attributes;
        int category;
        const char* note;
    };
    const Case cases[] = {
        {R"(id="b1" buildingType="Office")", 3,
         "\r\n<IMPORTMELDING: Bygningstype gitt i importfil: Office; valgt bygningstype (NS3031): Kontorbygg>"},
        {R"(id="b1" buildingType="Hotel")", 8,
         "\r\n<IMPORTMELDING: Bygningstype gitt i importfil: Hotel; valgt bygningstype (NS3031): Hoteller>"},
        {R"(id="b1" buildingType="Dormitory")", 0,
         "\r\n<IMPORTMELDING: Bygningstype er ikke gitt i importfil; beholder småhus>"},
        {R"(id="b1")", 0, "\r\n<IMPORTMELDING: Bygningstype er ikke gitt i importfil; beholder småhus>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        CGbXmlFixture f;
        const std::string building = "<Building " + std::string(c.attributes) +
                                     "><Name>Bygg</Name><Description>Nytt bygg</Description></Building>";
        EXPECT_EQ(f.ImportBody(Campus(building)), 1);
        EXPECT_EQ(f.project.GetBuildingType(), c.category);
        EXPECT_EQ(f.project.GetComment(), "Nytt bygg" + std::string(c.note));
        EXPECT_EQ(f.project.GetStoredKey(), "b1");
        EXPECT_TRUE(f.Messages().empty());
    }
}

// An XML library that gives the gbXML namespace a prefix writes it before every element name: the
// name after the prefix is the name, and the file makes the project the same file without the
// prefixes makes.
TEST(GbXmlProject, PrefixedNamesImportTheSameProjectAsPlainNames) {
    const std::string prefixed = import_test::ReadFixture("gbxml-prefiks.xml");
    ASSERT_NE(prefixed.find("<ns0:Campus"), std::string::npos);
    std::string plain = prefixed;
    for (std::size_t at = plain.find("ns0:"); at != std::string::npos; at = plain.find("ns0:", at)) {
        plain.erase(at, 4);
    }
    plain.replace(plain.find("xmlns:ns0"), 9, "xmlns");
    const auto importAndWrite = [](const std::string& text) {
        CGbXmlFixture f;
        EXPECT_EQ(f.Import(text), 1);
        EXPECT_TRUE(f.Messages().empty());
        EXPECT_EQ(f.Zones().size(), 2u);
        XmlDoc xml;
        xml.SetRoot(f.project.WriteXml());
        std::string written;
        xml.WriteTo(written, true, XmlOutputKind::Utf8File);
        return written;
    };
    const std::string fromPrefixed = importAndWrite(prefixed);
    EXPECT_EQ(fromPrefixed, importAndWrite(plain));
    for (const char* made : {"Kontor A", "Kontor B", "S\xC3\xB8rvegg A", "Vegg A/B", "uvalue=\"0.18\""}) {
        SCOPED_TRACE(made);
        EXPECT_NE(fromPrefixed.find(made), std::string::npos);
    }
}

TEST(GbXmlProject, TheProjectIsNamedAsTheDialogShowsTheBuilding) {
    CGbXmlFixture f;
    f.ImportBody(Campus(Building("")));
    EXPECT_EQ(f.project.GetNameText(), "Bygg (Office)");
}

TEST(GbXmlProject, OnlyTheTickedRoomsBecomeZonesInTheBuildingsOrder) {
    CGbXmlFixture f;
    f.answer.allRooms = false;
    f.answer.rooms = {0, 2};
    const std::string spaces = Space("s1", "<Name>Stue</Name>") + Space("s2", "<Name>Bad</Name>") +
                               Space("s3", "<Name>Kjøkken</Name>");
    const std::string surfaces =
        Surface("w1", "ExteriorWall", "s1", "") + Surface("w2", "ExteriorWall", "s2", "") +
        Surface("w3", "ExteriorWall", "s3", "");
    ASSERT_EQ(f.ImportBody(Campus(Building(spaces) + surfaces) + "<Schedule id=\"plan\"><Name>Uke</Name></Schedule>"),
              1);
    ASSERT_EQ(f.Zones().size(), 2u);
    EXPECT_EQ(f.Zones()[0]->GetNameText(), "Stue");
    EXPECT_EQ(f.Zones()[1]->GetNameText(), "Kjøkken");
    EXPECT_EQ(f.Zones()[0]->GetStoredKey(), "s1");
    // The bathroom was not imported: its wall makes nothing anywhere.
    for (CZone* zone : f.Zones()) {
        std::vector<CInputPage*> walls;
        zone->CollectByType(ElementType::Wall, walls);
        ASSERT_EQ(walls.size(), 1u);
        EXPECT_NE(walls[0]->GetStoredKey(), "w2");
    }
    EXPECT_TRUE(f.Messages().empty()); // the Schedule is skipped without a word
    EXPECT_EQ(f.project.GetComment().find("Flaten"), std::string::npos); // the user left the room out
}

// Areas, volumes and lengths in feet reach the model in metres, temperatures in Fahrenheit in
// degrees Celsius.
TEST(GbXmlProject, TheFilesUnitsApplyBeforeAnyRoomOrSurfaceIsRead) {
    CGbXmlFixture f;
    const std::string space = Space("s1", "<Name>Kontor</Name><Area>538.2</Area><Volume>4800</Volume>",
                                    R"(conditionType="Heated" zoneIdRef="z1")");
    const std::string wall = Surface("w1", "ExteriorWall", "s1",
                                     Geometry("<Azimuth>180</Azimuth><Height>10</Height><Width>20</Width>"));
    ASSERT_EQ(f.ImportBody(Campus(Building(space) + wall) + R"(<Zone id="z1"><DesignHeatT>68</DesignHeatT></Zone>)",
                           R"(lengthUnit="Feet" areaUnit="SquareFeet" volumeUnit="CubicFeet" temperatureUnit="F")"),
              1);
    CZone& zone = f.ZoneNamed("Kontor");
    EXPECT_NEAR(zone.GetValues().floorArea, 50.00f, 0.01f);
    EXPECT_NEAR(zone.GetValues().volume, 135.9f, 0.05f);
    EXPECT_NEAR(CGbXmlFixture::Child<CWall>(zone, ElementType::Wall).GetArea(), 18.58f, 0.01f);
    const CHeating& heating = CGbXmlFixture::Child<CHeating>(zone, ElementType::Heating);
    EXPECT_NEAR(heating.GetValues().setPointOn, 20.03f, 0.01f);
    EXPECT_NEAR(heating.GetValues().setPointOff, 20.03f, 0.01f);
}

// A file without units is read in metres even when the one before was in feet.
TEST(GbXmlProject, EveryImportStartsWithoutConversion) {
    const std::string space = Space("s1", "<Name>Kontor</Name><Area>100</Area>");
    CGbXmlFixture f;
    f.ImportBody(Campus(Building(space)), R"(areaUnit="SquareFeet")");
    EXPECT_NEAR(f.ZoneNamed("Kontor").GetValues().floorArea, 9.29f, 0.01f);
    CSimpleDocument second;
    second.SetAppContext(&f.test.Context());
    auto& project = static_cast<CProject&>(second.SetProject(std::make_unique<CProject>(&second)));
    XmlDoc xml;
    xml.LoadText("<gbXML>" + Campus(Building(space)) + "</gbXML>");
    CXmlReadContext context(f.test.Context());
    ASSERT_EQ(project.ReadXml(xml, context), 1);
    std::vector<CInputPage*> zones;
    project.GetZones(zones);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<CZone*>(zones[0])->GetValues().floorArea, 100.0f);
}

TEST(GbXmlProject, AGbXmlZoneSetsTheSetPointsOfItsRoomsOnly) {
    CGbXmlFixture f;
    const std::string spaces = Space("s1", "<Name>A</Name>", R"(conditionType="HeatedAndCooled" zoneIdRef="z1")") +
                               Space("s2", "<Name>B</Name>", R"(conditionType="HeatedAndCooled" zoneIdRef="z2")") +
                               Space("s3", "<Name>C</Name>", R"(conditionType="HeatedAndCooled" zoneIdRef="z1")");
    ASSERT_EQ(f.ImportBody(Campus(Building(spaces)) +
                           R"(<Zone id="z1"><DesignHeatT>20</DesignHeatT><DesignCoolT>24.5</DesignCoolT></Zone>)"
                           R"(<Zone id="z2"><DesignCoolT>26</DesignCoolT></Zone>)"),
              1);
    for (const char* name : {"A", "C"}) {
        SCOPED_TRACE(name);
        const CZone& zone = f.ZoneNamed(name);
        EXPECT_FLOAT_EQ(CGbXmlFixture::Child<CHeating>(zone, ElementType::Heating).GetValues().setPointOn, 20.0f);
        EXPECT_FLOAT_EQ(CGbXmlFixture::Child<CHeating>(zone, ElementType::Heating).GetValues().setPointOff, 20.0f);
        EXPECT_FLOAT_EQ(CGbXmlFixture::Child<CCooling>(zone, ElementType::Cooling).GetValues().setPoint, 24.5f);
    }
    // Zone z2 gives no heating temperature: B's heating keeps its own set points, not 0 °C.
    const CZone& b = f.ZoneNamed("B");
    const CHeatingValues defaults = CHeating(&f.document, nullptr).GetValues();
    EXPECT_FLOAT_EQ(CGbXmlFixture::Child<CHeating>(b, ElementType::Heating).GetValues().setPointOn, defaults.setPointOn);
    EXPECT_FLOAT_EQ(CGbXmlFixture::Child<CHeating>(b, ElementType::Heating).GetValues().setPointOff,
                    defaults.setPointOff);
    EXPECT_FLOAT_EQ(CGbXmlFixture::Child<CCooling>(b, ElementType::Cooling).GetValues().setPoint, 26.0f);
}

TEST(GbXmlProject, OfSeveralGbXmlZonesWithOneIdTheFirstCounts) {
    CGbXmlFixture f;
    const std::string space = Space("s1", "<Name>A</Name>", R"(conditionType="Heated" zoneIdRef="z1")");
    f.ImportBody(Campus(Building(space)) + R"(<Zone id="z1"><DesignHeatT>20</DesignHeatT></Zone>)"
                                           R"(<Zone id="z1"><DesignHeatT>23</DesignHeatT></Zone>)");
    EXPECT_FLOAT_EQ(CGbXmlFixture::Child<CHeating>(f.ZoneNamed("A"), ElementType::Heating).GetValues().setPointOn,
                    20.0f);
}

// Values the project XML would refuse (a set point of 150 °C, an endless one) are not taken.
TEST(GbXmlProject, DesignTemperaturesOutsideTheSetPointRangeAreNotTaken) {
    CGbXmlFixture f;
    const std::string space = Space("s1", "<Name>A</Name>", R"(conditionType="HeatedAndCooled" zoneIdRef="z1")");
    f.ImportBody(Campus(Building(space)) +
                 R"(<Zone id="z1"><DesignHeatT>150</DesignHeatT><DesignCoolT>1e999</DesignCoolT></Zone>)");
    const CZone& zone = f.ZoneNamed("A");
    EXPECT_FLOAT_EQ(CGbXmlFixture::Child<CHeating>(zone, ElementType::Heating).GetValues().setPointOn,
                    CHeating(&f.document, nullptr).GetValues().setPointOn);
    EXPECT_FLOAT_EQ(CGbXmlFixture::Child<CCooling>(zone, ElementType::Cooling).GetValues().setPoint,
                    CCooling(&f.document, nullptr).GetValues().setPoint);
    for (const char* note :
         {"<IMPORTMELDING: Verdien '150' for DesignHeatT i importfilen er utenfor gyldig område; "
          "beholder standardverdien>",
          "<IMPORTMELDING: Verdien '1e999' for DesignCoolT i importfilen er utenfor gyldig "
          "område; beholder standardverdien>"}) {
        EXPECT_NE(zone.GetComment().find(note), std::string::npos) << zone.GetComment();
    }
}

TEST(GbXmlProject, AFileWithoutABuildingIsRefusedBeforeTheQuestion) {
    for (const char* body : {"", "<Campus id=\"c\"><Name>Tomt</Name></Campus>", "<Building id=\"b\"/>"}) {
        SCOPED_TRACE(body);
        CGbXmlFixture f;
        EXPECT_EQ(f.ImportBody(body), 0);
        EXPECT_EQ(f.answer.asked, 0);
        EXPECT_EQ(f.Messages(), std::vector<std::string>{kNoBuilding});
    }
}

TEST(GbXmlProject, ACancelledChoiceLeavesTheNewProjectEmpty) {
    CGbXmlFixture f;
    f.answer.cancel = true;
    EXPECT_EQ(f.ImportBody(Campus(Building(Space("s1")) + Surface("w1", "ExteriorWall", "s1", "")),
                           R"(lengthUnit="Feet")"),
              1);
    EXPECT_TRUE(f.Zones().empty());
    EXPECT_EQ(f.project.GetNameText(), "");
    EXPECT_EQ(f.project.GetComment(), "");
    EXPECT_FLOAT_EQ(f.test.Context().State<CGbXmlUnits>().lengthFactor, 1.0f);
}

// A program without anyone to ask takes nothing.
TEST(GbXmlProject, WithoutAnswerTheImportEndsAsCancelled) {
    CGbXmlFixture f;
    f.test.Context().State<CGbXmlImportQuestions>().questions = nullptr;
    EXPECT_EQ(f.ImportBody(Campus(Building(Space("s1")))), 1);
    EXPECT_TRUE(f.Zones().empty());
}

// Two rooms with one id: the surfaces that name it go to the first room's zone alone.
TEST(GbXmlProject, ASurfaceGoesOnlyToTheFirstZoneOfItsRoomsId) {
    CGbXmlFixture f;
    const std::string spaces = Space("s1", "<Name>A</Name>") + Space("s1", "<Name>B</Name>");
    f.ImportBody(Campus(Building(spaces) + Surface("w1", "ExteriorWall", "s1", "")));
    EXPECT_EQ(CGbXmlFixture::ChildTypes(f.ZoneNamed("A")).back(), ElementType::Wall);
    EXPECT_EQ(CGbXmlFixture::ChildTypes(f.ZoneNamed("B")).back(), ElementType::IntGain);
}

// A surface that names the key of the energy supply makes nothing: surfaces reach only zones.
TEST(GbXmlProject, ASurfaceReachesNoElementButAZone) {
    CGbXmlFixture f;
    CInputPage& other = f.project.AddChild(std::make_unique<CInputPage>(&f.document, &f.project, ElementType::Energy), -1);
    const std::string key = other.GetKey();
    f.ImportBody(Campus(Building(Space("s1")) + Surface("w1", "ExteriorWall", key, "")));
    EXPECT_TRUE(other.GetChildren().empty());
}

// The bounds count what the import makes of the rooms chosen: their zones, their surfaces and
// openings, and the points of those outlines. Four rooms, of which the two chosen have a wall
// with two windows, the wall and one window outlined by four points each, and a floor; a wall
// of a room left out counts for nothing. A building past a bound is refused as too large, named
// by what is counted and the bound, and nothing is made.
TEST(GbXmlProject, ABuildingPastABoundOfWhatTheImportMakesIsRefusedAsTooLarge) {
    const std::string square = Outline({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    const std::string body = Campus(
        Building(Space("s0") + Space("s1") + Space("s2") + Space("s3")) +
        Surface("w", "ExteriorWall", "s0", square + "<Opening>" + square + "</Opening><Opening/>") +
        Surface("f", "SlabOnGrade", "s1", "") + Surface("x", "ExteriorWall", "s2", square));
    const std::string tooLarge = "Feil ved lesing av xml-fil: Bygningen er for stor til å importeres: ";
    struct Case {
        const char* name;
        CProjectFileBounds bounds;
        std::string message; // empty: imported
    };
    const auto bounds = [](std::size_t rooms, std::size_t surfaces, std::size_t points) {
        CProjectFileBounds made;
        made.mostGbXmlRooms = rooms;
        made.mostGbXmlSurfaces = surfaces;
        made.mostGbXmlPoints = points;
        return made;
    };
    const Case cases[] = {
        {"at every bound", bounds(2, 4, 8), ""},
        {"a room too many", bounds(1, 4, 8), tooLarge + "2 rom er valgt, og grensen er 1 rom"},
        {"a surface too many", bounds(2, 3, 8),
         tooLarge + "rommene som er valgt har 4 flater og åpninger, og grensen er 3"},
        {"a point too many", bounds(2, 4, 7),
         tooLarge + "flatene og åpningene i rommene som er valgt har 8 punkter i omrissene sine, og grensen er 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGbXmlFixture f;
        f.test.Context().State<CProjectFileBounds>() = c.bounds;
        f.answer.allRooms = false;
        f.answer.rooms = {0, 1};
        EXPECT_EQ(f.ImportBody(body), c.message.empty() ? 1 : 0);
        EXPECT_EQ(f.Zones().size(), c.message.empty() ? 2u : 0u);
        EXPECT_EQ(f.Messages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
