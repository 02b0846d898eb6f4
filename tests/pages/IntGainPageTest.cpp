// The internal-gains page: the round trip, the displays for the zone, the months of each part, the NS
// 3031 notes, the global change and the frames of a measure copy.
#include "ElementPageFixture.h"

#include "model/Schedule.h"
#include "pages/IntGainPage.h"
#include "services/IntGain.h"
#include "ui/DecimalComma.h"
#include "ui/TabCtrl.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// The main tabs are 0 lighting, 1 equipment, 2 tap water, 3 persons and 4 the comment. Each of the
// first four parts also has a month tab control of its own.
constexpr int kTabs = 1549;
constexpr int kLightingUsed = 1328;
constexpr int kLightingOn = 1817;
constexpr int kLightingShareOn = 1092;
constexpr int kLightingGainOn = 1614;
constexpr int kLightingSeparate = 1784;
constexpr int kLightingMonths = 1791;
constexpr int kEquipmentOn = 1823;
constexpr int kEquipmentMonths = 1793;
constexpr int kTapWaterMonths = 1845;
constexpr int kPersonsMonths = 2118;
constexpr int kTapWaterOn = 1857;
constexpr int kCopy = 1798;
constexpr int kLightingYear = 1848;
constexpr int kTapWaterYear = 1853;
constexpr int kMeanGain = 2134;
// Indexed by main tab, so the order of the numbers matters.
constexpr int kNotes[] = {2250, 2248, 2249, 2247};

class IntGainPageTest : public ElementPageTest {
protected:
    // The floor area of 100 m² makes a power in W equal to 100 times its value in W/m². The tree
    // is rebuilt last so that it has an item for the new element.
    IntGainPageTest() : gains(CIntGain::Create(&document, zone, -1)) {
        gains.SetName("Internlaster");
        CZoneValues values = zone.GetValues();
        values.monthMasks = {};
        values.floorArea = 100;
        zone.SetValues(values);
        tree.Rebuild(climate, project, &view);
    }
    // The cast is unchecked and relies on the view keeping the internal-gains page under this
    // element type.
    CIntGainPage& Page() { return static_cast<CIntGainPage&>(view.GetPage(ElementType::IntGain)); }
    // Only lighting used, 8 W/m² from 07:00 to 17:00 at a share of 100 %, nothing outside.
    static CIntGainValues OfficeLighting() {
        // The braces set everything to zero first, so powers outside operating time and on
        // holidays, and the parts not used, add nothing to the sums the tests expect.
        CIntGainValues values{};
        values.used = {1, 0, 0, 0};
        values.lightingOn.fill(8);
        values.lightingShareOn.fill(100);
        for (CGainSchedule& month : values.lightingSchedule) {
            FillSchedule(month.day, 7, 17);
        }
        return values;
    }
    // The values are read, changed and set back as a whole, so the zone's other values survive.
    void SetFloorArea(float area) {
        CZoneValues values = zone.GetValues();
        values.floorArea = area;
        zone.SetValues(values);
    }
    void SelectMonth(int tabs, int month) { User().SelectTab(tabs, month); }

    CIntGain& gains;
};

