// gbXML surfaces as the construction elements of their zones, with their openings, and the
// constructions and window types that give them their values.
#include "FixtureFiles.h"
#include "GbXmlFixture.h"

#include "envelope/Door.h"
#include "envelope/Floor.h"
#include "envelope/Partition.h"
#include "envelope/Roof.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "envelope/ZoneConnection.h"
#include "model/ElementType.h"
#include "model/TERVAKError.h"
#include "model/ValidationMessages.h"
#include "reference/AccLayer.h"
#include "xml/XmlDoc.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace gbxml_test;
namespace T = ElementType;

// Two rooms "A" (s1) and "B" (s2) with `surfaces`, and `rest` after the campus.
class GbXmlSurfaceTest : public ::testing::Test {
protected:
    // Surfaces go inside the campus, right after the building, because that is where Campus()
    // takes them; `rest` follows the campus, as constructions and window types do. Both rooms are
    // NaturallyVentedOnly so that a single child precedes their constructions, which
    // Constructions() counts on. A failed ASSERT_EQ leaves only this helper: the calling test is
    // marked as failed but runs on.
    void Import(std::string_view surfaces, std::string_view rest = {}) {
        const std::string spaces = Space("s1", "<Name>A</Name>", R"(conditionType="NaturallyVentedOnly")") +
                                   Space("s2", "<Name>B</Name>", R"(conditionType="NaturallyVentedOnly")");
        ASSERT_EQ(f.ImportBody(Campus(Building(spaces) + std::string(surfaces)) + std::string(rest)), 1);
    }
    // Looks the room up by name in the fixture's project, so Import() must have run first.
    CZone& A() { return f.ZoneNamed("A"); }
    CZone& B() { return f.ZoneNamed("B"); }
    // The construction children of `zone`, after its internal gains.
    std::vector<int> Constructions(const CZone& zone) {
        // Erases exactly one leading type, the internal gains. A zone imported without the
        // NaturallyVentedOnly condition also has heating and air elements first, so this helper
        // fits only rooms made by Import(). The list must not be empty, as erasing begin() of an
        // empty vector is undefined.
        std::vector<int> types = CGbXmlFixture::ChildTypes(zone);
        types.erase(types.begin());
        return types;
    }

    // GoogleTest builds a new test object for each TEST_F, so no project, zone or note carries
    // over from one test to the next.
    CGbXmlFixture f;
};

// One wall with three openings: a window and a door, which become children in file order, and a
// skylight, which a wall does not take. The skylight leaves a note on the wall instead of a child,
// and the note quotes the opening's id, so the user can find it in the file.
TEST_F(GbXmlSurfaceTest, AnExteriorWallTakesItsGeometryAndItsWindowAndDoor) {
    Import(Surface("w1", "ExteriorWall", "s1",
                   "<Name>Sørvegg</Name>" +
                       Geometry("<Azimuth>180</Azimuth><Tilt>90</Tilt><Height>3</Height><Width>5</Width>") +
                       R"(<Opening id="o1" openingType="FixedWindow"><Name>Vindu</Name>)" +
                       Geometry("<Height>1.5</Height><Width>1.2</Width>") + "</Opening>" +
                       R"(<Opening id="o2" openingType="NonSlidingDoor">)" +
                       Geometry("<Height>2.1</Height><Width>1</Width>") + "</Opening>" +
                       R"(<Opening id="o3" openingType="FixedSkylight"/>)"));
    ASSERT_EQ(Constructions(A()), std::vector<int>{T::Wall});
    const CWall& wall = CGbXmlFixture::Child<CWall>(A(), T::Wall);
    EXPECT_EQ(wall.GetStoredKey(), "w1");
    EXPECT_EQ(wall.GetNameText(), "Sørvegg");
    EXPECT_FLOAT_EQ(wall.GetDirection(), 180.0f);
    // Height 3 × width 5. The window (1.8) and the door (2.1) are not subtracted here: the wall
    // holds its gross area.
    EXPECT_FLOAT_EQ(wall.GetArea(), 15.0f);
    EXPECT_EQ(
        wall.GetComment(),
        Note("Åpningen 'o3' er ikke importert: åpningstypen FixedSkylight hører ikke til denne flaten"));
    // The exact list also proves that the refused skylight 'o3' made no third child.
    ASSERT_EQ(CGbXmlFixture::ChildTypes(wall), (std::vector<int>{T::Window, T::Door}));
    const CWindow& window = CGbXmlFixture::Child<CWindow>(wall, T::Window);
    EXPECT_EQ(window.GetNameText(), "Vindu");
    EXPECT_FLOAT_EQ(window.GetInputs().size.height, 1.5f);
    EXPECT_FLOAT_EQ(window.GetInputs().size.width, 1.2f);
    EXPECT_FLOAT_EQ(CGbXmlFixture::Child<CDoor>(wall, T::Door).GetArea(), 2.1f);
    // The wall names only s1, so room B must stay without constructions.
    EXPECT_TRUE(Constructions(B()).empty());
}

