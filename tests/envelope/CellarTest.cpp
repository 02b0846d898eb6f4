// The cellar as an element: its defaults and items, heat capacity of floor and walls, validation,
// loss figures with walls and floor apart, copies, global change and measures.
#include "GroundElements.h"

#include "envelope/EnvelopeFigures.h"
#include "model/CertificateRecord.h"
#include "model/ElementType.h"
#include "model/ValidationMessages.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/DatabaseTestSupport.h"
#include "reference/GroundCondition.h"

#include <gtest/gtest.h>

#include <functional>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// Reduces the records to their ids in stored order, so comparing the result with a vector checks
// the number, kind and order of the findings at once. An empty list gives an empty vector.
std::vector<int> MessageIds(const CErrorList& errors) {
    std::vector<int> ids;
    for (const auto& record : errors) {
        ids.push_back(record->GetMessageId());
    }
    return ids;
}

// Edits a copy of the inputs and hands the whole record back through SetInputs, so the cellar sees
// the edit as one change and the fields the edit leaves alone keep their values.
void Change(CCellar& cellar, const std::function<void(CCellar::CInputs&)>& edit) {
    CCellar::CInputs inputs = cellar.GetInputs();
    edit(inputs);
    cellar.SetInputs(inputs);
}

TEST(Cellar, ANewCellarHasTheDefaultBasementAndTheFirstItems) {
    CEnvelopeFixture f;
    CCellar& cellar = AddCellar(f, "Kjeller");
    const CCellar::CInputs& in = cellar.GetInputs();
    EXPECT_EQ(cellar.GetType(), ElementType::Cellar);
    EXPECT_EQ(cellar.GetLayerKind(), 2);
    EXPECT_EQ(cellar.GetConstructionType(), 5);
    EXPECT_EQ(cellar.GetSurfaceResistance(), 0.17f);
    EXPECT_EQ(cellar.GetArea(), 60.0f);
    EXPECT_EQ(in.wallLength, 30.0f);
    EXPECT_EQ(in.wallHeight, 1.5f);
    EXPECT_EQ(in.wallThickness, 0.3f);
    // The names are compared with the front of each list rather than with literals, since a new
    // cellar takes whatever item stands first there.
    EXPECT_EQ(cellar.GetWallConstructionName(), FirstItem(f, kCellarWallConstructionList)->GetName());
    EXPECT_EQ(cellar.GetWallLayerName(), FirstItem(f, kWallLayerList)->GetName());
    EXPECT_EQ(in.ground.heatCapacity, kStandardGroundCapacity);
    EXPECT_EQ(in.wall.heatCapacity, kStandardCapacity);
    // A new cellar links to one item in each of these five lists. The count of 1 shows that it
    // registered once per link, neither skipping a list nor registering twice.
    for (const int list : {kGroundList, kCellarWallConstructionList, kWallLayerList, kFloorLayerList,
                           kFloorConstructionList}) {
        SCOPED_TRACE(list);
        EXPECT_EQ(FirstItem(f, list)->GetUserCount(), 1);
    }

    // A cellar made without a document has no database to take items from, so its inputs hold the
    // built-in typed values instead of the values of first items.
    const CCellar bare;
    EXPECT_EQ(bare.GetInputs().wall.uValue, 0.25f);
    EXPECT_EQ(bare.GetInputs().wall.heatCapacity, 60.0f);
    EXPECT_EQ(bare.GetInputs().ground.heatCapacity, 556.0f);
    EXPECT_EQ(bare.GetInputs().ground.conductivity, 1.5f);
    // Without items nothing stores heat: the typed values are not the user's own.
    EXPECT_EQ(bare.GetTotalHeatCapacity(), 0.0f);
}

