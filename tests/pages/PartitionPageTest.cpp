// The partition page: the round trip, type and facing reaching the partition at once, panes of a
// window or door, enabling and difference frames.
#include "InnerElementPageFixture.h"

#include "pages/PartitionPage.h"
#include "ui/DecimalComma.h"
#include "ui/TabCtrl.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// User actions on the page's controls are checked against both the fields shown and the values
// stored in the partition. Type, facing and list picks are read back while the page is still open,
// whereas typed numbers and own-value switches are checked after Leave, which also applies the
// bounds. Beside each value taken from a database item the partition keeps a typed one, and a
// switch decides which is in force; many tests turn on that difference. Controls sit on tabs, so
// tests select the tab first, and they clear the document's modified flag before a step that must
// leave it unset.
constexpr int kTabs = 1549;
// These three buttons choose the facing on tab 0. The choice decides which of the value fields and
// lists below are enabled.
constexpr int kSameTemperature = 1348;
constexpr int kDefinedHere = 1347;
constexpr int kUnheated = 2038;
constexpr int kSummerTemp = 1048;
constexpr int kCo2 = 1043;
constexpr int kUnheatedZones = 2040;
// An own-value switch. This one frees the heat loss factor, kOwnConstruction the U-value and
// kOwnLayer the heat capacity; with the switch off, the field is greyed and shows the chosen
// item's value.
constexpr int kOwnUnheated = 2039;
constexpr int kLossFactor = 1044;
// The type buttons on tab 1. Each picks the lists that kConstructions and kLayers offer; for a
// window, kConstructions holds panes and kLayers is disabled.
constexpr int kWall = 1160;
constexpr int kWindow = 1161;
constexpr int kCeiling = 1159;
constexpr int kFloor = 1158;
constexpr int kConstructions = 1038;
constexpr int kOwnConstruction = 1194;
constexpr int kUValue = 1041;
constexpr int kLayers = 1052;
constexpr int kOwnLayer = 1193;
constexpr int kCapacity = 1053;

// Holds one partition in the zone of the base fixture. The base is constructed first, so the zone
// exists by the time the partition is added to it.
class PartitionPageTest : public InnerElementPageTest {
protected:
    PartitionPageTest() : partition(Add<CPartition>(zone, "Skillevegg")) {}

    CPartitionPage& Page() { return static_cast<CPartitionPage&>(view.GetPage(ElementType::Partition)); }
    // Facing an unheated zone, with a layer, a construction and a zone whose values differ from
    // the typed ones, which are the partition's own when `own` is 1.
    void GiveItemsAndTypedValues(int own) {
        partition.SetFacing(PartitionFacing::kUnheated);
        // The number is the database list: 1 for wall layers, 6 for wall constructions, 19 for
        // unheated zones. Their values are 60,0, 0,40 and 0,80, each different from the typed one
        // set below, so a test can tell which of the two is shown. Only the first pair spells out
        // its type; the others follow it.
        for (const auto& [list, name] : {std::pair{1, "Betong"}, {6, "Lett skillevegg"}, {19, "Garasje"}}) {
            partition.SetDatabaseItem(Item(list, name));
        }
        // Read after the items are set, because the whole record is written back below and an
        // earlier copy would restore the previous layer.
        CConstructionData data = Data(partition);
        data.ownConstruction = own;
        data.uValue = 0.77f;
        data.ownLayer = own;
        data.heatCapacity = 33.3f;
        partition.SetConstructionData(data);
        partition.SetOwnHeatLossFactor(own, 0.66f);
    }

    CPartition& partition;
};

