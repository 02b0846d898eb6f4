// The zone page: the round trip, infiltration, operating days, thermal bridges, refusals,
// difference frames, global change and standard values.
#include "ElementPageFixture.h"

#include "model/ThermalBridge.h"
#include "pages/ZonePage.h"
#include "ui/ListCtrl.h"
#include "ui/TabCtrl.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Control ids used in more than one place or worth a name; radio buttons, frames and dialog fields
// are given as numbers where they are used.
constexpr int kTabs = 1549;
constexpr int kArea = 1091;
constexpr int kVolume = 1090;
constexpr int kN50 = 1089;
constexpr int kInfiltration = 1092;
constexpr int kFurniture = 1119;
constexpr int kOwnFurniture = 1198;
constexpr int kFurnitureCapacity = 1122;
constexpr int kSchemes = 1538;
constexpr int kOwnDays = 1523;
constexpr int kJanuaryCount = 1097;
constexpr int kFebruaryCount = 1098;
constexpr int kNormValue = 1972;
constexpr int kTypicalValues = 1768;
constexpr int kSpecified = 1964;
constexpr int kBridgeList = 1949;
constexpr int kAddBridge = 1965;
constexpr int kEditBridge = 1966;
constexpr int kDeleteBridge = 1967;

class ZonePageTest : public ElementPageTest {
protected:
    // Builds the tree with the fixture's zone in it, so tests can show the zone straight away.
    ZonePageTest() { tree.Rebuild(climate, project, &view); }

    CZonePage& Page() { return static_cast<CZonePage&>(view.GetPage(ElementType::Zone)); }
};

TEST_F(ZonePageTest, ShowingSwitchingATabAndLeavingKeepsEveryValue) {
    // The first round uses the values a new zone starts with, the second a set that differs from
    // them and fills several tabs.
    for (const bool other : {false, true}) {
        SCOPED_TRACE(other);
        CZone& shown = CZone::Create(&document, *project, -1);
        if (other) {
            CZoneValues values = shown.GetValues();
            values.floorArea = 123.4f;
            values.volume = 345.6f;
            values.leakageN50 = 0.67f;
            values.shielding = 2;
            values.facades = 0;
            values.thermalBridgeKind = 1;
            values.normThermalBridge = 0.035f;
            values.ownFurniture = 1;
            values.furnitureCapacity = 7.5f;
            values.ownOperatingDays = 1;
            // Bit n of a month's mask closes day n + 1, so 0x3 in entry 3 closes 1 and 2 April.
            values.monthMasks[3] = 0x3;
            shown.SetValues(values);
        }
        // Read back from the zone instead of reusing `values`, so the comparison starts from what
        // the zone really stored.
        const CZoneValues before = shown.GetValues();
        tree.Rebuild(climate, project, &view);
        Show(shown);
        // Picks a tab other than the current one; the remainder wraps the last of the five round
        // to the first.
        User().SelectTab(kTabs, (Page().GetCurrentTab() + 1) % 5);
        // The tab switch alone marks the page modified, so leaving it writes the fields back. The
        // equality below therefore shows that the trip through the fields loses nothing, decimals
        // included.
        EXPECT_TRUE(Page().IsModified());
        Show(*project);
        EXPECT_TRUE(shown.GetValues() == before);
    }
}

TEST_F(ZonePageTest, TheInfiltrationFollowsN50ShieldingAndFacades) {
    struct Case {
        const char* n50;
        int shielding; // radio id
        int facades;
        const char* shown;
    };
    // The rows fit N50 times a factor set by shielding and facades: 2 × 0.07 = 0.14, 2 × 0.01 =
    // 0.02 and 3 × 0.03 = 0.09. With N50 at 0 the result is 0 whatever the situation.
    const Case cases[] = {
        {"2", 1971, 1969, "0,14"},
        {"2", 1956, 1968, "0,02"},
        {"0", 1970, 1969, "0,00"},
        {"3", 1970, 1968, "0,09"},
    };
    Show(zone);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        User().Type(kN50, c.n50);
        User().Click(c.shielding);
        User().Click(c.facades);
        // The result is recalculated as the inputs change, without leaving the page.
        EXPECT_EQ(Text(kInfiltration), c.shown);
    }
    // The evaluation note stays only while the situation is not the one evaluations use.
    EXPECT_TRUE(Shown(2082));
    // These two buttons together give the situation used in evaluations, and the note disappears.
    User().Click(1971);
    User().Click(1969);
    EXPECT_FALSE(Shown(2082));
}

