// The floor as an element: its defaults and items, values in force, validation, heat-loss figures,
// copies, global change and measures.
#include "GroundElements.h"

#include "envelope/EnvelopeFigures.h"
#include "model/ElementType.h"
#include "model/ValidationMessages.h"
#include "reference/DatabaseTestSupport.h"
#include "reference/EdgeInsulation.h"
#include "reference/GroundCondition.h"
#include "reference/UnheatedZone.h"

#include <gtest/gtest.h>

#include <functional>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// Pairs of message id and value, in the order reported, so that one comparison also covers the
// number and order of the findings.
std::vector<std::pair<int, int>> Findings(const CErrorList& errors) {
    std::vector<std::pair<int, int>> findings;
    for (const auto& record : errors) {
        findings.emplace_back(record->GetMessageId(), record->GetValue());
    }
    return findings;
}

// SetInputs takes the complete set, so the edit works on a copy of the current inputs and whatever
// it leaves alone is written back unchanged, item pointers included.
void Change(CFloor& floor, const std::function<void(CFloor::CInputs&)>& edit) {
    CFloor::CInputs inputs = floor.GetInputs();
    edit(inputs);
    floor.SetInputs(inputs);
}

TEST(Floor, ANewFloorLiesOnTheGroundWithTheFirstItemsAndTheirValues) {
    CEnvelopeFixture f;
    CFloor& floor = AddFloor(f, "Gulv");
    const CFloor::CInputs& in = floor.GetInputs();
    EXPECT_EQ(floor.GetType(), ElementType::Floor);
    EXPECT_EQ(floor.GetLayerKind(), 2);
    EXPECT_EQ(floor.GetConstructionType(), 5);
    EXPECT_EQ(floor.GetSurfaceResistance(), 0.13f);
    EXPECT_EQ(floor.GetArea(), 10.0f);
    EXPECT_EQ(floor.IsBuildingBody(), 1);
    EXPECT_EQ(in.floorType, FloorType::kGround);
    EXPECT_EQ(in.perimeter, 5.0f);
    EXPECT_EQ(in.foundation, 0.3f);
    EXPECT_EQ(in.edge.present, 1);
    EXPECT_EQ(in.edge.vertical, 1);
    EXPECT_EQ(in.edge.depth, 0.6f);
    // A new floor's typed values start as copies of the first items' values. They are what applies
    // if the user later switches to own values without typing any.
    EXPECT_EQ(in.ground.heatCapacity, kStandardGroundCapacity);
    EXPECT_EQ(in.ground.conductivity, kStandardGroundConductivity);
    EXPECT_EQ(in.edge.conductivity, kStandardEdgeConductivity);
    EXPECT_EQ(in.edge.thickness, kStandardEdgeThickness);
    EXPECT_EQ(in.unheated.factor, kStandardUnheatedFactor);
    EXPECT_EQ(floor.GetGroundConditionName(), FirstItem(f, kGroundList)->GetName());
    // A new floor counts as a user of five items: its ground, edge insulation and unheated zone,
    // and the layer and construction of its base.
    for (const int list :
         {kGroundList, kEdgeInsulationList, kUnheatedZoneList, kFloorLayerList, kFloorConstructionList}) {
        SCOPED_TRACE(list);
        EXPECT_EQ(FirstItem(f, list)->GetUserCount(), 1);
    }

    // Without a database the typed values are the program's own.
    const CFloor bare;
    EXPECT_EQ(bare.GetInputs().ground.heatCapacity, 556.0f);
    EXPECT_EQ(bare.GetInputs().ground.conductivity, 1.5f);
    EXPECT_EQ(bare.GetInputs().edge.conductivity, 0.05f);
    EXPECT_EQ(bare.GetInputs().edge.thickness, 5.0f);
    EXPECT_EQ(bare.GetInputs().unheated.factor, 0.8f);
    EXPECT_EQ(bare.GetGroundConditionName(), "");
}