TEST_F(PartitionPageTest, ShowingSwitchingATabAndLeavingKeepsEveryValue) {
    partition.SetFacing(PartitionFacing::kDefinedHere);
    // The order is winter temperature, summer temperature, air exchange, summer humidity, winter
    // humidity, CO2. All six differ, so two swapped fields would show up in the checks.
    partition.SetConditions({18.5f, 23.5f, 120, 55, 35, 800});
    partition.SetOwnHeatLossFactor(1, 0.65f);
    partition.SetArea(12.5f);
    // The setters above are preparation; clearing the flag here makes the later check speak only
    // for showing, switching tabs and leaving.
    document.SetModifiedFlag(false);
    Show(partition);
    User().SelectTab(kTabs, 1);
    ASSERT_TRUE(Leave());
    const CPartitionConditions& after = partition.GetConditions();
    EXPECT_EQ(after.winterTemp, 18.5f);
    EXPECT_EQ(after.summerTemp, 23.5f);
    EXPECT_EQ(after.airExchange, 120.0f);
    EXPECT_EQ(after.summerHumidity, 55.0f);
    EXPECT_EQ(after.winterHumidity, 35.0f);
    EXPECT_EQ(after.co2, 800.0f);
    EXPECT_EQ(partition.IsOwnHeatLossFactor(), 1);
    // 0.65 has no exact binary form, so exact equality also shows that the trip through the page
    // does not shift the stored number.
    EXPECT_EQ(partition.GetHeatLossCoeff(), 0.65f);
    EXPECT_EQ(partition.GetArea(), 12.5f);
    EXPECT_EQ(partition.GetFacing(), PartitionFacing::kDefinedHere);
    EXPECT_FALSE(document.IsModified());
    Show(partition);
    EXPECT_EQ(User().Find<CTabCtrl>(kTabs).GetItemText(0), "Skillekonstruksjonen vender mot");
    // The page reopens on the tab that was current when it was left.
    EXPECT_EQ(User().Find<CTabCtrl>(kTabs).GetCurSel(), 1);
}

// The type reaches the partition before the page is left, with the first items of its lists.
TEST_F(PartitionPageTest, ATypeButtonGivesThePartitionTheFirstItemsOfItsListsAtOnce) {
    struct Case {
        int button;
        int type;
        const char* layer;
        const char* construction;
    };
    // The wall comes last because a new partition already is one, and clicking the selected type
    // does nothing. In this order each click is a real change. Ceiling and floor share the
    // construction Etasjeskiller, so the layer is what tells them apart.
    const Case cases[] = {
        {kCeiling, PartitionType::kCeiling, "Lett himling", "Etasjeskiller"},
        {kFloor, PartitionType::kFloor, "Tregulv", "Etasjeskiller"},
        {kWall, PartitionType::kWall, "Lett sjikt", "Lett skillevegg"},
    };
    Show(partition);
    User().SelectTab(kTabs, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        User().Click(c.button);
        EXPECT_EQ(partition.GetPartitionType(), c.type);
        // Layers come from a list of their own per type: 3 for floors, 2 for ceilings, 1 for
        // walls. Comparing with the item itself, not just its name, shows that it was taken from
        // the right list.
        EXPECT_EQ(Data(partition).layer, Item(c.type == PartitionType::kFloor ? 3 : c.type == 2 ? 2 : 1, c.layer));
        EXPECT_EQ(partition.GetConstructionName(), c.construction);
        EXPECT_EQ(Chosen(kLayers), c.layer);
        EXPECT_EQ(Chosen(kConstructions), c.construction);
    }
    EXPECT_TRUE(document.IsModified());
}