TEST(Cellar, TheHeatCapacityHoldsTheWallsBesideTheFloor) {
    CEnvelopeFixture f;
    CCellar& cellar = AddCellar(f, "Kjeller");
    cellar.SetDatabaseItem(f.Item(kWallLayerList, "Betong"));
    // The walls are 30 m long and 1.5 m high, which is 45 m², and Betong stores 60 Wh/(m²K): 45 ×
    // 60 = 2700 Wh/K on top of the 60 m² floor.
    EXPECT_FLOAT_EQ(cellar.GetTotalHeatCapacity(), kStandardCapacity * 60.0f + 2700.0f);
    // The own capacity set here belongs to the floor. With it at 0 the floor's share drops out and
    // the 2700 Wh/K of the walls must remain unchanged.
    SetOwnHeatCapacity(cellar, 0.0f);
    EXPECT_FLOAT_EQ(cellar.GetTotalHeatCapacity(), 2700.0f);
    // The transmission figure of the list covers only the floor.
    EXPECT_FLOAT_EQ(cellar.GetUA(), cellar.GetUValue() * 60.0f);
}

TEST(Cellar, ItemsGoToTheFloorOrTheWallsByTheirKind) {
    CEnvelopeFixture f;
    CCellar& cellar = AddCellar(f, "Kjeller");
    CDatabaseItem* concrete = f.Item(kWallLayerList, "Betong");
    CDatabaseItem* insulatedFloor = f.Item(kFloorConstructionList, "Isolert gulv");
    // SetDatabaseItem gets no hint of which part is meant; the item itself decides. The wall layer
    // must not land in the floor's layer link, although a cellar has a layer in both places.
    cellar.SetDatabaseItem(concrete);
    cellar.SetDatabaseItem(insulatedFloor);
    cellar.SetDatabaseItem(f.Item(kGroundList, "Leire"));
    EXPECT_EQ(cellar.GetWallLayerName(), "Betong");
    EXPECT_EQ(cellar.GetWallHeatCapacity(), kConcreteCapacity);
    EXPECT_EQ(cellar.GetConstructionName(), "Isolert gulv");
    EXPECT_EQ(cellar.GetGroundConditionName(), "Leire");
    // The floor keeps its first layer, although a layer item was set above. The user lists follow
    // the swap: the old wall layer loses the cellar and concrete gains it, once.
    EXPECT_EQ(cellar.GetLayerName(), FirstItem(f, kFloorLayerList)->GetName());
    EXPECT_EQ(FirstItem(f, kWallLayerList)->GetUserCount(), 0);
    EXPECT_EQ(concrete->GetUserCount(), 1);

    // A wall construction of another list is the walls' too.
    cellar.SetDatabaseItem(f.Item(4, "Tung vegg"));
    EXPECT_EQ(cellar.GetWallConstructionName(), "Tung vegg");
    EXPECT_EQ(cellar.GetWallUValue(), kHeavyWallU);
    CDatabaseItem* clay = f.Item(kGroundList, "Leire");
    // The second argument is the replacement and the third the item replaced. The cellar holds
    // Leire, so it takes the first ground item and returns itself.
    EXPECT_EQ(database_test::OfferReplacement(cellar, *FirstItem(f, kGroundList), *clay), &cellar);
    EXPECT_EQ(cellar.GetGroundConditionName(), FirstItem(f, kGroundList)->GetName());
    // The cellar does hold the concrete layer, but the replacement offered comes from list 10 and
    // fits none of its links, so the offer is turned down with null.
    EXPECT_EQ(database_test::OfferReplacement(cellar, *FirstItem(f, 10), *concrete), nullptr);
}

