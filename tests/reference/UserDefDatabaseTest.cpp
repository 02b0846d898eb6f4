// The user-defined database: its file, its list operations and its dialogs.
#include "reference/UserDefDatabase.h"
#include "reference/SaveUserDefDatabaseDlg.h"
#include "reference/UserDefDatabaseDlg.h"
#include "reference/UserDefItemDlg.h"

#include "ui/ItemsCtrl.h"
#include "ui/UiTestContext.h"

#include "DatabaseTestSupport.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using database_test::Bytes;
using database_test::Messages;
using database_test::ReadAll;
using database_test::WriteAll;

// Returned as the base class so that it can go straight into a list; tests that need the number
// cast back to CUvalue.
std::unique_ptr<CUserDefItem> UValue(const std::string& name, float value) {
    auto item = std::make_unique<CUvalue>();
    item->SetName(name);
    item->SetValue(value);
    return item;
}

class UserDefDatabaseTest : public ::testing::Test {
protected:
    // The same name is stored bare in the settings by UseFile and offered by the path dialog; both
    // lead to this place in the data folder.
    std::filesystem::path FilePath() { return test.App().Paths().GetDataFolder() / "egendefinert.dat"; }
    // Every message since the test began, oldest first. The list is not emptied between checks, so
    // a test that shows several either counts on or compares only the tail.
    std::vector<std::string> Shown() { return Messages(test.MessageBox()); }
    // Call this before the database is made: the constructor reads the file, and a setting written
    // later would not be seen by it.
    void UseFile(const UserDefLists& lists) {
        WriteAll(FilePath(), CUserDefDatabase::Store(lists));
        test.App().Settings().WriteString("Files", "User Def File", "egendefinert.dat");
    }

    // GoogleTest builds a new fixture for each test, so settings, messages and queued dialog steps
    // do not pass from one test to the next.
    CUiTestContext test;
};

TEST_F(UserDefDatabaseTest, TheFileHoldsTenObjectListsAndReadsBackBothClasses) {
    UserDefLists lists;
    // Ten lists, each an empty count of two bytes, give 20 zero bytes.
    EXPECT_EQ(CUserDefDatabase::Store(lists), Bytes(20, 0));
    lists[0].push_back(UValue("Vegg 1", 0.25f));
    Bytes expected{0x01, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00, 'C', 'U',  'v',  'a',  'l',
                   'u',  'e',  0x06, 'V',  'e',  'g',  'g',  ' ',  '1', 0x00, 0x00, 0x80, 0x3E};
    // Only the first list has grown; the nine that are still empty add 9 × 2 = 18 zero bytes.
    expected.insert(expected.end(), 18, 0x00);
    EXPECT_EQ(CUserDefDatabase::Store(lists), expected);

    // A second class in another list: reading has to restore each item as the class it was stored
    // as, not just its name and number.
    auto capacity = std::make_unique<CThermalCap>();
    capacity->SetName("Betong");
    capacity->SetValue(60.0f);
    lists[7].push_back(std::move(capacity));
    UseFile(lists);
    const CUserDefDatabase database(test.App());
    ASSERT_EQ(database.GetCategories()[0].size(), 1u);
    // The originals stay in `lists` after the file is written, so what was read can be compared
    // with them.
    EXPECT_FALSE(database.GetCategories()[0][0]->IsDifferent(*lists[0][0]));
    const CUserDefItem* read = database.FindItem(7, "Betong");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsKindOf(&CThermalCap::runtimeClass));
    EXPECT_FALSE(read->IsDifferent(*lists[7][0]));
    EXPECT_TRUE(read->IsDifferent(*lists[0][0]));
    // The name is matched with its case: "betong" does not find "Betong".
    EXPECT_EQ(database.FindItem(7, "betong"), nullptr);
}

