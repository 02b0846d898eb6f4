// A saved edit of the component database that renames and changes items the open project uses
// and deletes others: every element follows its item to the new object, every page shows it, and
// the year runs on it.
#include "envelope/ConstrPage.h"
#include "envelope/Window.h"
#include "model/ElementType.h"
#include "model/FindItemByName.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DatabaseDlg.h"
#include "reference/DatabaseItemDlg.h"
#include "reference/WindowType.h"
#include "shell/CommandIds.h"
#include "simulation/SimPage.h"
#include "ui/ItemsCtrl.h"

#include "DatabaseSessionFixture.h"

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

constexpr int kFacadeList = 1370;
constexpr int kPaneList = 1161;
// The same field id is typed into in both item dialogs below, the facade construction's and the
// pane's.
constexpr int kUValueField = 1166;
constexpr int kConstructionCombo = 1038; // the construction pages' choice of construction
constexpr const char* kWallItem = "Yttervegg 200 mm isolasjon";
constexpr const char* kRenamedWall = "Yttervegg 200 mm isolasjon, etterisolert";
constexpr const char* kPaneItem = "3-lags glass, lavemisjon og argon";

class DatabaseEditInUseTest : public DatabaseSessionTest {
protected:
    // Looks the name up in the database as it stands at the call and gives null when the list has
    // no such item. Saving an edit can put a new object in an item's place, so call it again after
    // the editor closes instead of keeping an earlier result.
    CDatabaseItem* Find(int listIndex, const std::string& name) {
        return FindItemByName(name, app->GetDatabase()->GetList(listIndex));
    }
};

TEST_F(DatabaseEditInUseTest, ElementsFollowRenamedAndChangedItemsAndTheYearRunsOnThem) {
    ImportExample("to-soner.xml");
    WalkEveryPage();
    Choose(*ElementsOf<CWindow>(ElementType::Window).front()); // its page stays open
    // Every step is queued before the command runs, because Run returns only once the editor has
    // closed. A step that clicks Edit ends there: the next step in the queue drives the item
    // dialog which that click opens, and the one after it is back in the editor.
    test.Then([](CUserDriver& user) {
        user.Click(kFacadeList);
        SelectEntry(user, kWallItem);
        user.Click(kEditItemId);
    });
    test.Then([](CUserDriver& item) {
        item.Type(kItemNameId, kRenamedWall);
        item.Type(kUValueField, "0,25");
        item.Click(IDOK);
    });
    // The editor's list already carries the new name, although nothing has been saved yet, so the
    // item is selected by it here.
    test.Then([](CUserDriver& user) {
        SelectEntry(user, kRenamedWall);
        user.Click(kDeleteItemId); // in use: refused
        SelectEntry(user, "Murvegg uten isolasjon");
        user.Click(kDeleteItemId);
        user.Click(kPaneList);
        SelectEntry(user, kPaneItem);
        user.Click(kEditItemId);
    });
    test.Then([](CUserDriver& item) {
        item.Type(kUValueField, "0,7");
        item.Click(IDOK);
    });
    test.Then([](CUserDriver& user) {
        SelectEntry(user, "2-lags glass, klart");
        user.Click(kDeleteItemId);
        user.Click(IDOK);
    });
    // Answers are taken in the order the boxes appear, so this order must follow the clicks above:
    // the refused deletion, the two accepted ones, then the question at OK. The check below that
    // none is left shows that all four boxes came up.
    test.MessageBox().QueueAnswer(MessageAnswer::Ok);  // "Kan ikke slette et element som er valgt ..."
    test.MessageBox().QueueAnswer(MessageAnswer::Yes); // delete the brick wall
    test.MessageBox().QueueAnswer(MessageAnswer::Yes); // delete the clear pane
    test.MessageBox().QueueAnswer(MessageAnswer::Yes); // save
    ASSERT_TRUE(Run(kCmdConstructionDatabase));
    ASSERT_EQ(test.PendingSteps(), 0u);
    ASSERT_EQ(test.MessageBox().GetAnswersLeft(), 0u);

    auto* wallItem = dynamic_cast<CConstruction*>(Find(4, kRenamedWall));
    // The pane kept its name, so the name cannot show that the windows moved to the edited item;
    // the pointer comparison further down does.
    auto* paneItem = dynamic_cast<CWindowType*>(Find(11, kPaneItem));
    ASSERT_NE(wallItem, nullptr);
    ASSERT_NE(paneItem, nullptr);
    EXPECT_EQ(Find(4, kWallItem), nullptr);
    EXPECT_EQ(Find(4, "Murvegg uten isolasjon"), nullptr);
    EXPECT_EQ(Find(11, "2-lags glass, klart"), nullptr);
    const std::vector<CConstrPage*> facades = ElementsOf<CConstrPage>(ElementType::Wall);
    ASSERT_EQ(facades.size(), 3u);
    // Each facade is checked twice: its data must point to the new item and give the typed U-value
    // (0,25 read back as 0.25), and its page, chosen afresh, must show the new name.
    for (CConstrPage* facade : facades) {
        SCOPED_TRACE(facade->GetNameText());
        CConstructionData data;
        facade->GetConstructionData(data);
        EXPECT_EQ(data.construction, wallItem);
        EXPECT_FLOAT_EQ(facade->GetUValue(), 0.25f);
        Choose(*facade);
        const auto& shown =
            CUserDriver(test.Ui(), *View().GetCurrentPage()).Find<CComboBox>(kConstructionCombo);
        EXPECT_EQ(shown.GetLBText(shown.GetCurSel()), kRenamedWall);
    }
    // Exactly the three facades asserted above: a lower count would mean a facade not registered
    // with the item, a higher one a user left over or counted twice.
    EXPECT_EQ(wallItem->GetUserCount(), 3);
    const std::vector<CWindow*> windows = ElementsOf<CWindow>(ElementType::Window);
    ASSERT_EQ(windows.size(), 3u);
    for (CWindow* window : windows) {
        SCOPED_TRACE(window->GetNameText());
        EXPECT_EQ(window->GetInputs().glazing.windowType, paneItem);
    }
    WalkEveryPage();

    CSimPage* year = ElementsOf<CSimPage>(ElementType::YearSim).front();
    year->SetOutputPath((test.Home() / "to-soner.tvo").string());
    year->Start(app->GetRunHost());
    // A run that did not start stops the test here with the last message as the reason; otherwise
    // the loop below would end at once.
    ASSERT_EQ(app->GetRunningSimulation(), year) << (test.Messages().empty() ? "" : test.Messages().back());
    test.Ui().Loop().ResetIdle();
    // The simulation advances in the idle loop, so the test turns the loop itself until no run is
    // left.
    while (app->GetRunningSimulation() != nullptr) {
        test.Ui().Loop().RunIdle();
    }
    EXPECT_TRUE(std::filesystem::exists(test.Home() / "to-soner.tvo"));
}