TEST(Cellar, ValidationRefusesWhatTheBasementsCoefficientsWouldDivideBy) {
    // One row of the table: setUp spoils a complete cellar in a single way, and ids lists the
    // messages expected from it, empty when the cellar must still pass.
    struct Case {
        const char* name;
        std::function<void(CCellar&)> setUp;
        std::vector<int> ids;
    };
    // Turns an edit of the inputs into a setUp that takes the cellar. The inner lambda captures
    // the edit by value, because the parameter is gone by the time the row is run.
    const auto edit = [](std::function<void(CCellar::CInputs&)> e) {
        return [e](CCellar& cellar) { Change(cellar, e); };
    };
    const Case cases[] = {
        {"complete", [](CCellar&) {}, {}},
        {"no name", [](CCellar& cellar) { cellar.SetName(""); }, {EnvelopeMessage::kNoCellarName.id}},
        {"no wall construction",
         edit([](CCellar::CInputs& in) { in.wall.construction = nullptr; }),
         {EnvelopeMessage::kNoConstruction.id}},
        {"no wall layer",
         edit([](CCellar::CInputs& in) { in.wall.layer = nullptr; }),
         {EnvelopeMessage::kNoLayer.id}},
        {"no ground",
         edit([](CCellar::CInputs& in) { in.ground.item = nullptr; }),
         {EnvelopeMessage::kNoGroundCondition.id}},
        {"own ground of no heat capacity",
         edit([](CCellar::CInputs& in) {
             // The own flag has to go with the typed value: without it the ground item's heat
             // capacity would be in force and the 0 would have no effect.
             in.ground.own = 1;
             in.ground.heatCapacity = 0.0f;
         }),
         {EnvelopeMessage::kGroundValues.id}},
        {"walls of no length",
         edit([](CCellar::CInputs& in) { in.wallLength = 0.0f; }),
         {EnvelopeMessage::kNoWallLength.id}},
        {"walls of no height", edit([](CCellar::CInputs& in) { in.wallHeight = 0.0f; }), {}},
        {"own wall U-value 0",
         edit([](CCellar::CInputs& in) {
             // As with the ground, the typed 0 counts only with the flag set. The wall and the
             // floor report the same message id for a U-value of 0, so the next two rows expect
             // equal results.
             in.wall.ownConstruction = 1;
             in.wall.uValue = 0.0f;
         }),
         {EnvelopeMessage::kNoUValue.id}},
        {"own floor U-value 0",
         [](CCellar& cellar) { SetOwnUValue(cellar, 0.0f); },
         {EnvelopeMessage::kNoUValue.id}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own fixture, cellar and error list, so no finding or changed item of
        // an earlier row can reach the next one.
        CEnvelopeFixture f;
        CCellar& cellar = AddCellar(f, "Kjeller");
        c.setUp(cellar);
        CErrorList errors;
        // Validate returns 1 when it adds a finding and 0 when it adds none. Walls of height 0 are
        // among the rows that give 0, whereas walls of length 0 are refused.
        EXPECT_EQ(cellar.Validate(errors, 0), c.ids.empty() ? 0 : 1);
        EXPECT_EQ(MessageIds(errors), c.ids);
    }
}

// The worked basement of U_f = U_w = 1.0: walls 45 m² of U_bw 0.5516, floor 60 m² of U_bf 0.3532.
TEST(Cellar, FiguresCountTheWallsAndTheFloorApart) {
    CEnvelopeFixture f;
    CCellar& cellar = AddCellar(f, "Kjeller");
    // This sets the floor's U-value; the edit below types the wall's. With both typed, the
    // coefficients do not depend on the constructions in the test database.
    SetOwnUValue(cellar, 1.0f);
    Change(cellar, [](CCellar::CInputs& in) {
        in.ground.own = 1;
        in.ground.conductivity = 1.5f;
        in.wall.ownConstruction = 1;
        in.wall.uValue = 1.0f;
        in.wall.ownLayer = 1;
        in.wall.heatCapacity = 60.0f;
    });
    const CBasementCoefficients k = cellar.GetCoefficients();
    // 45 × 0.5516 + 60 × 0.3532 = 24.82 + 21.19 = 46.01 W/K. The steady figure is thus a loss for
    // the whole basement, while wallU and floorU are per square metre.
    EXPECT_NEAR(k.steady, 46.01f, 0.005f);
    const float wallUA = 45.0f * k.wallU;
    const float floorUA = 60.0f * k.floorU;
    EXPECT_FLOAT_EQ(wallUA + floorUA, k.steady);

    std::array<float, 4> ua{};
    cellar.AddUA(ua);
    // The walls go to the first slot and the floor to the third. The other two must stay 0, so the
    // basement is not counted a second time under another kind of element.
    EXPECT_EQ(ua, (std::array<float, 4>{wallUA, 0.0f, floorUA, 0.0f}));

    // The typed wall capacity of 60 over 45 m² again gives 2700 Wh/K, here beside the standard
    // capacity of the 60 m² floor.
    const float capacity = kStandardCapacity * 60.0f + 2700.0f;
    std::vector<float> keyFigures(kKeyFigureCount, 0.0f);
    cellar.AddKeyFigures(keyFigures, {}, 0);
    std::vector<float> expected(kKeyFigureCount, 0.0f);
    expected[KeyFigures::kWallArea] = 45.0f;
    // The U slots of the key figures receive U times area, not the bare U-value, here and for the
    // floor below.
    expected[KeyFigures::kWallU] = wallUA;
    expected[KeyFigures::kFloorsArea] = 60.0f;
    expected[KeyFigures::kFloorU] = floorUA;
    expected[KeyFigures::kHeatCapacity] = capacity;
    // Comparing the whole vector also proves that the cellar leaves each of the other key figures
    // at 0; checking the five slots alone would miss a stray write.
    EXPECT_EQ(keyFigures, expected);

    std::vector<float> numbers(91, 0.0f);
    std::vector<std::string> texts(91);
    cellar.AddCertificateFigures(f.Label(), numbers, texts);
    std::vector<float> expectedNumbers(91, 0.0f);
    expectedNumbers[CertificateField::kWallArea] = 45.0f;
    expectedNumbers[CertificateField::kWallUA] = wallUA;
    expectedNumbers[CertificateField::kFloorArea] = 60.0f;
    expectedNumbers[CertificateField::kFloorUA] = floorUA;
    expectedNumbers[CertificateField::kHeatCapacity] = capacity;
    // As with the key figures, the full comparison covers the slots the cellar must not touch.
    EXPECT_EQ(numbers, expectedNumbers);

    // Outside a checked run a missing ground gives 0, not an infinity.
    Change(cellar, [](CCellar::CInputs& in) {
        // Both lines are needed: with the own flag still set, the typed ground would be used and
        // the null item would not matter.
        in.ground.own = 0;
        in.ground.item = nullptr;
    });
    // The array still holds the losses of the first call and must be cleared, or the comparison
    // with zeros would fail on them.
    ua = {};
    cellar.AddUA(ua);
    EXPECT_EQ(ua, (std::array<float, 4>{}));
}

TEST(Cellar, CopiesTakeEveryInputAndUseTheSameItems) {
    CEnvelopeFixture f;
    CCellar& cellar = AddCellar(f, "Kjeller");
    cellar.SetDatabaseItem(f.Item(kWallLayerList, "Betong"));
    cellar.SetDatabaseItem(f.Item(kGroundList, "Leire"));
    Change(cellar, [](CCellar::CInputs& in) {
        in.wallLength = 24.0f;
        in.wallHeight = 2.2f;
        in.wallThickness = 0.25f;
        in.wall.ownConstruction = 1;
        in.wall.uValue = 0.2f;
        in.ground.conductivity = 2.2f;
    });
    // Clone is called with a null parent, and the copy still ends up in the zone of the original,
    // as the parent check below shows.
    auto* copy = dynamic_cast<CCellar*>(cellar.Clone(nullptr, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), &f.zone);
    EXPECT_EQ(copy->GetArea(), 60.0f);
    EXPECT_EQ(copy->GetInputs().wallLength, 24.0f);
    EXPECT_EQ(copy->GetInputs().wallHeight, 2.2f);
    EXPECT_EQ(copy->GetInputs().wallThickness, 0.25f);
    EXPECT_EQ(copy->GetWallUValue(), 0.2f);
    EXPECT_EQ(copy->GetInputs().ground.conductivity, 2.2f);
    // The copy shares the items rather than duplicating them, so each is now used by two elements:
    // the original and the copy.
    EXPECT_EQ(f.Item(kWallLayerList, "Betong")->GetUserCount(), 2);
    EXPECT_EQ(f.Item(kGroundList, "Leire")->GetUserCount(), 2);
    EXPECT_EQ(FirstItem(f, kCellarWallConstructionList)->GetUserCount(), 2);
    // Removing the copy from the zone ends its use of the items, so the count falls from 2 back to
    // 1. The pointer must not be used after this.
    f.zone.RemoveChild(copy);
    EXPECT_EQ(f.Item(kGroundList, "Leire")->GetUserCount(), 1);

    CEnvelopeFixture g;
    // The copy goes into another document and must belong to that one, not to the document of the
    // original.
    auto* other = dynamic_cast<CCellar*>(cellar.CloneInto(&g.document, &g.zone, -1));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetDocument(), &g.document);
    EXPECT_EQ(other->GetInputs().wallHeight, 2.2f);
}

