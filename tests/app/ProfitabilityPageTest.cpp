// The profitability run's page in the program: the measures moved between the lists at once and
// refused when they overlap or a run is registered, the rates in their ranges, its values back to
// the run, and a run started from the page and cancelled.
#include "pages/LonnsomSimPage.h"

#include "envelope/Wall.h"
#include "evaluation/Tiltak.h"
#include "model/ElementType.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "simulation/RunningSimulation.h"
#include "ui/ItemsCtrl.h"

#include "EditingFixture.h"
#include "ProgressWindowHost.h"

#include <filesystem>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

using namespace SimPageControl;
using Page = CLonnsomSimPage;
using Texts = std::vector<std::string>;

constexpr std::string_view kOverlapMessage =
    "Dette tiltaket kan ikke kombineres med de andre aksepterte tiltakene (de overlapper hverandre)";
constexpr std::string_view kRunMessage = "Tiltak kan ikke endres mens en simulering pågår.";

// A test calls MakeProject() or OpenExample() once before using the page: until then `run` is null
// and no run is chosen. Both append to `measures`, so a second call would add to the list instead
// of replacing it.
class ProfitabilityPageTest : public EditingTest {
protected:
    // A zone "Sone 1" with wall "V1", measures "T1" and "T2" that both change the wall, and the run.
    void MakeProject() {
        CZone& zone = CZone::Create(&Document(), Project(), "Sone 1", 100.0f, 250.0f);
        CWall& wall = CWall::Create(&Document(), zone, -1);
        wall.SetName("V1");
        for (const char* name : {"T1", "T2"}) {
            CTiltak& measure = CTiltak::Create(&Document(), Project(), -1);
            measure.SetName(name);
            // Both measures name the same wall, and that shared wall is what makes them overlap.
            measure.AddAffectedObject(wall, "V1 (Sone 1)");
            measures.push_back(&measure);
        }
        run = &CLonnsomSim::Create(&Document(), Project());
        // The elements were created directly in the model, so the tree is rebuilt before the run
        // is chosen.
        Document().RebuildTree();
        ShowRun();
    }
    // The small house with two measures under evaluation.
    void OpenExample() {
        EXPECT_TRUE(Document().ImportXml(
            (std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "enebolig-tiltak.xml").string()));
        // Measures are kept in the order of the project's children, which fixes the index each has
        // in Statuses().
        for (const auto& child : Project().GetChildren()) {
            if (auto* found = dynamic_cast<CLonnsomSim*>(child.get())) {
                run = found;
            }
            if (auto* found = dynamic_cast<CTiltak*>(child.get())) {
                measures.push_back(found);
            }
        }
        ShowRun();
    }
    // Choosing the run fills the page, and the modified flag is cleared afterwards, so that only
    // what the test does next can set it.
    void ShowRun() {
        Choose(*run);
        Document().SetModifiedFlag(false);
    }
    // Shows the page afresh from the model. Leaving must succeed, so a refused value has to be
    // replaced before this is called.
    void Reopen() {
        Choose(Project());
        Choose(*run);
    }
    Page& ThePage() { return static_cast<Page&>(View().GetPage(ElementType::ProfitSim)); }
    CUserDriver User() { return CUserDriver(test.Ui(), ThePage()); }
    bool Enabled(int id) { return User().Find(id).IsWindowEnabled(); }
    // Texts come in the order shown, so comparing them checks the position of a measure as well as
    // its presence.
    Texts Listed(int id) {
        Texts texts;
        const CListBox& list = User().Find<CListBox>(id);
        for (int i = 0; i < list.GetCount(); ++i) {
            texts.push_back(list.GetText(i));
        }
        return texts;
    }
    // One status per measure in the order of `measures`, not of the lists: 0 while it is under
    // evaluation, 1 once accepted. {1, 0} thus means T1 accepted and T2 not.
    std::vector<int> Statuses() {
        std::vector<int> statuses;
        for (const CTiltak* measure : measures) {
            statuses.push_back(measure->GetStatus());
        }
        return statuses;
    }
    // Covers the run alone. Moving a measure between the lists changes the measure's own status,
    // which Statuses() reads.
    std::vector<std::uint8_t> Archived() {
        CArchive ar;
        run->Serialize(ar);
        return ar.GetBytes();
    }

    // Neither pointer owns anything; the elements belong to the document's tree.
    CLonnsomSim* run = nullptr;
    std::vector<CTiltak*> measures;
};