TEST_F(ZonePageTest, APickedSchemeGivesTheDaysAndFebruaryHasTwentyEightDays) {
    Show(zone);
    User().SelectTab(kTabs, 2);
    User().Choose(kSchemes, "Stengt 1. februar");
    // February counts 28 days; the scheme closes one of them, which leaves 27.
    EXPECT_EQ(Text(kFebruaryCount), "27");
    EXPECT_EQ(zone.GetOperatingScheme(), Item(18, "Stengt 1. februar"));
    // While the days are the user's own, a refill after a database edit keeps them.
    User().Click(kOwnDays);
    // Cells are counted from 0: four empty cells before 1 January and nine days before the tenth
    // give cell 13. The click goes to the middle of it.
    const CRect tenth = CCalendarCtrl::CellRect(4 + 9); // January begins in column 4
    User().ClickAt(1525, CPoint((tenth.left + tenth.right) / 2, (tenth.top + tenth.bottom) / 2));
    // The scheme leaves January's 31 days open, so closing the tenth by hand gives 30.
    EXPECT_EQ(Text(kJanuaryCount), "30");
    view.NotifyDatabaseChanged();
    EXPECT_EQ(Text(kJanuaryCount), "30");
    // The tenth is bit 9, and it is the one bit set.
    EXPECT_EQ(Page().masks[0], 1u << 9);
    // Its own scheme's days come back when the tick is cleared.
    User().Click(kOwnDays);
    EXPECT_EQ(Text(kFebruaryCount), "27");
    EXPECT_EQ(Text(kJanuaryCount), "31");
    User().Choose(kSchemes, "5-dagers uke; ingen ferie (kontor)");
    // This scheme closes the ten weekend days of January, 31 - 10 = 21, and none in February.
    EXPECT_EQ(Text(kJanuaryCount), "21");
    EXPECT_EQ(Text(kFebruaryCount), "28");
    // Showing another item leaves the page, which is when the days are written to the zone.
    Show(*project);
    EXPECT_EQ(zone.GetValues().monthMasks[0], kWeekendsInJanuary);
}

TEST_F(ZonePageTest, FurnitureComesFromItsItemUnlessTheCapacityIsOwn) {
    Show(zone);
    User().SelectTab(kTabs, 1);
    User().Choose(kFurniture, "Tungt møblert");
    EXPECT_EQ(Text(kFurnitureCapacity), "8,0");
    // The picked item is set in the zone at once, whereas the typed capacity below is stored when
    // the page is left.
    EXPECT_EQ(zone.GetFurnitureItem(), Item(0, "Tungt møblert"));
    // Ticked before typing, since the capacity otherwise belongs to the item. While it is ticked
    // the item list is disabled, because the item no longer decides the value.
    User().Click(kOwnFurniture);
    User().Type(kFurnitureCapacity, "12,5");
    EXPECT_FALSE(User().Find(kFurniture).IsWindowEnabled());
    Show(*project);
    EXPECT_EQ(zone.GetValues().furnitureCapacity, 12.5f);
    EXPECT_EQ(zone.GetValues().ownFurniture, 1);
}

TEST_F(ZonePageTest, ThermalBridgesChangeInTheZoneAtOnce) {
    Show(zone);
    User().SelectTab(kTabs, 3);
    User().Click(kSpecified);
    // The dialog's input is queued before the click that opens it, because that click does not
    // return until the dialog is closed.
    test.Then([](CUserDriver& user) {
        user.Type(1766, "Balkong");
        user.Click(IDOK);
    });
    User().Click(kAddBridge);
    ASSERT_EQ(zone.GetThermalBridges().size(), 1u);
    EXPECT_EQ(zone.GetThermalBridges()[0]->GetName(), "Balkong");
    EXPECT_EQ(User().Find<CListBox>(kBridgeList).GetText(0), "Balkong");
    // With no bridge selected, the button gives a message and opens no dialog, so nothing is
    // queued for this click.
    User().Click(kEditBridge);
    EXPECT_EQ(TakeMessage(), "Du må velge en kuldebro i listeboksen");
    User().SelectListItem(kBridgeList, 0);
    test.Then([](CUserDriver& user) {
        user.Type(1766, "Søyle");
        user.Click(IDOK);
    });
    User().Click(kEditBridge);
    EXPECT_EQ(zone.GetThermalBridges()[0]->GetName(), "Søyle");
    EXPECT_EQ(User().Find<CListBox>(kBridgeList).GetText(0), "Søyle");
    // Deleted at once: refusing the page afterwards does not bring it back.
    User().SelectListItem(kBridgeList, 0);
    User().Click(kDeleteBridge);
    EXPECT_TRUE(zone.GetThermalBridges().empty());
    EXPECT_EQ(User().Find<CListBox>(kBridgeList).GetCount(), 0);
    // 0,05 lies below the lowest volume of 0,100, so the page refuses to be left.
    User().Type(kVolume, "0,05");
    EXPECT_FALSE(view.ShowItem(project, true));
    EXPECT_EQ(TakeMessage(), "Feil ved inntasting, Verdien \"Oppvarmet luftvolum\" må ligge i området 0,100 - 1000000,000");
    EXPECT_TRUE(zone.GetThermalBridges().empty());
    EXPECT_TRUE(document.IsModified());
}