// Empty lists written over a file that did not read would replace the user's values: the file is
// told and never written while the database lives.
TEST_F(UserDefDatabaseTest, AFileThatDoesNotReadIsToldAndNeverWritten) {
    UserDefLists lists;
    lists[0].push_back(UValue("Vegg 1", 0.25f));
    UseFile(lists);
    Bytes damaged = ReadAll(FilePath());
    // The whole file is 44 bytes and the item ends at byte 26, so the cut to 41 falls among the
    // counts of the empty lists. The item itself could still be read, yet category 0 must come out
    // empty: a file is taken whole or not at all.
    damaged.resize(damaged.size() - 3);
    WriteAll(FilePath(), damaged);
    CUserDefDatabase database(test.App());
    EXPECT_TRUE(database.GetCategories()[0].empty());
    const std::string path = FilePath().string();
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"Kan ikke lese egendefinerte verdier (" + path +
                                       "): filen slutter for tidlig. TERVAK lagrer ikke de egendefinerte "
                                       "verdiene før programmet startes igjen med en fil med egendefinerte "
                                       "verdier som kan leses."});
    // The refused save returns false and tells the user a second time, now with the reason that
    // the file could not be read at the start.
    EXPECT_FALSE(database.LoadSave(CUserDefDatabase::FileAccess::Store));
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown().back(), "De egendefinerte verdiene lagres ikke: filen med egendefinerte verdier (" +
                                  path + ") kunne ikke leses da TERVAK startet.");
    EXPECT_EQ(ReadAll(FilePath()), damaged);
    // Not even a backup is made, since the save stops before it touches the disk.
    EXPECT_FALSE(std::filesystem::exists(path + ".bak"));
}

TEST_F(UserDefDatabaseTest, WithoutAPathAnEditStartsByAskingWhereAndCancelWritesNothing) {
    CUserDefDatabase database(test.App());
    // Steps are queued before EditCategory because that call runs the dialogs and returns only
    // when they have closed.
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find(kUserDefPathId).GetWindowText(), "egendefinert.dat");
        // OK with an empty path gives the message and leaves the dialog open, which is why the
        // same step can go on to Cancel.
        user.Type(kUserDefPathId, "");
        user.Click(IDOK);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(database.EditCategory(0, test.Ui()), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Du må legge inn sti og filnavn"});
    EXPECT_TRUE(database.GetFilePath().empty());
    // The setting must still be absent, not merely empty: cancelling leaves no trace in the
    // settings.
    EXPECT_FALSE(test.App().Settings().Find("Files", "User Def File"));
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
}

TEST_F(UserDefDatabaseTest, AnAcceptedEditOfAnEmptyCategoryStoresANewValueOfItsClass) {
    CUserDefDatabase database(test.App());
    test.Then([](CUserDriver& user) { user.Click(IDOK); }); // the path as offered
    // The steps follow the dialogs in order: the path, the list with New, the new item, then the
    // list again, where OK ends the edit.
    test.Then([](CUserDriver& user) { user.Click(kUserDefNewId); });
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find(kUserDefValueId).GetWindowText(), "8,0");
        user.Type(kUserDefNameId, "Lettbetong");
        user.Type(kUserDefValueId, "35,5");
        user.Click(IDOK);
    });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    // 1 tells that the category was changed and saved; a cancelled or unchanged edit gives 0.
    EXPECT_EQ(database.EditCategory(6, test.Ui()), 1);
    EXPECT_EQ(test.App().Settings().Find("Files", "User Def File"), "egendefinert.dat");
    // Parsed from the bytes on disk and not taken from the database, so the check covers what was
    // really written.
    const UserDefLists stored = CUserDefDatabase::Parse(ReadAll(FilePath()));
    ASSERT_EQ(stored[6].size(), 1u);
    EXPECT_TRUE(stored[6][0]->IsKindOf(&CThermalCap::runtimeClass));
    // 35.5 has an exact binary form, so the typed "35,5" can be compared without a tolerance.
    EXPECT_EQ(static_cast<const CThermalCap&>(*stored[6][0]).GetValue(), 35.5f);
    EXPECT_EQ(stored[6][0]->GetName(), "Lettbetong");
}

