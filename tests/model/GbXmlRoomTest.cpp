// A gbXML room of very many surfaces is answered whole: which way each wall faces, however narrow,
// and which edges of its floor its walls stand on, within the room's own work.
#include "model/GbXmlRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

constexpr double kHeight = 3.0; // [m]

// The corners of a room's plan at height 0, counter-clockwise seen from above: a wall stands
// between each and the next.
using CPlan = std::vector<CGbXmlPoint>;

// `walls` corners on a circle of `radius` [m] round the origin.
CPlan Circle(int walls, double radius) {
    CPlan plan;
    for (int i = 0; i < walls; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / walls;
        plan.push_back({radius * std::cos(angle), radius * std::sin(angle), 0.0});
    }
    return plan;
}

// A square of `side` [m] round the origin, `perSide` walls a side, from the middle of its south
// side.
CPlan Square(int perSide, double side) {
    const double half = side / 2.0;
    const CGbXmlPoint corners[] = {{0, -half, 0},    {half, -half, 0},  {half, half, 0},
                                   {-half, half, 0}, {-half, -half, 0}, {0, -half, 0}};
    const int steps[] = {perSide / 2, perSide, perSide, perSide, perSide / 2};
    CPlan plan;
    for (std::size_t leg = 0; leg < 5; ++leg) {
        for (int i = 0; i < steps[leg]; ++i) {
            const double share = static_cast<double>(i) / steps[leg];
            plan.push_back(Plus(corners[leg], Scaled(Minus(corners[leg + 1], corners[leg]), share)));
        }
    }
    return plan;
}

CGbXmlPoint Raised(const CGbXmlPoint& point, double z) {
    return {point[0], point[1], z};
}

// The floor (facing down) or the roof (up, at kHeight) in `pieces` pieces: the plan itself, or
// fans from its middle each over as many of its walls.
std::vector<CGbXmlOutline> Pieces(const CPlan& plan, int pieces, bool roof) {
    const double z = roof ? kHeight : 0.0;
    std::vector<CGbXmlOutline> outlines;
    for (int s = 0; s < pieces; ++s) {
        std::vector<CGbXmlPoint> points;
        if (pieces > 1) {
            points.push_back({0.0, 0.0, z});
        }
        const std::size_t first =
            plan.size() * static_cast<std::size_t>(s) / static_cast<std::size_t>(pieces);
        const std::size_t last =
            plan.size() * static_cast<std::size_t>(s + 1) / static_cast<std::size_t>(pieces);
        for (std::size_t i = first; i <= last && (pieces > 1 || i < plan.size()); ++i) {
            points.push_back(Raised(plan[i % plan.size()], z));
        }
        if (!roof) {
            std::reverse(points.begin(), points.end());
        }
        outlines.push_back(GbXmlOutlineOf(std::move(points)));
    }
    return outlines;
}

// Wall `i`, drawn clockwise seen from outside: its normal points into the room.
CGbXmlOutline Wall(const CPlan& plan, std::size_t i) {
    const CGbXmlPoint& a = plan[i];
    const CGbXmlPoint& b = plan[(i + 1) % plan.size()];
    return GbXmlOutlineOf({b, a, Raised(a, kHeight), Raised(b, kHeight)});
}

double Perimeter(const CPlan& plan) {
    double perimeter = 0.0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        perimeter += Length(Minus(plan[(i + 1) % plan.size()], plan[i]));
    }
    return perimeter;
}

// Rooms of many walls, each drawn clockwise: each one's room tells that it faces in, and the walls
// stand on the edges of the floor's pieces all round, but for the edges between the pieces. Walls
// so narrow that every point of them lies within a centimetre of an edge are told by the rays
// across the room without a floor, and beside the joints of the floor's pieces, where a ray down
// passes the joint; under walls of a millimetre each short edge of the floor has thousands
// of walls within reach, of which only those over it are compared. (The benchmark of the import
// takes a room of 100 000 walls.)
TEST(GbXmlRoom, ARoomOfManyWallsHoweverNarrowIsAnsweredWhole) {
    struct Case {
        const char* name;
        CPlan plan;
        int floorPieces;
        int roofPieces;
    };
    const Case cases[] = {
        {"20 000 walls of 20 cm, floor and roof in 4 slices", Circle(20'000, 2'000.0 / std::numbers::pi), 4,
         4},
        {"10 000 walls of 12,6 mm without floor or roof", Circle(10'000, 20.0), 0, 0},
        {"8 000 walls of 1 mm round a square of 2 m, its floor in 4 quarters", Square(2'000, 2.0), 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGbXmlRoom room;
        const std::vector<CGbXmlOutline> floors = Pieces(c.plan, c.floorPieces, false);
        for (const CGbXmlOutline& outline : floors) {
            ASSERT_TRUE(outline.IsUsable());
            room.AddBoundary(outline);
        }
        for (const CGbXmlOutline& outline : Pieces(c.plan, c.roofPieces, true)) {
            room.AddBoundary(outline);
        }
        std::vector<CGbXmlOutline> walls;
        for (std::size_t i = 0; i < c.plan.size(); ++i) {
            walls.push_back(Wall(c.plan, i));
            ASSERT_TRUE(walls.back().IsUsable());
            room.AddBoundary(walls.back());
            room.AddExteriorWall(walls.back(), "");
        }
        std::size_t into = 0;
        for (const CGbXmlOutline& wall : walls) {
            into += room.SideOf(wall) == GbXmlNormalSide::kInto ? 1 : 0;
        }
        EXPECT_EQ(into, walls.size());
        const double share = Perimeter(c.plan) / c.floorPieces;
        for (const CGbXmlOutline& floor : floors) {
            const std::optional<CGbXmlEdgesUnderWalls> under = room.EdgesUnderWalls(floor);
            ASSERT_TRUE(under);
            EXPECT_NEAR(under->exterior, share, 1e-6 * share);
        }
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