// A bridge whose length and psi value have more decimals than their fields show, opened and
// closed with OK: the bridge keeps both to the bit and the project is not marked changed.
TEST_F(ZonePageTest, ABridgeOpenedAndClosedWithOkStaysAsItWas) {
    // Set through the values instead of by a click on the page, so that the project can be marked
    // unchanged before the page is shown.
    CZoneValues values = zone.GetValues();
    values.thermalBridgeKind = 1;
    zone.SetValues(values);
    zone.GetThermalBridges().push_back(std::make_unique<CThermalBridge>("Balkong", 12.34f, 0.03755f));
    document.SetModifiedFlag(false);
    Show(zone);
    User().SelectTab(kTabs, 3);
    User().SelectListItem(kBridgeList, 0);
    test.Then([](CUserDriver& user) { user.Click(IDOK); });
    User().Click(kEditBridge);
    const CThermalBridge& bridge = *zone.GetThermalBridges()[0];
    // Compared exactly on purpose: reading the rounded text back from the dialog would give a
    // slightly different number and mark the project changed.
    EXPECT_EQ(bridge.GetLength(), 12.34f);
    EXPECT_EQ(bridge.GetValue(), 0.03755f);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ZonePageTest, TypicalValuesWriteTheChosenValueWithTwoDecimals) {
    Show(zone);
    User().SelectTab(kTabs, 3);
    // The dialog's row and its OK are queued first. The chosen value then goes into the field as
    // text and reaches the zone when the page is left.
    test.Then([](CUserDriver& user) {
        user.ClickRow(1894, 2);
        user.Click(IDOK);
    });
    User().Click(kTypicalValues);
    EXPECT_EQ(Text(kNormValue), "0,12");
    Show(*project);
    EXPECT_FLOAT_EQ(zone.GetValues().normThermalBridge, 0.12f);
}

TEST_F(ZonePageTest, AreaVolumeAndNormalisedValueAreCheckedOnLeaving) {
    struct Case {
        int id;
        const char* text;
        std::string message; // empty: accepted
        int tab = 0;
    };
    // 500000 is accepted and 500001 refused, so the upper bound itself is allowed. The refused
    // texts each lie just outside one bound.
    const Case cases[] = {
        {kArea, "500000", ""},
        {kArea, "500001", "Feil ved inntasting, Verdien \"Oppvarmet bruksareal (BRA)\" må ligge i området 0,000 - 500000,000"},
        {kVolume, "0,05", "Feil ved inntasting, Verdien \"Oppvarmet luftvolum\" må ligge i området 0,100 - 1000000,000"},
        {kNormValue, "20", "", 3},
        {kN50, "101", "Feil ved inntasting, Verdien \"Lekkasjetall (N50)\" må ligge i området 0,000 - 100,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Show(zone);
        // The page keeps its tab from one showing to the next, so after the case on tab 3 the N50
        // case has to switch back.
        if (Page().GetCurrentTab() != c.tab) {
            User().SelectTab(kTabs, c.tab);
        }
        User().Type(c.id, c.text);
        // With true the fields are checked, and the result tells whether the page was left. That
        // must be so exactly when no message is expected.
        EXPECT_EQ(view.ShowItem(project, true), c.message.empty());
        EXPECT_EQ(TakeMessage(), c.message);
        if (!c.message.empty()) {
            EXPECT_TRUE(HasFocus(c.id));
            // Leaves without the check; otherwise the bad text would still hold the page when the
            // next case shows the zone.
            view.ShowItem(project, false);
        }
    }
    // The values of the accepted cases are still there, so the later refusals did not overwrite
    // them.
    EXPECT_EQ(zone.GetValues().floorArea, 500000.0f);
    EXPECT_EQ(zone.GetValues().normThermalBridge, 20.0f);
}

TEST_F(ZonePageTest, AMeasureCopyShowsAFrameWhereItDiffersOnThatTabOnly) {
    struct Case {
        const char* change;
        std::function<void(CZoneValues&)> apply;
        int frame; // 0: none
        int tab;
    };
    // "none" shows that the link to the model brings no frame by itself. The kind of bridge and
    // the normalised value share frame 1072, so either difference must show it.
    const Case cases[] = {
        {"none", [](CZoneValues&) {}, 0, 0},
        {"floor area", [](CZoneValues& v) { v.floorArea += 1; }, 2523, -1},
        {"volume", [](CZoneValues& v) { v.volume += 1; }, 2524, -1},
        {"days", [](CZoneValues& v) { v.monthMasks[5] = 1; }, 2527, 2},
        {"N50", [](CZoneValues& v) { v.leakageN50 = 2; }, 2525, 0},
        {"shielding", [](CZoneValues& v) { v.shielding = 2; }, 2526, 0},
        {"facades", [](CZoneValues& v) { v.facades = 0; }, 2528, 0},
        {"furniture", [](CZoneValues& v) { v.furnitureCapacity = 5; }, 2529, 1},
        {"bridge kind", [](CZoneValues& v) { v.thermalBridgeKind = 1; }, 1072, 3},
        {"normalised value", [](CZoneValues& v) { v.normThermalBridge = 0.07f; }, 1072, 3},
    };
    const int frames[] = {2523, 2524, 2525, 2526, 2527, 2528, 2529, 1072};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        CZone& copy = CZone::Create(&document, *project, -1);
        CZoneValues values = zone.GetValues();
        c.apply(values);
        copy.SetValues(values);
        // The link makes the fixture's zone the model the copy is compared with. Without it there
        // would be nothing to differ from.
        ASSERT_EQ(copy.LinkToModel(&zone), 1);
        tree.Rebuild(climate, project, &view);
        Show(copy);
        ExpectOnlyFrame(frames, c.frame, c.tab, 5);
        view.ShowItem(project, false);
    }
}

