// The zone-connection page: both twins written from one page, the connected zone and the type
// chosen at once, the hour controls, measure copies and difference frames.
#include "InnerElementPageFixture.h"
#include "PolygonCentroid.h"

#include "evaluation/Tiltak.h"
#include "pages/OpHoursGeometry.h"
#include "pages/ZoneConnectionPage.h"
#include "ui/DecimalComma.h"
#include "ui/TabCtrl.h"
#include "xml/XmlAttr.h"
#include "xml/XmlElem.h"

#include <map>

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Control ids handed to the driver and to the Text, Chosen and Enabled helpers. Inner names the
// layer on the shown side and outer the layer facing the connected zone, which is stored in the
// twin.
constexpr int kTabs = 1549;
constexpr int kArea = 1064;
constexpr int kZones = 1346;
constexpr int kWall = 1160;
constexpr int kWindow = 1161;
constexpr int kCeiling = 1159;
constexpr int kFloor = 1158;
constexpr int kConstructions = 1038;
constexpr int kUValue = 1041;
constexpr int kInnerLayers = 1052;
constexpr int kOwnConstruction = 1194;
constexpr int kOwnInner = 1193;
constexpr int kInnerCapacity = 1053;
constexpr int kOuterLayers = 1054;
constexpr int kOwnOuter = 1195;
constexpr int kOuterCapacity = 1055;
constexpr int kPercentOpen = 1378;
constexpr int kPermanent = 1763;
constexpr int kOpeningHours = 1974;
constexpr int kInfiltration = 1328;
constexpr int kUnbalanced = 1760;
constexpr int kOutOf = 1720;
constexpr int kFlowOperating = 1723;
constexpr int kVentilationHours = 1976;

class ZoneConnectionPageTest : public InnerElementPageTest {
protected:
    // The comma expression names the fixture's zone "A" before `a` is bound to it, so the name is
    // in place when the other zones and the connection are made. The connection starts out between
    // A and B, and C stays free as a target for moving the twin.
    ZoneConnectionPageTest()
        : a((zone.SetName("A"), zone)), b(AddZoneNamed("B")), c(AddZoneNamed("C")), connection(Connect(a, "Dør")) {
        // Building the zones and the connection is set-up, so the flag is cleared here. A later
        // IsModified() then tells what the test itself did.
        document.SetModifiedFlag(false);
    }

    CZoneConnectionPage& Page() {
        return static_cast<CZoneConnectionPage&>(view.GetPage(ElementType::ZoneConnection));
    }
    // Dereferences without a check, so it needs a connection that has a twin. It asks anew on each
    // call instead of keeping a pointer, so it stays right when the twin moves to another zone.
    CZoneConnection& Twin() { return *connection.GetTwin(); }
    // Keeps the order of the list, so a comparison with an expected vector checks the order of the
    // zones as well as their names.
    std::vector<std::string> ZoneNames() {
        const auto& combo = User().Find<CComboBox>(kZones);
        std::vector<std::string> names;
        for (int i = 0; i < combo.GetCount(); ++i) {
            names.push_back(combo.GetLBText(i));
        }
        return names;
    }
    // Both sides with layer "Betong" and construction "Lett skillevegg", whose values differ from
    // the typed ones, which are their own when `own` is 1.
    void GiveItemsAndTypedValues(int own) {
        // The items go in before Data() is read. The copy then already holds them, and writing it
        // back changes the typed values without undoing the choice of items.
        for (CZoneConnection* side : {&connection, &Twin()}) {
            side->SetDatabaseItem(Item(1, "Betong"));
            side->SetDatabaseItem(Item(6, "Lett skillevegg"));
            CConstructionData data = Data(*side);
            // With 0 the items stay in force (0.40 and 60.0) and the 0.77 and 33.3 given below
            // must not win. With 1 the typed values are the ones in force.
            data.ownConstruction = own;
            data.uValue = 0.77f;
            data.ownLayer = own;
            data.heatCapacity = 33.3f;
            side->SetConstructionData(data);
        }
    }
    // Clicks the quarter hour 00:00-00:15 of hour control `id`.
    void ClickFirstQuarter(int id) { User().ClickAt(id, Centroid(OpHoursGeometry::MakeRegions().quarters[0])); }

