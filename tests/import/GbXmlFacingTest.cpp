// Which way the walls of a gbXML file face where the file gives them by their outlines alone: each
// turned out of its own room, in rooms of many facets and towers of many storeys; left as drawn,
// with a note, where its room cannot tell or its work runs out before.
#include "GbXmlFixture.h"
#include "GbXmlGeneratedBuildings.h"

#include "envelope/Floor.h"
#include "envelope/Roof.h"
#include "envelope/Wall.h"
#include "model/ElementType.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace gbxml_test;
namespace T = ElementType;

const std::string kUndecided =
    Note("Rommets flater i importfilen viser ikke hvilken side av flaten som vender ut; himmelretningen er "
         "tatt fra omrisset (PlanarGeometry) slik det er tegnet");
const std::string kUntried =
    Note("Flaten er ikke prøvd mot rommets andre flater (for mange flater eller punkter i rommet i "
         "importfilen); himmelretningen er tatt fra omrisset (PlanarGeometry) slik det er tegnet");

std::vector<const CWall*> WallsOf(const CZone& zone) {
    std::vector<const CWall*> walls;
    for (const auto& child : zone.GetChildren()) {
        if (const auto* wall = dynamic_cast<const CWall*>(child.get())) {
            walls.push_back(wall);
        }
    }
    return walls;
}

// How far apart two bearings are [degrees].
double Apart(double a, double b) {
    const double apart = std::fmod(std::fabs(a - b), 360.0);
    return std::min(apart, 360.0 - apart);
}

// A wall of room "s1" from (x0, y0) to (x1, y1) 3 m high, its normal to the right of the way
// from the first point to the second seen from above.
std::string WallFrom(std::string_view id, double x0, double y0, double x1, double y1) {
    return Surface(id, "ExteriorWall", "s1", Outline({{x0, y0, 0}, {x1, y1, 0}, {x1, y1, 3}, {x0, y0, 3}}));
}

// A slab of room `space` over x0..x1, y0..y1 facing down.
std::string SlabOver(std::string_view id, std::string_view space, double x0, double y0, double x1, double y1) {
    return Surface(id, "SlabOnGrade", space, Outline({{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}}));
}