// The file named in the path dialog may hold the user's values already: they are read before the
// edit is saved to it, and a file that does not read is neither taken nor written.
TEST_F(UserDefDatabaseTest, AnExistingFileChosenForTheValuesIsReadFirstOrRefused) {
    UserDefLists held;
    held[0].push_back(UValue("Vegg 1", 0.25f));
    // Category 9 is not edited below. It is here to show that saving category 0 keeps the values
    // of the others.
    held[9].push_back(UValue("Tak 1", 0.13f));
    const Bytes whole = CUserDefDatabase::Store(held);
    struct Case {
        const char* name;
        std::optional<Bytes> bytes; // none: a folder stands at the path
        bool read;
    };
    const Case cases[] = {
        {"a file of values", whole, true},
        {"a damaged file", Bytes(whole.begin(), whole.end() - 3), false},
        {"an empty file", Bytes{}, false},
        {"a folder", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left a file or a folder at the path; remove_all clears either.
        std::filesystem::remove_all(FilePath());
        // Without a path the edit begins with the path dialog. The setting then exists but is
        // empty, which is what a refused case must find again afterwards.
        test.App().Settings().WriteString("Files", "User Def File", "");
        if (c.bytes) {
            WriteAll(FilePath(), *c.bytes);
        } else {
            std::filesystem::create_directories(FilePath());
        }
        CUserDefDatabase database(test.App());
        // Messages pile up over the cases, so only those after this count belong to the present
        // one.
        const std::size_t shown = Shown().size();
        test.Then([](CUserDriver& user) { user.Click(IDOK); }); // the path as offered
        // A refused file ends the edit at the path dialog; further steps would be left in the
        // queue and answer the next case's dialogs.
        if (c.read) {
            test.Then([](CUserDriver& user) { user.Click(kUserDefNewId); });
            test.Then([](CUserDriver& user) {
                user.Type(kUserDefNameId, "Vegg 2");
                user.Click(IDOK);
            });
            test.Then([](CUserDriver& user) { user.Click(IDOK); });
        }
        EXPECT_EQ(database.EditCategory(0, test.Ui()), c.read ? 1 : 0);
        // All queued steps were used, so the dialogs came up as often as expected and nothing is
        // carried over.
        EXPECT_EQ(test.Script().Pending(), 0u);
        const std::vector<std::string> messages = Shown();
        const std::vector<std::string> refusal{"Kan ikke lese egendefinerte verdier (" + FilePath().string() +
                                               ")"};
        EXPECT_EQ(
            std::vector<std::string>(messages.begin() + static_cast<std::ptrdiff_t>(shown), messages.end()),
            c.read ? std::vector<std::string>{} : refusal);
        if (!c.read) {
            EXPECT_TRUE(database.GetFilePath().empty());
            EXPECT_EQ(test.App().Settings().Find("Files", "User Def File"), "");
            // A folder has no bytes to compare.
            if (c.bytes) {
                EXPECT_EQ(ReadAll(FilePath()), *c.bytes);
            }
            continue;
        }
        const UserDefLists stored = CUserDefDatabase::Parse(ReadAll(FilePath()));
        ASSERT_EQ(stored[0].size(), 2u);
        EXPECT_EQ(stored[0][0]->GetName(), "Vegg 1");
        // The new value comes after the one already in the file.
        EXPECT_EQ(stored[0][1]->GetName(), "Vegg 2");
        ASSERT_EQ(stored[9].size(), 1u);
        EXPECT_FALSE(stored[9][0]->IsDifferent(*held[9][0]));
        // FindItem gives the item that the database holds, not a copy, so the two pointers are
        // equal.
        EXPECT_EQ(database.FindItem(9, "Tak 1"), database.GetCategories()[9][0].get());
    }
}

TEST_F(UserDefDatabaseTest, NamesAndUValuesAreCheckedBeforeTheItemChanges) {
    UserDefLists lists;
    lists[1].push_back(UValue("Vegg 1", 0.25f));
    lists[1].push_back(UValue("Vegg 2", 0.18f));
    UseFile(lists);
    CUserDefDatabase database(test.App());
    struct Case {
        const char* name;
        const char* value;
        const char* message; // null: accepted
    };
    // The refused cases come first and share one opening of the item dialog; each accepted one
    // closes it. The limits themselves, 0,001 and 20, are accepted, while 0 and 25 are not.
    const Case cases[] = {
        {"Vegg 2", "0,25", "Dette navnet er allerede brukt."},
        {"  ", "0,25", "Du må legge inn en beskrivelse av verdien"},
        {"Vegg 1", "0", "Feil ved inntasting, Verdien \"U-verdi\" må ligge i området 0,001 - 20,000"},
        {"Vegg 1", "25", "Feil ved inntasting, Verdien \"U-verdi\" må ligge i området 0,001 - 20,000"},
        {"Vegg 1", "20", nullptr}, // its own name
        {"Vegg 1", "0,001", nullptr},
    };
    test.Then([](CUserDriver& user) {
        user.SelectListItem(kUserDefListId, 0);
        user.Click(kUserDefEditId);
    });
    for (const Case& c : cases) {
        test.Then([&c](CUserDriver& user) {
            // The trace is set inside the step because the step runs later, within EditCategory,
            // when the loop has long ended.
            SCOPED_TRACE(std::string(c.name) + " " + c.value);
            user.Type(kUserDefNameId, c.name);
            user.Type(kUserDefValueId, c.value);
            user.Click(IDOK);
        });
        // Acceptance returns to the list, so an extra step opens the item again for the next case,
        // or after the last case for the Cancel below.
        if (c.message == nullptr) {
            test.Then([](CUserDriver& user) {
                user.SelectListItem(kUserDefListId, 1); // the edited entry went to the end
                EXPECT_EQ(user.Find<CListBox>(kUserDefListId).GetText(1), "Vegg 1");
                user.Click(kUserDefEditId);
            });
        }
    }
    test.Then([](CUserDriver& user) { user.Click(IDCANCEL); });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    // The last opening was cancelled, but the two accepted edits before it still count as a
    // change.
    EXPECT_EQ(database.EditCategory(1, test.Ui()), 1);
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        if (c.message != nullptr) {
            expected.push_back(c.message);
        }
    }
    EXPECT_EQ(Shown(), expected);
    const auto* edited = static_cast<const CUvalue*>(database.FindItem(1, "Vegg 1"));
    ASSERT_NE(edited, nullptr);
    // The last accepted value stands: "0,001" replaced "20", and the cancelled opening changed
    // nothing.
    EXPECT_FLOAT_EQ(edited->GetValue(), 0.001f);
}

