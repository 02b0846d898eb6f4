// The component database editor and its item dialogs, driven as a user would through
// CDatabase::EditDatabase.
#include "reference/DatabaseDlg.h"
#include "reference/ConstShading.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DatabaseItemDlg.h"
#include "reference/Person.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"

#include "platform/Numbers.h"
#include "ui/Button.h"
#include "ui/ItemsCtrl.h"
#include "ui/UiTestContext.h"

#include "DatabaseItemUser.h"
#include "DatabaseTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace database_test;

constexpr int kFacadeButton = 1370; // list 4
constexpr int kUValueId = 1166;

// The constructor argument decides which list the item belongs to: 0 fits the facades in list 4,
// while 1 makes a cellar wall, which that list refuses to copy or save.
std::unique_ptr<CConstruction> Construction(const std::string& name, float uValue) {
    auto item = std::make_unique<CConstruction>(0);
    item->SetName(name);
    item->SetUValue(uValue);
    return item;
}

class DatabaseDlgTest : public ::testing::Test {
protected:
    // The file must be written before the database is made, because the database reads it when
    // constructed. Stored order and shown order differ: Tegl is Facades()[0] but entry 1 in the
    // sorted list box, and Bindingsverk is Facades()[1] but entry 0.
    void SetUp() override {
        DatabaseItemLists lists = DefaultLists();
        lists[4].clear();
        lists[4].push_back(Construction("Tegl", 0.3f));
        lists[4].push_back(Construction("Bindingsverk", 0.22f));
        WriteAll(FilePath(), CDatabase::Store(lists));
        database = std::make_unique<CDatabase>(test.App());
    }
    std::filesystem::path FilePath() { return test.App().Paths().GetDataFolder() / "TERVAK.dat"; }
    DatabaseItemList& Facades() { return database->GetList(4); }
    // The log is not emptied between runs of the editor, so a test that edits twice sees the
    // messages of both.
    std::vector<std::string> Shown() { return Messages(test.MessageBox()); }
    // Steps and message box answers must be queued before this call, since the dialogs run inside
    // it. The result is 1 when the changes were taken into the database and 0 when nothing changed
    // or they were given up.
    int Edit() {
        CDatabaseDlg editor(test.Ui(), test.App());
        return database->EditDatabase(editor);
    }
    // The user's steps: the facades, a double click on entry `entry`, `uValue` typed, OK, OK.
    void ScriptUValueEdit(int entry, const char* uValue) {
        // One queued step serves one turn of a dialog: the editor, then the item dialog opened by
        // the double click, then the editor again once that is closed.
        test.Then([entry](CUserDriver& user) {
            user.Click(kFacadeButton);
            user.DoubleClickListItem(kDatabaseListBoxId, entry);
        });
        test.Then([uValue](CUserDriver& user) {
            // The lambda holds the pointer and not a copy of the text, so the caller's string must
            // live until Edit has returned.
            user.Type(kUValueId, uValue);
            user.Click(IDOK);
        });
        test.Then([](CUserDriver& user) { user.Click(IDOK); });
    }

    // Declared before the database, which is built on test.App(), and therefore destroyed after
    // it.
    CUiTestContext test;
    std::unique_ptr<CDatabase> database;
};

