// The heating page: the round trip, the power shown, the summer tab, the notes, global changes,
// standard values and difference frames.
#include "ZoneChildPageFixture.h"

#include "pages/HeatingPage.h"
#include "services/Heating.h"

#include <functional>

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Control ids of the page. The tests use them to read, type into and click the fields.
constexpr int kSummerStrategy = 1501;
constexpr int kCapacity = 1112;
constexpr int kPowerText = 1609;
constexpr int kWaterBorne = 1979;
constexpr int kSupplyTemp = 1990;
constexpr int kSetPointOn = 1411;
constexpr int kSetPointOff = 1326;
constexpr int kSummerSetPointOn = 1412;
constexpr int kFirstMonth = 1483;
constexpr int kScheduleNote = 2105;
constexpr int kSetPointNote = 2106;

class HeatingPageTest : public ZoneChildPageTest {
protected:
    // `heating` is added before the building type is set. The type decides the category whose
    // standard values GetNormHeatingValues returns, so tests that compare with the standard depend
    // on it.
    HeatingPageTest() : heating(Add<CHeating>("Oppvarming")) { project->SetBuildingType(3); }
    // The page's `values` are its working copy, apart from the element's own until the page hands
    // them back.
    CHeatingPage& Page() { return static_cast<CHeatingPage&>(view.GetPage(ElementType::Heating)); }
    // The element's values with its schedule set to the category's standard.
    void SetNormative(CHeating& element) {
        const CNormHeatingValues norm = project->GetNormHeatingValues();
        // Starts from the element's present values, so the summer values and the unit keep theirs.
        CHeatingValues values = element.GetValues();
        values.setPointOn = norm.setPointOn;
        values.setPointOff = norm.setPointOff;
        values.schedule = norm.schedule;
        element.SetValues(values);
    }

    CHeating& heating;
};

TEST_F(HeatingPageTest, ShowingSwitchingATabAndLeavingKeepsEveryValue) {
    CHeatingValues values = heating.GetValues();
    values.summerStrategy = 1;
    // Months count from 0: 5 is shown as "Juni" and 7 as "August".
    values.firstSummerMonth = 5;
    values.lastSummerMonth = 7;
    values.setPointOn = 20.5f;
    values.setPointOff = 17.5f;
    values.summerSetPointOn = 19.5f;
    values.summerSetPointOff = 15.5f;
    // The numbers differ from one another, as do the set points above, so two members swapped on
    // the way through the page would show in the comparison at the end.
    values.unit = {75.5f, 0.6f, 1, 55.0f, 45.0f, 0.35f};
    FillSchedule(values.schedule, 6.25f, 17.75f);
    FillSchedule(values.summerSchedule, 8, 15);
    heating.SetValues(values);
    Show(heating);
    EXPECT_EQ(Text(1484), "Juni");
    EXPECT_EQ(Text(1485), "August");
    // The element's values changed behind the page: a tab switch alone hands the page's back.
    heating.SetValues(CHeatingValues{});
    User().SelectTab(kTabs, 2);
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(heating.GetValues(), values);
    // The page object outlives being left and remembers its tab.
    EXPECT_EQ(Page().GetCurrentTab(), 2);
}

