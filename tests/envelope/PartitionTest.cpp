// The partition as an element: its defaults, the kinds its type chooses, the values in force, its
// database items and their user lists, validation and measures.
#include "EnvelopeFixture.h"

#include "envelope/Partition.h"
#include "model/ElementType.h"
#include "model/ValidationMessages.h"
#include "reference/DatabaseTestSupport.h"
#include "reference/UnheatedZone.h"
#include "reference/WindowType.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

// The partition's database items come from these two lists. An item passed to SetDatabaseItem
// replaces the one of its own list, so setting a window type leaves the unheated zone alone and
// the other way round.
constexpr int kWindowTypeList = 11;
constexpr int kUnheatedZoneList = 19;

// The partition is made directly in the fixture's zone and document, so the reference holds only
// while the fixture lives and the partition stays in the zone.
CPartition& AddPartition(CEnvelopeFixture& f, const std::string& name = "Skille") {
    CPartition& partition = CPartition::Create(&f.document, f.zone, -1);
    partition.SetName(name);
    return partition;
}

// The ids keep the order in which Validate reported them, and repeats stay in. A comparison with
// an expected list therefore checks order and number as well as content.
std::vector<int> MessageIds(CInputPage& element) {
    CErrorList errors;
    element.Validate(errors, 0);
    std::vector<int> ids;
    for (const auto& record : errors) {
        ids.push_back(record->GetMessageId());
    }
    return ids;
}

TEST(Partition, ANewPartitionIsAWallFacingARoomWithTheSameTemperature) {
    CEnvelopeFixture f;
    CPartition& p = AddPartition(f);
    EXPECT_EQ(p.GetType(), ElementType::Partition);
    EXPECT_EQ(p.GetPartitionType(), PartitionType::kWall);
    EXPECT_EQ(p.GetFacing(), PartitionFacing::kSameTemperature);
    EXPECT_EQ(p.GetArea(), 10.0f);
    EXPECT_EQ(p.GetLayerKind(), 0);
    EXPECT_EQ(p.GetConstructionType(), 2);
    const CPartitionConditions& c = p.GetConditions();
    EXPECT_EQ(c.winterTemp, 21.0f);
    EXPECT_EQ(c.summerTemp, 25.0f);
    EXPECT_EQ(c.winterHumidity, 40.0f);
    EXPECT_EQ(c.summerHumidity, 60.0f);
    EXPECT_EQ(c.co2, 600.0f);
    EXPECT_EQ(c.airExchange, 0.0f);
    EXPECT_EQ(p.IsOwnHeatLossFactor(), 0);
    // The first item of each list, the factor taken from the first unheated zone.
    EXPECT_EQ(p.GetWindowTypeName(), f.database->GetList(kWindowTypeList).front()->GetName());
    EXPECT_EQ(p.GetUnheatedZoneName(), "Standard uoppvarmet sone");
    // The factor is 0.8 both here and without a database, so the names, not the factor, tell
    // whether an item is bound.
    EXPECT_FLOAT_EQ(p.GetHeatLossCoeff(), 0.8f);

    // Without a database there is no item and the factor is 0.8.
    CPartition bare;
    EXPECT_EQ(bare.GetUnheatedZoneName(), "");
    EXPECT_EQ(bare.GetWindowTypeName(), "");
    EXPECT_FLOAT_EQ(bare.GetHeatLossCoeff(), 0.8f);
}

TEST(Partition, TheTypeChoosesTheListsOfLayerAndConstruction) {
    struct Case {
        int type;
        int layerKind;
        int constructionType;
    };
    // Each case goes through type 3 first. Type 0 expects the kinds a new partition already has, 0
    // and 2, and would pass with a SetType that did nothing. Coming from 2 and 6, the kinds really
    // have to change back.
    for (const Case c : {Case{3, 2, 6}, Case{2, 1, 3}, Case{1, 0, 2}, Case{0, 0, 2}}) {
        SCOPED_TRACE(c.type);
        CEnvelopeFixture f;
        CPartition& p = AddPartition(f);
        // Clears any mark left by the setup, so that the check below can only be met by a change
        // of type.
        f.document.SetModifiedFlag(false);
        p.SetType(3);
        p.SetType(c.type);
        EXPECT_EQ(p.GetPartitionType(), c.type);
        EXPECT_EQ(p.GetLayerKind(), c.layerKind);
        EXPECT_EQ(p.GetConstructionType(), c.constructionType);
        EXPECT_TRUE(f.document.IsModified());
    }
    // A type or facing outside the choices changes nothing.
    CEnvelopeFixture f;
    CPartition& p = AddPartition(f);
    p.SetType(2);
    // Both values lie one past the highest choice: types end at 3 and facings at 2. The type stays
    // 2 with its layer kind 1, and the facing keeps its default 0.
    p.SetType(4);
    p.SetFacing(3);
    EXPECT_EQ(p.GetPartitionType(), 2);
    EXPECT_EQ(p.GetLayerKind(), 1);
    EXPECT_EQ(p.GetFacing(), 0);
    p.SetFacing(2);
    EXPECT_EQ(p.GetFacing(), 2);
}

