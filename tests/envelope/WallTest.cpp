// The wall as an element: its defaults, the areas of its openings, its copies, validation,
// global change and measures.
#include "EnvelopeFixture.h"

#include "model/ElementType.h"
#include "model/ValidationMessages.h"
#include "reference/Construction.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// Reduces each record to its message id and value, in list order, so one comparison checks which
// findings came, how many and in what order. An empty list gives an empty vector.
std::vector<std::pair<int, int>> Findings(const CErrorList& errors) {
    std::vector<std::pair<int, int>> findings;
    for (const auto& record : errors) {
        findings.emplace_back(record->GetMessageId(), record->GetValue());
    }
    return findings;
}

// A measure element below the project, to hold copies.
CInputPage& AddMeasure(CEnvelopeFixture& f) {
    // The project takes ownership of the element; the caller gets a reference to use as the parent
    // of a copy.
    return f.project.AddChild(std::make_unique<CInputPage>(&f.document, &f.project, ElementType::Measure),
                              -1);
}

TEST(Wall, ANewWallIsAnEastFacadeOf15SquareMetresWithTheFirstFacadeItems) {
    CEnvelopeFixture f;
    CWall& wall = f.AddWall("Øst");
    EXPECT_EQ(wall.GetType(), ElementType::Wall);
    EXPECT_EQ(wall.GetArea(), 15.0f);
    EXPECT_EQ(wall.GetDirection(), 90.0f);
    EXPECT_EQ(wall.IsSolarExposed(), 0);
    EXPECT_EQ(wall.GetAbsorption(), 0.8f);
    EXPECT_EQ(wall.GetLayerKind(), 0);
    EXPECT_EQ(wall.GetConstructionType(), 0);
    EXPECT_EQ(wall.GetConstructionName(), "Standard konstruksjon");
    EXPECT_EQ(wall.GetLayerName(), "Standard akkumulerende sjikt");
    EXPECT_EQ(wall.GetHorizon().CountObstructed(), 0);
    EXPECT_EQ(wall.IsBuildingBody(), 1);
}

TEST(Wall, DoorsAndWindowsAreTakenOffTheArea) {
    CEnvelopeFixture f;
    CWall& wall = f.AddWall("Sør");
    wall.SetArea(20.0f);
    f.AddDoor(wall, "Dør", 2.5f);
    f.AddWindow(wall, "Vindu", 2, 1.2f, 1.5f);
    // The door gives 2.5 m² and the two windows 2 × 1.2 × 1.5 = 3.6 m², together 6.1; 20 − 6.1
    // leaves 13.9. Heat capacity and UA below go by this net area, not by the gross 20 m².
    EXPECT_FLOAT_EQ(wall.GetOpeningsArea(), 6.1f);
    EXPECT_FLOAT_EQ(wall.GetNetArea(), 13.9f);
    EXPECT_FLOAT_EQ(wall.GetTotalHeatCapacity(), kStandardCapacity * 13.9f);
    EXPECT_FLOAT_EQ(wall.GetUA(), kStandardWallU * 13.9f);

    // A measure's copy has no children: it takes the openings of the wall it stands for.
    CInputPage& measure = AddMeasure(f);
    CInputPage* copy = wall.Clone(&measure, 1, 0, 1);
    ASSERT_NE(copy, nullptr);
    // The link has to be made before the net area is asked for, since it is the copy's only way to
    // the openings.
    ASSERT_EQ(copy->LinkToModel(&wall), 1);
    auto& copyWall = dynamic_cast<CWall&>(*copy);
    copyWall.SetArea(25.0f);
    // The copy's own area less the linked wall's openings: 25 − 6.1 = 18.9.
    EXPECT_FLOAT_EQ(copyWall.GetNetArea(), 18.9f);
    // The openings area counts only the element's own children, so it stays 0 even though the net
    // area takes the linked openings off.
    EXPECT_FLOAT_EQ(copyWall.GetOpeningsArea(), 0.0f);
}

