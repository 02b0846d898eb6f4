// Copies of a zone with and without children, their database users, and global changes.
#include "ZoneTestSupport.h"

#include "reference/OperatingScheme.h"
#include "reference/ThermalCapInterior.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace testing_zone;

namespace {

// Checks what a copied zone shares with its source and what it gets anew, and how a search for one
// value through the whole project counts and replaces it. Each test builds its own fixture, copies
// a zone with Clone or CloneInto and reads back the parent, document, children or user counts. The
// last test searches from the project page, so the zones below it are counted together.
// CountLeakage fixes the kind at 0, the one that matches leakageN50.
int CountLeakage(CInputPage& root, float value) {
    return root.CountValue(0, 0, nullptr, nullptr, value, 0, 0, 0);
}

TEST(ZoneCopies, ACloneHasTheInputsAndTheChildrenInReverseOrder) {
    CZoneFixture f;
    CZone& zone = FilledZone(f, "Kontor");
    auto* copy = dynamic_cast<CZone*>(zone.Clone(nullptr, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), &f.project);
    EXPECT_EQ(copy->GetDocument(), &f.document);
    EXPECT_NE(copy->GetId(), zone.GetId());
    EXPECT_EQ(copy->GetNameText(), "Kontor");
    EXPECT_EQ(copy->GetComment(), zone.GetComment());
    ExpectSameInputs(zone, *copy);
    EXPECT_EQ(copy->GetFurnitureItem(), zone.GetFurnitureItem());
    EXPECT_EQ(copy->GetStartTemperature(0), 23.5f);
    EXPECT_EQ(copy->GetStartTemperature(1), 18.5f);
    // The bridges are separate objects, so a change to the copy's cannot reach the source's.
    EXPECT_NE(copy->GetThermalBridges()[0].get(), zone.GetThermalBridges()[0].get());
    EXPECT_EQ(ChildNames(*copy), (std::vector<std::string>{"C", "B", "A"}));
    // The reversed order puts A last, so index 2 is the source's first child.
    EXPECT_EQ(static_cast<const CZoneChild&>(*copy->GetChildren()[2]).value, 40.0f);

    // Copying the copy reverses the children once more, which brings back A, B, C.
    auto* again = dynamic_cast<CZone*>(copy->Clone(nullptr, 0, 0, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ChildNames(*again), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(ZoneCopies, ACloneWithoutChildrenStillHasTheThermalBridges) {
    CZoneFixture f;
    CZone& zone = FilledZone(f, "Kontor");
    CInputPage& measure = testing_model::AddElement(f.project, ElementType::Measure, "Tiltak");
    auto* copy = dynamic_cast<CZone*>(zone.Clone(&measure, 0, 1, 1));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), &measure);
    // The copy has a parent but no document, so code that handles such a copy must expect null
    // here.
    EXPECT_EQ(copy->GetDocument(), nullptr);
    EXPECT_FALSE(copy->HasChildren());
    ExpectSameInputs(zone, *copy);
    EXPECT_EQ(zone.Clone(nullptr, 1, 0, 0), nullptr); // no parent to own it
}

TEST(ZoneCopies, TheCopyUsesTheSourcesItemsAndLeavesTheDefaults) {
    CZoneFixture f;
    CZone& zone = FilledZone(f, "Kontor");
    CDatabaseItem* standardFurniture = f.Item(0, "Standard varmekapasitet interiør");
    CDatabaseItem* categoryScheme = f.Item(18, "5-dagers uke; ingen ferie");
    // Read before the copy as well, so the zero afterwards shows that the copy left no user behind
    // on the default item.
    EXPECT_EQ(standardFurniture->GetUserCount(), 0);
    zone.Clone(nullptr, 0, 0, 1);
    // The two users are the source and its copy.
    EXPECT_EQ(zone.GetFurnitureItem()->GetUserCount(), 2);
    EXPECT_EQ(zone.GetOperatingScheme()->GetUserCount(), 2);
    EXPECT_EQ(standardFurniture->GetUserCount(), 0);
    EXPECT_EQ(categoryScheme->GetUserCount(), 0);
}

TEST(ZoneCopies, CloneIntoAnotherDocumentCopiesEveryChildThere) {
    CZoneFixture f;
    CZone& zone = FilledZone(f, "Kontor");
    CZoneFixture other;
    CInputPage* copy = zone.CloneInto(&other.document, &other.project, -1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDocument(), &other.document);
    ExpectSameInputs(zone, static_cast<CZone&>(*copy));
    // Children copied into another document come in reverse order too, and their names gain a
    // suffix that Clone does not add.
    EXPECT_EQ(ChildNames(*copy), (std::vector<std::string>{"C (kopi)", "B (kopi)", "A (kopi)"}));
    EXPECT_EQ(copy->GetChildren()[0]->GetDocument(), &other.document);
    EXPECT_EQ(zone.CloneInto(&other.document, nullptr, -1), nullptr);
}

TEST(ZoneCopies, GlobalChangesCountAndReplaceExactValuesOfTheZonesOnly) {
    CZoneFixture f;
    CZone& zone = f.AddZone("A");
    CZone& other = f.AddZone("B");
    CZoneValues values = other.GetValues();
    // Close to 1.5 but not equal: a comparison with a tolerance or rounding would count this zone
    // as well.
    values.leakageN50 = 1.51f;
    values.thermalBridgeKind = 1;
    other.SetValues(values);
    zone.Clone(nullptr, 0, 0, 0);
    AddChild(zone, ElementType::Wall, "1.5"); // children are not asked about kind 0
    // The two are zone A and its copy; B holds 1.51.
    EXPECT_EQ(CountLeakage(f.project, 1.5f), 2);

    // Cleared first, so the check below shows that replacing values does not itself mark the
    // document as modified.
    f.document.SetModifiedFlag(false);
    EXPECT_EQ(f.project.ReplaceValue(0, 0, nullptr, nullptr, 1.5f, 2.0f, 0, 0), 2);
    EXPECT_FALSE(f.document.IsModified());
    EXPECT_EQ(zone.GetValues().leakageN50, 2.0f);
    EXPECT_EQ(other.GetValues().leakageN50, 1.51f);
    EXPECT_EQ(CountLeakage(f.project, 1.5f), 0);

    // The normalised value is replaced whatever the kind of thermal bridges.
    EXPECT_EQ(f.project.ReplaceValue(0, 1, nullptr, nullptr, 0.06f, 0.03f, 0, 0), 3);
    EXPECT_EQ(other.GetValues().normThermalBridge, 0.03f);
    // Three zones now hold 0.03 as their normalised thermal bridge, yet kind 2 finds none: the
    // second argument chooses which input is compared.
    EXPECT_EQ(f.project.CountValue(0, 2, nullptr, nullptr, 0.03f, 0, 0, 0), 0);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
