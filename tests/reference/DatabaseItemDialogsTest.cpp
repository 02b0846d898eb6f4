// The two questions of a project load, answered by a user in their dialogs, and the item choices of a list.
#include "reference/DatabaseItemDialogs.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DatabaseItemConflictDlg.h"
#include "reference/DatabaseItemRemovedDlg.h"
#include "reference/VarShading.h"

#include "ui/Button.h"
#include "ui/ItemsCtrl.h"
#include "ui/UiTestContext.h"

#include "DatabaseTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace database_test;

// Plays a user through the conflict and removed-item dialogs and checks the answers, the messages
// and the resulting database. Steps are queued with Then before DoModal, which runs them in order;
// when OK is refused, the next step finds the same dialog still open. The fixture opens a database
// from a file it has just written, and the later tests also send a whole project load through the
// dialogs and fill a combo box straight from a list. Construction makes items of type 0, which
// belong to list 4.
std::unique_ptr<CConstruction> Construction(const std::string& name, float uValue) {
    auto item = std::make_unique<CConstruction>(0);
    item->SetName(name);
    item->SetUValue(uValue);
    return item;
}

// Shown both for a name held by another item and for the reserved placeholder name.
constexpr const char* kNameTaken = "Dette navnet er allerede brukt.";

class DatabaseItemDialogsTest : public ::testing::Test {
protected:
    // The file must be written before CDatabase is constructed, because that is when it is read.
    // List 4 then holds the default item at 0, "Tegl" at 1 and "Bindingsverk" at 2.
    void SetUp() override {
        DatabaseItemLists lists = DefaultLists();
        lists[4].push_back(Construction("Tegl", 0.3f));
        lists[4].push_back(Construction("Bindingsverk", 0.22f));
        WriteAll(test.App().Paths().GetDataFolder() / "TERVAK.dat", CDatabase::Store(lists));
        database = std::make_unique<CDatabase>(test.App());
    }
    // Looks the item up on each call and relies on its position in list 4. The reference belongs
    // to the current database and ends with it when a test opens another.
    CDatabaseItem& Brick() { return *database->GetList(4)[1]; }
    std::vector<std::string> Shown() { return Messages(test.MessageBox()); }

    CUiTestContext test;
    std::unique_ptr<CDatabase> database;
};

