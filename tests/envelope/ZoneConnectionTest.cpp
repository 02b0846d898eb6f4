// The zone connection's pair of twins through insertion, type changes, moves, deletion, copies and
// adoption, and its validation.
#include "ZoneConnectionFixture.h"

#include "model/ElementType.h"
#include "model/ValidationMessages.h"
#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/WindowType.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

TEST(ZoneConnection, InsertMakesTheTwinInTheOtherZoneWithCrossedNumbers) {
    CConnectionFixture f;
    CZoneConnection& a = f.Insert("Dør");
    ASSERT_EQ(CConnectionFixture::ConnectionsOf(f.b).size(), 1u);
    CZoneConnection& b = *CConnectionFixture::ConnectionsOf(f.b)[0];
    ExpectPair(a, b);
    EXPECT_EQ(a.GetConnectedZone(), &f.b);
    // The directions are opposite because both sides describe one flow of air: 0 on this side is 1
    // on the twin. The first pair of a new project draws the numbers 0 and 1.
    EXPECT_EQ(a.GetAirflowDirection(), 0);
    EXPECT_EQ(b.GetAirflowDirection(), 1);
    EXPECT_EQ(a.GetPairingNumber(), 0);
    EXPECT_EQ(b.GetPairingNumber(), 1);
    EXPECT_EQ(a.GetOpening().area, 2.0f);
    EXPECT_EQ(b.GetComment(), "");
    // One insertion is reported for the pair, and with an empty name: the connection gets its name
    // after the view has been told.
    EXPECT_EQ(f.view.inserted, std::vector<std::string>{""});
}

TEST(ZoneConnection, EachSideIsOnTheUserListsOfItsItemsWhileItPointsToThem) {
    CConnectionFixture f;
    CZoneConnection& a = f.Insert("K");
    CConstructionData data;
    a.GetConstructionData(data);
    CDatabaseItem* concrete = f.Item(1, "Betong");
    // The twin takes the side's layer at its making: one entry per side. A side with a twin
    // holds no pending layer.
    EXPECT_EQ(data.layer->GetUserCount(), 2);
    EXPECT_EQ(data.construction->GetUserCount(), 2);
    EXPECT_EQ(a.GetWindowType()->GetUserCount(), 2);
    EXPECT_EQ(a.GetPendingTwinLayer().layer, nullptr);
    EXPECT_EQ(a.GetTwin()->GetPendingTwinLayer().layer, nullptr);
    // Giving the twin another layer moves one entry: the old layer goes from 2 users to 1 and the
    // concrete gets 1, while this side keeps its layer.
    a.GetTwin()->SetDatabaseItem(concrete);
    EXPECT_EQ(data.layer->GetUserCount(), 1);
    EXPECT_EQ(concrete->GetUserCount(), 1);
    a.Delete();
    // A deletion can be undone, so the counts are checked after HoldDeleted and DiscardDeleted
    // have destroyed the pair. Neither side may be used from here on; the layers and the
    // construction are items of their own and can still be asked.
    f.document.HoldDeleted(a);
    f.document.DiscardDeleted();
    EXPECT_EQ(data.layer->GetUserCount(), 0);
    EXPECT_EQ(concrete->GetUserCount(), 0);
    EXPECT_EQ(data.construction->GetUserCount(), 0);
}

TEST(ZoneConnection, SetTypeGivesBothSidesTheirTypeAndLayerKind) {
    struct Case {
        int type, twinType, ownKind, twinKind, constructionType;
    };
    // Walls (0) and windows (1) give the twin the same type and layer kind 0. A ceiling (2) makes
    // the twin a floor (3) and the reverse, with layer kinds 1 and 2 crossed over. The
    // construction type follows the side that was set and is shared: 3 from a ceiling, 6 from a
    // floor.
    for (const Case& c :
         {Case{0, 0, 0, 0, 2}, Case{1, 1, 0, 0, 2}, Case{2, 3, 1, 2, 3}, Case{3, 2, 2, 1, 6}}) {
        SCOPED_TRACE(c.type);
        CConnectionFixture f;
        CZoneConnection& a = f.Insert("K");
        a.SetType(c.type);
        const CZoneConnection& b = *a.GetTwin();
        EXPECT_EQ(b.GetConnectionType(), c.twinType);
        EXPECT_EQ(a.GetLayerKind(), c.ownKind);
        EXPECT_EQ(b.GetLayerKind(), c.twinKind);
        EXPECT_EQ(a.GetConstructionType(), c.constructionType);
        EXPECT_EQ(b.GetConstructionType(), c.constructionType);
    }
}

