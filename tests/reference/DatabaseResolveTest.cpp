// Reconciling the items a project carries with the installed database: shared, asked once, added or replaced.
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/WindowType.h"

#include "DatabaseItemUser.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace database_test;

// Checks how CDatabase matches the items stored in a project against its own lists: an equal item
// is shared, a differing one of the same name can raise a question, an unknown one is added or
// replaced. The fixture writes a small database file, opens it and attaches scripted answers that
// also log each question. Project turns items into raw archive bytes, and Load turns those bytes
// into elements that resolve their items one by one. The elements hold unowned links and
// deregister when destroyed, so they have to go before their database does.
std::unique_ptr<CConstruction> Construction(const std::string& name, std::int32_t type, float uValue) {
    auto item = std::make_unique<CConstruction>(type);
    item->SetName(name);
    item->SetUValue(uValue);
    return item;
}

// The items of a project's elements, stored by value one after the other.
Bytes Project(const std::vector<CDatabaseItem*>& items) {
    CArchive ar;
    for (CDatabaseItem* item : items) {
        item->Serialize(ar);
    }
    return ar.GetBytes();
}

using Users = std::vector<std::unique_ptr<CItemUser>>;

class DatabaseResolveTest : public ::testing::Test {
protected:
    void SetUp() override {
        DatabaseItemLists lists = DefaultLists();
        lists[4].push_back(Construction("Tegl", 0, 0.3f));
        lists[9].push_back(Construction("Bjelkelag", 6, 0.4f));
        WriteAll(path, CDatabase::Store(lists));
        OpenDatabase();
    }
    // Also serves to reopen: the old database is destroyed once the new one is built, so elements
    // linked to it must be gone by then. The questions are attached anew because they belong to
    // the object, not to the file.
    void OpenDatabase() {
        database = std::make_unique<CDatabase>(test.Context());
        database->SetItemQuestions(&questions);
    }
    // Index 0 is the default item, so Tegl follows at 1. The cast is unchecked and relies on list
    // 4 holding constructions.
    CConstruction& Brick() { return static_cast<CConstruction&>(*database->GetList(4)[1]); }

    // Reads a project: one element of list `listIndex` per stored item, as the document does.
    Users Load(const Bytes& bytes, int listIndex) {
        // Forgets the decisions and the modified mark of the previous load, so that an answer
        // holds for one load only and IsModified tells about this load alone.
        database->ResetChangedItems();
        const CClassRegistry registry;
        CArchive ar(bytes, registry);
        Users users;
        while (ar.BytesLeft() > 0) {
            users.push_back(std::make_unique<CItemUser>(listIndex));
            users.back()->LoadItem(ar, *database);
        }
        return users;
    }

    // Members are created in this order and destroyed in reverse: path needs the context, and the
    // database, which was given a pointer to questions, goes before both questions and test.
    CTestContext test;
    std::filesystem::path path = test.Paths().GetDataFolder() / "TERVAK.dat";
    CScriptedQuestions questions;
    std::unique_ptr<CDatabase> database;
};

// Both stored windows carry the placeholder's name, one with default values and one with U-value
// 2.0. Both read back as no item, so the name alone decides, and neither a question nor a new list
// entry results.
TEST_F(DatabaseResolveTest, ElementWithoutItemReadsBackWithoutOne) {
    CItemUser without(11);
    CArchive ar;
    without.StoreItem(ar);
    CWindowType named;
    named.SetName("Standard_database_element");
    EXPECT_EQ(ar.GetBytes(), Project({&named})); // the class's default values under the placeholder
    named.SetUValue(2.0f);
    named.Serialize(ar);

    const Users users = Load(ar.GetBytes(), 11);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0]->GetItem(), nullptr);
    EXPECT_EQ(users[1]->GetItem(), nullptr);
    EXPECT_TRUE(questions.conflicts.empty());
    EXPECT_TRUE(questions.missing.empty());
    EXPECT_EQ(database->GetList(11).size(), 1u);
}

TEST_F(DatabaseResolveTest, IdenticalItemIsSharedWhateverItsProtectedFlag) {
    const auto saved = Construction("Tegl", 0, 0.3f);
    // The flag does not count as a difference, so the stored copies still equal Tegl. Each of the
    // two elements registers itself through Choose, hence the user count of 2.
    saved->SetProtected(1);
    const Users users = Load(Project({saved.get(), saved.get()}), 4);
    EXPECT_EQ(users[0]->GetItem(), &Brick());
    EXPECT_EQ(users[1]->GetItem(), &Brick());
    EXPECT_EQ(Brick().GetUserCount(), 2);
    EXPECT_TRUE(questions.conflicts.empty());
    EXPECT_EQ(database->IsModified(), 0);
}