// A value without a number is no 0: an azimuth "abc", or "−90" with a minus sign (U+2212), turned
// a wall north without a word. The wall keeps its direction and the note quotes the value.
TEST(GbXmlWall, AnAzimuthWithoutANumberKeepsTheDirectionWithANote) {
    constexpr float kKept = 90.0f; // a new wall's
    // Builds the expected note around the raw text, so a value that is not a number must be quoted
    // just as the file writes it, the U+2212 sign included.
    const auto notANumber = [](const std::string& text) {
        return Note("Verdien '" + text +
                    "' for Azimuth i importfilen er ikke ett tall; beholder standardverdien");
    };
    // Four ways to give no usable azimuth, with three different notes: text that is no number,
    // blanks, which count as not given, and a real number outside the range. Only 180 is taken,
    // and it leaves no note.
    const struct {
        std::string azimuth;
        float direction;
        std::string note;
    } cases[] = {
        {"abc", kKept, notANumber("abc")},
        {"\u221290", kKept, notANumber("\u221290")},
        {"  ", kKept, Note("Himmelretningen er ikke gitt i importfilen")},
        {"-90", kKept,
         Note("Verdien '-90' for Azimuth i importfilen er utenfor gyldig område; beholder standardverdien")},
        {"180", 180.0f, ""},
    };
    // Each case imports into a fixture of its own, so the notes of one case cannot show up in the
    // comparison of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.azimuth);
        CGbXmlFixture f;
        const std::string space = Space("s1", "<Name>A</Name>", R"(conditionType="NaturallyVentedOnly")");
        // Height and width are given so that the azimuth is the only source of notes; the comment
        // is compared as a whole below. The missing tilt gives a wall no note, as the 180 case
        // shows.
        ASSERT_EQ(f.ImportBody(Campus(Building(space) +
                                      Surface("w1", "ExteriorWall", "s1",
                                              Geometry("<Azimuth>" + c.azimuth +
                                                       "</Azimuth><Height>3</Height><Width>4</Width>")))),
                  1);
        const CWall& wall = CGbXmlFixture::Child<CWall>(f.ZoneNamed("A"), T::Wall);
        EXPECT_FLOAT_EQ(wall.GetDirection(), c.direction);
        EXPECT_EQ(wall.GetComment(), c.note);
    }
}

