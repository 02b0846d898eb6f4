// The perimeter of a gbXML ground floor: the edges of its polygon that lie under the exterior
// walls of its room, not those under an interior wall, a boundary of air or along another room's
// floor.
#include "GbXmlFixture.h"
#include "GbXmlGeneratedBuildings.h"

#include "envelope/Floor.h"
#include "model/ElementType.h"
#include "model/GbXmlOutline.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace gbxml_test;
namespace T = ElementType;

constexpr double kFoot = 0.3048; // [m]

// A vertical wall of `type` from (x0, y0) to (x1, y1) at the height `z` up `height`, of the room
// `space` (and `other`, when given, beyond it).
std::string Wall(std::string_view id, std::string_view type, std::string_view space, CXyz from, CXyz to,
                 double height = 2.5, std::string_view other = {}) {
    const std::string beyond =
        other.empty() ? std::string() : "<AdjacentSpaceId spaceIdRef=\"" + std::string(other) + "\"/>";
    return Surface(
        id, type, space,
        beyond + Outline({from, to, {to[0], to[1], to[2] + height}, {from[0], from[1], from[2] + height}}));
}

std::string Slab(std::string_view id, std::string_view space, std::initializer_list<CXyz> points) {
    return Surface(id, "SlabOnGrade", space, Outline(points));
}

const CFloor& FloorOf(const CGbXmlFixture& f, std::string_view room, int index = 0) {
    return CGbXmlFixture::Child<CFloor>(f.ZoneNamed(room), T::Floor, index);
}

const std::string kNoWallOnEdges =
    Note("Ingen yttervegg eller innervegg i importfilen står på gulvets kanter; omkretsen er regnet "
         "rundt hele gulvets polygon");