// Nothing is selected when New is clicked, so the source is the first entry as sorted,
// Bindingsverk, although Tegl comes first in the stored list.
TEST_F(DatabaseDlgTest, NewCopiesTheFirstSortedEntryUnderANameThatMustChange) {
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find<CListBox>(kDatabaseListBoxId).GetCount(), 0);
        user.Click(kNewItemId); // no list shown yet
        user.Click(kFacadeButton);
        auto& list = user.Find<CListBox>(kDatabaseListBoxId);
        ASSERT_EQ(list.GetCount(), 2);
        EXPECT_EQ(list.GetText(0), "Bindingsverk");
        user.Click(kNewItemId);
    });
    // A refused OK leaves the dialog open with its text, so this single step goes through three
    // refusals before the last OK: the copied name is taken, a name of blanks counts as none, and
    // 21 lies above the limit of 20.
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find(kItemNameId).GetWindowText(), "Bindingsverk");
        EXPECT_EQ(user.Find(kUValueId).GetWindowText(), "0,22");
        user.Click(IDOK); // the name is taken
        user.Type(kItemNameId, " \t");
        user.Click(IDOK);
        user.Type(kItemNameId, "Bindingsverk 2");
        user.Type(kUValueId, "21");
        user.Click(IDOK);
        user.Type(kUValueId, "0,5");
        user.Click(IDOK);
    });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    // Answers are used in the order they are queued: the first four acknowledge the missing list,
    // the taken name, the empty name and the value out of range, and Yes then saves.
    test.MessageBox().QueueAnswer(MessageAnswer::Ok);
    test.MessageBox().QueueAnswer(MessageAnswer::Ok);
    test.MessageBox().QueueAnswer(MessageAnswer::Ok);
    test.MessageBox().QueueAnswer(MessageAnswer::Ok);
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(Edit(), 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "Velg et element i listeboksen", "Dette navnet er allerede brukt.",
                           "Du må legge inn et navn på elementet",
                           "Feil ved inntasting, Verdien \"U-verdi\" må ligge i området 0,001 - 20,000",
                           "Vil du lagre forandringene i databasen?"}));
    ASSERT_EQ(Facades().size(), 3u);
    // The new item is appended to the stored list, so it has index 2 whatever its place in the
    // sorted box.
    const auto& added = static_cast<const CConstruction&>(*Facades()[2]);
    EXPECT_EQ(added.GetName(), "Bindingsverk 2");
    // Exact comparison works because 0.5 has an exact binary form.
    EXPECT_EQ(added.GetUValue(), 0.5f);
    EXPECT_EQ(CDatabase::Parse(ReadAll(FilePath()))[4].size(), 3u);
}

// An item whose U-value has more decimals than its field shows, opened and closed with OK: the
// editor asks nothing, saves nothing, and the item keeps its value to the bit.
TEST_F(DatabaseDlgTest, OkWithoutAnEditChangesNothingAndAsksNothing) {
    static_cast<CConstruction&>(*Facades()[0]).SetUValue(0.137f); // Tegl
    // The changed value is written to the file as well, so that memory and file agree before the
    // editor opens and the file can be compared byte for byte afterwards.
    WriteAll(FilePath(), CDatabase::Store(database->GetLists()));
    const Bytes file = ReadAll(FilePath());
    test.Then([](CUserDriver& user) {
        user.Click(kFacadeButton);
        user.DoubleClickListItem(kDatabaseListBoxId, 1);
    });
    test.Then([](CUserDriver& user) {
        // The field shows two decimals. If OK took the shown text as the value, 0.137 would become
        // 0.14 without the user having typed anything.
        EXPECT_EQ(user.Find(kUValueId).GetWindowText(), "0,14");
        user.Click(IDOK);
    });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    EXPECT_EQ(Edit(), 0);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(static_cast<const CConstruction&>(*Facades()[0]).GetUValue(), 0.137f);
    EXPECT_EQ(ReadAll(FilePath()), file);
}

// A float as typed with the fewest digits that give it back, with a decimal comma.
std::string TypedFloat(float value) {
    // Nine significant digits are enough to bring any float back to the same bits.
    std::string text = FormatString("%.9g", static_cast<double>(value));
    std::ranges::replace(text, '.', ',');
    return text;
}

// The smallest edit a user can make, one float step either way, is an edit: asked about and saved.
TEST_F(DatabaseDlgTest, AValueOneFloatStepAwayIsAnEditThatIsSaved) {
    // Looks the item up anew at each call, since a saved edit puts a new object in the list and an
    // old reference would no longer be good.
    const auto tegl = [this] { return static_cast<const CConstruction&>(*Facades()[0]).GetUValue(); };
    std::size_t asked = 0;
    // The second round starts from the value saved by the first, so it steps back down to the
    // float that Tegl began with.
    for (const float toward : {1.0f, 0.0f}) {
        const float stepped = std::nextafter(tegl(), toward);
        const std::string typed = TypedFloat(stepped); // read when the script runs
        SCOPED_TRACE(typed);
        ScriptUValueEdit(1, typed.c_str()); // Tegl
        test.MessageBox().QueueAnswer(MessageAnswer::Yes);
        EXPECT_EQ(Edit(), 1);
        // The log keeps the earlier question, so the expected size grows from 1 to 2 over the two
        // rounds.
        EXPECT_EQ(Shown().size(), ++asked) << "the question to save";
        EXPECT_EQ(tegl(), stepped);
        const auto stored = CDatabase::Parse(ReadAll(FilePath()));
        EXPECT_EQ(static_cast<const CConstruction&>(*stored[4][0]).GetUValue(), stepped);
    }
}