    // Members are initialised in the order they are declared, whatever the order in the
    // constructor's list. The connection must stay last because it is made from `a`.
    CZone& a;
    CZone& b;
    CZone& c;
    CZoneConnection& connection;
};

// Edits something on each of the first five tabs and then leaves once. This covers the three ways
// a value can reach the twin: copied, mirrored, or stored as the twin's own layer.
TEST_F(ZoneConnectionPageTest, LeavingWritesTheSharedValuesIntoBothTwinsAndTheOppositeDirection) {
    Show(connection);
    User().Type(PageControl::kName, "Åpning");
    User().Type(kArea, "12,5");
    User().SelectTab(kTabs, 1);
    User().Click(kOwnOuter);
    User().Type(kOuterCapacity, "33,3");
    User().SelectTab(kTabs, 2);
    ClickFirstQuarter(kOpeningHours);
    User().SelectTab(kTabs, 3);
    User().Type(kInfiltration, "40");
    User().SelectTab(kTabs, 4);
    User().Click(kUnbalanced);
    User().Click(kOutOf);
    User().Type(kFlowOperating, "250");
    ClickFirstQuarter(kVentilationHours);
    // 250 has been typed on this page, yet the twin still holds 100: shared values wait on the
    // page until Leave() succeeds.
    EXPECT_EQ(Twin().GetTransfer().operatingHours, 100.0f);
    ASSERT_TRUE(Leave());
    for (CZoneConnection* side : {&connection, &Twin()}) {
        SCOPED_TRACE(side == &connection ? "this side" : "twin");
        EXPECT_EQ(side->GetNameText(), "Åpning");
        EXPECT_EQ(side->GetArea(), 12.5f);
        EXPECT_EQ(side->GetTransfer().infiltration, 40.0f);
        EXPECT_EQ(side->GetTransfer().overflow, 1);
        EXPECT_EQ(side->GetTransfer().operatingHours, 250.0f);
        // Entry 0 of a schedule is the quarter from 00:00 to 00:15, the region that
        // ClickFirstQuarter() hit on both hour controls.
        EXPECT_EQ(side->GetOpening().schedule[0], 1);
        EXPECT_EQ(side->GetTransfer().schedule[0], 1);
    }
    // The direction is mirrored, not copied. Air flowing out of this zone (1) flows into the other
    // one, so the twin holds 0. Copying it would make both sides claim to give air away.
    EXPECT_EQ(connection.GetTransfer().direction, 1);
    EXPECT_EQ(Twin().GetTransfer().direction, 0);
    // The outer layer fields edit the twin's layer. The own-value flag is therefore set there,
    // while this side's flag stays 0.
    EXPECT_EQ(Data(Twin()).heatCapacity, 33.3f);
    EXPECT_EQ(Data(Twin()).ownLayer, 1);
    EXPECT_EQ(Data(connection).ownLayer, 0);
    // The twin has its own item in the tree, so a new name has to reach that label too and not
    // just the twin's data.
    EXPECT_EQ(tree.GetItemText(Twin().GetTreeItem()), "Åpning");
    EXPECT_TRUE(document.IsModified());
}

