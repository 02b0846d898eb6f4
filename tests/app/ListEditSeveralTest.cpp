// List editing's four item dialogs on several elements of different values at once, on the example
// house with its measures: OK without an edit leaves every element, the project and its saved file
// as they were; a change goes to every selected element, which keeps the rest of its own.
#include "app/ListEditTables.h"
#include "envelope/ConstrPage.h"
#include "envelope/Door.h"
#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "model/ElementType.h"
#include "model/FindItemByName.h"
#include "reference/AccLayer.h"
#include "reference/ConstShading.h"
#include "reference/Database.h"
#include "reference/DoorType.h"
#include "reference/WindowFrame.h"
#include "shell/CommandIds.h"

#include "DatabaseSessionFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

using namespace ListEdit;

constexpr const char* kOtherShading = "Fast utvendig skjerm, 2-lags glass, klart";

// What the four dialogs change, of every facade, window and door in tree order.
struct CSnapshot {
    std::vector<CConstructionData> facades;
    std::vector<CWindowInputs> windows;
    std::vector<CDoorData> doors;
};

class ListEditSeveralTest : public DatabaseSessionTest {
protected:
    // enebolig-tiltak.xml: the facades of 100 mm and 200 mm and the measure's of 250 mm, the
    // south windows of two panes and the measure's of three, each with its pane's shading. Two
    // doors are added to the north facade: one of a typed U-value, one of a door type. The measure's
    // window has a movable shading of its own, controlled automatically, and keeps a total U-value
    // it does not use.
    void SetUp() override {
        DatabaseSessionTest::SetUp();
        ImportExample("enebolig-tiltak.xml");
        CInputPage& north = *ElementsOf(ElementType::Wall).at(1);
        AddDoor(north, "D1", [](CDoorData& data) {
            data.ownUValue = 1;
            data.uValue = 1.23f;
        });
        AddDoor(north, "D2", [this](CDoorData& data) {
            data.ownUValue = 0;
            data.doorType = &Item<CDoorType>(10, "Ytterdør eldre");
            data.uValue = 2.5f;
        });
        CWindow& measures = *ElementsOf<CWindow>(ElementType::Window).at(1);
        CWindowShading shading;
        measures.GetShadingData(shading);
        shading.variable = 1;
        shading.ownVarShading = 1;
        shading.activeFactor = 0.21f;
        shading.inactiveFactor = 0.61f;
        shading.automatic = 1;
        shading.autoFlux = 250.0f;
        measures.SetShadingData(shading);
        CWindowGlazing glazing;
        measures.GetGlazingData(glazing);
        glazing.uValue = 1.77f;
        measures.SetGlazingData(glazing);
    }

    template <class T> T& Item(int list, const std::string& name) {
        return dynamic_cast<T&>(*FindItemByName(name, app->GetDatabase()->GetList(list)));
    }
    void AddDoor(CInputPage& facade, const std::string& name, const std::function<void(CDoorData&)>& set) {
        auto& door = dynamic_cast<CDoor&>(Add(facade, kCmdInsertDoor, name));
        Choose(facade);
        door.SetName(name);
        door.SetArea(2.0f);
        CDoorData data;
        door.GetDoorData(data);
        set(data);
        door.SetDoorData(data);
    }
    CSnapshot Snapshot() {
        CSnapshot snapshot;
        for (CWall* facade : ElementsOf<CWall>(ElementType::Wall)) {
            facade->GetConstructionData(snapshot.facades.emplace_back());
        }
        for (CWindow* window : ElementsOf<CWindow>(ElementType::Window)) {
            snapshot.windows.push_back(window->GetInputs());
        }
        for (CDoor* door : ElementsOf<CDoor>(ElementType::Door)) {
            door->GetDoorData(snapshot.doors.emplace_back());
        }
        return snapshot;
    }
    static void ExpectSame(const CSnapshot& actual, const CSnapshot& expected) {
        ASSERT_EQ(actual.facades.size(), expected.facades.size());
        ASSERT_EQ(actual.windows.size(), expected.windows.size());
        ASSERT_EQ(actual.doors.size(), expected.doors.size());
        for (std::size_t i = 0; i < expected.facades.size(); ++i) {
            EXPECT_TRUE(actual.facades[i] == expected.facades[i]) << "facade " << i;
        }
        for (std::size_t i = 0; i < expected.windows.size(); ++i) {
            EXPECT_TRUE(actual.windows[i].glazing == expected.windows[i].glazing) << "window " << i;
            EXPECT_TRUE(actual.windows[i].shading == expected.windows[i].shading) << "window " << i;
            EXPECT_TRUE(actual.windows[i] == expected.windows[i]) << "window " << i;
        }
        for (std::size_t i = 0; i < expected.doors.size(); ++i) {
            EXPECT_TRUE(actual.doors[i] == expected.doors[i]) << "door " << i;
        }
    }
    Bytes Saved() {
        const std::filesystem::path path = test.Home() / "enebolig-tiltak.tvi";
        EXPECT_TRUE(Document().DoSave(path.string()));
        return ReadAll(path);
    }
    // Every row of the kind `radio` selected ("Velg alle elementer"), the doors first when
    // `doorsFirst` (sorted by name), then "Rediger valgte elementer..." and `act` in the item dialog
    // before its OK.
    void EditAll(int radio, bool doorsFirst, const std::function<void(CUserDriver&)>& act) {
        test.Then([radio, doorsFirst](CUserDriver& user) {
            user.Click(radio);
            if (doorsFirst) {
                user.ClickHeader(kTable, 0);
            }
            user.Click(kSelectAllButton);
            user.Click(kEditButton);
            user.Click(IDOK);
        });
        test.Then([act](CUserDriver& item) {
            act(item);
            item.Click(IDOK);
        });
        ASSERT_TRUE(Run(kCmdListEdit));
        EXPECT_EQ(test.PendingSteps(), 0u);
    }
};

