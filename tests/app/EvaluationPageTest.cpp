// The evaluation's page in the program: enabling by building category, the air-flow warning of
// each rule set, the start refused without zones, and its values back to the run.
#include "evaluation/EvaluationSim.h"
#include "model/ElementType.h"
#include "model/Zone.h"
#include "pages/EvalSimPage.h"
#include "platform/Archive.h"
#include "ui/ItemsCtrl.h"
#include "ui/ListCtrl.h"
#include "ui/TabCtrl.h"
#include "ventilation/CAV.h"

#include "EditingFixture.h"
#include "ProgressWindowHost.h"

#include <filesystem>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

using namespace SimPageControl;
using namespace IncludedZoneControl;
using Page = CEvalSimPage;

// Compared as a whole with the text column of the list, so a change of wording makes the tests
// that expect the warning fail.
constexpr std::string_view kAirFlowWarning = "Gitt luftmengde er for lav (se tabell A.6 i NS3031)";

// A test gets its evaluation from OpenExample or MakeProject, which point `run` at it and show its
// page. User then drives the page, and choosing the project leaves it and hands the values to
// `run`. The project owns the evaluation, so `run` only borrows it and is null until one of the
// two was called.
class EvaluationPageTest : public EditingTest {
protected:
    // The two-zone office with its evaluation.
    void OpenExample() {
        EXPECT_TRUE(Document().ImportXml(
            (std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "to-soner.xml").string()));
        for (const auto& child : Project().GetChildren()) {
            if (auto* found = dynamic_cast<CEvaluationSim*>(child.get())) {
                run = found;
            }
        }
        ShowRun();
    }
    // A project of `category` with one zone of `area` [m²] ventilated with `flow` [m³/hm²] in and
    // outside operating time, and an evaluation of it.
    void MakeProject(int category, float area, float flow) {
        Project().SetBuildingType(category);
        CZone& zone = CZone::Create(&Document(), Project(), "Sone 1", area, area * 2.5f);
        CCAV& cav = CCAV::Create(&Document(), zone, -1);
        CCavValues values = cav.GetValues();
        // All four flows are equal, so the average does not depend on the operating hours and a
        // test can name it exactly.
        values.supplyAirOn = values.supplyAirOff = values.extractAirOn = values.extractAirOff = flow;
        cav.SetValues(values);
        run = &CEvaluationSim::Create(&Document(), Project());
        Document().RebuildTree();
        ShowRun();
    }
    // Setting up marks the document as changed; with the flag cleared last, later checks of it see
    // the test's own changes alone.
    void ShowRun() {
        Choose(*run);
        Document().SetModifiedFlag(false);
    }
    // Choosing the project leaves the page and choosing the run fills it anew, which is how values
    // set directly on the model get to the controls.
    void Reopen() {
        Choose(Project());
        Choose(*run);
    }
    Page& ThePage() { return static_cast<Page&>(View().GetPage(ElementType::EvaluationSim)); }
    CUserDriver User() { return CUserDriver(test.Ui(), ThePage()); }
    bool Enabled(int id) { return User().Find(id).IsWindowEnabled(); }
    CListCtrl& Errors() { return User().Find<CListCtrl>(kErrors); }
    int CurrentTab() { return User().Find<CTabCtrl>(kTabs).GetCurSel(); }
    // The row must carry the text in column 1 and "Advarsel:" in column 0; the same text listed
    // under another heading does not count as the warning.
    bool ListsAirFlowWarning() {
        for (int row = 0; row < Errors().GetItemCount(); ++row) {
            if (Errors().GetItemText(row, 1) == kAirFlowWarning) {
                return Errors().GetItemText(row, 0) == "Advarsel:";
            }
        }
        return false;
    }
    std::vector<std::uint8_t> Archived() {
        CArchive ar;
        run->Serialize(ar);
        return ar.GetBytes();
    }

    CEvaluationSim* run = nullptr;
};

