// How far a font may be made smaller to a floor: the size it is drawn at, a whole number of the
// canvas's units, stays at the floor or above.
#include "results/ItemView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(ItemView, AFontMadeSmallerToAFloorIsDrawnNoSmallerThanTheFloor) {
    struct Case {
        int floor;
        int font;
        int unitsPerInch;
        double scale;
    };
    const Case cases[] = {
        {60, 100, 100, 0.62}, // 6 pt: 8,33 units, drawn 9 from 6,2 pt on (8 would be 5,76 pt)
        {50, 100, 100, 0.5},  // 5 pt: 6,94 units, drawn 7 (5,04 pt)
        {60, 100, 96, 0.6},   // 6 pt is 8 units exactly
        {60, 100, 600, 0.6},  // and 50
        {60, 720, 100, 62.0 / 720}, {60, 62, 100, 1},                  // no smaller needed
        {60, 61, 100, 1},                                              // drawn under the floor already: kept
        {60, 60, 100, 1},           {60, 0, 100, 1},  {60, 100, 0, 1}, // a canvas without units
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " of " + std::to_string(c.font) + " at " +
                     std::to_string(c.unitsPerInch));
        const double scale = ScaleDownTo(c.floor, c.font, c.unitsPerInch);
        EXPECT_DOUBLE_EQ(scale, c.scale);
        if (scale < 1) {
            const long drawnUnits = std::lround(std::lround(c.font * scale) * c.unitsPerInch / 720.0);
            EXPECT_GE(drawnUnits * 720, static_cast<long>(c.floor) * c.unitsPerInch)
                << "drawn under the floor";
        }
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
