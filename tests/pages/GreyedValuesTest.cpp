// The greyed fields of the construction elements' pages show the values the element uses: those
// of its items, also where the typed values stored beside them say something else (an older file,
// an edited database).
#include "InnerElementPageFixture.h"

#include "ui/DecimalComma.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

// Typed values that no item of the lists has.
CConstructionData Spoiled(CConstructionData data) {
    data.uValue = 9.0f;
    data.heatCapacity = 99.0f;
    return data;
}

void Spoil(CConstrPage& element) {
    CConstructionData data;
    element.GetConstructionData(data);
    element.SetConstructionData(Spoiled(data));
}

class GreyedValuesTest : public InnerElementPageTest {};

TEST_F(GreyedValuesTest, EachPageShowsTheValuesOfTheItemsInForceAndMarksNothing) {
    struct Field {
        int id;
        int decimals;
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
    for (CConstrPage* element : std::initializer_list<CConstrPage*>{&wall, &roof, &floor, &cellar}) {
        Spoil(*element);
    }
    CFloor::CInputs floorInputs = floor.GetInputs();
    floorInputs.ground.heatCapacity = 999.0f;
    floorInputs.ground.conductivity = 9.9f;
    floorInputs.edge.conductivity = 0.9f;
    floorInputs.edge.thickness = 99.0f;
    floorInputs.unheated.factor = 0.99f;
    floor.SetInputs(floorInputs);
    CCellar::CInputs cellarInputs = cellar.GetInputs();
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
            ASSERT_GT(field.inForce(), 0.0f) << "the element has an item in force";
            EXPECT_EQ(CUserDriver(test.Ui(), *view.GetCurrentPage()).Find(field.id).GetWindowText(),
                      FormatFloatComma(field.inForce(), field.decimals));
        }
        EXPECT_FALSE(view.GetCurrentPage()->IsModified());
        Show(*project);
    }
    EXPECT_FALSE(document.IsModified());
}

// The own-value switch starts the user's own value from the one in force.
TEST_F(GreyedValuesTest, TickingTheOwnValueOffersTheValueInForce) {
    CWall& wall = AddWall("Vegg");
    Spoil(wall);
    Show(wall);
    CConstructionData data;
    User().Click(1194);
    EXPECT_EQ(Text(1041), FormatFloatComma(kStandardWallU, 2));
    Show(*project);
    wall.GetConstructionData(data);
    EXPECT_EQ(data.ownConstruction, 1);
    EXPECT_FLOAT_EQ(data.uValue, kStandardWallU);
    EXPECT_FLOAT_EQ(wall.GetUValue(), kStandardWallU);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