// Every value of every month differs, so that a month taken for another shows.
TEST_F(IntGainPageTest, ShowingSwitchingMonthsAndLeavingKeepsEveryMonthOfEveryValue) {
    // Tap water alone has no separate months, yet its eleven later months must survive the round
    // trip too.
    CIntGainValues values{};
    values.used = {1, 1, 1, 1};
    values.perMonth = {1, 1, 0, 1};
    // Steps of 0,25 are exact both in a float and at two decimals, so a value that passes through
    // a field's text comes back equal. The 21 lists of 12 months take 252 values, from 1 to 63,75,
    // so the restart at 90 is not reached.
    float next = 1;
    for (CMonthValues* months :
         {&values.lightingOn, &values.lightingOff, &values.lightingHoliday, &values.lightingShareOn,
          &values.lightingShareOff, &values.lightingShareHoliday, &values.equipmentOn, &values.equipmentOff,
          &values.equipmentHoliday, &values.equipmentShareOn, &values.equipmentShareOff,
          &values.equipmentShareHoliday, &values.tapWaterOn, &values.tapWaterOff, &values.tapWaterShareOn,
          &values.tapWaterShareOff, &values.vapourOn, &values.vapourOff, &values.personsOn, &values.personsOff,
          &values.personsHoliday}) {
        for (float& value : *months) {
            value = next;
            next = next < 90 ? next + 0.25f : 1;
        }
    }
    // The end hour moves with the month, so no two months of a part have the same hours: lighting
    // runs from 6 to 7 in January and from 6 to 18 in December.
    for (int month = 0; month < 12; ++month) {
        FillSchedule(values.lightingSchedule[month].day, 6, 7 + month);
        FillSchedule(values.equipmentSchedule[month].day, 5, 8 + month);
        FillSchedule(values.personsSchedule[month].day, 8, 9 + month);
    }
    gains.SetValues(values);
    Show(gains);
    EXPECT_EQ(Text(kLightingOn), "1,00");
    SelectMonth(kLightingMonths, 5);
    // Months count from 0, so this is June: 1 + 5 × 0,25 = 2,25.
    EXPECT_EQ(Text(kLightingOn), "2,25");
    User().SelectTab(kTabs, 4);
    // The comment is the only thing really edited. Everything else passes through the page and
    // must compare equal afterwards.
    User().Type(PageControl::kComment, "Kontor");
    User().SelectTab(kTabs, 1);
    SelectMonth(kEquipmentMonths, 11);
    Show(*project);
    EXPECT_TRUE(gains.GetValues() == values);
    EXPECT_EQ(gains.GetComment(), "Kontor");
    EXPECT_TRUE(document.IsModified());
    Show(gains);
    EXPECT_EQ(Page().GetCurrentTab(), 1) << "the main tab is the page's";
    // Lighting and equipment have separate months, so on return each part shows the month it was
    // left at, independently of the other.
    EXPECT_EQ(Page().GetShownMonth(GainPart::kLighting), 5);
    EXPECT_EQ(Page().GetShownMonth(GainPart::kEquipment), 11);
    EXPECT_EQ(Text(kEquipmentOn), FormatFloatComma(values.equipmentOn[11], 2));
}

// The month shown for the element before would take the typed value where nothing reads it.
TEST_F(IntGainPageTest, WithoutSeparateMonthsThePageShowsJanuaryWhateverItShowedBefore) {
    // The two elements differ in whether lighting has separate months. The page is left at June
    // for the first, and June must not carry over to the second, which has no month tabs to get
    // back with.
    CIntGainValues monthly = OfficeLighting();
    monthly.perMonth[GainPart::kLighting] = 1;
    gains.SetValues(monthly);
    CIntGain& other = CIntGain::Create(&document, zone, -1);
    other.SetValues(OfficeLighting());
    tree.Rebuild(climate, project, &view);
    Show(gains);
    SelectMonth(kLightingMonths, 5);
    Show(other);
    EXPECT_EQ(Page().GetShownMonth(GainPart::kLighting), 0);
    User().Type(kLightingOn, "6");
    Show(*project);
    // The typed 6 goes to January, the month that counts without separate months, and June keeps
    // its 8.
    EXPECT_EQ(other.GetValues().lightingOn[0], 6.0f);
    EXPECT_EQ(other.GetValues().lightingOn[5], 8.0f);
}

// 8 W/m² × 10 h × 365 days = 29,2 kWh/m², over 8760 h 3,33 W/m².
TEST_F(IntGainPageTest, LightingAloneGivesItsYearAndMeanGain) {
    gains.SetValues(OfficeLighting());
    Show(gains);
    EXPECT_EQ(Text(kLightingYear), "29,2 kWh/m²");
    EXPECT_EQ(Text(kMeanGain), "3,3 W/m²");
    EXPECT_EQ(Text(kTapWaterYear), "0,0 kWh/m²");
    // Clearing the use of lighting takes its gain out of the year and the mean at once and greys
    // its fields, before anything is stored.
    User().Click(kLightingUsed);
    EXPECT_EQ(Text(kLightingYear), "0,0 kWh/m²");
    EXPECT_EQ(Text(kMeanGain), "0,0 W/m²");
    EXPECT_FALSE(User().Find(kLightingOn).IsWindowEnabled());
    EXPECT_FALSE(User().Find(1884).IsWindowEnabled());
    // No part is in use now, but the comment belongs to none of them and stays open for editing.
    User().SelectTab(kTabs, 4);
    EXPECT_TRUE(User().Find(PageControl::kComment).IsWindowEnabled());
}