TEST_F(DatabaseResolveTest, TenReferencesToAChangedItemAskOnceAndCanKeepTheDatabaseItem) {
    const auto changed = Construction("Tegl", 0, 0.35f);
    const Bytes project = Project(std::vector<CDatabaseItem*>(10, changed.get()));
    // One empty name is queued, which the script takes as the answer to use the database's item.
    // The first of the ten references consumes it, and the other nine follow the remembered
    // decision without reaching the script.
    questions.newNames = {""};
    const Users users = Load(project, 4);
    ASSERT_EQ(users.size(), 10u);
    EXPECT_EQ(questions.conflicts, std::vector<std::string>{"Tegl (fasade konstruksjon)"});
    for (const auto& user : users) {
        EXPECT_EQ(user->GetItem(), &Brick());
    }
    EXPECT_EQ(Brick().GetUValue(), 0.3f);
    EXPECT_EQ(database->GetList(4).size(), 2u);
    EXPECT_EQ(database->IsModified(), 0);

    const Users again = Load(project, 4); // a new load forgets the last one's decisions
    EXPECT_EQ(questions.conflicts.size(), 2u);
}

TEST_F(DatabaseResolveTest, NewNameAddsTheProjectItemUnderItAndMarksTheDatabase) {
    const auto changed = Construction("Tegl", 0, 0.35f);
    // Only one name is queued: a second question would find the queue empty and fall back to the
    // database's item, so the ten equal links below also show that the first answer was reused.
    questions.newNames = {"Tegl 2009"};
    const Users users = Load(Project(std::vector<CDatabaseItem*>(10, changed.get())), 4);
    EXPECT_EQ(questions.conflicts.size(), 1u);
    ASSERT_EQ(database->GetList(4).size(), 3u);
    const auto& added = static_cast<const CConstruction&>(*database->GetList(4)[2]);
    EXPECT_EQ(added.GetName(), "Tegl 2009");
    EXPECT_EQ(added.GetUValue(), 0.35f);
    EXPECT_EQ(added.GetUserCount(), 10);
    for (const auto& user : users) {
        EXPECT_EQ(user->GetItem(), &added);
    }
    EXPECT_EQ(Brick().GetUValue(), 0.3f);
    EXPECT_EQ(Brick().GetUserCount(), 0);
    EXPECT_EQ(database->IsModified(), 1);
    database->ResetChangedItems();
    EXPECT_EQ(database->IsModified(), 0);
}

TEST_F(DatabaseResolveTest, MissingItemAddedIsSavedAndNotAskedForAgain) {
    const auto lightweight = Construction("Lettbetong", 0, 0.2f);
    const Bytes project = Project({lightweight.get(), lightweight.get()});
    {
        // The inner scope ends these elements before database.reset(), since their destructors
        // call RemoveUser on items of that database.
        const Users users = Load(project, 4);
        EXPECT_EQ(questions.missing, std::vector<std::string>{"Lettbetong (fasade konstruksjon)"});
        ASSERT_EQ(database->GetList(4).size(), 3u);
        EXPECT_EQ(users[0]->GetItem(), database->GetList(4)[2].get());
        EXPECT_EQ(users[1]->GetItem(), database->GetList(4)[2].get());
        EXPECT_FALSE(users[0]->GetItem()->IsDifferent(*lightweight));
        EXPECT_EQ(database->IsModified(), 1);
        // What the document does after a load that added items.
        ASSERT_TRUE(database->LoadSaveDatabase(CDatabase::FileAccess::Store));
    }
    database.reset();
    OpenDatabase();
    const Users users = Load(project, 4);
    EXPECT_EQ(questions.missing.size(), 1u);
    EXPECT_EQ(users[0]->GetItem(), database->GetList(4)[2].get());
    EXPECT_EQ(database->IsModified(), 0);
}

