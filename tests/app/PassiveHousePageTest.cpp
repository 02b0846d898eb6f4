// The passive-house page in the program on the example house: enabling by building category and
// edition, the numbers checked also when greyed, the air-flow warning, its values back to the
// run, and a run started from the page.
#include "pages/PassivSimPage.h"

#include "evaluation/PassivSim.h"
#include "model/ElementType.h"
#include "model/Zone.h"
#include "platform/Archive.h"
#include "results/Header.h"
#include "results/ResultFile.h"
#include "results/ResultItemClasses.h"
#include "ui/ListCtrl.h"
#include "ui/TabCtrl.h"
#include "ventilation/CAV.h"

#include "EditingFixture.h"

#include <filesystem>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

using namespace SimPageControl;
using namespace IncludedZoneControl;
using Page = CPassivSimPage;

// Resource ids the category test expects to be the mirror of the dwelling controls: enabled for a
// non-residential category, greyed for a residential one. They are raw numbers here, so a
// renumbered dialog has to be followed by hand.
constexpr int kLightingControls[] = {1814, 1771, 2394, 2395, 2396, 2397, 2398, 2399};

// Each test starts with the example house imported, its passive-house run chosen and the document
// marked unmodified. `run` and `zone` point into the document's tree, which owns the elements, so
// they hold only as long as that tree does.
class PassiveHousePageTest : public EditingTest {
protected:
    // A constructor cannot use the ASSERT macros, so a failed import is only recorded here. The
    // example must hold a passive-house run, since `run` is dereferenced below without a check.
    PassiveHousePageTest() {
        EXPECT_TRUE(Document().ImportXml(
            (std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "enebolig-passiv.xml").string()));
        // Only direct children of the project are searched. The loop does not stop at a match, so
        // with several of a kind the last one is kept.
        for (const auto& child : Project().GetChildren()) {
            if (auto* found = dynamic_cast<CPassivSim*>(child.get())) {
                run = found;
            }
            if (auto* found = dynamic_cast<CZone*>(child.get())) {
                zone = found;
            }
        }
        Choose(*run);
        // Cleared after the run is chosen, so that a later IsModified() tells of the test's own
        // edits alone.
        Document().SetModifiedFlag(false);
    }
    // Leaving for the project hands edited values to the run, and choosing the run again fills the
    // controls from it. Values set directly on the model need this before the page is looked at.
    void Reopen() {
        Choose(Project());
        Choose(*run);
    }
    Page& ThePage() { return static_cast<Page&>(View().GetPage(ElementType::PassivSim)); }
    CUserDriver User() { return CUserDriver(test.Ui(), ThePage()); }
    bool Enabled(int id) { return User().Find(id).IsWindowEnabled(); }
    // Serializes the run alone, not the project, so comparing two results tells whether this one
    // element changed.
    std::vector<std::uint8_t> Archived() {
        CArchive ar;
        run->Serialize(ar);
        return ar.GetBytes();
    }
    // The zone's ventilation flows [m³/hm²].
    void SetFlows(float flow) {
        // All four flows get the same number, so operating and non-operating hours fall on the
        // same side of the recommended minimum. The values are read first so that the other CAV
        // settings survive.
        for (const auto& child : zone->GetChildren()) {
            if (auto* cav = dynamic_cast<CCAV*>(child.get())) {
                CCavValues values = cav->GetValues();
                values.supplyAirOn = values.supplyAirOff = values.extractAirOn = values.extractAirOff = flow;
                cav->SetValues(values);
            }
        }
    }
    // The kind of the error row with `text`; empty without one.
    std::string ErrorKind(std::string_view text) {
        // Column 1 holds the text and column 0 the kind, such as "Advarsel:". The text must match
        // whole, and the first matching row decides.
        const CListCtrl& errors = User().Find<CListCtrl>(kErrors);
        for (int row = 0; row < errors.GetItemCount(); ++row) {
            if (errors.GetItemText(row, 1) == text) {
                return errors.GetItemText(row, 0);
            }
        }
        return {};
    }

    CPassivSim* run = nullptr;
    CZone* zone = nullptr;
};