TEST(Wall, CopiesHoldTheChildrenInTheReverseOrderAndUseTheSameItems) {
    CEnvelopeFixture f;
    CWall& wall = f.AddWall("Vest");
    wall.SetArea(30.0f);
    wall.SetDirection(270.0f);
    wall.SetSolarExposure(1, 0.5f);
    wall.GetHorizon().SetCell(42, 1);
    wall.SetDatabaseItem(f.Item(4, "Tung vegg"));
    f.AddDoor(wall, "A", 2.0f);
    f.AddDoor(wall, "B", 3.0f);

    // Without a parent given, and with the first flag 0, the copy takes the parent of its source.
    auto* copy = dynamic_cast<CWall*>(wall.Clone(nullptr, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), &f.zone);
    EXPECT_EQ(copy->GetDocument(), &f.document);
    EXPECT_NE(copy->GetId(), wall.GetId());
    EXPECT_EQ(copy->GetNameText(), "Vest");
    // The doors were added as A, B. Code that pairs the children of a wall and its copy by
    // position would match the wrong ones.
    EXPECT_EQ(ChildNames(*copy), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(copy->GetArea(), 30.0f);
    EXPECT_EQ(copy->GetDirection(), 270.0f);
    EXPECT_EQ(copy->IsSolarExposed(), 1);
    EXPECT_EQ(copy->GetAbsorption(), 0.5f);
    EXPECT_EQ(copy->GetHorizon(), wall.GetHorizon());
    EXPECT_EQ(copy->GetConstructionName(), "Tung vegg");
    // Source and copy each count as a user of the one item; the item itself is not duplicated.
    EXPECT_EQ(f.Item(4, "Tung vegg")->GetUserCount(), 2);

    // With the last two flags set the copy belongs to no document and has no doors.
    auto* bare = dynamic_cast<CWall*>(wall.Clone(nullptr, 0, 1, 1));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetDocument(), nullptr);
    EXPECT_FALSE(bare->HasChildren());
    // With the first flag set a parent is required; without one no copy is made.
    EXPECT_EQ(wall.Clone(nullptr, 1, 0, 0), nullptr);

    CEnvelopeFixture g;
    auto* other = dynamic_cast<CWall*>(wall.CloneInto(&g.document, &g.zone, -1));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetDocument(), &g.document);
    EXPECT_EQ(ChildNames(*other).size(), 2u);
    // The doors must move to the new document along with the wall, not keep pointing to the old
    // one.
    EXPECT_EQ(other->GetChildren().front()->GetDocument(), &g.document);
    EXPECT_EQ(other->GetDirection(), 270.0f);
    EXPECT_EQ(wall.CloneInto(&g.document, nullptr, -1), nullptr);
}

TEST(Wall, ValidationWarnsOfAMissingNameAndRefusesOpeningsBeyondTheArea) {
    CEnvelopeFixture f;
    CWall& wall = f.AddWall("");
    wall.SetArea(4.0f);
    // A door as large as the wall is still accepted: 4.0 of 4.0 m² gives no finding about
    // openings, only the one about the name.
    CDoor& door = f.AddDoor(wall, "Dør", 4.0f);
    CErrorList errors;
    EXPECT_EQ(wall.Validate(errors, 0), 1);
    EXPECT_EQ(Findings(errors), (std::vector<std::pair<int, int>>{{EnvelopeMessage::kNoWallName.id, 1}}));

    // Now 4.5 m² of openings stand in a wall of 4 m².
    door.SetArea(4.5f);
    // The door's data is read, changed in one field and set back whole, so its other values stay
    // as they were.
    CDoorData data;
    door.GetDoorData(data);
    data.doorType = nullptr;
    door.SetDoorData(data);
    wall.SetName("Nord");
    // Validate adds to the list, so the finding of the first run has to be cleared away.
    errors.clear();
    // The result is 1 here as it was for the mere warning, so it does not tell the two apart; the
    // records do.
    EXPECT_EQ(wall.Validate(errors, 0), 1);
    // The door's own finding comes before the wall's finding about its openings.
    EXPECT_EQ(Findings(errors),
              (std::vector<std::pair<int, int>>{{EnvelopeMessage::kNoDoorType.id, 0},
                                                {EnvelopeMessage::kOpeningsBeyondWall.id, 0}}));
}