TEST_F(ProfitabilityPageTest, OverlappingMeasuresAreNeverAcceptedTogether) {
    MakeProject();
    EXPECT_EQ(Listed(Page::kEvaluated), (Texts{"T1", "T2"}));
    User().SelectListItem(Page::kEvaluated, 0);
    User().Click(Page::kAccept);
    EXPECT_EQ(Statuses(), (std::vector<int>{1, 0}));
    // Both flags are set by the click itself, before the page is left.
    EXPECT_TRUE(Document().IsModified());
    EXPECT_TRUE(ThePage().IsModified());

    // Counting from here shows that the refusal gives exactly one message and that the later,
    // permitted moves add none.
    const std::size_t messages = test.Messages().size();
    // T1 has left the evaluated list, so index 0 is now T2. Accepting it would join two measures
    // on the same wall, so it stays put and both statuses keep their values.
    User().DoubleClickListItem(Page::kEvaluated, 0);
    ASSERT_EQ(test.Messages().size(), messages + 1);
    EXPECT_EQ(test.Messages().back(), kOverlapMessage);
    EXPECT_EQ(Listed(Page::kEvaluated), (Texts{"T2"}));
    EXPECT_EQ(Statuses(), (std::vector<int>{1, 0}));

    // Double-clicking an accepted measure returns it, and it joins the end of the list: T2, T1.
    User().DoubleClickListItem(Page::kAccepted, 0);
    EXPECT_EQ(Listed(Page::kEvaluated), (Texts{"T2", "T1"}));
    // Index 0 is again T2. With T1 returned nothing overlaps any more, so the same measure that
    // was refused is now accepted.
    User().SelectListItem(Page::kEvaluated, 0);
    User().Click(Page::kAccept);
    EXPECT_EQ(Listed(Page::kEvaluated), (Texts{"T1"}));
    EXPECT_EQ(Listed(Page::kAccepted), (Texts{"T2"}));
    EXPECT_EQ(Statuses(), (std::vector<int>{0, 1}));
    EXPECT_EQ(test.Messages().size(), messages + 1);

    // The status lives in the measure: it holds without Apply and shows so again.
    Reopen();
    EXPECT_EQ(Listed(Page::kEvaluated), (Texts{"T1"}));
    EXPECT_EQ(Listed(Page::kAccepted), (Texts{"T2"}));
}

TEST_F(ProfitabilityPageTest, WithoutASelectionTheArrowsDoNothing) {
    MakeProject();
    // With nothing selected both arrows must leave lists, statuses and the modified flag alone.
    User().Click(Page::kAccept);
    User().Click(Page::kReturn);
    EXPECT_EQ(Listed(Page::kEvaluated), (Texts{"T1", "T2"}));
    EXPECT_TRUE(Listed(Page::kAccepted).empty());
    EXPECT_EQ(Statuses(), (std::vector<int>{0, 0}));
    EXPECT_FALSE(Document().IsModified());
}

TEST_F(ProfitabilityPageTest, WhileARunIsRegisteredTheMeasuresStayWhereTheyAre) {
    // A run that does no work. Being registered is all the page needs to see to refuse a move.
    class CRun : public IRunningSimulation {
    public:
        void Cancel() override {}
        int Step(int) override { return 1; }
    } other;
    MakeProject();
    // T1 is accepted before the run is registered, so that each list holds one measure and a move
    // can be tried in both directions.
    User().SelectListItem(Page::kEvaluated, 0);
    User().Click(Page::kAccept);
    // Accepting T1 set the flag; it is cleared so that the check at the end speaks only of the
    // refused moves.
    Document().SetModifiedFlag(false);
    app->SetRunningSimulation(&other);
    const std::size_t messages = test.Messages().size();
    User().SelectListItem(Page::kEvaluated, 0);
    User().Click(Page::kAccept);
    User().DoubleClickListItem(Page::kAccepted, 0);
    const std::vector<std::string> shown = test.Messages();
    // One message for each of the two attempts. The count must hold before the entries are read by
    // index.
    ASSERT_EQ(shown.size(), messages + 2);
    EXPECT_EQ(shown[messages], kRunMessage);
    EXPECT_EQ(shown[messages + 1], kRunMessage);
    EXPECT_EQ(Listed(Page::kEvaluated), (Texts{"T2"}));
    EXPECT_EQ(Listed(Page::kAccepted), (Texts{"T1"}));
    EXPECT_EQ(Statuses(), (std::vector<int>{1, 0}));
    EXPECT_FALSE(Document().IsModified());
    // `other` is local to this test, so its registration must be withdrawn before it goes out of
    // scope.
    app->SetRunningSimulation(nullptr);
}

