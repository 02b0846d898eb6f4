// The greyed fields of the construction elements' pages show the values the element uses: those
// of its items, also where the typed values stored beside them say something else (an older file,
// an edited database); a page that takes its values back keeps the typed ones beside them.
#include "InnerElementPageFixture.h"

#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "ui/DecimalComma.h"
#include "ui/TabCtrl.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Typed values that no item of the lists has.
CConstructionData Spoiled(CConstructionData data) {
    // The own-value flags stay as they were, so an item in force remains in force and only the
    // numbers stored beside it change. `data` is the function's own copy, so the caller's original
    // is untouched.
    data.uValue = 9.0f;
    data.heatCapacity = 99.0f;
    return data;
}

// Reads the whole record, spoils its two numbers and writes it back, so the flags survive. This
// reaches only what GetConstructionData returns; the ground inputs and a cellar's wall have to be
// spoiled separately.
void Spoil(CConstrPage& element) {
    CConstructionData data;
    element.GetConstructionData(data);
    element.SetConstructionData(Spoiled(data));
}

// Selects the builder in Arranged. A new enumerator needs a case there, or Arranged throws.
enum class Element { Wall, Roof, Floor, Cellar, Partition, Door, Window, Connection };

// The item whose value is in force on an element: every other value of the element is its own.
enum class InForce {
    Construction,
    Layer,
    // Gives two numbers, heat capacity and conductivity, under a single flag. Edge insulation,
    // frame and variable shading are pairs in the same way.
    Ground,
    EdgeInsulation,
    UnheatedZone,
    WallConstruction, // of a cellar
    WallLayer,
    DoorType,
    Pane,
    Frame,
    ConstShading,
    VarShading,
    OuterLayer, // of a zone connection: the twin's
};

// Typed values that no item of the lists has, each inside its field's range.
constexpr float kTypedU = 0.77f;
constexpr float kTypedCapacity = 33.3f;
constexpr float kTypedGroundCapacity = 700.0f;
constexpr float kTypedGroundConductivity = 2.5f;
constexpr float kTypedEdgeConductivity = 0.045f;
constexpr float kTypedEdgeThickness = 7.0f;
constexpr float kTypedLossFactor = 0.66f;
constexpr float kTypedDoorU = 2.2f;
constexpr float kTypedPaneU = 0.8f;
constexpr float kTypedFrameU = 2.0f;
constexpr float kTypedEdgePsi = 0.2f;
constexpr float kTypedConstFactor = 0.9f;
constexpr float kTypedActiveFactor = 0.45f;
constexpr float kTypedInactiveFactor = 0.55f;

// The flags run opposite to the parameters: 0 lets the item rule, 1 makes the typed number the one
// in use. The numbers are stored in both cases. With constructionInForce true and layerInForce
// false, 0.77 lies unused beside the construction while 33.3 is the heat capacity in force.
CConstructionData Typed(CConstructionData data, bool constructionInForce, bool layerInForce) {
    data.ownConstruction = constructionInForce ? 0 : 1;
    data.uValue = kTypedU;
    data.ownLayer = layerInForce ? 0 : 1;
    data.heatCapacity = kTypedCapacity;
    return data;
}

// One flag governs both ground numbers, so they are in force or greyed together.
CGroundInputs Typed(CGroundInputs ground, bool inForce) {
    ground.own = inForce ? 0 : 1;
    ground.heatCapacity = kTypedGroundCapacity;
    ground.conductivity = kTypedGroundConductivity;
    return ground;
}