TEST(Partition, AWindowTakesItsUValueFromItsWindowTypeAndStoresNoHeat) {
    CEnvelopeFixture f;
    CPartition& p = AddPartition(f);
    // The capacity is given per square metre, so the default area of 10 m² makes 30 × 10 = 300 in
    // total.
    SetOwnHeatCapacity(p, 30.0f);
    EXPECT_EQ(p.GetPartitionUValue(), kStandardWallU);
    EXPECT_FLOAT_EQ(p.GetTotalHeatCapacity(), 300.0f);
    EXPECT_EQ(p.IsBuildingBody(), 1);

    p.SetType(PartitionType::kWindow);
    p.SetDatabaseItem(f.Item(kWindowTypeList, "Trelags rute"));
    EXPECT_EQ(p.GetPartitionUValue(), kTriplePaneU);
    EXPECT_FLOAT_EQ(p.GetUA(), kTriplePaneU * 10.0f);
    // A typed U-value goes before the item's even while the item stays bound.
    SetOwnUValue(p, 1.7f);
    EXPECT_EQ(p.GetPartitionUValue(), 1.7f);
    // The 30 typed in above no longer counts: as a window the partition stores nothing and is no
    // building body, whatever capacity was entered for it as a wall.
    EXPECT_EQ(p.GetTotalHeatCapacity(), 0.0f);
    EXPECT_EQ(p.IsBuildingBody(), 0);

    // The factor in force: the typed one, or the item's.
    p.SetDatabaseItem(f.Item(kUnheatedZoneList, "Kaldloft"));
    EXPECT_EQ(p.GetHeatLossFactor(), kColdLoftFactor);
    // The first argument switches the typed factor on. The facing is still the default here, so
    // the getter gives the factor in force without regard to what the partition faces.
    p.SetOwnHeatLossFactor(1, 0.3f);
    EXPECT_EQ(p.GetHeatLossFactor(), 0.3f);
}

TEST(Partition, ItemsKeepTheirUserListsThroughSetCloneAndDestruction) {
    CEnvelopeFixture f;
    CDatabaseItem* pane = f.Item(kWindowTypeList, "Trelags rute");
    CDatabaseItem* attic = f.Item(kUnheatedZoneList, "Kaldloft");
    CDatabaseItem* standard = f.Item(kUnheatedZoneList, "Standard uoppvarmet sone");
    CPartition& p = AddPartition(f);
    // A new partition is already a user of the first unheated zone. Binding another item must take
    // it off that list again, which brings this count from 1 to 0.
    EXPECT_EQ(standard->GetUserCount(), 1);
    p.SetDatabaseItem(pane);
    p.SetDatabaseItem(attic);
    EXPECT_EQ(standard->GetUserCount(), 0);
    EXPECT_EQ(pane->GetUserCount(), 1);
    EXPECT_EQ(attic->GetUserCount(), 1);

    p.SetFacing(PartitionFacing::kUnheated);
    p.SetOwnHeatLossFactor(1, 0.4f);
    // With neither document nor parent given, the copy ends up in the zone of its original. It
    // becomes a user of both items itself, so each count goes from 1 to 2.
    auto* copy = dynamic_cast<CPartition*>(p.Clone(nullptr, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), &f.zone);
    EXPECT_EQ(copy->GetWindowTypeName(), "Trelags rute");
    EXPECT_EQ(copy->GetUnheatedZoneName(), "Kaldloft");
    EXPECT_EQ(copy->GetFacing(), PartitionFacing::kUnheated);
    EXPECT_EQ(copy->GetHeatLossFactor(), 0.4f);
    EXPECT_EQ(pane->GetUserCount(), 2);
    EXPECT_EQ(attic->GetUserCount(), 2);

    // Rebinding moves no user list.
    database_test::OfferReplacement(p, *standard, *attic);
    EXPECT_EQ(p.GetUnheatedZoneName(), "Standard uoppvarmet sone");
    EXPECT_EQ(attic->GetUserCount(), 2);
    // Points the partition back to the item whose list holds its entry, so that the removal below
    // leaves from the right list and the attic's count can reach 0.
    database_test::OfferReplacement(p, *attic, *standard);

    // Each removal takes one user from both items, 2 to 1 to 0. From here on only the items are
    // read, not the partitions.
    f.zone.RemoveChild(copy);
    f.zone.RemoveChild(&p);
    EXPECT_EQ(pane->GetUserCount(), 0);
    EXPECT_EQ(attic->GetUserCount(), 0);
}