TEST_F(PassiveHousePageTest, TheBuildingCategoryAndTheEditionDecideWhatCanBeChosen) {
    const struct {
        int category;
        bool residential;
    } cases[] = {{0, true}, {1, true}, {3, false}, {10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        Project().SetBuildingType(c.category);
        // The residential passes click kEdition2013, and leaving the page stores that in the run.
        // Without this reset category 1 would open with the later edition and kRenovation already
        // enabled.
        run->SetEdition(0);
        Reopen();
        User().SelectTab(kTabs, 1);
        for (int id : {Page::kEdition, Page::kEdition2013, Page::kEditionGroup, Page::kDwellings,
                       Page::kDwellingsLabel}) {
            EXPECT_EQ(Enabled(id), c.residential) << id;
        }
        for (int id : kLightingControls) {
            EXPECT_EQ(Enabled(id), !c.residential) << id;
        }
        EXPECT_EQ(Enabled(Page::kRenovation), !c.residential) << "NS 3700:2010";
        if (c.residential) {
            // Renovation is greyed for a dwelling under edition 0 and opens as soon as the later
            // edition is clicked, with no need to leave the page and return.
            User().Click(Page::kEdition2013);
            EXPECT_TRUE(Enabled(Page::kRenovation)) << "at once";
            EXPECT_TRUE(ThePage().IsModified());
        }
        // The page is left before the next pass sets the edition to 0. Were it still open and
        // modified, the leave inside Reopen() would write the clicked edition over that 0.
        Choose(Project());
    }
}

// The file accepts what the page refuses; the value shows, a look at the other tab leaves it as
// it is, and once a value of the page changed the page cannot be left with it.
TEST_F(PassiveHousePageTest, GreyedDwellingsAreValidatedAllTheSame) {
    // Category 3 greys the dwellings edit, and 0.5 lies below the page's lower limit of 1.
    Project().SetBuildingType(3);
    run->SetUnits(0.5f);
    Reopen();
    EXPECT_FALSE(Enabled(Page::kDwellings));
    User().SelectTab(kTabs, 1);
    // Nothing was edited yet, so the page lets go without checking and 0.5 stays in the run.
    Choose(Project());
    EXPECT_FLOAT_EQ(run->GetUnits(), 0.5f);
    Choose(*run);
    User().SelectTab(kTabs, 1);
    // An edit to an unrelated control is enough: the page now counts as modified, and leaving it
    // checks the greyed dwellings too.
    User().Click(Page::kRenovation);
    Tree().UserSelect(Project().GetTreeItem(), SelectionCause::Mouse);
    EXPECT_EQ(Current(), run);
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(),
              "Feil ved inntasting, Verdien \"antall boenheter\" må ligge i området 1,000 - 1000,000");
    EXPECT_FLOAT_EQ(run->GetUnits(), 0.5f);
}

// The warning asks about every zone: unticking the only one leaves it.
TEST_F(PassiveHousePageTest, LowAirFlowsOfAnyZoneShowAWarningThatDoesNotBlock) {
    constexpr std::string_view kWarning = "Gitt luftmengde er under min. anbefalt";
    // 0.1 and the later 5.0 lie on either side of the recommended minimum, so the same row must
    // appear and then vanish.
    SetFlows(0.1f);
    Reopen();
    EXPECT_EQ(ErrorKind(kWarning), "Advarsel:");
    User().ToggleCheckListItem(kZones, 0);
    Choose(Project());
    Choose(*run);
    EXPECT_EQ(ErrorKind(kWarning), "Advarsel:");
    SetFlows(5.0f);
    Reopen();
    EXPECT_EQ(ErrorKind(kWarning), "");
}

TEST_F(PassiveHousePageTest, AStartWithoutZonesShowsTheZoneTabAndStartsNothing) {
    User().ToggleCheckListItem(kZones, 0);
    // Starting from another tab makes the jump back to the zone tab, index 0, visible in the check
    // below.
    User().SelectTab(kTabs, 2);
    User().Click(kStart);
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(), "Feil: Minst en sone må være med i evalueringen");
    EXPECT_EQ(User().Find<CTabCtrl>(kTabs).GetCurSel(), 0);
    EXPECT_TRUE(User().Find(kZones).IsWindowVisible());
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
}

