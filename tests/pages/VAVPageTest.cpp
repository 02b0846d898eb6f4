// The VAV page: the round trip, the control limits, the diagram, global changes and difference
// frames.
#include "ZoneChildPageFixture.h"

#include "pages/VAVPage.h"
#include "ventilation/VAV.h"

#include <functional>

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

constexpr int kCo2Control = 2054;
constexpr int kCo2Level = 1089;
constexpr int kTempControl = 2055;
constexpr int kRoomTemp = 1094;
constexpr int kMaxFlow = 1419;
constexpr int kMaxFlowDisplay = 1627;

// The base part is built before the member initialisers run, so Add can already be called for vav.
// The tests use the reference to change the element behind the page, and Page() to read the page's
// own copy of the values.
class VAVPageTest : public ZoneChildPageTest {
protected:
    VAVPageTest() : vav(Add<CVAV>("VAV")) {}
    CVAVPage& Page() { return static_cast<CVAVPage&>(view.GetPage(ElementType::Vav)); }

    CVAV& vav;
};

// The values go in through the element, into the page on Show, and back out on Leaves. Month 8
// reads as September because months count from 0.
TEST_F(VAVPageTest, ShowingSwitchingATabAndLeavingKeepsEveryValueWithTheHeatPump) {
    CVavValues values = vav.GetValues();
    values.co2ControlOn = 1;
    values.co2Level = 900;
    values.tempControlOn = 0;
    values.roomTemp = 24.5f;
    values.maxAirflow = 14.25f;
    values.airflowReduced = 4.5f;
    values.reducedAirOn = 1;
    values.summerSupplyTempOn = 1;
    values.lastSummerMonth = 8;
    FillSchedule(values.operatingSchedule, 5.75f, 20);
    values.heatExchangerOn = 0;
    values.nightCoolingOn = 1;
    values.airflowNightCooling = 600;
    vav.SetValues(values);
    const CExtractHeatPump heatPump{1, -3.5f, 3.25f, 0.9f, 0.7f, 0.6f, 1, 0, 1};
    vav.SetHeatPump(heatPump);
    Show(vav);
    EXPECT_EQ(Text(1511), "September");
    EXPECT_EQ(Text(kCo2Level), "900");
    // The element is blanked while the page is open, so the values found after leaving can only
    // have come from the page. The heat pump has its own setter and needs its own reset.
    vav.SetValues(CVavValues{});
    vav.SetHeatPump(CExtractHeatPump{});
    User().SelectTab(kTabs, 5);
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(vav.GetValues(), values);
    EXPECT_EQ(vav.GetHeatPump(), heatPump);
}

TEST_F(VAVPageTest, ADisabledCo2LimitIsStillCheckedOnLeaving) {
    CVavValues values = vav.GetValues();
    values.co2ControlOn = 1;
    vav.SetValues(values);
    Show(vav);
    User().Type(kCo2Level, "50");
    // The 50 is typed while the field is enabled. Switching the control off greys the field but
    // keeps the text, and 50 is below the minimum of 100, so leaving is refused.
    User().Click(kCo2Control);
    EXPECT_FALSE(Enabled(kCo2Level));
    EXPECT_FALSE(Leaves());
    EXPECT_EQ(TakeMessage(), RangeMessage("Grenseveride CO2-nivå", "100,000 - 5000,000"));
}

TEST_F(VAVPageTest, ARoomTemperatureLimitBeyondTheTypingRangeReadsAsTheDefaultAndIsRefused) {
    CVavValues values = vav.GetValues();
    values.tempControlOn = 0;
    vav.SetValues(values);
    Show(vav);
    EXPECT_FALSE(Enabled(kRoomTemp));
    User().Click(kTempControl);
    EXPECT_TRUE(Enabled(kRoomTemp));
    User().Type(kRoomTemp, "200");
    // While typing, 200 is out of range and the live value falls back to 23. The check on leaving
    // reads the 200 itself and refuses it.
    EXPECT_EQ(Page().values.roomTemp, 23.0f);
    EXPECT_FALSE(Leaves());
    EXPECT_EQ(TakeMessage(), RangeMessage("Grenseverdi romlufttemperatur", "0,000 - 50,000"));
}