// A run refuses elements without a name: a surface or opening the file does not name, or names
// with nothing, is named by its id (one without an id by the key it is given); the project notes
// how many once, and the input check finds no element without a name.
TEST_F(GbXmlSurfaceTest, SurfacesAndOpeningsWithoutANameAreNamedByTheirIds) {
    const std::string size = Geometry("<Height>2</Height><Width>3</Width>");
    const std::string openingSize = Geometry("<Height>1</Height><Width>1</Width>");
    // Covers the ways a name can be lacking: no Name element (v1, o1, i1), an empty one (o2, g1),
    // and neither name nor id (the operable window). The window "Vindu" and the roof "Tak" are the
    // controls that keep their own names.
    Import(Surface("v1", "ExteriorWall", "s1",
                   size + R"(<Opening id="o1" openingType="FixedWindow">)" + openingSize + "</Opening>" +
                       R"(<Opening id="o2" openingType="NonSlidingDoor"><Name/>)" + openingSize + "</Opening>" +
                       R"(<Opening openingType="OperableWindow">)" + openingSize + "</Opening>" +
                       R"(<Opening id="o4" openingType="FixedWindow"><Name>Vindu</Name>)" + openingSize +
                       "</Opening>") +
           Surface("t1", "Roof", "s1", "<Name>Tak</Name>" + size) +
           Surface("g1", "SlabOnGrade", "s1", "<Name></Name>" + size) +
           R"(<Surface id="i1" surfaceType="InteriorWall"><AdjacentSpaceId spaceIdRef="s1"/>)"
           R"(<AdjacentSpaceId spaceIdRef="s2"/>)" + size + "</Surface>");
    CWall& wall = CGbXmlFixture::Child<CWall>(A(), T::Wall);
    // The index counts children of the asked type only, so the door between them is skipped:
    // window 0 is o1, window 1 the one without an id, window 2 "Vindu".
    CWindow& keyed = CGbXmlFixture::Child<CWindow>(wall, T::Window, 1);
    // Holds a reference to the imported element, not a copy, so the cases are valid only while the
    // fixture's project lives. CInputPage is the common base that lets walls, windows and
    // connections share one table.
    struct Case {
        const char* what;
        const CInputPage& element;
        std::string name;
    };
    const Case cases[] = {
        {"a wall without a name", wall, "v1"},
        {"a window without a name", CGbXmlFixture::Child<CWindow>(wall, T::Window, 0), "o1"},
        {"a door with an empty name", CGbXmlFixture::Child<CDoor>(wall, T::Door), "o2"},
        {"a window without name and id", keyed, keyed.GetKey()},
        {"a window with a name", CGbXmlFixture::Child<CWindow>(wall, T::Window, 2), "Vindu"},
        {"a roof with a name", CGbXmlFixture::Child<CRoof>(A(), T::Roof), "Tak"},
        {"a floor with an empty name", CGbXmlFixture::Child<CFloor>(A(), T::Floor), "g1"},
        {"a connection without a name", CGbXmlFixture::Child<CZoneConnection>(A(), T::ZoneConnection), "i1"},
        {"its twin", CGbXmlFixture::Child<CZoneConnection>(B(), T::ZoneConnection), "i1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name expected for the window without an id is read from the element itself. If that
        // key were empty, the comparison below would pass with two empty texts, so the expected
        // name is checked first.
        EXPECT_FALSE(c.name.empty());
        EXPECT_EQ(c.element.GetNameText(), c.name);
    }
    // Six are counted: the wall v1, the window o1, the door o2, the window without an id, the
    // floor g1 and the interior wall i1. The interior wall counts once although it stands in both
    // rooms as twins. The text is searched for, not compared whole, so other project notes may
    // stand beside it.
    EXPECT_NE(f.project.GetComment().find(
                  Note("Flater og åpninger uten navn i importfilen: 6; de har fått id-en sin som navn")),
              std::string::npos)
        << f.project.GetComment();
    // Runs the input check over the whole project after import. Other messages are allowed, since
    // this small model is not complete; only a message about a missing name fails the test, and
    // the output then tells which element it concerns.
    CErrorList errors;
    f.project.Validate(errors, 0);
    for (const auto& record : errors) {
        EXPECT_EQ(GetValidationMessageText(record->GetMessageId()).find("uten navn"), std::string_view::npos)
            << GetValidationMessageText(record->GetMessageId()) << " " << record->GetElementName();
    }
}

// Each element lacks something different: the wall its azimuth and width, the window its height,
// the door both lengths, the roof its angles, and the floor and the partition everything. What is
// missing becomes a note on the element itself, and what is given on its own is still used where
// it can be, such as the window's width.
TEST_F(GbXmlSurfaceTest, MissingGeometryValuesAreNotedAndTheDefaultsKept) {
    // The interior wall p1 names one room only, which is why it is looked up as a partition below
    // and not as a zone connection.
    Import(Surface("w1", "ExteriorWall", "s1", Geometry("<Height>3</Height>") +
                                                   R"(<Opening openingType="OperableWindow">)" +
                                                   Geometry("<Width>1.2</Width>") + "</Opening>" +
                                                   R"(<Opening openingType="SlidingDoor">)" + Geometry("") +
                                                   "</Opening>") +
           Surface("r1", "Roof", "s1", Geometry("<Width>4</Width><Height>1e39</Height>")) +
           Surface("f1", "SlabOnGrade", "s1", Geometry("")) + Surface("p1", "InteriorWall", "s1", Geometry("")));
    // A newly built wall supplies the expected defaults, so the test follows along if the defaults
    // of CWall change.
    const CWall defaults(&f.document, &A());
    const CWall& wall = CGbXmlFixture::Child<CWall>(A(), T::Wall);
    EXPECT_FLOAT_EQ(wall.GetDirection(), defaults.GetDirection());
    // A height alone gives no area: the 3 is dropped and the default area stays, with one note for
    // the pair of lengths.
    EXPECT_FLOAT_EQ(wall.GetArea(), defaults.GetArea());
    EXPECT_EQ(wall.GetComment(), Notes({"Himmelretningen er ikke gitt i importfilen",
                                        "Høyde eller bredde for ytterveggen mangler i importfilen"}));
    const CWindow& window = CGbXmlFixture::Child<CWindow>(wall, T::Window);
    // Unlike the wall, a window stores height and width separately, so the one that is given is
    // kept and only the other is noted.
    EXPECT_FLOAT_EQ(window.GetInputs().size.width, 1.2f);
    EXPECT_EQ(window.GetComment(), Note("Vinduets høyde mangler i importfilen"));
    EXPECT_EQ(CGbXmlFixture::Child<CDoor>(wall, T::Door).GetComment(),
              Note("Høyde eller bredde for døren mangler i importfilen"));
    // A length given that is no float is out of range, not missing.
    const CRoof& roof = CGbXmlFixture::Child<CRoof>(A(), T::Roof);
    // 1e39 is a valid number but larger than the largest float, about 3.4e38. Because the height
    // is present, the note must say out of range and not that height or width is missing. A roof
    // also notes its missing tilt, which a wall does not.
    EXPECT_EQ(roof.GetComment(),
              Notes({"Himmelretningen er ikke gitt i importfilen", "Takvinkelen er ikke gitt i importfilen",
                     "Verdien '1e39' for Height i importfilen er utenfor gyldig område; "
                     "beholder standardverdien"}));
    EXPECT_EQ(CGbXmlFixture::Child<CFloor>(A(), T::Floor).GetComment(),
              Notes({"Arealet til gulvet er ikke gitt i importfilen",
                     "Omkretsen til gulvet er ikke gitt i importfilen; beholder standardverdien"}));
    EXPECT_EQ(CGbXmlFixture::Child<CPartition>(A(), T::Partition).GetComment(),
              Note("Høyde eller bredde for skillekonstruksjonen mangler i importfilen"));
}

// A tilt above 90 degrees is turned back to the same slope measured from the other side: 180 − 120
// = 60. The direction is not turned with it and stays 90. Of the two openings only the skylight
// belongs to a roof.
TEST_F(GbXmlSurfaceTest, ARoofTurnsATiltPastVerticalAndTakesItsSkylights) {
    Import(Surface("r1", "Roof", "s1",
                   Geometry("<Azimuth>90</Azimuth><Tilt>120</Tilt><Height>4</Height><Width>5</Width>") +
                       R"(<Opening id="sky" openingType="FixedSkylight">)" +
                       Geometry("<Height>1</Height><Width>1</Width>") + "</Opening>" +
                       R"(<Opening openingType="FixedWindow"/>)"));
    const CRoof& roof = CGbXmlFixture::Child<CRoof>(A(), T::Roof);
    EXPECT_FLOAT_EQ(roof.GetInclination(), 60.0f);
    EXPECT_FLOAT_EQ(roof.GetDirection(), 90.0f);
    EXPECT_FLOAT_EQ(roof.GetArea(), 20.0f);
    // The fixed window makes no child here, just as a skylight makes none in a wall. This check
    // must hold before the first child is read below.
    EXPECT_EQ(CGbXmlFixture::ChildTypes(roof), std::vector<int>{T::Window});
    EXPECT_EQ(roof.GetChildren()[0]->GetStoredKey(), "sky");
}

// The surface type alone decides what the floor borders on: SlabOnGrade gives ground and
// RaisedFloor outdoor air. The area comes from the rectangle, 4 × 5 = 20.
TEST_F(GbXmlSurfaceTest, FloorsOnTheGroundAndOverOutdoorAir) {
    Import(Surface("f1", "SlabOnGrade", "s1", Geometry("<Height>4</Height><Width>5</Width>")) +
           Surface("f2", "RaisedFloor", "s2", Geometry("<Height>2</Height><Width>5</Width>")));
    const CFloor& slab = CGbXmlFixture::Child<CFloor>(A(), T::Floor);
    EXPECT_EQ(slab.GetInputs().floorType, FloorType::kGround);
    EXPECT_FLOAT_EQ(slab.GetArea(), 20.0f);
    EXPECT_EQ(CGbXmlFixture::Child<CFloor>(B(), T::Floor).GetInputs().floorType, FloorType::kOutdoorAir);
}

// Surfaces below ground, shades and unknown types are not the zone's constructions.
TEST_F(GbXmlSurfaceTest, OtherSurfaceTypesMakeNothing) {
    // The last surface shows that type names are matched with their case: "exteriorwall" is not
    // ExteriorWall and is left out like an unknown type.
    Import(Surface("u1", "UndergroundWall", "s1", Geometry("<Height>3</Height><Width>5</Width>")) +
           Surface("u2", "UndergroundSlab", "s1", "") + Surface("u3", "Shade", "s1", "") +
           Surface("u4", "exteriorwall", "s1", ""));
    EXPECT_TRUE(Constructions(A()).empty());
}

TEST_F(GbXmlSurfaceTest, AnInteriorWallBetweenTwoRoomsBecomesOnePairOfTwins) {
    // Surface() names s1 as the first room and the body adds s2, so the surface faces two imported
    // rooms. It stands once in the file and must become one connection in each of them.
    Import(Surface("i1", "InteriorWall", "s1",
                   R"(<Name>Skille</Name><AdjacentSpaceId spaceIdRef="s2"/>)" +
                       Geometry("<Height>3</Height><Width>4</Width>") + R"(<Opening openingType="Air">)" +
                       Geometry("<Width>0.9</Width><Height>2.1</Height>") + "</Opening>"));
    ASSERT_EQ(Constructions(A()), std::vector<int>{T::ZoneConnection});
    ASSERT_EQ(Constructions(B()), std::vector<int>{T::ZoneConnection});
    auto& inB = CGbXmlFixture::Child<CZoneConnection>(B(), T::ZoneConnection);
    auto& inA = CGbXmlFixture::Child<CZoneConnection>(A(), T::ZoneConnection);
    EXPECT_EQ(inA.GetStoredKey(), "i1"); // the room made first reads it; the twin goes to the other
    // The two sides are tied together in three ways, by twin pointer, by connected zone and by
    // number, and the three must agree in both directions. The partner number of one side is the
    // pairing number of the other.
    EXPECT_EQ(inB.GetTwin(), &inA);
    EXPECT_EQ(inA.GetTwin(), &inB);
    EXPECT_EQ(inB.GetConnectedZone(), &A());
    EXPECT_EQ(inA.GetConnectedZone(), &B());
    EXPECT_EQ(inB.GetPartnerNumber(), inA.GetPairingNumber());
    EXPECT_EQ(inA.GetPartnerNumber(), inB.GetPairingNumber());
    // Both sides must carry the same name, area and opening, so a twin with only the links set
    // would fail here. The area is 3 × 4 = 12 and the opening 0.9 × 2.1 = 1.89; an Air opening is
    // held as always open.
    for (const CZoneConnection* side : {&inA, &inB}) {
        EXPECT_EQ(side->GetNameText(), "Skille");
        EXPECT_FLOAT_EQ(side->GetArea(), 12.0f);
        EXPECT_NEAR(side->GetOpening().area, 1.89f, 1e-5f);
        EXPECT_FLOAT_EQ(side->GetOpening().height, 2.1f);
        EXPECT_EQ(side->GetOpening().alwaysOpen, 1);
        EXPECT_FLOAT_EQ(side->GetOpening().percentOpen, 25.0f);
    }
}

// A floor between two rooms written once, from the room below ("Ceiling"): each side is built as
// the type its AdjacentSpaceId gives, a floor in the room above and a ceiling in the room below.
TEST(GbXmlInteriorSurface, EachSideTakesTheTypeTheFileGivesIt) {
    CGbXmlFixture f;
    ASSERT_EQ(f.Import(import_test::ReadFixture("gbxml-etasjeskille.xml")), 1);
    const auto& upper = CGbXmlFixture::Child<CZoneConnection>(f.ZoneNamed("Oppe"), T::ZoneConnection);
    const auto& lower = CGbXmlFixture::Child<CZoneConnection>(f.ZoneNamed("Nede"), T::ZoneConnection);
    EXPECT_EQ(upper.GetConnectionType(), CZoneConnection::kFloor);
    EXPECT_EQ(lower.GetConnectionType(), CZoneConnection::kCeiling);
    // The area is checked on the upper side alone; the twin pointer shows that the lower side
    // belongs to the same slab.
    EXPECT_EQ(upper.GetTwin(), &lower);
    EXPECT_FLOAT_EQ(upper.GetArea(), 40.0f);
    // Towards a room that is not imported: a partition, the ceiling of the room above.
    const auto& loft = CGbXmlFixture::Child<CPartition>(f.ZoneNamed("Oppe"), T::Partition);
    EXPECT_EQ(loft.GetNameText(), "Mot loft");
    EXPECT_EQ(loft.GetPartitionType(), PartitionType::kCeiling);
}

// The middle room of three reads the slab below it as a floor and the one above it as a ceiling,
// each before the twin in the other room is made: every side holds a heat-storing layer of the
// list its type uses, the ceilings' or the floors'.
TEST(GbXmlInteriorSurface, EverySideOfAFloorOrCeilingHoldsALayerOfItsTypesList) {
    CGbXmlFixture f;
    ASSERT_EQ(f.Import(import_test::ReadFixture("gbxml-tre-etasjer.xml")), 1);
    // Numbers of the lists in the reference database, as passed to GetList() below.
    constexpr int kCeilingLayers = 2;
    constexpr int kFloorLayers = 3;
    struct Case {
        const char* zone;
        int index; // among the zone's connections
        int type;
        int layerList;
    };
    // "Stue" is the middle room and has a connection of either type; the other two rooms hold
    // their twins. Each twin has the opposite type, so its layer must come from the other list
    // than its partner's.
    const Case cases[] = {
        {"Stue", 0, CZoneConnection::kFloor, kFloorLayers},
        {"Stue", 1, CZoneConnection::kCeiling, kCeilingLayers},
        {"Kjeller", 0, CZoneConnection::kCeiling, kCeilingLayers},
        {"Loft", 0, CZoneConnection::kFloor, kFloorLayers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.index));
        const auto& side = CGbXmlFixture::Child<CZoneConnection>(f.ZoneNamed(c.zone), T::ZoneConnection, c.index);
        EXPECT_EQ(side.GetConnectionType(), c.type);
        ASSERT_NE(side.GetTwin(), nullptr);
        // Compares pointers, not contents: the layer must be an item of that very list. An
        // equal-looking layer from the other list would fail, which is the point when a side is
        // made from its twin of the opposite type.
        const DatabaseItemList& list = f.database->GetList(c.layerList);
        const CAccLayer* layer = side.GetLayerSide().layer;
        EXPECT_TRUE(std::ranges::any_of(list, [layer](const auto& item) { return item.get() == layer; }));
    }
}