TEST(ZoneConnection, ATwinMadeFromACeilingIsAFloorWithThePendingLayer) {
    CConnectionFixture f;
    CZoneConnection& a = CZoneConnection::Create(&f.document, f.a, -1);
    a.SetType(CZoneConnection::kCeiling);
    SetOwnHeatCapacity(a, 33.0f);
    CZone& c = CZone::Create(&f.document, f.project, "C", 10.0f, 25.0f);
    a.SetConnectedZone(&c);
    // CloneInto completes the copy with a twin in the zone the source faces, here C, though the
    // source has no twin itself. Clone, tested further down, makes none.
    CInputPage* copy = a.CloneInto(&f.document, &f.a, -1);
    ASSERT_NE(copy, nullptr);
    const auto& twin = *static_cast<CZoneConnection*>(copy)->GetTwin();
    EXPECT_EQ(twin.GetParent(), &c);
    EXPECT_EQ(twin.GetConnectionType(), CZoneConnection::kFloor);
    EXPECT_EQ(twin.GetLayerKind(), 2);
    // The source had no twin: its pending layer (its own at its making) goes to the copy's twin,
    // which holds none of its own for the copy.
    EXPECT_EQ(twin.GetLayerSide().heatCapacity, a.GetPendingTwinLayer().heatCapacity);
    EXPECT_EQ(twin.GetTwinLayerSide().heatCapacity, 33.0f);
    EXPECT_EQ(twin.GetPendingTwinLayer().layer, nullptr);
}

TEST(ZoneConnection, SetConnectedZoneMovesTheTwinAndRefusesItsOwnZone) {
    CConnectionFixture f;
    CZoneConnection& a = f.Insert("K");
    CZone& c = CZone::Create(&f.document, f.project, "C", 10.0f, 25.0f);
    a.SetConnectedZone(&c);
    EXPECT_TRUE(CConnectionFixture::ConnectionsOf(f.b).empty());
    ASSERT_EQ(CConnectionFixture::ConnectionsOf(c).size(), 1u);
    ExpectPair(a, *CConnectionFixture::ConnectionsOf(c)[0]);
    // Its own zone and no zone at all are both ignored: the connection keeps facing C, and no twin
    // turns up in A, which still holds just the one side.
    a.SetConnectedZone(&f.a);
    a.SetConnectedZone(nullptr);
    EXPECT_EQ(a.GetConnectedZone(), &c);
    EXPECT_EQ(CConnectionFixture::ConnectionsOf(f.a).size(), 1u);
}

TEST(ZoneConnection, DeletingOneSideDeletesBothAndUndoRestoresBoth) {
    CConnectionFixture f;
    CZoneConnection& a = f.Insert("K");
    CZoneConnection& b = *a.GetTwin();
    f.view.inserted.clear();
    // The deletion and its undo both start from the twin, the side that Insert did not return, and
    // still reach the other one. The view hears of both sides each time.
    b.Delete();
    EXPECT_EQ(f.view.deleted, (std::vector<std::string>{"K", "K"}));
    EXPECT_TRUE(CConnectionFixture::ConnectionsOf(f.a).empty());
    EXPECT_TRUE(CConnectionFixture::ConnectionsOf(f.b).empty());
    b.Undelete();
    EXPECT_EQ(f.view.inserted, (std::vector<std::string>{"K", "K"}));
    ASSERT_EQ(CConnectionFixture::ConnectionsOf(f.a).size(), 1u);
    ExpectPair(a, b);
    // Destroying the deleted pair leaves no element behind.
    b.Delete();
    // Just one side is handed over for destruction, and the other goes with it. GetChildren is
    // asked to show that no element at all remains in either zone.
    f.document.HoldDeleted(b);
    f.document.DiscardDeleted();
    EXPECT_TRUE(f.a.GetChildren().empty());
    EXPECT_TRUE(f.b.GetChildren().empty());
}

// What stays on screen is what a file keeps: no side is left facing a deleted zone, and undo of
// the zone brings its partners back in their places.
TEST(ZoneConnection, ADeletedZoneTakesItsPartnersAlongAndUndoBringsThemBack) {
    CConnectionFixture f;
    CZoneConnection& b = *f.Insert("K").GetTwin();
    CZoneConnection& other = *f.Insert("L").GetTwin();
    f.view.deleted.clear();
    f.a.Delete();
    EXPECT_TRUE(CConnectionFixture::ConnectionsOf(f.b).empty());
    EXPECT_EQ(b.IsDeleted(), 1);
    EXPECT_EQ(f.view.deleted, (std::vector<std::string>{"A", "K", "L"}));

    f.a.Undelete();
    // Compares pointers and order: the same two objects are back, K before L, not new ones made in
    // their stead.
    ASSERT_EQ(CConnectionFixture::ConnectionsOf(f.b), (std::vector<CZoneConnection*>{&b, &other}));
    ExpectPair(*CConnectionFixture::ConnectionsOf(f.a)[0], b);
    CErrorList errors;
    b.Validate(errors, 0);
    EXPECT_TRUE(MessageIds(errors).empty());

    // Destroyed with the zone, the partners leave no element behind.
    f.a.Delete();
    f.document.HoldDeleted(f.a);
    f.document.DiscardDeleted();
    EXPECT_TRUE(CConnectionFixture::ConnectionsOf(f.b).empty());
    EXPECT_TRUE(f.b.GetChildren().empty());
}

