// The ventilation page: the round trip with the heat pump, the type's enabling and diagram, the
// flow displays, refusals on leaving, the minimum-flow text, global changes, standard values and
// difference frames.
#include "ZoneChildPageFixture.h"

#include "pages/VentilationPage.h"
#include "ventilation/CAV.h"

#include <functional>

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// The three type buttons have consecutive ids in the order of the stored type, so subtracting
// kBalanced from an id gives the type: 1358 - 1356 = 2 for natural ventilation. Renumbering them
// would break the check that relies on this.
constexpr int kBalanced = 1356;
constexpr int kExtractOnly = 1357;
constexpr int kNatural = 1358;
constexpr int kVariableTemp = 1432;
constexpr int kSupplyOn = 1078;
constexpr int kSupplyOnFlow = 1624;
constexpr int kNightSupply = 1733;
constexpr int kNightSupplyFlow = 2097;
constexpr int kSummerFlag = 1366;
constexpr int kPartYear = 1634;
constexpr int kMinimumFlowText = 2652;
constexpr int kHeatingCoilCap = 1090;
constexpr int kHeatingCoilPower = 2627;

// The fixture owns one ventilation element for the whole test. Tests set it up through GetValues
// and SetValues, which pass the complete set of values, so a change reads them first and keeps the
// rest.
class VentilationPageTest : public ZoneChildPageTest {
protected:
    VentilationPageTest() : cav(Add<CCAV>("Ventilasjon")) {}
    CVentilationPage& Page() { return static_cast<CVentilationPage&>(view.GetPage(ElementType::Cav)); }
    void SetType(CCAV& element, int type) {
        CCavValues values = element.GetValues();
        values.type = type;
        element.SetValues(values);
    }

    CCAV& cav;
};

TEST_F(VentilationPageTest, ShowingSwitchingATabAndLeavingKeepsEveryValueWithTheHeatPump) {
    CCavValues values = cav.GetValues();
    values.type = CavType::kExtract;
    values.supplyAirOn = 8.5f;
    values.extractAirHoliday = 1.25f;
    values.reducedAirOn = 1;
    values.normValuesOn = 1;
    values.normSfpOff = 1.75f;
    values.variableSupplyTemp = 1;
    values.lowExtractTemp = 20.5f;
    values.summerSupplyTempOn = 1;
    values.firstSummerMonth = 5;
    values.operatingMonthsOn = 1;
    values.firstOperatingMonth = 4;
    values.lastOperatingMonth = 9;
    FillSchedule(values.operatingSchedule, 6.5f, 19.25f);
    values.heatingCoilWater = 0;
    values.frostProtectOn = 1;
    values.frostProtectTemp = -5.5f;
    values.positionSupplyFan = 1;
    values.nightCoolingOn = 1;
    values.extractAirNightCooling = 7.5f;
    values.nightCoolingHoliday = 1;
    cav.SetValues(values);
    const CExtractHeatPump heatPump{1, -7.5f, 2.75f, 0.95f, 0.85f, 0.75f, 0, 1, 0};
    cav.SetHeatPump(heatPump);
    cav.SetContaminationRisk(1);
    Show(cav);
    // Months count from 0, so the stored 5 reads as June and 4 as the first of May. The supply fan
    // position 1 reads as before the heat recovery unit.
    EXPECT_EQ(Text(1109), "Juni");
    EXPECT_EQ(Text(1217), "1. mai");
    EXPECT_EQ(Text(1488), "Før varmegjenvinner");
    EXPECT_EQ(Text(1489), "Etter varmegjenvinner");
    // Values, heat pump and contamination flag are stored apart and are cleared one by one while
    // the page is open. Their return after leaving shows that the page writes back all three.
    cav.SetValues(CCavValues{});
    cav.SetHeatPump(CExtractHeatPump{});
    cav.SetContaminationRisk(0);
    User().SelectTab(kTabs, 4);
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(cav.GetValues(), values);
    EXPECT_EQ(cav.GetHeatPump(), heatPump);
    EXPECT_EQ(cav.GetContaminationRisk(), 1);
}