TEST_F(IntGainPageTest, AGainAboveTenThousandWattsShowsInKilowatts) {
    // The power is 10 W/m² times the area at a share of 100 %. 1000 m² gives exactly 10000 W and
    // stays in watts, while 1000,1 m² gives 10001 W and turns to kilowatts, rounded to 10,0.
    const struct {
        float area;
        const char* shown;
    } cases[] = {{1000, "10000 W"}, {1000.1f, "10,0 kW"}, {100, "1000 W"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        SetFloorArea(c.area);
        CIntGainValues values = OfficeLighting();
        values.lightingOn.fill(10);
        gains.SetValues(values);
        Show(gains);
        EXPECT_EQ(Text(kLightingGainOn), c.shown);
        // Leaving the element lets the next round show it afresh with the new area and values.
        Show(*project);
    }
    // The area is still 100 m² from the last case, so half the share gives 10 × 100 × 0,5 = 500 W,
    // shown while typing.
    Show(gains);
    User().Type(kLightingShareOn, "50");
    EXPECT_EQ(Text(kLightingGainOn), "500 W");
}

TEST_F(IntGainPageTest, CopyingAMonthReachesOnlyTheLaterMonths) {
    gains.SetValues(OfficeLighting());
    Show(gains);
    // Without separate months there is nothing to copy between, so both the button and the month
    // tabs are hidden.
    EXPECT_FALSE(Shown(kCopy));
    EXPECT_FALSE(Shown(kLightingMonths));
    User().Click(kLightingSeparate);
    EXPECT_TRUE(Shown(kCopy));
    EXPECT_TRUE(Shown(kLightingMonths));
    // Index 4 is May. The copy writes May's 5 over June to December, while January to April keep
    // 8.
    SelectMonth(kLightingMonths, 4);
    User().Type(kLightingOn, "5");
    User().Click(kCopy);
    // A reference into the page, not a copy: it shows the page's values before they are stored,
    // and after leaving it serves as the expected value for the element.
    const CMonthValues& power = Page().values.lightingOn;
    EXPECT_EQ(power, (CMonthValues{8, 8, 8, 8, 5, 5, 5, 5, 5, 5, 5, 5}));
    // December has no later month, so the button stays visible but is disabled.
    SelectMonth(kLightingMonths, 11);
    EXPECT_TRUE(Shown(kCopy));
    EXPECT_FALSE(User().Find(kCopy).IsWindowEnabled());
    Show(*project);
    EXPECT_EQ(gains.GetValues().lightingOn, power);
}

// The copy carries all the part holds for the month: its operating hours, and the tap water's
// vapour beside its powers.
TEST_F(IntGainPageTest, CopyingAMonthCarriesItsOperatingHoursAndTheTapWatersVapour) {
    // The powers stay zero in all months, so only the hours and the vapour can tell whether a
    // month was copied.
    CIntGainValues values{};
    values.used = {1, 1, 1, 1};
    values.perMonth = {1, 1, 1, 1};
    for (int month = 0; month < 12; ++month) {
        FillSchedule(values.lightingSchedule[month].day, 6, 7 + month);
        FillSchedule(values.equipmentSchedule[month].day, 5, 8 + month);
        FillSchedule(values.personsSchedule[month].day, 8, 9 + month);
        // Both vapour values rise by 1 each month, so a month equals April only if it is April or
        // was copied from it.
        values.vapourOn[month] = 100.0f + static_cast<float>(month);
        values.vapourOff[month] = 50.0f + static_cast<float>(month);
    }
    gains.SetValues(values);
    using SameAsApril = bool (*)(const CIntGainValues&, std::size_t);
    // Each part brings its own test for equality with April, as hours are compared for three of
    // them and vapour for the tap water.
    const struct {
        const char* part;
        int tab;
        int months;
        SameAsApril sameAsApril;
    } parts[] = {
        {"lighting", 0, kLightingMonths,
         [](const CIntGainValues& v, std::size_t m) { return v.lightingSchedule[m].day == v.lightingSchedule[3].day; }},
        {"equipment", 1, kEquipmentMonths,
         [](const CIntGainValues& v, std::size_t m) { return v.equipmentSchedule[m].day == v.equipmentSchedule[3].day; }},
        {"tap water", 2, kTapWaterMonths,
         [](const CIntGainValues& v, std::size_t m) {
             return v.vapourOn[m] == v.vapourOn[3] && v.vapourOff[m] == v.vapourOff[3];
         }},
        {"persons", 3, kPersonsMonths,
         [](const CIntGainValues& v, std::size_t m) { return v.personsSchedule[m].day == v.personsSchedule[3].day; }},
    };
    // The same element goes through all four rounds, and each round checks only the part it has
    // just copied.
    for (const auto& part : parts) {
        SCOPED_TRACE(part.part);
        Show(gains);
        User().SelectTab(kTabs, part.tab);
        SelectMonth(part.months, 3);
        User().Click(kCopy);
        // The copy is made in the page's values, so the page has to be left before the element can
        // be read.
        Show(*project);
        for (std::size_t month = 0; month < 12; ++month) {
            // Both directions are checked: April and later months must equal April, and January to
            // March must still differ from it.
            EXPECT_EQ(part.sameAsApril(gains.GetValues(), month), month >= 3) << month;
        }
    }
}

// The live read falls back to 3,4 above 1000; the page takes up to 5000 when it is left.
TEST_F(IntGainPageTest, ATapWaterPowerAboveItsTypingBoundCountsAsTheFallbackUntilLeft) {
    CIntGainValues values{};
    values.used = {0, 0, 1, 0};
    gains.SetValues(values);
    Show(gains);
    User().SelectTab(kTabs, 2);
    User().Type(kTapWaterOn, "2000");
    EXPECT_EQ(Text(kTapWaterYear), "29,8 kWh/m²"); // 3,4 W/m² × 8760 h
    Show(*project);
    // Leaving stores the typed 2000, not the 3,4 that the display reckoned with.
    EXPECT_EQ(gains.GetValues().tapWaterOn[0], 2000.0f);
    EXPECT_EQ(gains.GetValues().tapWaterOn[11], 0.0f) << "only the shown month";
}

TEST_F(IntGainPageTest, ARefusedValueKeepsTheMonthOfItsPartAndThePage) {
    CIntGainValues values = OfficeLighting();
    values.used = {1, 1, 0, 0};
    values.perMonth = {1, 1, 0, 0};
    gains.SetValues(values);
    Show(gains);
    User().SelectTab(kTabs, 1);
    // 20000 exceeds the upper bound of 10000. The text stays in the field for the rest of the
    // test, and each later step shows whether that step checks it.
    User().Type(kEquipmentOn, "20000");
    SelectMonth(kEquipmentMonths, 3);
    EXPECT_EQ(TakeMessage(),
              "Feil ved inntasting, Verdien \"Midlere effekt i driftstiden (teknisk utstyr)\" må ligge i området "
              "0,000 - 10000,000");
    // A tab control moves its selection on the click itself, so after the refusal the selection
    // must be back at January, or the tab would disagree with the month shown.
    EXPECT_EQ(User().Find<CTabCtrl>(kEquipmentMonths).GetCurSel(), 0);
    EXPECT_EQ(Page().GetShownMonth(GainPart::kEquipment), 0);
    // Another part's month switch checks only that part.
    User().SelectTab(kTabs, 0);
    SelectMonth(kLightingMonths, 2);
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(Page().GetShownMonth(GainPart::kLighting), 2);
    User().SelectTab(kTabs, 1);
    User().Click(1792);
    EXPECT_NE(TakeMessage(), "") << "clearing the separate months checks the shown month";
    // The refused check box leaves the setting as it was, so the equipment still has separate
    // months.
    EXPECT_EQ(Page().values.perMonth[GainPart::kEquipment], 1);
    // Leaving checks all parts, so the equipment's value blocks it even after lighting has changed
    // month.
    EXPECT_FALSE(view.ShowItem(project, true));
    EXPECT_NE(TakeMessage(), "");
}

TEST_F(IntGainPageTest, NormativeValuesHideEveryNoteAndLeaveThePageUnmodified) {
    gains.SetValues(OfficeLighting());
    Show(gains);
    // The lighting power of 8 W/m² brings up the note to begin with, so its absence below is a
    // real change.
    EXPECT_TRUE(Shown(kNotes[0]));
    Page().SetNormativeValues();
    // Filling in the normative values does not count as an edit by the user.
    EXPECT_FALSE(Page().IsModified());
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        User().SelectTab(kTabs, tab);
        EXPECT_FALSE(Shown(kNotes[tab]));
    }
    const CNormInternalGains norm = project->GetNormInternalGains(1);
    // August is read rather than January to show that the power reaches a later month too,
    // although lighting has no separate months.
    EXPECT_EQ(Page().values.lightingOn[7], norm.lightingPower);
    EXPECT_EQ(Page().values.tapWaterShareOn[0], 0.0f);
    User().SelectTab(kTabs, 0);
    // One W/m² above the norm is enough to bring the note back while typing.
    User().Type(kLightingOn, FormatFloatComma(norm.lightingPower + 1, 2));
    EXPECT_TRUE(Shown(kNotes[0]));
}

