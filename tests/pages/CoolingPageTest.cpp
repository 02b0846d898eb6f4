// The cooling page: the round trip, the power shown, the notes, the mode radios, refusals,
// standard values and difference frames.
#include "ZoneChildPageFixture.h"

#include "pages/CoolingPage.h"
#include "services/Cooling.h"

#include <functional>

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Checks the cooling page against the CCoolingValues of one cooling element. A test sets the
// values, shows the page, acts on its controls and then reads the texts, the visible notes or,
// after leaving, the element. Typed numbers reach the page's own values at once but the element
// only on a leave that is accepted. Notes and frames belong to a tab, so the tests select the
// right one before they look.
constexpr int kAirControl = 2653;
constexpr int kOperativeControl = 2654;
constexpr int kSetPoint = 1110;
constexpr int kCapacity = 1112;
constexpr int kPowerText = 1607;
constexpr int kPumpPower = 1320;
constexpr int kWaterBorne = 1980;
constexpr int kNoCoolingOnHolidays = 1241;
constexpr int kMonthWindow = 1799;
constexpr int kStart = 1210;
constexpr int kStartText = 1217;
constexpr int kStop = 1636;
constexpr int kStopText = 1638;
constexpr int kSetPointNote = 2105;
constexpr int kScheduleNote = 2104;

class CoolingPageTest : public ZoneChildPageTest {
protected:
    CoolingPageTest() : cooling(Add<CCooling>("Kjøling")) {}
    // The cast is unchecked and relies on the view keeping a CCoolingPage under this element type.
    CCoolingPage& Page() { return static_cast<CCoolingPage&>(view.GetPage(ElementType::Cooling)); }

    CCooling& cooling;
};

TEST_F(CoolingPageTest, ShowingSwitchingATabAndLeavingKeepsEveryValue) {
    CCoolingValues values = cooling.GetValues();
    values.operativeControl = 1;
    values.setPoint = 23.5f;
    values.unit = {55.5f, 0.7f, 1, 14.5f, 18.5f, 0.45f};
    values.noCoolingOnHolidays = 1;
    values.monthWindow = 1;
    // Months count from 0, so 4 is May and 9 is October.
    values.startMonth = 4;
    values.stopMonth = 9;
    FillSchedule(values.schedule, 7.25f, 18.5f);
    cooling.SetValues(values);
    Show(cooling);
    EXPECT_EQ(Text(kStartText), "1. mai");
    EXPECT_EQ(Text(kStopText), "1. oktober");
    // The element is reset behind the open page. The final comparison can therefore hold only if
    // leaving writes back every value the page took in when it was shown.
    cooling.SetValues(CCoolingValues{});
    User().SelectTab(kTabs, 1);
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(cooling.GetValues(), values);
}

TEST_F(CoolingPageTest, TheSlidersNameTheFirstDayOfTheirMonth) {
    Show(cooling);
    User().SelectTab(kTabs, 1);
    // The sliders are disabled until the month window is checked.
    User().Click(kMonthWindow);
    User().Slide(kStart, 11);
    // The stop may come before the start: a window from December to January is stored as 11 and 0.
    User().Slide(kStop, 0);
    EXPECT_EQ(Text(kStartText), "1. desember");
    EXPECT_EQ(Text(kStopText), "1. januar");
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(cooling.GetValues().startMonth, 11);
    EXPECT_EQ(cooling.GetValues().stopMonth, 0);
}

TEST_F(CoolingPageTest, ThePowerShowsInKilowattsAbove5000Watts) {
    struct Case {
        float area;
        const char* shown;
    };
    // At 100 W per square metre, 60 m² needs 6000 W, which is shown in kilowatts, and 40 m² needs
    // 4000 W, which stays in watts.
    for (const Case c : {Case{60, "6,0 kW"}, Case{40, "4000 W"}}) {
        SCOPED_TRACE(c.shown);
        SetFloorArea(c.area);
        Show(cooling);
        User().Type(kCapacity, "100");
        EXPECT_EQ(Text(kPowerText), c.shown);
        // Leaves the page so that the next pass shows it again with the new floor area.
        Show(*project);
    }
}

TEST_F(CoolingPageTest, TheSetPointNoteHidesExactlyAt22Degrees) {
    Show(cooling);
    for (const char* typed : {"22,0", "22,1", "21,99", "22"}) {
        SCOPED_TRACE(typed);
        User().Type(kSetPoint, typed);
        // The expectation is taken from the number the page has read, so the test does not presume
        // how the typed text is converted.
        EXPECT_EQ(Shown(kSetPointNote), Page().values.setPoint != 22.0f);
        EXPECT_EQ(Shown(2237), Shown(kSetPointNote));
    }
    // The loop ended on 22, which hides the note, so another value has to bring it back before the
    // tab is switched.
    User().Type(kSetPoint, "22,1");
    EXPECT_TRUE(Shown(kSetPointNote));
    User().SelectTab(kTabs, 1);
    EXPECT_FALSE(Shown(kSetPointNote));
}