// A click on a type acts on both sides at once, so the checks below run without leaving the page.
TEST_F(ZoneConnectionPageTest, TheTypeGivesBothSidesTheFirstItemsOfTheirLists) {
    Show(connection);
    User().Click(kFloor);
    EXPECT_EQ(connection.GetConnectionType(), CZoneConnection::kFloor);
    // One zone's floor is the other zone's ceiling. The types are therefore opposite and the two
    // layers come from different lists, while the construction between the zones is the same item
    // on both sides.
    EXPECT_EQ(Twin().GetConnectionType(), CZoneConnection::kCeiling);
    EXPECT_EQ(Data(connection).layer, Item(3, "Tregulv"));
    EXPECT_EQ(Data(Twin()).layer, Item(2, "Lett himling"));
    EXPECT_EQ(Data(connection).construction, Item(9, "Etasjeskiller"));
    EXPECT_EQ(Data(Twin()).construction, Item(9, "Etasjeskiller"));
    EXPECT_EQ(Chosen(kInnerLayers), "Tregulv");
    EXPECT_EQ(Chosen(kOuterLayers), "Lett himling");
    // Passing through the ceiling first means the wall must replace items that another type
    // brought. A wall looks alike from both zones, so here the two sides get the same layer item.
    User().Click(kCeiling);
    User().Click(kWall);
    for (CZoneConnection* side : {&connection, &Twin()}) {
        EXPECT_EQ(Data(*side).layer, Item(1, "Lett sjikt"));
        EXPECT_EQ(Data(*side).construction, Item(6, "Lett skillevegg"));
    }
    // A window is the same type seen from either side. The constructions box now lists window
    // types, and the choice is kept by name in both twins. Layers do not apply, so their box is
    // disabled.
    User().Click(kWindow);
    EXPECT_EQ(Twin().GetConnectionType(), CZoneConnection::kWindow);
    User().Choose(kConstructions, "Enkel rute");
    EXPECT_EQ(connection.GetWindowTypeName(), "Enkel rute");
    EXPECT_EQ(Twin().GetWindowTypeName(), "Enkel rute");
    EXPECT_FALSE(Enabled(kInnerLayers));
}

// The fields follow the items the type brought to both sides.
TEST_F(ZoneConnectionPageTest, TheTypeShowsTheValuesOfTheItemsItChose) {
    Show(connection);
    for (const int button : {kFloor, kCeiling, kWall}) {
        SCOPED_TRACE(button);
        User().Click(button);
        // The fields are compared with the getters of the side they belong to: the outer capacity
        // with the twin's, the other two with this side's.
        EXPECT_EQ(Text(kUValue), FormatFloatComma(connection.GetUValue(), 2));
        EXPECT_EQ(Text(kInnerCapacity), FormatFloatComma(connection.GetHeatCapacity(), 1));
        EXPECT_EQ(Text(kOuterCapacity), FormatFloatComma(Twin().GetHeatCapacity(), 1));
    }
    User().Click(kFloor);
    ASSERT_TRUE(Leave());
    for (CZoneConnection* side : {&connection, &Twin()}) {
        // The loop above compares fields with getters, which could be wrong together. The literal
        // 0.25 pins the value that leaving stores.
        EXPECT_FLOAT_EQ(Data(*side).uValue, 0.25f) << "Etasjeskiller";
    }
}

