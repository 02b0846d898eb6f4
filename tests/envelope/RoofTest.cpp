// The roof as an element: its defaults, the areas of its skylights, its copies, validation,
// global change and measures, and the zone's building body.
#include "EnvelopeFixture.h"

#include "model/ElementType.h"
#include "model/ValidationMessages.h"
#include "reference/Construction.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// These defaults are what the other roof tests start from: the 10 m² give the net areas, and 180°,
// 36° and a clear sky are what undoing a measure has to bring back.
TEST(Roof, ANewRoofIsASouthSlopeOf36DegreesWithClearSkyAndTheFirstRoofItems) {
    CEnvelopeFixture f;
    CRoof& roof = f.AddRoof("Tak");
    EXPECT_EQ(roof.GetType(), ElementType::Roof);
    EXPECT_EQ(roof.GetArea(), 10.0f);
    EXPECT_EQ(roof.GetDirection(), 180.0f);
    EXPECT_EQ(roof.GetInclination(), 36.0f);
    EXPECT_EQ(roof.IsSolarExposed(), 0);
    EXPECT_EQ(roof.GetAbsorption(), 0.8f);
    EXPECT_EQ(roof.GetLayerKind(), 1);
    EXPECT_EQ(roof.GetConstructionType(), 4);
    // A default-constructed grid has no hidden cells, so equality covers all cells of both halves
    // at once.
    EXPECT_EQ(roof.GetSky(), CSkyGrid());
    EXPECT_EQ(roof.IsBuildingBody(), 1);
}

TEST(Roof, SkylightsAreTakenOffTheAreaAlsoForAMeasuresCopy) {
    CEnvelopeFixture f;
    CRoof& roof = f.AddRoof("Tak");
    f.AddWindow(roof, "Takvindu", 2, 1.0f, 1.2f);
    // A capacity of the roof's own makes the expected totals independent of the layers in the
    // database.
    SetOwnHeatCapacity(roof, 40.0f);
    EXPECT_FLOAT_EQ(roof.GetOpeningsArea(), 2.4f);
    // 10 m² less the skylights' 2 × 1.0 × 1.2 = 2.4 m² leaves 7.6 m², which also carries the heat
    // capacity and the UA value below.
    EXPECT_FLOAT_EQ(roof.GetNetArea(), 7.6f);
    EXPECT_FLOAT_EQ(roof.GetTotalHeatCapacity(), 40.0f * 7.6f);
    EXPECT_FLOAT_EQ(roof.GetUA(), roof.GetUValue() * 7.6f);

    CInputPage& measure =
        f.project.AddChild(std::make_unique<CInputPage>(&f.document, &f.project, ElementType::Measure), -1);
    auto* copy = dynamic_cast<CRoof*>(roof.Clone(&measure, 1, 0, 1));
    ASSERT_NE(copy, nullptr);
    // The copy is tied to the roof it came from before its area is changed; the figures below hold
    // for such a linked copy.
    ASSERT_EQ(copy->LinkToModel(&roof), 1);
    copy->SetArea(12.0f);
    EXPECT_FLOAT_EQ(copy->GetNetArea(), 9.6f);
    // Unlike the roof itself, the linked copy counts its heat capacity over the whole 12 m²: 480
    // instead of the 384 that the net 9.6 m² would give.
    EXPECT_FLOAT_EQ(copy->GetTotalHeatCapacity(), 40.0f * 12.0f);
}