// An L-shaped living room (10 × 8 m without its north-east corner of 4 × 4 m, 36 m round) with a
// corridor of 3 × 8 m west of it behind one interior wall. The living room's south wall is two
// surfaces, and its east wall is written twice; the corridor has exterior walls to the south and
// north, none to the west; a storeroom has no walls at all.
TEST(GbXmlGroundPerimeter, OnlyTheEdgesUnderTheRoomsExteriorWallsCount) {
    const std::string rooms = Space("stue", "<Name>Stue</Name>") + Space("gang", "<Name>Gang</Name>") +
                              Space("bod", "<Name>Bod</Name>");
    const std::string surfaces =
        Slab("f1", "stue", {{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {6, 4, 0}, {6, 8, 0}, {0, 8, 0}}) +
        Wall("sv1", "ExteriorWall", "stue", {0, 0, 0}, {6, 0, 0}) +
        Wall("sv2", "ExteriorWall", "stue", {6, 0, 0}, {10, 0, 0}) +
        Wall("o1", "ExteriorWall", "stue", {10, 0, 0}, {10, 4, 0}) +
        Wall("o2", "ExteriorWall", "stue", {10, 0, 0}, {10, 4, 0}) +
        Wall("n1", "ExteriorWall", "stue", {10, 4, 0}, {6, 4, 0}) +
        Wall("o3", "ExteriorWall", "stue", {6, 4, 0}, {6, 8, 0}) +
        Wall("n2", "ExteriorWall", "stue", {6, 8, 0}, {0, 8, 0}) +
        Wall("i1", "InteriorWall", "stue", {0, 8, 0}, {0, 0, 0}, 2.5, "gang") +
        Slab("f2", "gang", {{-3, 0, 0}, {0, 0, 0}, {0, 8, 0}, {-3, 8, 0}}) +
        Wall("gs", "ExteriorWall", "gang", {-3, 0, 0}, {0, 0, 0}) +
        Wall("gn", "ExteriorWall", "gang", {0, 8, 0}, {-3, 8, 0}) +
        Slab("f3", "bod", {{20, 0, 0}, {22, 0, 0}, {22, 3, 0}, {20, 3, 0}});
    CGbXmlFixture f;
    ASSERT_EQ(f.ImportBody(Campus(Building(rooms) + surfaces)), 1);
    // The edge x = 0 lies under the interior wall and along the corridor's floor.
    EXPECT_NEAR(FloorOf(f, "Stue").GetInputs().perimeter, 28.0f, 1e-4f);
    EXPECT_EQ(FloorOf(f, "Stue").GetComment().find("omkretsen"), std::string::npos);
    EXPECT_FLOAT_EQ(FloorOf(f, "Stue").GetArea(), 64.0f);
    EXPECT_NEAR(FloorOf(f, "Gang").GetInputs().perimeter, 6.0f, 1e-4f);
    // No exterior wall at all: the whole polygon, noted.
    EXPECT_NEAR(FloorOf(f, "Bod").GetInputs().perimeter, 10.0f, 1e-4f);
    EXPECT_EQ(FloorOf(f, "Bod").GetComment(), kNoWallOnEdges);
}

// A floor read before its walls, and walls of the room's upper storey, which stand on no edge of
// the floor: only the wall on its edge counts; a room whose exterior walls all miss the floor's
// edges is measured all round.
TEST(GbXmlGroundPerimeter, TheWallsOfTheRoomAreFoundWhereverTheFileHasThem) {
    const std::string rooms = Space("a", "<Name>A</Name>") + Space("b", "<Name>B</Name>");
    const std::string surfaces =
        Slab("fa", "a", {{0, 0, 0}, {5, 0, 0}, {5, 4, 0}, {0, 4, 0}}) +
        Slab("fb", "b", {{10, 0, 0}, {15, 0, 0}, {15, 4, 0}, {10, 4, 0}}) +
        Wall("a1", "ExteriorWall", "a", {0, 0, 0}, {5, 0, 0}) +
        Wall("a2", "ExteriorWall", "a", {5, 0, 3}, {5, 4, 3}) + // upstairs
        Wall("b1", "ExteriorWall", "b", {10, 0, 3}, {15, 0, 3}) +
        Wall("x1", "ExteriorWall", "a", {15, 0, 0}, {15, 4, 0}); // room A's, under room B's edge
    CGbXmlFixture f;
    ASSERT_EQ(f.ImportBody(Campus(Building(rooms) + surfaces)), 1);
    EXPECT_NEAR(FloorOf(f, "A").GetInputs().perimeter, 5.0f, 1e-4f);
    EXPECT_NEAR(FloorOf(f, "B").GetInputs().perimeter, 18.0f, 1e-4f);
    EXPECT_EQ(FloorOf(f, "B").GetComment(), kNoWallOnEdges);
}

// The walls round the floor of room "Indre" (id "i") in a case, and its perimeter and comment.
struct CWallsCase {
    const char* name;
    std::string walls;
    float perimeter; // [m]
    std::string comment;
};

// Room "Indre" on the slab `slab` between rooms N, E, S and W (ids "n", "e", "s" and "w"), with
// the walls of each case.
void ExpectPerimeters(std::initializer_list<CXyz> slab, std::span<const CWallsCase> cases) {
    const std::string rooms = Space("i", "<Name>Indre</Name>") + Space("n", "<Name>N</Name>") +
                              Space("e", "<Name>E</Name>") + Space("s", "<Name>S</Name>") +
                              Space("w", "<Name>W</Name>");
    for (const CWallsCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGbXmlFixture f;
        ASSERT_EQ(f.ImportBody(Campus(Building(rooms) + Slab("f", "i", slab) + c.walls)), 1);
        EXPECT_NEAR(FloorOf(f, "Indre").GetInputs().perimeter, c.perimeter, 1e-4f);
        EXPECT_EQ(FloorOf(f, "Indre").GetComment(), c.comment);
    }
}

// A room of 4 × 4 m on the ground, "Indre", between rooms N, E, S and W, each across one of its
// edges. The whole polygon is taken only where no wall of the room itself stands on an edge.
TEST(GbXmlGroundPerimeter, OnlyAFloorUnderNoWallOfItsRoomIsTakenAllRound) {
    const CXyz sw{0, 0, 0};
    const CXyz se{4, 0, 0};
    const CXyz ne{4, 4, 0};
    const CXyz nw{0, 4, 0};
    const auto interior = [](const char* id, CXyz from, CXyz to, const char* other) {
        return Wall(id, "InteriorWall", "i", from, to, 2.5, other);
    };
    const std::string allRound = interior("is", sw, se, "s") + interior("ie", se, ne, "e") +
                                 interior("in", ne, nw, "n") + interior("iw", nw, sw, "w");
    const CWallsCase cases[] = {
        {"interior walls all round", allRound, 0.0f, ""},
        // The file names the other room first: the wall is the room's all the same.
        {"interior walls all round, named from the other side",
         Wall("is", "InteriorWall", "s", se, sw, 2.5, "i") +
             Wall("ie", "InteriorWall", "e", ne, se, 2.5, "i") +
             Wall("in", "InteriorWall", "n", nw, ne, 2.5, "i") +
             Wall("iw", "InteriorWall", "w", sw, nw, 2.5, "i"),
         0.0f, ""},
        {"interior walls on two edges, none on the others",
         interior("is", sw, se, "s") + interior("ie", se, ne, "e"), 0.0f, ""},
        {"an exterior wall on one edge",
         Wall("ys", "ExteriorWall", "i", sw, se) + interior("ie", se, ne, "e") + interior("in", ne, nw, "n") +
             interior("iw", nw, sw, "w"),
         4.0f, ""},
        {"interior walls upstairs only", Wall("is", "InteriorWall", "i", {0, 0, 3}, {4, 0, 3}, 2.5, "s"),
         16.0f, kNoWallOnEdges},
        {"another room's walls on the edges",
         Wall("ns", "InteriorWall", "n", se, sw, 2.5, "s") + Wall("ne", "ExteriorWall", "e", se, ne), 16.0f,
         kNoWallOnEdges},
    };
    ExpectPerimeters({sw, se, ne, nw}, cases);
}

// A room of 10 × 5 m whose east wall (5 m) cannot be placed: the perimeter misses it, and the
// floor says which wall it may miss, by the name its element has.
TEST(GbXmlGroundPerimeter, AFloorNamesTheExteriorWallsItCannotPlace) {
    const std::string point = "<CartesianPoint><Coordinate>10</Coordinate><Coordinate>0</Coordinate>"
                              "<Coordinate>0</Coordinate></CartesianPoint>";
    const auto loop = [](const std::string& points) {
        return "<PlanarGeometry><PolyLoop>" + points + "</PolyLoop></PlanarGeometry>";
    };
    struct Case {
        const char* name;
        std::string eastWall; // its name and geometry
        const char* named;
    };
    const std::string size = Geometry("<Azimuth>90</Azimuth><Height>2.5</Height><Width>5</Width>");
    const Case cases[] = {
        {"two points", "<Name>Østvegg</Name>" + Outline({{10, 0, 0}, {10, 5, 0}}), "'Østvegg' (o)"},
        {"points on one line", "<Name>Østvegg</Name>" + Outline({{10, 0, 0}, {10, 2, 0}, {10, 5, 0}}),
         "'Østvegg' (o)"},
        {"a coordinate that cannot be read",
         "<Name>Østvegg</Name>" + loop("<CartesianPoint><Coordinate>ti</Coordinate><Coordinate>0</Coordinate>"
                                       "</CartesianPoint>" +
                                       point + point),
         "'Østvegg' (o)"},
        {"no outline, a name like its id", "<Name>o</Name>" + size, "'o'"},
        {"no name", Outline({{10, 0, 0}, {10, 5, 0}}), "'o'"},
    };
    const CXyz sw{0, 0, 0};
    const CXyz se{10, 0, 0};
    const CXyz ne{10, 5, 0};
    const CXyz nw{0, 5, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string surfaces =
            Slab("f", "s1", {sw, se, ne, nw}) + Wall("s", "ExteriorWall", "s1", sw, se) +
            Surface("o", "ExteriorWall", "s1", c.eastWall) + Wall("n", "ExteriorWall", "s1", ne, nw) +
            Wall("v", "ExteriorWall", "s1", nw, sw);
        CGbXmlFixture f;
        ASSERT_EQ(f.ImportBody(Campus(Building(Space("s1", "<Name>A</Name>")) + surfaces)), 1);
        EXPECT_NEAR(FloorOf(f, "A").GetInputs().perimeter, 25.0f, 1e-4f);
        EXPECT_EQ(FloorOf(f, "A").GetComment(),
                  Note("Omkretsen kan mangle kanten under ytterveggen " + std::string(c.named) +
                       ", som ikke har noe omriss (PlanarGeometry) i importfilen som kan brukes"));
    }
}

// Points of two coordinates lie at height 0: an L-shaped slab of them measures as one of three.
TEST(GbXmlGroundPerimeter, PointsOfTwoCoordinatesMeasureAsPointsOfThree) {
    const std::vector<std::pair<double, double>> corners{{0, 0}, {10, 0}, {10, 4}, {6, 4}, {6, 8}, {0, 8}};
    std::string loop = "<PlanarGeometry><PolyLoop>";
    for (const auto& [x, y] : corners) {
        loop += FormatString("<CartesianPoint><Coordinate>%g</Coordinate><Coordinate>%g</Coordinate>"
                             "</CartesianPoint>",
                             x, y);
    }
    loop += "</PolyLoop></PlanarGeometry>";
    const std::string walls = Wall("s", "ExteriorWall", "s1", {0, 0, 0}, {10, 0, 0}) +
                              Wall("e", "ExteriorWall", "s1", {10, 0, 0}, {10, 4, 0});
    CGbXmlFixture f;
    ASSERT_EQ(f.ImportBody(Campus(Building(Space("s1", "<Name>A</Name>")) +
                                  Surface("f", "SlabOnGrade", "s1", loop) + walls)),
              1);
    EXPECT_FLOAT_EQ(FloorOf(f, "A").GetArea(), 64.0f);
    EXPECT_NEAR(FloorOf(f, "A").GetInputs().perimeter, 14.0f, 1e-4f);
    EXPECT_EQ(FloorOf(f, "A").GetComment(), "");
}

// An edge lies under a wall whose edge runs along it within 60 cm across, in metres whatever the
// file's unit: a square room of 20 × 20 ft whose east wall stands off the floor's edge by
// `offset` ft (1.9 ft = 57.9 cm, 2 ft = 61.0 cm), sideways or upwards. A wall's edge whose ends
// stand more than 5 cm apart across the floor's edge does not run along it.
TEST(GbXmlGroundPerimeter, AnEdgeLiesUnderAWallWithinSixtyCentimetresAcross) {
    struct Case {
        const char* name;
        CXyz from;
        CXyz to;
        double perimeter; // [ft]
    };
    const Case cases[] = {
        {"on the edge", {20, 0, 0}, {20, 20, 0}, 80.0},
        {"57.9 cm outside", {21.9, 0, 0}, {21.9, 20, 0}, 80.0},
        {"57.9 cm inside", {18.1, 0, 0}, {18.1, 20, 0}, 80.0},
        {"57.9 cm up", {20, 0, 1.9}, {20, 20, 1.9}, 80.0},
        {"61.0 cm outside", {22, 0, 0}, {22, 20, 0}, 60.0},
        {"61.0 cm up", {20, 0, 2}, {20, 20, 2}, 60.0},
        {"slanting off the edge by 4.0 cm at its end", {20, 0, 0}, {20.13, 20, 0}, 80.0},
        {"slanting off the edge by 6.1 cm at its end", {20, 0, 0}, {20.2, 20, 0}, 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string surfaces = Slab("f", "s1", {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}}) +
                                     Wall("s", "ExteriorWall", "s1", {0, 0, 0}, {20, 0, 0}, 8) +
                                     Wall("e", "ExteriorWall", "s1", c.from, c.to, 8) +
                                     Wall("n", "ExteriorWall", "s1", {20, 20, 0}, {0, 20, 0}, 8) +
                                     Wall("w", "ExteriorWall", "s1", {0, 20, 0}, {0, 0, 0}, 8);
        CGbXmlFixture f;
        ASSERT_EQ(
            f.ImportBody(Campus(Building(Space("s1", "<Name>A</Name>")) + surfaces), R"(lengthUnit="Feet")"),
            1);
        EXPECT_NEAR(FloorOf(f, "A").GetInputs().perimeter, c.perimeter * kFoot, 1e-4);
        EXPECT_EQ(FloorOf(f, "A").GetComment(), "");
    }
}

// A room of 5 × 4 m, "Indre", whose walls are drawn off its slab's edges, at their outer faces or their
// middles while the slab is drawn to their inner faces: as a room inside the building, all its
// walls interior, and as a corner room, exterior to the south and west. Where two walls stand
// along one edge, the nearer decides. A room whose exterior walls all stand off every edge, while
// interior walls stand on some, is noted.
TEST(GbXmlGroundPerimeter, AWallDrawnOffTheSlabsEdgeStandsOnIt) {
    // The walls round the slab, `off` outside it, of `types` (S, E, N, W; none where empty), the
    // interior ones towards the rooms beyond, their ids `prefix` and the side.
    const auto around = [](double off, const std::array<const char*, 4>& types, const char* prefix = "v") {
        const CXyz corners[] = {{-off, -off, 0}, {5 + off, -off, 0}, {5 + off, 4 + off, 0}, {-off, 4 + off, 0}};
        const char* beyond[] = {"s", "e", "n", "w"};
        std::string walls;
        for (std::size_t i = 0; i < 4; ++i) {
            if (std::string_view(types[i]).empty()) {
                continue;
            }
            const bool interior = std::string_view(types[i]) == "InteriorWall";
            walls += Wall(std::string(prefix) + beyond[i], types[i], "i", corners[i], corners[(i + 1) % 4], 2.5,
                          interior ? beyond[i] : "");
        }
        return walls;
    };
    const std::array<const char*, 4> interior{"InteriorWall", "InteriorWall", "InteriorWall", "InteriorWall"};
    const std::array<const char*, 4> corner{"ExteriorWall", "InteriorWall", "InteriorWall", "ExteriorWall"};
    const std::string kExteriorWallsOff =
        Note("Ingen av rommets yttervegger i importfilen står på gulvets kanter, bare innervegger; omkretsen "
             "er satt til 0");
    const CWallsCase cases[] = {
        {"an interior room, its walls 15 cm off", around(0.15, interior), 0.0f, ""},
        {"an interior room, its walls 40 cm off", around(0.40, interior), 0.0f, ""},
        {"a corner room, its walls 15 cm off", around(0.15, corner), 9.0f, ""},
        {"a corner room, its walls 40 cm off", around(0.40, corner), 9.0f, ""},
        {"an interior wall 10 cm off before an exterior wall 40 cm off",
         around(0.10, interior) + around(0.40, corner, "y"), 0.0f, ""},
        {"an exterior wall 10 cm off before an interior wall 40 cm off",
         around(0.40, interior) + around(0.10, corner, "y"), 9.0f, ""},
        {"a corner room, its exterior walls 70 cm off",
         around(0.70, {"ExteriorWall", "", "", "ExteriorWall"}) +
             around(0.0, {"", "InteriorWall", "InteriorWall", ""}, "i"),
         0.0f, kExteriorWallsOff},
    };
    ExpectPerimeters({{0, 0, 0}, {5, 0, 0}, {5, 4, 0}, {0, 4, 0}}, cases);
}

// An open plan of 3 × 3 rooms of 5 × 4 m zoned by boundaries of air: its core room borders
// heated rooms all round, its corner rooms lie open to the outside on two edges, the others on
// one. A boundary of air becomes no element, and the note says so.
TEST(GbXmlGroundPerimeter, AnOpenPlanZonedByAirGivesItsCoreRoomNoPerimeter) {
    gbxml_generated::CGridBuilding plan;
    plan.columns = 3;
    plan.rows = 3;
    plan.between = "Air";
    CGbXmlFixture f;
    ASSERT_EQ(f.Import(gbxml_generated::GridBuildingText(plan)), 1);
    const float perimeters[3][3] = {{9.0f, 4.0f, 9.0f}, {5.0f, 0.0f, 5.0f}, {9.0f, 4.0f, 9.0f}};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const std::string room = "Rom " + gbxml_generated::RoomId(0, column, row).substr(1);
            SCOPED_TRACE(room);
            EXPECT_NEAR(FloorOf(f, room).GetInputs().perimeter, perimeters[column][row], 1e-4f);
            EXPECT_EQ(FloorOf(f, room).GetComment(), "");
            EXPECT_EQ(CGbXmlFixture::ChildTypes(f.ZoneNamed(room)).size(), 8u - (column == 1) - (row == 1));
        }
    }
    EXPECT_NE(f.ZoneNamed("Rom 0-1-0").GetComment().find(
                  Note("Flaten 'r0-1-1-s' er ikke importert: flatetypen Air er ingen bygningsdel; den skiller "
                       "rommet fra et annet, og gulvets omkrets regnes ikke langs den")),
              std::string::npos);
}

