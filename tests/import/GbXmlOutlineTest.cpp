// gbXML surfaces and openings measured by their own outlines ("PlanarGeometry") where the file
// gives them, the rectangle ("RectangularGeometry") where it gives none or one that cannot be
// measured.
#include "GbXmlFixture.h"

#include "envelope/Door.h"
#include "envelope/Floor.h"
#include "envelope/Partition.h"
#include "envelope/Roof.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "envelope/ZoneConnection.h"
#include "model/ElementType.h"
#include "model/GbXmlOutline.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace gbxml_test;
namespace T = ElementType;

const double kRoot2 = std::sqrt(2.0);
constexpr double kSquareFoot = 0.09290304; // [m²]

// Rooms "A" (s1) and "B" (s2), unheated, so that their constructions follow the internal gains.
std::string TwoRooms() {
    return Space("s1", "<Name>A</Name>", R"(conditionType="NaturallyVentedOnly")") +
           Space("s2", "<Name>B</Name>", R"(conditionType="NaturallyVentedOnly")");
}

const CZone& A(const CGbXmlFixture& f) {
    return f.ZoneNamed("A");
}

float AreaOfFirst(const CGbXmlFixture& f, int type) {
    return CGbXmlFixture::Child<CConstrPage>(A(f), type).GetArea();
}

// A wall of rooms A with `children` besides its RectangularGeometry of 3 × 4 m.
std::string WallOfA(std::string_view children) {
    return Surface("w1", "ExteriorWall", "s1",
                   Geometry("<Azimuth>0</Azimuth><Height>3</Height><Width>4</Width>") +
                       std::string(children));
}

