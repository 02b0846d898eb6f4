// What a gbXML import leaves out or keeps at a default where the file would set it: each named in
// the import's notes, with its reason.
#include "GbXmlFixture.h"

#include "envelope/Floor.h"
#include "envelope/Wall.h"
#include "model/ElementType.h"
#include "model/GbXmlFields.h"

#include <gtest/gtest.h>

#include <functional>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace gbxml_test;
namespace T = ElementType;

// A room "A" (s1, in the gbXML zone z1) and a room "B" (s2) that the user leaves out.
std::string Rooms(std::string_view childrenOfA = {}) {
    return Space("s1", "<Name>A</Name>" + std::string(childrenOfA),
                 R"(conditionType="HeatedAndCooled" zoneIdRef="z1")") +
           Space("s2", "<Name>B</Name>");
}

// The first floor of room A.
const CInputPage& FloorOfA(CGbXmlFixture& f) {
    return CGbXmlFixture::Child<CFloor>(f.ZoneNamed("A"), T::Floor);
}

const CInputPage& WallOfA(CGbXmlFixture& f) {
    return CGbXmlFixture::Child<CWall>(f.ZoneNamed("A"), T::Wall);
}

const CInputPage& ZoneA(CGbXmlFixture& f) {
    return f.ZoneNamed("A");
}

const CInputPage& Project(CGbXmlFixture& f) {
    return f.project;
}

// The polygon of a slab of x × y ft from the origin.
std::string SlabPolygon(std::string_view x, std::string_view y) {
    const auto point = [](std::string_view px, std::string_view py) {
        return std::string("<CartesianPoint><Coordinate>")
            .append(px)
            .append("</Coordinate><Coordinate>")
            .append(py)
            .append("</Coordinate><Coordinate>0</Coordinate></CartesianPoint>");
    };
    return "<PlanarGeometry><PolyLoop>" + point("0", "0") + point(x, "0") + point(x, y) + point("0", y) +
           "</PolyLoop></PlanarGeometry>";
}

// A slab of 44.5 × 31.5 ft whose polygon gives its perimeter: 152 ft = 46.33 m.
const std::string kSlabPolygon = SlabPolygon("44.5", "31.5");

const std::string kWallSize = Geometry("<Azimuth>0</Azimuth><Height>3</Height><Width>4</Width>");

