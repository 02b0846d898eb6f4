// A saved edit of the component database re-points each link of a zone connection by the item that
// link held: the own layer takes the replacement of the own layer, the pending layer that of the
// pending layer, the construction and the window type theirs, whether the two layers are one item
// or items of two lists. Pairs of walls, floors and ceilings and windows and a measure's copies of
// them go through each kind of edit, and then through what reads their items afterwards.
#include "ZoneConnectionFixture.h"

#include "reference/AccLayer.h"
#include "reference/Construction.h"
#include "reference/DatabaseTestSupport.h"
#include "reference/WindowType.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

constexpr int kFacades = 4;

// An item by its place in the database's lists, which an edit that only appends keeps.
struct CPlace {
    int list = -1;
    int index = -1;
    bool operator==(const CPlace&) const = default;
};

// Pairs of each type in zones A and B, with another layer on each side than its twin's, and a
// measure holding a copy of each side of the floor, paired as a measure pairs them, and one of the
// wall alone, which waits with its twin's layer as its pending layer.
struct CEditedConnections : CConnectionFixture {
    CEditedConnections()
        : measure(project.AddChild(std::make_unique<CTestMeasure>(&document, &project), -1)) {
        AddLayer(kCeilingLayers, 1, "Gipshimling");
        AddLayer(kFloorLayers, 2, "Parkett");
        CZoneConnection& wall = Insert("Vegg");
        wall.SetDatabaseItem(Item(kWallLayers, "Betong"));
        CZoneConnection& floor = Insert("Gulv");
        floor.SetType(CZoneConnection::kFloor);
        floor.SetDatabaseItem(Item(kFloorLayers, "Parkett"));
        floor.GetTwin()->SetDatabaseItem(Item(kCeilingLayers, "Gipshimling"));
        CZoneConnection& window = Insert("Vindu", &b);
        window.SetType(CZoneConnection::kWindow);
        window.GetTwin()->SetDatabaseItem(Item(kWallLayers, "Betong"));
        auto* floorCopy = static_cast<CZoneConnection*>(floor.Clone(&measure, 1, 0, 1));
        auto* ceilingCopy = static_cast<CZoneConnection*>(floor.GetTwin()->Clone(&measure, 1, 0, 1));
        floorCopy->SetTwin(*ceilingCopy);
        wall.Clone(&measure, 1, 0, 1);
    }
    std::vector<CZoneConnection*> Sides() const {
        std::vector<CZoneConnection*> sides;
        const CInputPage* holders[] = {&a, &b, &measure};
        for (const CInputPage* holder : holders) {
            for (CZoneConnection* side : ConnectionsOf(*holder)) {
                sides.push_back(side);
            }
        }
        return sides;
    }
    CPlace PlaceOf(const CDatabaseItem* item) const {
        for (int i = 0; i < kDatabaseListCount; ++i) {
            const DatabaseItemList& list = database->GetList(i);
            for (std::size_t j = 0; j < list.size(); ++j) {
                if (list[j].get() == item) {
                    return {i, static_cast<int>(j)};
                }
            }
        }
        return {};
    }
    // Each link of each side: the place of its item, in the order own layer, pending layer,
    // construction, window type.
    std::vector<std::array<CPlace, 4>> Links() const {
        std::vector<std::array<CPlace, 4>> links;
        for (const CZoneConnection* side : Sides()) {
            CConstructionData data;
            side->GetConstructionData(data);
            links.push_back({PlaceOf(data.layer), PlaceOf(side->GetPendingTwinLayer().layer),
                             PlaceOf(data.construction), PlaceOf(side->GetWindowType())});
        }
        return links;
    }
    // Every item of the lists the sides use has each side that links to it once among its users.
    void ExpectUsersOfTheirLinks() const {
        const std::vector<std::array<CPlace, 4>> links = Links();
        for (int list : {kWallLayers, kCeilingLayers, kFloorLayers, 6, 9, 11}) {
            const DatabaseItemList& items = database->GetList(list);
            for (std::size_t j = 0; j < items.size(); ++j) {
                int linking = 0;
                for (const auto& side : links) {
                    linking += std::ranges::count(side, CPlace{list, static_cast<int>(j)}) > 0 ? 1 : 0;
                }
                EXPECT_EQ(items[j]->GetUserCount(), linking) << items[j]->GetName();
            }
        }
    }

    CInputPage& measure;
};

// What the editor does before OK and "Ja": it only appends to the lists, so that each item keeps
// its place.
struct CEdit {
    const char* what;
    std::function<void(DatabaseItemLists&)> edit;
};

std::unique_ptr<CDatabaseItem> CopyNamed(const CDatabaseItem& source, const char* name) {
    std::unique_ptr<CDatabaseItem> copy = source.CopyOrClone();
    copy->SetName(name);
    return copy;
}