// The fields follow the items the type brought, the heat capacity with the one decimal it opened
// with; the own-value switch then starts from them.
TEST_F(PartitionPageTest, ATypeButtonShowsTheValuesOfTheItemsItChose) {
    Show(partition);
    EXPECT_EQ(Text(kCapacity), FormatFloatComma(partition.GetHeatCapacity(), 1));
    User().SelectTab(kTabs, 0);
    // Facing the same temperature would disable the construction list and its own-value switch,
    // which is clicked further down, so another facing is chosen first.
    User().Click(kDefinedHere);
    User().SelectTab(kTabs, 1);
    for (const int button : {kCeiling, kFloor, kWall}) {
        SCOPED_TRACE(button);
        User().Click(button);
        EXPECT_EQ(Text(kUValue), FormatFloatComma(partition.GetPartitionUValue(), 2));
        EXPECT_EQ(Text(kCapacity), FormatFloatComma(partition.GetHeatCapacity(), 1));
    }
    User().Choose(kLayers, "Betong");
    EXPECT_EQ(Text(kCapacity), "60,0");
    // Replaces the layer Betong just chosen with the first ceiling layer. The switches below must
    // therefore start from the ceiling's values and not from 60,0.
    User().Click(kCeiling);
    User().Click(kOwnConstruction);
    User().Click(kOwnLayer);
    ASSERT_TRUE(Leave());
    const CConstructionData taken = Data(partition);
    EXPECT_EQ(taken.ownConstruction, 1);
    EXPECT_FLOAT_EQ(taken.uValue, 0.25f) << "Etasjeskiller";
    EXPECT_EQ(taken.ownLayer, 1);
    // Stops the test if the layer is not the expected one, since the next line reads through the
    // pointer.
    ASSERT_EQ(taken.layer, Item(2, "Lett himling"));
    EXPECT_FLOAT_EQ(taken.heatCapacity, taken.layer->GetHeatCapacity());
}

// Typed values stored beside the items in force (an older file, an edited database): the greyed
// fields show the items' values, and a look at every tab leaves the typed ones as they were.
TEST_F(PartitionPageTest, LookingLeavesTheTypedValuesBesideTheItemsInForce) {
    GiveItemsAndTypedValues(0);
    const CConstructionData before = Data(partition);
    document.SetModifiedFlag(false);
    Show(partition);
    EXPECT_EQ(Text(kUValue), "0,40");
    EXPECT_EQ(Text(kCapacity), "60,0");
    EXPECT_EQ(Text(kLossFactor), "0,80");
    // Visits every tab and ends on the first, so each tab's fields have been shown before the page
    // is left.
    for (int tab : {1, 2, 0}) {
        User().SelectTab(kTabs, tab);
    }
    ASSERT_TRUE(Leave());
    const CConstructionData after = Data(partition);
    EXPECT_EQ(after.uValue, before.uValue);
    EXPECT_EQ(after.heatCapacity, before.heatCapacity);
    // GetHeatLossCoeff returns the typed factor even while the switch is off. The page showed 0,80
    // from the zone, and leaving must not write that over the stored 0.66.
    EXPECT_EQ(partition.GetHeatLossCoeff(), 0.66f);
    EXPECT_FALSE(document.IsModified());
}

// Switched off, an own value shows its item's value at once: that is the value in force then,
// and leaving takes it.
TEST_F(PartitionPageTest, SwitchingAnOwnValueOffShowsTheItemsValueAtOnce) {
    GiveItemsAndTypedValues(1);
    // Each row gives the tab, the switch, its field, the text before and after switching off, and
    // the stored value expected in the end. The lambdas read the partition when called, so they
    // see the value after the change. Unlike merely looking, switching off does replace the typed
    // number: 0.77 becomes 0.4.
    const COwnValueCase cases[] = {
        {"construction", 1, kOwnConstruction, kUValue, "0,77", "0,40",
         [this] { return Data(partition).uValue; }, 0.4f},
        {"layer", 1, kOwnLayer, kCapacity, "33,3", "60,0", [this] { return Data(partition).heatCapacity; },
         kConcreteCapacity},
        {"unheated zone", 0, kOwnUnheated, kLossFactor, "0,66", "0,80",
         [this] { return partition.GetHeatLossCoeff(); }, kGarageFactor},
    };
    ExpectOwnValuesSwitchedOff(partition, cases);
}