TEST_F(VentilationPageTest, OnlyABalancedSystemHasASupplySideAndOnlyNaturalLosesTheHeatPump) {
    // These controls follow the balanced type alone. The next list must stay enabled for every
    // type, and 2377 is checked by itself because it is greyed for natural ventilation but not for
    // extract only.
    const int supplySide[] = {kSupplyOn, 1087, 1088, 1085, 1488, 1489, 1422, kVariableTemp, 1084, 1735, 1080};
    const int kept[] = {2501, 2502, 1093, 1881, 2507, 2505};
    struct Case {
        int radio;
        bool heatPump;
        int pictureState;
    };
    CCavValues values = cav.GetValues();
    values.reducedAirOn = 1; // its supply part needs a balanced system too
    cav.SetValues(values);
    // Balanced comes last, so the supply side has to come back after two types that disabled it.
    // The type saved by one pass is the starting point of the next.
    for (const Case c : {Case{kExtractOnly, true, 0}, Case{kNatural, false, 0}, Case{kBalanced, true, 1}}) {
        SCOPED_TRACE(c.radio);
        Show(cav);
        User().Click(c.radio);
        for (int id : supplySide) {
            EXPECT_EQ(Enabled(id), c.radio == kBalanced) << id;
        }
        for (int id : kept) {
            EXPECT_TRUE(Enabled(id)) << id;
        }
        EXPECT_EQ(Enabled(2377), c.heatPump);
        EXPECT_EQ(Page().GetPicture().GetNormalState(), c.pictureState);
        ASSERT_TRUE(Leaves());
        EXPECT_EQ(cav.GetValues().type, c.radio - kBalanced);
    }
}

TEST_F(VentilationPageTest, TheDiagramShowsTheComponentsAsTheyAreSet) {
    Show(cav);
    User().SelectTab(kTabs, 3);
    User().Click(1488);
    EXPECT_EQ(Text(1488), "Før varmegjenvinner");
    EXPECT_EQ(Page().values.positionSupplyFan, 1);
    User().Click(1087);
    // The page works on its own copy: until it is left, the element still has the old coil flag,
    // so the two must be opposite after one click.
    EXPECT_EQ(Page().values.heatingCoilOn, 1 - cav.GetValues().heatingCoilOn);
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(cav.GetValues().positionSupplyFan, 1);
}

TEST_F(VentilationPageTest, AFlowBeyondTheTypingRangeShowsTheDefaultAndIsRefusedOnLeaving) {
    Show(cav);
    User().Type(kSupplyOn, "600");
    // The typing check rejects 600 and the live value becomes the default 10, which over 50 m²
    // shows as 500 m³/h. The text itself is kept, and that is what leaving refuses.
    EXPECT_EQ(Page().values.supplyAirOn, 10.0f);
    EXPECT_EQ(Text(kSupplyOnFlow), "500 m³/h");
    EXPECT_FALSE(Leaves());
    EXPECT_EQ(TakeMessage(), RangeMessage("Tilluft i driftstiden", "0,000 - 500,000"));
    EXPECT_TRUE(HasFocus(kSupplyOn));
    // After a refusal the page stays open and usable. 12,5 is read with a decimal comma, and 12.5
    // x 50 = 625.
    User().Type(kSupplyOn, "12,5");
    EXPECT_EQ(Text(kSupplyOnFlow), "625 m³/h");
}

TEST_F(VentilationPageTest, ANightCoolingFlowBeyondTheTypingRangeIsTakenOnLeaving) {
    CCavValues values = cav.GetValues();
    values.nightCoolingOn = 1;
    cav.SetValues(values);
    Show(cav);
    User().SelectTab(kTabs, 5);
    User().Type(kNightSupply, "800");
    // The display uses the fallback while 800 is typed, 10 x 50 = 500, yet the text is accepted on
    // leaving and 800 is stored. This differs from the flow in operating time, whose limit on
    // leaving is 500.
    EXPECT_EQ(Text(kNightSupplyFlow), "500 m³/h");
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(cav.GetValues().supplyAirNightCooling, 800.0f);
}

TEST_F(VentilationPageTest, AValueOutOfRangeOnAHiddenTabBlocksLeaving) {
    CCavValues values = cav.GetValues();
    values.nightCoolingOn = 1;
    cav.SetValues(values);
    Show(cav);
    User().SelectTab(kTabs, 5);
    User().Type(2088, "41");
    // The field is on tab 5, so moving to tab 0 hides it. Its 41 is still checked against the
    // upper limit of 40.
    User().SelectTab(kTabs, 0);
    EXPECT_FALSE(Shown(2088));
    EXPECT_FALSE(Leaves());
    EXPECT_EQ(TakeMessage(),
              RangeMessage("Maksimal romlufttemperatur i driftstiden (nattkjøling)", "0,000 - 40,000"));
}