// In rate mode 0 the six figures of the computed rate are greyed and checked all the same.
TEST_F(ProfitabilityPageTest, TheRatesAreCheckedInTheirRangesGreyedOrNot) {
    using Rates = CLonnsomSim::CRates;
    // `rate` picks the field of the run's rates that an accepted value must reach; it is null for
    // a refused one. The limits themselves are allowed: "20,00" passes and "20,01" does not.
    const struct {
        int mode; // chosen after typing
        int id;
        const char* typed;
        const char* refusal; // empty: accepted
        float Rates::*rate;
        float taken;
    } cases[] = {
        {0, Page::kDiscount, "20,00", "", &Rates::discount, 20.0f},
        {0, Page::kDiscount, "20,01", "\"kalkulasjonsrente\" må ligge i området 0,000 - 20,000", nullptr, 0.0f},
        {0, 1770, "100,1", "\"skattefradrag renter\" må ligge i området 0,000 - 100,000", nullptr, 0.0f},
        {1, 1772, "20,5", "\"prisstigning (inflasjon)\" må ligge i området 0,000 - 20,000", nullptr, 0.0f},
        {1, 1766, "100", "", &Rates::equityShare, 100.0f},
        {1, 1770, "0", "", &Rates::taxDeduction, 0.0f},
    };
    MakeProject();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.typed);
        Reopen();
        User().SelectTab(kTabs, 1);
        // The mode that enables the edit is chosen first, for typing, and then the mode of the
        // case. With "100,1" in 1770 that means typing under the computed rate and then greying
        // the edit by going back to the given rate, and the value is refused even so.
        User().Click(c.id == Page::kDiscount ? Page::kGivenRate : Page::kComputedRate);
        User().Type(c.id, c.typed);
        User().Click(c.mode == 0 ? Page::kGivenRate : Page::kComputedRate);
        EXPECT_EQ(Enabled(Page::kDiscount), c.mode == 0);
        // Edits and labels are parallel arrays: the same index gives an edit and its label, and
        // the two are greyed together.
        for (std::size_t i = 0; i < Page::kComputedRateEdits.size(); ++i) {
            EXPECT_EQ(Enabled(Page::kComputedRateEdits[i]), c.mode == 1);
            EXPECT_EQ(Enabled(Page::kComputedRateLabels[i]), c.mode == 1);
        }
        const std::size_t messages = test.Messages().size();
        Tree().UserSelect(Project().GetTreeItem(), SelectionCause::Mouse);
        // An empty refusal means the page must let go without a message and the run must hold the
        // typed figure.
        if (*c.refusal == '\0') {
            EXPECT_EQ(Current(), &Project());
            EXPECT_EQ(test.Messages().size(), messages);
            EXPECT_FLOAT_EQ(run->GetRates().*c.rate, c.taken);
            continue;
        }
        EXPECT_EQ(Current(), run);
        ASSERT_GT(test.Messages().size(), messages);
        EXPECT_EQ(test.Messages().back(), std::string("Feil ved inntasting, Verdien ") + c.refusal);
        // The refused value still keeps the page from being left, and the next pass begins with
        // Reopen(). The edit is enabled again and given 1, which lies within both ranges, 0 to 20
        // and 0 to 100.
        User().Click(c.id == Page::kDiscount ? Page::kGivenRate : Page::kComputedRate);
        User().Type(c.id, "1");
    }
}

