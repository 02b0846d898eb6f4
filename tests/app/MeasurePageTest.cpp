// The measure's page in the program: its rows, ticks that give and take copies at once, its costs
// back to the measure, and what it refuses while a run is registered.
#include "pages/TiltakPage.h"

#include "envelope/Wall.h"
#include "envelope/Window.h"
#include "evaluation/Tiltak.h"
#include "model/ElementType.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "services/Energy.h"
#include "simulation/RunningSimulation.h"
#include "ui/ListCtrl.h"
#include "ui/TabCtrl.h"

#include "EditingFixture.h"

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

using Page = CTiltakPage;

// The whole text must match, as the refusal test compares it with the last message shown after a
// tick during a run.
constexpr std::string_view kRunMessage = "Tiltak kan ikke endres mens en simulering pågår.";

// The energy supply and a zone "Sone 1" whose wall "V1" holds window "Vindu 1"; measure "T1".
class MeasurePageTest : public EditingTest {
protected:
    // Builds the tree of elements the tests tick. The modified flag is cleared last, so that
    // creating and naming the elements does not count and a later IsModified() tells of the test's
    // own steps.
    MeasurePageTest() {
        // A second energy supply would add a row to the list, and the first test counts exactly
        // four.
        if (Project().HasChildOfType(ElementType::Energy) == 0) {
            CEnergy::Create(&Document(), Project(), -1);
        }
        zone = &CZone::Create(&Document(), Project(), "Sone 1", 100.0f, 250.0f);
        wall = &CWall::Create(&Document(), *zone, -1);
        wall->SetName("V1");
        window = &CWindow::Create(&Document(), *wall, -1);
        window->SetName("Vindu 1");
        measure = &CTiltak::Create(&Document(), Project(), -1);
        measure->SetName("T1");
        Document().RebuildTree();
        Choose(*measure);
        Document().SetModifiedFlag(false);
    }
    // Choosing the project leaves the measure's page, which is when the page gives its values
    // back; choosing the measure again fills the page anew.
    void Reopen() {
        Choose(Project());
        Choose(*measure);
    }
    Page& ThePage() { return static_cast<Page&>(View().GetPage(ElementType::Measure)); }
    CUserDriver User() { return CUserDriver(test.Ui(), ThePage()); }
    CListCtrl& Rows() { return User().Find<CListCtrl>(Page::kElements); }
    // Finds the row by the element pointer stored with it, so renamed elements are still found. A
    // missing row throws instead of giving an index that the list calls would then be used with.
    int RowOf(const CInputPage& element) {
        for (int row = 0; row < Rows().GetItemCount(); ++row) {
            if (Rows().GetItemDataPtr(row) == &element) {
                return row;
            }
        }
        throw std::logic_error("no row for " + element.GetNameText());
    }
    // The pointers are borrowed from the measure's children, in their order. Comparing two such
    // lists shows whether the very same copies are still there, but a pointer must not be used
    // after its row is unticked.
    std::vector<CInputPage*> Copies() {
        std::vector<CInputPage*> copies;
        for (const auto& child : measure->GetChildren()) {
            copies.push_back(child.get());
        }
        return copies;
    }
    // Comparing these bytes before and after a step catches a change in anything the measure
    // stores, also where no getter is checked.
    std::vector<std::uint8_t> Archived() {
        CArchive ar;
        measure->Serialize(ar);
        return ar.GetBytes();
    }

    CZone* zone = nullptr;
    CWall* wall = nullptr;
    CWindow* window = nullptr;
    CTiltak* measure = nullptr;
};