TEST_F(IntGainPageTest, AGlobalChangeOfLightingPowerFollowsTheSeparateMonths) {
    const struct {
        int perMonth;
        // August starts at 3, which is not the value 8 being replaced, so it shows whether a month
        // is matched by itself or overwritten.
        float august; // the value of month 7 before the change
        CMonthValues expected;
    } cases[] = {
        {0, 3, CMonthValues{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        {1, 3, CMonthValues{5, 5, 5, 5, 5, 5, 5, 3, 5, 5, 5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perMonth);
        CIntGainValues values = OfficeLighting();
        values.perMonth[GainPart::kLighting] = c.perMonth;
        values.lightingOn[7] = c.august;
        gains.SetValues(values);
        Show(gains);
        // Replaces a power of 8 by 5. Without separate months January's match decides and 5 is
        // written to all twelve months, so August's 3 is lost; with them each month is compared by
        // itself and August keeps 3.
        Page().ReplaceValue(5, 0, nullptr, nullptr, 8, 5, 0, 0);
        EXPECT_EQ(Page().values.lightingOn, c.expected);
        EXPECT_TRUE(Page().IsModified());
        // Replaces the hours 7 to 17 by 8 to 16, that is 10 hours by 8. Unlike the power, without
        // separate months the new hours go to January only, and February keeps its 10.
        Page().ReplaceValue(5, 5, nullptr, nullptr, 7, 8, 17, 16);
        EXPECT_EQ(GetScheduleHours(Page().values.lightingSchedule[0].day), 8.0f);
        EXPECT_EQ(GetScheduleHours(Page().values.lightingSchedule[1].day), c.perMonth != 0 ? 8.0f : 10.0f);
        Show(*project);
    }
}

// Lighting's power compares at 2 decimals, its share in operating time at 2 without separate
// months; the use flags show on every tab.
TEST_F(IntGainPageTest, AMeasureCopyFramesWhatDiffersFromItsModel) {
    // All the frames the page can show for these cases, so that a wrong frame appearing beside the
    // right one is found as well.
    const int frames[] = {2566, 2567, 2568, 2569, 2570, 2571, 2572, 2573, 2574, 2575, 2576, 2577};
    const struct {
        const char* what;
        void (*change)(CIntGainValues&);
        // Frame 0 means that none may show. Tab -1 means that the frame is not tied to one tab.
        int frame;
        // Adding 0,001 to 8 still rounds to 8,00 and gives no frame, while 0,01 gives 8,01 and
        // does. A changed June is ignored because only January counts without separate months.
        int tab;
    } cases[] = {
        {"nothing", [](CIntGainValues&) {}, 0, -1},
        {"power below rounding", [](CIntGainValues& v) { v.lightingOn[0] += 0.001f; }, 0, -1},
        {"power", [](CIntGainValues& v) { v.lightingOn[0] += 0.01f; }, 2570, 0},
        {"share", [](CIntGainValues& v) { v.lightingShareOn[0] -= 0.01f; }, 2570, 0},
        {"schedule", [](CIntGainValues& v) { v.lightingSchedule[0].day[40] = 0; }, 2570, 0},
        {"a later month without separate months", [](CIntGainValues& v) { v.lightingOn[5] = 1; }, 0, -1},
        {"equipment used", [](CIntGainValues& v) { v.used[GainPart::kEquipment] = 1; }, 2567, -1},
        {"separate months", [](CIntGainValues& v) { v.perMonth[GainPart::kPersons] = 1; }, 2577, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new model and a new copy, so no difference is left over from the case
        // before.
        CIntGain& model = CIntGain::Create(&document, zone, -1);
        model.SetValues(OfficeLighting());
        CIntGain& copy = CIntGain::Create(&document, zone, -1);
        CIntGainValues values = OfficeLighting();
        c.change(values);
        copy.SetValues(values);
        // Linking makes the model the one the copy is compared with, so it has to come before the
        // page is shown.
        ASSERT_EQ(copy.LinkToModel(&model), 1);
        tree.Rebuild(climate, project, &view);
        Show(copy);
        ExpectOnlyFrame(frames, c.frame, c.tab, 5);
        // Leaves without validation, as nothing was typed and the values are not to be stored
        // again.
        view.ShowItem(project, false);
    }
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