// The box is clicked only where it is enabled: category 1 with `extension` set skips the click,
// and the total area must stay greyed. Of the categories tried, 0 alone offers the box, and the
// dwellings go with 0 and 1 but not with 3.
TEST_F(EvaluationPageTest, TheBuildingCategoryDecidesWhatCanBeTyped) {
    struct Case {
        int category;
        bool extension; // ticked when it can be
        bool extensionBox;
        bool area;
        bool dwellings;
    };
    const Case cases[] = {
        {0, false, true, false, true}, {0, true, true, true, true},     {1, false, false, false, true},
        {1, true, false, false, true}, {3, false, false, false, false}, {3, true, false, false, false},
    };
    MakeProject(0, 100.0f, 1.2f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << c.category << " extension " << c.extension);
        Project().SetBuildingType(c.category);
        // Zero clears the "given" flag while the number is kept. With the ticks of the row before
        // still set, the clicks of this row would untick the boxes.
        run->SetGivenArea(0, run->GetGivenArea());
        run->SetLightingPower(0, run->GetLightingPower());
        Reopen();
        if (c.extension && Enabled(Page::kExtension)) {
            User().Click(Page::kExtension);
        }
        EXPECT_EQ(Enabled(Page::kExtension), c.extensionBox);
        for (int id : {Page::kTotalArea, Page::kTotalAreaLabel, Page::kExtensionNote}) {
            EXPECT_EQ(Enabled(id), c.area) << id;
        }
        for (int id : {Page::kDwellings, Page::kDwellingsLabel}) {
            EXPECT_EQ(Enabled(id), c.dwellings) << id;
        }
        User().SelectTab(kTabs, 1);
        EXPECT_FALSE(Enabled(Page::kLightingPower));
        User().Click(Page::kReducedLighting);
        EXPECT_TRUE(Enabled(Page::kLightingPower));
        EXPECT_TRUE(Enabled(Page::kLightingPowerLabel));
        User().SelectTab(kTabs, 0);
        // Leaving here hands the ticks to the run before the next row clears them there; a page
        // left later would write them over the cleared flags.
        Choose(Project());
    }
}

// The files accept what this page refuses; the value shows, a look at the other tab leaves it as
// it is, and once a value of the page changed the page cannot be left with it.
TEST_F(EvaluationPageTest, GreyedNumbersAreValidatedWhenThePageIsLeft) {
    MakeProject(3, 100.0f, 1.2f);
    // The number 0.5 lies below the page's range of 1 to 1000, so it is set on the run itself and
    // not typed.
    run->SetUnits(0.5f);
    Reopen();
    EXPECT_FALSE(Enabled(Page::kDwellings));
    User().SelectTab(kTabs, 1);
    Choose(Project());
    EXPECT_FLOAT_EQ(run->GetUnits(), 0.5f);
    EXPECT_FALSE(Document().IsModified());
    Choose(*run);
    User().SelectTab(kTabs, 1);
    // This tick, on another tab than the number, makes the page a changed one, and from then on
    // the untouched 0.5 is checked and blocks the way out.
    User().Click(Page::kReducedLighting);
    Tree().UserSelect(Project().GetTreeItem(), SelectionCause::Mouse);
    EXPECT_EQ(Current(), run);
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(),
              "Feil ved inntasting, Verdien \"antall boenheter\" må ligge i området 1,000 - 1000,000");
    EXPECT_FLOAT_EQ(run->GetUnits(), 0.5f);
}

// 200 m² of dwellings at 1.5 m³/hm²: TEK07's table asks 1.7, the dwelling rule of TEK10 1.2.
TEST_F(EvaluationPageTest, TheRuleSetDecidesTheAirFlowWarningAtOnce) {
    MakeProject(1, 200.0f, 1.5f);
    // A click picks the first rule set too, so the result does not hang on the default. The page
    // is never left between the clicks, so the list has to follow each of them by itself.
    User().Click(Page::kRuleSet);
    EXPECT_TRUE(ListsAirFlowWarning());
    User().Click(Page::kTek10);
    EXPECT_FALSE(ListsAirFlowWarning());
    User().Click(Page::kRuleSet);
    EXPECT_TRUE(ListsAirFlowWarning());
    User().Click(Page::kTek17);
    EXPECT_FALSE(ListsAirFlowWarning());
    EXPECT_TRUE(ThePage().IsModified());
}

TEST_F(EvaluationPageTest, AStartWithoutZonesShowsTheZoneTabAndStartsNothing) {
    OpenExample();
    User().ToggleCheckListItem(kZones, 0);
    User().ToggleCheckListItem(kZones, 1);
    // Starts away from the zone tab, so that ending on tab 0 proves the switch.
    User().SelectTab(kTabs, 2);
    User().Click(kStart);
    ASSERT_FALSE(test.Messages().empty());
    EXPECT_EQ(test.Messages().back(), "Feil: Minst en sone må være med i evalueringen");
    EXPECT_EQ(CurrentTab(), 0);
    EXPECT_TRUE(User().Find(kZones).IsWindowVisible());
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
}