TEST_F(VentilationPageTest, TheVariableModeDisablesTheSummerTemperatureButNotItsSliders) {
    CCavValues values = cav.GetValues();
    values.summerSupplyTempOn = 1;
    values.variableSupplyTemp = 0;
    cav.SetValues(values);
    Show(cav);
    User().SelectTab(kTabs, 1);
    EXPECT_TRUE(Enabled(1083));
    // Variable supply temperature greys the fixed summer temperature, its month texts and its
    // flag, while the month sliders stay live.
    User().Click(kVariableTemp);
    for (int id : {1083, 1109, 1511, kSummerFlag, 1084}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    for (int id : {1483, 1486, 1424, 1427}) {
        EXPECT_TRUE(Enabled(id)) << id;
    }
    // A slider that is still enabled must keep updating its month text, even though the text
    // control is greyed: position 8 is September.
    User().Slide(1486, 8);
    EXPECT_EQ(Text(1511), "September");
}

TEST_F(VentilationPageTest, TheMinimumFlowTextFollowsTheBuildingCategory) {
    struct Case {
        int category;
        float area;
        const char* text;
    };
    // The first text gives one figure for operating time and one outside it. The second gives a
    // single figure that depends on the floor area as well as the category.
    const Case cases[] = {
        {3, 50, "Min. luftmengde for valgt bygningskategori er 7 m³/hm² i driftstiden og 2 m³/hm² utenfor."},
        {0, 150, "Min. luftmengde for gitt bygningskategori og bruksareal er 1,20 m³/hm²"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        project->SetBuildingType(c.category);
        project->SetUnits(1);
        SetFloorArea(c.area);
        Show(cav);
        EXPECT_EQ(Text(kMinimumFlowText), c.text);
        // Leaving the page makes the next Show(cav) fill it again, now with the next category and
        // area.
        Show(*project);
    }
}

TEST_F(VentilationPageTest, TheCoilPowersShowInKilowattsOverTheZone) {
    SetFloorArea(60);
    Show(cav);
    User().SelectTab(kTabs, 3);
    // A click toggles the coil, so it is made only when the coil is off; a click on a coil that is
    // on would switch it off.
    if (Page().values.heatingCoilOn == 0) {
        User().Click(1087);
    }
    User().Type(kHeatingCoilCap, "25");
    // The capacity is per square metre: 25 W/m² over 60 m² is 1500 W, shown as 1,5 kW.
    EXPECT_EQ(Text(kHeatingCoilPower), "1,5 kW");
}

TEST_F(VentilationPageTest, TheNormNoteShowsForAPartYearOrAScheduleOtherThanTheCategorys) {
    project->SetBuildingType(3);
    CCavValues values = cav.GetValues();
    values.operatingSchedule = project->GetNormVentilationSchedule();
    values.operatingMonthsOn = 0;
    cav.SetValues(values);
    Show(cav);
    User().SelectTab(kTabs, 2);
    EXPECT_FALSE(Shown(2104));
    // The schedule still equals the category's here, so the part-year flag alone brings up the
    // note.
    User().Click(kPartYear);
    EXPECT_TRUE(Shown(2104));
    EXPECT_TRUE(Enabled(1210));
    User().Slide(1210, 4);
    EXPECT_EQ(Text(1217), "1. mai");
    // The norm values have to clear the part-year flag as well, since it would keep the note
    // visible on its own.
    view.SetNormativeValuesOnPage();
    EXPECT_FALSE(Shown(2104));
    EXPECT_EQ(User().Find<CButton>(kPartYear).GetCheck(), 0);
    // Leaving and showing again gives a page without pending edits. When that page is left below,
    // it does not write its copy over the changed schedule, and the flipped hour survives.
    Show(*project);
    Show(cav);
    CCavValues changed = cav.GetValues();
    changed.operatingSchedule[0] = 1 - changed.operatingSchedule[0];
    cav.SetValues(changed);
    Show(*project);
    Show(cav);
    EXPECT_TRUE(Shown(2104));
}

TEST_F(VentilationPageTest, AGlobalChangeReplacesTheMatchingFlowsAndTheExactOperatingTime) {
    CCavValues values = cav.GetValues();
    values.supplyAirOn = 7;
    values.extractAirOn = 7;
    values.supplyAirOff = 2;
    values.sfpOn = 2;
    values.sfpOff = 2;
    FillSchedule(values.operatingSchedule, 7, 17);
    cav.SetValues(values);
    Show(cav);
    // The old value comes before the new one: flows of 7 become 8. The supply flow of 2 outside
    // operating time is not matched.
    view.ReplaceValueOnPage(4, 0, nullptr, nullptr, 7, 8, 0, 0);
    view.ReplaceValueOnPage(4, 3, nullptr, nullptr, 2, 1.5f, 0, 0);
    // The operating time takes two pairs, old and new start, then old and new end: 7 to 17 becomes
    // 6 to 18. The stored schedule must match the old period exactly.
    view.ReplaceValueOnPage(4, 4, nullptr, nullptr, 7, 6, 17, 18);
    // This kind of change is not one for this page. The supply flow of 2 would become 9 if the
    // page reacted to it.
    view.ReplaceValueOnPage(0, 0, nullptr, nullptr, 2, 9, 0, 0);
    EXPECT_EQ(Text(kSupplyOn), "8,00");
    // The change is made in the page and not in the element, so the page must count as modified
    // for leaving to store it.
    EXPECT_TRUE(Page().IsModified());
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(cav.GetValues().supplyAirOn, 8.0f);
    EXPECT_EQ(cav.GetValues().extractAirOn, 8.0f);
    EXPECT_EQ(cav.GetValues().supplyAirOff, 2.0f);
    EXPECT_EQ(cav.GetValues().sfpOff, 1.5f);
    EXPECT_EQ(ScheduleMatchesPeriod(cav.GetValues().operatingSchedule, 6, 18), 1);
}

TEST_F(VentilationPageTest, AMeasureCopyShowsAFrameWhereItDiffersOnThatTabOnly) {
    // Each change is applied to a copy of cav, followed by the frame expected and its tab, with 0
    // for no frame. The last case alters a night flow while night cooling stays off, and such a
    // difference must not be marked.
    const CopyFrame<CCavValues> cases[] = {
        {"none", [](CCavValues&) {}, 0, 0},
        {"type", [](CCavValues& v) { v.type = CavType::kExtract; }, 2555, -1},
        {"extract flow", [](CCavValues& v) { v.extractAirOff += 0.5f; }, 2563, 0},
        {"supply temperature", [](CCavValues& v) { v.supplyTemp += 0.5f; }, 2556, 1},
        {"part year", [](CCavValues& v) { v.operatingMonthsOn = 1; }, 2557, 2},
        {"heating coil", [](CCavValues& v) { v.heatingCoilCap += 1; }, 2558, 3},
        {"cooling coil", [](CCavValues& v) { v.coolingCoilOn = 1 - v.coolingCoilOn; }, 2559, 3},
        {"fan", [](CCavValues& v) { v.positionExtractFan = 1; }, 2560, 3},
        {"frost protection", [](CCavValues& v) { v.frostProtectOn = 1 - v.frostProtectOn; }, 2561, 3},
        {"night cooling", [](CCavValues& v) { v.nightCoolingOn = 1; }, 2564, 5},
        {"night flow without night cooling", [](CCavValues& v) { v.extractAirNightCooling += 1; }, 0, 0},
    };
    const int frames[] = {2555, 2563, 2556, 2557, 2558, 2559, 2560, 2561, 2562, 2598, 2564};
    ExpectCopyFrames(cav, cases, frames, 7);
}

TEST_F(VentilationPageTest, TheFlowFrameAppearsAtTheFirstChangedSupplyFlowAndOnlyOnItsTab) {
    CCAV& copy = AddCopy(cav, [](CCAV&) {});
    Show(copy);
    EXPECT_FALSE(Shown(2563));
    // The typed text needs a decimal comma and the two decimals of the field. The copy starts
    // equal to its model, so this one edit is what makes the frame appear, without leaving the
    // page.
    User().Type(kSupplyOn, FormatFloatComma(cav.GetValues().supplyAirOn + 1, 2));
    EXPECT_TRUE(Shown(2563));
    User().SelectTab(kTabs, 1);
    EXPECT_FALSE(Shown(2563));
}

TEST_F(VentilationPageTest, ACopyWithAnotherHeatPumpOrContaminationFlagShowsItsFrame) {
    // The heat pump and the contamination flag are not part of CCavValues, so they cannot be cases
    // in the table above and are changed through their own setters.
    CCAV& copy = AddCopy(cav, [](CCAV& element) {
        CExtractHeatPump pump = element.GetHeatPump();
        pump.present = 1 - pump.present;
        element.SetHeatPump(pump);
        element.SetContaminationRisk(1);
    });
    Show(copy);
    User().SelectTab(kTabs, 4);
    EXPECT_TRUE(Shown(2598));
    // The two frames belong to different tabs: the contamination frame shows on tab 3, where the
    // heat pump frame must be hidden although its difference remains.
    User().SelectTab(kTabs, 3);
    EXPECT_TRUE(Shown(2562));
    EXPECT_FALSE(Shown(2598));
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
