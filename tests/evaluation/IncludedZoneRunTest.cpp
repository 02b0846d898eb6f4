// The runs that count a chosen part of the building: which zones they count, what keeps them from
// starting, and their two passes over the year.
#include "simulation/RunTestSupport.h"

#include "evaluation/IncludedZoneRun.h"
#include "model/ElementType.h"
#include "xml/XmlElem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace run_test;

// Runs a small subclass of the included-zone run through its choice of zones, its checks before
// the start and its two passes. The subclass overrides the hooks that the base calls and records
// what it sees in public fields. Whether stored keys count depends on a flag that a reader would
// set, and here the test sets it. The start is refused with a message to the host, and a started
// run is stepped until it ends.
constexpr std::string_view kNoZone = "Ingen sone";

// A two-pass run (or one pass) that records the hooks of the passes.
class CTestIncludedRun : public CIncludedZoneRun {
public:
    CTestIncludedRun(IElementDocument* document, CInputPage* parent)
        : CIncludedZoneRun(document, parent, ElementType::EnergyMark) {}
    // Plays the part of a file that held keys: ResolveLinks applies the keys only when this is 1.
    void SetKeysLoaded(int loaded) { keysLoaded = loaded; }
    bool twoPasses = true;
    // Stays -1 if the hook between the passes is never called, as does the floor area below.
    int storedAtDoneSteps = -1;
    float storedFloorArea = -1.0f;
    int written = 0;

protected:
    std::string_view GetNoZoneText() const override { return kNoZone; }
    bool RunsTwoPasses() const override { return twoPasses; }
    void StoreFirstPassResults() override {
        storedAtDoneSteps = GetDoneSteps();
        // The totals must be collected before they are read in the next line, or the area would
        // not be that of the first pass.
        CollectBuildingTotals();
        storedFloorArea = GetBuildingTotals().heatedFloorArea;
    }
    // Counts only calls that come with a saved result.
    void WriteFollowingFiles(bool resultSaved) override { written += resultSaved ? 1 : 0; }
};

TEST(IncludedZoneRunTest, TheIncludedZonesFollowTheProjectAndNameTheSection) {
    CRunFixture f;
    CZone& a = f.AddZone("A");
    auto& run = f.AddRun<CTestIncludedRun>();
    CZone& b = f.AddZone("B");
    EXPECT_EQ(run.GetSectionName(), "A; B; ") << "a zone made after the run is included";
    // Entries follow the project's order of zones, so 0 is A, although B was added after the run.
    run.GetIncludedZones().SetIncluded(0, false);
    EXPECT_FALSE(run.IsZoneIncluded(a));
    EXPECT_TRUE(run.CountsZone(b));
    EXPECT_EQ(run.GetSectionName(), "B; ");
    // A is already excluded, so removing B leaves nothing to count and the name becomes empty.
    run.OnZoneRemoved(b);
    EXPECT_EQ(run.GetSectionName(), "");
    EXPECT_FALSE(run.GetIncludedZones().HasIncludedZone());
}

TEST(IncludedZoneRunTest, StoredKeysDecideTheEntriesOnceTheProjectIsThere) {
    CRunFixture f;
    CZone& a = f.AddZone("A");
    CZone& b = f.AddZone("B");
    auto& run = f.AddRun<CTestIncludedRun>();
    run.GetIncludedZones().GetKeys() = {b.GetKey()};

    run.ResolveLinks();
    EXPECT_TRUE(run.IsZoneIncluded(a)) << "a file without keys includes every zone";
    run.SetKeysLoaded(1);
    run.ResolveLinks();
    EXPECT_FALSE(run.IsZoneIncluded(a));
    EXPECT_TRUE(run.IsZoneIncluded(b));

    XmlElem written;
    run.GetIncludedZones().WriteXmlChildren(written);
    // Cleared so that the key compared below can only come from the written children.
    run.GetIncludedZones().GetKeys().clear();
    run.GetIncludedZones().ReadXmlChildren(written);
    EXPECT_EQ(run.GetIncludedZones().GetKeys(), std::vector<std::string>{b.GetKey()});
    run.GetIncludedZones().GetKeys().clear();
    EXPECT_EQ(run.FinishXmlRead(), 1);
    EXPECT_FALSE(run.GetIncludedZones().HasIncludedZone()) << "no included_zone children: no zone";
}

TEST(IncludedZoneRunTest, ARunWithoutAnIncludedZoneOrWithoutOsloDoesNotStart) {
    {
        CRunFixture f;
        f.AddZone("A");
        auto& run = f.AddRun<CTestIncludedRun>();
        run.GetIncludedZones().SetIncluded(0, false);
        run.Start(f.host);
        EXPECT_EQ(f.host.running, nullptr);
        // Compares the whole list, so exactly one message may be shown.
        EXPECT_EQ(f.host.messages, std::vector<std::string>{std::string(kNoZone)});
    }
    {
        CRunFixture f(false);
        f.AddZone("A");
        auto& run = f.AddRun<CTestIncludedRun>();
        run.Start(f.host);
        EXPECT_EQ(f.host.running, nullptr);
        EXPECT_EQ(f.host.messages, std::vector<std::string>{std::string(kNoStandardLocationText)});
        run.twoPasses = false;
        // Removes the message of the refused start, leaving the host ready for the second attempt
        // with the same run.
        f.host.messages.clear();
        run.Start(f.host);
        EXPECT_EQ(f.host.running, &run) << "one pass needs no standard location";
    }
}

TEST(IncludedZoneRunTest, TwoPassesCountOnlyTheIncludedZonesAndWriteOneFileAtTheEnd) {
    CRunFixture f;
    f.AddZone("A");
    f.AddZone("B");
    auto& run = f.AddRun<CTestIncludedRun>();
    run.GetIncludedZones().SetIncluded(0, false);

    run.Start(f.host);
    const int calls = f.host.StepToEnd();
    // Two passes of 365 * 96 = 35040 quarter hours, and one more call that ends the run.
    EXPECT_EQ(calls, 70081);
    // The hook comes when the first pass is complete and before the second has counted a step.
    EXPECT_EQ(run.storedAtDoneSteps, 35040);
    EXPECT_FLOAT_EQ(run.storedFloorArea, 25.0f) << "the first pass sums zone B alone";
    // Zone B has 25 of the building's 50 square metres.
    EXPECT_FLOAT_EQ(run.GetIncludedAreaShare(), 0.5f);
    EXPECT_EQ(run.written, 1);
    EXPECT_TRUE(std::filesystem::exists(f.Output("aar.tvo")));
    // Finds the first percentage lower than the one before it, which is where the second pass
    // begins. The assertion must come first, since both lines after it read through this position.
    const auto restart = std::is_sorted_until(f.host.shown.begin(), f.host.shown.end());
    ASSERT_NE(restart, f.host.shown.end());
    EXPECT_EQ(*restart, 0) << "the second pass starts again at 0";
    EXPECT_EQ(*(restart - 1), 99) << "the first pass shows no 100";
    EXPECT_TRUE(std::is_sorted(restart, f.host.shown.end())) << "and then never drops";
    EXPECT_EQ(std::count(f.host.shown.begin(), f.host.shown.end(), 100), 1);
    EXPECT_TRUE(f.host.messages.empty());
}

} // namespace

} // namespace TERVAK_TEST_UNIT
