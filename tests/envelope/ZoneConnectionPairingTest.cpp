// Zone connections paired again after a load by the numbers both sides stored: the project finds
// each side's twin through its index of the connections, and the same twin as the walk of the tree
// finds, among mirrors in the same zone, several mirrors, sides numbered like their twins, a
// measure's copies, sides without a mirror, and a side that a damaged file puts below a wall, which
// asks after the sides that found no twin are gone.
#include "ZoneConnectionFixture.h"

#include "model/Project.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

using namespace envelope_test;

namespace {

enum Holder { kA, kB, kC, kMeasure, kWallInC };

// A side as the file holds it, and the side that is its twin after the load ("" none).
struct Side {
    const char* name;
    Holder holder;
    int pairing;
    int partner;
    const char* twin;
};

// In tree order: the zones A, B, C, then the measure.
const Side kSides[] = {
    // "a1" has two mirrors: the first in the tree takes it, and "c1" then finds none.
    {"a1", kA, 1, 2, "b1"},
    // The mirror in its own zone is passed over for the next one.
    {"a2", kA, 5, 6, "b2"},
    {"a3", kA, 6, 5, ""},
    // Both numbers alike: a side that mirrors itself does not take itself.
    {"a4", kA, 7, 7, "c4"},
    {"b1", kB, 2, 1, "a1"},
    {"b2", kB, 6, 5, "a2"},
    // Its only mirror is a measure's copy, which pairs with nothing.
    {"b6", kB, 9, 10, ""},
    {"c1", kC, 2, 1, ""},
    {"c4", kC, 7, 7, "a4"},
    {"m6", kMeasure, 10, 9, ""},
    // No zone holds it, so it pairs with nothing and stays. It asks after "a3", its only mirror
    // without a twin, has been removed with its zone's unpaired sides.
    {"w5", kWallInC, 5, 6, ""},
};

// The sides of kSides read from the archive of a connection each, in zones A, B and a third zone
// C, in a measure and below a wall of C, none linked yet.
struct CStoredSides : CConnectionFixture {
    CStoredSides()
        : c(CZone::Create(&document, project, "C", 20.0f, 50.0f)),
          measure(project.AddChild(std::make_unique<CTestMeasure>(&document, &project), -1)),
          wall(AddWall("Vegg", &c)) {
        CConnectionFixture other;
        CZoneConnection& source = other.Insert("K");
        for (const Side& side : kSides) {
            std::unique_ptr<CZoneConnection> read = Renumbered(*this, source, side.pairing, side.partner);
            read->SetName(side.name);
            Holders()[side.holder]->AddChild(std::move(read), -1);
        }
    }
    std::vector<CInputPage*> Holders() { return {&a, &b, &c, &measure, &wall}; }

    CZone& c;
    CInputPage& measure;
    CWall& wall;
};

// Each side left in the tree and the name of its twin ("" none); twins face each other's zone.
std::map<std::string, std::string> Twins(CStoredSides& f) {
    std::map<std::string, std::string> twins;
    for (CInputPage* holder : f.Holders()) {
        for (CZoneConnection* side : CConnectionFixture::ConnectionsOf(*holder)) {
            const CZoneConnection* twin = side->GetTwin();
            twins[side->GetNameText()] = twin != nullptr ? twin->GetNameText() : "";
            if (twin != nullptr) {
                EXPECT_EQ(twin->GetTwin(), side) << side->GetNameText();
                EXPECT_EQ(side->GetConnectedZone(), twin->GetParent()) << side->GetNameText();
            }
        }
    }
    return twins;
}

// The twins of kSides; with `unpairedRemoved`, without the zones' sides that found none.
std::map<std::string, std::string> ExpectedTwins(bool unpairedRemoved) {
    std::map<std::string, std::string> twins;
    for (const Side& side : kSides) {
        const bool inZone = side.holder != kMeasure && side.holder != kWallInC;
        if (!unpairedRemoved || *side.twin != '\0' || !inZone) {
            twins[side.name] = side.twin;
        }
    }
    return twins;
}

TEST(ZoneConnectionPairing, TheProjectsIndexFindsTheTwinsTheWalkOfTheTreeFinds) {
    // Every side asks the walk of the tree, zone by zone, and nothing is removed.
    CStoredSides walked;
    walked.project.CInputPage::ResolveLinks();
    EXPECT_EQ(Twins(walked), ExpectedTwins(false));

    CStoredSides loaded;
    loaded.project.ResolveLinks();
    EXPECT_EQ(Twins(loaded), ExpectedTwins(true));
    EXPECT_EQ(loaded.document.GetMessages(),
              std::vector<std::string>{
                  "Sonekoblingen a3, b6, c1 mangler motparten i den andre sonen og er fjernet."});
}

TEST(ZoneConnectionPairing, ZonesLinkedAmongThemselvesPairAsAWholeLoadDoes) {
    CStoredSides zonesOnly;
    zonesOnly.project.ResolveZoneLinks(nullptr);
    EXPECT_EQ(Twins(zonesOnly), ExpectedTwins(true));
    EXPECT_TRUE(zonesOnly.document.GetMessages().empty());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
