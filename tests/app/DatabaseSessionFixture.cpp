// The example projects, the test database and a synthetic climate year, acted on as a user.
#include "DatabaseSessionFixture.h"

#include "reference/ClimateDatabaseDlg.h"
#include "reference/ClimateList.h"
#include "reference/Database.h"
#include "reference/DatabaseDlg.h"
#include "reference/NewClimate.h"
#include "reference/SyntheticOslo.h"
#include "shell/CommandIds.h"
#include "ui/ItemsCtrl.h"

#include "ProgramRun.h"

namespace app_test {
namespace {

// Carries out the steps of the database and example tests by driving the running program through
// its menu commands and dialogs. A private helper queues the steps of both database editors, and
// the two public edit methods differ only in the command, the button that shows a list and the
// edit button they pass to it. Entries are always selected through the construction editor's list
// box id, so this assertion must hold for the climate editor to work too.
static_assert(kClimateListId == kDatabaseListBoxId, "both editors list their entries in one list box id");

// Goes depth first and adds an element before its children, which gives the parents-first order
// that Elements() promises.
void CollectElements(CInputPage& element, std::vector<CInputPage*>& elements) {
    elements.push_back(&element);
    for (const auto& child : element.GetChildren()) {
        CollectElements(*child, elements);
    }
}

} // namespace

void DatabaseSessionTest::WriteSessionDataFiles(CAppTestContext& context) {
    const std::filesystem::path database = context.Paths().ResolveDataFile(std::string(kDatabaseFileName));
    const CRun made = RunProgram(context.Home(), TERVAK_MAKE_TEST_DATABASE, {database.string()});
    // A fatal assertion only returns from this function, so after a failure here the climate file
    // is not written.
    ASSERT_EQ(made.status, 0) << made.errors;
    CClimateList::Locations locations;
    locations.push_back(MakeSyntheticOslo(1));
    locations.push_back(std::make_unique<CNewClimate>(*locations.front()));
    locations.back()->SetName("Bergen");
    WriteAll(context.Paths().ResolveDataFile(std::string(kClimateFileName)), CClimateList::Store(locations));
}

void DatabaseSessionTest::ImportExample(const std::string& name) {
    // The answer is queued only for a changed project; otherwise it would stay in the queue and
    // answer some later question.
    if (Document().IsModified()) {
        test.MessageBox().QueueAnswer(MessageAnswer::No);
    }
    test.FileDialogs().Answer((std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / name).string());
    if (!Run(kCmdImportXml) || Document().GetProject() == nullptr) {
        throw std::logic_error("the import of " + name + " did not run");
    }
}

std::vector<CInputPage*> DatabaseSessionTest::Elements() {
    // The climate element is not reached from the project, so it is put in first, and its own
    // children are not looked for.
    std::vector<CInputPage*> elements{Document().GetClimate()};
    CollectElements(Project(), elements);
    return elements;
}

bool DatabaseSessionTest::IsDatabaseItem(const void* data) {
    for (const DatabaseItemList& list : app->GetDatabase()->GetLists()) {
        for (const auto& item : list) {
            if (item.get() == data) {
                return true;
            }
        }
    }
    return false;
}

void DatabaseSessionTest::WalkEveryPage() {
    for (CInputPage* element : Elements()) {
        Choose(*element);
    }
}

void DatabaseSessionTest::SelectEntry(CUserDriver& user, const std::string& name) {
    const int index = user.Find<CListBox>(kDatabaseListBoxId).FindStringExact(-1, name);
    // A missing entry ends the test here instead of selecting index -1.
    if (index < 0) {
        throw std::logic_error("no entry " + name);
    }
    user.SelectListItem(kDatabaseListBoxId, index);
}

void DatabaseSessionTest::EditComponentItem(int listButton, const std::string& name,
                                            const std::function<void(CUserDriver&)>& inItemDialog,
                                            MessageAnswer save) {
    EditEntry(
        kCmdConstructionDatabase, [listButton](CUserDriver& user) { user.Click(listButton); }, name,
        kEditItemId, inItemDialog, save);
}

void DatabaseSessionTest::EditClimateLocation(const std::string& name,
                                              const std::function<void(CUserDriver&)>& inLocationDialog,
                                              MessageAnswer save) {
    EditEntry(
        kCmdClimateDatabase, [](CUserDriver&) {}, name, kEditLocationId, inLocationDialog, save);
}

void DatabaseSessionTest::EditEntry(int command, const std::function<void(CUserDriver&)>& showList,
                                    const std::string& name, int editButton,
                                    const std::function<void(CUserDriver&)>& inDialog, MessageAnswer save) {
    // The steps run later, inside Run, once the dialogs are open. They therefore capture by value
    // and must all be queued before the command starts.
    test.Then([showList, name, editButton](CUserDriver& user) {
        showList(user);
        SelectEntry(user, name);
        user.Click(editButton);
    });
    test.Then([inDialog](CUserDriver& user) {
        inDialog(user);
        user.Click(IDOK);
    });
    // The second OK closes the editor itself; the one before it closed the entry's dialog.
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    test.MessageBox().QueueAnswer(save);
    // Steps left over mean that a dialog never opened, and they would otherwise act on the next
    // one.
    if (!Run(command) || test.PendingSteps() != 0) {
        throw std::logic_error("the editor of command " + std::to_string(command) +
                               " did not take every step");
    }
}

} // namespace app_test