TEST(Floor, ItemsAreTakenUnlessTheValuesAreTheUsersOwn) {
    CEnvelopeFixture f;
    CFloor& floor = AddFloor(f, "Gulv");
    floor.SetDatabaseItem(f.Item(kGroundList, "Leire"));
    floor.SetDatabaseItem(f.Item(kEdgeInsulationList, "XPS"));
    floor.SetDatabaseItem(f.Item(kUnheatedZoneList, "Kaldloft"));
    EXPECT_EQ(FirstItem(f, kGroundList)->GetUserCount(), 0);
    EXPECT_EQ(f.Item(kGroundList, "Leire")->GetUserCount(), 1);
    // The getters give the value in force, here the item's, while the typed members beside them
    // stay as they were.
    EXPECT_EQ(floor.GetInputs().ground.GetHeatCapacity(), kClayCapacity);
    EXPECT_EQ(floor.GetInputs().ground.GetConductivity(), kClayConductivity);
    EXPECT_EQ(floor.GetEdgeConductivity(), kXpsConductivity);
    EXPECT_EQ(floor.GetEdgeThickness(), kXpsThickness);
    EXPECT_EQ(floor.GetHeatLossFactor(), kColdLoftFactor);
    // Only the flags change here. The typed values that now come into force are still those copied
    // from the first items at creation, which shows that SetDatabaseItem does not overwrite them.
    Change(floor, [](CFloor::CInputs& in) {
        in.ground.own = 1;
        in.edge.own = 1;
        in.unheated.own = 1;
    });
    EXPECT_EQ(floor.GetInputs().ground.GetHeatCapacity(), kStandardGroundCapacity);
    EXPECT_EQ(floor.GetInputs().ground.GetConductivity(), kStandardGroundConductivity);
    EXPECT_EQ(floor.GetEdgeConductivity(), kStandardEdgeConductivity);
    EXPECT_EQ(floor.GetEdgeThickness(), kStandardEdgeThickness);
    EXPECT_EQ(floor.GetHeatLossFactor(), kStandardUnheatedFactor);

    CDatabaseItem* coldLoft = f.Item(kUnheatedZoneList, "Kaldloft");
    // The floor uses the cold loft and is offered the first item in its place. It returns itself
    // and has then changed over.
    EXPECT_EQ(database_test::OfferReplacement(floor, *FirstItem(f, kUnheatedZoneList), *coldLoft), &floor);
    EXPECT_EQ(floor.GetUnheatedZoneName(), FirstItem(f, kUnheatedZoneList)->GetName());
    // The floor now uses the first unheated zone, but the item offered in its place comes from
    // list 10; the floor does not take it and the answer is null.
    EXPECT_EQ(database_test::OfferReplacement(floor, *FirstItem(f, 10), *FirstItem(f, kUnheatedZoneList)),
              nullptr);
}