// Betong is not the first wall layer, which is Lett sjikt. If a click on the selected type handed
// out first items again, the choice would be lost and the document marked as modified.
TEST_F(PartitionPageTest, TheTypeAlreadySelectedChangesNothing) {
    Show(partition);
    User().SelectTab(kTabs, 1);
    User().Choose(kLayers, "Betong");
    document.SetModifiedFlag(false);
    User().Click(kWall);
    EXPECT_EQ(Data(partition).layer, Item(1, "Betong"));
    EXPECT_EQ(Chosen(kLayers), "Betong");
    EXPECT_FALSE(document.IsModified());
}

TEST_F(PartitionPageTest, AWindowOrDoorPicksAPaneAndShowsItsUValue) {
    Show(partition);
    User().SelectTab(kTabs, 0);
    // A facing that enables the construction list is needed before a pane can be chosen from it.
    User().Click(kUnheated);
    User().SelectTab(kTabs, 1);
    User().Click(kWindow);
    EXPECT_EQ(partition.GetPartitionType(), PartitionType::kWindow);
    EXPECT_FALSE(Enabled(kLayers));
    EXPECT_FALSE(Enabled(kOwnLayer));
    User().Choose(kConstructions, "Enkel rute");
    EXPECT_EQ(Text(kUValue), "1,10");
    EXPECT_EQ(partition.GetWindowTypeName(), "Enkel rute");
    // The first click on the switch opens the U-value for typing and the second closes it again.
    // The typed 2,5 then gives way to the pane's 1,10, and that is the value in force after
    // leaving.
    User().Click(kOwnConstruction);
    User().Type(kUValue, "2,5");
    User().Click(kOwnConstruction);
    EXPECT_EQ(Text(kUValue), "1,10");
    ASSERT_TRUE(Leave());
    EXPECT_FLOAT_EQ(partition.GetPartitionUValue(), kSinglePaneU);
}

TEST_F(PartitionPageTest, TheFacingReachesThePartitionAtOnceAndEnablesItsValues) {
    struct Case {
        int button;
        int facing;
        bool construction;
        bool climate;
        bool unheated;
    };
    // The last three columns tell whether the construction controls, the climate fields and the
    // unheated zone list are enabled. Facing the same temperature turns all three off.
    const Case cases[] = {
        {kDefinedHere, PartitionFacing::kDefinedHere, true, true, false},
        {kUnheated, PartitionFacing::kUnheated, true, false, true},
        {kSameTemperature, PartitionFacing::kSameTemperature, false, false, false},
    };
    Show(partition);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        User().SelectTab(kTabs, 0);
        User().Click(c.button);
        EXPECT_EQ(partition.GetFacing(), c.facing);
        EXPECT_EQ(Enabled(kSummerTemp), c.climate);
        EXPECT_EQ(Enabled(kCo2), c.climate);
        EXPECT_EQ(Enabled(kUnheatedZones), c.unheated);
        // Stays greyed even when facing an unheated zone, because its own-value switch is off; the
        // facing alone only opens the zone list.
        EXPECT_FALSE(Enabled(kLossFactor));
        User().SelectTab(kTabs, 1);
        EXPECT_EQ(Enabled(kConstructions), c.construction);
        EXPECT_EQ(Enabled(kOwnConstruction), c.construction);
        // The inner layer can be chosen whatever the facing, while its heat capacity waits for the
        // own-layer switch.
        EXPECT_EQ(Enabled(kLayers), true);
        EXPECT_FALSE(Enabled(kCapacity));
    }
}

TEST_F(PartitionPageTest, PicksShowTheItemsValues) {
    Show(partition);
    User().SelectTab(kTabs, 1);
    User().Choose(kLayers, "Betong");
    EXPECT_EQ(Text(kCapacity), "60,0");
    User().SelectTab(kTabs, 0);
    // The zone list is enabled only with this facing, so the button has to come before the choice.
    User().Click(kUnheated);
    User().Choose(kUnheatedZones, "Garasje");
    EXPECT_EQ(Text(kLossFactor), "0,80");
    EXPECT_EQ(partition.GetUnheatedZoneName(), "Garasje");
    // GetHeatLossFactor gives the factor in force, here the zone's. It is read before the page is
    // left, so the pick has already reached the partition.
    EXPECT_FLOAT_EQ(partition.GetHeatLossFactor(), kGarageFactor);
}