TEST_F(ZoneConnectionPageTest, TheZoneListHoldsTheOtherZonesAndAChoiceMovesTheTwin) {
    Show(connection);
    // The list leaves out the zone the shown connection lies in, here A.
    EXPECT_EQ(ZoneNames(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(Chosen(kZones), "B");
    User().Choose(kZones, "C");
    EXPECT_EQ(connection.GetConnectedZone(), &c);
    // The choice moves the twin at once, before the page is left: it gets C as its parent and is
    // gone from B's children, where a negative index means not found.
    EXPECT_EQ(Twin().GetParent(), &c);
    EXPECT_LT(b.GetChildIndex(&Twin()), 0);
    EXPECT_TRUE(document.IsModified());
    ASSERT_TRUE(Leave());
    Show(Twin());
    // Seen from the twin, which now lies in C, the list leaves out C instead, and the zone in
    // force is A.
    EXPECT_EQ(ZoneNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Chosen(kZones), "A");
}

// Values given beside the items in force are stored as the items hold them: the greyed fields
// show the items' values, and a look at every tab leaves both twins and the project alone.
TEST_F(ZoneConnectionPageTest, LookingLeavesTheTypedValuesBesideTheItemsInForce) {
    GiveItemsAndTypedValues(0);
    // Cleared once more because the set-up above has written to both sides since the constructor
    // cleared it.
    document.SetModifiedFlag(false);
    Show(connection);
    EXPECT_EQ(Text(kUValue), "0,40");
    EXPECT_EQ(Text(kInnerCapacity), "60,0");
    EXPECT_EQ(Text(kOuterCapacity), "60,0");
    // Ends on tab 0 again, so the other tabs have been both shown and left before the page itself
    // is left.
    for (int tab : {1, 2, 3, 4, 5, 0}) {
        User().SelectTab(kTabs, tab);
    }
    ASSERT_TRUE(Leave());
    for (CZoneConnection* side : {&connection, &Twin()}) {
        SCOPED_TRACE(side == &connection ? "this side" : "twin");
        EXPECT_EQ(Data(*side).uValue, 0.4f);
        EXPECT_EQ(Data(*side).heatCapacity, 60.0f);
    }
    EXPECT_FALSE(document.IsModified());
}

// Each side's comment is its own: looking at both sides' pages and every tab changes neither
// comment nor marks the project, and typing on one side changes that side alone, also in the
// pair's XML element, which carries the other side's comment beside its own.
TEST_F(ZoneConnectionPageTest, APageChangesTheCommentOfItsOwnSideAlone) {
    // The line break and the angle brackets are there to show that the comment field gives such
    // text back unchanged.
    const std::string ownNote = "Kontorsiden\r\n<Importmelding: fra kontoret>";
    const std::string twinNote = "Gangsiden\r\n<Importmelding: fra gangen>";
    connection.SetComment(ownNote);
    Twin().SetComment(twinNote);
    document.SetModifiedFlag(false);
    // This side is shown a second time after the twin. Had the twin's visit left its comment on
    // the page or in this side, the last round would bring it out.
    for (CZoneConnection* side : {&connection, &Twin(), &connection}) {
        Show(*side);
        for (int tab : {1, 2, 3, 4, 5, 0}) {
            User().SelectTab(kTabs, tab);
        }
        ASSERT_TRUE(Leave());
    }
    EXPECT_EQ(connection.GetComment(), ownNote);
    EXPECT_EQ(Twin().GetComment(), twinNote);
    EXPECT_FALSE(document.IsModified());

    Show(connection);
    User().SelectTab(kTabs, 5);
    User().Type(PageControl::kComment, "Spisestue-siden");
    ASSERT_TRUE(Leave());
    EXPECT_EQ(connection.GetComment(), "Spisestue-siden");
    EXPECT_EQ(Twin().GetComment(), twinNote);
    EXPECT_TRUE(document.IsModified());
    const std::unique_ptr<XmlElem> xml = connection.WriteXml();
    ASSERT_NE(xml, nullptr);
    // Looking attributes up by name makes the check independent of their order. A missing
    // attribute reads as an empty string and fails the comparison below.
    std::map<std::string, std::string> attributes;
    for (const auto& attribute : xml->GetAttributes()) {
        attributes[attribute->GetName()] = attribute->GetValue();
    }
    EXPECT_EQ(attributes["comment"], "Spisestue-siden");
    EXPECT_EQ(attributes["comment2"], twinNote);
}

// Switched off, an own value shows its item's value at once, as on the partition page: that is
// the value in force then, and leaving takes it. Capacities show with the one decimal of the fill.
TEST_F(ZoneConnectionPageTest, SwitchingAnOwnValueOffShowsTheItemsValueAtOnce) {
    GiveItemsAndTypedValues(1);
    const auto* construction = dynamic_cast<CConstruction*>(Item(6, "Lett skillevegg"));
    // Each row gives a label, the tab, the own-value box, its field, the text while own, the text
    // once switched off, a reader of the stored value and the value expected there. The readers
    // are lambdas because the stored value is to be read after the page is left, not while the
    // table is built.
    const COwnValueCase cases[] = {
        {"construction", 0, kOwnConstruction, kUValue, "0,77", FormatFloatComma(construction->GetUValue(), 2),
         [this] { return Data(connection).uValue; }, construction->GetUValue()},
        {"inner layer", 1, kOwnInner, kInnerCapacity, "33,3", "60,0",
         [this] { return Data(connection).heatCapacity; }, kConcreteCapacity},
        {"outer layer", 1, kOwnOuter, kOuterCapacity, "33,3", "60,0",
         [this] { return Data(Twin()).heatCapacity; }, kConcreteCapacity},
    };
    ExpectOwnValuesSwitchedOff(connection, cases);
}

TEST_F(ZoneConnectionPageTest, ALayerPickShowsItsCapacityAndTheOuterOneReachesTheTwin) {
    Show(connection);
    User().SelectTab(kTabs, 1);
    User().Choose(kInnerLayers, "Betong");
    EXPECT_EQ(Text(kInnerCapacity), "60,0");
    // The outer pick reaches the twin directly, without Leave(), and shows the capacity in the
    // outer field.
    User().Choose(kOuterLayers, "Betong");
    EXPECT_EQ(Text(kOuterCapacity), "60,0");
    EXPECT_EQ(Data(Twin()).layer, Item(1, "Betong"));
}

// The percent stays checked on leaving, even while a permanent opening disables it.
TEST_F(ZoneConnectionPageTest, APermanentOpeningDisablesThePercentAndItsHours) {
    Show(connection);
    User().SelectTab(kTabs, 2);
    EXPECT_TRUE(Enabled(kPercentOpen));
    User().Click(kPermanent);
    EXPECT_FALSE(Enabled(kPercentOpen));
    EXPECT_FALSE(Enabled(kOpeningHours));
    // Ticks off again so that the percent field takes input, types a value above the limit of 100,
    // and ticks the box to disable the field with 101 still in it.
    User().Click(kPermanent);
    User().Type(kPercentOpen, "101");
    User().Click(kPermanent);
    EXPECT_FALSE(Leave());
    EXPECT_EQ(TakeMessage(),
              "Feil ved inntasting, Verdien \"Prosent åpen i driftstiden\" må ligge i området 0,000 - 100,000");
    // A refused page stores nothing, not even the valid tick of the permanent opening made before
    // the refusal.
    EXPECT_EQ(connection.GetOpening().alwaysOpen, 0);
}

TEST_F(ZoneConnectionPageTest, AMeasureCopyCannotChangeItsZoneOrType) {
    CTiltak& measure = CTiltak::Create(&document, *project, -1);
    measure.SetName("Tiltak");
    auto* copy = dynamic_cast<CZoneConnection*>(measure.AddAffectedObject(connection, "Kopi"));
    ASSERT_NE(copy, nullptr);
    // The copy was made after the tree was built, so the tree is rebuilt to take it in before it
    // is shown.
    tree.Rebuild(climate, project, &view);
    Show(*copy);
    for (int id : {kZones, kWall, kWindow, kCeiling, kFloor}) {
        EXPECT_FALSE(Enabled(id)) << id;
    }
    // A is listed too, unlike for the original, where the zone it lies in is left out.
    EXPECT_EQ(ZoneNames(), (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_TRUE(Leave());
    // The same page object serves both, so showing the original must enable the controls that the
    // copy disabled.
    Show(connection);
    EXPECT_TRUE(Enabled(kZones));
    EXPECT_TRUE(Enabled(kFloor));
}

// A copy whose twin is missing keeps the outer layer as its own pending values.
TEST_F(ZoneConnectionPageTest, AConnectionWithoutTwinTakesTheOuterValuesItself) {
    CTiltak& measure = CTiltak::Create(&document, *project, -1);
    // Cloned directly into the measure, the connection comes without a partner; the assertion
    // below makes sure of that, since the rest of the test depends on it.
    auto* alone = dynamic_cast<CZoneConnection*>(connection.Clone(&measure, 1, 0, 0));
    ASSERT_NE(alone, nullptr);
    ASSERT_EQ(alone->GetTwin(), nullptr);
    tree.Rebuild(climate, project, &view);
    Show(*alone);
    User().SelectTab(kTabs, 1);
    User().Choose(kOuterLayers, "Betong");
    // The own-value box has to be ticked before typing, because the capacity field is greyed while
    // the item's value is in force.
    User().Click(kOwnOuter);
    User().Type(kOuterCapacity, "44,4");
    User().SelectTab(kTabs, 4);
    User().Click(kUnbalanced);
    ASSERT_TRUE(Leave());
    EXPECT_EQ(alone->GetPendingTwinLayer().layer, Item(1, "Betong"));
    EXPECT_EQ(alone->GetPendingTwinLayer().heatCapacity, 44.4f);
    EXPECT_EQ(alone->GetPendingTwinLayer().ownLayer, 1);
    // The shared air flow values are stored on the side itself as well, so a missing twin must not
    // stop them.
    EXPECT_EQ(alone->GetTransfer().overflow, 1);
}

TEST_F(ZoneConnectionPageTest, AMeasureCopyShowsAFrameWhereItDiffersOnThatTabOnly) {
    struct Case {
        const char* change;
        std::function<void(CZoneConnection&)> apply;
        int frame; // 0: none
        // The tab the frame belongs to, or -1 for a value placed outside the tabs.
        int tab;
    };
    // Turns an edit of the transfer values into a change of a connection: read a copy, edit it,
    // write it back. The returned lambda holds `edit` by value because the parameter is gone by
    // the time the case is applied.
    const auto transfer = [](std::function<void(CZoneConnection::CTransfer&)> edit) {
        return [edit](CZoneConnection& z) {
            CZoneConnection::CTransfer values = z.GetTransfer();
            edit(values);
            z.SetTransfer(values);
        };
    };
    // Each case changes a single value, so one frame at most is right. `1 - x` flips a flag
    // between 0 and 1 and thus gives a difference whatever the original holds.
    const Case cases[] = {
        {"none", [](CZoneConnection&) {}, 0, 0},
        {"area", [](CZoneConnection& z) { z.SetArea(11); }, 2664, -1},
        {"outer heat capacity",
         [](CZoneConnection& z) {
             CZoneConnection::CLayerSide side = z.GetTwinLayerSide();
             side.ownLayer = 1; // in force, which the page shows
             side.heatCapacity += 1;
             z.SetTwinLayerSide(side);
         },
         2659, 1},
        {"infiltration", transfer([](CZoneConnection::CTransfer& t) { t.infiltration += 1; }), 2672, 3},
        {"direction", transfer([](CZoneConnection::CTransfer& t) { t.direction = 1 - t.direction; }), 2667, 4},
        {"ventilation hours", transfer([](CZoneConnection::CTransfer& t) { t.schedule[5] = 1 - t.schedule[5]; }),
         2666, 4},
    };
    // The frames looked at in each case. The one named by the case must show on its tab and the
    // rest must stay hidden; 0 matches none of them.
    const int frames[] = {2664, 2660, 2658, 2659, 2661, 2662, 2663, 2665,
                          2672, 2671, 2668, 2669, 2670, 2667, 2666};
    CTiltak& measure = CTiltak::Create(&document, *project, -1);
    // Within the loop `c` is the case and hides the fixture's zone C.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        auto* copy = dynamic_cast<CZoneConnection*>(measure.AddAffectedObject(connection, "Kopi"));
        ASSERT_NE(copy, nullptr);
        c.apply(*copy);
        tree.Rebuild(climate, project, &view);
        Show(*copy);
        ExpectOnlyFrame(frames, c.frame, c.tab, 6);
        User().SelectTab(kTabs, 0);
        // The page lets go of the copy, without checking its fields, before the copy is removed.
        // Removal is asked for by the original object, and the rebuild then drops the copy's tree
        // item.
        view.ShowItem(project, false);
        measure.RemoveAffectedObject(connection);
        tree.Rebuild(climate, project, &view);
    }
}

// Every number field is checked against its bounds when the page is left, greyed and hidden
// ones too.
TEST_F(ZoneConnectionPageTest, EveryNumberIsCheckedAgainstItsBoundsWhenThePageIsLeft) {
    // Each row holds the control id, the name used in the message, and the lowest and highest
    // value accepted.
    const CBoundedField fields[] = {
        {1064, "Areal", 0, 100000},
        {1041, "U-verdi", 0.001f, 20},
        {1053, "Varmekapasitet innv. sjikt", 0.1f, 200},
        {1055, "Varmekapasitet ytre sjikt", 0.1f, 200},
        {1379, "Åpningsareal", 0, 5000},
        {1327, "Åpningshøyde", 0, 100},
        {1378, "Prosent åpen i driftstiden", 0, 100},
        {1328, "Luftskifte pga. infiltrasjon", 0, 100000},
        {1723, "Luftmengde i driftstiden", 0, 1000000},
        {1724, "Luftmengde utenfor driftstiden", 0, 1000000},
        {1734, "Luftmengde helg/feriedager", 0, 1000000},
    };
    ExpectBoundsChecked(connection, fields);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