// The blanks around a typed name are no part of it: "Tegl " is Tegl's name, which the list holds,
// and "  Tegl 2\t" is stored as "Tegl 2".
TEST_F(DatabaseDlgTest, ANameIsTrimmedBeforeItIsComparedAndStored) {
    test.Then([](CUserDriver& user) {
        user.Click(kFacadeButton);
        user.SelectListItem(kDatabaseListBoxId, 0); // Bindingsverk
        user.Click(kCopyItemId);
    });
    // The first OK is refused because "Tegl " without its blank is a name in the list. The dialog
    // stays open, and the second name replaces the first.
    test.Then([](CUserDriver& user) {
        user.Type(kItemNameId, "Tegl ");
        user.Click(IDOK);
        user.Type(kItemNameId, "  Tegl 2\t");
        user.Click(IDOK);
    });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    test.MessageBox().QueueAnswer(MessageAnswer::Ok);
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(Edit(), 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Dette navnet er allerede brukt.",
                                                 "Vil du lagre forandringene i databasen?"}));
    ASSERT_EQ(Facades().size(), 3u);
    EXPECT_EQ(Facades()[2]->GetName(), "Tegl 2");
}

// The delete is tried first on Tegl, which has a user and is refused outright, and then on its
// copy, which gets the ordinary question. That question shows that the copy did not take over the
// wall as a user, and that protection alone does not rule out deletion.
TEST_F(DatabaseDlgTest, ACopyOfAnItemInUseLeavesItsUsersAndCanBeDeletedAtOnce) {
    CItemUser wall(4);
    wall.Choose(Facades()[0].get());
    test.Then([](CUserDriver& user) {
        user.Click(kFacadeButton);
        user.SelectListItem(kDatabaseListBoxId, 1); // Tegl
        user.Click(kDeleteItemId);
        user.Click(kCopyItemId);
    });
    test.Then([](CUserDriver& user) {
        user.Type(kItemNameId, "Tegl isolert");
        user.Click(kItemProtectedId);
        user.Click(IDOK);
    });
    test.Then([](CUserDriver& user) {
        // "Tegl isolert" sorts after "Tegl", which makes it the third entry in the box.
        user.SelectListItem(kDatabaseListBoxId, 2); // the protected copy, without users
        user.Click(kDeleteItemId);
        user.Click(IDCANCEL);
        user.Click(IDOK);
    });
    test.MessageBox().QueueAnswer(MessageAnswer::Ok);  // in use
    test.MessageBox().QueueAnswer(MessageAnswer::No);  // keep the copy
    test.MessageBox().QueueAnswer(MessageAnswer::No);  // Cancel: keep editing
    test.MessageBox().QueueAnswer(MessageAnswer::Yes); // save
    EXPECT_EQ(Edit(), 1);
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"Kan ikke slette et element som er valgt i bygningsbeskrivelsen.",
                                        "Er du sikker på at Tegl isolert skal slettes?",
                                        "Forandringene i databasen vil gå tapt, ønsker du å fortsette?",
                                        "Vil du lagre forandringene i databasen?"}));
    ASSERT_EQ(Facades().size(), 3u);
    // Saving has replaced the items, so this compares with the object now in the list: the wall
    // has followed Tegl to its new copy and has not gone to "Tegl isolert".
    EXPECT_EQ(wall.GetItem(), Facades()[0].get());
    EXPECT_EQ(wall.GetItem()->GetName(), "Tegl");
    EXPECT_EQ(Facades()[2]->GetUserCount(), 0);
    EXPECT_EQ(Facades()[2]->GetProtected(), 1);
    wall.Choose(nullptr);
}

TEST_F(DatabaseDlgTest, ASavedUValueReachesEveryUserAndTheFile) {
    CItemUser first(4);
    CItemUser second(4);
    first.Choose(Facades()[0].get());
    second.Choose(Facades()[0].get());
    ScriptUValueEdit(1, "0,18");
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(Edit(), 1);
    // Both elements must point at the object now in the list, not merely at one with an equal
    // value.
    for (CItemUser* element : {&first, &second}) {
        EXPECT_EQ(element->GetItem(), Facades()[0].get());
        EXPECT_FLOAT_EQ(static_cast<const CConstruction*>(element->GetItem())->GetUValue(), 0.18f);
    }
    const auto stored = CDatabase::Parse(ReadAll(FilePath()));
    EXPECT_FLOAT_EQ(static_cast<const CConstruction&>(*stored[4][0]).GetUValue(), 0.18f);
    first.Choose(nullptr);
    second.Choose(nullptr);
}