// A surface reaches the room it names whether it names it first or last; the room named first
// takes the surface's type, another the opposite.
TEST_F(GbXmlSurfaceTest, InteriorSurfacesThatFaceNoOtherZoneArePartitions) {
    // The types are written as plain numbers: 0 for a wall, 2 for a ceiling and 3 for a floor.
    struct Case {
        const char* surfaceType;
        const char* adjacent; // the AdjacentSpaceIds
        int partitionType;
    };
    // The last three cases name s1 second. InteriorFloor then turns into a ceiling (2) and Ceiling
    // into a floor (3), as seen from the other side. In the final case the side carries its own
    // type, Ceiling, which counts before the turning and gives 2 instead of 3.
    const Case cases[] = {
        {"InteriorWall", R"(<AdjacentSpaceId spaceIdRef="s1"/>)", 0}, // names only its own room
        {"Ceiling", R"(<AdjacentSpaceId spaceIdRef="s1"/><AdjacentSpaceId spaceIdRef="s1"/>)", 2}, // twice
        {"InteriorFloor", R"(<AdjacentSpaceId spaceIdRef="s1"/><AdjacentSpaceId spaceIdRef="s9"/>)", 3},
        {"InteriorFloor", R"(<AdjacentSpaceId spaceIdRef="s9"/><AdjacentSpaceId spaceIdRef="s1"/>)", 2},
        {"Ceiling", R"(<AdjacentSpaceId spaceIdRef="s9"/><AdjacentSpaceId spaceIdRef="s1"/>)", 3},
        {"Ceiling",
         R"(<AdjacentSpaceId spaceIdRef="s9"/><AdjacentSpaceId spaceIdRef="s1" surfaceType="Ceiling"/>)", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.surfaceType) + " " + c.adjacent);
        // A local fixture for each case is used instead of the member `f`, as every case needs its
        // own import and its own choice of rooms.
        CGbXmlFixture g;
        const std::string spaces = Space("s1", "<Name>A</Name>", R"(conditionType="NaturallyVentedOnly")") +
                                   Space("s9", "<Name>Loft</Name>", R"(conditionType="NaturallyVentedOnly")");
        g.answer.allRooms = false;
        // Rooms are chosen by their position in the file: 0 is s1. The surface still refers to s9,
        // but with no zone on that side there is nowhere to put a twin, and it becomes a
        // partition.
        g.answer.rooms = {0}; // the room s9 is not imported
        // Written out by hand, because Surface() puts in the first AdjacentSpaceId itself and the
        // order of the rooms is what varies here.
        const std::string surface = "<Surface id=\"p\" surfaceType=\"" + std::string(c.surfaceType) + "\">" +
                                    c.adjacent + Geometry("<Height>2</Height><Width>3</Width>") +
                                    "</Surface>";
        ASSERT_EQ(g.ImportBody(Campus(Building(spaces) + surface)), 1);
        // Makes sure that the choice of rooms took effect; with s9 imported as well the surface
        // would be a connection.
        ASSERT_EQ(g.Zones().size(), 1u);
        const CPartition& partition = CGbXmlFixture::Child<CPartition>(g.ZoneNamed("A"), T::Partition);
        EXPECT_EQ(partition.GetPartitionType(), c.partitionType);
        EXPECT_EQ(partition.GetFacing(), 0);
        EXPECT_FLOAT_EQ(partition.GetArea(), 6.0f);
    }
}

