// The database editors while a project is open: a saved edit reaches the elements still there, and
// no page may still hold an element that went while another page was shown (a project imported in
// its place, the project closed, an element deleted for good).
#include "envelope/ConstrPage.h"
#include "model/ElementType.h"
#include "model/FindItemByName.h"
#include "reference/Climate.h"
#include "reference/ClimateList.h"
#include "reference/Construction.h"
#include "reference/Database.h"
#include "reference/DatabaseDlg.h"
#include "reference/DatabaseItemDlg.h"
#include "reference/NewClimateDlg.h"
#include "shell/CommandIds.h"

#include "DatabaseSessionFixture.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

constexpr int kFacadeList = 1370;
constexpr int kFacadeItems = 4; // the database's list of facade constructions
constexpr int kUValueField = 1166;
constexpr const char* kFacadeItem = "Yttervegg 200 mm isolasjon";
constexpr const char* kRenamedItem = "Yttervegg 200 mm isolasjon, ny";
constexpr float kEditedUValue = 0.19f;                   // [W/(m²K)]
constexpr float kEditedLatitude = 59.0f + 56.0f / 60.0f; // Oslo's 59° 55' made 59° 56' [degrees]

class DatabaseEditAfterRemovalTest;

// How the house's elements go while another page is shown.
struct CStep {
    const char* name;
    void (*take)(DatabaseEditAfterRemovalTest& test);
};

// The saved edit that follows: the elements that use what it edits, found before it, and what
// each of them must carry after it.
struct CEditStep {
    const char* name;
    std::vector<CInputPage*> (*users)(DatabaseEditAfterRemovalTest& test);
    void (*take)(DatabaseEditAfterRemovalTest& test);
    void (*expect)(DatabaseEditAfterRemovalTest& test, const std::vector<CInputPage*>& users);
};

class DatabaseEditAfterRemovalTest : public DatabaseSessionTest,
                                     public ::testing::WithParamInterface<std::tuple<CStep, CEditStep>> {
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

    // The facades on the item named `name`.
    std::vector<CInputPage*> FacadesOn(const std::string& name) {
        std::vector<CInputPage*> found;
        for (CConstrPage* facade : ElementsOf<CConstrPage>(ElementType::Wall)) {
            if (facade->GetConstructionName() == name) {
                found.push_back(facade);
            }
        }
        return found;
    }
    // The facades that were on the edited item are on its renamed copy, with its U-value. They are
    // its only users: a facade that went and stayed one would have been re-pointed in freed memory.
    void ExpectOnRenamedItem(const std::vector<CInputPage*>& users) {
        DatabaseItemList& items = app->GetDatabase()->GetList(kFacadeItems);
        EXPECT_EQ(FindItemByName(kFacadeItem, items), nullptr);
        CDatabaseItem* renamed = FindItemByName(kRenamedItem, items);
        ASSERT_NE(renamed, nullptr);
        EXPECT_EQ(renamed->GetUserCount(), static_cast<int>(users.size()));
        EXPECT_EQ(FacadesOn(kRenamedItem), users);
        for (CInputPage* user : users) {
            SCOPED_TRACE(user->GetNameText());
            const auto& facade = dynamic_cast<const CConstrPage&>(*user);
            CConstructionData data;
            facade.GetConstructionData(data);
            EXPECT_EQ(data.construction, renamed);
            EXPECT_FLOAT_EQ(facade.GetUValue(), kEditedUValue);
        }
    }
    std::vector<CInputPage*> ClimateElement() { return {Document().GetClimate()}; }
    // The document's climate element is on the edited copy of Oslo, with its new latitude.
    void ExpectOnEditedLocation(const std::vector<CInputPage*>& users) {
        const CClimateList::Locations& locations = app->GetClimateList().GetLocations();
        const auto oslo = std::find_if(locations.begin(), locations.end(),
                                       [](const auto& location) { return location->GetName() == "Oslo"; });
        ASSERT_NE(oslo, locations.end());
        EXPECT_FLOAT_EQ((*oslo)->GetLatitude(), kEditedLatitude);
        ASSERT_EQ(users, std::vector<CInputPage*>{Document().GetClimate()});
        EXPECT_EQ(Document().GetClimate()->GetClimateData(), oslo->get());
        EXPECT_TRUE((*oslo)->IsUsedBy(Document().GetClimate()));
    }
};

// The pages of the house's elements are filled one after another, then the house goes while the
// project's page is shown. The saved edit reaches the elements that are left (the sanitizers see it
// touch none that went); then every page is shown again.
TEST_P(DatabaseEditAfterRemovalTest, ASavedEditTouchesNoElementThatWentWhileItsPageWasHidden) {
    const auto& [removal, edit] = GetParam();
    ImportExample("enebolig.xml");
    WalkEveryPage();
    Choose(Project());
    removal.take(*this);
    const std::vector<CInputPage*> users = edit.users(*this);
    edit.take(*this);
    edit.expect(*this, users);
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

const CEditStep kEdits[] = {
    {"ComponentDatabase", [](DatabaseEditAfterRemovalTest& t) { return t.FacadesOn(kFacadeItem); },
     [](DatabaseEditAfterRemovalTest& t) {
         t.EditComponentItem(
             kFacadeList, kFacadeItem,
             [](CUserDriver& user) {
                 user.Type(kItemNameId, kRenamedItem);
                 user.Type(kUValueField, "0,19");
             },
             MessageAnswer::Yes);
     },
     [](DatabaseEditAfterRemovalTest& t, const std::vector<CInputPage*>& users) {
         t.ExpectOnRenamedItem(users);
     }},
    {"ClimateDatabase", [](DatabaseEditAfterRemovalTest& t) { return t.ClimateElement(); },
     [](DatabaseEditAfterRemovalTest& t) {
         t.EditClimateLocation(
             "Oslo", [](CUserDriver& user) { user.Type(kLatitudeMinutesId, "56"); }, MessageAnswer::Yes);
     },
     [](DatabaseEditAfterRemovalTest& t, const std::vector<CInputPage*>& users) {
         t.ExpectOnEditedLocation(users);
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
