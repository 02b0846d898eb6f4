// The persons page: the round trip, the months, the person-type pick, the float ranges and a
// database edit of the shown type.
#include "ElementPageFixture.h"

#include "model/Schedule.h"
#include "pages/PersonsPage.h"
#include "reference/Person.h"
#include "services/Persons.h"
#include "ui/TabCtrl.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Drives the persons page as a user would and compares three places: the texts in the edits, the
// page's own fields and the persons element. A test shows the element, acts on the controls, and
// in most cases leaves by showing the project, which checks the input and writes it back. A picked
// person type is the exception, since it reaches the element before the page is left. The fixture
// puts the type Kontorarbeid into the database first, and the later database edit changes that
// same entry.
constexpr int kTabs = 1549;
constexpr int kMonthTabs = 1797;
constexpr int kPersonTypes = 1194;
constexpr int kOwnValues = 1195;
constexpr int kSeparateMonths = 1796;
constexpr int kCopy = 1798;
constexpr int kCountOn = 1094;
constexpr int kWinterHeat = 1096;
constexpr int kSummerHeat = 1095;
// The four winter edits come first, then the four summer edits, each group in the order of
// SetWinter and SetSummer. The expected texts rely on this: 70, 40, 1,20, 1,10 and then 90, 55,
// 0,55, 1,25.
constexpr int kActivityEdits[] = {1096, 1262, 1106, 1107, 1095, 1261, 1339, 1340};

class PersonsPageTest : public ElementPageTest {
protected:
    PersonsPageTest() {
        EditDatabase([](DatabaseItemLists& lists) {
            auto office = std::make_unique<CPerson>();
            office->SetName("Kontorarbeid");
            office->SetWinter({70, 40, 1.2f, 1.1f});
            office->SetSummer({90, 55, 0.55f, 1.25f});
            lists[15].push_back(std::move(office));
        });
        // The zone takes ownership, so this pointer is only valid while the element stays in the
        // zone.
        persons = &zone.AddChild(std::make_unique<CPersons>(&document, &zone), -1);
        persons->SetName("Personer");
        tree.Rebuild(climate, project, &view);
        // Cleared last, so that the setup above does not count as an edit of the document.
        document.SetModifiedFlag(false);
    }
    CPersonsPage& Page() { return static_cast<CPersonsPage&>(view.GetPage(ElementType::Persons)); }
    // Gives the texts as shown, decimal comma and rounding included. Two calls around an action
    // prove that no activity edit changed.
    std::vector<std::string> ActivityTexts() {
        std::vector<std::string> texts;
        for (int id : kActivityEdits) {
            texts.push_back(Text(id));
        }
        return texts;
    }
    // Month m has m + 1 persons in working time and works from 8 to m + 9.
    static CPersonsValues MonthlyValues() {
        CPersonsValues values{};
        // Without this flag the page shows January only and hides the month tabs.
        values.perMonth = 1;
        for (int m = 0; m < 12; ++m) {
            values.countOn[m] = static_cast<float>(m + 1);
            values.countOff[m] = 0.5f;
            values.countHoliday[m] = 0.25f;
            // January runs from 8 to 9, which is one hour, and December from 8 to 20. The end
            // differs in every month, so a mixed-up month shows.
            FillSchedule(values.schedule[m], 8, static_cast<float>(m + 9));
        }
        return values;
    }

    CPersons* persons = nullptr;
};