// A file that gives no side its own type: each surface is typed from the first room it names, as
// its outward normal points away from that room, and reaches both rooms. "Nede" lies below
// "Oppe"; the first surface names the room below first, the second the room above.
TEST(GbXmlInteriorSurface, ASideWithoutItsOwnTypeIsTypedFromTheFirstRoomNamed) {
    CGbXmlFixture f;
    const std::string spaces = Space("nede", "<Name>Nede</Name>") + Space("oppe", "<Name>Oppe</Name>");
    // Names the rooms in the order given, with no type of their own on either side, so only the
    // surface's type and the order can tell floor from ceiling.
    const auto slab = [](const char* id, const char* type, const char* first, const char* second,
                         const char* size) {
        return "<Surface id=\"" + std::string(id) + "\" surfaceType=\"" + type +
               "\"><AdjacentSpaceId spaceIdRef=\"" + first + "\"/><AdjacentSpaceId spaceIdRef=\"" + second +
               "\"/>" + Geometry(size) + "</Surface>";
    };
    // The two slabs say the same thing in two ways. "dekke1" is the ceiling of the room below,
    // named first; "dekke2" is the floor of the room above, named first. In both, the room below
    // must get a ceiling and the room above a floor. The differing widths let the areas tell the
    // slabs apart.
    ASSERT_EQ(f.ImportBody(Campus(
                  Building(spaces) +
                  slab("dekke1", "Ceiling", "nede", "oppe", "<Height>5</Height><Width>4</Width>") +
                  slab("dekke2", "InteriorFloor", "oppe", "nede", "<Height>5</Height><Width>2</Width>"))),
              1);
    const CZone& below = f.ZoneNamed("Nede");
    const CZone& above = f.ZoneNamed("Oppe");
    for (const CZone* zone : {&below, &above}) {
        SCOPED_TRACE(zone->GetNameText());
        const std::vector<int> types = CGbXmlFixture::ChildTypes(*zone);
        // Counted rather than compared as a list, because these rooms have no condition type and
        // so hold heating and air elements too. No partitions means that both surfaces reached
        // both rooms.
        EXPECT_EQ(std::count(types.begin(), types.end(), T::ZoneConnection), 2);
        EXPECT_EQ(std::count(types.begin(), types.end(), T::Partition), 0);
        // Comparing addresses works because `below` and `above` refer to the zones in the project,
        // not to copies.
        const bool isBelow = zone == &below;
        for (int i = 0; i < 2; ++i) {
            const auto& side = CGbXmlFixture::Child<CZoneConnection>(*zone, T::ZoneConnection, i);
            EXPECT_EQ(side.GetConnectionType(),
                      isBelow ? CZoneConnection::kCeiling : CZoneConnection::kFloor);
            EXPECT_EQ(side.GetConnectedZone(), isBelow ? &above : &below);
            ASSERT_NE(side.GetTwin(), nullptr);
            // The twin must also stand among the other zone's children; the connected zone alone
            // does not show that.
            EXPECT_EQ(side.GetTwin()->GetParent(), isBelow ? &above : &below);
            EXPECT_FLOAT_EQ(side.GetArea(), side.GetTwin()->GetArea());
        }
    }
    // The connections keep the order of the file: index 0 is dekke1 with 5 × 4 = 20, index 1 is
    // dekke2 with 5 × 2 = 10.
    EXPECT_FLOAT_EQ(CGbXmlFixture::Child<CZoneConnection>(below, T::ZoneConnection, 0).GetArea(), 20.0f);
    EXPECT_FLOAT_EQ(CGbXmlFixture::Child<CZoneConnection>(below, T::ZoneConnection, 1).GetArea(), 10.0f);
}