TEST(Roof, CopiesHoldTheSkylightsInTheReverseOrderWithEveryInput) {
    CEnvelopeFixture f;
    CRoof& roof = f.AddRoof("Tak");
    roof.SetDirection(90.0f);
    roof.SetInclination(20.0f);
    roof.SetSolarExposure(1, 0.6f);
    roof.GetSky().GetNorthern().SetCell(3, 1);
    for (const char* name : {"A", "B", "C"}) {
        f.AddWindow(roof, name, 1, 1.0f, 1.0f);
    }
    // With no parent given, the copy lands beside its source, under the same zone.
    auto* copy = dynamic_cast<CRoof*>(roof.Clone(nullptr, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), &f.zone);
    // Copying turns the order of the skylights round, so code that pairs a copy's children with
    // the original's must not go by position alone.
    EXPECT_EQ(ChildNames(*copy), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(copy->GetDirection(), 90.0f);
    EXPECT_EQ(copy->GetInclination(), 20.0f);
    EXPECT_EQ(copy->GetAbsorption(), 0.6f);
    EXPECT_EQ(copy->GetSky(), roof.GetSky());
    // With the second argument set, a null parent yields no copy, and the caller must expect a
    // null pointer.
    EXPECT_EQ(roof.Clone(nullptr, 1, 0, 0), nullptr);

    CEnvelopeFixture g;
    auto* other = dynamic_cast<CRoof*>(roof.CloneInto(&g.document, &g.zone, -1));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(ChildNames(*other), (std::vector<std::string>{"C", "B", "A"}));
    // The new document has to reach the skylights too; a child still pointing at the old one would
    // outlast it badly.
    EXPECT_EQ(other->GetChildren().front()->GetDocument(), &g.document);
    EXPECT_EQ(other->GetSky(), roof.GetSky());
}

TEST(Roof, ValidationWarnsOfAMissingNameAndRefusesSkylightsBeyondTheArea) {
    struct Case {
        const char* name;
        float width; // of a skylight 2 m high [m]
        std::vector<int> ids;
    };
    // The roof has 10 m². A skylight of 5.0 × 2 = 10 m² fills it exactly and is accepted, while
    // 5.05 × 2 = 10.1 m² is too much.
    const Case cases[] = {
        {"Tak", 5.0f, {}},
        {"Tak", 5.05f, {EnvelopeMessage::kWindowsBeyondRoof.id}},
        {"", 5.0f, {EnvelopeMessage::kNoRoofName.id}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // A fresh fixture for each case keeps the roofs and messages of earlier cases out of the
        // result.
        CEnvelopeFixture f;
        CRoof& roof = f.AddRoof(c.name);
        f.AddWindow(roof, "Takvindu", 1, c.width, 2.0f);
        CErrorList errors;
        // The return value is 1 for a mere warning and for a refusal alike, so the ids are needed
        // to tell them apart.
        EXPECT_EQ(roof.Validate(errors, 0), c.ids.empty() ? 0 : 1);
        EXPECT_EQ(MessageIds(errors), c.ids);
    }
}

TEST(Roof, RoofsAreABuildingBodyOfTheZone) {
    CEnvelopeFixture f;
    f.AddRoof("Tak");
    CErrorList errors;
    f.zone.Validate(errors, 0);
    const std::vector<int> ids = MessageIds(errors);
    // Only these two ids are counted, because the sparsely filled zone may well have other things
    // to report.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), ZoneMessage::kNoBuildingBody.id), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), ZoneMessage::kNoHeatCapacity.id), 0);
}

TEST(Roof, AGlobalChangeOfRoofsLeavesTheWalls) {
    CEnvelopeFixture f;
    CRoof& roof = f.AddRoof("Tak");
    CWall& wall = f.AddWall("Vegg");
    // Wall and roof get the same U-value, so nothing but the element type can keep the wall out of
    // the change.
    SetOwnUValue(roof, 0.3f);
    SetOwnUValue(wall, 0.3f);
    // Without items the change goes by value, from 0.3 to 0.2. Counting first must announce the
    // same number of hits that the replacement then makes, and must leave the values alone.
    EXPECT_EQ(f.project.CountValue(1, 1, nullptr, nullptr, 0.3f, 0.2f, 0, 0), 1);
    EXPECT_EQ(f.project.ReplaceValue(1, 1, nullptr, nullptr, 0.3f, 0.2f, 0, 0), 1);
    EXPECT_EQ(roof.GetUValue(), 0.2f);
    EXPECT_EQ(wall.GetUValue(), 0.3f);

    // By item: a roof of its own keeps its typed U-value, another takes the new item's.
    CRoof& standard = f.AddRoof("Tak 2");
    // This is the item both roofs were created with, which is why two hits are expected below.
    CDatabaseItem* oldItem = f.database->GetList(7).front().get();
    CDatabaseItem* newItem = f.Item(7, "Kompakt tak");
    EXPECT_EQ(f.project.CountValue(1, 1, oldItem, newItem, 0, 0, 0, 0), 2);
    EXPECT_EQ(f.project.ReplaceValue(1, 1, oldItem, newItem, 0, 0, 0, 0), 2);
    EXPECT_EQ(roof.GetConstructionName(), "Kompakt tak");
    // The first roof changes its construction name but keeps the 0.2 it was given above, whereas
    // the second has no value of its own and follows the new item.
    EXPECT_EQ(roof.GetUValue(), 0.2f);
    EXPECT_EQ(standard.GetUValue(), kCompactRoofU);
    EXPECT_EQ(newItem->GetUserCount(), 2);
}

TEST(Roof, AMeasureSwapsDirectionTiltAndBothGridsWithTheConstruction) {
    CEnvelopeFixture f;
    CRoof& roof = f.AddRoof("Tak");
    CRoof copy(&f.document, nullptr);
    copy.SetDirection(90.0f);
    copy.SetInclination(10.0f);
    copy.SetArea(40.0f);
    // The first sector lies in the northern grid and the last in the southern one: 90° hides 10
    // bands × 5 columns = 50 cells, 9° one band of 5. Both grids thus differ from the clear sky.
    copy.GetSky().SetHorizonFromSectors({90.0f, 0, 0, 0, 0, 0, 0, 9.0f});
    roof.ApplyMeasure(copy);
    EXPECT_EQ(roof.GetDirection(), 90.0f);
    EXPECT_EQ(roof.GetInclination(), 10.0f);
    EXPECT_EQ(roof.GetArea(), 40.0f);
    EXPECT_EQ(roof.GetSky(), copy.GetSky());
    // Undoing works from what the roof itself kept when the measure was applied; no earlier values
    // are handed in here.
    roof.UndoMeasure();
    EXPECT_EQ(roof.GetDirection(), 180.0f);
    EXPECT_EQ(roof.GetInclination(), 36.0f);
    EXPECT_EQ(roof.GetArea(), 10.0f);
    EXPECT_EQ(roof.GetSky(), CSkyGrid());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