TEST(GbXmlNotes, WhatTheImportLeavesOutOrKeepsAtItsDefaultIsNamedWithItsReason) {
    struct Case {
        const char* name;
        std::string rooms;    // the Space elements
        std::string surfaces; // the Surface elements of the campus
        std::string rest;     // the file after the campus
        std::function<const CInputPage&(CGbXmlFixture&)> noted;
        std::string note;   // the note it holds ("" for none about the case)
        const char* absent; // a text its comment must not hold
    };
    const Case cases[] = {
        {"a surface of a room the file does not have", Rooms(),
         Surface("w9", "ExteriorWall", "s9", kWallSize), "", Project,
         Note("Flaten 'w9' er ikke importert: rommet 's9' finnes ikke i importfilen"), nullptr},
        {"a surface of no room", Rooms(),
         R"(<Surface id="w0" surfaceType="ExteriorWall">)" + kWallSize + "</Surface>", "", Project,
         Note("Flaten 'w0' er ikke importert: den er ikke knyttet til noe rom"), nullptr},
        // A surface is named as its element would be: by its Name, its id in brackets.
        {"a named surface of a room the file does not have", Rooms(),
         Surface("w9", "ExteriorWall", "s9", "<Name>Nordvegg</Name>" + kWallSize), "", Project,
         Note("Flaten 'Nordvegg' (w9) er ikke importert: rommet 's9' finnes ikke i importfilen"), nullptr},
        {"a named surface of no room", Rooms(),
         R"(<Surface id="w0" surfaceType="ExteriorWall"><Name>Gavl</Name>)" + kWallSize + "</Surface>", "",
         Project, Note("Flaten 'Gavl' (w0) er ikke importert: den er ikke knyttet til noe rom"), nullptr},
        {"a surface named as its id", Rooms(), Surface("u1", "UndergroundWall", "s1", "<Name>u1</Name>"), "",
         ZoneA, Note("Flaten 'u1' er ikke importert: flatetypen UndergroundWall kan ikke importeres"),
         nullptr},
        {"a named surface of a type no element takes", Rooms(),
         Surface("u1", "UndergroundWall", "s1", "<Name>Kjellervegg</Name>"), "", ZoneA,
         Note("Flaten 'Kjellervegg' (u1) er ikke importert: flatetypen UndergroundWall kan ikke importeres"),
         nullptr},
        {"a named opening the surface does not take", Rooms(),
         Surface("w1", "ExteriorWall", "s1",
                 kWallSize + R"(<Opening id="o1" openingType="Air"><Name>Luke</Name></Opening>)"),
         "", WallOfA,
         Note("Åpningen 'Luke' (o1) er ikke importert: åpningstypen Air hører ikke til denne flaten"),
         nullptr},
        {"a surface of a room the user left out", Rooms(), Surface("w2", "ExteriorWall", "s2", kWallSize), "",
         Project, "", "Flaten"},
        {"a shade belongs to no room", Rooms(), R"(<Surface id="sk" surfaceType="Shade"/>)", "", Project, "",
         "Flaten"},
        {"a surface of a type no element takes", Rooms(), Surface("u1", "UndergroundWall", "s1", kWallSize),
         "", ZoneA, Note("Flaten 'u1' er ikke importert: flatetypen UndergroundWall kan ikke importeres"),
         nullptr},
        {"an opening the surface does not take", Rooms(),
         Surface("w1", "ExteriorWall", "s1", kWallSize + R"(<Opening id="o1" openingType="Air"/>)"), "",
         WallOfA, Note("Åpningen 'o1' er ikke importert: åpningstypen Air hører ikke til denne flaten"),
         nullptr},
        {"a floor area no float holds", Rooms("<Area>1e39</Area>"), "", "", ZoneA,
         Note("Verdien '1e39' for Area i importfilen er utenfor gyldig område; beholder standardverdien"),
         nullptr},
        {"a width no double holds", Rooms(),
         Surface("w1", "ExteriorWall", "s1",
                 Geometry("<Azimuth>0</Azimuth><Height>3</Height><Width>1e400</Width>")),
         "", WallOfA,
         Note("Verdien '1e400' for Width i importfilen er utenfor gyldig område; beholder standardverdien"),
         "mangler"},
        {"an area larger than a wall takes", Rooms(),
         Surface("w1", "ExteriorWall", "s1",
                 Geometry("<Azimuth>0</Azimuth><Height>2000</Height><Width>2000</Width>")),
         "", WallOfA,
         Note("Arealet 371612 m² (høyde × bredde) i importfilen er utenfor gyldig område; beholder "
              "standardverdien"),
         "mangler"},
        {"a bearing past a full turn", Rooms(),
         Surface("w1", "ExteriorWall", "s1",
                 Geometry("<Azimuth>400</Azimuth><Height>3</Height><Width>4</Width>")),
         "", WallOfA,
         Note("Verdien '400' for Azimuth i importfilen er utenfor gyldig område; beholder standardverdien"),
         "er ikke gitt"},
        {"a leakage above the zone's range",
         Rooms("<InfiltrationFlow><BlowerDoorValue>250</BlowerDoorValue></InfiltrationFlow>"), "", "", ZoneA,
         Note("Verdien '250' for BlowerDoorValue i importfilen er utenfor gyldig område; beholder "
              "standardverdien"),
         "Lekkasjetall er ikke gitt"},
        {"a lighting power the internal gains refuse", Rooms("<LightPowerPerArea>-3</LightPowerPerArea>"), "",
         "", ZoneA,
         Note("Verdien '-3' for LightPowerPerArea i importfilen er utenfor gyldig område; beholder "
              "standardverdien"),
         nullptr},
        // 110 persons of 100 W on 10 m²: 1100 W/m², past the internal gains' 1000.
        {"a persons' gain the internal gains refuse",
         Rooms(R"(<Area>10</Area><PeopleNumber>110</PeopleNumber>)"
               R"(<PeopleHeatGain heatGainType="Sensible">100</PeopleHeatGain>)"),
         "", "", ZoneA,
         Note("Personvarmen 1100,00 W/m² regnet fra importfilen er utenfor gyldig område; "
              "beholder standardverdien"),
         nullptr},
        {"a design temperature the heating refuses", Rooms(), "",
         R"(<Zone id="z1"><DesignHeatT>150</DesignHeatT></Zone>)", ZoneA,
         Note("Verdien '150' for DesignHeatT i importfilen er utenfor gyldig område; beholder "
              "standardverdien"),
         nullptr},
        {"a U-value above the range", Rooms(),
         Surface("w1", "ExteriorWall", "s1", kWallSize, R"(constructionIdRef="k")"),
         R"(<Construction id="k"><U-value>45</U-value></Construction>)", WallOfA,
         Note("Verdien '45' for U-value i importfilen er utenfor gyldig område; beholder standardverdien"),
         "U-verdi for konstruksjonen er ikke gitt"},
        {"a slab without its polygon", Rooms(),
         Surface("g1", "SlabOnGrade", "s1", Geometry("<Height>31.5</Height><Width>44.5</Width>")), "",
         FloorOfA, Note("Omkretsen til gulvet er ikke gitt i importfilen; beholder standardverdien"),
         nullptr},
        {"a slab whose polygon gives its perimeter, no exterior wall standing on it", Rooms(),
         Surface("g1", "SlabOnGrade", "s1",
                 Geometry("<Height>31.5</Height><Width>44.5</Width>") + kSlabPolygon),
         "", FloorOfA,
         Note("Ingen yttervegg eller innervegg i importfilen står på gulvets kanter; omkretsen er regnet "
              "rundt hele gulvets polygon"),
         "Omkretsen"},
        // A strip of 16500 × 1 ft: 2 × (16500 + 1) ft = 10059.0 m, past the floor's 10000 m.
        {"a slab whose polygon gives a perimeter out of range", Rooms(),
         Surface("g1", "SlabOnGrade", "s1",
                 Geometry("<Height>1</Height><Width>16500</Width>") + SlabPolygon("16500", "1")),
         "", FloorOfA,
         Note("Omkretsen 10059 m regnet fra gulvets polygon i importfilen er utenfor gyldig område; "
              "beholder standardverdien"),
         "er ikke gitt"},
        // 10 × 10 ft by its outline, 20 × 10 ft by its rectangle, and one of no size: 300 ft².
        {"the shades of the file", Rooms(),
         R"(<Surface id="sk1" surfaceType="Shade">)" + SlabPolygon("10", "10") + "</Surface>" +
             R"(<Surface id="sk2" surfaceType="Shade">)" + Geometry("<Height>10</Height><Width>20</Width>") +
             "</Surface>" + R"(<Surface id="sk3" surfaceType="Shade"/>)",
         "", Project,
         Note("3 skyggeflater (27,9 m²) er ikke importert; skygge fra dem kan legges inn som overheng, "
              "skjermer eller horisont"),
         nullptr},
        {"a shade that names a room", Rooms(), Surface("sk", "Shade", "s1", SlabPolygon("10", "10")), "",
         Project,
         Note(
             "1 skyggeflate (9,3 m²) er ikke importert; skygge fra den kan legges inn som overheng, skjermer "
             "eller horisont"),
         nullptr},
        {"a room no surface names", Rooms(), "", "", Project,
         Note("Rommet 'A' har ingen flater i importfilen; sonen har derfor ingen bygningskropp"), "skygge"},
        {"a room without a name that no surface names",
         Space("s1", "", R"(conditionType="Heated")") + Space("s2", "<Name>B</Name>"), "", "", Project,
         Note("Rommet 's1' har ingen flater i importfilen; sonen har derfor ingen bygningskropp"), nullptr},
        {"a room whose only surface is of a type no element takes", Rooms(),
         Surface("u1", "UndergroundWall", "s1", kWallSize), "", Project, "", "har ingen flater"},
        {"a floor over outdoor air needs none", Rooms(),
         Surface("g1", "RaisedFloor", "s1", Geometry("<Height>31.5</Height><Width>44.5</Width>")), "",
         FloorOfA, "", "Omkretsen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGbXmlFixture f;
        f.answer.allRooms = false;
        f.answer.rooms = {0};
        ASSERT_EQ(f.ImportBody(Campus(Building(c.rooms) + c.surfaces) + c.rest, R"(lengthUnit="Feet")"), 1);
        const std::string comment = c.noted(f).GetComment();
        if (!c.note.empty()) {
            EXPECT_NE(comment.find(c.note), std::string::npos) << comment;
        }
        if (c.absent != nullptr) {
            EXPECT_EQ(comment.find(c.absent), std::string::npos) << comment;
        }
    }
}

// Notes follow what the comment holds on lines of their own; an empty comment takes the first on
// its first line.
TEST(GbXmlNotes, ANoteOnAnEmptyCommentStartsOnItsFirstLine) {
    struct Case {
        const char* name;
        std::string children; // of a wall of room A without a geometry
        std::string comment;
    };
    const Case cases[] = {
        {"no description", "",
         Notes({"Himmelretningen er ikke gitt i importfilen",
                "Høyde eller bredde for ytterveggen mangler i importfilen"})},
        {"a description", "<Description>Mot gården</Description>",
         "Mot gården\r\n" + Notes({"Himmelretningen er ikke gitt i importfilen",
                                   "Høyde eller bredde for ytterveggen mangler i importfilen"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGbXmlFixture f;
        ASSERT_EQ(f.ImportBody(Campus(Building(Rooms()) + Surface("w1", "ExteriorWall", "s1", c.children))),
                  1);
        EXPECT_EQ(WallOfA(f).GetComment(), c.comment);
        EXPECT_TRUE(f.project.GetComment().starts_with(
            Note("Bygningstype gitt i importfil: Office; valgt bygningstype (NS3031): Kontorbygg")));
    }
}

// A room whose only surface is read by the room on its other side has a surface: the twin of the
// connection; a room of no surface is noted once, by its name.
TEST(GbXmlNotes, ARoomIsNotedWhenNoSurfaceOfTheFileNamesIt) {
    CGbXmlFixture f;
    const std::string rooms =
        Space("s1", "<Name>A</Name>") + Space("s2", "<Name>B</Name>") + Space("s3", "<Name>C</Name>");
    ASSERT_EQ(
        f.ImportBody(Campus(Building(rooms) + Surface("i1", "InteriorWall", "s1",
                                                      R"(<AdjacentSpaceId spaceIdRef="s2"/>)" + kWallSize))),
        1);
    const std::string& comment = f.project.GetComment();
    const std::string note =
        Note("Rommet 'C' har ingen flater i importfilen; sonen har derfor ingen bygningskropp");
    ASSERT_NE(comment.find(note), std::string::npos) << comment;
    EXPECT_EQ(comment.find("har ingen flater"), comment.rfind("har ingen flater")) << comment;
}

// The perimeter of the slab's polygon, in the file's length unit: 2 × (44.5 + 31.5) ft.
TEST(GbXmlNotes, AGroundFloorTakesThePerimeterOfItsPolygon) {
    CGbXmlFixture f;
    ASSERT_EQ(
        f.ImportBody(Campus(Building(Rooms()) +
                            Surface("g1", "SlabOnGrade", "s1",
                                    Geometry("<Height>31.5</Height><Width>44.5</Width>") + kSlabPolygon)),
                     R"(lengthUnit="Feet" areaUnit="SquareFeet")"),
        1);
    const CFloor& floor = CGbXmlFixture::Child<CFloor>(f.ZoneNamed("A"), T::Floor);
    EXPECT_NEAR(floor.GetInputs().perimeter, 46.33f, 0.01f);
    EXPECT_NEAR(floor.GetArea(), 130.22f, 0.01f);
}

// However many faults a file holds, an element's comment stays short: past a bound one note says
// the rest were left out.
TEST(GbXmlNotes, ACommentTakesNotesUpToABound) {
    std::string surfaces;
    for (int i = 0; i < 2000; ++i) {
        surfaces += Surface(std::string("u").append(std::to_string(i)), "UndergroundWall", "s1", "");
    }
    CGbXmlFixture f;
    ASSERT_EQ(f.ImportBody(Campus(Building(Rooms()) + surfaces)), 1);
    const std::string& comment = f.ZoneNamed("A").GetComment();
    EXPECT_LT(comment.size(), kMostNoteBytes + 200);
    EXPECT_TRUE(comment.ends_with(Note("Flere importmeldinger er utelatt")));
    EXPECT_EQ(comment.find(Note("Flere importmeldinger er utelatt")),
              comment.size() - Note("Flere importmeldinger er utelatt").size());
}

// The bound counts the notes only: a long description of the file's own keeps them. A note that
// quotes a long name from the file is cut, with "..." where it ends.
TEST(GbXmlNotes, ALongDescriptionKeepsItsNotesAndALongNameIsCut) {
    const std::string description(20000, 'd');
    const std::string room = "s" + std::string(3000, 'x');
    CGbXmlFixture f;
    ASSERT_EQ(f.ImportBody(Campus(Building(Rooms("<Description>" + description + "</Description>")) +
                                  Surface("u1", "UndergroundWall", "s1", kWallSize) +
                                  Surface("w9", "ExteriorWall", room, kWallSize))),
              1);
    const std::string& comment = ZoneA(f).GetComment();
    EXPECT_TRUE(comment.starts_with(description));
    EXPECT_TRUE(comment.ends_with(
        Note("Flaten 'u1' er ikke importert: flatetypen UndergroundWall kan ikke importeres")));
    const std::string note = "Flaten 'w9' er ikke importert: rommet '" + room + "' finnes ikke i importfilen";
    // Room B, which no surface names, is noted after it.
    EXPECT_TRUE(Project(f).GetComment().ends_with(
        Notes({note.substr(0, 1024) + "...",
               "Rommet 'B' har ingen flater i importfilen; sonen har derfor ingen bygningskropp"})));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
