// The database editors while a project is open: a saved edit tells every page, and no page may
// still hold an element that went while another page was shown (a project imported in its place,
// the project closed, an element deleted for good).
#include "model/ElementType.h"
#include "reference/DatabaseDlg.h"
#include "reference/DatabaseItemDlg.h"
#include "reference/NewClimateDlg.h"
#include "shell/CommandIds.h"

#include "DatabaseSessionFixture.h"

#include <tuple>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

constexpr int kFacadeList = 1370;
constexpr int kUValueField = 1166;
constexpr const char* kFacadeItem = "Yttervegg 200 mm isolasjon";
constexpr const char* kRenamedItem = "Yttervegg 200 mm isolasjon, ny";

class DatabaseEditAfterRemovalTest;

// How the house's elements go while another page is shown, and the saved edit that follows.
struct CStep {
    const char* name;
    void (*take)(DatabaseEditAfterRemovalTest& test);
};

class DatabaseEditAfterRemovalTest : public DatabaseSessionTest,
                                     public ::testing::WithParamInterface<std::tuple<CStep, CStep>> {
public:
    using DatabaseSessionTest::EditClimateLocation;
    using DatabaseSessionTest::EditComponentItem;
    using DatabaseSessionTest::ImportExample;

    using DatabaseSessionTest::ElementsOf;
    // The user deletes `element` from the tree and answers "Ja".
    void Delete(CInputPage& element) {
        Choose(element);
        test.MessageBox().QueueAnswer(MessageAnswer::Yes);
        ASSERT_TRUE(Run(kCmdDelete));
    }
    void NewProject() {
        test.MessageBox().QueueAnswer(MessageAnswer::No);
        ASSERT_TRUE(Run(kCmdFileNew));
    }
    // A project that another copy of the program saved with its zone shown: it opens on the
    // zone's page, and the climate page is left as it was.
    void OpenAnotherProject() {
        const std::filesystem::path path = test.Home() / "stue.tvi";
        CAppTestContext other(test.Home());
        WriteProject(other, path);
        if (Document().IsModified()) {
            test.MessageBox().QueueAnswer(MessageAnswer::No);
        }
        test.FileDialogs().Answer(path.string());
        ASSERT_TRUE(Run(kCmdFileOpen));
        ASSERT_EQ(Document().GetPathName(), path.string());
    }
};

// The pages of the house's elements are filled one after another, then the house goes while the
// project's page is shown. The saved edit tells every page; then every page is shown again.
TEST_P(DatabaseEditAfterRemovalTest, ASavedEditTouchesNoElementThatWentWhileItsPageWasHidden) {
    const auto& [removal, edit] = GetParam();
    ImportExample("enebolig.xml");
    WalkEveryPage();
    Choose(Project());
    removal.take(*this);
    edit.take(*this);
    WalkEveryPage();
}

const CStep kRemovals[] = {
    {"AnotherProjectImported", [](DatabaseEditAfterRemovalTest& t) { t.ImportExample("to-soner.xml"); }},
    {"ANewProject", [](DatabaseEditAfterRemovalTest& t) { t.NewProject(); }},
    {"AnotherProjectOpened", [](DatabaseEditAfterRemovalTest& t) { t.OpenAnotherProject(); }},
    {"TheZoneDeletedAndItsUndoEndedByTheNextDeletion",
     [](DatabaseEditAfterRemovalTest& t) {
         t.Delete(*t.ElementsOf(ElementType::Zone).front());
         t.Delete(*t.ElementsOf(ElementType::YearSim).front());
     }},
};

const CStep kEdits[] = {
    {"ComponentDatabase",
     [](DatabaseEditAfterRemovalTest& t) {
         t.EditComponentItem(
             kFacadeList, kFacadeItem,
             [](CUserDriver& user) {
                 user.Type(kItemNameId, kRenamedItem);
                 user.Type(kUValueField, "0,19");
             },
             MessageAnswer::Yes);
     }},
    {"ClimateDatabase",
     [](DatabaseEditAfterRemovalTest& t) {
         t.EditClimateLocation(
             "Oslo", [](CUserDriver& user) { user.Type(kLatitudeMinutesId, "56"); }, MessageAnswer::Yes);
     }},
};

INSTANTIATE_TEST_SUITE_P(Removals, DatabaseEditAfterRemovalTest,
                         ::testing::Combine(::testing::ValuesIn(kRemovals), ::testing::ValuesIn(kEdits)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