// A page left open on an element while the editor changes the item it shows: the page shows
// the item that replaced it.
struct CShownChoice {
    const char* name;
    // Must hold at least one element of the type below, since the test takes the first without
    // checking for none.
    const char* example;
    int elementType;
    int comboId;    // the page's choice of the item
    int listButton; // the editor's radio button of the item's list
};

class DatabaseEditShownPageTest : public DatabaseEditInUseTest,
                                  public ::testing::WithParamInterface<CShownChoice> {
protected:
    // Reads the combo box of whichever page is current at the call, so it follows page changes; an
    // empty string means that nothing is selected.
    std::string ShownChoice() {
        const auto& combo =
            CUserDriver(test.Ui(), *View().GetCurrentPage()).Find<CComboBox>(GetParam().comboId);
        return combo.GetCurSel() >= 0 ? combo.GetLBText(combo.GetCurSel()) : std::string();
    }
};

TEST_P(DatabaseEditShownPageTest, ThePageShowsTheItemThatReplacedItsOwn) {
    const CShownChoice& c = GetParam();
    ImportExample(c.example);
    CInputPage& element = *ElementsOf<CInputPage>(c.elementType).front();
    Choose(element);
    const std::string before = ShownChoice();
    // An empty text would leave the editor no item to find by name.
    ASSERT_FALSE(before.empty());
    const std::string after = before + ", endret";
    EditComponentItem(
        c.listButton, before, [&after](CUserDriver& item) { item.Type(kItemNameId, after); },
        MessageAnswer::Yes);
    EXPECT_EQ(Shown(), &element);
    EXPECT_EQ(ShownChoice(), after);
    // Leaving the page and coming back shows that the element itself holds the new item, not just
    // that the open page's text was refreshed.
    Choose(Project());
    Choose(element);
    EXPECT_EQ(ShownChoice(), after);
}

// Facade and roof share one combo id and differ in the editor's list; the three window rows use
// one page with a different combo each.
const CShownChoice kShownChoices[] = {
    {"ZoneFurniture", "to-soner.xml", ElementType::Zone, 1119, 1155},
    {"ZoneOperatingDays", "to-soner.xml", ElementType::Zone, 1538, 1522},
    {"FacadeConstruction", "to-soner.xml", ElementType::Wall, kConstructionCombo, kFacadeList},
    {"RoofConstruction", "to-soner.xml", ElementType::Roof, kConstructionCombo, 1169},
    {"FloorGround", "to-soner.xml", ElementType::Floor, 1054, 1287},
    {"WindowPane", "to-soner.xml", ElementType::Window, 2034, kPaneList},
    {"WindowFrame", "to-soner.xml", ElementType::Window, 1910, 1907},
    {"WindowBlinds", "to-soner.xml", ElementType::Window, 1058, 2023},
    {"DoorType", "enebolig.xml", ElementType::Door, 1936, 1172},
};

// The row's name becomes part of the test's name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Choices, DatabaseEditShownPageTest, ::testing::ValuesIn(kShownChoices),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