TEST_F(PersonsPageTest, ShowingSwitchingMonthsAndLeavingKeepsEveryValue) {
    CPersonsValues values = MonthlyValues();
    values.ownValues = 1;
    values.summer = {95, 65, 0.5f, 1.3f};
    values.winter = {75, 45, 1.1f, 1.2f};
    persons->SetValues(values);
    Show(*persons);
    EXPECT_EQ(Text(kCountOn), "1");
    // Tabs count from 0, so tab 4 is the fifth month and its count is 4 + 1 = 5.
    User().SelectTab(kMonthTabs, 4);
    EXPECT_EQ(Text(kCountOn), "5");
    User().SelectTab(kTabs, 2);
    User().Type(PageControl::kComment, "Kontor");
    Show(*project);
    // Compares the whole structure, so the ten months that were never on screen are covered too.
    EXPECT_TRUE(persons->GetValues() == values);
    EXPECT_EQ(persons->GetComment(), "Kontor");
    Show(*persons);
    // The page keeps its tab and month while another page is shown, and takes them up again for
    // the same element.
    EXPECT_EQ(Page().GetCurrentTab(), 2);
    EXPECT_EQ(Page().GetShownMonth(), 4);
}

// January gives the winter values, July the summer values; the element has the type before
// the page is accepted, and a refused page does not take it back.
TEST_F(PersonsPageTest, APickedPersonTypeShowsItsValuesAndReachesTheElementAtOnce) {
    Show(*persons);
    User().SelectTab(kTabs, 1);
    User().Choose(kPersonTypes, "Kontorarbeid");
    EXPECT_EQ(ActivityTexts(), (std::vector<std::string>{"70", "40", "1,20", "1,10", "90", "55", "0,55", "1,25"}));
    EXPECT_EQ(persons->GetPersonTypeName(), "Kontorarbeid");
    // The heat edit takes input only with own values on, so this click has to come before the
    // typing.
    User().Click(kOwnValues);
    // 2 lies below the lower bound of 5, so leaving is refused and the page stays.
    User().Type(kWinterHeat, "2");
    EXPECT_FALSE(view.ShowItem(project, true));
    EXPECT_EQ(TakeMessage(), "Inndatafeil: Legg inn et tall mellom 5 og 10000.");
    EXPECT_EQ(persons->GetPersonTypeName(), "Kontorarbeid");
    User().Type(kWinterHeat, "70");
    Show(*project);
    EXPECT_EQ(persons->GetPersonTypeName(), "Kontorarbeid");
    EXPECT_EQ(persons->GetValues().winter.heatGain, 70.0f);
    EXPECT_EQ(persons->GetValues().ownValues, 1);
}

TEST_F(PersonsPageTest, WithOwnValuesThePersonTypeCannotBePicked) {
    CPersonsValues values = persons->GetValues();
    values.ownValues = 1;
    persons->SetValues(values);
    Show(*persons);
    User().SelectTab(kTabs, 1);
    EXPECT_FALSE(User().Find(kPersonTypes).IsWindowEnabled());
    EXPECT_TRUE(User().Find(kSummerHeat).IsWindowEnabled());
    const std::vector<std::string> before = ActivityTexts();
    // The simulated user throws on a greyed control instead of changing it. The next two checks
    // show that nothing got through.
    EXPECT_THROW(User().Choose(kPersonTypes, "Kontorarbeid"), CUserInputRefused);
    EXPECT_EQ(ActivityTexts(), before);
    EXPECT_NE(persons->GetPersonTypeName(), "Kontorarbeid");
}

TEST_F(PersonsPageTest, ClearingSeparateMonthsShowsJanuaryAndKeepsTheOtherMonths) {
    persons->SetValues(MonthlyValues());
    Show(*persons);
    EXPECT_TRUE(Shown(kMonthTabs));
    User().SelectTab(kMonthTabs, 7);
    EXPECT_EQ(Text(kCountOn), "8");
    User().Click(kSeparateMonths);
    EXPECT_EQ(Text(kCountOn), "1");
    EXPECT_EQ(Page().GetShownMonth(), 0);
    EXPECT_FALSE(Shown(kMonthTabs));
    EXPECT_FALSE(Shown(kCopy));
    // January's schedule from 8 to 9 is one hour. August's 8 stays in the page's values although
    // its tab is gone, so the other months are hidden and not erased.
    EXPECT_EQ(GetScheduleHours(Page().values.schedule[0]), 1.0f);
    EXPECT_EQ(Page().values.countOn[7], 8.0f);
}