TEST_F(MeasurePageTest, EachRowNamesItsElementWithWhereItStandsAndShowsItsIcon) {
    // The project and the measure itself have no row; the four rows follow the tree from the
    // energy supply down to the window.
    ASSERT_EQ(Rows().GetItemCount(), 4);
    const struct {
        const char* text;
        int type;
    } expected[] = {{"Energiforsyning", ElementType::Energy},
                    {"Sone 1", ElementType::Zone},
                    {"V1 (Sone 1)", ElementType::Wall},
                    {"Vindu 1 (Sone 1, V1)", ElementType::Window}};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Rows().GetItemText(row, 0), expected[row].text);
        // The icon's index in the image list is the element's type number itself.
        EXPECT_EQ(Rows().GetItemImage(row), expected[row].type);
        EXPECT_FALSE(Rows().GetCheck(row));
    }
    EXPECT_EQ(Rows().GetColumn(0).heading, "Kryss av elementer som berøres av tiltaket");
    EXPECT_EQ(Rows().GetColumn(0).width, 500);
    EXPECT_EQ(Rows().GetExtendedStyle(), LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
}

TEST_F(MeasurePageTest, ATickGivesOneCopyAtOnceAndAnUntickTakesItAway) {
    User().ToggleRowCheck(Page::kElements, RowOf(*window));
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Copies()[0]->GetNameText(), "Vindu 1 (Sone 1, V1)");
    EXPECT_EQ(measure->FindAffectedObject(*window), Copies()[0]);
    EXPECT_TRUE(Document().IsModified());
    // The copy must also have an item in the tree at once, without the page being left first.
    EXPECT_NE(Tree().GetItemText(Copies()[0]->GetTreeItem()), "");

    // The copy is made afresh: nothing of the first one comes back.
    Copies()[0]->SetName("endret");
    User().ToggleRowCheck(Page::kElements, RowOf(*window));
    EXPECT_TRUE(Copies().empty());
    User().ToggleRowCheck(Page::kElements, RowOf(*window));
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Copies()[0]->GetNameText(), "Vindu 1 (Sone 1, V1)");
}

TEST_F(MeasurePageTest, ShowingThePageOrSelectingATickedRowLeavesTheCopiesAsTheyAre) {
    User().ToggleRowCheck(Page::kElements, RowOf(*window));
    const std::vector<CInputPage*> copies = Copies();
    // Filling the list sets its ticks again. If that were taken for a user's tick, copies would be
    // added, removed or replaced; comparing pointers catches even a replacement that looks the
    // same.
    for (int i = 0; i < 3; ++i) {
        Reopen();
    }
    EXPECT_TRUE(Rows().GetCheck(RowOf(*window)));
    // A click selects the row without toggling its box: the ticked window keeps its copy and the
    // unticked wall gets none.
    User().ClickRow(Page::kElements, RowOf(*window));
    User().ClickRow(Page::kElements, RowOf(*wall));
    EXPECT_EQ(Copies(), copies);
    EXPECT_FALSE(Rows().GetCheck(RowOf(*wall)));
}

TEST_F(MeasurePageTest, TheCostsAreCheckedInTheirRangesWhenThePageIsLeft) {
    using Getter = float (CTiltak::*)() const;
    // The values lie at or just outside the limits: a lifespan of 0,1 is taken and 100,1 refused,
    // a maintenance of -100000 is taken and -100001 refused. An accepted case has an empty refusal
    // and names the getter to read back.
    const struct {
        int id;
        const char* typed;
        const char* refusal; // empty: accepted
        Getter taken;
        float value;
    } cases[] = {
        {Page::kLifespan, "0", "\"økonomisk levetid\" må ligge i området 0,100 - 100,000", nullptr, 0.0f},
        {Page::kLifespan, "0,1", "", &CTiltak::GetLifespan, 0.1f},
        {Page::kLifespan, "100,1", "\"økonomisk levetid\" må ligge i området 0,100 - 100,000", nullptr, 0.0f},
        {Page::kInvestment, "200000000", "\"investeringskostnad\" må ligge i området 0,000 - 100000000,000",
         nullptr, 0.0f},
        {Page::kInvestment, "0", "", &CTiltak::GetInvestment, 0.0f},
        {Page::kMaintenance, "-100001", "\"vedlikholdsutgifter\" må ligge i området -100000,000 - 1000000,000",
         nullptr, 0.0f},
        {Page::kMaintenance, "-100000", "", &CTiltak::GetMaintenance, -100000.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.typed);
        Reopen();
        User().SelectTab(Page::kTabs, 1);
        User().Type(c.id, c.typed);
        // Counted after typing, so that the messages compared below come from leaving the page.
        const std::size_t messages = test.Messages().size();
        // Leaving is tried through the tree as a user would do it: an accepted value lets the
        // project become current, a refused one holds the measure.
        Tree().UserSelect(Project().GetTreeItem(), SelectionCause::Mouse);
        if (*c.refusal == '\0') {
            EXPECT_EQ(Current(), &Project());
            EXPECT_EQ(test.Messages().size(), messages);
            EXPECT_FLOAT_EQ((measure->*c.taken)(), c.value);
            continue;
        }
        EXPECT_EQ(Current(), measure);
        ASSERT_GT(test.Messages().size(), messages);
        EXPECT_EQ(test.Messages().back(), std::string("Feil ved inntasting, Verdien ") + c.refusal);
        // 1 lies within all three ranges. Without it the refused text would stay in the field and
        // stop the next case's Reopen() from leaving the page.
        User().Type(c.id, "1");
    }
}