// The twin of a connection stands in its zone where the project XML reader puts it, after the
// zone's own surfaces: the project read back from its XML export has its elements in the same
// order. One wall between the rooms names B first, the other A; A, made first, reads both.
TEST(GbXmlInteriorSurface, ATwinStandsWhereTheProjectXmlReaderPutsIt) {
    CGbXmlFixture f;
    const std::string spaces = Space("s1", "<Name>A</Name>") + Space("s2", "<Name>B</Name>");
    const std::string size = Geometry("<Azimuth>0</Azimuth><Height>3</Height><Width>4</Width>");
    // The interior walls stand between the exterior walls and the roofs in the file, so the
    // position of a connection tells how it came about: read in place it stands before the roof,
    // added as a twin it stands after.
    ASSERT_EQ(f.ImportBody(
                  Campus(Building(spaces) + Surface("w1", "ExteriorWall", "s1", size) +
                         Surface("w2", "ExteriorWall", "s2", size) +
                         Surface("i1", "InteriorWall", "s2", R"(<AdjacentSpaceId spaceIdRef="s1"/>)" + size) +
                         Surface("i2", "InteriorWall", "s1", R"(<AdjacentSpaceId spaceIdRef="s2"/>)" + size) +
                         Surface("r1", "Roof", "s1", size) + Surface("r2", "Roof", "s2", size))),
              1);
    // Without a condition type a room gets heating and air supply ahead of its internal gains, so
    // these three come before the constructions in both zones.
    const std::vector<int> systems{T::Heating, T::Cav, T::IntGain};
    const auto with = [&systems](std::vector<int> constructions) {
        constructions.insert(constructions.begin(), systems.begin(), systems.end());
        return constructions;
    };
    // Room A reads both interior walls itself, even the one that names B first, so they keep their
    // place in the file before the roof. Room B gets both as twins, behind its own roof.
    EXPECT_EQ(CGbXmlFixture::ChildTypes(f.ZoneNamed("A")),
              with({T::Wall, T::ZoneConnection, T::ZoneConnection, T::Roof}));
    EXPECT_EQ(CGbXmlFixture::ChildTypes(f.ZoneNamed("B")),
              with({T::Wall, T::Roof, T::ZoneConnection, T::ZoneConnection}));

    // Writes the project as XML in memory and imports it again into a second fixture, to compare
    // the order the importer made with the order the project reader makes.
    XmlDoc exported;
    exported.SetRoot(f.project.WriteXml());
    std::string text;
    exported.WriteTo(text, true, XmlOutputKind::Memory);
    // The test's climate list is empty: the export names no location the reader would find.
    const std::size_t climate = text.find("<climate ");
    // Must stop the test here: erase() throws when its start lies past the end of the text, as
    // npos does.
    ASSERT_NE(climate, std::string::npos);
    // Cuts from the start of the element to the end of its closing "/>", where the 2 is the length
    // of that mark. This holds as long as the element is written without children of its own
    // before the first "/>".
    text.erase(climate, text.find("/>", climate) + 2 - climate);
    CGbXmlFixture g;
    ASSERT_EQ(g.Import(text), 1) << testing::PrintToString(g.Messages());
    for (const char* name : {"A", "B"}) {
        SCOPED_TRACE(name);
        const auto& imported = f.ZoneNamed(name).GetChildren();
        const auto& readBack = g.ZoneNamed(name).GetChildren();
        // Equal sizes are required before the loop, which indexes both lists with the same
        // counter.
        ASSERT_EQ(readBack.size(), imported.size());
        for (std::size_t i = 0; i < imported.size(); ++i) {
            EXPECT_EQ(readBack[i]->GetType(), imported[i]->GetType());
            EXPECT_EQ(readBack[i]->GetNameText(), imported[i]->GetNameText());
            // Type and name could agree even if two connections had changed places; the stored
            // key, the surface's id, shows that each one stands at its own position.
            EXPECT_EQ(readBack[i]->GetStoredKey(), imported[i]->GetStoredKey());
        }
    }
}

TEST_F(GbXmlSurfaceTest, AConstructionGivesItsUValueToEverySurfaceThatNamesIt) {
    const std::string wall = Geometry("<Azimuth>0</Azimuth><Height>3</Height><Width>4</Width>");
    // The surfaces w1, w2 and i1 share "ytter", w3 names no construction, and r1 names one without
    // a U-value. The last construction has a U-value but no id: it must not reach w3, whose
    // reference is just as absent.
    Import(Surface("w1", "ExteriorWall", "s1", wall, R"(constructionIdRef="ytter")") +
               Surface("w2", "ExteriorWall", "s2", wall, R"(constructionIdRef="ytter")") +
               Surface("i1", "InteriorWall", "s1", R"(<AdjacentSpaceId spaceIdRef="s2"/>)",
                       R"(constructionIdRef="ytter")") +
               Surface("r1", "Roof", "s1", "", R"(constructionIdRef="tak")") + Surface("w3", "ExteriorWall", "s2", wall),
           R"(<Construction id="ytter"><U-value unit="WPerSquareMeterK">0.18</U-value></Construction>)"
           R"(<Construction id="tak"><Name>Uten U-verdi</Name></Construction>)"
           R"(<Construction><U-value>3</U-value></Construction>)");
    std::vector<CInputPage*> named;
    // Collects over both zones into one vector, so the twin in room B is checked too: three walls
    // and the two sides of i1 make five.
    for (CZone* zone : f.Zones()) {
        zone->CollectByType(T::Wall, named);
        zone->CollectByType(T::ZoneConnection, named);
    }
    ASSERT_EQ(named.size(), 5u);
    for (CInputPage* element : named) {
        SCOPED_TRACE(element->GetStoredKey());
        CConstructionData data;
        // The cast is unchecked. It is valid because only walls and zone connections were
        // collected, and both are CConstrPage elements.
        static_cast<CConstrPage*>(element)->GetConstructionData(data);
        const bool refers = element->GetStoredKey() != "w3";
        EXPECT_EQ(data.ownConstruction, refers ? 1 : 0);
        if (refers) {
            // The value is compared only where the element refers to a construction; for w3 the
            // cleared flag is what counts, and its U-value is left open.
            EXPECT_FLOAT_EQ(data.uValue, 0.18f);
        }
    }
    const CRoof& roof = CGbXmlFixture::Child<CRoof>(A(), T::Roof);
    // Searched for, since the roof has no geometry either and therefore carries notes on that as
    // well.
    EXPECT_NE(roof.GetComment().find(Note("U-verdi for konstruksjonen er ikke gitt i importfilen")),
              std::string::npos);
    CConstructionData data;
    roof.GetConstructionData(data);
    // A construction that is found but gives no U-value must not mark the roof as having its own
    // values.
    EXPECT_EQ(data.ownConstruction, 0);
}