TEST_F(DatabaseItemDialogsTest, ConflictNamesTheItemAndEndsOnlyWithOk) {
    const auto changed = Construction("Tegl", 0.35f);
    CDatabaseItemConflictDlg dialog(test.Ui(), test.App(), *changed, Brick(), "fasade konstruksjon", 4);
    // The step runs inside DoModal, so the dialog it captures by reference is still alive then.
    test.Then([&dialog](CUserDriver& user) {
        // Names the one value that differs, the project's first. Numbers have a decimal comma and
        // no trailing zeros: 0.35 becomes 0,35 and 0.3 becomes 0,3.
        EXPECT_EQ(
            user.Find(1182).GetWindowText(),
            "Databaseelementet Tegl (fasade konstruksjon) er forandret etter at denne filen ble lagret, "
            "dette problemet kan løses på to måter:\nU-verdi: 0,35 i filen, 0,3 i databasen");
        EXPECT_EQ(user.Find<CButton>(1179).GetCheck(), 1);
        EXPECT_EQ(user.Find<CButton>(1180).GetCheck(), 0);
        EXPECT_EQ(user.Find(1181).GetWindowText(), "Tegl");
        EXPECT_TRUE(user.Find(1181).IsWindowEnabled());
        // Escape must not close the dialog, as the load needs an answer. The click on 1767 opens
        // the help topic checked below and leaves the dialog open too.
        user.Escape();
        EXPECT_TRUE(dialog.IsWindow());
        user.Click(1767);
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetTemplate().caption, "Databasekonflikt");
    EXPECT_EQ(dialog.GetChoice(), 0);
    // Keeping the database's item leaves the project's item under its old name, although the name
    // field was enabled.
    EXPECT_EQ(changed->GetName(), "Tegl");
    EXPECT_EQ(test.Help().GetTopics(), std::vector<std::string>{"TERVAK.chm::/html/databaseconflict.htm"});
    EXPECT_TRUE(Shown().empty());
}

// Of many values that differ the question names six, and how many more there are.
TEST_F(DatabaseItemDialogsTest, ConflictNamesSixDifferencesAndCountsTheRest) {
    CVarShading project;
    project.SetName("Persienne");
    CVarShading installed;
    installed.SetName("Persienne");
    // Eight months differ and nothing else does, so the text lists January to June and ends with 8
    // - 6 = 2 more.
    for (int month = 0; month < 8; ++month) {
        project.SetSolarFactorActive(month, 0.25f);
        installed.SetSolarFactorActive(month, 0.3f);
    }
    CDatabaseItemConflictDlg dialog(test.Ui(), test.App(), project, installed,
                                    "Variabel (regulerbar) solskjerming", 14);
    ASSERT_EQ(dialog.GetDifferences().size(), 8u);
    std::string shown;
    test.Then([&shown](CUserDriver& user) {
        // Copied out while the dialog is open; the comparison follows after DoModal has returned.
        shown = user.Find(kReconciliationTextId).GetWindowText();
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The shown text is the question, one line for each of the six differences and then the count,
    // so the expected text is built in that order.
    std::string expected = dialog.GetQuestion();
    for (const char* month : {"januar", "februar", "mars", "april", "mai", "juni"}) {
        expected +=
            "\nTotal solfaktor (maks. skjerming), " + std::string(month) + ": 0,25 i filen, 0,3 i databasen";
    }
    EXPECT_EQ(shown, expected + "\nog 2 til");
}

TEST_F(DatabaseItemDialogsTest, ConflictKeepsAskingUntilTheNewNameIsFree) {
    const auto changed = Construction("Tegl", 0.35f);
    CDatabaseItemConflictDlg dialog(test.Ui(), test.App(), *changed, Brick(), "fasade konstruksjon", 4);
    test.Then([](CUserDriver& user) {
        user.Click(1180);
        // Refused, so the dialog stays open for the steps queued below.
        user.Click(IDOK); // the preset name is the database item's
    });
    // One step for each refused name. "Bindingsverk " is taken once its trailing space is trimmed,
    // and " \t" trims to nothing, which brings the message about a missing name instead.
    for (const char* taken : {"Bindingsverk", "Bindingsverk ", "Standard_database_element", " \t"}) {
        // The name is captured by value because the loop variable is gone by the time DoModal runs
        // the step.
        test.Then([&dialog, taken](CUserDriver& user) {
            SCOPED_TRACE(taken);
            EXPECT_TRUE(dialog.IsWindow());
            user.Type(1181, taken);
            user.Click(IDOK);
        });
    }
    test.Then([](CUserDriver& user) {
        user.Type(1181, " Tegl 2009 ");
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetChoice(), 1);
    // Stored without the spaces typed around it.
    EXPECT_EQ(changed->GetName(), "Tegl 2009");
    // Four refusals for taken names, the preset "Tegl" and the first three of the loop, then one
    // for the empty name. The accepted name adds no message.
    EXPECT_EQ(Shown(), (std::vector<std::string>{kNameTaken, kNameTaken, kNameTaken, kNameTaken,
                                                 "Du må legge inn et navn på elementet"}));
}

TEST_F(DatabaseItemDialogsTest, RemovedOffersTheOtherItemsOfTheListOnlyWhenChosen) {
    const auto missing = Construction("Lettbetong", 0.2f);
    CDatabaseItemRemovedDlg dialog(test.Ui(), *database, *missing, "fasade konstruksjon", 4);
    test.Then([&dialog](CUserDriver& user) {
        EXPECT_EQ(user.Find(1182).GetWindowText(),
                  "Databaseelementet Lettbetong (fasade konstruksjon) finnes ikke i databasen. Velg en av "
                  "løsningene under:");
        EXPECT_EQ(user.Find<CButton>(1185).GetCheck(), 1);
        EXPECT_TRUE(user.Find(1277).IsWindowEnabled());
        EXPECT_FALSE(user.Find(1183).IsWindowEnabled());
        auto& combo = user.Find<CComboBox>(1183);
        // The default item, "Tegl" and "Bindingsverk". The box is sorted, so "Bindingsverk" comes
        // first although it is last in the list.
        ASSERT_EQ(combo.GetCount(), 3);
        EXPECT_EQ(combo.GetLBText(0), "Bindingsverk");
        EXPECT_EQ(combo.GetCurSel(), -1);
        user.Escape();
        EXPECT_TRUE(dialog.IsWindow());
        user.Click(1184);
        EXPECT_FALSE(user.Find(1277).IsWindowEnabled());
        EXPECT_TRUE(user.Find(1183).IsWindowEnabled());
        // Nothing is selected in the box yet, so this OK brings the message checked at the end and
        // the dialog waits for the next step.
        user.Click(IDOK);
    });
    test.Then([&dialog](CUserDriver& user) {
        EXPECT_TRUE(dialog.IsWindow());
        user.Choose(1183, "Tegl");
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetTemplate().caption, "Databaseelement finnes ikke");
    EXPECT_EQ(dialog.GetChoice(), 1);
    // The answer is the database's own item, not a copy.
    EXPECT_EQ(dialog.GetChosenItem(), &Brick());
    EXPECT_EQ(Shown(), std::vector<std::string>{"Velg et element i listeboksen"});
}

TEST_F(DatabaseItemDialogsTest, RemovedAddsTheItemWithTheFirstChoice) {
    const auto missing = Construction("Lettbetong", 0.2f);
    CDatabaseItemRemovedDlg dialog(test.Ui(), *database, *missing, "fasade konstruksjon", 4);
    test.Then([](CUserDriver& user) {
        user.Click(1184);
        user.Choose(1183, "Tegl");
        user.Click(1185); // back to adding: the choice in the combo box no longer counts
        EXPECT_TRUE(user.Find(1277).IsWindowEnabled());
        user.Click(1767);
        user.Click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetChoice(), 0);
    // Null although "Tegl" was picked earlier: the chosen item counts only together with choice 1.
    EXPECT_EQ(dialog.GetChosenItem(), nullptr);
    EXPECT_EQ(test.Help().GetTopics(), std::vector<std::string>{"TERVAK.chm::/html/databaseitemremoved.htm"});
}

// A wall's layer read for a floor's side cannot be added to the floor layers: neither question
// offers adding it, and the question of the missing item starts on the list's first item.
TEST_F(DatabaseItemDialogsTest, AnItemOfAnotherListsTypeIsNotOfferedForAdding) {
    CAccLayer wallLayer(0);
    wallLayer.SetName("Standard akkumulerende sjikt"); // as the floor layers' default is named
    // The names are equal, but the project's item has type 0 and belongs to list 1, while the
    // items of list 3 have type 2.
    CDatabaseItemConflictDlg conflict(test.Ui(), test.App(), wallLayer, *database->GetList(3).front(),
                                      "akkumulerende sjikt gulv", 3);
    test.Then([](CUserDriver& user) {
        EXPECT_EQ(user.Find<CButton>(1179).GetCheck(), 1);
        EXPECT_TRUE(user.Find(1179).IsWindowEnabled());
        EXPECT_FALSE(user.Find(1180).IsWindowEnabled());
        EXPECT_FALSE(user.Find(1181).IsWindowEnabled());
        user.Click(IDOK);
    });
    EXPECT_EQ(conflict.DoModal(), IDOK);
    EXPECT_EQ(conflict.GetChoice(), 0);

    // A name that list 3 does not hold, as the question of the missing item expects.
    wallLayer.SetName("Gipsplate på stenderverk");
    CDatabaseItemRemovedDlg removed(test.Ui(), *database, wallLayer, "akkumulerende sjikt gulv", 3);
    CDatabaseItem* first = database->GetList(3).front().get();
    test.Then([first](CUserDriver& user) {
        EXPECT_FALSE(user.Find(1185).IsWindowEnabled());
        EXPECT_FALSE(user.Find(1277).IsWindowEnabled());
        EXPECT_EQ(user.Find<CButton>(1184).GetCheck(), 1);
        auto& combo = user.Find<CComboBox>(1183);
        EXPECT_TRUE(combo.IsWindowEnabled());
        ASSERT_GE(combo.GetCurSel(), 0);
        // Compared through the item pointer, since the position in a sorted box need not be the
        // position in the list.
        EXPECT_EQ(combo.GetItemDataPtr(combo.GetCurSel()), first);
        user.Click(IDOK);
    });
    EXPECT_EQ(removed.DoModal(), IDOK);
    EXPECT_EQ(removed.GetChoice(), 1);
    EXPECT_EQ(removed.GetChosenItem(), first);
    EXPECT_TRUE(Shown().empty());
}

// While the database's file is not written, neither question offers to add the project's item:
// the answer is greyed and its note says why, and the question of the missing item starts on the
// list's first item.
TEST_F(DatabaseItemDialogsTest, WhileTheFileDoesNotReadNoQuestionOffersToAdd) {
    Bytes cut = CDatabase::Store(DefaultLists());
    // Three bytes short, the file ends before its last value is complete, so reading it fails.
    cut.resize(cut.size() - 3);
    WriteAll(test.App().Paths().GetDataFolder() / "TERVAK.dat", cut);
    database = std::make_unique<CDatabase>(test.App());
    // Everything below depends on the failed read, so the test stops here if the file was
    // accepted.
    ASSERT_FALSE(database->MaySaveFile());
    const std::string why =
        "Kan ikke legges inn: databasefilen kunne ikke leses da TERVAK startet, og databasen lagres ikke.";

    const auto changed = Construction("Standard konstruksjon", 0.35f);
    // The lists are filled even though the file could not be read, so there is a default item to
    // compare with.
    CDatabaseItemConflictDlg conflict(test.Ui(), test.App(), *changed, *database->GetList(4).front(),
                                      "fasade konstruksjon", 4);
    test.Then([&why](CUserDriver& user) {
        EXPECT_EQ(user.Find<CButton>(1179).GetCheck(), 1);
        EXPECT_FALSE(user.Find(1180).IsWindowEnabled());
        EXPECT_FALSE(user.Find(1181).IsWindowEnabled());
        EXPECT_EQ(user.Find(1278).GetWindowText(), why);
        user.Click(IDOK);
    });
    EXPECT_EQ(conflict.DoModal(), IDOK);
    EXPECT_EQ(conflict.GetChoice(), 0);

    const auto missing = Construction("Lettbetong", 0.2f);
    CDatabaseItemRemovedDlg removed(test.Ui(), *database, *missing, "fasade konstruksjon", 4);
    CDatabaseItem* first = database->GetList(4).front().get();
    test.Then([&why, first](CUserDriver& user) {
        EXPECT_FALSE(user.Find(1185).IsWindowEnabled());
        EXPECT_EQ(user.Find(1277).GetWindowText(), why);
        EXPECT_EQ(user.Find<CButton>(1184).GetCheck(), 1);
        auto& combo = user.Find<CComboBox>(1183);
        ASSERT_GE(combo.GetCurSel(), 0);
        EXPECT_EQ(combo.GetItemDataPtr(combo.GetCurSel()), first);
        user.Click(IDOK);
    });
    EXPECT_EQ(removed.DoModal(), IDOK);
    EXPECT_EQ(removed.GetChosenItem(), first);
    // It came from opening the database; the two dialogs added none.
    EXPECT_EQ(Shown().size(), 1u); // the read message
}

TEST_F(DatabaseItemDialogsTest, ProjectLoadAsksThroughTheDialogsOncePerItem) {
    CDatabaseItemDialogs dialogs(test.Ui(), test.App(), *database);
    // Must be set before the first item is resolved, or the load could not ask through these
    // dialogs.
    database->SetItemQuestions(&dialogs);
    const auto changed = Construction("Tegl", 0.35f);
    const auto missing = Construction("Lettbetong", 0.2f);
    CArchive stored;
    // Writes the two items in turn, twenty in all, as a project does when many elements use the
    // same ones.
    for (int i = 0; i < 10; ++i) {
        changed->Serialize(stored);
        missing->Serialize(stored);
    }
    test.Then([](CUserDriver& user) {
        user.Click(1180);
        user.Type(1181, "Tegl 2009");
        user.Click(IDOK);
    });
    // Plain OK accepts the preselected answer, which adds the missing item. Two steps must do for
    // twenty items, because an answer is reused when the same item turns up again.
    test.Then([](CUserDriver& user) { user.Click(IDOK); });

    database->ResetChangedItems();
    const CClassRegistry registry;
    CArchive ar(stored.GetBytes(), registry);
    std::vector<CDatabaseItem*> resolved;
    while (ar.BytesLeft() > 0) {
        resolved.push_back(database->ResolveDatabaseItem(ar, 4, LoadingTemporary(4), "Fasade"));
    }
    EXPECT_EQ(test.Script().Pending(), 0u);
    // The three items from the file plus one renamed and one added. New items go to the end, in
    // the order they were asked about, hence positions 3 and 4.
    ASSERT_EQ(database->GetList(4).size(), 5u);
    CDatabaseItem* renamed = database->GetList(4)[3].get();
    CDatabaseItem* added = database->GetList(4)[4].get();
    EXPECT_EQ(renamed->GetName(), "Tegl 2009");
    EXPECT_FALSE(renamed->IsDifferent(*Construction("Tegl 2009", 0.35f)));
    EXPECT_FALSE(added->IsDifferent(*missing));
    // Even positions were read from the changed item and odd ones from the missing item. Each
    // later copy must lead to the item made at the first question, without another entry in the
    // list.
    for (std::size_t i = 0; i < resolved.size(); i += 2) {
        EXPECT_EQ(resolved[i], renamed);
        EXPECT_EQ(resolved[i + 1], added);
    }
    EXPECT_EQ(database->IsModified(), 1);
}

TEST_F(DatabaseItemDialogsTest, ComboGetsTheListAndSelectsTheExactName) {
    struct Case {
        const char* name;
        int selected; // in the sorted combo box: "Aaa", "Bindingsverk", the default, "Tegl"
    };
    const Case cases[] = {{"Tegl", 3}, {"tegl", -1}, {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CComboBox combo(true);
        // Filling keeps a string that is already there, so the count is 1 + 3 = 4. Selecting it
        // first shows that a name without a match also clears the old selection.
        combo.AddString("Aaa");
        combo.SetCurSel(0);
        database->FillDatabaseCombo(combo, c.name, 4);
        ASSERT_EQ(combo.GetCount(), 4);
        EXPECT_EQ(combo.GetLBText(2), "Standard konstruksjon");
        EXPECT_EQ(combo.GetItemDataPtr(3), &Brick());
        EXPECT_EQ(combo.GetCurSel(), c.selected);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