TEST_F(MeasurePageTest, EveryValueReachesTheMeasureAndAnUnchangedPageChangesNothing) {
    // Taken before the page is touched: looking through the tabs and leaving must not write the
    // shown, possibly rounded, numbers back.
    const std::vector<std::uint8_t> before = Archived();
    User().SelectTab(Page::kTabs, 1);
    User().SelectTab(Page::kTabs, 2);
    EXPECT_FALSE(ThePage().IsModified()) << "a tab change marks nothing";
    Reopen();
    Choose(Project());
    EXPECT_EQ(Archived(), before);
    EXPECT_FALSE(Document().IsModified());

    Choose(*measure);
    EXPECT_EQ(User().Find<CTabCtrl>(Page::kTabs).GetCurSel(), 2) << "the tab stays";
    User().Type(1111, "Nye vinduer");
    User().Type(1114, "Tre lag");
    User().SelectTab(Page::kTabs, 1);
    User().Type(Page::kInvestment, "45000");
    User().Type(Page::kMaintenance, "-250");
    // Typed with a decimal comma, so 30,5 must arrive as 30.5.
    User().Type(Page::kLifespan, "30,5");
    Choose(Project());
    EXPECT_EQ(measure->GetNameText(), "Nye vinduer");
    EXPECT_EQ(measure->GetComment(), "Tre lag");
    EXPECT_FLOAT_EQ(measure->GetInvestment(), 45000.0f);
    EXPECT_FLOAT_EQ(measure->GetMaintenance(), -250.0f);
    EXPECT_FLOAT_EQ(measure->GetLifespan(), 30.5f);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(Tree().GetItemText(measure->GetTreeItem()), "Nye vinduer");
}

TEST_F(MeasurePageTest, WhileARunIsRegisteredATickIsRefusedAndNothingChanges) {
    // Step() returns 1, meaning there is more to do, so the run stays registered until the test
    // takes it away.
    class CRun : public IRunningSimulation {
    public:
        void Cancel() override {}
        int Step(int) override { return 1; }
    } run;
    // Ticked before the run starts, so that the loop below tries both ways: ticking the window and
    // unticking the wall.
    User().ToggleRowCheck(Page::kElements, RowOf(*wall));
    const std::vector<CInputPage*> copies = Copies();
    // The tick above marked the document; cleared here, the flag shows whether a refused tick
    // marks it.
    Document().SetModifiedFlag(false);
    app->SetRunningSimulation(&run);
    for (const CInputPage* element : {static_cast<CInputPage*>(window), static_cast<CInputPage*>(wall)}) {
        SCOPED_TRACE(element->GetNameText());
        const bool ticked = Rows().GetCheck(RowOf(*element));
        const std::size_t messages = test.Messages().size();
        User().ToggleRowCheck(Page::kElements, RowOf(*element));
        ASSERT_EQ(test.Messages().size(), messages + 1);
        EXPECT_EQ(test.Messages().back(), kRunMessage);
        // The box must go back to what it was, or the list would show a tick that has no copy, or
        // a copy without its tick.
        EXPECT_EQ(Rows().GetCheck(RowOf(*element)), ticked);
        EXPECT_EQ(Copies(), copies);
    }
    EXPECT_FALSE(Document().IsModified());
    // With the run gone the same tick is taken, which gives the window's copy beside the wall's.
    app->SetRunningSimulation(nullptr);
    User().ToggleRowCheck(Page::kElements, RowOf(*window));
    EXPECT_EQ(Copies().size(), 2u);
}

