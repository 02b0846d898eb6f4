// The perimeter of a gbXML ground floor: the edges of its polygon that lie under the exterior
// walls of its room, not those under an interior wall or along another room's floor.
#include "GbXmlFixture.h"

#include "envelope/Floor.h"
#include "model/ElementType.h"
#include "model/GbXmlIndex.h"
#include "model/GbXmlOutline.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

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
    struct Case {
        const char* name;
        std::string walls;
        float perimeter; // [m]
        std::string comment;
    };
    const Case cases[] = {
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
    const std::string rooms = Space("i", "<Name>Indre</Name>") + Space("n", "<Name>N</Name>") +
                              Space("e", "<Name>E</Name>") + Space("s", "<Name>S</Name>") +
                              Space("w", "<Name>W</Name>");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGbXmlFixture f;
        ASSERT_EQ(f.ImportBody(Campus(Building(rooms) + Slab("f", "i", {sw, se, ne, nw}) + c.walls)), 1);
        EXPECT_NEAR(FloorOf(f, "Indre").GetInputs().perimeter, c.perimeter, 1e-4f);
        EXPECT_EQ(FloorOf(f, "Indre").GetComment(), c.comment);
    }
}

// A room of 10 × 5 m whose east wall (5 m) cannot be placed: the perimeter misses it, and the
// floor says which wall it may miss, by the name its element has.
TEST(GbXmlGroundPerimeter, AFloorNamesTheExteriorWallsItCannotPlace) {
    const std::string point = "<CartesianPoint><Coordinate>10</Coordinate><Coordinate>0</Coordinate>"
                              "<Coordinate>0</Coordinate></CartesianPoint>";
    std::string tooMany;
    for (std::size_t i = 0; i <= kMostOutlinePoints; ++i) {
        tooMany += point;
    }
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
        {"more points than an outline takes", "<Name>Østvegg</Name>" + loop(tooMany), "'Østvegg' (o)"},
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

// An edge lies under a wall where the wall's edge is within 5 cm of it, in metres whatever the
// file's unit: a square room of 20 × 20 ft whose east wall stands off the floor's edge by
// `offset` ft (0.13 ft = 4.0 cm, 0.2 ft = 6.1 cm), sideways or upwards.
TEST(GbXmlGroundPerimeter, AnEdgeLiesUnderAWallWithinFiveCentimetres) {
    struct Case {
        const char* name;
        CXyz from;
        CXyz to;
        double perimeter; // [ft]
    };
    const Case cases[] = {
        {"on the edge", {20, 0, 0}, {20, 20, 0}, 80.0},
        {"4.0 cm outside", {20.13, 0, 0}, {20.13, 20, 0}, 80.0},
        {"4.0 cm up", {20, 0, 0.13}, {20, 20, 0.13}, 80.0},
        {"6.1 cm outside", {20.2, 0, 0}, {20.2, 20, 0}, 60.0},
        {"6.1 cm up", {20, 0, 0.2}, {20, 20, 0.2}, 60.0},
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
    }
}

// Comparing edges has a bound for the whole import: two floors of 10000 edges each under a wall
// of 1001 edges make 20 020 000 comparisons, more than the bound. The first floor measures its
// edge under the wall (10 m); the second is taken as exposed all round, with a note.
TEST(GbXmlGroundPerimeter, ComparingEdgesStopsAtABoundForTheWholeImport) {
    static_assert(CGbXmlIndex::kMostEdgeComparisons < 2 * 10000 * 1001);
    static_assert(CGbXmlIndex::kMostEdgeComparisons >= 10000 * 1001);
    const auto loop = [](const std::vector<CXyz>& points) {
        std::string text = "<PlanarGeometry><PolyLoop>";
        for (const CXyz& point : points) {
            text += "<CartesianPoint><Coordinate>" + std::to_string(point[0]) + "</Coordinate><Coordinate>" +
                    std::to_string(point[1]) + "</Coordinate><Coordinate>" + std::to_string(point[2]) +
                    "</Coordinate></CartesianPoint>";
        }
        return text + "</PolyLoop></PlanarGeometry>";
    };
    // A square of 10 m, each side in 2500 pieces.
    std::vector<CXyz> slab;
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < 2500; ++i) {
            const double along = 10.0 * i / 2500.0;
            const CXyz corners[] = {{along, 0, 0}, {10, along, 0}, {10 - along, 10, 0}, {0, 10 - along, 0}};
            slab.push_back(corners[side]);
        }
    }
    // The south wall, its foot in 998 pieces.
    std::vector<CXyz> wall;
    for (int i = 0; i <= 998; ++i) {
        wall.push_back({10.0 * i / 998.0, 0, 0});
    }
    wall.push_back({10, 0, 2.5});
    wall.push_back({0, 0, 2.5});
    ASSERT_EQ(wall.size(), 1001u);
    const std::string surfaces = Surface("f1", "SlabOnGrade", "s1", loop(slab)) +
                                 Surface("f2", "SlabOnGrade", "s1", loop(slab)) +
                                 Surface("w", "ExteriorWall", "s1", loop(wall));
    CGbXmlFixture f;
    ASSERT_EQ(f.ImportBody(Campus(Building(Space("s1", "<Name>A</Name>")) + surfaces)), 1);
    EXPECT_NEAR(FloorOf(f, "A", 0).GetInputs().perimeter, 10.0f, 1e-3f);
    EXPECT_NEAR(FloorOf(f, "A", 1).GetInputs().perimeter, 40.0f, 1e-3f);
    EXPECT_EQ(FloorOf(f, "A", 1).GetComment(),
              Note("Gulvets kanter er ikke sammenlignet med veggene (for mange kanter i importfilen); "
                   "omkretsen er regnet rundt hele gulvets polygon"));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
