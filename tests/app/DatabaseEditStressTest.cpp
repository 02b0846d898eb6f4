// Both database editors at random between page changes of an example project: new items and
// locations, copies, edits, renames and deletions, OK and Avbryt, "Ja", "Nei" and "Avbryt" to
// their questions, and database choices made on the shown page and left there; now and then an
// element is deleted, a deletion undone or the example imported again. After every saved edit
// the whole project is stored, which reads every item and location an element points to.
// TERVAK_STRESS_ROUNDS sets how many rounds run, TERVAK_STRESS_SEED the seed.
#include "reference/ClimateDatabaseDlg.h"
#include "reference/Database.h"
#include "reference/DatabaseDlg.h"
#include "reference/DatabaseEditorQuestions.h"
#include "reference/DatabaseItem.h"
#include "reference/DatabaseItemDlg.h"
#include "reference/NewClimate.h"
#include "reference/NewClimateDlg.h"
#include "shell/CommandIds.h"
#include "ui/ItemsCtrl.h"

#include "DatabaseSessionFixture.h"

#include <cstdlib>
#include <random>
#include <set>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

constexpr int kDefaultRounds = 300;
constexpr std::uint32_t kDefaultSeed = 80;
constexpr int kUValueField = 1166;
constexpr const char* kExample = "to-soner.xml";

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

// What tells the two editors apart; their closing questions and their list of entries with New,
// Copy, Edit and Delete are the same.
struct CEditorKind {
    int command;
    int newId;
    int copyId;
    int editId;
    int deleteId;
    // True when the entry's object may not be deleted: an element uses it.
    bool (*inUse)(void* entry);
    // Types a value into the entry's dialog, for list `listIndex` of the editor (-1: none); true
    // when the field showed another text before.
    bool (*typeValue)(CUserDriver& user, int listIndex, int value);
};

// Types `text` into field `id`; true when the field showed another text: only then does the
// dialog take a value from it.
bool TypeOver(CUserDriver& user, int id, const std::string& text) {
    const bool other = user.Find(id).GetWindowText() != text;
    user.Type(id, text);
    return other;
}

// The lists whose items have a U-value field: constructions, doors and panes.
bool HasUValue(int listIndex) {
    return listIndex >= 4 && listIndex <= 11;
}

const CEditorKind kComponentEditor{
    kCmdConstructionDatabase,
    kNewItemId,
    kCopyItemId,
    kEditItemId,
    kDeleteItemId,
    [](void* entry) { return static_cast<CDatabaseItem*>(entry)->GetUserCount() != 0; },
    [](CUserDriver& user, int listIndex, int value) {
        return HasUValue(listIndex) && TypeOver(user, kUValueField, "0," + std::to_string(10 + value));
    }};

const CEditorKind kClimateEditor{
    kCmdClimateDatabase,
    kNewLocationId,
    kCopyLocationId,
    kEditLocationId,
    kDeleteLocationId,
    [](void* entry) { return static_cast<CNewClimate*>(entry)->IsPreselected(); },
    [](CUserDriver& user, int, int value) {
        return TypeOver(user, kLatitudeMinutesId, std::to_string(value % 60));
    }};

class DatabaseEditStressTest : public DatabaseSessionTest {
protected:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    bool Chance(int percent) { return Pick(100) < percent; }
    std::string FreshName() { return "Prøve " + std::to_string(++names); }

    // One round: a page change, an element removed or back, or a session of one of the editors
    // (the climate editor's less often: it copies and stores whole climate years).
    void Round() {
        const int choice = Pick(40);
        if (choice < 18) {
            ChangePage();
            return;
        }
        if (choice < 24) {
            RemoveOrRestore();
            return;
        }
        saved = false;
        RunEditor(choice < 34 ? kComponentEditor : kClimateEditor);
        if (saved) {
            Document().StoreArchive();
        }
    }

    // Another element's page, and sometimes another database item chosen there and left unsaved.
    void ChangePage() {
        const std::vector<CInputPage*> elements = Elements();
        Choose(*elements[static_cast<std::size_t>(Pick(static_cast<int>(elements.size())))]);
        if (Chance(50)) {
            ChooseItemOnShownPage();
        }
    }

    // The shown element deleted ("Ja"), the last deletion undone, or the example imported again in
    // place of the project. A deletion ends the undo of the one before.
    void RemoveOrRestore() {
        const int choice = Pick(10);
        if (choice < 2) {
            ImportExample(kExample);
        } else if (choice < 5 && IsEnabled(kCmdUndo)) {
            ASSERT_TRUE(Run(kCmdUndo));
        } else if (IsEnabled(kCmdDelete)) {
            test.MessageBox().QueueAnswer(MessageAnswer::Yes);
            ASSERT_TRUE(Run(kCmdDelete));
        }
    }

    // A combo box of the shown page whose entries are items of the database gets another entry.
    void ChooseItemOnShownPage() {
        CInputPropPage* page = View().GetCurrentPage();
        if (page == nullptr) {
            return;
        }
        std::vector<CComboBox*> combos;
        CollectItemCombos(*page, combos);
        if (combos.empty()) {
            return;
        }
        CComboBox& combo = *combos[static_cast<std::size_t>(Pick(static_cast<int>(combos.size())))];
        CUserDriver(test.Ui(), *page).Choose(combo.GetDlgCtrlID(), Pick(combo.GetCount()));
    }

