// The design summer and winter days' pages in the program on the two-zone example: their values
// back to the runs, the ranges they refuse, the dates, the enabling, the zones' start
// temperatures and the flag the summer page does not show.
#include "model/ElementType.h"
#include "model/Zone.h"
#include "pages/SummerSimPage.h"
#include "pages/WinterSimPage.h"
#include "simulation/SummerSim.h"
#include "simulation/WinterSim.h"
#include "ui/DateTimeCtrl.h"
#include "ui/Edit.h"
#include "ui/ItemsCtrl.h"
#include "ui/TabCtrl.h"

#include "EditingFixture.h"

#include <filesystem>

namespace app_test {
namespace TERVAK_TEST_UNIT {
namespace {

using namespace DesignDayControl;
using namespace SimPageControl;

// The fixture imports an example project, picks its summer run, its winter run and its zones out
// of the project's children, and clears the modified flag. A test opens a run's page, drives the
// controls by id, leaves by choosing the project, and only then reads the values off the run,
// because leaving is what stores them. The start temperature buttons are the exception, as they
// write to the zones at once. Leaving with `true` lets the page check its values and refuse, while
// `false` drops them.
constexpr int kSimulationTab = 0;
constexpr int kComfortTab = 1;
constexpr int kClimateTab = 2;

class DesignDayPagesTest : public EditingTest {
protected:
    // The import is checked with EXPECT because googletest's ASSERT macros return from the
    // function, which a constructor does not allow. A failed import is therefore recorded, but the
    // test goes on.
    DesignDayPagesTest() {
        EXPECT_TRUE(Document().ImportXml(
            (std::filesystem::path(TERVAK_SOURCE_DIR) / "examples" / "to-soner.xml").string()));
        // The zones are collected in the order of the project's children. The zone tests rely on
        // it, as they take item 1 of the page's list to be `zones[1]`.
        for (const auto& child : Project().GetChildren()) {
            if (auto* found = dynamic_cast<CSummerSim*>(child.get())) {
                summer = found;
            } else if (auto* other = dynamic_cast<CWinterSim*>(child.get())) {
                winter = other;
            } else if (child->GetType() == ElementType::Zone) {
                zones.push_back(static_cast<CZone*>(child.get()));
            }
        }
        // Cleared after the import, so that a later `IsModified` speaks of the test's own edits
        // only.
        Document().SetModifiedFlag(false);
    }
    // The driver is bound to the page that is current at the call, so each step builds a new one
    // instead of keeping one across a change of page.
    CUserDriver User() { return CUserDriver(test.Ui(), *View().GetCurrentPage()); }
    std::string Text(int id) { return User().Find(id).GetWindowText(); }
    // Types `text` into `id` on `tab` and leaves the page; true when the page let it go.
    bool TypeAndLeave(int tab, int id, const std::string& text) {
        User().SelectTab(kTabs, tab);
        User().Type(id, text);
        // `true` has the page check and store its values first. On a refusal the page stays and
        // the result is false.
        return View().ShowItem(&Project(), true);
    }
    // Gives an empty text before the first message, so a missing message fails the comparison
    // instead of calling `back()` on an empty vector.
    std::string LastMessage() { return test.Messages().empty() ? std::string() : test.Messages().back(); }