// The run reads the costs at the end of every measure's year and again for its report.
TEST_F(MeasurePageTest, WhileARunIsRegisteredThePageGivesNothingBackAndItsFieldsAreGreyed) {
    class CRun : public IRunningSimulation {
    public:
        void Cancel() override {}
        int Step(int) override { return more; }
        // Set to 0 by the test to let the run end at its next step.
        int more = 1;
    } run;
    // 12345.6 has a fraction the field does not show. Given back from the page it would be stored
    // as a whole number, and the archived bytes would differ.
    measure->SetCosts(12345.6f, 100, 15);
    Reopen();
    Document().SetModifiedFlag(false);
    const std::vector<std::uint8_t> before = Archived();
    app->SetRunningSimulation(&run);
    // Shown again with the run registered, so that the page greys its fields.
    Reopen();
    for (int id : {1111, 1114, Page::kInvestment, Page::kMaintenance, Page::kLifespan}) {
        EXPECT_FALSE(User().Find(id).IsWindowEnabled()) << id;
    }
    // A refused tick marks the page; the costs, shown without decimals, must not come back rounded.
    User().ToggleRowCheck(Page::kElements, RowOf(*wall));
    // Needed for the check to mean something: an unmodified page gives nothing back anyway, so
    // leaving it would prove nothing about the run.
    ASSERT_TRUE(ThePage().IsModified());
    Choose(Project());
    EXPECT_EQ(Archived(), before);
    EXPECT_FALSE(Document().IsModified());

    Choose(*measure);
    run.more = 0;
    // One idle call steps the run, which now returns 0 and is over. The page is open meanwhile and
    // must enable its fields without being chosen again.
    app->OnIdle(1);
    EXPECT_TRUE(User().Find(Page::kInvestment).IsWindowEnabled()) << "the run's end gives the fields back";
    User().SelectTab(Page::kTabs, 1);
    User().Type(Page::kInvestment, "45000");
    Choose(Project());
    EXPECT_FLOAT_EQ(measure->GetInvestment(), 45000.0f);
}

// A run applies the accepted measures and gives the targets their own values back at its end:
// whatever the target's page took meanwhile would be lost then.
TEST_F(MeasurePageTest, ThePageOfAnElementThatHoldsAMeasuresValuesTakesNothingBack) {
    User().ToggleRowCheck(Page::kElements, RowOf(*wall));
    measure->SetStatus(CTiltak::kAccepted);
    Copies()[0]->SetComment("etterisolert");
    Choose(*wall);
    // Typed before the measure is applied, so the page holds an unsaved name when the wall takes
    // over the copy's values.
    CUserDriver(test.Ui(), *View().GetCurrentPage()).Type(1111, "skrevet under kjøringen");
    measure->ApplyToModelObjects();
    Choose(Project());
    // The wall now has the name and comment of its copy; the typed name was dropped when the page
    // was left.
    EXPECT_EQ(wall->GetNameText(), "V1 (Sone 1)");
    EXPECT_EQ(wall->GetComment(), "etterisolert");
    // Opened while the measure's values are in the wall, the page is disabled as a whole.
    Choose(*wall);
    EXPECT_FALSE(View().GetCurrentPage()->IsWindowEnabled());
    measure->RestoreModelObjects();
    EXPECT_EQ(wall->GetNameText(), "V1");
    EXPECT_EQ(wall->GetComment(), "");
    // The page is left and opened again, since its enabled state is checked as it is shown after
    // the restore.
    Choose(Project());
    Choose(*wall);
    EXPECT_TRUE(View().GetCurrentPage()->IsWindowEnabled());
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