TEST_F(ProfitabilityPageTest, EveryValueReachesTheRunAndAnUnchangedPageChangesNothing) {
    MakeProject();
    // Marks the first flag beyond those the page lists. It must still be 0 at the end, which shows
    // that the page writes back only the flags it shows. It is set before the archive is taken, so
    // that it is part of the comparison.
    run->SetResultFlag(CLonnsomSim::kShownFlagCount, 0);
    const std::vector<std::uint8_t> before = Archived();
    User().SelectTab(kTabs, 2);
    Reopen();
    Choose(Project());
    EXPECT_EQ(Archived(), before);
    EXPECT_FALSE(Document().IsModified());

    Choose(*run);
    const CCheckListBox& results = User().Find<CCheckListBox>(kResults);
    // The list holds one row per shown flag, so a flag's number is also its row; the toggle below
    // relies on that.
    ASSERT_EQ(results.GetCount(), CLonnsomSim::kShownFlagCount);
    EXPECT_EQ(results.GetText(3), "Komplett inndatakvittering (en tabell pr inndataelement)");
    // The toggle unticks the savings table. The economy table is checked too, to show that a
    // neighbouring flag stays 1.
    User().ToggleCheckListItem(kResults, CLonnsomSim::kSavingsTable);
    User().Type(1111, "Lønnsomhet 2");
    User().Type(kOutputPath, "tiltak.tvo");
    User().SelectTab(kTabs, 1);
    // The computed rate must be chosen first, as it enables the six edits. It also greys the
    // discount, which nobody types here and which is expected to stay at 4.
    User().Click(Page::kComputedRate);
    // All six figures differ, so two edits bound to each other's fields would fail the checks
    // below. "30,5" in 1766, for instance, must come out as an equity share of 30.5.
    const std::pair<int, const char*> typed[] = {{1766, "30,5"}, {1768, "4,25"}, {1769, "6"},
                                                 {1770, "22"},   {1771, "2,5"},  {1772, "3,75"}};
    for (const auto& [id, text] : typed) {
        User().Type(id, text);
    }
    Choose(Project());

    EXPECT_EQ(run->GetNameText(), "Lønnsomhet 2");
    EXPECT_EQ(run->GetOutputPath(), "tiltak.tvo");
    EXPECT_EQ(run->GetDetailedRate(), 1);
    const CLonnsomSim::CRates& rates = run->GetRates();
    EXPECT_FLOAT_EQ(rates.discount, 4.0f);
    EXPECT_FLOAT_EQ(rates.equityShare, 30.5f);
    EXPECT_FLOAT_EQ(rates.equityInterest, 4.25f);
    EXPECT_FLOAT_EQ(rates.loanInterest, 6.0f);
    EXPECT_FLOAT_EQ(rates.taxDeduction, 22.0f);
    EXPECT_FLOAT_EQ(rates.inflation, 2.5f);
    EXPECT_FLOAT_EQ(rates.energyInflation, 3.75f);
    const std::vector<std::uint8_t>& flags = run->GetResultFlags();
    EXPECT_EQ(flags[CLonnsomSim::kSavingsTable], 0);
    EXPECT_EQ(flags[CLonnsomSim::kEconomyTable], 1);
    EXPECT_EQ(flags[CLonnsomSim::kShownFlagCount], 0) << "a flag the page does not show stays";
    EXPECT_EQ(flags[CLonnsomSim::kShownFlagCount + 1], 1);
    EXPECT_TRUE(Document().IsModified());
}

// The run accepts each measure for its year and sets the statuses back when it is cancelled.
TEST_F(ProfitabilityPageTest, ARunStartedFromThePageRegistersAndACancelLeavesTheListsAsTheyWere) {
    // Keeps hold of the progress window that the run opens, so that the test can press its cancel
    // button. The interface points to this local object until the host is set back to null at the
    // end.
    CProgressWindowHost windows;
    test.Ui().SetHost(&windows);
    OpenExample();
    ASSERT_EQ(measures.size(), 2u);
    // Accepting the second measure first gives the run a mixed state to restore, {0, 1}; with
    // equal statuses a mix-up between the two measures could go unseen.
    User().SelectListItem(Page::kEvaluated, 1);
    User().Click(Page::kAccept);
    const Texts evaluated = Listed(Page::kEvaluated);
    const Texts accepted = Listed(Page::kAccepted);
    EXPECT_EQ(accepted, (Texts{"Nye sørvinduer"}));
    User().Type(kOutputPath, (test.Home() / "lonnsomhet.tvo").string());
    User().Click(kStart);
    ASSERT_EQ(app->GetRunningSimulation(), run) << (test.Messages().empty() ? "" : test.Messages().back());
    // Some idle steps let the run get under way, so that the cancel meets work in progress and not
    // a run that has only been registered.
    for (int i = 0; i < 20; ++i) {
        test.Ui().Loop().RunIdle();
    }
    ASSERT_NE(windows.progress, nullptr);
    // The answer is queued before the click, because the question comes up while the click is
    // being handled.
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    CUserDriver(test.Ui(), *windows.progress).Click(IDCANCEL);
    // One more idle step lets the run act on the cancel; only then is it expected to be
    // unregistered.
    test.Ui().Loop().RunIdle();
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    EXPECT_EQ(Statuses(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Listed(Page::kEvaluated), evaluated);
    EXPECT_EQ(Listed(Page::kAccepted), accepted);
    // The lists were compared as they stood after the cancel; showing the page again fills them
    // from the measures, so lists and statuses are seen to agree.
    Reopen();
    EXPECT_EQ(Listed(Page::kEvaluated), evaluated);
    EXPECT_EQ(Listed(Page::kAccepted), accepted);
    test.Ui().SetHost(nullptr);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