TEST_F(VAVPageTest, TheFlowsShowOverTheZoneAndTheDiagramNeverSwitchesToTheAlternative) {
    Show(vav);
    User().Type(kMaxFlow, "15");
    // The display is the flow times the floor area: 15 m³/hm² over 50 m² gives 750 m³/h.
    EXPECT_EQ(Text(kMaxFlowDisplay), "750 m³/h");
    User().SelectTab(kTabs, 3);
    for (int id : {1085, 1087, 1088, 1488}) {
        User().Click(id);
        EXPECT_EQ(Page().GetPicture().GetNormalState(), 1);
    }
    EXPECT_TRUE(Enabled(1085));
    EXPECT_TRUE(Enabled(2377));
}

TEST_F(VAVPageTest, AGlobalChangeOfAirFlowsReplacesTheFourFlowsThatMatch) {
    CVavValues values = vav.GetValues();
    values.maxAirflow = 7;
    values.minAirflow = 7;
    values.airflowOutside = 3;
    values.airflowHoliday = 7;
    values.airflowReduced = 7;
    vav.SetValues(values);
    Show(vav);
    // Each matching flow of 7 becomes 5. The outside flow stays because it is 3, and the reduced
    // flow stays although it is 7, because this change does not cover it.
    view.ReplaceValueOnPage(4, 0, nullptr, nullptr, 7, 5, 0, 0);
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(vav.GetValues().maxAirflow, 5.0f);
    EXPECT_EQ(vav.GetValues().minAirflow, 5.0f);
    EXPECT_EQ(vav.GetValues().airflowOutside, 3.0f);
    EXPECT_EQ(vav.GetValues().airflowHoliday, 5.0f);
    EXPECT_EQ(vav.GetValues().airflowReduced, 7.0f);
}

TEST_F(VAVPageTest, TheNormNoteDependsOnTheScheduleAlone) {
    // The norm schedule is fetched from the project, so the building type must be set before it is
    // read.
    project->SetBuildingType(3);
    CVavValues values = vav.GetValues();
    values.operatingSchedule = project->GetNormVentilationSchedule();
    vav.SetValues(values);
    Show(vav);
    User().SelectTab(kTabs, 2);
    EXPECT_FALSE(Shown(2104));
    // The page is left before the element changes, so that its stored values cannot be written
    // over the new schedule.
    Show(*project);
    // Cells hold 0 or 1, so 1 minus the cell flips it, and one differing cell is enough to bring
    // up the note.
    values.operatingSchedule[50] = 1 - values.operatingSchedule[50];
    vav.SetValues(values);
    Show(vav);
    EXPECT_TRUE(Shown(2104));
    view.SetNormativeValuesOnPage();
    EXPECT_FALSE(Shown(2104));
}

TEST_F(VAVPageTest, AMeasureCopyShowsAFrameWhereItDiffersOnThatTabOnly) {
    const CopyFrame<CVavValues> cases[] = {
        {"none", [](CVavValues&) {}, 0, 0},
        {"CO2 control", [](CVavValues& v) { v.co2ControlOn = 1 - v.co2ControlOn; }, 2561, -1},
        {"minimum flow", [](CVavValues& v) { v.minAirflow += 1; }, 2565, 0},
        {"summer temperature without the summer flag", [](CVavValues& v) { v.supplyTempSummer += 3; }, 0, 0},
        {"operating time", [](CVavValues& v) { v.operatingSchedule[10] = 1 - v.operatingSchedule[10]; }, 2557,
         2},
        {"heat recovery", [](CVavValues& v) { v.efficiencyHeatExchanger += 0.05f; }, 2563, 3},
        {"night cooling", [](CVavValues& v) { v.nightCoolingOn = 1; }, 2566, 5},
    };
    const int frames[] = {2561, 2562, 2565, 2556, 2557, 2558, 2559, 2560, 2563, 2564, 2598, 2566};
    ExpectCopyFrames(vav, cases, frames, 7);
}

TEST_F(VAVPageTest, AnOrdinaryElementShownAfterACopyWithAnotherHeatPumpHidesTheFrame) {
    CVAV& copy = AddCopy(vav, [](CVAV& element) {
        CExtractHeatPump pump = element.GetHeatPump();
        pump.present = 1 - pump.present;
        element.SetHeatPump(pump);
    });
    Show(copy);
    User().SelectTab(kTabs, 4);
    EXPECT_TRUE(Shown(2598));
    // Both elements are shown on the same page object, so the frame left visible by the copy has
    // to be hidden when the ordinary element takes its place.
    Show(vav);
    EXPECT_FALSE(Shown(2598));
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