const CEdit kEdits[] = {
    {"a new wall layer",
     [](DatabaseItemLists& lists) { lists[kWallLayers].push_back(CopyNamed(*lists[kWallLayers][0], "Ny")); }},
    {"a copy of a facade no element uses",
     [](DatabaseItemLists& lists) { lists[kFacades].push_back(CopyNamed(*lists[kFacades][0], "Kopi")); }},
    {"layers renamed",
     [](DatabaseItemLists& lists) {
         lists[kWallLayers][1]->SetName("Betong, endret");
         lists[kFloorLayers][1]->SetName("Parkett, endret");
     }},
    {"layers edited",
     [](DatabaseItemLists& lists) {
         for (int list : {kWallLayers, kCeilingLayers, kFloorLayers}) {
             static_cast<CAccLayer&>(*lists[list].back()).SetHeatCapacity(44.0f);
         }
     }},
};

// What reads the sides' items after the edit; the fixture's end closes the project unsaved.
struct CStep {
    const char* what;
    std::function<void(CEditedConnections&)> step;
};

const CStep kSteps[] = {
    {"saved and reopened",
     [](CEditedConnections& f) {
         CConnectionFixture g;
         LoadProject(f, g);
         EXPECT_TRUE(g.document.GetMessages().empty());
         std::vector<CInputPage*> zones;
         static_cast<CProject*>(g.document.GetProject())->GetZones(zones);
         ASSERT_FALSE(zones.empty());
         EXPECT_EQ(CConnectionFixture::ConnectionsOf(*zones[0]).size(),
                   CConnectionFixture::ConnectionsOf(f.a).size());
     }},
    {"a new project in its place",
     [](CEditedConnections& f) { f.document.SetProject(std::make_unique<CProject>(&f.document)); }},
    {"each connection deleted, and destroyed",
     [](CEditedConnections& f) {
         for (CZoneConnection* side : CConnectionFixture::ConnectionsOf(f.a)) {
             side->Delete();
             f.document.HoldDeleted(*side);
             f.document.DiscardDeleted();
         }
     }},
    {"each type changed",
     [](CEditedConnections& f) {
         for (CZoneConnection* side : f.Sides()) {
             side->SetType((side->GetConnectionType() + 1) % 4);
         }
     }},
    {"exported as XML",
     [](CEditedConnections& f) {
         EXPECT_NE(f.project.WriteXml(), nullptr);
         EXPECT_NE(f.project.WriteXmlV7(), nullptr);
     }},
    {"copied by a new measure",
     [](CEditedConnections& f) {
         CInputPage& measure =
             f.project.AddChild(std::make_unique<CTestMeasure>(&f.document, &f.project), -1);
         for (CZoneConnection* side : CConnectionFixture::ConnectionsOf(f.a)) {
             auto* copy = static_cast<CZoneConnection*>(side->Clone(&measure, 1, 0, 1));
             copy->SetTwin(*static_cast<CZoneConnection*>(side->GetTwin()->Clone(&measure, 1, 0, 1)));
         }
         f.project.RemoveChild(&measure);
     }},
};

TEST(ZoneConnectionDatabaseEdit, EachLinkTakesTheReplacementOfTheItemItHeld) {
    for (const CEdit& edit : kEdits) {
        for (const CStep& step : kSteps) {
            SCOPED_TRACE(std::string(edit.what) + ", then " + step.what);
            CEditedConnections f;
            const std::vector<std::array<CPlace, 4>> before = f.Links();
            database_test::CScriptedEditor editor([&edit](DatabaseItemLists& lists) {
                edit.edit(lists);
                return true;
            });
            ASSERT_EQ(f.database->EditDatabase(editor), 1);
            EXPECT_EQ(f.Links(), before);
            f.ExpectUsersOfTheirLinks();
            step.step(f);
        }
    }
}

// The two layers of a side without twin may be one item: it stays on that item's user list while
// either link holds it, and is offered the replacement once, which both links take.
TEST(ZoneConnectionDatabaseEdit, ASideHoldingOneItemInBothLayersTakesItsReplacementInBoth) {
    CEditedConnections f;
    CZoneConnection& wall = *CConnectionFixture::ConnectionsOf(f.measure).back();
    ASSERT_EQ(wall.GetTwin(), nullptr);
    wall.SetDatabaseItem(wall.GetPendingTwinLayer().layer);
    ASSERT_EQ(wall.GetLayerSide().layer, wall.GetPendingTwinLayer().layer);
    CDatabaseItem* shared = wall.GetLayerSide().layer;
    const int users = shared->GetUserCount();
    database_test::CScriptedEditor editor([](DatabaseItemLists& lists) {
        lists[kWallLayers][0]->SetName("Felles");
        return true;
    });
    ASSERT_EQ(f.database->EditDatabase(editor), 1);
    CDatabaseItem* replacement = f.database->GetList(kWallLayers)[0].get();
    EXPECT_EQ(wall.GetLayerSide().layer, replacement);
    EXPECT_EQ(wall.GetPendingTwinLayer().layer, replacement);
    EXPECT_EQ(replacement->GetUserCount(), users);
    f.ExpectUsersOfTheirLinks();
    // Leaving one link keeps the side a user through the other.
    wall.SetDatabaseItem(f.Item(kWallLayers, "Betong"));
    EXPECT_EQ(replacement->GetUserCount(), users);
    f.ExpectUsersOfTheirLinks();
}

} // namespace

} // namespace TERVAK_TEST_UNIT