// The month shown for the element before would take the typed number where nothing reads it.
TEST_F(PersonsPageTest, WithoutSeparateMonthsThePageShowsJanuaryWhateverItShowedBefore) {
    persons->SetValues(MonthlyValues());
    auto& other = zone.AddChild(std::make_unique<CPersons>(&document, &zone), -1);
    tree.Rebuild(climate, project, &view);
    Show(*persons);
    User().SelectTab(kMonthTabs, 6);
    Show(other);
    EXPECT_EQ(Page().GetShownMonth(), 0);
    User().Type(kCountOn, "3");
    Show(*project);
    EXPECT_EQ(other.GetValues().countOn[0], 3.0f);
}

// A number out of range keeps the month; the copy reaches only the later months.
TEST_F(PersonsPageTest, TheMonthsAreCheckedBeforeTheyChangeOrCopy) {
    persons->SetValues(MonthlyValues());
    Show(*persons);
    User().SelectTab(kMonthTabs, 2);
    User().Type(kCountOn, "20000");
    User().SelectTab(kMonthTabs, 3);
    EXPECT_EQ(TakeMessage(), "Inndatafeil: Legg inn et tall mellom 0 og 10000.");
    // The refused number puts the selection back on tab 2, so tab and shown month still agree.
    EXPECT_EQ(User().Find<CTabCtrl>(kMonthTabs).GetCurSel(), 2);
    User().Click(kCopy);
    EXPECT_NE(TakeMessage(), "");
    // The copy checks the number first as well, so April still has 3 + 1 = 4.
    EXPECT_EQ(Page().values.countOn[3], 4.0f);
    User().Type(kCountOn, "12");
    User().Click(kCopy);
    // Months 0 and 1 keep 1 and 2, while month 2 and all after it hold 12. The schedule goes
    // along: December gets March's 8 to 11 in place of 8 to 20.
    EXPECT_EQ(Page().values.countOn, (CMonthValues{1, 2, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12}));
    EXPECT_EQ(Page().values.schedule[11], Page().values.schedule[2]);
    User().SelectTab(kMonthTabs, 11);
    EXPECT_TRUE(Shown(kCopy));
    // December has no later month to copy to, so the button is visible but greyed.
    EXPECT_FALSE(User().Find(kCopy).IsWindowEnabled());
}

TEST_F(PersonsPageTest, ADatabaseEditOfTheTypeReachesTheEditsUnlessTheValuesAreOwn) {
    for (const int own : {0, 1}) {
        SCOPED_TRACE(own);
        Show(*persons);
        User().SelectTab(kTabs, 1);
        // The type list is greyed while own values are on, so they must be off before the pick.
        if (Page().values.ownValues != 0) {
            User().Click(kOwnValues);
        }
        User().Choose(kPersonTypes, "Kontorarbeid");
        if (own != 0) {
            User().Click(kOwnValues);
        }
        const std::vector<std::string> before = ActivityTexts();
        // 60 in the first pass and 61 in the second, so the second edit really changes the stored
        // type and unchanged texts mean something.
        const float heat = 60.0f + static_cast<float>(own);
        EditDatabase([heat](DatabaseItemLists& lists) {
            for (auto& item : lists[15]) {
                if (item->GetName() == "Kontorarbeid") {
                    static_cast<CPerson&>(*item).SetWinter({heat, 30, 1.5f, 1.0f});
                }
            }
        });
        // The page is told of the edit here, and only after this call are its texts compared.
        view.NotifyDatabaseChanged();
        if (own == 0) {
            EXPECT_EQ(Text(kWinterHeat), "60");
            EXPECT_EQ(Text(1106), "1,50");
        } else {
            EXPECT_EQ(ActivityTexts(), before);
        }
        EXPECT_EQ(persons->GetPersonTypeName(), "Kontorarbeid");
        Show(*project);
    }
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