class GreyedValuesTest : public InnerElementPageTest {
protected:
    // For an item that is neither Construction nor Layer both flags become 1, so U-value and heat
    // capacity are the element's own. The element is returned because a wall or roof needs nothing
    // more and Arranged can pass it straight on.
    CConstrPage& TypedConstruction(CConstrPage& element, InForce item) {
        element.SetConstructionData(
            Typed(Data(element), item == InForce::Construction, item == InForce::Layer));
        return element;
    }
    CFloor& TypedFloor(InForce item) {
        CFloor& floor = Add<CFloor>(zone, "Gulv");
        TypedConstruction(floor, item);
        // Read after the construction data is stored, then changed and written back as a whole, so
        // members not named here keep their current values.
        CFloor::CInputs inputs = floor.GetInputs();
        inputs.ground = Typed(inputs.ground, item == InForce::Ground);
        inputs.edge.own = item == InForce::EdgeInsulation ? 0 : 1;
        inputs.edge.conductivity = kTypedEdgeConductivity;
        inputs.edge.thickness = kTypedEdgeThickness;
        inputs.unheated.own = item == InForce::UnheatedZone ? 0 : 1;
        inputs.unheated.factor = kTypedLossFactor;
        floor.SetInputs(inputs);
        return floor;
    }
    CCellar& TypedCellar(InForce item) {
        CCellar& cellar = Add<CCellar>(zone, "Kjeller");
        TypedConstruction(cellar, item);
        CCellar::CInputs inputs = cellar.GetInputs();
        // A cellar has two constructions. TypedConstruction has handled the one that the rows call
        // the cellar floor; the wall has its own record and flags. With WallLayer, only the wall's
        // layer flag is 0, and both flags of the floor are 1.
        inputs.wall = Typed(inputs.wall, item == InForce::WallConstruction, item == InForce::WallLayer);
        inputs.ground = Typed(inputs.ground, item == InForce::Ground);
        cellar.SetInputs(inputs);
        return cellar;
    }
    CPartition& TypedPartition(InForce item) {
        CPartition& partition = Add<CPartition>(zone, "Skillevegg");
        partition.SetFacing(PartitionFacing::kUnheated);
        // Only the first entry spells out std::pair: it fixes the type of the list, and the others
        // convert to it. The items are chosen before the typed values are written, so anything
        // that choosing an item does to those numbers or flags is overwritten afterwards.
        for (const auto& [list, name] : {std::pair{1, "Betong"}, {6, "Lett skillevegg"}, {19, "Garasje"}}) {
            partition.SetDatabaseItem(Item(list, name));
        }
        TypedConstruction(partition, item);
        partition.SetOwnHeatLossFactor(item == InForce::UnheatedZone ? 0 : 1, kTypedLossFactor);
        return partition;
    }
    // A new element of `kind` with only `item`'s value in force.
    CInputPage& Arranged(Element kind, InForce item) {
        // Without a default, a compiler that checks switches can point out an enumerator that has
        // no case; the throw below covers values outside the enum. Each call adds a new element,
        // so no row inherits values set for an earlier one.
        switch (kind) {
        case Element::Wall:
            return TypedConstruction(AddWall("Vegg"), item);
        case Element::Roof:
            return TypedConstruction(AddRoof("Tak"), item);
        case Element::Floor:
            return TypedFloor(item);
        case Element::Cellar:
            return TypedCellar(item);
        case Element::Partition:
            return TypedPartition(item);
        // `item` is not passed on: TypedDoor always leaves the door type in force, which is what
        // the only door row asks for.
        case Element::Door:
            return TypedDoor();
        case Element::Window:
            return TypedWindow(item);
        case Element::Connection:
            return TypedConnection(item);
        }
        throw std::logic_error("no such element");
    }
    CDoor& TypedDoor() {
        CDoor& door = AddDoor(AddWall("Vegg"), "Dør");
        door.SetDatabaseItem(Item(10, "Tett dør"));
        CDoorData data;
        door.GetDoorData(data);
        data.ownUValue = 0;
        data.uValue = kTypedDoorU;
        door.SetDoorData(data);
        return door;
    }
    CWindow& TypedWindow(InForce item) {
        CWindow& window = AddWindow(AddWall("Vegg"), "Vindu");
        for (const auto& [list, name] :
             {std::pair{11, "Enkel rute"}, {12, "Trekarm"}, {13, "Fast skjerm"}, {14, "Persienne"}}) {
            window.SetDatabaseItem(Item(list, name));
        }
        CWindowInputs inputs = window.GetInputs();
        inputs.glazing.ownWindowType = item == InForce::Pane ? 0 : 1;
        inputs.glazing.uValuePane = kTypedPaneU;
        // This flag covers the frame's U-value and its thermal bridge value together, which is why
        // the frame row checks two fields.
        inputs.glazing.ownFrame = item == InForce::Frame ? 0 : 1;
        inputs.glazing.uValueFrame = kTypedFrameU;
        inputs.glazing.thermalBridgeFrame = kTypedEdgePsi;
        // Shading is variable only when the variable item is the one under test; for every other
        // item the window has constant shading. Both kinds get typed factors regardless. For
        // VarShading the constant factor is thus the window's own 0.9, while 0.45 and 0.55 lie
        // beside the item.
        inputs.shading.variable = item == InForce::VarShading ? 1 : 0;
        inputs.shading.ownConstShading = item == InForce::ConstShading ? 0 : 1;
        inputs.shading.constFactor = kTypedConstFactor;
        inputs.shading.ownVarShading = item == InForce::VarShading ? 0 : 1;
        inputs.shading.activeFactor = kTypedActiveFactor;
        inputs.shading.inactiveFactor = kTypedInactiveFactor;
        window.SetInputs(inputs);
        return window;
    }
    // Both sides with layer "Betong" and construction "Lett skillevegg"; the outer layer is the twin's.
    CZoneConnection& TypedConnection(InForce item) {
        CZoneConnection& connection = Connect(zone, "Forbindelse");
        // The loop dereferences the twin, so the connection must have one before this point.
        for (CZoneConnection* side : {&connection, connection.GetTwin()}) {
            side->SetDatabaseItem(Item(1, "Betong"));
            side->SetDatabaseItem(Item(6, "Lett skillevegg"));
            // The sides differ only in which enumerator frees their layer. For OuterLayer the
            // connection's layer flag is 1 and the twin's 0; for Layer it is the reverse.
            // Construction puts the item in force on both sides at once.
            const bool outer = side != &connection;
            side->SetConstructionData(Typed(Data(*side), item == InForce::Construction,
                                            item == (outer ? InForce::OuterLayer : InForce::Layer)));
        }
        return connection;
    }
    // What the element stores, and its twin's of a zone connection.
    static std::vector<std::uint8_t> Stored(CInputPage& element) {
        // The serialized bytes serve as a snapshot, so a change in any stored member shows, not
        // just in those a row names. The twin is appended because the connection's page also shows
        // the twin's layer, and a value written back to the wrong side would otherwise go
        // unnoticed.
        CArchive archive;
        element.Serialize(archive);
        if (auto* connection = dynamic_cast<CZoneConnection*>(&element);
            connection && connection->GetTwin()) {
            connection->GetTwin()->Serialize(archive);
        }
        return archive.TakeBytes();
    }
    // The shown page's controls: every page keeps its own, hidden while another is shown.
    CUserDriver OnPage() { return CUserDriver(test.Ui(), *view.GetCurrentPage()); }
    // Clicks every tab of the shown page's tabs, if it has any, and ends on the first.
    void ClickEveryTab() {
        // A page without this control gives a null pointer and a count of 0, so the loop, and with
        // it the modulo, never runs. With three tabs the clicks go 1, 2, 0; with one tab the
        // single click is on 0.
        auto* tabs = dynamic_cast<CTabCtrl*>(view.GetCurrentPage()->GetDlgItem(1549));
        const int count = tabs != nullptr ? tabs->GetItemCount() : 0;
        for (int tab = 1; tab <= count; ++tab) {
            OnPage().SelectTab(1549, tab % count);
        }
    }
};