TEST(Partition, ACopyOfACeilingTakesTheKindsOfItsType) {
    CEnvelopeFixture f;
    CPartition& p = AddPartition(f);
    p.SetType(PartitionType::kCeiling);
    CPartitionConditions c;
    c.airExchange = 50.0f;
    p.SetConditions(c);
    // A second fixture gives the copy a document and a zone of its own. Both fixtures live to the
    // end of the test, so original and copy stay valid side by side.
    CEnvelopeFixture g;
    auto* copy = dynamic_cast<CPartition*>(p.CloneInto(&g.document, &g.zone, -1));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetPartitionType(), PartitionType::kCeiling);
    EXPECT_EQ(copy->GetConstructionType(), 3);
    EXPECT_EQ(copy->GetConditions().airExchange, 50.0f);
    EXPECT_EQ(copy->GetDocument(), &g.document);
}

TEST(Partition, ValidationAsksForWhatGivesTheUValueWheneverSomethingLiesBehind) {
    struct Case {
        int type;
        int facing;
        std::vector<int> ids;
    };
    const int windowType = EnvelopeMessage::kNoWindowType.id;
    const int construction = EnvelopeMessage::kNoConstruction.id;
    const int layer = EnvelopeMessage::kNoLayer.id;
    const int unheated = EnvelopeMessage::kNoUnheatedZone.id;
    // Facing 0 has nothing behind it, so no U-value is needed and only the layer is missed. Facing
    // 1 adds the construction, or for a window its window type, and facing 2 adds the unheated
    // zone as well. A window is never asked for a layer.
    const std::vector<Case> cases{
        {0, 0, {layer}},
        {0, 1, {construction, layer}},
        {0, 2, {construction, layer, unheated}},
        {1, 0, {}},
        {1, 1, {windowType}},
        {1, 2, {windowType, unheated}},
        {3, 2, {construction, layer, unheated}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " facing " << c.facing);
        // Made without a document, the partition has no default items, which is what brings out
        // the messages. The name keeps the warning for an unnamed partition out of the lists.
        CPartition p;
        p.SetName("Uten elementer");
        p.SetType(c.type);
        p.SetFacing(c.facing);
        EXPECT_EQ(MessageIds(p), c.ids);
    }
    // Typed values need no item; an unnamed partition is a warning.
    CPartition p;
    p.SetType(PartitionType::kWindow);
    p.SetFacing(PartitionFacing::kUnheated);
    // Type 1 with facing 2 gave two messages in the table above. The typed U-value removes the one
    // for the window type, and the typed factor the one for the unheated zone.
    SetOwnUValue(p, 1.2f);
    p.SetOwnHeatLossFactor(1, 0.5f);
    CErrorList errors;
    p.Validate(errors, 0);
    // Stops the test here if the list is empty, since front() may not be called on it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front()->GetMessageId(), EnvelopeMessage::kNoPartitionName.id);
    EXPECT_EQ(errors.front()->GetValue(), 1);
}

TEST(Partition, AMeasureSwapsWhatLiesBehindButNotTheWindowType) {
    CEnvelopeFixture f;
    CPartition& p = AddPartition(f);
    CPartition& model = AddPartition(f, "Tiltak");
    model.SetType(PartitionType::kFloor);
    model.SetFacing(PartitionFacing::kUnheated);
    model.SetDatabaseItem(f.Item(kUnheatedZoneList, "Kaldloft"));
    model.SetDatabaseItem(f.Item(kWindowTypeList, "Trelags rute"));
    CPartitionConditions c;
    c.winterTemp = 5.0f;
    model.SetConditions(c);
    model.SetArea(4.0f);
    // Kept as a copy of the text, to compare with after the measure has been applied.
    const std::string ownPane = p.GetWindowTypeName();

    p.ApplyMeasure(model);
    EXPECT_EQ(p.GetPartitionType(), PartitionType::kFloor);
    EXPECT_EQ(p.GetFacing(), PartitionFacing::kUnheated);
    EXPECT_EQ(p.GetUnheatedZoneName(), "Kaldloft");
    EXPECT_EQ(p.GetConditions().winterTemp, 5.0f);
    EXPECT_EQ(p.GetArea(), 4.0f);
    EXPECT_EQ(p.GetWindowTypeName(), ownPane);
    // The one user is the model. The partition under the measure shows the same item without being
    // entered in its user list.
    EXPECT_EQ(f.Item(kUnheatedZoneList, "Kaldloft")->GetUserCount(), 1);

    // Undoing brings back the type, facing, item, conditions and area from before the measure, not
    // just the values typed in.
    p.UndoMeasure();
    EXPECT_EQ(p.GetPartitionType(), PartitionType::kWall);
    EXPECT_EQ(p.GetFacing(), PartitionFacing::kSameTemperature);
    EXPECT_EQ(p.GetUnheatedZoneName(), "Standard uoppvarmet sone");
    EXPECT_EQ(p.GetConditions().winterTemp, 21.0f);
    EXPECT_EQ(p.GetArea(), 10.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