TEST_F(GbXmlSurfaceTest, AWindowTypeGivesItsWindowsTheirValuesAndNotesWhatItLacks) {
    // A template whose "%s" is replaced by plain string replacement below, once for each window
    // type. The openings have no id, so the windows are told apart by their order.
    const std::string opening = R"(<Opening openingType="FixedWindow" windowTypeIdRef="%s">)" +
                                Geometry("<Height>1</Height><Width>1</Width>") + "</Opening>";
    std::string first = opening;
    first.replace(first.find("%s"), 2, "glass");
    std::string second = opening;
    second.replace(second.find("%s"), 2, "enkel");
    // "glass" gives all three values. "enkel" has a Frame element but no width in it, which must
    // count as a missing width and not as 0.
    Import(Surface("w1", "ExteriorWall", "s1", first + second),
           R"(<WindowType id="glass"><U-value>1.1</U-value><SolarHeatGainCoeff>0.5</SolarHeatGainCoeff>)"
           R"(<Frame><Width>0.1</Width></Frame></WindowType>)"
           R"(<WindowType id="enkel"><Frame><Name>Tre</Name></Frame></WindowType>)");
    const CWall& wall = CGbXmlFixture::Child<CWall>(A(), T::Wall);
    // Each value comes with a flag of its own that says it was given, and both must be set: a
    // value without its flag would look like a default.
    const CWindowInputs& given = CGbXmlFixture::Child<CWindow>(wall, T::Window, 0).GetInputs();
    EXPECT_FLOAT_EQ(given.glazing.uValuePane, 1.1f);
    EXPECT_EQ(given.glazing.ownWindowType, 1);
    EXPECT_FLOAT_EQ(given.shading.constFactor, 0.5f);
    EXPECT_EQ(given.shading.ownConstShading, 1);
    EXPECT_FLOAT_EQ(given.size.frameWidth, 0.1f);
    EXPECT_EQ(given.size.frameWidthGiven, 1);
    // With nothing lacking, the window must have no note at all.
    EXPECT_EQ(CGbXmlFixture::Child<CWindow>(wall, T::Window, 0).GetComment(), "");
    // The same three values are missing here, so the flags stay 0 and each gives its own note.
    const CWindow& lacking = CGbXmlFixture::Child<CWindow>(wall, T::Window, 1);
    EXPECT_EQ(lacking.GetInputs().glazing.ownWindowType, 0);
    EXPECT_EQ(lacking.GetInputs().size.frameWidthGiven, 0);
    EXPECT_EQ(lacking.GetComment(), Notes({"U-verdi for vinduet mangler i importfilen",
                                           "Solfaktor for vinduet mangler i importfilen",
                                           "Tykkelse karm/ramme mangler i importfilen"}));
}

TEST_F(GbXmlSurfaceTest, ADoorTakesTheUValueOfItsConstruction) {
    const std::string door = Geometry("<Height>2</Height><Width>1</Width>");
    // Two equal doors that differ only in their construction: "dor" has a U-value, while "glass"
    // exists but is empty. The note therefore concerns the missing value, not an unknown
    // reference.
    Import(Surface("w1", "ExteriorWall", "s1",
                   R"(<Opening openingType="NonSlidingDoor" constructionIdRef="dor">)" + door + "</Opening>" +
                       R"(<Opening openingType="NonSlidingDoor" constructionIdRef="glass">)" + door + "</Opening>"),
           R"(<Construction id="dor"><U-value>1.2</U-value></Construction><Construction id="glass"/>)");
    const CWall& wall = CGbXmlFixture::Child<CWall>(A(), T::Wall);
    CDoorData data;
    CGbXmlFixture::Child<CDoor>(wall, T::Door, 0).GetDoorData(data);
    EXPECT_EQ(data.ownUValue, 1);
    EXPECT_FLOAT_EQ(data.uValue, 1.2f);
    const CDoor& without = CGbXmlFixture::Child<CDoor>(wall, T::Door, 1);
    // Reuses `data`, where the flag still is 1 from the first door. The 0 expected below thus also
    // shows that GetDoorData() writes the flag when there is no own value.
    without.GetDoorData(data);
    EXPECT_EQ(data.ownUValue, 0);
    EXPECT_EQ(without.GetComment(), Note("U-verdi for døren mangler i importfilen"));
}