    void CollectItemCombos(CWnd& window, std::vector<CComboBox*>& combos) {
        for (CWnd* child : window.GetChildren()) {
            auto* combo = dynamic_cast<CComboBox*>(child);
            if (combo != nullptr && combo->IsWindowEnabled() && combo->IsWindowVisible() &&
                combo->GetCount() > 0 && IsDatabaseItem(combo->GetItemDataPtr(0))) {
                combos.push_back(combo);
            }
            CollectItemCombos(*child, combos);
        }
    }

    void RunEditor(const CEditorKind& kind) {
        changed = false;
        listIndex = -1;
        const int operations = 1 + Pick(4);
        test.Then([this, &kind, operations](CUserDriver& user) { Operate(user, kind, operations); });
        ASSERT_TRUE(Run(kind.command));
        ASSERT_EQ(test.PendingSteps(), 0u);
        ASSERT_EQ(test.MessageBox().GetAnswersLeft(), 0u);
    }

    // One operation in the editor, then the next, then a way out. A step that opens a dialog is
    // queued before the click that opens it, and the editor's next step after that.
    void Operate(CUserDriver& user, const CEditorKind& kind, int operationsLeft) {
        if (operationsLeft == 0) {
            Close(user);
            return;
        }
        if (&kind == &kComponentEditor && (listIndex < 0 || Chance(40))) {
            const CDatabaseListButton& button = kDatabaseListButtons[static_cast<std::size_t>(
                Pick(static_cast<int>(kDatabaseListButtons.size())))];
            user.Click(button.id);
            listIndex = button.listIndex;
        }
        CListBox& list = user.Find<CListBox>(kDatabaseListBoxId);
        if (list.GetCount() > 0 && Chance(90)) {
            user.SelectListItem(kDatabaseListBoxId, Pick(list.GetCount()));
        }
        const auto next = [this, &kind, operationsLeft](CUserDriver& driver) {
            Operate(driver, kind, operationsLeft - 1);
        };
        const int operation = Pick(10);
        if (operation < 2) {
            OpenEntryDialog(user, kind, kind.newId, true, next);
        } else if (operation < 4) {
            OpenEntryDialog(user, kind, kind.copyId, true, next);
        } else if (operation < 7) {
            OpenEntryDialog(user, kind, kind.editId, false, next);
        } else {
            test.Then(next);
            Delete(user, kind, list);
        }
    }

    // New (first entry without a selection), Copy and Edit open the entry's dialog when there is
    // an entry to start from. A new entry must take a name of its own before OK.
    void OpenEntryDialog(CUserDriver& user, const CEditorKind& kind, int buttonId, bool newEntry,
                         const std::function<void(CUserDriver&)>& next) {
        const CListBox& list = user.Find<CListBox>(kDatabaseListBoxId);
        const bool opens = list.GetCurSel() >= 0 || (buttonId == kind.newId && list.GetCount() > 0);
        if (opens) {
            const bool accept = Chance(70);
            const bool rename = newEntry || Chance(50);
            const std::string name = FreshName();
            const int value = Pick(90);
            const int typedList = listIndex;
            // OK changes the lists when it adds an entry, or when a name or value was typed over.
            test.Then([this, &kind, accept, rename, newEntry, name, value, typedList](CUserDriver& dialog) {
                if (rename) {
                    dialog.Type(kItemNameId, name);
                }
                const bool typedOver = kind.typeValue(dialog, typedList, value);
                changed = changed || (accept && (newEntry || rename || typedOver));
                dialog.Click(accept ? IDOK : IDCANCEL);
            });
        }
        test.Then(next);
        user.Click(buttonId);
    }

    // The editor refuses the last entry, no entry and one in use with a message; it asks about
    // any other.
    void Delete(CUserDriver& user, const CEditorKind& kind, const CListBox& list) {
        const int selected = list.GetCurSel();
        const bool asked = list.GetCount() > 1 && selected >= 0 && !kind.inUse(list.GetItemDataPtr(selected));
        if (asked) {
            const bool yes = Chance(60);
            test.MessageBox().QueueAnswer(yes ? MessageAnswer::Yes : MessageAnswer::No);
            changed = changed || yes;
        }
        user.Click(kind.deleteId);
    }

    // OK or Avbryt, and the answer to the question each asks after a change; an answer that keeps
    // the editor open leads to another way out.
    void Close(CUserDriver& user) {
        if (Chance(60)) {
            const MessageAnswer answers[] = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
            const MessageAnswer answer = answers[Pick(3)];
            if (changed) {
                test.MessageBox().QueueAnswer(answer);
                if (answer == MessageAnswer::Cancel) {
                    test.Then([this](CUserDriver& again) { Close(again); });
                }
                saved = answer == MessageAnswer::Yes;
            }
            user.Click(IDOK);
            return;
        }
        const bool drop = Chance(70);
        if (changed) {
            test.MessageBox().QueueAnswer(drop ? MessageAnswer::Yes : MessageAnswer::No);
            if (!drop) {
                test.Then([this](CUserDriver& again) { Close(again); });
            }
        }
        user.Click(IDCANCEL);
    }

    std::mt19937 random{static_cast<std::uint32_t>(FromEnvironment("TERVAK_STRESS_SEED", kDefaultSeed))};
    int names = 0;
    bool changed = false; // the editor's lists were changed in this session
    bool saved = false;   // and saved
    int listIndex = -1;   // the component list shown, -1 before one is
};

TEST_F(DatabaseEditStressTest, RandomEditsOfBothDatabasesBetweenPageChangesNeverTouchWhatWent) {
    const int rounds = FromEnvironment("TERVAK_STRESS_ROUNDS", kDefaultRounds);
    ImportExample(kExample);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_NO_FATAL_FAILURE(Round());
    }
    WalkEveryPage();
    Document().StoreArchive();
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