TEST(Wall, AGlobalChangeOfFacadesReplacesTheItemOrTheTypedUValue) {
    CEnvelopeFixture f;
    CWall& standard = f.AddWall("A");
    CWall& heavy = f.AddWall("B");
    heavy.SetDatabaseItem(f.Item(4, "Tung vegg"));
    CWall& own = f.AddWall("C");
    SetOwnUValue(own, 0.3f);
    CConstructionData data;
    CDatabaseItem* oldItem = f.Item(4, "Tung vegg");
    // The first item of the list is the one new walls start with, "Standard konstruksjon".
    CDatabaseItem* newItem = f.database->GetList(4).front().get();

    // Facades are kind 1, selector 0; roofs (selector 1) and other kinds are not theirs.
    EXPECT_EQ(f.project.CountValue(1, 0, oldItem, newItem, 0, 0, 0, 0), 1);
    // With no items given the search goes by U-value, and only wall C has a typed 0.3.
    EXPECT_EQ(f.project.CountValue(1, 0, nullptr, nullptr, 0.3f, 0.2f, 0, 0), 1);
    EXPECT_EQ(f.project.CountValue(1, 1, nullptr, nullptr, 0.3f, 0.2f, 0, 0), 0);
    EXPECT_EQ(f.project.CountValue(2, 0, oldItem, newItem, 0, 0, 0, 0), 0);

    EXPECT_EQ(f.project.ReplaceValue(1, 0, oldItem, newItem, 0, 0, 0, 0), 1);
    EXPECT_EQ(heavy.GetConstructionName(), "Standard konstruksjon");
    // The wall's data now shows the U-value of the new item.
    heavy.GetConstructionData(data);
    EXPECT_EQ(data.uValue, kStandardWallU);
    EXPECT_EQ(oldItem->GetUserCount(), 0);
    // Walls A, B and C: C has a typed U-value but still counts as a user of its item.
    EXPECT_EQ(newItem->GetUserCount(), 3);

    // A U-value taken from an item is the item's: a change by value passes it by.
    EXPECT_EQ(f.project.ReplaceValue(1, 0, nullptr, nullptr, kStandardWallU, 0.18f, 0, 0), 0);
    standard.GetConstructionData(data);
    EXPECT_EQ(data.uValue, kStandardWallU);
    EXPECT_EQ(f.project.ReplaceValue(1, 0, nullptr, nullptr, 0.3f, 0.18f, 0, 0), 1);
    own.GetConstructionData(data);
    EXPECT_EQ(data.uValue, 0.18f);
    // Puts back the 0.3 that the change above turned into 0.18.
    SetOwnUValue(own, 0.3f);
    // A construction of its own keeps its typed U-value when only its item is replaced.
    own.SetDatabaseItem(oldItem);
    EXPECT_EQ(own.ReplaceValue(1, 0, oldItem, newItem, 0, 0, 0, 0), 1);
    own.GetConstructionData(data);
    EXPECT_EQ(data.uValue, 0.3f);
    EXPECT_EQ(own.GetConstructionName(), "Standard konstruksjon");
}

// Both calls are checked on direction, area and horizon, so a field left out of the exchange shows
// either as not applied or as not restored.
TEST(Wall, AMeasureSwapsDirectionAndHorizonWithTheConstruction) {
    CEnvelopeFixture f;
    CWall& wall = f.AddWall("Vegg");
    CWall copy(&f.document, nullptr);
    copy.SetDirection(180.0f);
    copy.SetArea(40.0f);
    // A sector at 90° is fully obstructed, which is a quarter of the grid: 50 of 200 cells.
    copy.GetHorizon().SetHorizonFromSectors({90.0f, 0.0f, 0.0f, 0.0f});
    wall.ApplyMeasure(copy);
    EXPECT_EQ(wall.GetDirection(), 180.0f);
    EXPECT_EQ(wall.GetArea(), 40.0f);
    EXPECT_EQ(wall.GetHorizon().CountObstructed(), 50);
    // UndoMeasure is given nothing, so the former 90°, 15 m² and clear horizon must come from what
    // ApplyMeasure kept. The copy is a local that outlives both calls.
    wall.UndoMeasure();
    EXPECT_EQ(wall.GetDirection(), 90.0f);
    EXPECT_EQ(wall.GetArea(), 15.0f);
    EXPECT_EQ(wall.GetHorizon().CountObstructed(), 0);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