TEST_F(EvaluationPageTest, EveryValueOfThePageReachesTheRunWhenThePageIsLeft) {
    OpenExample();
    // The extension box can be ticked in category 0, as the table above shows; reopening lets the
    // page take up the new category.
    Project().SetBuildingType(0);
    Reopen();
    User().Type(1111, "Evaluering 2");
    User().Type(kOutputPath, "eval.tvo");
    User().Click(Page::kTek10);
    User().SelectListItem(kZones, 0);
    User().ToggleCheckListItem(kZones, 1);
    User().Click(Page::kExtension);
    User().Type(Page::kTotalArea, "250,5");
    User().Type(Page::kDwellings, "3");
    User().SelectTab(kTabs, 1);
    User().Click(Page::kReducedLighting);
    User().Type(Page::kLightingPower, "6,5");
    User().SelectTab(kTabs, 4);
    User().Type(1114, "Tilbygg");
    Choose(Project());

    EXPECT_EQ(run->GetNameText(), "Evaluering 2");
    EXPECT_EQ(run->GetComment(), "Tilbygg");
    EXPECT_EQ(run->GetOutputPath(), "eval.tvo");
    EXPECT_EQ(run->GetRuleSet(), RuleSet::kTek10);
    EXPECT_EQ(run->IsAreaGiven(), 1);
    EXPECT_FLOAT_EQ(run->GetGivenArea(), 250.5f);
    EXPECT_FLOAT_EQ(run->GetUnits(), 3.0f);
    EXPECT_EQ(run->IsLightingPowerGiven(), 1);
    EXPECT_FLOAT_EQ(run->GetLightingPower(), 6.5f);
    const CIncludedZoneList& zones = run->GetIncludedZones().GetList();
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_TRUE(zones[0].included) << "the selected item is not the one whose box changed";
    EXPECT_FALSE(zones[1].included);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(Tree().GetItemText(run->GetTreeItem()), "Evaluering 2");
}

TEST_F(EvaluationPageTest, AnUnchangedPageLeavesTheRunAsItWasAndATickAloneIsTaken) {
    OpenExample();
    const std::vector<std::uint8_t> before = Archived();
    User().SelectTab(kTabs, 1);
    Reopen();
    Choose(Project());
    EXPECT_EQ(Archived(), before);
    EXPECT_FALSE(Document().IsModified());

    Choose(*run);
    User().SelectTab(kTabs, 0);
    User().ToggleCheckListItem(kZones, 0);
    EXPECT_TRUE(run->GetIncludedZones().GetList()[0].included) << "the page works on a copy";
    Choose(Project());
    EXPECT_FALSE(run->GetIncludedZones().GetList()[0].included);
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(EvaluationPageTest, AStartedEvaluationRegistersAndACancelWritesNoFile) {
    CProgressWindowHost windows;
    // The host gives the test a hold on the progress window. It is a local object, so the last
    // line takes it out again before it goes out of scope.
    test.Ui().SetHost(&windows);
    OpenExample();
    const std::filesystem::path result = test.Home() / "evaluering.tvo";
    User().Type(kOutputPath, result.string());
    User().Click(kStart);
    ASSERT_EQ(app->GetRunningSimulation(), run);
    EXPECT_EQ(run->GetOutputPath(), result.string());
    // Enough idle steps to get the evaluation under way but not to its end, since a finished one
    // would have nothing left to cancel.
    for (int i = 0; i < 20; ++i) {
        test.Ui().Loop().RunIdle();
    }
    ASSERT_NE(windows.progress, nullptr);
    // The answer is queued first because the question comes up inside the click on Cancel. One
    // more idle step then lets the run end.
    test.MessageBox().QueueAnswer(MessageAnswer::Yes);
    CUserDriver(test.Ui(), *windows.progress).Click(IDCANCEL);
    test.Ui().Loop().RunIdle();
    EXPECT_EQ(app->GetRunningSimulation(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(result));
    test.Ui().SetHost(nullptr);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