TEST_F(DatabaseResolveTest, MissingItemCanBeReplacedByAnotherOfItsList) {
    const auto lightweight = Construction("Lettbetong", 0, 0.2f);
    // One answer has to serve both references: a second question would find the queue empty and
    // add Lettbetong, giving a list of 3.
    questions.replacements = {&Brick()};
    const Users users = Load(Project({lightweight.get(), lightweight.get()}), 4);
    EXPECT_EQ(questions.missing.size(), 1u);
    EXPECT_EQ(users[0]->GetItem(), &Brick());
    EXPECT_EQ(users[1]->GetItem(), &Brick());
    EXPECT_EQ(database->GetList(4).size(), 2u);
    EXPECT_EQ(database->IsModified(), 0);
}

TEST_F(DatabaseResolveTest, BothSidesOfAFloorDividerAreLookedUpInListNine) {
    const auto ceilingSide = Construction("Bjelkelag", 3, 0.4f);
    // The project item has type 3 and the database's Bjelkelag type 6, yet both belong to list 9.
    // The lookup goes by list and name, and the differing type alone raises no conflict.
    const Users users = Load(Project({ceilingSide.get()}), ConstructionTypeList(3));
    EXPECT_EQ(users[0]->GetItem(), database->GetList(9)[1].get());
    EXPECT_TRUE(questions.conflicts.empty());
    EXPECT_TRUE(questions.missing.empty());
}

TEST_F(DatabaseResolveTest, WithoutQuestionsTheDatabaseItemIsKeptAndAMissingItemAdded) {
    database->SetItemQuestions(nullptr);
    const auto changed = Construction("Tegl", 0, 0.35f);
    const auto lightweight = Construction("Lettbetong", 0, 0.2f);
    const Users users = Load(Project({changed.get(), lightweight.get()}), 4);
    EXPECT_EQ(users[0]->GetItem(), &Brick());
    EXPECT_EQ(users[1]->GetItem(), database->GetList(4).back().get());
    EXPECT_EQ(database->GetList(4).size(), 3u);
}