// A cellar wall among the facades, as a database in memory may hold one from an earlier version:
// it is neither copied nor taken as the source of a new item, and OK does not save the lists
// while it is there; the file stays as it was.
TEST_F(DatabaseDlgTest, AnItemOfAnotherListIsNotCopiedAndListsHoldingItAreNotSaved) {
    // The argument 1 makes this an item of the cellar wall list. It is pushed straight into
    // memory, so the file still holds the two facades from SetUp.
    auto cellarWall = std::make_unique<CConstruction>(1);
    cellarWall->SetName("Kjellervegg");
    Facades().push_back(std::move(cellarWall));
    const Bytes file = ReadAll(FilePath());
    test.Then([](CUserDriver& user) {
        user.Click(kFacadeButton);
        user.SelectListItem(kDatabaseListBoxId, 1); // Kjellervegg, between Bindingsverk and Tegl
        user.Click(kCopyItemId);
        // With an entry selected, New takes that entry as its source, so it meets the same refusal
        // as Copy. The count of 3 shows that neither click added anything.
        user.Click(kNewItemId);
        EXPECT_EQ(user.Find<CListBox>(kDatabaseListBoxId).GetCount(), 3);
        user.DoubleClickListItem(kDatabaseListBoxId, 2); // Tegl
    });
    // A real change to Tegl is needed, because OK on unchanged lists would close the editor
    // without trying to save.
    test.Then([](CUserDriver& user) {
        user.Type(kUValueId, "0,18");
        user.Click(IDOK);
    });
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    // The refused save leaves the editor open, so one more step is needed to get out, this time
    // through Cancel.
    test.Then([](CUserDriver& user) { user.Click(IDCANCEL); });
    // In order: the refused copy, the refused new item, Yes to saving, the message that the lists
    // cannot be saved, and Yes to losing the changes.
    test.MessageBox().QueueAnswer(MessageAnswer::Ok);
    test.MessageBox().QueueAnswer(MessageAnswer::Ok);
    test.MessageBox().QueueAnswer(MessageAnswer::Yes); // save
    test.MessageBox().QueueAnswer(MessageAnswer::Ok);
    test.MessageBox().QueueAnswer(MessageAnswer::Yes); // give the changes up
    EXPECT_EQ(Edit(), 0);
    const std::string refusedCopy =
        "Elementet 'Kjellervegg' hører ikke til denne listen og kan ikke kopieres hit.";
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{
                  refusedCopy, refusedCopy, "Vil du lagre forandringene i databasen?",
                  "Databasen kan ikke lagres slik den er: listen 'fasade konstruksjon' har elementet "
                  "'Kjellervegg', som hører til listen 'kjellerveggkonstruksjon'.",
                  "Forandringene i databasen vil gå tapt, ønsker du å fortsette?"}));
    EXPECT_EQ(Facades().size(), 3u);
    // Giving the changes up drops the 0.18 typed for Tegl, while the cellar wall, which was there
    // before the editor opened, still makes the list three long.
    EXPECT_FLOAT_EQ(static_cast<const CConstruction&>(*Facades()[0]).GetUValue(), 0.3f);
    EXPECT_EQ(ReadAll(FilePath()), file);
}