TEST_F(HeatingPageTest, TheMaximumPowerShowsInKilowattsAbove5000Watts) {
    struct Case {
        float area;
        const char* typed;
        const char* shown;
    };
    // The power is floor area times the typed value: 60 × 100 = 6000 W shows as "6,0 kW" and 60 ×
    // 80 as "4800 W". Exactly 5000 W still shows in watts. The typed 9000 is not used in the
    // product: 2400 W over 60 is 40 for each unit of area.
    const Case cases[] = {
        {60, "100", "6,0 kW"}, {60, "80", "4800 W"}, {50, "100", "5000 W"}, {60, "9000", "2400 W"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SetFloorArea(c.area);
        Show(heating);
        User().Type(kCapacity, c.typed);
        EXPECT_EQ(Text(kPowerText), c.shown);
        // Leaves the page, so the next case shows it anew with its own floor area.
        Show(*project);
    }
}

TEST_F(HeatingPageTest, TheSummerTabIsDisabledWithoutTheStrategyYetStillChecked) {
    Show(heating);
    User().SelectTab(kTabs, 2);
    for (int id : {kSummerSetPointOn, kFirstMonth, 1883, 2104}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    // This control is hidden without the strategy, not merely disabled.
    EXPECT_FALSE(Shown(2104));
    User().Click(kSummerStrategy);
    EXPECT_TRUE(Enabled(kSummerSetPointOn));
    EXPECT_TRUE(Shown(2104));
    // Typed while the field is enabled, then the strategy is switched off again. The disabled
    // field still holds 200, above the upper limit of 100, so leaving is refused with the range
    // message.
    User().Type(kSummerSetPointOn, "200");
    User().Click(kSummerStrategy);
    EXPECT_FALSE(Enabled(kSummerSetPointOn));
    EXPECT_FALSE(Leaves());
    EXPECT_EQ(TakeMessage(), RangeMessage("Settpunkttemperatur i driftstiden (sommer)", "-20,000 - 100,000"));
}

TEST_F(HeatingPageTest, ASupplyTemperatureBelowTheTypingRangeIsTakenOnLeaving) {
    Show(heating);
    EXPECT_FALSE(Enabled(kSupplyTemp));
    User().Click(kWaterBorne);
    EXPECT_TRUE(Enabled(kSupplyTemp));
    User().Type(kSupplyTemp, "-10");
    // While typing, the page works with 12 instead of the -10 in the field. Leaving applies a
    // wider range and stores the -10 itself.
    EXPECT_EQ(Page().values.unit.supplyTemp, 12.0f);
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(heating.GetValues().unit.supplyTemp, -10.0f);
    EXPECT_EQ(heating.GetValues().unit.waterBorne, 1);
}

TEST_F(HeatingPageTest, TheNotesShowWhereScheduleOrSetPointsLeaveTheCategorysValues) {
    SetNormative(heating);
    Show(heating);
    User().SelectTab(kTabs, 1);
    EXPECT_FALSE(Shown(kScheduleNote));
    EXPECT_FALSE(Shown(kSetPointNote));
    // The page is left before the element is changed behind it, so showing it again loads the
    // changed schedule.
    Show(*project);
    CHeatingValues values = heating.GetValues();
    // Flips a single slot, whichever way the standard has it: one differing slot is enough for the
    // note.
    values.schedule[40] = values.schedule[40] != 0 ? 0 : 1;
    heating.SetValues(values);
    Show(heating);
    EXPECT_TRUE(Shown(kScheduleNote));
    EXPECT_TRUE(Shown(2237));
    EXPECT_FALSE(Shown(kSetPointNote));
    const float normOn = project->GetNormHeatingValues().setPointOn;
    // Typed with two decimals, since one decimal would round the difference of 0.01 away.
    User().Type(kSetPointOn, FormatFloatComma(normOn + 0.01f, 2));
    EXPECT_TRUE(Shown(kSetPointNote));
    // The differences remain, but the notes belong to tab 1 and disappear with it.
    User().SelectTab(kTabs, 0);
    EXPECT_FALSE(Shown(kScheduleNote));
    EXPECT_FALSE(Shown(kSetPointNote));
}

TEST_F(HeatingPageTest, AGlobalChangeOfTheOperatingTimeRewritesOnlyTheExactPeriod) {
    struct Case {
        float start;
        float end;
        bool replaced;
    };
    // Only 7 to 17 matches at both ends. The second case ends a quarter of an hour early, the
    // third starts an hour early, and both must stay as they are.
    for (const Case c : {Case{7, 17, true}, Case{7, 16.75f, false}, Case{6, 17, false}}) {
        SCOPED_TRACE(c.end);
        CHeatingValues values = heating.GetValues();
        FillSchedule(values.schedule, c.start, c.end);
        // The summer schedule has exactly the period searched for, so its survival shows that the
        // change passes it by.
        FillSchedule(values.summerSchedule, 7, 17);
        heating.SetValues(values);
        Show(heating);
        // The last four arguments are pairs of old and new: start 7 becomes 6, end 17 becomes 18.
        view.ReplaceValueOnPage(0, 4, nullptr, nullptr, 7, 6, 17, 18);
        EXPECT_EQ(ScheduleMatchesPeriod(Page().values.schedule, 6, 18) != 0, c.replaced);
        EXPECT_EQ(Page().IsModified(), c.replaced);
        ASSERT_TRUE(Leaves());
        EXPECT_EQ(ScheduleMatchesPeriod(heating.GetValues().summerSchedule, 7, 17), 1);
    }
}

TEST_F(HeatingPageTest, AGlobalChangeReplacesMatchingSetPointsAndCapacityButNoSummerValue) {
    CHeatingValues values = heating.GetValues();
    values.setPointOn = 21;
    values.setPointOff = 19;
    // The same 21 as the ordinary set point, so a replacement that reached the summer value would
    // show.
    values.summerSetPointOn = 21;
    values.unit.capacity = 50;
    heating.SetValues(values);
    Show(heating);
    view.ReplaceValueOnPage(0, 2, nullptr, nullptr, 21, 22, 0, 0);
    view.ReplaceValueOnPage(0, 3, nullptr, nullptr, 50, 60, 0, 0);
    // The set point outside operating hours is 19 and equals the value searched for, yet this call
    // must leave it alone.
    view.ReplaceValueOnPage(4, 2, nullptr, nullptr, 19, 23, 0, 0);
    EXPECT_EQ(Text(kSetPointOn), "22,0");
    EXPECT_EQ(Text(kSetPointOff), "19,0");
    EXPECT_EQ(Text(kCapacity), "60,0");
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(heating.GetValues().setPointOn, 22.0f);
    EXPECT_EQ(heating.GetValues().summerSetPointOn, 21.0f);
    EXPECT_EQ(heating.GetValues().unit.capacity, 60.0f);
}

TEST_F(HeatingPageTest, StandardValuesTakeTheCategorysSetPointsAndHoursAndEndTheSummerStrategy) {
    CHeatingValues values = heating.GetValues();
    values.summerStrategy = 1;
    values.setPointOn = 18.5f;
    FillSchedule(values.schedule, 0, 3);
    heating.SetValues(values);
    Show(heating);
    view.SetNormativeValuesOnPage();
    const CNormHeatingValues norm = project->GetNormHeatingValues();
    // The two fields are filled with different precision: this one without decimals, the next with
    // one.
    EXPECT_EQ(Text(kSetPointOn), FormatFloatComma(norm.setPointOn, 0));
    EXPECT_EQ(Text(kSetPointOff), FormatFloatComma(norm.setPointOff, 1));
    EXPECT_EQ(User().Find<CButton>(kSummerStrategy).GetCheck(), 0);
    User().SelectTab(kTabs, 1);
    // The schedule now equals the category's, so its note has no reason to show.
    EXPECT_FALSE(Shown(kScheduleNote));
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(heating.GetValues().schedule, norm.schedule);
    EXPECT_EQ(heating.GetValues().summerStrategy, 0);
}

TEST_F(HeatingPageTest, AMeasureCopyShowsAFrameWhereItDiffersOnThatTabOnly) {
    // Each case gives a change to the copy, the frame it should bring (0 for none) and that
    // frame's tab. The strategy's frame has -1, as it is not bound to one tab. A set point changed
    // by 0.04 brings no frame, nor do summer hours without the strategy or a supply temperature
    // without water.
    const CopyFrame<CHeatingValues> cases[] = {
        {"none", [](CHeatingValues&) {}, 0, 0},
        {"summer strategy", [](CHeatingValues& v) { v.summerStrategy = 1; }, 2575, -1},
        {"set point below the decimal", [](CHeatingValues& v) { v.setPointOn += 0.04f; }, 0, 0},
        {"set point", [](CHeatingValues& v) { v.setPointOn += 0.5f; }, 2576, 1},
        {"set point outside", [](CHeatingValues& v) { v.setPointOff += 1; }, 2585, 1},
        {"hours", [](CHeatingValues& v) { v.schedule[3] = 1 - v.schedule[3]; }, 2557, 1},
        {"summer hours without the strategy", [](CHeatingValues& v) { v.summerSchedule[3] = 1; }, 0, 0},
        {"capacity", [](CHeatingValues& v) { v.unit.capacity += 1; }, 2577, 0},
        {"convective share", [](CHeatingValues& v) { v.unit.convectiveShare += 0.05f; }, 2578, 0},
        {"water-borne", [](CHeatingValues& v) { v.unit.waterBorne = 1; }, 2582, 0},
        {"supply without water", [](CHeatingValues& v) { v.unit.supplyTemp += 5; }, 0, 0},
    };
    const int frames[] = {2575, 2576, 2585, 2557, 2588, 2589, 2584, 2583, 2577, 2578, 2582, 2579, 2580, 2581};
    ExpectCopyFrames(heating, cases, frames, 4);
}

TEST_F(HeatingPageTest, SummerFramesFollowTheStrategyOfTheCopy) {
    CHeatingValues values = heating.GetValues();
    values.summerStrategy = 1;
    heating.SetValues(values);
    // The original already has the strategy on, so the copy starts with it and differs only in
    // what is changed here.
    CHeating& copy = AddCopy(heating, [](CHeating& h) {
        CHeatingValues v = h.GetValues();
        v.lastSummerMonth = 10;
        v.summerSetPointOff += 2;
        v.unit.waterBorne = 1;
        h.SetValues(v);
    });
    const int frames[] = {2588, 2589, 2584, 2583};
    Show(copy);
    User().SelectTab(kTabs, 2);
    for (int frame : frames) {
        // Two of the copy's summer values differ, so two of the four summer frames show.
        EXPECT_EQ(Shown(frame), frame == 2589 || frame == 2584) << frame;
    }
    // Switching the strategy off on the copy hides the summer frames although the values still
    // differ. The strategy itself now differs from the original, which brings up frame 2575.
    User().Click(kSummerStrategy);
    for (int frame : frames) {
        EXPECT_FALSE(Shown(frame)) << frame;
    }
    EXPECT_TRUE(Shown(2575));
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
