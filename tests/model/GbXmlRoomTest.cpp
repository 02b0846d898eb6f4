// A gbXML room of very many surfaces is answered whole: which way each wall faces, and which
// edges of its floor its walls stand on, within the room's own work.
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

constexpr int kFacets = 20'000;
constexpr int kSectors = 4; // the floor and the roof, each a fan of slices
constexpr double kRadius = 2'000.0 / std::numbers::pi; // a facet some 0,6 m wide [m]
constexpr double kHeight = 3.0;                          // [m]

CGbXmlPoint OnCircle(int i, double z) {
    const double angle = 2.0 * std::numbers::pi * i / kFacets;
    return {kRadius * std::cos(angle), kRadius * std::sin(angle), z};
}

// Slice `s` of the floor (facing down) or the roof (up): the centre and the arc of its facets.
CGbXmlOutline Slice(int s, double z, bool up) {
    std::vector<CGbXmlPoint> points{{0.0, 0.0, z}};
    for (int i = s * kFacets / kSectors; i <= (s + 1) * kFacets / kSectors; ++i) {
        points.push_back(OnCircle(i % kFacets, z));
    }
    if (!up) {
        std::reverse(points.begin(), points.end());
    }
    return GbXmlOutlineOf(std::move(points));
}

// Wall `i`, drawn clockwise seen from outside: its normal points into the room.
CGbXmlOutline Facet(int i) {
    return GbXmlOutlineOf({OnCircle(i + 1, 0.0), OnCircle(i, 0.0), OnCircle(i, kHeight), OnCircle(i + 1, kHeight)});
}

// One round room of 20 000 wall facets under a roof and on a floor of 4 slices each, every wall
// drawn clockwise: each one's room tells that it faces in, and the walls stand on the floor's
// edges all round, but for the edges of its slices inside the circle. (The benchmark of the
// import takes a room of 100 000 facets.)
TEST(GbXmlRoom, ARoomOfTwentyThousandFacetsIsAnsweredWhole) {
    CGbXmlRoom room;
    std::vector<CGbXmlOutline> floors;
    for (int s = 0; s < kSectors; ++s) {
        floors.push_back(Slice(s, 0.0, false));
        room.AddBoundary(floors.back());
        room.AddBoundary(Slice(s, kHeight, true));
    }
    std::vector<CGbXmlOutline> walls;
    for (int i = 0; i < kFacets; ++i) {
        walls.push_back(Facet(i));
        ASSERT_TRUE(walls.back().IsUsable());
        room.AddBoundary(walls.back());
        room.AddExteriorWall(walls.back(), "");
    }
    int into = 0;
    for (const CGbXmlOutline& wall : walls) {
        into += room.SideOf(wall) == GbXmlNormalSide::kInto ? 1 : 0;
    }
    EXPECT_EQ(into, kFacets);
    double exterior = 0.0;
    for (const CGbXmlOutline& floor : floors) {
        const std::optional<CGbXmlEdgesUnderWalls> under = room.EdgesUnderWalls(floor);
        ASSERT_TRUE(under);
        exterior += under->exterior;
    }
    const double round = kFacets * 2.0 * kRadius * std::sin(std::numbers::pi / kFacets);
    EXPECT_NEAR(exterior, round, 1e-6 * round);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