// Comparing edges has a bound for each room: room A's slab has a south edge of 2000 pieces, each
// along all 2000 parts of a south wall whose foot runs back and forth along it, more than the
// room's bound; it is taken as exposed all round, with a note. Room B, after it, is measured.
TEST(GbXmlGroundPerimeter, ComparingEdgesStopsAtTheBoundOfEachRoom) {
    constexpr int kPieces = 2000;
    const auto loop = [](const std::vector<CXyz>& points) {
        std::string text = "<PlanarGeometry><PolyLoop>";
        for (const CXyz& point : points) {
            text += FormatString("<CartesianPoint><Coordinate>%.6f</Coordinate><Coordinate>%.6f</Coordinate>"
                                 "<Coordinate>0</Coordinate></CartesianPoint>",
                                 point[0], point[1]);
        }
        return text + "</PolyLoop></PlanarGeometry>";
    };
    std::vector<CXyz> slab;
    for (int i = 0; i <= kPieces; ++i) {
        slab.push_back({10.0 * i / kPieces, 0, 0});
    }
    slab.push_back({10, 10, 0});
    slab.push_back({0, 10, 0});
    std::string wall = "<PlanarGeometry><PolyLoop>";
    for (int i = 0; i <= kPieces; ++i) {
        wall += FormatString("<CartesianPoint><Coordinate>%d</Coordinate><Coordinate>0</Coordinate>"
                             "<Coordinate>0</Coordinate></CartesianPoint>",
                             i % 2 == 0 ? 0 : 10);
    }
    wall += "<CartesianPoint><Coordinate>10</Coordinate><Coordinate>0</Coordinate><Coordinate>2.5</Coordinate>"
            "</CartesianPoint><CartesianPoint><Coordinate>0</Coordinate><Coordinate>0</Coordinate>"
            "<Coordinate>2.5</Coordinate></CartesianPoint></PolyLoop></PlanarGeometry>";
    const std::string facing = Geometry("<Azimuth>180</Azimuth>");
    const std::string surfaces = Surface("fa", "SlabOnGrade", "a", loop(slab)) +
                                 Surface("wa", "ExteriorWall", "a", facing + wall) +
                                 Slab("fb", "b", {{20, 0, 0}, {30, 0, 0}, {30, 10, 0}, {20, 10, 0}}) +
                                 Wall("wb", "ExteriorWall", "b", {20, 0, 0}, {30, 0, 0});
    CGbXmlFixture f;
    ASSERT_EQ(f.ImportBody(Campus(Building(Space("a", "<Name>A</Name>") + Space("b", "<Name>B</Name>")) + surfaces)),
              1);
    EXPECT_NEAR(FloorOf(f, "A").GetInputs().perimeter, 40.0f, 1e-3f);
    EXPECT_EQ(FloorOf(f, "A").GetComment(),
              Note("Gulvets kanter er ikke sammenlignet med veggene (for mange kanter i importfilen); "
                   "omkretsen er regnet rundt hele gulvets polygon"));
    EXPECT_NEAR(FloorOf(f, "B").GetInputs().perimeter, 10.0f, 1e-3f);
    EXPECT_EQ(FloorOf(f, "B").GetComment(), "");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