// Each surface gives both geometries; the rectangle is what an exporter writes for the surface's
// extent, height × width, which for any other shape than a rectangle is more than its area.
TEST(GbXmlOutlineArea, ASurfaceIsMeasuredByItsOutlineWhereTheFileGivesOne) {
    struct Case {
        const char* name;
        const char* units; // the root's attributes
        std::string surfaces;
        std::function<float(const CGbXmlFixture&)> area;
        double expected; // [m²]
    };
    const auto roof = [](const CGbXmlFixture& f) { return AreaOfFirst(f, T::Roof); };
    const auto wall = [](const CGbXmlFixture& f) { return AreaOfFirst(f, T::Wall); };
    const std::string slope45 = "<Azimuth>180</Azimuth><Tilt>45</Tilt>";
    const Case cases[] = {
        // Base 8, height 4: half of the rectangle's 32.
        {"a triangular gable", "",
         Surface("w1", "ExteriorWall", "s1",
                 Geometry("<Azimuth>0</Azimuth><Height>4</Height><Width>8</Width>") +
                     Outline({{0, 0, 2.5}, {8, 0, 2.5}, {4, 0, 6.5}})),
         wall, 16.0},
        // A hip roof's side at 45°: eaves 10, ridge 2, slope 4√2; the rectangle 10 × 4√2.
        {"a trapezoid roof", "",
         Surface("r1", "Roof", "s1",
                 Geometry(slope45 + "<Height>5.656854</Height><Width>10</Width>") +
                     Outline({{0, 0, 2.5}, {10, 0, 2.5}, {6, 4, 6.5}, {4, 4, 6.5}})),
         roof, 24.0 * kRoot2},
        {"a rectangle", "",
         Surface("w1", "ExteriorWall", "s1",
                 Geometry("<Azimuth>0</Azimuth><Height>3</Height><Width>5</Width>") +
                     Outline({{0, 0, 0}, {5, 0, 0}, {5, 0, 3}, {0, 0, 3}})),
         wall, 15.0},
        {"a triangular gable in feet", R"(lengthUnit="Feet")",
         Surface("w1", "ExteriorWall", "s1",
                 Geometry("<Azimuth>0</Azimuth><Height>10</Height><Width>20</Width>") +
                     Outline({{0, 0, 8}, {20, 0, 8}, {10, 0, 18}})),
         wall, 100.0 * kSquareFoot},
        // Eaves 30 ft, ridge 6 ft, slope 12√2 ft.
        {"a trapezoid roof in feet", R"(lengthUnit="Feet")",
         Surface("r1", "Roof", "s1",
                 Geometry(slope45 + "<Height>16.97056</Height><Width>30</Width>") +
                     Outline({{0, 0, 8}, {30, 0, 8}, {18, 12, 20}, {12, 12, 20}})),
         roof, 216.0 * kRoot2 * kSquareFoot},
        {"a rectangle in feet", R"(lengthUnit="Feet")",
         Surface("w1", "ExteriorWall", "s1",
                 Geometry("<Azimuth>0</Azimuth><Height>10</Height><Width>20</Width>") +
                     Outline({{0, 0, 0}, {20, 0, 0}, {20, 0, 10}, {0, 0, 10}})),
         wall, 200.0 * kSquareFoot},
        // 10 × 8 without a corner of 4 × 4.
        {"an L-shaped slab", "",
         Surface("f1", "SlabOnGrade", "s1",
                 Geometry("<Height>8</Height><Width>10</Width>") +
                     Outline({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {6, 4, 0}, {6, 8, 0}, {0, 8, 0}})),
         [](const CGbXmlFixture& f) { return AreaOfFirst(f, T::Floor); }, 64.0},
        {"a trapezoid partition", "",
         Surface("p1", "InteriorWall", "s1",
                 Geometry("<Height>3</Height><Width>6</Width>") +
                     Outline({{0, 0, 0}, {6, 0, 0}, {4, 0, 3}, {2, 0, 3}})),
         [](const CGbXmlFixture& f) { return AreaOfFirst(f, T::Partition); }, 12.0},
        // Both sides of a triangular ceiling between the rooms.
        {"a triangular ceiling between two rooms", "",
         Surface("c1", "Ceiling", "s1",
                 R"(<AdjacentSpaceId spaceIdRef="s2"/>)" + Geometry("<Height>4</Height><Width>6</Width>") +
                     Outline({{0, 0, 3}, {6, 0, 3}, {0, 4, 3}})),
         [](const CGbXmlFixture& f) {
             const auto& side = CGbXmlFixture::Child<CZoneConnection>(A(f), T::ZoneConnection);
             return side.GetTwin() != nullptr && side.GetTwin()->GetArea() == side.GetArea() ? side.GetArea()
                                                                                             : -1.0f;
         },
         12.0},
        // A door of 1 × 2 m under a gable of 0.5 m.
        {"a door with a pointed top", "",
         WallOfA(R"(<Opening id="d1" openingType="NonSlidingDoor">)" +
                 Geometry("<Height>2.5</Height><Width>1</Width>") +
                 Outline({{1, 0, 0}, {2, 0, 0}, {2, 0, 2}, {1.5, 0, 2.5}, {1, 0, 2}}) + "</Opening>"),
         [](const CGbXmlFixture& f) {
             return CGbXmlFixture::Child<CDoor>(CGbXmlFixture::Child<CWall>(A(f), T::Wall), T::Door)
                 .GetArea();
         },
         2.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGbXmlFixture f;
        ASSERT_EQ(f.ImportBody(Campus(Building(TwoRooms()) + c.surfaces), c.units), 1);
        EXPECT_NEAR(c.area(f), c.expected, 1e-4 * c.expected);
    }
}

// Where the rectangle gives the tilt and bearing, they come from it: the outline changes the area.
TEST(GbXmlOutlineArea, ARoofKeepsItsTiltAndBearingFromItsRectangle) {
    CGbXmlFixture f;
    ASSERT_EQ(
        f.ImportBody(Campus(Building(TwoRooms()) +
                            Surface("r1", "Roof", "s1",
                                    Geometry("<Azimuth>180</Azimuth><Tilt>45</Tilt><Height>5.656854</Height>"
                                             "<Width>10</Width>") +
                                        Outline({{0, 0, 2.5}, {10, 0, 2.5}, {6, 4, 6.5}, {4, 4, 6.5}})))),
        1);
    const CRoof& roof = CGbXmlFixture::Child<CRoof>(A(f), T::Roof);
    EXPECT_FLOAT_EQ(roof.GetInclination(), 45.0f);
    EXPECT_FLOAT_EQ(roof.GetDirection(), 180.0f);
    EXPECT_EQ(roof.GetComment(), "");
}

// A wall of room A 4 m wide and 3 m high facing `bearing` [degrees clockwise from north, the y
// axis], its loop counter-clockwise seen from outside: along its foot to the right, then up.
std::string WallFacing(double bearing) {
    const double turned = bearing * std::numbers::pi / 180.0;
    const double x = -4.0 * std::cos(turned);
    const double y = 4.0 * std::sin(turned);
    return Outline({{0, 0, 0}, {x, y, 0}, {x, y, 3}, {0, 0, 3}});
}

const std::string kAsDrawn =
    Note("Rommets flater i importfilen viser ikke hvilken side av flaten som vender ut; himmelretningen er "
         "tatt fra omrisset (PlanarGeometry) slik det er tegnet");

// A roof of 10 × 4 m in plan sloping 30° down to the south, and a flat roof of 10 × 8 m.
const double kRise30 = 4.0 * std::tan(std::numbers::pi / 6.0);
const std::string kRoofSouth30 = Outline({{0, 0, 3}, {10, 0, 3}, {10, 4, 3 + kRise30}, {0, 4, 3 + kRise30}});
const std::string kFlatRoof = Outline({{0, 0, 3}, {10, 0, 3}, {10, 8, 3}, {0, 8, 3}});
// The same drawn clockwise seen from above, their normals pointing down.
const std::string kRoofSouth30Clockwise =
    Outline({{0, 4, 3 + kRise30}, {10, 4, 3 + kRise30}, {10, 0, 3}, {0, 0, 3}});
const std::string kFlatRoofClockwise = Outline({{0, 8, 3}, {10, 8, 3}, {10, 0, 3}, {0, 0, 3}});

// The direction and inclination of room A's first wall (90° always) or roof.
std::pair<float, float> FacingOfFirst(const CGbXmlFixture& f, bool roof) {
    if (roof) {
        const CRoof& read = CGbXmlFixture::Child<CRoof>(A(f), T::Roof);
        return {read.GetDirection(), read.GetInclination()};
    }
    return {CGbXmlFixture::Child<CWall>(A(f), T::Wall).GetDirection(), 90.0f};
}

// A surface the file gives only by its outline faces as the same surface given only by its
// rectangle: the outline's normal, outward where the loop runs counter-clockwise seen from
// outside, has the bearing the rectangle's azimuth gives, clockwise from north, and its tilt. A
// flat roof faces no bearing: it keeps its direction, which does not matter, without a note. A
// wall alone in its room, which cannot tell which way it faces, keeps its way as drawn, noted.
TEST(GbXmlOutlineFacing, AnOutlineFacesAsTheRectangleOfTheSameSurface) {
    struct Case {
        const char* name;
        const char* surfaceType;
        const char* azimuth; // the rectangle's [degrees]
        const char* tilt;
        std::string outline;
    };
    const Case cases[] = {
        {"a wall facing north", "ExteriorWall", "0", "90", WallFacing(0)},
        {"a wall facing east", "ExteriorWall", "90", "90", WallFacing(90)},
        {"a wall facing south", "ExteriorWall", "180", "90", WallFacing(180)},
        {"a wall facing west", "ExteriorWall", "270", "90", WallFacing(270)},
        {"a wall facing east-south-east", "ExteriorWall", "120", "90", WallFacing(120)},
        {"a roof sloping 30° to the south", "Roof", "180", "30", kRoofSouth30},
        {"a flat roof", "Roof", "180", "0", kFlatRoof},
        // A roof faces up: one drawn the other way round is turned, its tilt and bearing together.
        {"a roof sloping 30° to the south, drawn clockwise", "Roof", "180", "30", kRoofSouth30Clockwise},
        {"a flat roof drawn clockwise", "Roof", "180", "0", kFlatRoofClockwise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool roof = std::string_view(c.surfaceType) == "Roof";
        CGbXmlFixture byRectangle;
        ASSERT_EQ(byRectangle.ImportBody(
                      Campus(Building(TwoRooms()) +
                             Surface("s", c.surfaceType, "s1",
                                     Geometry(std::string("<Azimuth>") + c.azimuth + "</Azimuth><Tilt>" +
                                              c.tilt + "</Tilt><Height>3</Height><Width>4</Width>")))),
                  1);
        CGbXmlFixture byOutline;
        ASSERT_EQ(
            byOutline.ImportBody(Campus(Building(TwoRooms()) + Surface("s", c.surfaceType, "s1", c.outline))),
            1);
        const auto [rectangleDirection, rectangleInclination] = FacingOfFirst(byRectangle, roof);
        const auto [outlineDirection, outlineInclination] = FacingOfFirst(byOutline, roof);
        EXPECT_FLOAT_EQ(rectangleDirection, std::stof(c.azimuth));
        EXPECT_NEAR(outlineInclination, rectangleInclination, 1e-4f);
        if (std::string_view(c.tilt) == "0") {
            EXPECT_FLOAT_EQ(outlineDirection, CRoof(&byOutline.document, nullptr).GetDirection());
        } else {
            EXPECT_NEAR(outlineDirection, rectangleDirection, 1e-4f);
        }
        EXPECT_EQ(CGbXmlFixture::Child<CConstrPage>(A(byOutline), roof ? T::Roof : T::Wall).GetComment(),
                  roof ? "" : kAsDrawn);
    }
}

// Where the file gives both, the rectangle's azimuth and tilt win, each by itself; an azimuth it
// gives that the wall refuses is noted as out of range, not replaced by the outline's. A wall
// whose outline is level faces no bearing: its direction is noted as not given.
TEST(GbXmlOutlineFacing, TheRectangleWinsWhereItGivesAValue) {
    struct Case {
        const char* name;
        const char* surfaceType;
        std::string children;
        std::optional<float> direction; // nothing: the element's own [degrees]
        float inclination;
        std::string notes;
    };
    const std::string size = "<Height>3</Height><Width>4</Width>";
    const Case cases[] = {
        {"a wall facing east by its rectangle, south by its outline", "ExteriorWall",
         Geometry("<Azimuth>90</Azimuth>" + size) + WallFacing(180), 90.0f, 90.0f, ""},
        {"a roof sloping 45° by its rectangle, flat by its outline", "Roof",
         Geometry("<Azimuth>90</Azimuth><Tilt>45</Tilt>" + size) + kFlatRoof, 90.0f, 45.0f, ""},
        {"a roof whose rectangle gives its tilt only", "Roof",
         Geometry("<Tilt>45</Tilt>" + size) + kRoofSouth30, 180.0f, 45.0f, ""},
        {"a roof drawn clockwise whose rectangle gives its tilt only", "Roof",
         Geometry("<Tilt>45</Tilt>" + size) + kRoofSouth30Clockwise, 180.0f, 45.0f, ""},
        {"a roof whose rectangle gives its size only", "Roof", Geometry(size) + kRoofSouth30, 180.0f, 30.0f,
         ""},
        {"a wall whose rectangle gives an azimuth out of range", "ExteriorWall",
         Geometry("<Azimuth>400</Azimuth>" + size) + WallFacing(180), std::nullopt, 90.0f,
         Note("Verdien '400' for Azimuth i importfilen er utenfor gyldig område; beholder standardverdien")},
        {"a wall whose outline is level", "ExteriorWall", kFlatRoof, std::nullopt, 90.0f,
         Note("Himmelretningen er ikke gitt i importfilen")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool roof = std::string_view(c.surfaceType) == "Roof";
        CGbXmlFixture f;
        ASSERT_EQ(f.ImportBody(Campus(Building(TwoRooms()) + Surface("s", c.surfaceType, "s1", c.children))),
                  1);
        const auto [direction, inclination] = FacingOfFirst(f, roof);
        EXPECT_NEAR(direction, c.direction.value_or(CWall(&f.document, nullptr).GetDirection()), 1e-4f);
        EXPECT_NEAR(inclination, c.inclination, 1e-4f);
        EXPECT_EQ(CGbXmlFixture::Child<CConstrPage>(A(f), roof ? T::Roof : T::Wall).GetComment(), c.notes);
    }
}

// A wall of `height` m from `from` to `to` in plan [m], counter-clockwise seen from outside where
// the room lies to the left of the way from `from` to `to`; clockwise when `clockwise`.
std::string Upright(std::string_view id, std::array<double, 2> from, std::array<double, 2> to, bool clockwise,
                    double height = 3.0) {
    if (clockwise) {
        std::swap(from, to);
    }
    return Surface(
        id, "ExteriorWall", "s1",
        Outline(
            {{from[0], from[1], 0}, {to[0], to[1], 0}, {to[0], to[1], height}, {from[0], from[1], height}}));
}

// Room A walled in by walls given only by their outlines, some drawn clockwise (their normals
// pointing into the room), under a flat roof on a slab: each wall is turned to face out of the
// room, whichever way the others are drawn. The slab tells which side of a wall is inside; a room
// drawn without one is told by the ray through the wall across the room, which crosses a wall the
// file writes twice once.
TEST(GbXmlOutlineFacing, AWallDrawnClockwiseIsTurnedToFaceOutOfItsRoom) {
    using CPlan = std::array<double, 2>;
    struct CRoomWall {
        const char* id;
        CPlan from;
        CPlan to;
        float bearing; // [degrees]
    };
    // Counter-clockwise in plan, the room to the left.
    const std::vector<CRoomWall> box{{"S", {0, 0}, {6, 0}, 180.0f},
                                     {"E", {6, 0}, {6, 4}, 90.0f},
                                     {"N", {6, 4}, {0, 4}, 0.0f},
                                     {"W", {0, 4}, {0, 0}, 270.0f}};
    // 10 × 8 m without its north-east corner of 4 × 4 m: N1 and E2 face into the corner.
    const std::vector<CRoomWall> ell{{"S", {0, 0}, {10, 0}, 180.0f}, {"E1", {10, 0}, {10, 4}, 90.0f},
                                     {"N1", {10, 4}, {6, 4}, 0.0f},  {"E2", {6, 4}, {6, 8}, 90.0f},
                                     {"N2", {6, 8}, {0, 8}, 0.0f},   {"W", {0, 8}, {0, 0}, 270.0f}};
    using CIds = std::vector<std::string>;
    struct Case {
        const char* name;
        const std::vector<CRoomWall>& walls;
        CIds clockwise;   // the walls drawn clockwise
        CIds twice;       // the walls the file writes twice
        CIds unplaced;    // the walls given by two points, and their bearings by their rectangles
        bool slab = true; // whether the room has its slab
    };
    const Case cases[] = {
        {"a box drawn counter-clockwise", box, {}, {}, {}},
        {"a box whose south wall is drawn clockwise", box, {"S"}, {}, {}},
        {"a box drawn clockwise all round", box, {"S", "E", "N", "W"}, {}, {}},
        {"a box without its slab, its south wall drawn clockwise", box, {"S"}, {}, {}, false},
        {"a box without its slab, its south wall drawn clockwise, its north wall written twice",
         box,
         {"S"},
         {"N"},
         {},
         false},
        {"a box whose north wall is drawn clockwise and whose south wall cannot be placed",
         box,
         {"N"},
         {},
         {"S"}},
        {"an L whose walls at its inner corner are drawn clockwise", ell, {"N1", "E2"}, {}, {}},
        {"an L drawn clockwise all round", ell, {"S", "E1", "N1", "E2", "N2", "W"}, {}, {}},
    };
    const auto listed = [](const CIds& ids, const char* id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string surfaces;
        std::map<std::string, float> bearings;
        std::vector<CXyz> floor;
        std::vector<CXyz> roof;
        for (const CRoomWall& wall : c.walls) {
            const int copies = listed(c.twice, wall.id) ? 2 : 1;
            for (int copy = 0; copy < copies; ++copy) {
                const std::string id = wall.id + std::string(copy, '\'');
                surfaces +=
                    listed(c.unplaced, wall.id)
                        ? Surface(
                              id, "ExteriorWall", "s1",
                              Geometry(FormatString("<Azimuth>%g</Azimuth><Height>3</Height><Width>4</Width>",
                                                    static_cast<double>(wall.bearing))) +
                                  Outline({{wall.from[0], wall.from[1], 0}, {wall.to[0], wall.to[1], 0}}))
                        : Upright(id, wall.from, wall.to, listed(c.clockwise, wall.id));
                bearings[id] = wall.bearing;
            }
            floor.insert(floor.begin(), {wall.from[0], wall.from[1], 0});
            roof.push_back({wall.from[0], wall.from[1], 3});
        }
        const auto loop = [](const std::vector<CXyz>& points) {
            std::string text = "<PlanarGeometry><PolyLoop>";
            for (const CXyz& point : points) {
                text += FormatString("<CartesianPoint><Coordinate>%g</Coordinate><Coordinate>%g</Coordinate>"
                                     "<Coordinate>%g</Coordinate></CartesianPoint>",
                                     point[0], point[1], point[2]);
            }
            return text + "</PolyLoop></PlanarGeometry>";
        };
        surfaces += c.slab ? Surface("f", "SlabOnGrade", "s1", loop(floor)) : std::string();
        surfaces += Surface("r", "Roof", "s1", loop(roof));
        CGbXmlFixture f;
        ASSERT_EQ(f.ImportBody(Campus(Building(TwoRooms()) + surfaces)), 1);
        int walls = 0;
        for (const auto& child : A(f).GetChildren()) {
            if (const auto* wall = dynamic_cast<const CWall*>(child.get())) {
                SCOPED_TRACE(wall->GetNameText());
                EXPECT_NEAR(wall->GetDirection(), bearings.at(wall->GetNameText()), 1e-3f);
                if (!listed(c.unplaced, wall->GetNameText().c_str())) {
                    EXPECT_EQ(wall->GetComment(), "");
                }
                ++walls;
            }
        }
        EXPECT_EQ(walls, static_cast<int>(bearings.size()));
    }
}

// A detached house of 10 × 8 m: a living room and a corridor under a roof space, whose hip roof
// at 45° is six surfaces: four quadrilaterals of 12√2 m² and two triangles of 16√2 m², 80√2 m² in
// all where their rectangles (5 or 8 m wide, 4√2 m up the slope) would give 203.6 m². The
// corridor's ceiling has a stair opening of 1 × 2 m. Every surface gives both geometries.
TEST(GbXmlOutlineArea, AHouseUnderAHipRoofTakesTheAreasOfItsOutlines) {
    const auto surface = [](const char* id, const char* type, const char* space, const char* other,
                            const std::string& rectangle, std::initializer_list<CXyz> points) {
        const std::string beyond =
            other != nullptr ? "<AdjacentSpaceId spaceIdRef=\"" + std::string(other) + "\"/>" : std::string();
        return Surface(id, type, space, beyond + Geometry(rectangle) + Outline(points));
    };
    const auto wall = [&surface](const char* id, const char* space, const char* other, CXyz from, CXyz to) {
        return surface(id, other != nullptr ? "InteriorWall" : "ExteriorWall", space, other,
                       "<Azimuth>0</Azimuth><Tilt>90</Tilt><Height>2.5</Height><Width>1</Width>",
                       {from, to, {to[0], to[1], 2.5}, {from[0], from[1], 2.5}});
    };
    const auto roof = [&surface](const char* id, const char* azimuth, const char* width,
                                 std::initializer_list<CXyz> points) {
        return surface(id, "Roof", "loft", nullptr,
                       std::string("<Azimuth>") + azimuth +
                           "</Azimuth><Tilt>45</Tilt><Height>5.656854</Height>" + "<Width>" + width +
                           "</Width>",
                       points);
    };
    const std::string rooms = Space("stue", "<Name>Stue</Name>") + Space("gang", "<Name>Gang</Name>") +
                              Space("loft", "<Name>Loft</Name>", R"(conditionType="Unconditioned")");
    const std::string surfaces =
        surface("f1", "SlabOnGrade", "stue", nullptr, "<Height>8</Height><Width>6</Width>",
                {{0, 0, 0}, {6, 0, 0}, {6, 8, 0}, {0, 8, 0}}) +
        surface("f2", "SlabOnGrade", "gang", nullptr, "<Height>8</Height><Width>4</Width>",
                {{6, 0, 0}, {10, 0, 0}, {10, 8, 0}, {6, 8, 0}}) +
        wall("w1", "stue", nullptr, {0, 0, 0}, {6, 0, 0}) +
        wall("w2", "stue", nullptr, {0, 8, 0}, {0, 0, 0}) +
        wall("w3", "stue", nullptr, {6, 8, 0}, {0, 8, 0}) +
        wall("w4", "gang", nullptr, {6, 0, 0}, {10, 0, 0}) +
        wall("w5", "gang", nullptr, {10, 0, 0}, {10, 8, 0}) +
        wall("w6", "gang", nullptr, {10, 8, 0}, {6, 8, 0}) +
        wall("i1", "stue", "gang", {6, 0, 0}, {6, 8, 0}) +
        surface("c1", "Ceiling", "stue", "loft", "<Height>8</Height><Width>6</Width>",
                {{0, 0, 2.5}, {6, 0, 2.5}, {6, 8, 2.5}, {0, 8, 2.5}}) +
        surface("c2", "Ceiling", "gang", "loft", "<Height>8</Height><Width>4</Width>",
                {{6, 0, 2.5},
                 {10, 0, 2.5},
                 {10, 8, 2.5},
                 {8, 8, 2.5},
                 {8, 6, 2.5},
                 {7, 6, 2.5},
                 {7, 8, 2.5},
                 {6, 8, 2.5}}) +
        roof("r1", "180", "5", {{0, 0, 2.5}, {5, 0, 2.5}, {5, 4, 6.5}, {4, 4, 6.5}}) +
        roof("r2", "180", "5", {{5, 0, 2.5}, {10, 0, 2.5}, {6, 4, 6.5}, {5, 4, 6.5}}) +
        roof("r3", "0", "5", {{10, 8, 2.5}, {5, 8, 2.5}, {5, 4, 6.5}, {6, 4, 6.5}}) +
        roof("r4", "0", "5", {{5, 8, 2.5}, {0, 8, 2.5}, {4, 4, 6.5}, {5, 4, 6.5}}) +
        roof("r5", "270", "8", {{0, 8, 2.5}, {0, 0, 2.5}, {4, 4, 6.5}}) +
        roof("r6", "90", "8", {{10, 0, 2.5}, {10, 8, 2.5}, {6, 4, 6.5}});
    CGbXmlFixture f;
    ASSERT_EQ(f.ImportBody(Campus(Building(rooms) + surfaces)), 1);
    const CZone& loft = f.ZoneNamed("Loft");
    double roofs = 0.0;
    for (int i = 0; i < 6; ++i) {
        const CRoof& each = CGbXmlFixture::Child<CRoof>(loft, T::Roof, i);
        SCOPED_TRACE(each.GetStoredKey());
        EXPECT_NEAR(each.GetArea(), (i < 4 ? 12.0 : 16.0) * kRoot2, 1e-4);
        EXPECT_FLOAT_EQ(each.GetInclination(), 45.0f);
        roofs += each.GetArea();
    }
    EXPECT_NEAR(roofs, 80.0 * kRoot2, 1e-3);
    // The ceilings are read by the rooms below, whose connections they are after the interior wall.
    const auto& stueCeiling =
        CGbXmlFixture::Child<CZoneConnection>(f.ZoneNamed("Stue"), T::ZoneConnection, 1);
    const auto& gangCeiling =
        CGbXmlFixture::Child<CZoneConnection>(f.ZoneNamed("Gang"), T::ZoneConnection, 0);
    ASSERT_EQ(stueCeiling.GetStoredKey(), "c1");
    ASSERT_EQ(gangCeiling.GetStoredKey(), "c2");
    EXPECT_FLOAT_EQ(stueCeiling.GetArea(), 48.0f);
    EXPECT_FLOAT_EQ(gangCeiling.GetArea(), 30.0f);
    ASSERT_NE(gangCeiling.GetTwin(), nullptr);
    EXPECT_FLOAT_EQ(gangCeiling.GetTwin()->GetArea(), 30.0f);
    EXPECT_EQ(gangCeiling.GetTwin()->GetParent(), &loft);
    const auto floorOf = [&f](const char* room) -> const CFloor& {
        return CGbXmlFixture::Child<CFloor>(f.ZoneNamed(room), T::Floor);
    };
    EXPECT_FLOAT_EQ(floorOf("Stue").GetArea(), 48.0f);
    EXPECT_NEAR(floorOf("Stue").GetInputs().perimeter, 20.0f, 1e-4f);
    EXPECT_NEAR(floorOf("Gang").GetInputs().perimeter, 16.0f, 1e-4f);
    EXPECT_EQ(f.project.GetComment().find("Rommet"), std::string::npos);
}

// Coordinates of a national grid, millions of metres from its origin, measure as those near it
// do: a wall 10.5 m long (6.3 m east, 8.4 m north) and 3.1 m high, where a float holds such a
// coordinate only to a quarter of a metre.
TEST(GbXmlOutlineArea, CoordinatesFarFromTheOriginLoseNoPrecision) {
    const double x = 598765.43;
    const double y = 6643210.98;
    CGbXmlFixture f;
    ASSERT_EQ(f.ImportBody(Campus(Building(TwoRooms()) + WallOfA(Outline({{x, y, 101.2},
                                                                          {x + 6.3, y + 8.4, 101.2},
                                                                          {x + 6.3, y + 8.4, 104.3},
                                                                          {x, y, 104.3}})))),
              1);
    EXPECT_NEAR(AreaOfFirst(f, T::Wall), 32.55f, 1e-4f);
}

// An outline the file gives that cannot be measured is noted with its reason, and the rectangle
// (3 × 4 m) measures the surface; without a rectangle the area stays as it was.
TEST(GbXmlOutlineArea, AnOutlineThatCannotBeMeasuredLeavesTheRectangle) {
    const auto loop = [](std::string_view points) {
        return "<PlanarGeometry><PolyLoop>" + std::string(points) + "</PolyLoop></PlanarGeometry>";
    };
    const auto point = [](std::string_view x) {
        return "<CartesianPoint><Coordinate>" + std::string(x) +
               "</Coordinate><Coordinate>0</Coordinate><Coordinate>0</Coordinate></CartesianPoint>";
    };
    struct Case {
        const char* name;
        std::string outline;
        std::string reason;
    };
    // Three points of a wall of 4 × 3 m after the point that fails.
    const std::string threeGood = point("4") +
                                  "<CartesianPoint><Coordinate>4</Coordinate><Coordinate>0</Coordinate>"
                                  "<Coordinate>3</Coordinate></CartesianPoint>"
                                  "<CartesianPoint><Coordinate>0</Coordinate><Coordinate>0</Coordinate>"
                                  "<Coordinate>3</Coordinate></CartesianPoint>";
    const Case cases[] = {
        {"two points", Outline({{0, 0, 0}, {4, 0, 0}}), "færre enn tre punkter"},
        {"no points", loop(""), "færre enn tre punkter"},
        {"points in a line", Outline({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}), "omrisset har ikke noe areal"},
        {"a coordinate that is no number", loop(point("x") + threeGood),
         "et punkt mangler en koordinat eller har en som ikke kan leses"},
        {"an empty coordinate", loop(point("") + threeGood),
         "et punkt mangler en koordinat eller har en som ikke kan leses"},
        // Numbers read, but out of range: the file's, as written.
        {"a coordinate past any double", loop(point("1e400") + threeGood),
         "koordinaten '1e400' er utenfor gyldig område"},
        {"a coordinate past the earth", loop(point(" 2e7 ") + threeGood),
         "koordinaten '2e7' er utenfor gyldig område"},
        {"a coordinate of a million kilometres", loop(point("1e9 m") + threeGood),
         "koordinaten '1e9' er utenfor gyldig område"},
        {"a long coordinate", loop(point("-" + std::string(60, '9')) + threeGood),
         "koordinaten '-" + std::string(39, '9') + "...' er utenfor gyldig område"},
        {"a coordinate of two numbers", loop(point("1 200") + threeGood),
         "et punkt mangler en koordinat eller har en som ikke kan leses"},
        {"a point of one coordinate",
         loop("<CartesianPoint><Coordinate>0</Coordinate></CartesianPoint>" + threeGood),
         "et punkt mangler en koordinat eller har en som ikke kan leses"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGbXmlFixture f;
        ASSERT_EQ(f.ImportBody(Campus(Building(TwoRooms()) + WallOfA(c.outline))), 1);
        const CWall& wall = CGbXmlFixture::Child<CWall>(A(f), T::Wall);
        EXPECT_FLOAT_EQ(wall.GetArea(), 12.0f);
        EXPECT_EQ(wall.GetComment(), Note("Omrisset (PlanarGeometry) i importfilen kan ikke brukes: " +
                                          c.reason + "; høyde × bredde brukes i stedet"));
    }
}

TEST(GbXmlOutlineArea, WhatNeitherGeometryGivesIsNotedAndTheAreaKept) {
    struct Case {
        const char* name;
        std::string surface;
        std::string notes;
    };
    const Case cases[] = {
        {"an outline of no area and no rectangle",
         Surface("w1", "ExteriorWall", "s1", Outline({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}})),
         Notes({"Himmelretningen er ikke gitt i importfilen",
                "Omrisset (PlanarGeometry) i importfilen kan ikke brukes: omrisset har ikke noe areal; "
                "høyde × bredde brukes i stedet",
                "Høyde eller bredde for ytterveggen mangler i importfilen"})},
        // 400 × 300 m, past the 100000 m² a construction takes; the rectangle is not asked.
        {"an outline of more area than a wall takes",
         WallOfA(Outline({{0, 0, 0}, {400, 0, 0}, {400, 0, 300}, {0, 0, 300}})),
         Note("Arealet 120000 m² (omrisset) i importfilen er utenfor gyldig område; beholder "
              "standardverdien")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGbXmlFixture f;
        ASSERT_EQ(f.ImportBody(Campus(Building(TwoRooms()) + c.surface)), 1);
        const CWall& wall = CGbXmlFixture::Child<CWall>(A(f), T::Wall);
        EXPECT_FLOAT_EQ(wall.GetArea(), CWall(&f.document, nullptr).GetArea());
        EXPECT_EQ(wall.GetComment(), c.notes);
    }
}

// A loop of as many points as the import takes in all is measured: a circle of radius 2 m.
TEST(GbXmlOutlineArea, ALoopOfTheMostPointsIsMeasured) {
    constexpr std::size_t kMostPoints = 20'000;
    std::string points;
    for (std::size_t i = 0; i < kMostPoints; ++i) {
        const double angle =
            2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(kMostPoints);
        points += FormatString("<CartesianPoint><Coordinate>%.12g</Coordinate><Coordinate>0</Coordinate>"
                               "<Coordinate>%.12g</Coordinate></CartesianPoint>",
                               2.0 * std::cos(angle), 2.0 * std::sin(angle) + 3.0);
    }
    CGbXmlFixture f;
    f.test.Context().State<CProjectFileBounds>().mostGbXmlPoints = kMostPoints;
    ASSERT_EQ(f.ImportBody(Campus(Building(TwoRooms()) + WallOfA("<PlanarGeometry><PolyLoop>" + points +
                                                                 "</PolyLoop></PlanarGeometry>"))),
              1);
    EXPECT_NEAR(AreaOfFirst(f, T::Wall), 4.0 * std::numbers::pi, 1e-4);
    EXPECT_EQ(CGbXmlFixture::Child<CWall>(A(f), T::Wall).GetComment(), "");
}

// A window's outline gives its height up its slope, and the width that gives it the outline's
// area; the rectangle (2 × 2 m) is not asked.
TEST(GbXmlOutlineOpening, AWindowTakesTheHeightOfItsOutlineAndTheWidthOfItsArea) {
    struct Case {
        const char* name;
        const char* surfaceType;
        std::string outline;
        float height; // [m]
        float width;  // [m]
    };
    const double run = std::sqrt(3.0); // 2 m up a slope of 30°
    const Case cases[] = {
        {"a rectangle in a wall", "ExteriorWall",
         Outline({{1, 0, 1}, {2.2, 0, 1}, {2.2, 0, 2.5}, {1, 0, 2.5}}), 1.5f, 1.2f},
        {"a triangle in a gable", "ExteriorWall", Outline({{1, 0, 1}, {3, 0, 1}, {2, 0, 2}}), 1.0f, 1.0f},
        {"a skylight in a roof of 30°", "Roof", Outline({{0, 0, 3}, {1, 0, 3}, {1, run, 4}, {0, run, 4}}),
         2.0f, 1.0f},
        {"a skylight in a flat roof, its height along y", "Roof",
         Outline({{0, 0, 3}, {1, 0, 3}, {1, 2, 3}, {0, 2, 3}}), 2.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool roof = std::string_view(c.surfaceType) == "Roof";
        const std::string opening = std::string("<Opening id=\"o1\" openingType=\"") +
                                    (roof ? "FixedSkylight" : "FixedWindow") + "\">" +
                                    Geometry("<Height>2</Height><Width>2</Width>") + c.outline + "</Opening>";
        CGbXmlFixture f;
        ASSERT_EQ(f.ImportBody(Campus(Building(TwoRooms()) + Surface("s", c.surfaceType, "s1", opening))), 1);
        const CInputPage& surface = CGbXmlFixture::Child<CInputPage>(A(f), roof ? T::Roof : T::Wall);
        const CWindow& window = CGbXmlFixture::Child<CWindow>(surface, T::Window);
        EXPECT_NEAR(window.GetInputs().size.height, c.height, 1e-5f);
        EXPECT_NEAR(window.GetInputs().size.width, c.width, 1e-5f);
        EXPECT_EQ(window.GetComment(), "");
    }
}

TEST(GbXmlOutlineOpening, AWindowOfSizesItDoesNotTakeKeepsItsOwn) {
    CGbXmlFixture f;
    ASSERT_EQ(
        f.ImportBody(Campus(Building(TwoRooms()) +
                            WallOfA(R"(<Opening id="o1" openingType="FixedWindow">)" +
                                    Outline({{0, 0, 1}, {2000, 0, 1}, {2000, 0, 1.0001}, {0, 0, 1.0001}}) +
                                    "</Opening>"))),
        1);
    const CWindow& window =
        CGbXmlFixture::Child<CWindow>(CGbXmlFixture::Child<CWall>(A(f), T::Wall), T::Window);
    const CWindow defaults(&f.document, nullptr);
    EXPECT_FLOAT_EQ(window.GetInputs().size.height, defaults.GetInputs().size.height);
    EXPECT_FLOAT_EQ(window.GetInputs().size.width, defaults.GetInputs().size.width);
    EXPECT_EQ(window.GetComment(), Note("Vinduets høyde og bredde (0,0001 × 2000 m) regnet fra omrisset i "
                                        "importfilen er utenfor gyldig område; beholder standardverdien"));
}

// An opening between two rooms: area and height of its outline, a triangle of 2 × 2 m.
TEST(GbXmlOutlineOpening, AnOpeningBetweenRoomsTakesItsOutline) {
    CGbXmlFixture f;
    ASSERT_EQ(
        f.ImportBody(Campus(
            Building(TwoRooms()) +
            Surface("i1", "InteriorWall", "s1",
                    R"(<AdjacentSpaceId spaceIdRef="s2"/>)" + Geometry("<Height>3</Height><Width>4</Width>") +
                        R"(<Opening openingType="Air">)" + Geometry("<Height>1</Height><Width>1</Width>") +
                        Outline({{0, 0, 0}, {2, 0, 0}, {1, 0, 2}}) + "</Opening>"))),
        1);
    const auto& side = CGbXmlFixture::Child<CZoneConnection>(A(f), T::ZoneConnection);
    EXPECT_FLOAT_EQ(side.GetOpening().area, 2.0f);
    EXPECT_FLOAT_EQ(side.GetOpening().height, 2.0f);
    EXPECT_FLOAT_EQ(side.GetArea(), 12.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