TEST_F(ZonePageTest, AGlobalChangeReplacesN50AndTheNormalisedValueWhenTheyMatch) {
    Show(zone);
    User().Type(kN50, "1,5");
    // The page holds 1.5, not the 1.4 looked for, so the text stays as typed. The next call
    // matches and writes the new value with two decimals, "3,00".
    view.ReplaceValueOnPage(0, 0, nullptr, nullptr, 1.4f, 3.0f, 0, 0);
    EXPECT_EQ(Text(kN50), "1,5");
    view.ReplaceValueOnPage(0, 0, nullptr, nullptr, 1.5f, 3.0f, 0, 0);
    EXPECT_EQ(Text(kN50), "3,00");
    User().SelectTab(kTabs, 3);
    User().Type(kNormValue, "0,06");
    // The second argument is 1 here and 0 for N50: it selects which of the two values is replaced.
    view.ReplaceValueOnPage(0, 1, nullptr, nullptr, 0.06f, 0.08f, 0, 0);
    EXPECT_EQ(Text(kNormValue), "0,08");
    Show(*project);
    // The replacements were made in the fields; leaving the page carried them into the zone.
    EXPECT_EQ(zone.GetValues().leakageN50, 3.0f);
    EXPECT_FLOAT_EQ(zone.GetValues().normThermalBridge, 0.08f);
}

TEST_F(ZonePageTest, StandardValuesShowTheCategorysSchemeWithoutModifyingThePage) {
    project->SetBuildingType(3); // office: five-day week
    Show(zone);
    User().Click(1970);
    view.ShowItem(project, false);
    Show(zone);
    User().SelectTab(kTabs, 2);
    // Leaving and showing the zone again gives a page without pending changes. If it is still
    // unmodified after the next call, the standard values did not mark it.
    Show(*project);
    Show(zone);
    view.SetNormativeValuesOnPage();
    EXPECT_FALSE(Page().IsModified());
    EXPECT_EQ(Page().shielding, 1);
    EXPECT_EQ(Page().scheme, Item(18, "5-dagers uke; ingen ferie (kontor)"));
    EXPECT_EQ(Page().masks, project->GetNormMonthMasks());
    // No scheme's name begins with a category's: the page keeps its item.
    project->SetBuildingType(10); // six-day week
    view.SetNormativeValuesOnPage();
    EXPECT_EQ(Page().scheme, Item(18, "5-dagers uke; ingen ferie (kontor)"));
}

// Every number field is checked against its bounds when the page is left, greyed and hidden
// ones too.
TEST_F(ZonePageTest, EveryNumberIsCheckedAgainstItsBoundsWhenThePageIsLeft) {
    // The id, the name used in the message, and the lowest and highest value accepted. The heated
    // volume alone has a lower bound above 0.
    const CBoundedField fields[] = {
        {1089, "Lekkasjetall (N50)", 0, 100},
        {1091, "Oppvarmet bruksareal (BRA)", 0, 500000},
        {1972, "Normalisert kuldebroverdi [W/m²K]", 0, 50},
        {1090, "Oppvarmet luftvolum", 0.1f, 1000000},
        {1122, "varmekapasitet møbler/interiør", 0, 200},
    };
    ExpectBoundsChecked(zone, fields);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