TEST_F(CoolingPageTest, ThePumpPowerOutsideItsLeaveRangeBlocksLeaving) {
    Show(cooling);
    User().Type(kPumpPower, "0,05");
    // Typing does not enforce the range: 0.05 is taken into the page's values, and only leaving
    // refuses it.
    EXPECT_EQ(Page().values.unit.pumpPower, 0.05f);
    EXPECT_FALSE(Leaves());
    EXPECT_EQ(TakeMessage(), RangeMessage("Spesifikk pumpeeffekt", "0,100 - 1,000"));
    EXPECT_TRUE(HasFocus(kPumpPower));
    EXPECT_NE(cooling.GetValues().unit.pumpPower, 0.05f);
}

TEST_F(CoolingPageTest, OnlyAChangedModeMarksThePage) {
    CCoolingValues values = cooling.GetValues();
    // Fixes the starting mode at 0, air control, so that the first click below picks the radio
    // that is already set.
    values.operativeControl = 0;
    cooling.SetValues(values);
    Show(cooling);
    User().Click(kAirControl);
    EXPECT_FALSE(Page().IsModified());
    User().Click(kOperativeControl);
    EXPECT_TRUE(Page().IsModified());
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(cooling.GetValues().operativeControl, 1);
}

TEST_F(CoolingPageTest, CheckBoxesEnableTheirControlsAndTheScheduleNoteFollowsThem) {
    CCoolingValues values = cooling.GetValues();
    values.unit.waterBorne = 0;
    // A full schedule gives the note no reason to show, which leaves the check boxes as its only
    // triggers in this test.
    values.schedule.fill(1);
    cooling.SetValues(values);
    Show(cooling);
    EXPECT_FALSE(Enabled(kPumpPower));
    User().Click(kWaterBorne);
    EXPECT_TRUE(Enabled(kPumpPower));
    User().SelectTab(kTabs, 1);
    EXPECT_FALSE(Shown(kScheduleNote));
    EXPECT_FALSE(Enabled(kStart));
    User().Click(kMonthWindow);
    EXPECT_TRUE(Enabled(kStart));
    EXPECT_TRUE(Shown(kScheduleNote));
    // Unchecked again first, so that the note below can come from the holiday box alone.
    User().Click(kMonthWindow);
    User().Click(kNoCoolingOnHolidays);
    EXPECT_TRUE(Shown(kScheduleNote));
    EXPECT_TRUE(Shown(2236));
}

TEST_F(CoolingPageTest, StandardValuesCoolAllDayAllYearAt22DegreesAndHideTheNotes) {
    // Set point, month window, holidays and schedule all start away from the standard, so each
    // check below proves a change.
    CCoolingValues values = cooling.GetValues();
    values.setPoint = 24;
    values.monthWindow = 1;
    values.noCoolingOnHolidays = 1;
    FillSchedule(values.schedule, 8, 16);
    cooling.SetValues(values);
    Show(cooling);
    view.SetNormativeValuesOnPage();
    EXPECT_EQ(Text(kSetPoint), "22,0");
    EXPECT_FALSE(Shown(kSetPointNote));
    // Standard values leave the page unmarked, and yet the element holds them after the page is
    // left.
    EXPECT_FALSE(Page().IsModified());
    User().SelectTab(kTabs, 1);
    EXPECT_FALSE(Shown(kScheduleNote));
    EXPECT_EQ(User().Find<CButton>(kMonthWindow).GetCheck(), 0);
    EXPECT_EQ(User().Find<CButton>(kNoCoolingOnHolidays).GetCheck(), 0);
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(cooling.GetValues().setPoint, 22.0f);
    EXPECT_EQ(cooling.GetValues().monthWindow, 0);
    CDaySchedule allDay{};
    allDay.fill(1);
    EXPECT_EQ(cooling.GetValues().schedule, allDay);
}

TEST_F(CoolingPageTest, AMeasureCopyShowsAFrameWhereItDiffersOnThatTabOnly) {
    // Numbers are changed relative to what the element holds, and the flipped ones use 1 - x, so
    // the copy differs whatever the starting values are. A changed start month gives no frame
    // while the month window is off, and a single flipped schedule entry is enough for the hours.
    const CopyFrame<CCoolingValues> cases[] = {
        {"none", [](CCoolingValues&) {}, 0, 0},
        {"mode", [](CCoolingValues& v) { v.operativeControl = 1 - v.operativeControl; }, 2588, 0},
        {"set point", [](CCoolingValues& v) { v.setPoint += 0.2f; }, 2582, 0},
        {"capacity", [](CCoolingValues& v) { v.unit.capacity += 1; }, 2577, 0},
        {"convective share", [](CCoolingValues& v) { v.unit.convectiveShare += 0.1f; }, 2578, 0},
        {"return temperature", [](CCoolingValues& v) { v.unit.returnTemp += 1; }, 2580, 0},
        {"pump power", [](CCoolingValues& v) { v.unit.pumpPower += 0.01f; }, 2581, 0},
        {"no cooling on holidays", [](CCoolingValues& v) { v.noCoolingOnHolidays = 1; }, 2586, 1},
        {"months without the part year", [](CCoolingValues& v) { v.startMonth = 1; }, 0, 0},
        {"hours", [](CCoolingValues& v) { v.schedule[90] = 1 - v.schedule[90]; }, 2557, 1},
    };
    // Holds more frames than the cases expect, so a frame that shows without cause is caught too.
    const int frames[] = {2588, 2582, 2577, 2578, 2587, 2579, 2580, 2581, 2586, 2576, 2585, 2557};
    ExpectCopyFrames(cooling, cases, frames, 3);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
