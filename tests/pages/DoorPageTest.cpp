// The door page: the round trip, the door-type pick, the area's ranges and the two frames.
#include "ElementPageFixture.h"

#include "pages/DoorPage.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Checks the door page on a door that hangs in a wall. The tests compare three places: the text in
// the fields, the number the page has taken in, and the door itself. A picked door type reaches
// the door at once, whereas typed values reach it only when the page is left and their bounds
// hold.
constexpr int kArea = 1064;
constexpr int kTypes = 1936;
constexpr int kOwnType = 1937;
constexpr int kUValue = 1939;

class DoorPageTest : public ElementPageTest {
protected:
    DoorPageTest() : wall(AddWall("Vegg")), door(AddDoor(wall, "Dør")) {}
    CDoorPage& Page() { return static_cast<CDoorPage&>(view.GetPage(ElementType::Door)); }
    // Returns a copy, so a test that changes it must hand it back with SetDoorData.
    CDoorData Data(const CDoor& element) {
        CDoorData data;
        element.GetDoorData(data);
        return data;
    }

    // Must stay declared before door: members are initialised in this order, and AddDoor needs the
    // wall.
    CWall& wall;
    CDoor& door;
};

TEST_F(DoorPageTest, ShowingAndLeavingAModifiedPageKeepsEveryValue) {
    door.SetArea(2.3f);
    CDoorData data = Data(door);
    data.ownUValue = 1;
    data.uValue = 0.87f;
    door.SetDoorData(data);
    Show(door);
    EXPECT_EQ(Text(kArea), "2,3");
    EXPECT_EQ(Text(kUValue), "0,87");
    // An edit elsewhere on the page marks it, so leaving writes the area and the U-value back as
    // well.
    User().Type(PageControl::kComment, "Hoveddør");
    Show(*project);
    EXPECT_EQ(door.GetArea(), 2.3f);
    EXPECT_EQ(Data(door).uValue, 0.87f);
    EXPECT_EQ(Data(door).ownUValue, 1);
    EXPECT_EQ(door.GetComment(), "Hoveddør");
}

TEST_F(DoorPageTest, APickedDoorTypeReachesTheDoorAtOnceAndComesBackWhenOwnIsCleared) {
    Show(door);
    User().Choose(kTypes, "Tett dør");
    EXPECT_EQ(Text(kUValue), "1,00");
    EXPECT_EQ(door.GetDoorTypeName(), "Tett dør");
    EXPECT_TRUE(document.IsModified());
    User().Click(kOwnType);
    EXPECT_FALSE(User().Find(kTypes).IsWindowEnabled());
    // The typed 1,6 counts only while the own value is on; the second click returns to the 1,00 of
    // the picked type.
    User().Type(kUValue, "1,6");
    User().Click(kOwnType);
    EXPECT_EQ(Text(kUValue), "1,00");
    Show(*project);
    EXPECT_FLOAT_EQ(door.GetUValue(), kTightDoorU);
}

TEST_F(DoorPageTest, AnAreaTakenWhileTypingIsRefusedAboveItsLimitOnLeaving) {
    Show(door);
    User().Type(kArea, "5000");
    // The page takes the number while it is typed, and the limit applies only on leaving.
    EXPECT_EQ(Page().area, 5000.0f);
    EXPECT_FALSE(view.ShowItem(project, true));
    EXPECT_EQ(TakeMessage(), "Feil ved inntasting, Verdien \"Areal\" må ligge i området 0,100 - 1000,000");
    EXPECT_TRUE(HasFocus(kArea));
    EXPECT_NE(door.GetArea(), 5000.0f);
}

// Areas are compared as whole square metres: 2,4 against 2,6 rounds to 2 against 3.
TEST_F(DoorPageTest, AMeasureCopyFramesTheAreaAtWholeSquareMetresAndTheUValue) {
    struct Case {
        float copyArea;
        float modelArea;
        float copyU;
        int frame; // 0: none
    };
    // In the second case 2.4 and 2.45 both round to 2, so no frame shows; the third has equal
    // areas and differs only in the U-value.
    const Case cases[] = {
        {2.4f, 2.6f, 1.2f, 2529},
        {2.4f, 2.45f, 1.2f, 0},
        {2.4f, 2.4f, 1.3f, 2542},
    };
    const int frames[] = {2529, 2542};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modelArea);
        CDoor& model = AddDoor(wall, "Modell");
        model.SetArea(c.modelArea);
        CDoor& copy = AddDoor(wall, "Kopi");
        copy.SetArea(c.copyArea);
        CDoorData data = Data(model);
        data.ownUValue = 1; // typed U-values in force, which the page shows
        data.uValue = 1.2f;
        model.SetDoorData(data);
        // The same data serves both doors, so the U-value is all that can differ in it.
        data.uValue = c.copyU;
        copy.SetDoorData(data);
        ASSERT_EQ(copy.LinkToModel(&model), 1);
        Show(copy);
        // The page has no tabs: -1 expects the frame on every tab, and a count of 1 keeps the
        // helper from selecting one.
        ExpectOnlyFrame(frames, c.frame, -1, 1);
        view.ShowItem(project, false);
    }
}

// Every number field is checked against its bounds when the page is left, greyed and hidden
// ones too.
TEST_F(DoorPageTest, EveryNumberIsCheckedAgainstItsBoundsWhenThePageIsLeft) {
    // Just outside the area's bounds, 0.099 and 1001 are tried and must be refused.
    const CBoundedField fields[] = {
        {1064, "Areal", 0.1f, 1000},
        {1939, "U-verdi", 0.1f, 20},
    };
    ExpectBoundsChecked(door, fields);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