// A wall's heat-storing layer read for a floor's side (list 3) cannot join the floor layers'
// list, whatever the answer: the element gets an item of the list, the database stays one its
// file's reader takes, and nothing is marked to be saved.
TEST_F(DatabaseResolveTest, AnItemOfAnotherListsTypeNeverJoinsTheListAsked) {
    // The wall layer has type 0, while the floor layers made below for list 3 have type 2. Their
    // class is the same, so only the type tells them apart.
    auto wallLayer = std::make_unique<CAccLayer>(0);
    wallLayer->SetName("Gipsplate på stenderverk");
    const Bytes project = Project({wallLayer.get(), wallLayer.get()});
    const auto floorLayer = [](const std::string& name) {
        auto layer = std::make_unique<CAccLayer>(2);
        layer->SetName(name);
        layer->SetHeatCapacity(30.0f);
        return layer;
    };
    struct Case {
        const char* what;
        std::function<void(CDatabase&, CScriptedQuestions&)> prepare;
        std::size_t expectedIndex; // of the item the elements get in list 3
        bool asked;                // the question of the missing item was asked
    };
    const Case cases[] = {
        {"the answer that adds",
         [](CDatabase&, CScriptedQuestions& asked) { asked.replacements = {nullptr}; }, 0, true},
        {"another item of the list",
         [&](CDatabase& database, CScriptedQuestions& asked) {
             database.GetList(3).push_back(floorLayer("Parkett"));
             asked.replacements = {database.GetList(3).back().get()};
         },
         1, true},
        {"nobody to ask",
         [](CDatabase& database, CScriptedQuestions&) { database.SetItemQuestions(nullptr); }, 0, false},
        {"a new name for a floor layer of the same name",
         [&](CDatabase& database, CScriptedQuestions& asked) {
             database.GetList(3).push_back(floorLayer("Gipsplate på stenderverk"));
             asked.newNames = {"Gipsplate 2"};
         },
         1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from the file on disk, where list 3 has just its default item; a layer
        // pushed by an earlier case existed in memory only. That is why a pushed layer sits at
        // index 1.
        questions = CScriptedQuestions();
        OpenDatabase();
        c.prepare(*database, questions);
        const std::size_t sizeBefore = database->GetList(3).size();
        const Users users = Load(project, 3);
        EXPECT_EQ(questions.missing.size(), c.asked ? 1u : 0u);
        ASSERT_EQ(database->GetList(3).size(), sizeBefore);
        EXPECT_EQ(users[0]->GetItem(), database->GetList(3)[c.expectedIndex].get());
        EXPECT_EQ(users[1]->GetItem(), users[0]->GetItem());
        EXPECT_EQ(CDatabase::FindListFault(database->GetLists()), "");
        EXPECT_EQ(database->IsModified(), 0);
    }
}

// A database whose file could not be read stands in for the user's and is never written: a
// project's items are used as stored, without a question, and nothing is marked for writing. One
// the list lacks joins it for the run; one that differs from the list's item of its name gives
// that item its values, unless elements use that item, which then stays as it is.
TEST_F(DatabaseResolveTest, WhileTheFileDoesNotReadAProjectsOwnItemsAreUsedWithoutAQuestion) {
    Bytes cut = ReadAll(path);
    cut.resize(cut.size() - 3);
    WriteAll(path, cut);
    OpenDatabase();
    ASSERT_FALSE(database->MaySaveFile());
    const auto lightweight = Construction("Lettbetong", 0, 0.2f);
    const auto changedDefault = Construction("Standard konstruksjon", 0, 0.5f);
    // Lettbetong joins at index 1, Standard konstruksjon passes its U-value of 0.5 to the unused
    // default item at 0, and the second Lettbetong finds the entry the first one made.
    Users users = Load(Project({lightweight.get(), changedDefault.get(), lightweight.get()}), 4);
    const DatabaseItemList& facades = database->GetList(4);
    ASSERT_EQ(facades.size(), 2u);
    EXPECT_FALSE(facades[0]->IsDifferent(*changedDefault));
    EXPECT_FALSE(facades[1]->IsDifferent(*lightweight));
    EXPECT_EQ(users[0]->GetItem(), facades[1].get());
    EXPECT_EQ(users[1]->GetItem(), facades[0].get());
    EXPECT_EQ(users[2]->GetItem(), facades[1].get());

    const CDatabaseItem* standing = facades[1].get();
    const auto heavier = Construction("Lettbetong", 0, 0.3f);
    // The stored U-value is 0.3, but two elements in users still hold the item with 0.2, so the
    // item keeps its value and the new element simply links to it.
    Users more = Load(Project({heavier.get()}), 4);
    EXPECT_EQ(more[0]->GetItem(), facades[1].get());
    EXPECT_EQ(static_cast<const CConstruction&>(*facades[1]).GetUValue(), 0.2f);
    users.clear(); // the elements that used it are gone
    // This element links to the same item, so it has to go as well before the item is unused and
    // may take new values.
    more.clear();
    // Now unused, the item gets 0.3 in place: its address stays the same, so pointers taken before
    // this load remain valid.
    const Users later = Load(Project({heavier.get()}), 4);
    ASSERT_EQ(facades.size(), 2u);
    EXPECT_EQ(later[0]->GetItem(), standing); // a page that lists it still holds it
    EXPECT_EQ(static_cast<const CConstruction&>(*facades[1]).GetUValue(), 0.3f);

    EXPECT_TRUE(questions.conflicts.empty());
    EXPECT_TRUE(questions.missing.empty());
    EXPECT_EQ(database->IsModified(), 0);
    EXPECT_FALSE(database->LoadSaveDatabase(CDatabase::FileAccess::Store));
    EXPECT_EQ(ReadAll(path), cut);
}

TEST_F(DatabaseResolveTest, UnreadableItemsAndListsAreRefused) {
    const auto changed = Construction("Tegl", 0, 0.35f);
    const Bytes whole = Project({changed.get()});
    const CClassRegistry registry;
    struct Case {
        const char* what;
        Bytes bytes;
        int listIndex;
    };
    const Case cases[] = {
        {"cut short", Bytes(whole.begin(), whole.end() - 2), 4},
        {"list index 20", whole, 20},
        {"list index -1", whole, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CArchive ar(c.bytes, registry);
        // The temporary is made for list 4 in every case, so that a bad index reaches
        // ResolveDatabaseItem and not the class lookup in LoadingTemporary.
        EXPECT_THROW(database->ResolveDatabaseItem(ar, c.listIndex, LoadingTemporary(4), "Fasade"),
                     CArchiveException);
    }
    // The bytes are whole here; what is refused is a window offered as the temporary for list 5,
    // reported as a caller's mistake and not as a damaged archive.
    CArchive ar(whole, registry);
    EXPECT_THROW(database->ResolveDatabaseItem(ar, 5, std::make_unique<CWindowType>(), "Vindu"),
                 std::invalid_argument);
    EXPECT_TRUE(questions.conflicts.empty());
    EXPECT_EQ(database->GetList(4).size(), 2u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
