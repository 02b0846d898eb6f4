// The project's air-flow figures: the dwelling minimum from the floor area per unit, the check of
// the zones' flows against the category's minimums, the share of contaminated extract air and
// the room-temperature warnings.
#include "ProjectTestElements.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

using namespace testing_project;

namespace {

// A project of `category` with `units` dwelling units, not in a document.
struct CAirFlowProject {
    std::unique_ptr<CProject> project = std::make_unique<CProject>(nullptr);
    // SetBuildingType reports whether it took the category, and that answer is dropped here. A
    // number outside 0 to 12 would leave the project at category 0, so a new case needs a category
    // from the table.
    CAirFlowProject(int category, float units) {
        project->SetBuildingType(category);
        project->SetUnits(units);
    }
    // A zone with the same flow per m² in and outside operating time and on holidays.
    CTestZone& Zone(float floorArea, float flowOn, float flowOff) {
        CTestZone& zone = AddZone(*project, "Sone", floorArea);
        // The array holds the operating-time, off-time and holiday flows, then the same three
        // again. Each entry is a flow for the whole zone, so a rate of 7 on 75 m² is stored as
        // 525.
        zone.flows = {flowOn * floorArea, flowOff * floorArea, flowOff * floorArea,
                      flowOn * floorArea, flowOff * floorArea, flowOff * floorArea};
        return zone;
    }
};

TEST(ProjectAirFlows, DwellingMinimumFollowsTheFloorAreaPerUnit) {
    struct Case {
        int category;
        float units;
        std::vector<float> areas;
        CNormAirFlows expected;
    };
    // Below 110 m² a unit the dwelling rows fit 1.95 − 0.007·A: 75 gives 1.425 and 30 gives 1.74.
    // At 110 that line would give 1.18, so the row with 110 shows that the fixed 1.2 takes over
    // exactly there. Categories 3 and 10 ignore area and units: 10 m² over 4 units still gives 13
    // and 2.
    const Case cases[] = {
        {0, 2, {100, 50}, {1.425f, 1.425f}}, // A = 75
        {0, 1, {100, 50}, {1.2f, 1.2f}},     // A = 150
        {1, 1, {30}, {1.74f, 1.74f}},        // A = 30: no lower clamp
        {1, 1, {110}, {1.2f, 1.2f}},         // A = 110 is not below 110
        {3, 1, {100}, {7, 2}},               // set A for other categories
        {10, 4, {10}, {13, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << c.category << " units " << c.units);
        CAirFlowProject p(c.category, c.units);
        for (const float area : c.areas) {
            // The zones carry no flow because the minimum depends on their summed area alone: 100
            // and 50 over 2 units make A = 75.
            p.Zone(area, 0, 0);
        }
        const CNormAirFlows flows = p.project->GetNormAirFlows();
        EXPECT_FLOAT_EQ(flows.on, c.expected.on);
        EXPECT_FLOAT_EQ(flows.off, c.expected.off);
    }
}

TEST(ProjectAirFlows, FlowsAreComparedWithTheMinimumAtTwoDecimals) {
    struct Case {
        const char* name;
        int category;
        int setB;
        int dwellingRule;
        float flowOn;  // [m³/h per m²]
        float flowOff; // outside operating time and on holidays
        // What the check returns: 1 when a flow falls below its minimum, 0 when all of them hold.
        int expected;
    };
    // The off-time flow of 0 in the category 0 and 1 rows does no harm, since dwellings are judged
    // by their operating-time flow in all periods. Set B applies the area rule to category 1
    // without the dwelling flag, while category 0 stays at 1.2. A NaN compares false with
    // everything, so a plain "less than minimum" test would let it pass; these last rows demand a
    // finding for it and for infinity.
    const Case cases[] = {
        {"office meets set A", 3, 0, 0, 7, 2, 0},
        {"office below in operating time", 3, 0, 0, 6.99f, 2, 1},
        {"office below outside operating time", 3, 0, 0, 8, 1.99f, 1},
        {"office meets set B", 3, 1, 0, 6, 1, 0},
        {"1.195 counts as 1.20", 0, 0, 0, 1.195f, 0, 0},
        {"1.194 is below 1.20", 0, 0, 0, 1.194f, 0, 1},
        {"dwellings check their operating-time flow in every period", 1, 0, 0, 1.7f, 0, 0},
        {"dwelling rule, 75 m² a unit, below 1.425", 0, 0, 1, 1.40f, 0, 1},
        {"dwelling rule, 75 m² a unit, meets 1.425", 0, 0, 1, 1.43f, 0, 0},
        {"set B, category 1, 75 m² a unit", 1, 1, 0, 1.41f, 0, 1},
        {"set B, category 0 keeps 1.2", 0, 1, 0, 1.2f, 0, 0},
        {"a flow that is not a number meets no minimum", 3, 0, 0, std::nanf(""), 2, 1},
        {"an infinite flow meets no minimum", 3, 0, 0, 8, INFINITY, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAirFlowProject p(c.category, 1);
        // One unit of 75 m² puts A at 75 in each case, so the area rule, where it applies, asks
        // for 1.425.
        p.Zone(75, c.flowOn, c.flowOff);
        // A null list counts all zones, and −1 for the area and the units leaves both to the
        // project.
        EXPECT_EQ(p.project->CheckMinimumAirFlows(c.setB, c.dwellingRule, nullptr, 0, -1, -1), c.expected);
    }
}

// Floor area per unit = (area override, else the zones' area) / units, where the units override
// counts from 1 and the per-dwelling flag makes the divisor 1.
TEST(ProjectAirFlows, AreaAndUnitsOverrides) {
    CAirFlowProject p(1, 4);
    CTestZone& zone = p.Zone(100, 1.24f, 0);
    // The area override changes the minimum but not the measured flow. The zone's 124 m³/h are
    // still spread over its own 100 m², giving 1.24: too little for 1.25 here, enough for 1.2 in
    // the next check. Spread over the 200 m² of the override they would be 0.62 and fail both.
    EXPECT_EQ(p.project->CheckMinimumAirFlows(1, 0, nullptr, 0, 200, 2), 1); // A = 100: minimum 1.25
    EXPECT_EQ(p.project->CheckMinimumAirFlows(1, 0, nullptr, 1, 200, 2), 0); // A = 200: minimum 1.2
    // From here the zone has 1.5 per m², between the minimum of 1.775 at A = 25 and that of 1.25
    // at A = 100.
    zone.flows.fill(150);
    // A units override of 0.5 is below 1 and is ignored. Had it been used, A would be 200, the
    // minimum 1.2 and the result 0.
    EXPECT_EQ(p.project->CheckMinimumAirFlows(1, 0, nullptr, 0, -1, 0.5f),
              1);                                                           // the project's 4 units: A = 25
    EXPECT_EQ(p.project->CheckMinimumAirFlows(1, 0, nullptr, 0, -1, 1), 0); // A = 100
}

TEST(ProjectAirFlows, OnlyIncludedZonesCount) {
    CAirFlowProject p(3, 1);
    CTestZone& good = p.Zone(100, 10, 3);
    CTestZone& poor = p.Zone(100, 1, 1);
    // The flows are averaged over the included area before the comparison: (10 + 1) / 2 = 5.5 is
    // below 7, while (3 + 1) / 2 = 2 just meets the off-time minimum.
    EXPECT_EQ(p.project->CheckMinimumAirFlows(0, 0, nullptr, 0, -1, -1), 1); // 5.5 per m² on average
    CIncludedZoneList list{{&good, true}, {&poor, false}};
    EXPECT_EQ(p.project->CheckMinimumAirFlows(0, 0, &list, 0, -1, -1), 0);
    // A zone missing from the list is left out just like one listed with false.
    list = {{&good, true}};
    EXPECT_EQ(p.project->CheckMinimumAirFlows(0, 0, &list, 0, -1, -1), 0);
    EXPECT_EQ(CProject::IsZoneIncluded(&list, poor), 0);
    EXPECT_EQ(CProject::IsZoneIncluded(nullptr, poor), 1);
    // With the same zone listed twice, a later false does not cancel an earlier true.
    list = {{&poor, true}, {&poor, false}};
    EXPECT_EQ(CProject::IsZoneIncluded(&list, poor), 1);
}

TEST(ProjectAirFlows, NothingToCheckWithoutFloorArea) {
    CAirFlowProject p(3, 1);
    EXPECT_EQ(p.project->CheckMinimumAirFlows(0, 0, nullptr, 0, -1, -1), 0);
    // A zone of 0 m² has no flow per m², so the check must report nothing rather than divide by
    // zero. The same zone with 50 m² and no air fails below.
    CTestZone& zone = p.Zone(0, 0, 0);
    EXPECT_EQ(p.project->CheckMinimumAirFlows(0, 0, nullptr, 0, -1, -1), 0);
    zone.floorArea = 50;
    EXPECT_EQ(p.project->CheckMinimumAirFlows(0, 0, nullptr, 0, -1, -1), 1);
    // An empty list includes no zone, unlike a null pointer, which includes them all.
    const CIncludedZoneList none;
    EXPECT_EQ(p.project->CheckMinimumAirFlows(0, 0, &none, 0, -1, -1), 0);
}

TEST(ProjectAirFlows, ShareOfExtractAirWithContaminationRisk) {
    CAirFlowProject p(3, 1);
    // Without any ventilation the total is 0, and the share is defined as 0 instead of 0 / 0. The
    // element with a flow of 0 added below leads to the same case.
    EXPECT_EQ(p.project->GetVentilationFlowShare(), 0.0f);
    CTestZone& first = p.Zone(100, 0, 0);
    CTestZone& second = p.Zone(100, 0, 0);
    first.AddChild(std::make_unique<CTestVentilation>(&first, ElementType::Cav, 0, 1), -1);
    EXPECT_EQ(p.project->GetVentilationFlowShare(), 0.0f);
    first.AddChild(std::make_unique<CTestVentilation>(&first, ElementType::Cav, 300, 1), -1);
    second.AddChild(std::make_unique<CTestVentilation>(&second, ElementType::Vav, 500, 0), -1);
    second.AddChild(std::make_unique<CTestVentilation>(&second, ElementType::Cav, 200, 0), -1);
    // Not ventilation by its type code: left out.
    second.AddChild(std::make_unique<CTestVentilation>(&second, ElementType::WindowAiring, 1000, 1), -1);
    // The share is a percentage: 300 of 300 + 500 + 200 is 30. Counting the window airing would
    // make it 1300 of 2000, or 65.
    EXPECT_FLOAT_EQ(p.project->GetVentilationFlowShare(), 30.0f);
}

TEST(ProjectAirFlows, RoomTemperatureWarnings) {
    const std::string cold =
        "Advarsel: Romlufttemperaturen synker i perioder under 17°C. Sjekk at effektbehovet er "
        "dekket ved å kjøre en vintersimulering. ";
    const std::string warm =
        "Advarsel: Romlufttemperaturen er i perioder over 26°C. Inneklimaet bør vurderes ved å "
        "kjøre en sommersimulering.";
    struct Case {
        float lowest;
        float highest;
        std::vector<std::string> expected;
    };
    // Both limits are strict, so exactly 17 and exactly 26 give no warning. When both are broken,
    // the cold warning comes first.
    const Case cases[] = {{17, 26, {}}, {16.9f, 26, {cold}}, {17, 26.1f, {warm}}, {10, 30, {cold, warm}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lowest << " " << c.highest);
        CProjectFixture f;
        // The first zone stays within the limits and the second leaves them in a single entry, so
        // a scan that stopped at the first zone or the first entry would miss the warning.
        AddZone(f.project, "A", 10).minTemps.fill(20);
        CTestZone& zone = AddZone(f.project, "B", 10);
        zone.minTemps.fill(20);
        zone.minTemps[5] = c.lowest;
        zone.maxTemps[7] = c.highest;
        f.project.WarnRoomTemperatures();
        EXPECT_EQ(f.document.GetMessages(), c.expected);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