// A value with more decimals than its field shows, opened and closed with OK, is no change: nothing
// is saved. A name with a blank after it is the name without, which the list holds.
TEST_F(UserDefDatabaseTest, AnEditThatChangesNothingSavesNothingAndNamesAreTrimmed) {
    UserDefLists lists;
    lists[1].push_back(UValue("Vegg 1", 0.137f));
    lists[1].push_back(UValue("Vegg 2", 0.18f));
    UseFile(lists);
    const Bytes file = ReadAll(FilePath());
    CUserDefDatabase database(test.App());
    test.Then([](CUserDriver& user) {
        user.SelectListItem(kUserDefListId, 0);
        user.Click(kUserDefEditId);
    });
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find(kUserDefValueId).GetWindowText(), "0,14");
        // With the blank cut off this is the other item's name, so the first OK is refused and the
        // dialog stays open for the second try.
        user.Type(kUserDefNameId, "Vegg 2 ");
        user.Click(IDOK);
        user.Type(kUserDefNameId, "Vegg 1");
        user.Click(IDOK);
    });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    EXPECT_EQ(database.EditCategory(1, test.Ui()), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Dette navnet er allerede brukt."});
    EXPECT_EQ(ReadAll(FilePath()), file);
    const auto* kept = static_cast<const CUvalue*>(database.FindItem(1, "Vegg 1"));
    ASSERT_NE(kept, nullptr);
    // Compared exactly: had the field's "0,14" been read back, the value would now be 0.14.
    EXPECT_EQ(kept->GetValue(), 0.137f);
}

TEST_F(UserDefDatabaseTest, CopiesKeepTheirClassAndTheListOperationsOwnTheirItems) {
    UserDefList source;
    source.push_back(UValue("Tak", 0.13f));
    UserDefList copy;
    CopyUserDefList(copy, source);
    ASSERT_EQ(copy.size(), 1u);
    // A copied list holds new objects with equal contents, so either list can be changed or
    // deleted without the other.
    EXPECT_NE(copy[0].get(), source[0].get());
    EXPECT_FALSE(copy[0]->IsDifferent(*source[0]));
    CThermalCap other;
    // An item of another class cannot be copied into this one; null tells so.
    EXPECT_EQ(copy[0]->CopyOrClone(&other), nullptr);
    auto target = UValue("Gulv", 0.1f);
    // The argument is the source and the item called on is the one overwritten: copy[0] turns from
    // "Tak" into "Gulv", and the argument comes back as the sign of success. `target` still owns
    // it.
    EXPECT_EQ(copy[0]->CopyOrClone(target.get()), target.get());
    EXPECT_EQ(copy[0]->GetName(), "Gulv");
    UserDefList destination;
    // The items move over rather than being copied, which leaves the source list empty.
    ReplaceUserDefList(destination, copy);
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(destination.size(), 1u);
    DeleteUserDefList(destination);
    EXPECT_TRUE(destination.empty());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
