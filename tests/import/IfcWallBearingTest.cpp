// The bearing of an IFC wall: the side of its axis away from its storey's rooms, or from the middle
// of its storey's walls, in plan from the model's true north.
#include "IfcTestFiles.h"

#include "import/IFCElement.h"
#include "import/IFCSpatial.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

using ifctest::FourWalls;

std::vector<std::optional<float>> Bearings(const std::string& text) {
    CTestContext test;
    CStepReader reader(test.Context());
    EXPECT_EQ(ifctest::ReadText(reader, text), 1);
    std::vector<CIFCBuilding*> buildings;
    reader.ResolveModel(buildings);
    std::vector<std::optional<float>> bearings;
    for (const IIfcElementView* wall : buildings.at(0)->GetStoreys().at(0)->GetWalls()) {
        bearings.push_back(wall->GetAzimuth());
    }
    return bearings;
}

// Each wall faces away from the room, else from the middle of the walls; a true north that lies
// along the model's x axis turns every bearing a quarter back. A wall standing free 30 m east of
// the room moves the middle of the walls to x = 12, east of the east wall, but not the room's.
TEST(IfcWallBearing, TheWallsOfAStoreyFaceAwayFromItsMiddle) {
    struct Case {
        const char* name;
        bool withRoom;
        const char* trueNorth;
        bool freeWall;               // a fifth wall, from (40, 0) to (40, 8)
        std::vector<float> bearings; // south, east, north, west wall, and the free one
    };
    const Case cases[] = {
        {"away from the room", true, "$", false, {180.0f, 90.0f, 0.0f, 270.0f}},
        {"away from the middle of the walls", false, "$", false, {180.0f, 90.0f, 0.0f, 270.0f}},
        {"with north along the model's x axis", true, "#6", false, {90.0f, 0.0f, 270.0f, 180.0f}},
        {"away from the room, not the walls", true, "$", true, {180.0f, 90.0f, 0.0f, 270.0f, 90.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = FourWalls(c.withRoom, c.trueNorth);
        if (c.freeWall) {
            const std::string four = "(#10,#20,#30,#40)";
            text.replace(text.find(four), four.size(), "(#10,#20,#30,#40,#50)");
            text += ifctest::Wall(5, "Frittstående", 40, 0, 0, 1, 8);
        }
        const std::vector<std::optional<float>> bearings = Bearings(text);
        ASSERT_EQ(bearings.size(), c.bearings.size());
        for (std::size_t i = 0; i < bearings.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(bearings[i].has_value());
            EXPECT_NEAR(*bearings[i], c.bearings[i], 1e-3f);
        }
    }
}

// A wall alone in its storey, with no room, has no side to face away from; a wall without a
// placement shows no axis.
TEST(IfcWallBearing, AWallThatShowsNoSideHasNoBearing) {
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    const std::string alone = replaced(FourWalls(false, "$"), "(#10,#20,#30,#40)", "(#10)");
    EXPECT_EQ(Bearings(alone), (std::vector<std::optional<float>>{std::nullopt}));
    const std::string unplaced = replaced(FourWalls(true, "$"), "'Sør',$,$,#11", "'Sør',$,$,$");
    const std::vector<std::optional<float>> bearings = Bearings(unplaced);
    ASSERT_EQ(bearings.size(), 4u);
    EXPECT_EQ(bearings[0], std::nullopt);
    ASSERT_TRUE(bearings[1].has_value());
    EXPECT_NEAR(*bearings[1], 90.0f, 1e-3f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