TEST_F(GreyedValuesTest, EachPageShowsTheValuesOfTheItemsInForceAndMarksNothing) {
    struct Field {
        int id;
        int decimals;
        // A function rather than a number, so the value is asked of the element at the moment its
        // field is checked.
        std::function<float()> inForce;
    };
    struct Case {
        const char* kind;
        CInputPage* element;
        std::vector<Field> fields;
    };
    CWall& wall = AddWall("Vegg");
    CRoof& roof = AddRoof("Tak");
    CFloor& floor = Add<CFloor>(zone, "Gulv");
    CCellar& cellar = Add<CCellar>(zone, "Kjeller");
    // The list type is written out because the four pointers have different types, from which no
    // common one would be deduced.
    for (CConstrPage* element : std::initializer_list<CConstrPage*>{&wall, &roof, &floor, &cellar}) {
        Spoil(*element);
    }
    // Only numbers are changed here, not the `own` flags, so the items go on ruling and each of
    // these numbers is one the page must not show.
    CFloor::CInputs floorInputs = floor.GetInputs();
    floorInputs.ground.heatCapacity = 999.0f;
    floorInputs.ground.conductivity = 9.9f;
    floorInputs.edge.conductivity = 0.9f;
    floorInputs.edge.thickness = 99.0f;
    floorInputs.unheated.factor = 0.99f;
    floor.SetInputs(floorInputs);
    CCellar::CInputs cellarInputs = cellar.GetInputs();
    // The cellar's wall is a second construction record inside the inputs, which Spoil above did
    // not reach.
    cellarInputs.wall = Spoiled(cellarInputs.wall);
    cellarInputs.ground.heatCapacity = 999.0f;
    cellarInputs.ground.conductivity = 9.9f;
    cellar.SetInputs(cellarInputs);
    CDoor& door = AddDoor(wall, "Dør");
    CDoorData doorData;
    door.GetDoorData(doorData);
    doorData.uValue = 9.0f;
    door.SetDoorData(doorData);
    tree.Rebuild(climate, project, &view);

    const Case cases[] = {
        {"wall", &wall, {{1041, 2, [&] { return wall.GetUValue(); }}, {1053, 1, [&] { return wall.GetHeatCapacity(); }}}},
        {"roof", &roof, {{1041, 2, [&] { return roof.GetUValue(); }}, {1053, 1, [&] { return roof.GetHeatCapacity(); }}}},
        {"floor",
         &floor,
         {{1041, 2, [&] { return floor.GetUValue(); }},
          {1053, 1, [&] { return floor.GetHeatCapacity(); }},
          {1055, 2, [&] { return floor.GetInputs().ground.GetHeatCapacity(); }},
          {1383, 2, [&] { return floor.GetInputs().ground.GetConductivity(); }},
          {1049, 3, [&] { return floor.GetEdgeConductivity(); }},
          {1056, 1, [&] { return floor.GetEdgeThickness(); }},
          {1044, 2, [&] { return floor.GetHeatLossFactor(); }}}},
        {"cellar",
         &cellar,
         {{1305, 2, [&] { return cellar.GetUValue(); }},
          {1311, 1, [&] { return cellar.GetHeatCapacity(); }},
          {1042, 2, [&] { return UValueInForce(cellar.GetInputs().wall); }},
          {1057, 1, [&] { return HeatCapacityInForce(cellar.GetInputs().wall); }},
          {1055, 2, [&] { return cellar.GetInputs().ground.GetHeatCapacity(); }},
          {1383, 2, [&] { return cellar.GetInputs().ground.GetConductivity(); }}}},
        {"door", &door, {{1939, 2, [&] { return door.GetUValue(); }}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Show(*c.element);
        for (const Field& field : c.fields) {
            SCOPED_TRACE(field.id);
            // Guards against an empty comparison: with no item in force, page and element could
            // agree on zero and the check below would prove nothing.
            ASSERT_GT(field.inForce(), 0.0f) << "the element has an item in force";
            // The expected text comes from the element's own getter, rounded as the field rounds.
            // A page that showed the stored U-value instead would read "9,00".
            EXPECT_EQ(CUserDriver(test.Ui(), *view.GetCurrentPage()).Find(field.id).GetWindowText(),
                      FormatFloatComma(field.inForce(), field.decimals));
        }
        EXPECT_FALSE(view.GetCurrentPage()->IsModified());
        // Leaves the page, so the check of the document after the loop also covers what leaving
        // does.
        Show(*project);
    }
    EXPECT_FALSE(document.IsModified());
}

// Each value that a database item gives, with a typed value of the element's own stored beside it
// while the item is in force (an older file, an edited database) and every other value of the
// element its own, so that a value judged by another value's item shows. The page shown, its name
// typed again as it was (so that the page takes its values back), its tabs clicked and the page
// left: the element stores what it did and the document is unchanged.
TEST_F(GreyedValuesTest, APageTakingItsValuesBackKeepsTheTypedValuesBesideTheItemsInForce) {
    AddZoneNamed("Nabo");                              // where the zone connections' twins go
    using Fields = std::vector<std::pair<int, float>>; // greyed field, typed value beside it
    struct Row {
        const char* value;
        Element element;
        InForce item;
        Fields fields;
    };
    // One row for each value or pair that an item gives. An item with two numbers lists both
    // fields, since either could be taken from the wrong place.
    const Row rows[] = {
        {"wall: construction", Element::Wall, InForce::Construction, {{1041, kTypedU}}},
        {"wall: layer", Element::Wall, InForce::Layer, {{1053, kTypedCapacity}}},
        {"roof: construction", Element::Roof, InForce::Construction, {{1041, kTypedU}}},
        {"roof: layer", Element::Roof, InForce::Layer, {{1053, kTypedCapacity}}},
        {"floor: construction", Element::Floor, InForce::Construction, {{1041, kTypedU}}},
        {"floor: layer", Element::Floor, InForce::Layer, {{1053, kTypedCapacity}}},
        {"floor: ground",
         Element::Floor,
         InForce::Ground,
         {{1055, kTypedGroundCapacity}, {1383, kTypedGroundConductivity}}},
        {"floor: edge insulation",
         Element::Floor,
         InForce::EdgeInsulation,
         {{1049, kTypedEdgeConductivity}, {1056, kTypedEdgeThickness}}},
        {"floor: unheated zone", Element::Floor, InForce::UnheatedZone, {{1044, kTypedLossFactor}}},
        {"cellar: floor construction", Element::Cellar, InForce::Construction, {{1305, kTypedU}}},
        {"cellar: floor layer", Element::Cellar, InForce::Layer, {{1311, kTypedCapacity}}},
        {"cellar: wall construction", Element::Cellar, InForce::WallConstruction, {{1042, kTypedU}}},
        {"cellar: wall layer", Element::Cellar, InForce::WallLayer, {{1057, kTypedCapacity}}},
        {"cellar: ground",
         Element::Cellar,
         InForce::Ground,
         {{1055, kTypedGroundCapacity}, {1383, kTypedGroundConductivity}}},
        {"partition: construction", Element::Partition, InForce::Construction, {{1041, kTypedU}}},
        {"partition: layer", Element::Partition, InForce::Layer, {{1053, kTypedCapacity}}},
        {"partition: unheated zone", Element::Partition, InForce::UnheatedZone, {{1044, kTypedLossFactor}}},
        {"door: door type", Element::Door, InForce::DoorType, {{1939, kTypedDoorU}}},
        {"window: pane", Element::Window, InForce::Pane, {{1071, kTypedPaneU}}},
        {"window: frame", Element::Window, InForce::Frame, {{1073, kTypedFrameU}, {1074, kTypedEdgePsi}}},
        {"window: constant shading", Element::Window, InForce::ConstShading, {{2027, kTypedConstFactor}}},
        {"window: variable shading",
         Element::Window,
         InForce::VarShading,
         {{1239, kTypedActiveFactor}, {2031, kTypedInactiveFactor}}},
        {"zone connection: construction", Element::Connection, InForce::Construction, {{1041, kTypedU}}},
        {"zone connection: inner layer", Element::Connection, InForce::Layer, {{1053, kTypedCapacity}}},
        {"zone connection: outer layer", Element::Connection, InForce::OuterLayer, {{1055, kTypedCapacity}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        CInputPage& element = Arranged(row.element, row.item);
        tree.Rebuild(climate, project, &view);
        // Taken before the page is shown, so that a change made merely by showing it counts as
        // well.
        const std::vector<std::uint8_t> before = Stored(element);
        // Building the element may have marked the document; clearing the flag here makes the
        // check at the end of the row speak of the page alone.
        document.SetModifiedFlag(false);
        Show(element);
        for (const auto& [field, typed] : row.fields) {
            SCOPED_TRACE(field);
            const std::optional<double> shown = ParseDecimal(OnPage().Find(field).GetWindowText());
            // Stops the test on text that is not a number, since the next check dereferences the
            // result.
            ASSERT_TRUE(shown.has_value());
            EXPECT_GT(std::fabs(*shown - typed), 1e-4)
                << "the field shows the item's value, not the typed one";
        }
        OnPage().Type(PageControl::kName, element.GetNameText());
        // Without this the row could pass for the wrong reason: a page that is not modified might
        // have nothing to hand back when it is left.
        EXPECT_TRUE(view.GetCurrentPage()->IsModified());
        ClickEveryTab();
        ASSERT_TRUE(Leave()) << TakeMessage();
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both byte vectors on a
        // failure.
        EXPECT_TRUE(Stored(element) == before) << "what the element stores changed";
        // The page was modified but the values are the same, so taking them back must not mark the
        // document.
        EXPECT_FALSE(document.IsModified());
    }
}

// The own-value switch starts the user's own value from the one in force.
TEST_F(GreyedValuesTest, TickingTheOwnValueOffersTheValueInForce) {
    CWall& wall = AddWall("Vegg");
    // Leaves 9.0 beside the item, so the test can tell the value in force from the stored one.
    Spoil(wall);
    Show(wall);
    CConstructionData data;
    // Ticks the own-value switch. The field must now offer the wall's standard U-value, not the
    // 9.0 stored in the record.
    User().Click(1194);
    EXPECT_EQ(Text(1041), FormatFloatComma(kStandardWallU, 2));
    // The element receives the page's values on leaving, so the record is read only afterwards.
    Show(*project);
    wall.GetConstructionData(data);
    EXPECT_EQ(data.ownConstruction, 1);
    EXPECT_FLOAT_EQ(data.uValue, kStandardWallU);
    // With the flag now 1 the getter returns the wall's own number. It equals the former one, so
    // ticking the switch alone does not alter the U-value in use.
    EXPECT_FLOAT_EQ(wall.GetUValue(), kStandardWallU);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