TEST(Floor, ValidationRefusesWhatTheFloorsHeatLossWouldDivideBy) {
    struct Case {
        const char* name;
        std::function<void(CFloor&)> setUp;
        std::vector<std::pair<int, int>> findings;
    };
    // Wraps an edit of the inputs as a set-up step for the table. Both lambdas capture by value,
    // because the step is called long after `edit` has returned.
    const auto edit = [](std::function<void(CFloor::CInputs&)> e) {
        return [e](CFloor& floor) { Change(floor, e); };
    };
    // In each finding the number after the message id is the reported value: 1 for the empty name
    // and 0 for the others. Own values are checked for zero and items for null, since those are
    // the sources the figures draw on.
    const Case cases[] = {
        {"complete", [](CFloor&) {}, {}},
        {"no name", [](CFloor& floor) { floor.SetName(""); }, {{EnvelopeMessage::kNoFloorName.id, 1}}},
        {"no ground",
         edit([](CFloor::CInputs& in) { in.ground.item = nullptr; }),
         {{EnvelopeMessage::kNoGroundCondition.id, 0}}},
        {"own ground of no conductivity",
         edit([](CFloor::CInputs& in) {
             in.ground.own = 1;
             in.ground.conductivity = 0.0f;
         }),
         {{EnvelopeMessage::kGroundValues.id, 0}}},
        {"own ground of no heat capacity",
         edit([](CFloor::CInputs& in) {
             in.ground.own = 1;
             in.ground.heatCapacity = 0.0f;
         }),
         {{EnvelopeMessage::kGroundValues.id, 0}}},
        {"U-value 0", [](CFloor& floor) { SetOwnUValue(floor, 0.0f); }, {{EnvelopeMessage::kNoUValue.id, 0}}},
        {"no edge insulation item",
         edit([](CFloor::CInputs& in) { in.edge.item = nullptr; }),
         {{EnvelopeMessage::kNoEdgeInsulation.id, 0}}},
        {"own edge insulation of no conductivity",
         edit([](CFloor::CInputs& in) {
             in.edge.own = 1;
             in.edge.conductivity = 0.0f;
         }),
         {{EnvelopeMessage::kEdgeConductivity.id, 0}}},
        {"no edge insulation at all",
         edit([](CFloor::CInputs& in) {
             // With the insulation marked as not present, its missing item is no longer a finding;
             // compare the case above that only clears the item.
             in.edge.present = 0;
             in.edge.item = nullptr;
         }),
         {}},
        {"over outdoor air without ground",
         [edit](CFloor& floor) {
             // Over outdoor air neither the ground nor the edge insulation is looked at, and even
             // the U-value of 0, refused for a floor on the ground, gives no finding.
             edit([](CFloor::CInputs& in) {
                 in.floorType = FloorType::kOutdoorAir;
                 in.ground.item = nullptr;
                 in.edge.item = nullptr;
             })(floor);
             SetOwnUValue(floor, 0.0f);
         },
         {}},
        {"against an unheated zone without item",
         edit([](CFloor::CInputs& in) {
             in.floorType = FloorType::kUnheatedZone;
             in.unheated.item = nullptr;
         }),
         {{EnvelopeMessage::kNoUnheatedZone.id, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new fixture, as the set-ups damage the floor and must not add up.
        CEnvelopeFixture f;
        CFloor& floor = AddFloor(f, "Gulv");
        c.setUp(floor);
        CErrorList errors;
        // Validate returns 1 when it has reported something and 0 otherwise, so the table's
        // findings also determine the expected result.
        EXPECT_EQ(floor.Validate(errors, 0), c.findings.empty() ? 0 : 1);
        EXPECT_EQ(Findings(errors), c.findings);
    }
}

TEST(Floor, TheHeatLossFiguresUseTheValuesInForceOfTheFloorsType) {
    CEnvelopeFixture f;
    CFloor& floor = AddFloor(f, "Gulv");
    floor.SetArea(10.0f);
    SetOwnUValue(floor, 0.5f);
    Change(floor, [](CFloor::CInputs& in) {
        in.floorType = FloorType::kUnheatedZone;
        in.unheated.own = 1;
        in.unheated.factor = 0.8f;
    });
    // Against an unheated zone the loss is U-value times factor times area: 0.5 * 0.8 * 10 = 4.
    EXPECT_FLOAT_EQ(floor.GetUA(), 4.0f);
    std::array<float, 4> sums{};
    floor.AddUA(sums);
    // AddUA adds to the sums it is given, and this floor counts in the third of them alone.
    EXPECT_EQ(sums, (std::array<float, 4>{0.0f, 0.0f, floor.GetUA(), 0.0f}));

    // With the flags off both take the items' U-value and factor.
    CConstructionData data;
    // The construction data is read, changed and written back whole, so that only the
    // own-construction flag differs afterwards.
    floor.GetConstructionData(data);
    data.ownConstruction = 0;
    floor.SetConstructionData(data);
    Change(floor, [](CFloor::CInputs& in) { in.unheated.own = 0; });
    EXPECT_FLOAT_EQ(floor.GetUA(), kStandardWallU * kStandardUnheatedFactor * 10.0f);

    Change(floor, [](CFloor::CInputs& in) { in.floorType = FloorType::kOutdoorAir; });
    // Over outdoor air the unheated zone's factor drops out and U-value times area remains.
    EXPECT_FLOAT_EQ(floor.GetUA(), kStandardWallU * 10.0f);

    Change(floor, [](CFloor::CInputs& in) { in.floorType = FloorType::kGround; });
    EXPECT_GT(floor.GetUA(), 0.0f);
    // On the ground the figure comes from the ground calculation instead of the plain product of
    // U-value and area.
    EXPECT_EQ(floor.GetUA(), floor.GetGroundHeatLoss());
    // A perimeter of 0 gives a loss of 0 rather than a division by zero; it is put back to 5 below
    // so that the next check depends on the missing ground alone.
    Change(floor, [](CFloor::CInputs& in) { in.perimeter = 0.0f; });
    EXPECT_EQ(floor.GetUA(), 0.0f);
    // An unchecked floor without ground gives 0, not an infinity.
    Change(floor, [](CFloor::CInputs& in) {
        in.perimeter = 5.0f;
        in.ground.item = nullptr;
    });
    EXPECT_EQ(floor.GetUA(), 0.0f);
}

TEST(Floor, CopiesTakeEveryInputAndUseTheSameItems) {
    CEnvelopeFixture f;
    CFloor& floor = AddFloor(f, "Kryprom");
    floor.SetDatabaseItem(f.Item(kGroundList, "Leire"));
    floor.SetDatabaseItem(f.Item(kEdgeInsulationList, "XPS"));
    floor.SetDatabaseItem(f.Item(kUnheatedZoneList, "Kaldloft"));
    floor.SetArea(42.0f);
    // Values of all three types are changed, though the floor lies over outdoor air: a copy has to
    // carry the inputs its type does not use as well.
    Change(floor, [](CFloor::CInputs& in) {
        in.floorType = FloorType::kOutdoorAir;
        in.perimeter = 12.0f;
        in.foundation = 0.25f;
        in.edge.vertical = 0;
        in.edge.depth = 1.2f;
        in.unheated.factor = 0.7f;
        in.ground.own = 1;
    });
    auto* copy = dynamic_cast<CFloor*>(floor.Clone(nullptr, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    // Cloned without a target, the copy lands in the zone of the floor it was made from.
    EXPECT_EQ(copy->GetParent(), &f.zone);
    EXPECT_EQ(copy->GetNameText(), "Kryprom");
    EXPECT_EQ(copy->GetArea(), 42.0f);
    const CFloor::CInputs& in = copy->GetInputs();
    EXPECT_EQ(in.floorType, FloorType::kOutdoorAir);
    EXPECT_EQ(in.perimeter, 12.0f);
    EXPECT_EQ(in.foundation, 0.25f);
    EXPECT_EQ(in.edge.vertical, 0);
    EXPECT_EQ(in.edge.depth, 1.2f);
    EXPECT_EQ(in.unheated.factor, 0.7f);
    EXPECT_EQ(in.ground.own, 1);
    for (const auto& [list, name] : {std::pair{kGroundList, "Leire"}, std::pair{kEdgeInsulationList, "XPS"},
                                     std::pair{kUnheatedZoneList, "Kaldloft"}}) {
        SCOPED_TRACE(name);
        // The copy registers as a user of its own, so each item now has two.
        EXPECT_EQ(f.Item(list, name)->GetUserCount(), 2);
    }
    // Removing the copy gives its use back and leaves the first floor's in place.
    f.zone.RemoveChild(copy);
    EXPECT_EQ(f.Item(kGroundList, "Leire")->GetUserCount(), 1);

    CEnvelopeFixture g;
    // Copying into another project takes the document and parent from the arguments. Without a
    // parent there is nowhere to hang the copy, and the result is null.
    auto* other = dynamic_cast<CFloor*>(floor.CloneInto(&g.document, &g.zone, -1));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetDocument(), &g.document);
    EXPECT_EQ(other->GetInputs().perimeter, 12.0f);
    EXPECT_EQ(floor.CloneInto(&g.document, nullptr, -1), nullptr);
}

TEST(Floor, AGlobalChangeOfFloorsOnTheGroundReplacesTheirConstruction) {
    CEnvelopeFixture f;
    CFloor& floor = AddFloor(f, "Gulv");
    CDatabaseItem* oldItem = FirstItem(f, kFloorConstructionList);
    CDatabaseItem* newItem = f.Item(kFloorConstructionList, "Isolert gulv");
    // CountValue reports how many places a replacement would change and leaves the floor alone:
    // ReplaceValue with the same arguments still finds the old item below. With 0 as the second
    // argument both give 0.
    EXPECT_EQ(floor.CountValue(1, 2, oldItem, newItem, 0, 0, 0, 0), 1);
    EXPECT_EQ(floor.CountValue(1, 0, oldItem, newItem, 0, 0, 0, 0), 0);
    EXPECT_EQ(floor.ReplaceValue(1, 0, oldItem, newItem, 0, 0, 0, 0), 0);
    EXPECT_EQ(floor.ReplaceValue(1, 2, oldItem, newItem, 0, 0, 0, 0), 1);
    EXPECT_EQ(floor.GetConstructionName(), "Isolert gulv");
    // The U-value follows the new construction, and the floor is entered as its user.
    EXPECT_EQ(floor.GetUValue(), kInsulatedFloorU);
    EXPECT_EQ(newItem->GetUserCount(), 1);
}

TEST(Floor, AMeasureSwapsTheFloorsInputsWithoutTouchingTheUserLists) {
    CEnvelopeFixture f;
    CFloor& floor = AddFloor(f, "Gulv");
    CFloor copy(&f.document, nullptr);
    // The item is set before the inputs are read, so that `measured` carries Leire and SetInputs
    // does not put the earlier ground back.
    copy.SetDatabaseItem(f.Item(kGroundList, "Leire"));
    CFloor::CInputs measured = copy.GetInputs();
    measured.perimeter = 30.0f;
    measured.edge.present = 0;
    measured.floorType = FloorType::kOutdoorAir;
    copy.SetInputs(measured);
    floor.ApplyMeasure(copy);
    EXPECT_EQ(floor.GetInputs().perimeter, 30.0f);
    EXPECT_EQ(floor.GetInputs().edge.present, 0);
    EXPECT_EQ(floor.GetInputs().floorType, FloorType::kOutdoorAir);
    EXPECT_EQ(floor.GetGroundConditionName(), "Leire");
    // While the measure is applied the floor names Leire but is still counted at the first item;
    // the one user of Leire is `copy`. Code that derives the users from the inputs would go wrong
    // in this state.
    EXPECT_EQ(FirstItem(f, kGroundList)->GetUserCount(), 1);
    EXPECT_EQ(f.Item(kGroundList, "Leire")->GetUserCount(), 1);
    // Undoing brings back the inputs from before the measure: perimeter 5, edge insulation
    // present, on the ground and with the first ground item. As the user lists were not touched,
    // they match the floor again without any correction.
    floor.UndoMeasure();
    EXPECT_EQ(floor.GetInputs().perimeter, 5.0f);
    EXPECT_EQ(floor.GetInputs().edge.present, 1);
    EXPECT_EQ(floor.GetInputs().floorType, FloorType::kGround);
    EXPECT_EQ(floor.GetGroundConditionName(), FirstItem(f, kGroundList)->GetName());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