// A database whose file did not read is never saved: the editor's OK says so instead of asking,
// naming the file and the backup that reads, and the changes hold for the elements until the
// program closes; the file and the backup stay as they were.
TEST_F(DatabaseDlgTest, OkOnADatabaseWhoseFileDidNotReadSaysItIsNotSaved) {
    const std::filesystem::path backup = FilePath().parent_path() / "TERVAK-forrige.dat";
    // The copy is taken while the file is still whole, so it is the readable backup that the
    // message names.
    std::filesystem::copy_file(FilePath(), backup);
    const Bytes whole = ReadAll(FilePath());
    const Bytes cut(whole.begin(), whole.end() - 3);
    WriteAll(FilePath(), cut);
    // The database has to be made again after the file is cut short, since reading happens in the
    // constructor. The read message comes from here and is the first in the log.
    database = std::make_unique<CDatabase>(test.App());
    CItemUser element(4);
    element.Choose(Facades()[0].get());
    // Entry 0 of the box must be the item that the element has chosen, Facades()[0], for the check
    // of its value below to hold.
    ScriptUValueEdit(0, "0,18");
    // The result is 1 although nothing is written: the changes are in force in memory, and the
    // element sees them.
    EXPECT_EQ(Edit(), 1);
    EXPECT_EQ(Shown().back(),
              "Databasen lagres ikke: databasefilen (" + FilePath().string() +
                  ") kunne ikke leses da TERVAK startet. Forandringene gjelder bare til TERVAK "
                  "avsluttes. En lesbar sikkerhetskopi av databasen ligger i '" +
                  backup.string() + "': avslutt TERVAK og kopier den til '" + FilePath().string() +
                  "' for å ta den i bruk igjen.");
    EXPECT_EQ(Shown().size(), 2u); // the read message, then OK's
    EXPECT_FLOAT_EQ(static_cast<const CConstruction*>(element.GetItem())->GetUValue(), 0.18f);
    EXPECT_EQ(ReadAll(FilePath()), cut);
    EXPECT_EQ(ReadAll(backup), whole);
    element.Choose(nullptr);
}

TEST_F(DatabaseDlgTest, DeletingTheOnlyEntryIsRefused) {
    test.Then([](CUserDriver& user) {
        user.Click(1287); // grounds: one default item
        user.SelectListItem(kDatabaseListBoxId, 0);
        user.Click(kDeleteItemId);
        // The refused delete left the list as it was, so OK closes without a question and the
        // result is 0.
        user.Click(IDOK);
    });
    EXPECT_EQ(Edit(), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Du kan ikke slette det siste elementet i en liste"});
}

TEST_F(DatabaseDlgTest, ShadingsCopyJanuaryToEveryMonth) {
    CVarShading shading;
    shading.SetName("Markise");
    // The clone goes to the end of the list and is edited through its own dialog, without the
    // database editor around it, so the changes land directly in this item.
    database->GetList(14).push_back(shading.Clone());
    CVarShading& item = static_cast<CVarShading&>(*database->GetList(14).back());
    test.Then([](CUserDriver& user) {
        user.Type(2075, "0,9");
        user.Type(1043, "0,3");
        user.Type(2079, "2"); // March out of range: nothing copied
        user.Click(kCopyJanuaryId);
        // Checks just that the copied value has not arrived, without relying on what the field
        // shows instead. One invalid month holds back the whole copy, for the other factor too.
        EXPECT_EQ(user.Find(1054).GetWindowText() == "0,30", false);
        // The valid 0,5 is itself overwritten by the copy, which is why the loop below expects 0.9
        // for March as well.
        user.Type(2079, "0,5");
        user.Click(kCopyJanuaryId);
        EXPECT_EQ(user.Find(2097).GetWindowText(), "0,90");
        EXPECT_EQ(user.Find(1054).GetWindowText(), "0,30");
        user.Click(IDOK);
    });
    EXPECT_EQ(item.Edit(test.App(), test.Ui(), nullptr), 1);
    for (int month = 0; month < 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_FLOAT_EQ(item.GetSolarFactorInactive(month), 0.9f);
        EXPECT_FLOAT_EQ(item.GetSolarFactorActive(month), 0.3f);
    }
    EXPECT_EQ(Shown(),
              std::vector<std::string>{"Feil ved inntasting, Verdien \"Total solfaktor (min, skjerming)\" "
                                       "må ligge i området 0,000 - 1,000"});
}

// The first OK stops on text that is not a number and the second on an activity of 11. The dialog
// keeps what was typed, so 95 stands while the other field is put right. The second message is
// counted but its text is not compared.
TEST_F(DatabaseDlgTest, ThePersonDialogReadsNumbersWithTheFrameworksChecks) {
    CPerson& person = static_cast<CPerson&>(*database->GetList(15).front());
    test.Then([](CUserDriver& user) {
        user.Type(1199, "abc");
        user.Click(IDOK);
        user.Type(1199, "95");
        user.Type(1104, "11");
        user.Click(IDOK);
        user.Type(1104, "1,4");
        user.Click(IDOK);
    });
    EXPECT_EQ(person.Edit(test.App(), test.Ui(), nullptr), 1);
    EXPECT_EQ(person.GetSummer().heatGain, 95.0f);
    EXPECT_FLOAT_EQ(person.GetWinter().activity, 1.4f);
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Feil ved inntasting. Verdien 'abc' for \"Varmeavgivelse\" er ikke ett tall");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