    // The runs and zones belong to the project's tree; the fixture only points at them.
    CSummerSim* summer = nullptr;
    CWinterSim* winter = nullptr;
    std::vector<CZone*> zones;
};

TEST_F(DesignDayPagesTest, EveryValueOfTheSummerPageReachesTheRun) {
    Choose(*summer);
    // Control 1111 holds the run's name, as the check of `GetNameText` below shows.
    User().Type(1111, "Sommer 2");
    User().Click(kHoliday);
    User().Click(kNoPowerLimit);
    User().Slide(kDaysSlider, 7);
    // Days count from 0 at 1 January, so 151 is 1 June and 180 is 30 June.
    User().Slide(kDateSlider, 180);
    EXPECT_EQ(Text(kDateText), "30. juni");
    User().SelectTab(kTabs, kComfortTab);
    User().Type(kClothing, "0,7");
    User().Type(kActivity, "1,4");
    User().SelectTab(kTabs, kClimateTab);
    // Clicked before the values are typed, since fields such as `kCO2` are greyed while the
    // climate source is chosen.
    User().Click(kTypedClimate);
    const std::pair<int, const char*> typed[] = {
        {kTransmissivity, "0,8"},
        {kWindSpeed, "3,5"},
        {kGroundReflectance, "0,25"},
        {kCO2, "420"},
        {CSummerSimPage::kMaxTemperature, "28,5"},
        {CSummerSimPage::kMinTemperature, "16,5"},
        {CSummerSimPage::kWaterContent, "11"},
    };
    for (const auto& [id, text] : typed) {
        User().Type(id, text);
    }
    // Only the time of day comes back from the picker: 15:45 is stored as 15 + 45/60 = 15.75
    // hours.
    User().SetPicker(kMaxTemperatureTime, CTime::FromLocal(2000, 1, 1, 15, 45, 0));
    User().SelectTab(kTabs, 4);
    // Toggling must give 0 below, so this relies on the example having result 2 switched on.
    User().ToggleCheckListItem(kResults, 2);
    Choose(Project());

    EXPECT_EQ(summer->GetNameText(), "Sommer 2");
    EXPECT_EQ(summer->GetDayType(), 1);
    EXPECT_EQ(summer->GetNoPowerLimit(), 1);
    EXPECT_EQ(summer->GetNumberOfDays(), 7);
    EXPECT_EQ(summer->GetDayOfYear(), 180);
    EXPECT_FLOAT_EQ(summer->GetClothing(), 0.7f);
    EXPECT_FLOAT_EQ(summer->GetMetabolism(), 1.4f);
    EXPECT_EQ(summer->GetClimateType(), 1);
    EXPECT_FLOAT_EQ(summer->GetTransmissivity(), 0.8f);
    EXPECT_FLOAT_EQ(summer->GetWind(), 3.5f);
    EXPECT_FLOAT_EQ(summer->GetGroundReflection(), 0.25f);
    EXPECT_FLOAT_EQ(summer->GetCO2(), 420.0f);
    EXPECT_FLOAT_EQ(summer->GetOwnMaxTemp(), 28.5f);
    EXPECT_FLOAT_EQ(summer->GetOwnMinTemp(), 16.5f);
    EXPECT_FLOAT_EQ(summer->GetWaterExtAir(), 11.0f);
    EXPECT_FLOAT_EQ(summer->GetMaxTemperatureHour(), 15.75f);
    EXPECT_EQ(summer->GetResultFlags()[2], 0);
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(DesignDayPagesTest, EveryValueOfTheWinterPageReachesTheRun) {
    // The run starts with the option off and another value, so both the click and the typed 6,5
    // have to change something to pass.
    winter->SetConstantGains(0, 3.0f);
    winter->SetNoSun(0);
    Choose(*winter);
    // The option comes first because its value field is greyed while it is off.
    User().Click(CWinterSimPage::kFixedGainsOn);
    User().Type(CWinterSimPage::kFixedGains, "6,5");
    User().Click(CWinterSimPage::kWithoutSun);
    User().SelectTab(kTabs, kClimateTab);
    // The page takes a mean and an amplitude, but the run keeps a minimum and a maximum: -25 - 3.5
    // = -28.5 and -25 + 3.5 = -21.5.
    User().Type(CWinterSimPage::kMeanTemperature, "-25");
    User().Type(CWinterSimPage::kAmplitude, "3,5");
    User().Type(CWinterSimPage::kWaterContent, "0,5");
    // Switching to the climate source after typing shows that the typed temperatures are still
    // stored, although the run ends with climate type 0.
    User().Click(kClimateSource);
    User().SelectTab(kTabs, 4);
    User().ToggleCheckListItem(kResults, 12);
    Choose(Project());

    EXPECT_EQ(winter->GetConstantGainsOption(), 1);
    EXPECT_FLOAT_EQ(winter->GetConstantInternalGain(), 6.5f);
    EXPECT_EQ(winter->IsWithoutSun(), 1);
    EXPECT_FLOAT_EQ(winter->GetOwnMinTemp(), -28.5f);
    EXPECT_FLOAT_EQ(winter->GetOwnMaxTemp(), -21.5f);
    EXPECT_FLOAT_EQ(winter->GetWaterExtAir(), 0.5f);
    EXPECT_EQ(winter->GetClimateType(), 0);
    EXPECT_EQ(winter->GetResultFlags()[12], 0);
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(DesignDayPagesTest, UnchangedPagesLeaveTheRunsAndTheDocumentAsTheyWere) {
    // The casts give the braced list one element type, which two different pointer types would
    // not.
    for (CSimPage* run : {static_cast<CSimPage*>(summer), static_cast<CSimPage*>(winter)}) {
        std::string before;
        // The run's whole written text is compared, so a value that shifts in the round trip
        // through the page shows up even if no getter is checked for it.
        run->WriteText(before);
        Choose(*run);
        // The climate tab is opened too, so that merely looking at its values must not count as an
        // edit.
        User().SelectTab(kTabs, kClimateTab);
        Choose(Project());
        std::string after;
        run->WriteText(after);
        EXPECT_EQ(after, before);
    }
    EXPECT_FALSE(Document().IsModified());
}

// Bounds are accepted and values just past them refused with the label; greyed values too.
TEST_F(DesignDayPagesTest, ValuesOutsideTheirRangesAreRefusedWithTheirLabel) {
    struct Case {
        bool summerPage;
        int tab;
        int id;
        const char* text;
        const char* label; // empty: accepted
    };
    // Pairs such as 25,0 and 25,1 pin a limit from both sides; the other rows test one side, like
    // 199 just under the lowest CO2 value.
    const Case cases[] = {
        {true, kClimateTab, kWindSpeed, "25,0", ""},
        {true, kClimateTab, kWindSpeed, "25,1", "Vindhastighet"},
        {true, kClimateTab, kCO2, "199", "CO2 konsentrasjon [PPM]"},
        {true, kClimateTab, kCO2, "1000", ""},
        {true, kClimateTab, CSummerSimPage::kMinTemperature, "-80,1", "Minimum utetemperatur"},
        {true, kClimateTab, kTransmissivity, "1,01", "Transmissivitet atmosfære"},
        {true, kComfortTab, kClothing, "10,1", "Bekledning [clo]"},
        {true, kComfortTab, kActivity, "20", ""},
        {false, kClimateTab, CWinterSimPage::kAmplitude, "20,1", "Døgnamplitude utetemperatur"},
        {false, kClimateTab, CWinterSimPage::kWaterContent, "-0,1", "Vanndampinnhold [g/kg]"},
        {false, kSimulationTab, CWinterSimPage::kFixedGains, "500", ""},
    };
    // The fixed gains and the summer page's own climate values are switched on here, so that their
    // fields can be typed into.
    winter->SetConstantGains(1, 3.0f);
    summer->SetClimateType(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.id));
        // Shown anew for each case, because the case before ended on the project. The casts give
        // both branches of the conditional one type.
        View().ShowItem(c.summerPage ? static_cast<CInputPage*>(summer) : static_cast<CInputPage*>(winter),
                        true);
        // Counted after the page is shown, so that only messages from leaving it are measured.
        const std::size_t shown = test.Messages().size();
        const bool accepted = *c.label == '\0';
        EXPECT_EQ(TypeAndLeave(c.tab, c.id, c.text), accepted);
        if (accepted) {
            EXPECT_EQ(test.Messages().size(), shown);
            continue;
        }
        // The label is looked for inside the message, so the wording around it may change freely.
        EXPECT_NE(LastMessage().find(c.label), std::string::npos) << LastMessage();
        // Leaves without storing, which drops the refused text; with `true` the page would refuse
        // again and the next case could not begin.
        View().ShowItem(&Project(), false);
    }
}

TEST_F(DesignDayPagesTest, GreyedValuesAreStillCheckedAndTheFirstInvalidOneIsNamed) {
    Choose(*summer);
    User().SelectTab(kTabs, kClimateTab);
    EXPECT_FALSE(User().Find(kCO2).IsWindowEnabled());
    // A user cannot type into a greyed field, so the text is set directly on the control.
    static_cast<CEdit&>(User().Find(kCO2)).SetWindowText("50");
    static_cast<CEdit&>(User().Find(CSummerSimPage::kMinTemperature)).SetWindowText("-90");
    EXPECT_FALSE(View().ShowItem(&Project(), true));
    // Both values are out of range and the CO2 value was set first, yet the minimum temperature is
    // named: the page's own order of checking decides, not the order of entry.
    EXPECT_NE(LastMessage().find("Minimum utetemperatur"), std::string::npos);
    View().ShowItem(&Project(), false);

    // With the option off the gains field is greyed, which sets up the same check on the winter
    // page.
    winter->SetConstantGains(0, 3.0f);
    View().ShowItem(winter, true);
    EXPECT_FALSE(User().Find(CWinterSimPage::kFixedGains).IsWindowEnabled());
    static_cast<CEdit&>(User().Find(CWinterSimPage::kFixedGains)).SetWindowText("501");
    static_cast<CEdit&>(User().Find(CWinterSimPage::kAmplitude)).SetWindowText("21");
    EXPECT_FALSE(View().ShowItem(&Project(), true));
    EXPECT_NE(LastMessage().find("Døgnamplitude utetemperatur"), std::string::npos);
    // Once the amplitude is valid, the greyed 501, just above the limit of 500, is the next value
    // to be refused. One invalid value must not hide another for good.
    static_cast<CEdit&>(User().Find(CWinterSimPage::kAmplitude)).SetWindowText("2");
    EXPECT_FALSE(View().ShowItem(&Project(), true));
    EXPECT_NE(LastMessage().find("Fast verdi for internlaster"), std::string::npos);
}

TEST_F(DesignDayPagesTest, TheDateTextIsTheDayFollowedByTheMonth) {
    // February has 28 days here, so 58 is its last day (31 + 27) and 59 is 1 March. Days outside 0
    // to 364 are clamped: -5 gives the first day and 400 the last.
    const std::pair<int, const char*> cases[] = {
        {0, "1. januar"},      {58, "28. februar"}, {59, "1. mars"},       {200, "20. juli"},
        {364, "31. desember"}, {-5, "1. januar"},   {400, "31. desember"},
    };
    for (const auto& [day, text] : cases) {
        SCOPED_TRACE(day);
        EXPECT_EQ(DayOfYearText(day), text);
    }
}

TEST_F(DesignDayPagesTest, TheClimateSourceAndTheFixedGainsEnableTheirControls) {
    Choose(*summer);
    User().SelectTab(kTabs, kClimateTab);
    const int typed[] = {kCO2, CSummerSimPage::kMaxTemperature, kMaxTemperatureTime, 1264};
    // Both sources are clicked in turn, so the controls have to switch over and back rather than
    // just start in the right state.
    for (int source : {kTypedClimate, kClimateSource}) {
        SCOPED_TRACE(source);
        User().Click(source);
        for (int id : typed) {
            EXPECT_EQ(User().Find(id).IsWindowEnabled(), source == kTypedClimate) << id;
        }
        // This control works the other way round: it is enabled only with the climate source.
        EXPECT_EQ(User().Find(CSummerSimPage::kN20).IsWindowEnabled(), source == kClimateSource);
    }
    winter->SetConstantGains(0, 3.0f);
    Choose(*winter);
    User().SelectTab(kTabs, kSimulationTab);
    User().Click(CWinterSimPage::kFixedGainsOn);
    EXPECT_TRUE(User().Find(CWinterSimPage::kFixedGains).IsWindowEnabled());
    // The click alone marks the page as modified, before anything is stored in the run.
    EXPECT_TRUE(View().GetCurrentPage()->IsModified());
}

TEST_F(DesignDayPagesTest, TheSetButtonsWriteTheStartTemperatureIntoTheZonesAtOnce) {
    Choose(*winter);
    User().Type(kStartTemperature, "21,5");
    User().Click(kSetAllZones);
    // The list's text is renewed by the button itself, with a decimal comma.
    EXPECT_EQ(User().Find<CComboBox>(kZones).GetLBText(0), "Kontorer: 21,5°C");
    for (CZone* zone : zones) {
        // The winter page writes the start temperature at index 1; index 0 must keep its own
        // value.
        EXPECT_FLOAT_EQ(zone->GetStartTemperature(1), 21.5f);
        EXPECT_NE(zone->GetStartTemperature(0), 21.5f);
    }
    // The page has not been left yet, so it is the button that marks the document.
    EXPECT_TRUE(Document().IsModified());

    User().Choose(kZones, 1);
    User().Type(kStartTemperature, "18");
    User().Click(kSetSelectedZone);
    EXPECT_FLOAT_EQ(zones[1]->GetStartTemperature(1), 18.0f);
    EXPECT_FLOAT_EQ(zones[0]->GetStartTemperature(1), 21.5f);
    // The item's text changes with the temperature, but the selection must survive it, or the next
    // click would set another zone.
    EXPECT_EQ(User().Find<CComboBox>(kZones).GetCurSel(), 1);

    // -51 is refused with the field's label, and the zones keep the 21,5 from the first click.
    User().Type(kStartTemperature, "-51");
    User().Click(kSetAllZones);
    EXPECT_NE(LastMessage().find("Romtemperatur ved simuleringsstart"), std::string::npos);
    EXPECT_FLOAT_EQ(zones[0]->GetStartTemperature(1), 21.5f);
}

// Stored runs may hold more days than the slider reaches; the count stays until the slider moves.
TEST_F(DesignDayPagesTest, MoreDaysThanTheSliderReachesAreKeptUntilItMoves) {
    summer->SetNumberOfDays(25);
    Choose(*summer);
    EXPECT_EQ(Text(kDaysText), "25");
    // Editing another field makes the page store its values, so the 25 days have to come through a
    // real save and not just an untouched page.
    User().Type(1111, "Sommer 25");
    Choose(Project());
    EXPECT_EQ(summer->GetNumberOfDays(), 25);
    Choose(*summer);
    User().Slide(kDaysSlider, 4);
    Choose(Project());
    EXPECT_EQ(summer->GetNumberOfDays(), 4);
}

TEST_F(DesignDayPagesTest, TheSummerPageShowsTenResultsAndTheEleventhFlagPassesThrough) {
    // The list shows flags 0 to 9, so flag 10 can only be set on the run directly.
    summer->SetResultFlag(10, 0);
    Choose(*summer);
    User().SelectTab(kTabs, 4);
    EXPECT_EQ(User().Find<CCheckListBox>(kResults).GetCount(), 10);
    // Changing a visible flag makes the page write its results back. Flag 10 must still be 0
    // afterwards, which fails if the hidden flag is reset on the way.
    User().ToggleCheckListItem(kResults, 0);
    Choose(Project());
    EXPECT_EQ(summer->GetResultFlags()[0], 0);
    EXPECT_EQ(summer->GetResultFlags()[10], 0);
    Choose(*winter);
    EXPECT_EQ(User().Find<CCheckListBox>(kResults).GetCount(), 13);
}

// A new project has no zones: the page keeps its own start temperature and the buttons change nothing.
TEST_F(EditingTest, WithoutZonesTheZoneListIsEmptyAndTheSetButtonsChangeNothing) {
    CWinterSim& run = CWinterSim::Create(&Document(), Project());
    // `Choose` selects by tree item, and the run made directly through `Create` gets its item
    // here.
    Document().RebuildTree();
    Choose(run);
    // Cleared after the run is made, as only the two buttons are under test.
    Document().SetModifiedFlag(false);
    CUserDriver user(test.Ui(), *View().GetCurrentPage());
    EXPECT_EQ(user.Find<CComboBox>(kZones).GetCount(), 0);
    EXPECT_EQ(user.Find(kStartTemperature).GetWindowText(), "19,0");
    user.Click(kSetSelectedZone);
    user.Click(kSetAllZones);
    EXPECT_FALSE(Document().IsModified());
    EXPECT_TRUE(test.Messages().empty());
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace app_test
