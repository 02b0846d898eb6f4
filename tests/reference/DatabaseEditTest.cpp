// Editing the database on working copies: users re-pointed after a saved edit, nothing changed otherwise.
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DatabaseView.h"

#include "DatabaseItemUser.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace database_test;

// Counts the notifications, so a test can tell one from none or from several.
class CCountingView : public IDatabaseView {
public:
    void NotifyDatabaseChanged() override { ++told; }
    int told = 0;
};

// Collects the addresses of the items in list order. Two such vectors are equal when no item was
// replaced, added, removed or moved. After a saved edit the old addresses may serve for comparison
// but must not be followed.
std::vector<const CDatabaseItem*> AllItems(const CDatabase& database) {
    std::vector<const CDatabaseItem*> items;
    for (const DatabaseItemList& list : database.GetLists()) {
        for (const auto& item : list) {
            items.push_back(item.get());
        }
    }
    return items;
}

class DatabaseEditTest : public ::testing::Test {
protected:
    // The brick is added behind the one default facade, which is why Brick() uses index 1. The
    // view is added twice on purpose: a saved edit must still notify it once.
    void SetUp() override {
        DatabaseItemLists lists = DefaultLists();
        auto brick = std::make_unique<CConstruction>(0);
        brick->SetName("Tegl");
        brick->SetUValue(0.3f);
        lists[4].push_back(std::move(brick));
        WriteAll(path, CDatabase::Store(lists));
        database = std::make_unique<CDatabase>(test.Context());
        database->AddView(view);
        database->AddView(view);
    }
    // Finds the brick at each call, because a saved edit puts another object in its place.
    CConstruction& Brick() { return static_cast<CConstruction&>(*database->GetList(4)[1]); }
    const CDatabaseLists& Table() { return test.Context().State<CDatabaseLists>(); }

    // Must come before path, whose initial value is taken from it.
    CTestContext test;
    std::filesystem::path path = test.Paths().GetDataFolder() / "TERVAK.dat";
    std::unique_ptr<CDatabase> database;
    CCountingView view;
};

TEST_F(DatabaseEditTest, SavedEditRepointsEveryUserToTheNewItemAndTheOldOneIsGone) {
    const CDatabaseItem* oldBrick = &Brick();
    // The users are held by pointer so that their addresses stay the same while the vector grows.
    std::vector<std::unique_ptr<CItemUser>> walls;
    for (int i = 0; i < 3; ++i) {
        walls.push_back(std::make_unique<CItemUser>(4));
        walls.back()->Choose(&Brick());
    }
    // This item belongs to a list that the edit leaves alone, yet its user must end up on the item
    // now in the database too.
    CItemUser layerUser(1);
    layerUser.Choose(database->GetList(1)[0].get());

    // The editor changes the working lists, and returning true asks for them to be saved.
    CScriptedEditor editor([](DatabaseItemLists& working) {
        static_cast<CConstruction&>(*working[4][1]).SetUValue(0.18f);
        return true;
    });
    EXPECT_EQ(database->EditDatabase(editor), 1);

    EXPECT_NE(&Brick(), oldBrick);
    EXPECT_EQ(Brick().GetUValue(), 0.18f);
    EXPECT_EQ(Brick().GetUserCount(), 3);
    for (const auto& wall : walls) {
        EXPECT_EQ(wall->GetItem(), &Brick());
        EXPECT_EQ(wall->GetRebindCount(), 1);
    }
    EXPECT_EQ(layerUser.GetItem(), database->GetList(1)[0].get());
    const std::vector<const CDatabaseItem*> items = AllItems(*database);
    // The old brick may be gone by now, so its address is looked for among the items without being
    // followed.
    EXPECT_EQ(std::count(items.begin(), items.end(), oldBrick), 0);
    EXPECT_EQ(view.told, 1);
    EXPECT_EQ(ReadAll(path), CDatabase::Store(database->GetLists()));
    // During the edit the table pointed at the working lists; it must now lead to the database's
    // own list again.
    EXPECT_EQ(Table().GetList(4), &database->GetList(4));
    EXPECT_TRUE(test.MessageBox().GetLog().empty());
}

TEST_F(DatabaseEditTest, EditThatIsNotSavedChangesNothing) {
    CItemUser wall(4);
    wall.Choose(&Brick());
    const std::vector<const CDatabaseItem*> before = AllItems(*database);
    const Bytes file = ReadAll(path);

    CScriptedEditor editor([](DatabaseItemLists& working) {
        static_cast<CConstruction&>(*working[4][1]).SetUValue(0.18f);
        // A changed value, an added item and an emptied list must all vanish together with the
        // working copies.
        working[4].push_back(working[4][1]->CopyOrClone());
        working[19].clear();
        return false; // Cancel, or OK without saving
    });
    EXPECT_EQ(database->EditDatabase(editor), 0);

    // Equal addresses show that the items were not even replaced by equal copies, so the wall
    // needs no rebinding.
    EXPECT_EQ(AllItems(*database), before);
    EXPECT_EQ(Brick().GetUValue(), 0.3f);
    EXPECT_EQ(wall.GetItem(), &Brick());
    EXPECT_EQ(wall.GetRebindCount(), 0);
    EXPECT_EQ(Brick().GetUserCount(), 1);
    EXPECT_EQ(ReadAll(path), file);
    EXPECT_EQ(view.told, 0);
}

// IsNameUnique searches the lists registered in the context, so the name "Ny" is taken while the
// working list holds it and free again once the edit is dropped.
TEST_F(DatabaseEditTest, NameChecksSearchTheWorkingListsWhileTheEditorRuns) {
    CScriptedEditor editor([&](DatabaseItemLists& working) {
        EXPECT_EQ(Table().GetList(4), &working[4]);
        auto copy = working[4][1]->CopyOrClone();
        copy->SetName("Ny");
        working[4].push_back(std::move(copy));
        EXPECT_FALSE(working[4][0]->IsNameUnique("Ny", test.Context()));
        return false;
    });
    database->EditDatabase(editor);
    EXPECT_EQ(Table().GetList(4), &database->GetList(4));
    EXPECT_TRUE(Brick().IsNameUnique("Ny", test.Context()));

    // An exception must put the table back as well, or it would go on pointing at working lists
    // that no longer exist.
    CScriptedEditor failing([](DatabaseItemLists&) -> bool { throw std::runtime_error("editor failed"); });
    EXPECT_THROW(database->EditDatabase(failing), std::runtime_error);
    EXPECT_EQ(Table().GetList(4), &database->GetList(4));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