TEST(Cellar, AGlobalChangeOfFloorsOnTheGroundReplacesTheBasementFloor) {
    CEnvelopeFixture f;
    CCellar& cellar = AddCellar(f, "Kjeller");
    CDatabaseItem* oldItem = FirstItem(f, kFloorConstructionList);
    CDatabaseItem* newItem = f.Item(kFloorConstructionList, "Isolert gulv");
    // The cellar still holds the first floor construction, so exactly one element matches before
    // the replacement.
    EXPECT_EQ(f.project.CountValue(1, 2, oldItem, newItem, 0, 0, 0, 0), 1);
    // A search by the U-value of the cellar's walls must find nothing: the change concerns the
    // floor, and the walls are not candidates for it.
    EXPECT_EQ(f.project.CountValue(1, 0, nullptr, nullptr, cellar.GetInputs().wall.uValue, 0, 0, 0), 0);
    EXPECT_EQ(f.project.ReplaceValue(1, 2, oldItem, newItem, 0, 0, 0, 0), 1);
    EXPECT_EQ(cellar.GetConstructionName(), "Isolert gulv");
    EXPECT_EQ(cellar.GetWallConstructionName(), FirstItem(f, kCellarWallConstructionList)->GetName());
}

TEST(Cellar, AMeasureSwapsTheWallsAndTheGroundWithTheFloor) {
    CEnvelopeFixture f;
    CCellar& cellar = AddCellar(f, "Kjeller");
    // This cellar has a document but no zone: it only carries the inputs of the measure and is no
    // element of the building.
    CCellar copy(&f.document, nullptr);
    copy.SetArea(80.0f);
    copy.SetDatabaseItem(f.Item(kWallLayerList, "Betong"));
    Change(copy, [](CCellar::CInputs& in) {
        in.wallHeight = 2.5f;
        in.ground.own = 1;
    });
    cellar.ApplyMeasure(copy);
    EXPECT_EQ(cellar.GetArea(), 80.0f);
    EXPECT_EQ(cellar.GetInputs().wallHeight, 2.5f);
    EXPECT_EQ(cellar.GetInputs().ground.own, 1);
    EXPECT_EQ(cellar.GetWallLayerName(), "Betong");
    // The wall layer in force is Betong, yet the first layer still counts one user, the cellar
    // itself: a measure swaps the inputs without moving the element between user lists.
    EXPECT_EQ(FirstItem(f, kWallLayerList)->GetUserCount(), 1);
    // Undoing restores the cellar's own inputs, including the ones held beside the floor: wall
    // height, ground flag and wall layer.
    cellar.UndoMeasure();
    EXPECT_EQ(cellar.GetArea(), 60.0f);
    EXPECT_EQ(cellar.GetInputs().wallHeight, 1.5f);
    EXPECT_EQ(cellar.GetInputs().ground.own, 0);
    EXPECT_EQ(cellar.GetWallLayerName(), FirstItem(f, kWallLayerList)->GetName());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