// A file that repeats what the format has once (a geometry, a construction's id) is read once:
// the first counts, and its notes do not pile up.
TEST_F(GbXmlSurfaceTest, WhatTheFileRepeatsCountsOnce) {
    // The first geometry has only a height, the second is complete. If the second were used, or
    // filled the gaps of the first, the wall would have no notes; both expected notes show that it
    // is ignored.
    const std::string geometries = Geometry("<Height>3</Height>") + Geometry("<Azimuth>90</Azimuth><Height>3</Height><Width>4</Width>");
    // The construction "k" comes twice with different U-values, so the result tells which was
    // read. "tom" comes three times without one, to see that its note is written once.
    Import(Surface("w1", "ExteriorWall", "s1", geometries, R"(constructionIdRef="k")") +
               Surface("w2", "ExteriorWall", "s1", Geometry("<Azimuth>90</Azimuth><Height>3</Height><Width>4</Width>"),
                       R"(constructionIdRef="tom")"),
           R"(<Construction id="k"><U-value>0.2</U-value></Construction>)"
           R"(<Construction id="k"><U-value>0.3</U-value></Construction>)"
           R"(<Construction id="tom"/><Construction id="tom"/><Construction id="tom"/>)");
    const CWall& first = CGbXmlFixture::Child<CWall>(A(), T::Wall, 0);
    EXPECT_EQ(first.GetComment(), Notes({"Himmelretningen er ikke gitt i importfilen",
                                         "Høyde eller bredde for ytterveggen mangler i importfilen"}));
    CConstructionData data;
    first.GetConstructionData(data);
    // 0.2 is from the first "k"; 0.3 would mean that a later one had replaced it.
    EXPECT_FLOAT_EQ(data.uValue, 0.2f);
    // This wall has a full geometry, so the whole comment must be the one note, although "tom"
    // stands three times in the file.
    EXPECT_EQ(CGbXmlFixture::Child<CWall>(A(), T::Wall, 1).GetComment(),
              Note("U-verdi for konstruksjonen er ikke gitt i importfilen"));
}

// Layers and materials are applied only when called: a wall's construction names its layer, the
// layer its material, whose heat capacity becomes the wall's own layer. Each of the material's
// values is taken in the unit its own attribute names: 0.5 ft × 100 lb/ft³ × 0.2 Btu/(lb °F) is
// 10 Btu/(ft² °F), by hand 0.1524 m × 1601.85 kg/m³ × 837.36 J/(kg K) / 3600 = 56.78 Wh/(m² K).
// A value given without a number leaves the wall's layer as it was, with a note.
TEST(GbXmlMaterial, LayersAndMaterialsGiveTheHeatCapacityWhenApplied) {
    // A heat capacity of 0 is not an expected result but marks a case where the material must
    // change nothing; the checks then compare with the values read before it was applied.
    struct Case {
        const char* name;
        const char* values; // of the material
        float heatCapacity; // [Wh/(m² K)]; 0 for the wall's own left as it was
        std::string note;
    };
    // By hand, the first case is 0.1 × 2400 × 900 = 216000 J/(m² K), and divided by 3600 that is
    // 60 Wh/(m² K). In the last case one unreadable value of three is enough to leave the layer
    // alone, even though thickness and specific heat are good.
    const Case cases[] = {
        {"without units: metres, kg/m³ and J/(kg K)",
         "<Thickness>0.1</Thickness><Density>2400</Density><SpecificHeat>900</SpecificHeat>", 60.0f, ""},
        {"feet, lb/ft³ and Btu/(lb °F)",
         R"(<Thickness unit="Feet">0.5</Thickness><Density unit="LbsPerCubicFt">100</Density>)"
         R"(<SpecificHeat unit="BTUPerLbF">0.2</SpecificHeat>)",
         56.7826f, ""},
        {"a value without a number is no 0",
         "<Thickness>0.1</Thickness><Density>tung</Density><SpecificHeat>900</SpecificHeat>", 0.0f,
         Note("Verdien 'tung' for Density i importfilen er ikke ett tall; beholder standardverdien")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGbXmlFixture f;
        const std::string spaces = Space("s1", "<Name>A</Name>", R"(conditionType="NaturallyVentedOnly")");
        // The construction must be imported first, as its LayerId is what leads from the layer "l"
        // to this wall. The surface has an empty body, so the wall already has notes from the
        // import.
        ASSERT_EQ(
            f.ImportBody(
                Campus(Building(spaces) +
                       Surface("w1", "ExteriorWall", "s1", "", R"(constructionIdRef="k")")) +
                R"(<Construction id="k"><U-value>0.2</U-value><LayerId layerIdRef="l"/></Construction>)"),
            1);
        XmlDoc layer;
        // The layer and the material are loaded as small documents of their own and applied by
        // hand, each through its root element. Both documents stay in scope while their roots are
        // used.
        layer.LoadText(R"(<Layer id="l"><MaterialId materialIdRef="m"/></Layer>)");
        XmlDoc material;
        material.LoadText("<Material id=\"m\">" + std::string(c.values) + "</Material>");
        // The layer goes before the material, because only the layer tells which construction the
        // material "m" belongs to.
        EXPECT_EQ(f.project.ApplyGbXmlLayer(*layer.GetRoot()), 1);
        const CWall& wall = CGbXmlFixture::Child<CWall>(f.ZoneNamed("A"), T::Wall);
        // Read after the layer and before the material, so that a difference found later can come
        // from the material alone.
        CConstructionData before;
        wall.GetConstructionData(before);
        // A copy of the text is needed, as the wall's comment may grow when the material is
        // applied.
        const std::string notes = wall.GetComment();
        // Returns 1 in the last case too: a value that is not a number is reported by a note on
        // the wall, not by the return value.
        EXPECT_EQ(f.project.ApplyGbXmlMaterial(*material.GetRoot()), 1);
        CConstructionData data;
        wall.GetConstructionData(data);
        EXPECT_EQ(data.ownLayer, c.heatCapacity > 0.0f ? 1 : before.ownLayer);
        // The tolerance of 0.001 leaves room for float rounding in the unit conversions, but is
        // far below the difference a wrong unit would make.
        EXPECT_NEAR(data.heatCapacity, c.heatCapacity > 0.0f ? c.heatCapacity : before.heatCapacity, 0.001f);
        // A new note is added after the existing ones on a line of its own, so the break is
        // expected only when there is text on both sides.
        const std::string lineBreak = notes.empty() || c.note.empty() ? "" : "\r\n";
        EXPECT_EQ(wall.GetComment(), notes + lineBreak + c.note);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