TEST_F(PassiveHousePageTest, EveryValueReachesTheRunAndAnUnchangedPageChangesNothing) {
    const std::vector<std::uint8_t> before = Archived();
    User().SelectTab(kTabs, 2);
    Reopen();
    Choose(Project());
    EXPECT_EQ(Archived(), before);
    EXPECT_FALSE(Document().IsModified());

    // Category 3 comes first because renovation and lighting are enabled there. Dwellings and
    // edition need a residential category and follow in a second round with category 0.
    Project().SetBuildingType(3);
    Choose(*run);
    User().Type(1111, "Passiv 2");
    User().Type(kOutputPath, "passiv.tvo");
    User().SelectTab(kTabs, 0);
    User().ToggleCheckListItem(kZones, 0);
    User().SelectTab(kTabs, 1);
    User().Click(Page::kLowEnergy);
    User().Click(Page::kRenovation);
    User().SelectTab(kTabs, 2);
    // One text for each entry of Page::kTextEdits, in the order of CPassivSim::Text. The typing
    // loop runs to the size of kTextEdits, so a new edit needs a text here as well.
    const char* texts[] = {"0301-1/2", "Mur", "Varmepumpe", "To soner", "BRA"};
    for (std::size_t i = 0; i < Page::kTextEdits.size(); ++i) {
        User().Type(Page::kTextEdits[i], texts[i]);
    }
    User().SelectTab(kTabs, Page::kLightingTab);
    // Typed with a decimal comma: "6,5" must arrive as 6.5.
    User().Type(Page::kLightingPower, "6,5");
    Choose(Project());

    EXPECT_EQ(run->GetNameText(), "Passiv 2");
    EXPECT_EQ(run->GetOutputPath(), "passiv.tvo");
    EXPECT_EQ(run->GetLevel(), 1);
    EXPECT_EQ(run->GetRehabilitation(), 1);
    EXPECT_EQ(run->GetEdition(), 1);
    for (int i = 0; i < CPassivSim::kTextCount; ++i) {
        EXPECT_EQ(run->GetText(static_cast<CPassivSim::Text>(i)), texts[i]);
    }
    EXPECT_FLOAT_EQ(run->GetLightingPower(), 6.5f);
    EXPECT_FALSE(run->GetIncludedZones().GetList()[0].included);
    EXPECT_TRUE(Document().IsModified());

    // Second round: the edition was 1 above, so the click on kEdition has to bring it to 0.
    Project().SetBuildingType(0);
    Choose(*run);
    User().SelectTab(kTabs, 0);
    User().Type(Page::kDwellings, "3");
    User().SelectTab(kTabs, 1);
    User().Click(Page::kEdition);
    Choose(Project());
    EXPECT_FLOAT_EQ(run->GetUnits(), 3.0f);
    EXPECT_EQ(run->GetEdition(), 0);
}

// The whole run from the page: one section named by the included zone, the passive-house report.
TEST_F(PassiveHousePageTest, ARunStartedFromThePageWritesItsResult) {
    const std::filesystem::path result = test.Home() / "passivhus.tvo";
    User().Type(kOutputPath, result.string());
    User().Click(kStart);
    ASSERT_EQ(app->GetRunningSimulation(), run) << (test.Messages().empty() ? "" : test.Messages().back());
    // The run does its work in idle steps, so the test drives the loop itself until the run is no
    // longer registered. A run that never ended would keep the test here.
    test.Ui().Loop().ResetIdle();
    while (app->GetRunningSimulation() != nullptr) {
        test.Ui().Loop().RunIdle();
    }
    CClassRegistry registry;
    // The registry has to know the item classes before the file is loaded with it.
    RegisterResultItemClasses(registry);
    std::string error;
    const std::optional<CResultFile> file = LoadResultFile(result, registry, error);
    ASSERT_TRUE(file.has_value()) << error;
    ASSERT_EQ(file->sections.size(), 1u);
    EXPECT_EQ(file->sections[0].name, "Bolig; ");
    ASSERT_FALSE(file->sections[0].items.empty());
    // The first item must be the header; the cast gives null for another class, which the next
    // line catches before the title is read.
    const auto* header = dynamic_cast<const CHeader*>(file->sections[0].items.front().get());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetReportTitle(), "Evaluering passivhus");
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