// Every facet of a round room, and of each storey of a round tower, drawn clockwise without a
// rectangle, faces out of its own room, however many rooms and facets come before it: within
// half a degree of its bearing, which the file's millimetres leave. The ground floor takes the
// area of its slab, a polygon of as many points as the room has facets, and the perimeter its
// walls stand on all round.
TEST(GbXmlOutlineFacing, EveryFacetOfARoundRoomOrTowerDrawnClockwiseFacesOut) {
    struct Case {
        const char* name;
        int storeys;
        int facets;
        double radius; // [m]
    };
    const Case cases[] = {
        {"a tower of 20 storeys of 150 facets", 20, 150, 15.0},
        {"one room of 2000 facets", 1, 2000, 150.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gbxml_generated::CRoundTower tower;
        tower.storeys = c.storeys;
        tower.facets = c.facets;
        tower.radius = c.radius;
        tower.clockwise = true;
        CGbXmlFixture f;
        ASSERT_EQ(f.Import(gbxml_generated::RoundTowerText(tower)), 1);
        ASSERT_EQ(f.Zones().size(), static_cast<std::size_t>(c.storeys));
        int wrong = 0;
        int noted = 0;
        for (const CZone* zone : f.Zones()) {
            const std::vector<const CWall*> walls = WallsOf(*zone);
            ASSERT_EQ(walls.size(), static_cast<std::size_t>(c.facets));
            for (int i = 0; i < c.facets; ++i) {
                wrong += Apart(walls[static_cast<std::size_t>(i)]->GetDirection(),
                               gbxml_generated::FacetBearing(i, c.facets)) > 0.5
                             ? 1
                             : 0;
                noted += walls[static_cast<std::size_t>(i)]->GetComment().empty() ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(noted, 0);
        const double turn = 2.0 * std::numbers::pi / c.facets;
        const double area = 0.5 * c.facets * c.radius * c.radius * std::sin(turn);
        const double perimeter = 2.0 * c.facets * c.radius * std::sin(turn / 2.0);
        const CFloor& slab = CGbXmlFixture::Child<CFloor>(*f.Zones().front(), T::Floor);
        EXPECT_NEAR(slab.GetArea(), area, 1e-5 * area);
        EXPECT_NEAR(slab.GetInputs().perimeter, perimeter, 1e-4 * perimeter);
        EXPECT_EQ(slab.GetComment(), "");
    }
}

// A room 6 × 4 m with walls only to the west and north, both drawn clockwise (facing into the
// room), its slab starting 30 cm inside the west wall, and inside the north wall or up to it. A
// ray across the open room crosses nothing either way: a wall the slab does not tell of keeps
// its way as drawn, with a note; one the slab tells of is turned.
TEST(GbXmlOutlineFacing, AWallOfARoomOpenOnTwoSidesIsTurnedOnlyWhereTheFloorTells) {
    struct Case {
        const char* name;
        double slabNorth; // [m]
        float northBearing;
        std::string northNote;
    };
    const Case cases[] = {
        {"the slab up to the north wall", 4.0, 0.0f, ""},
        {"the slab 30 cm inside the north wall", 3.7, 180.0f, kUndecided},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string surfaces = WallFrom("v", 0, 0, 0, 4) + WallFrom("n", 0, 4, 6, 4) +
                                     SlabOver("g", "s1", 0.3, 0, 6, c.slabNorth) +
                                     Surface("t", "Roof", "s1", Outline({{0, 0, 3}, {6, 0, 3}, {6, 4, 3}, {0, 4, 3}}));
        CGbXmlFixture f;
        ASSERT_EQ(f.ImportBody(Campus(Building(Space("s1", "<Name>A</Name>")) + surfaces)), 1);
        const std::vector<const CWall*> walls = WallsOf(f.ZoneNamed("A"));
        ASSERT_EQ(walls.size(), 2u);
        EXPECT_NEAR(walls[0]->GetDirection(), 90.0f, 1e-3f);
        EXPECT_EQ(walls[0]->GetComment(), kUndecided);
        EXPECT_NEAR(walls[1]->GetDirection(), c.northBearing, 1e-3f);
        EXPECT_EQ(walls[1]->GetComment(), c.northNote);
    }
}

// A room of 10 × 10 m whose slab and flat roof are each drawn with 10 400 points, 2 600 a side,
// and whose four walls are drawn clockwise (facing into the room): the slab tells each wall's
// side, and the slab and the roof take the area and perimeter of their outlines.
TEST(GbXmlOutlineFacing, ASlabAndARoofOfManyPointsAreMeasuredAndTellTheWallsSides) {
    constexpr int kPerSide = 2'600;
    // Counter-clockwise seen from above, so that the roof faces up; the slab the other way round.
    const auto loop = [](double z, bool down) {
        const double corners[5][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
        std::vector<std::string> points;
        for (int side = 0; side < 4; ++side) {
            for (int i = 0; i < kPerSide; ++i) {
                const double share = static_cast<double>(i) / kPerSide;
                points.push_back(
                    FormatString("<CartesianPoint><Coordinate>%.6f</Coordinate><Coordinate>%.6f</Coordinate>"
                                 "<Coordinate>%g</Coordinate></CartesianPoint>",
                                 corners[side][0] + share * (corners[side + 1][0] - corners[side][0]),
                                 corners[side][1] + share * (corners[side + 1][1] - corners[side][1]), z));
            }
        }
        if (down) {
            std::reverse(points.begin(), points.end());
        }
        std::string text = "<PlanarGeometry><PolyLoop>";
        for (const std::string& point : points) {
            text += point;
        }
        return text + "</PolyLoop></PlanarGeometry>";
    };
    const std::string surfaces = Surface("g", "SlabOnGrade", "s1", loop(0, true)) +
                                 Surface("t", "Roof", "s1", loop(3, false)) + WallFrom("v", 0, 0, 0, 10) +
                                 WallFrom("n", 0, 10, 10, 10) + WallFrom("o", 10, 10, 10, 0) +
                                 WallFrom("s", 10, 0, 0, 0);
    CGbXmlFixture f;
    ASSERT_EQ(f.ImportBody(Campus(Building(Space("s1", "<Name>A</Name>")) + surfaces)), 1);
    const std::vector<const CWall*> walls = WallsOf(f.ZoneNamed("A"));
    ASSERT_EQ(walls.size(), 4u);
    const float outward[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    for (std::size_t i = 0; i < walls.size(); ++i) {
        SCOPED_TRACE(walls[i]->GetNameText());
        EXPECT_NEAR(walls[i]->GetDirection(), outward[i], 1e-3f);
        EXPECT_EQ(walls[i]->GetComment(), "");
    }
    const CFloor& slab = CGbXmlFixture::Child<CFloor>(f.ZoneNamed("A"), T::Floor);
    EXPECT_NEAR(slab.GetArea(), 100.0f, 1e-3f);
    EXPECT_NEAR(slab.GetInputs().perimeter, 40.0f, 1e-3f);
    EXPECT_EQ(slab.GetComment(), "");
    const CRoof& roof = CGbXmlFixture::Child<CRoof>(f.ZoneNamed("A"), T::Roof);
    EXPECT_NEAR(roof.GetArea(), 100.0f, 1e-3f);
    EXPECT_NEAR(roof.GetInclination(), 0.0f, 1e-3f);
}

// A room 6 × 4 m with only a west wall, drawn clockwise (facing into the room), under a flat roof,
// whose slab stops short of the wall or runs past it by up to 25 cm, as where the wall is drawn
// at its outer face and the slab to its inner face, or the other way round. The slab tells
// which side of the wall is inside, however near its edge comes to the point it is asked at.
TEST(GbXmlOutlineFacing, AFloorUpToAQuarterOfAMetreShortOfAWallOrPastItTellsItsSide) {
    const double starts[] = {0.0, 0.12, 0.245, 0.25, -0.245, -0.25}; // the slab's west edge [m]
    for (const double start : starts) {
        SCOPED_TRACE(start);
        const std::string surfaces =
            WallFrom("v", 0, 0, 0, 4) + SlabOver("g", "s1", start, 0, 6, 4) +
            Surface("t", "Roof", "s1", Outline({{0, 0, 3}, {6, 0, 3}, {6, 4, 3}, {0, 4, 3}}));
        CGbXmlFixture f;
        ASSERT_EQ(f.ImportBody(Campus(Building(Space("s1", "<Name>A</Name>")) + surfaces)), 1);
        const std::vector<const CWall*> walls = WallsOf(f.ZoneNamed("A"));
        ASSERT_EQ(walls.size(), 1u);
        EXPECT_NEAR(walls[0]->GetDirection(), 270.0f, 1e-3f);
        EXPECT_EQ(walls[0]->GetComment(), "");
    }
}

// A wall 10 m long facing south, whose west half has the room's slab in front of it and whose
// east half has another slab of the room behind it: as many of its points tell each side, and it
// keeps its way as drawn, with a note.
TEST(GbXmlOutlineFacing, AWallWhosePointsTellBothSidesAlikeKeepsItsWayWithANote) {
    const std::string surfaces = WallFrom("s", 0, 0, 10, 0) + SlabOver("g1", "s1", 0, -4, 5, 0) +
                                 SlabOver("g2", "s1", 5, 0, 10, 4);
    CGbXmlFixture f;
    ASSERT_EQ(f.ImportBody(Campus(Building(Space("s1", "<Name>A</Name>")) + surfaces)), 1);
    const std::vector<const CWall*> walls = WallsOf(f.ZoneNamed("A"));
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_NEAR(walls[0]->GetDirection(), 180.0f, 1e-3f);
    EXPECT_EQ(walls[0]->GetComment(), kUndecided);
}

// Room A is bounded below by 1000 boundaries of air drawn one on another, so that each ray down
// crosses them all, its 400 walls drawn clockwise: its work runs out part of the way round, and
// the walls left keep their way as drawn, with a note. Room B after it, a box drawn clockwise, has
// work of its own.
TEST(GbXmlOutlineFacing, ARoomWhoseWorkRunsOutLeavesItsLastWallsAsDrawnAndTheNextIsAnswered) {
    constexpr int kBelow = 1000;
    constexpr int kPerSide = 100;
    std::string surfaces;
    for (int i = 0; i < kBelow; ++i) {
        surfaces += Surface("l" + std::to_string(i), "Air", "a",
                            Outline({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}));
    }
    // Clockwise seen from above, so that each wall's normal points into the room.
    const double corners[5][2] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
    const float inward[4] = {90.0f, 180.0f, 270.0f, 0.0f};
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < kPerSide; ++i) {
            const auto at = [&](int k) {
                return std::array<double, 2>{corners[side][0] + (corners[side + 1][0] - corners[side][0]) * k / kPerSide,
                                             corners[side][1] + (corners[side + 1][1] - corners[side][1]) * k / kPerSide};
            };
            surfaces += Surface("a" + std::to_string(side * kPerSide + i), "ExteriorWall", "a",
                                Outline({{at(i)[0], at(i)[1], 0}, {at(i + 1)[0], at(i + 1)[1], 0},
                                         {at(i + 1)[0], at(i + 1)[1], 3}, {at(i)[0], at(i)[1], 3}}));
        }
    }
    surfaces += SlabOver("gb", "b", 20, 0, 26, 4);
    for (const auto& [id, x0, y0, x1, y1] : {std::tuple{"bv", 20, 0, 20, 4}, std::tuple{"bn", 20, 4, 26, 4},
                                             std::tuple{"bo", 26, 4, 26, 0}, std::tuple{"bs", 26, 0, 20, 0}}) {
        surfaces += Surface(id, "ExteriorWall", "b", Outline({{double(x0), double(y0), 0}, {double(x1), double(y1), 0},
                                                              {double(x1), double(y1), 3}, {double(x0), double(y0), 3}}));
    }
    CGbXmlFixture f;
    ASSERT_EQ(f.ImportBody(Campus(Building(Space("a", "<Name>A</Name>") + Space("b", "<Name>B</Name>")) + surfaces)), 1);
    const std::vector<const CWall*> walls = WallsOf(f.ZoneNamed("A"));
    ASSERT_EQ(walls.size(), 4u * kPerSide);
    std::size_t told = 0;
    while (told < walls.size() && walls[told]->GetComment().empty()) {
        ++told;
    }
    EXPECT_GT(told, 0u);
    EXPECT_LT(told, walls.size());
    for (std::size_t i = 0; i < walls.size(); ++i) {
        SCOPED_TRACE(walls[i]->GetNameText());
        const float drawn = inward[i / kPerSide];
        EXPECT_NEAR(Apart(walls[i]->GetDirection(), i < told ? drawn + 180.0f : drawn), 0.0, 1e-3);
        EXPECT_EQ(walls[i]->GetComment(), i < told ? "" : kUntried);
    }
    const float outward[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    const std::vector<const CWall*> box = WallsOf(f.ZoneNamed("B"));
    ASSERT_EQ(box.size(), 4u);
    for (std::size_t i = 0; i < box.size(); ++i) {
        SCOPED_TRACE(box[i]->GetNameText());
        EXPECT_NEAR(box[i]->GetDirection(), outward[i], 1e-3f);
        EXPECT_EQ(box[i]->GetComment(), "");
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