// With an empty list the type buttons hand no item, and nothing fails.
TEST_F(PartitionPageTest, AnEmptyListHandsNoItem) {
    // Lists 2 and 9 are where a ceiling takes its layer and its construction. They are emptied
    // before the partition is added and shown, so the page fills its lists from the edited
    // database. The type still changes, and the page can be left with nothing chosen.
    EditDatabase([](DatabaseItemLists& lists) {
        lists[2].clear();
        lists[9].clear();
    });
    CPartition& other = Add<CPartition>(zone, "Uten liste");
    Show(other);
    User().SelectTab(kTabs, 1);
    User().Click(kCeiling);
    EXPECT_EQ(other.GetPartitionType(), PartitionType::kCeiling);
    EXPECT_EQ(User().Find<CComboBox>(kLayers).GetCount(), 0);
    EXPECT_EQ(Chosen(kConstructions), "");
    EXPECT_TRUE(Leave());
}

TEST_F(PartitionPageTest, AMeasureCopyShowsAFrameWhereItDiffersOnThatTabOnly) {
    struct Case {
        const char* change;
        std::function<void(CPartition&)> apply;
        int frame; // 0: none
        int tab;
    };
    const Case cases[] = {
        {"none", [](CPartition&) {}, 0, 0},
        {"area", [](CPartition& p) { p.SetArea(11); }, 2529, -1},
        {"facing a room defined here", [](CPartition& p) { p.SetFacing(PartitionFacing::kDefinedHere); }, 2555, 0},
        {"type", [](CPartition& p) { p.SetType(PartitionType::kCeiling); }, 2532, 1},
    };
    const int frames[] = {2529, 2554, 2555, 2556, 2532, 2530, 2531};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new pair for each case keeps one difference from carrying over into the next. The
        // change is made before linking, so the copy already differs when the page first compares
        // it with its model.
        CPartition& model = Add<CPartition>(zone, "Modell");
        CPartition& copy = Add<CPartition>(zone, "Kopi");
        c.apply(copy);
        ASSERT_EQ(copy.LinkToModel(&model), 1);
        Show(copy);
        ExpectOnlyFrame(frames, c.frame, c.tab, 3);
        // The page remembers its tab, so it is put back on the first one for the next case.
        // Showing the project then takes the page off this copy before another pair is added.
        User().SelectTab(kTabs, 0);
        view.ShowItem(project, false);
    }
}

// Every number field is checked against its bounds when the page is left, greyed and hidden
// ones too.
TEST_F(PartitionPageTest, EveryNumberIsCheckedAgainstItsBoundsWhenThePageIsLeft) {
    // Each row holds the control id, the field's label and its lowest and highest value. Zero lies
    // within the bounds for the area and the air exchange, but below them for CO2, U-value and
    // heat capacity. The rows span several tabs, and fields of switched-off own values are among
    // them.
    const CBoundedField fields[] = {
        {1064, "Areal", 0, 100000},
        {1048, "Temperatur sommer (annen sone)", -40, 100},
        {1054, "Temperatur vinter (annen sone)", -40, 100},
        {1042, "Luftskifte (annen sone)", 0, 100000},
        {1049, "Relativ luftfuktighet sommer (annen sone)", 0, 100},
        {1055, "Relativ luftfuktighet vinter (annen sone)", 0, 100},
        {1043, "CO2-konsentrasjon (annen sone)", 200, 10000},
        {1044, "Varmetapsfaktor", 0, 1},
        {1041, "U-verdi", 0.001f, 20},
        {1053, "Varmekapasitet innv. sjikt", 0.1f, 200},
    };
    ExpectBoundsChecked(partition, fields);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