TEST(ZoneConnection, CloneHasNoTwinAndTakesTheTwinsLayerAsItsPendingLayer) {
    CConnectionFixture f;
    CZoneConnection& a = f.Insert("K");
    a.SetType(CZoneConnection::kFloor);
    SetOwnHeatCapacity(*a.GetTwin(), 44.0f);
    // Without a target the clone still names the source's zone as its parent and faces the same
    // zone, but belongs to no pair: its numbers are -1, below the 0 at which drawing starts. Its
    // pending layer takes the 44 of the source's twin, ready for a twin made later.
    auto* clone = dynamic_cast<CZoneConnection*>(a.Clone(nullptr, 0, 0, 0));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetParent(), &f.a);
    EXPECT_EQ(clone->GetTwin(), nullptr);
    EXPECT_EQ(clone->GetPairingNumber(), -1);
    EXPECT_EQ(clone->GetPartnerNumber(), -1);
    EXPECT_EQ(clone->GetConnectedZone(), &f.b);
    EXPECT_EQ(clone->GetConnectionType(), CZoneConnection::kFloor);
    EXPECT_EQ(clone->GetPendingTwinLayer().heatCapacity, 44.0f);
    EXPECT_EQ(clone->GetPendingTwinLayer().ownLayer, 1);
}

TEST(ZoneConnection, CopiesOfAZoneKeepTheirPairs) {
    CConnectionFixture f;
    f.Insert("K");
    // Copying zone A copies its side of K, and the copy needs a twin of its own, so zone B then
    // holds two: the old twin first and the new one at position 1.
    CInputPage* copy = f.a.CloneInto(&f.document, &f.project, -1);
    ASSERT_NE(copy, nullptr);
    const std::vector<CZoneConnection*> copies = CConnectionFixture::ConnectionsOf(*copy);
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_EQ(CConnectionFixture::ConnectionsOf(f.b).size(), 2u);
    ExpectPair(*copies[0], *CConnectionFixture::ConnectionsOf(f.b)[1]);
    // A project of one zone has nothing to connect a copy to.
    CConnectionFixture g;
    CZoneConnection& lone = CZoneConnection::Create(&g.document, g.a, -1);
    g.b.Delete();
    // The copy is refused outright: the result is null and zone A still holds one connection, so
    // nothing half made is left behind.
    EXPECT_EQ(lone.CloneInto(&g.document, &g.a, -1), nullptr);
    EXPECT_EQ(CConnectionFixture::ConnectionsOf(g.a).size(), 1u);
}

TEST(ZoneConnection, AdoptionDrawsNewNumbersForBothSides) {
    CConnectionFixture f;
    CZoneConnection& a = f.Insert("K");
    CZoneConnection& b = *a.GetTwin();
    // Each side draws its number when it is adopted, 2 and then 3 after the 0 and 1 in use. The
    // pair is checked once both have been adopted.
    a.Adopt(&f.a, &f.document);
    b.Adopt(&f.b, &f.document);
    EXPECT_EQ(a.GetPairingNumber(), 2);
    EXPECT_EQ(b.GetPairingNumber(), 3);
    ExpectPair(a, b);
}

TEST(ZoneConnection, ValidationWarnsOfNoNameAndChecksTheWindowOrTheConstruction) {
    CConnectionFixture f;
    CZoneConnection& a = f.Insert("");
    CErrorList errors;
    a.Validate(errors, 0);
    ASSERT_EQ(MessageIds(errors), std::vector<int>{ZoneConnectionMessage::kNoName.id});
    EXPECT_NE(errors[0]->GetValue(), 0);
    EXPECT_EQ(ZoneConnectionMessage::kNoWindowType.text, std::string_view("Velg en vindustype i:  %s"));

    a.SetName("K");
    a.SetType(CZoneConnection::kWindow);
    // Made without a document, the connection has no window type, and the check names that. A
    // U-value of its own takes the place of a window type, after which Validate gives 0.
    CZoneConnection& bare = CZoneConnection::Create(nullptr, f.a, -1);
    bare.SetName("Uten");
    bare.SetType(CZoneConnection::kWindow);
    errors.clear();
    bare.Validate(errors, 0);
    EXPECT_EQ(MessageIds(errors), std::vector<int>{ZoneConnectionMessage::kNoWindowType.id});
    SetOwnUValue(bare, 1.0f);
    errors.clear();
    EXPECT_EQ(bare.Validate(errors, 0), 0);
    // Opaque types take the base's checks of construction and layer.
    bare.SetType(CZoneConnection::kWall);
    errors.clear();
    bare.Validate(errors, 0);
    EXPECT_EQ(MessageIds(errors), std::vector<int>{EnvelopeMessage::kNoLayer.id});
}

} // namespace

} // namespace TERVAK_TEST_UNIT
