// Leaving the floor, cellar, partition and zone-connection pages: a value outside its checked
// range is refused by name and the page stays, whatever range it was read with while typing.
#include "InnerElementPageFixture.h"

#include "pages/PartitionPage.h"

namespace pages_test {
namespace TERVAK_TEST_UNIT {
namespace {

std::string RangeMessage(const char* name, const char* range) {
    return std::string("Feil ved inntasting, Verdien \"") + name + "\" må ligge i området " + range;
}

class InnerElementRefusalTest : public InnerElementPageTest {};

TEST_F(InnerElementRefusalTest, AValueOutsideItsRangeIsRefusedByNameAndThePageStays) {
    struct Case {
        const char* name;
        std::function<CInputPage&()> make;
        std::function<void()> act; // what the user does on the page
        int field;                 // the field that gets the focus; 0: none (accepted, or disabled)
        std::string message;       // empty: accepted
    };
    // Values an element holds that its page refuses once anything changed.
    const auto floorOverOutdoorAir = [this]() -> CInputPage& {
        CFloor& floor = Add<CFloor>(zone, "Gulv mot friluft");
        CFloor::CInputs inputs = floor.GetInputs();
        inputs.floorType = FloorType::kOutdoorAir;
        inputs.ground.own = 1; // in force, which the page shows
        inputs.ground.heatCapacity = 50;
        floor.SetInputs(inputs);
        return floor;
    };
    const auto partitionWithHighU = [this]() -> CInputPage& {
        CPartition& partition = Add<CPartition>(zone, "Skillevegg");
        CConstructionData data = Data(partition);
        data.ownConstruction = 1;
        data.uValue = 25;
        partition.SetConstructionData(data);
        return partition;
    };
    const auto connection = [this]() -> CInputPage& {
        AddZoneNamed("Annen");
        return Connect(zone, "Kobling");
    };
    const Case cases[] = {
        {"floor area", [this]() -> CInputPage& { return Add<CFloor>(zone, "Gulv"); },
         [this] { User().Type(1064, "0,05"); }, 1064, RangeMessage("Areal", "0,100 - 100000,000")},
        {"ground heat capacity of a floor over outdoor air", floorOverOutdoorAir, [this] { User().Type(1064, "50"); },
         1055, RangeMessage("Varmekapasitet grunn", "100,000 - 1000,000")},
        {"cellar mean height", [this]() -> CInputPage& { return Add<CCellar>(zone, "Kjeller"); },
         [this] { User().Type(1301, "150"); }, 0, ""},
        {"partition CO2 within the checked range", [this]() -> CInputPage& { return Add<CPartition>(zone, "S"); },
         [this] {
             User().Click(1347);
             User().Type(1043, "300");
         },
         0, ""},
        {"partition CO2", [this]() -> CInputPage& { return Add<CPartition>(zone, "S"); },
         [this] {
             User().Click(1347);
             User().Type(1043, "150");
         },
         1043, RangeMessage("CO2-konsentrasjon (annen sone)", "200,000 - 10000,000")},
        {"U-value of a partition facing the same temperature", partitionWithHighU,
         [this] { User().Type(1064, "20"); }, 0, RangeMessage("U-verdi", "0,001 - 20,000")},
        {"zone-connection percent open, then permanent", connection,
         [this] {
             User().SelectTab(1549, 2);
             User().Type(1378, "101");
             User().Click(1763);
         },
         1378, RangeMessage("Prosent åpen i driftstiden", "0,000 - 100,000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CInputPage& element = c.make();
        Show(element);
        c.act();
        const bool accepted = c.message.empty();
        EXPECT_EQ(Leave(), accepted);
        EXPECT_EQ(TakeMessage(), c.message);
        if (!accepted) {
            EXPECT_TRUE(c.field == 0 || HasFocus(c.field));
            EXPECT_EQ(view.GetShownElement(), &element);
            view.ShowItem(project, false);
        }
    }
}

// While typing, the partition's CO2 reads 300 ppm as its fallback 400; leaving takes 300.
TEST_F(InnerElementRefusalTest, APartitionsCo2BelowTheTypingRangeIsLiveTheFallbackButTakenOnLeaving) {
    CPartition& partition = Add<CPartition>(zone, "Skillevegg");
    Show(partition);
    User().Click(1347);
    User().Type(1043, "300");
    EXPECT_EQ(static_cast<CPartitionPage&>(view.GetPage(ElementType::Partition)).co2, 400.0f);
    ASSERT_TRUE(Leave());
    EXPECT_EQ(partition.GetConditions().co2, 300.0f);
}

} // namespace
} // namespace TERVAK_TEST_UNIT
} // namespace pages_test