struct CDialogCase {
    const char* what;
    int radio;
    bool doorsFirst;
};

const CDialogCase kDialogs[] = {
    {"the facades' construction", kFacadesRadio, false},
    {"the windows' glazing", kOpeningsRadio, false},
    {"the doors' type", kOpeningsRadio, true},
    {"the windows' shading", kShadingRadio, false},
};

// Each dialog opened on every element of its kind, first element's values shown, and closed with
// OK: no element, no flag and no byte of the saved file changes.
TEST_F(ListEditSeveralTest, OkWithoutAnEditLeavesEverySelectedElementAndTheFileAsTheyWere) {
    const CSnapshot before = Snapshot();
    const Bytes saved = Saved();
    for (const CDialogCase& c : kDialogs) {
        SCOPED_TRACE(c.what);
        Document().SetModifiedFlag(false);
        EditAll(c.radio, c.doorsFirst, [](CUserDriver&) {});
        ExpectSame(Snapshot(), before);
        EXPECT_FALSE(Document().IsModified());
        EXPECT_EQ(Saved(), saved);
    }
}

// One choice made in a dialog: every selected element takes it, with what puts it in force, and
// keeps its other values (its construction, pane, frame, door type, shading kind, and a total the
// dialog only showed).
TEST_F(ListEditSeveralTest, EachSelectedElementTakesOnlyWhatTheUserChanged) {
    auto& brick = Item<CAccLayer>(1, "Tegl 108 mm");
    auto& aluminium = Item<CWindowFrame>(12, "Aluminiumskarm med kuldebrudd");
    auto& screen = Item<CConstShading>(13, kOtherShading);
    struct Case {
        CDialogCase dialog;
        std::function<void(CUserDriver&)> act;
        std::function<void(CSnapshot&)> expect;
    };
    const Case cases[] = {
        {kDialogs[0], [](CUserDriver& item) { item.Choose(1052, "Tegl 108 mm"); },
         [&brick](CSnapshot& s) {
             for (CConstructionData& facade : s.facades) {
                 facade.ownLayer = 0;
                 facade.layer = &brick;
                 facade.heatCapacity = brick.GetHeatCapacity();
             }
         }},
        {kDialogs[1], [](CUserDriver& item) { item.Choose(1910, "Aluminiumskarm med kuldebrudd"); },
         [&aluminium](CSnapshot& s) {
             for (CWindowInputs& window : s.windows) {
                 window.glazing.ownFrame = 0;
                 window.glazing.frame = &aluminium;
                 window.glazing.uValueFrame = aluminium.GetUValue();
                 window.glazing.thermalBridgeFrame = aluminium.GetEdgePsi();
             }
         }},
        {kDialogs[1],
         [](CUserDriver& item) {
             item.Click(2035);
             item.Type(1071, "1,05");
         },
         [](CSnapshot& s) {
             for (CWindowInputs& window : s.windows) {
                 window.glazing.ownWindowType = 1;
                 window.glazing.uValuePane = 1.05f;
             }
         }},
        {kDialogs[2], [](CUserDriver& item) { item.Type(1939, "1,5"); },
         [](CSnapshot& s) {
             for (CDoorData& door : s.doors) {
                 door.ownUValue = 1;
                 door.uValue = 1.5f;
             }
         }},
        {kDialogs[3], [](CUserDriver& item) { item.Choose(2024, kOtherShading); },
         [&screen](CSnapshot& s) {
             for (CWindowInputs& window : s.windows) {
                 window.shading.variable = 0;
                 window.shading.ownConstShading = 0;
                 window.shading.constShading = &screen;
                 window.shading.constFactor = screen.GetSolarFactor(0);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog.what);
        CSnapshot expected = Snapshot();
        c.expect(expected);
        Document().SetModifiedFlag(false);
        EditAll(c.dialog.radio, c.dialog.doorsFirst, c.act);
        ExpectSame(Snapshot(), expected);
        EXPECT_TRUE(Document().IsModified());
    }
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
