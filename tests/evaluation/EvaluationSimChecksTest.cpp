// The requirement checks: energy measures and minimum requirements row by row at the decimals shown,
// heat-loss numbers against a building built to the measures, local cooling, the energy supply and
// its non-fossil share, and the overall verdict.
#include "EvaluationSimTestSupport.h"

#include <gtest/gtest.h>

#include <utility>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace evaluation_test;
using namespace KeyFigures;

constexpr int kSmallHouse = 0;
constexpr int kOffice = 3;
// Indexes for Figure(), beside the named ones from KeyFigures such as kWindowDoorU.
constexpr std::size_t kGlazing = 10;
constexpr std::size_t kLeakage = 13;
constexpr std::size_t kRecovery = 14;
constexpr std::size_t kFanPower = 16;

// The helpers find a row by its label, so these texts must match the table's first column letter
// by letter.
constexpr const char* kWindowU = "U-verdi glass/vinduer/dører [W/m²K]";
constexpr const char* kLeakageRow =
    "Lekkasjetall (lufttetthet ved 50 Pa trykkforskjell) [luftvekslinger pr time]";
constexpr const char* kRecoveryRow = "Årsmidlere temperaturvirkningsgrad varmegjenvinner ventilasjon [%]";
constexpr const char* kLocalCooling = "Lokal kjøling er ikke tillatt i tiltaksmodellen";
constexpr const char* kTotalLoss = "Totalt varmetapstall";

TEST(EvaluationSimChecksTest, RowsCompareAtTheDecimalsShown) {
    struct CCase {
        const char* name;
        int ruleSet;
        int category;
        float floorArea;
        // The figures the case needs, as index and value. The others stay as the fixture leaves
        // them, so their rows are not judged here.
        std::vector<std::pair<std::size_t, float>> figures;
        // Multiplies the recovery figure before it is compared: 82 with 0.95 gives 77.9, shown as
        // 78.
        float ratio;
        // In the office case a value of 50 lowers the demanded recovery from 80 to 75, so the same
        // 78 that failed now passes.
        float contamination;
        bool minimum; // the minimum requirements, else the energy measures
        const char* label;
        const char* value; // null: not compared
        const char* limit;
        int mark;
        // A pointer to member lets the table of cases name the verdict that belongs to the row. It
        // is read from the run after the check.
        int CEvaluationVerdicts::*verdict; // null: none of its own
    };
    using V = CEvaluationVerdicts;
    // Values are rounded first and then compared: glazing of 20.04 becomes 20.0 and passes, 20.05
    // becomes 20.1 and fails. TEK17 recovery is shown without decimals but judged at one, so 79.94
    // shows 80 and still fails as 79.9. A window loss is area times U-value over floor area: 60 ×
    // 1.2 / 300 = 0.24 and 60 × 1.3 / 300 = 0.26.
    const CCase cases[] = {
        {"glazing 20.04",
         RuleSet::kTek07,
         kOffice,
         500,
         {{kGlazing, 20.04f}},
         1,
         0,
         false,
         "Samlet glass-, vindus og dørareal delt på bruksarealet [%]",
         "20,0",
         "20,0",
         1,
         nullptr},
        {"glazing 20.05",
         RuleSet::kTek07,
         kOffice,
         500,
         {{kGlazing, 20.05f}},
         1,
         0,
         false,
         "Samlet glass-, vindus og dørareal delt på bruksarealet [%]",
         nullptr,
         "20,0",
         0,
         nullptr},
        {"window 1.249",
         RuleSet::kTek10,
         kOffice,
         500,
         {{kWindowDoorArea, 10}, {kWindowDoorU, 1.249f}},
         1,
         0,
         false,
         kWindowU,
         "1,2",
         "1,2",
         1,
         nullptr},
        {"window 1.25",
         RuleSet::kTek10,
         kOffice,
         500,
         {{kWindowDoorArea, 10}, {kWindowDoorU, 1.25f}},
         1,
         0,
         false,
         kWindowU,
         "1,3",
         "1,2",
         0,
         nullptr},
        {"leakage 1.54",
         RuleSet::kTek10,
         kOffice,
         500,
         {{kLeakage, 1.54f}},
         1,
         0,
         false,
         kLeakageRow,
         nullptr,
         "1,5",
         1,
         &V::leakage},
        {"leakage 1.55",
         RuleSet::kTek10,
         kOffice,
         500,
         {{kLeakage, 1.55f}},
         1,
         0,
         false,
         kLeakageRow,
         nullptr,
         "1,5",
         0,
         &V::leakage},
        {"small house leakage",
         RuleSet::kTek10,
         kSmallHouse,
         150,
         {{kLeakage, 2.5f}},
         1,
         0,
         false,
         kLeakageRow,
         "2,5",
         "2,5",
         1,
         &V::leakage},
        {"TEK17 leakage 0.64",
         RuleSet::kTek17,
         kOffice,
         500,
         {{kLeakage, 0.64f}},
         1,
         0,
         false,
         kLeakageRow,
         "0,6",
         "0,6",
         1,
         &V::leakage},
        {"TEK17 leakage 0.65",
         RuleSet::kTek17,
         kOffice,
         500,
         {{kLeakage, 0.65f}},
         1,
         0,
         false,
         kLeakageRow,
         nullptr,
         "0,6",
         0,
         &V::leakage},
        {"recovery, office",
         RuleSet::kTek10,
         kOffice,
         500,
         {{kRecovery, 82}},
         0.95f,
         0,
         false,
         kRecoveryRow,
         "78",
         "80",
         0,
         &V::heatRecovery},
        {"recovery, contaminated",
         RuleSet::kTek10,
         kOffice,
         500,
         {{kRecovery, 82}},
         0.95f,
         50,
         false,
         kRecoveryRow,
         "78",
         "75",
         1,
         &V::heatRecovery},
        {"recovery, dwelling",
         RuleSet::kTek10,
         kSmallHouse,
         150,
         {{kRecovery, 82}},
         0.95f,
         0,
         false,
         kRecoveryRow,
         "78",
         "70",
         1,
         &V::heatRecovery},
        {"TEK17 recovery 79.96",
         RuleSet::kTek17,
         kOffice,
         500,
         {{kRecovery, 79.96f}},
         1,
         0,
         false,
         kRecoveryRow,
         "80",
         "80",
         1,
         &V::heatRecovery},
        {"TEK17 recovery 79.94",
         RuleSet::kTek17,
         kOffice,
         500,
         {{kRecovery, 79.94f}},
         1,
         0,
         false,
         kRecoveryRow,
         "80",
         "80",
         0,
         &V::heatRecovery},
        {"window loss 0.24",
         RuleSet::kTek10,
         kOffice,
         300,
         {{kWindowDoorArea, 60}, {kWindowDoorU, 1.2f}},
         1,
         0,
         true,
         "Varmetapstall glass/vinduer/dører",
         "0,24",
         "0,24",
         1,
         nullptr},
        {"window loss 0.26",
         RuleSet::kTek10,
         kOffice,
         300,
         {{kWindowDoorArea, 60}, {kWindowDoorU, 1.3f}},
         1,
         0,
         true,
         "Varmetapstall glass/vinduer/dører",
         "0,26",
         "0,24",
         0,
         nullptr},
        {"minimum window TEK17",
         RuleSet::kTek17,
         kOffice,
         300,
         {{kWindowDoorArea, 60}, {kWindowDoorU, 1.24f}},
         1,
         0,
         true,
         kWindowU,
         "1,2",
         "1,2",
         1,
         nullptr},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CEvaluationFixture f(c.ruleSet, c.category, c.floorArea);
        for (const auto& [index, value] : c.figures) {
            f.Figure(index) = value;
        }
        // The ratio and the contamination must be in place before the check, which works out the
        // recovery row and its limit from them.
        f.run.SetHeatRecoveryRatio(c.ratio);
        f.run.contamination = c.contamination;
        const std::unique_ptr<CEvalTable> table =
            c.minimum ? f.run.CheckMinimumRequirements() : f.run.CheckEnergyMeasures();
        if (c.value != nullptr) {
            EXPECT_EQ(CellOf(*table, c.label, 1), c.value);
        }
        // Column 1 holds the building's value and column 2 the requirement. The mark is kept
        // beside the cells and is looked up by the same label.
        EXPECT_EQ(CellOf(*table, c.label, 2), c.limit);
        EXPECT_EQ(MarkOf(*table, c.label), c.mark);
        // Mark 0 belongs to the header row and sums up the table. It is not tested for a passing
        // row, because other rows may fail with the few figures a case sets.
        if (c.mark == 0) {
            EXPECT_EQ(table->GetMark(0), 0) << "a failed row fails the table";
        }
        if (c.verdict != nullptr) {
            // The row's own verdict has to agree with its mark, whatever the other rows say.
            EXPECT_EQ(f.run.GetVerdicts().*c.verdict, c.mark);
        }
    }
}

// A TEK10 small house of 150 m² built exactly to the measures.
struct CHeatLossFixture : CEvaluationFixture {
    CHeatLossFixture() : CEvaluationFixture(RuleSet::kTek10, kSmallHouse, 150.0f) {
        // The first element names std::pair so that the type of the list can be deduced; the
        // braces after it follow that type. The window area of 30 m² is the 20 % glazing share of
        // 150 m².
        for (const auto& [index, value] : {std::pair{kWallArea, 140.0f},
                                           {kWallU, 0.18f},
                                           {kWindowDoorArea, 30.0f},
                                           {kWindowDoorU, 1.2f},
                                           {kRoofArea, 80.0f},
                                           {kRoofU, 0.13f},
                                           {kFloorsArea, 80.0f},
                                           {kFloorU, 0.15f},
                                           {kThermalBridges, 0.03f},
                                           {kGlazing, 20.0f},
                                           {kLeakage, 2.5f},
                                           {kRecovery, 70.0f},
                                           {kFanPower, 2.5f}}) {
            Figure(index) = value;
        }
        CZone& zone = AddZone("Hus");
        CZoneValues values = zone.GetValues();
        // The leakage is needed in two places: the figure above serves the leakage row, and the
        // zone's value gives the infiltration loss.
        values.leakageN50 = 2.5f;
        zone.SetValues(values);
        // Called last, so that the run meets the zone with its leakage already set.
        run.TakeZones();
    }
};

TEST(EvaluationSimChecksTest, ABuildingBuiltToTheMeasuresMatchesItsHeatLossNumbers) {
    CHeatLossFixture f;
    std::unique_ptr<CEvalTable> table = f.run.CheckHeatLossNumbers();
    EXPECT_EQ(table->GetTitle(), "Omfordeling energitiltak (§14-3 (2), varmetapstall)");
    EXPECT_EQ(Column(*table, 0),
              (std::vector<std::string>{
                  "Varmetapstall yttervegger", "Varmetapstall tak", "Varmetapstall gulv på grunn/mot det fri",
                  "Varmetapstall glass/vinduer/dører", "Varmetapstall kuldebroer",
                  "Varmetapstall infiltrasjon", "Varmetapstall ventilasjon", kTotalLoss}));
    // A building equal to the measures must show the same text in both columns, so the comparison
    // also covers the rounding.
    EXPECT_EQ(Column(*table, 1), Column(*table, 2));
    EXPECT_NE(CellOf(*table, "Varmetapstall infiltrasjon", 1), "0,00") << "the zone's leakage counts";
    EXPECT_EQ(f.run.GetVerdicts().heatLoss, 1);
    // Nine marks stand for the header, the seven parts and the total. Column() leaves the header
    // out and therefore gives eight texts.
    EXPECT_EQ(table->GetMarks(), std::vector<std::int32_t>(9, 1));

    // The loss becomes 1.3 × 30 / 150 = 0.26 against 0.24. No other part makes up for it, so the
    // total exceeds the requirement.
    f.Figure(kWindowDoorU) = 1.3f;
    // The check can be repeated on the same run. It replaces the earlier verdict, and all rows
    // fail together with the total.
    table = f.run.CheckHeatLossNumbers();
    EXPECT_EQ(CellOf(*table, "Varmetapstall glass/vinduer/dører", 1), "0,26");
    EXPECT_EQ(CellOf(*table, "Varmetapstall glass/vinduer/dører", 2), "0,24");
    EXPECT_EQ(f.run.GetVerdicts().heatLoss, 0);
    EXPECT_EQ(table->GetMarks(), std::vector<std::int32_t>(9, 0));
}

// TEK17 and TEK07 buildings of 150 m² built exactly to their measures: 140 m² of wall at 0.18,
// 80 m² of roof at 0.13, 80 m² of floor and the glazing share of the floor area in windows at the
// rule set's U-values, its thermal bridges and leakage. Both columns agree, each part at its
// hand-worked value; a floor U-value 0.05 above the measure fails every row.
TEST(EvaluationSimChecksTest, Tek17AndTek07BuildingsBuiltToTheMeasures) {
    struct CCase {
        const char* name;
        int ruleSet;
        int category;
        const char* title;
        // Used twice: as the share the rule set allows and, times 150 m², as the window area.
        float glazing;  // share of the floor area [-]
        float floorU;   // [W/m²K]
        float windowU;  // [W/m²K]
        float bridges;  // [W/m²K]
        float leakage;  // n50 [1/h]
        std::vector<std::string> parts; // walls, roof, floors, windows, bridges
    };
    // By hand: walls 140 × 0.18 / 150 = 0.168, shown as 0,17; roof 80 × 0.13 / 150 = 0.069; floor
    // 80 × 0.10 / 150 = 0.053, or 0.08 at a U-value of 0.15; windows 0.25 × 0.80 = 0.20 or 0.20 ×
    // 1.2 = 0.24. Thermal bridges are already given per m² of floor area and pass through
    // unchanged.
    const CCase cases[] = {
        {"TEK17 small house", RuleSet::kTek17, kSmallHouse, "Omfordeling energitiltak (§14-2 (2), varmetapstall)",
         0.25f, 0.10f, 0.80f, 0.05f, 0.6f, {"0,17", "0,07", "0,05", "0,20", "0,05"}},
        {"TEK17 office", RuleSet::kTek17, kOffice, "Omfordeling energitiltak (§14-2 (2), varmetapstall)", 0.25f,
         0.10f, 0.80f, 0.07f, 0.6f, {"0,17", "0,07", "0,05", "0,20", "0,07"}},
        {"TEK07 small house", RuleSet::kTek07, kSmallHouse, "Omfordeling energitiltak (§8-21 a, varmetapstall)",
         0.20f, 0.15f, 1.2f, 0.03f, 2.5f, {"0,17", "0,07", "0,08", "0,24", "0,03"}},
        {"TEK07 office", RuleSet::kTek07, kOffice, "Omfordeling energitiltak (§8-21 a, varmetapstall)", 0.20f,
         0.15f, 1.2f, 0.06f, 1.5f, {"0,17", "0,07", "0,08", "0,24", "0,06"}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CEvaluationFixture f(c.ruleSet, c.category, 150.0f);
        for (const auto& [index, value] : {std::pair{kWallArea, 140.0f},
                                           {kWallU, 0.18f},
                                           {kWindowDoorArea, c.glazing * 150.0f},
                                           {kWindowDoorU, c.windowU},
                                           {kRoofArea, 80.0f},
                                           {kRoofU, 0.13f},
                                           {kFloorsArea, 80.0f},
                                           {kFloorU, c.floorU},
                                           {kThermalBridges, c.bridges}}) {
            f.Figure(index) = value;
        }
        CZone& zone = f.AddZone("Hus");
        CZoneValues values = zone.GetValues();
        // The zone's leakage must equal the rule set's, or the infiltration rows of the two
        // columns would differ.
        values.leakageN50 = c.leakage;
        zone.SetValues(values);
        f.run.TakeZones();
        std::unique_ptr<CEvalTable> table = f.run.CheckHeatLossNumbers();
        EXPECT_EQ(table->GetTitle(), c.title);
        const std::vector<std::string> required = Column(*table, 2);
        // The first five rows are held against the hand-worked numbers. Infiltration, ventilation
        // and the total are tested by the equality of the columns on the next line.
        EXPECT_EQ(std::vector<std::string>(required.begin(), required.begin() + 5), c.parts);
        EXPECT_EQ(Column(*table, 1), required);
        EXPECT_EQ(f.run.GetVerdicts().heatLoss, 1);

        // Adds 80 × 0.05 / 150 = 0.027 to the total, enough to bring it over the requirement.
        f.Figure(kFloorU) = c.floorU + 0.05f;
        table = f.run.CheckHeatLossNumbers();
        EXPECT_EQ(f.run.GetVerdicts().heatLoss, 0);
        EXPECT_EQ(table->GetMarks(), std::vector<std::int32_t>(static_cast<std::size_t>(table->GetRows()), 0));
    }
}

// TEK10 outside dwellings compares the envelope and the thermal bridges alone.
TEST(EvaluationSimChecksTest, Tek10OtherBuildingsCompareFiveParts) {
    CHeatLossFixture f;
    // The fixture sets up a small house, so the category is changed before the check, which reads
    // it from the project.
    f.project.SetBuildingType(kOffice);
    // Raised from the small house's 0.03; an office must still meet the requirement at 0.06.
    f.Figure(kThermalBridges) = 0.06f;
    const std::unique_ptr<CEvalTable> table = f.run.CheckHeatLossNumbers();
    EXPECT_EQ(table->GetTitle(), "Omfordeling energitiltak (§14-3 (3), varmetapstall)");
    // The header, five parts and the total. Infiltration and ventilation, which the small house
    // has, are missing.
    EXPECT_EQ(table->GetRows(), 7);
    EXPECT_EQ(f.run.GetVerdicts().heatLoss, 1);
}

TEST(EvaluationSimChecksTest, LocalCoolingFailsTheMeasuresBeforeTek17) {
    for (const int ruleSet : {RuleSet::kTek07, RuleSet::kTek10, RuleSet::kTek17}) {
        SCOPED_TRACE(ruleSet);
        CHeatLossFixture f;
        // The fixture starts as TEK10. The rule set has to be changed before the checks, which
        // choose their rows by it.
        f.run.SetRuleSet(ruleSet);
        f.run.SetRoomCooling(1);
        const std::unique_ptr<CEvalTable> measures = f.run.CheckEnergyMeasures();
        const std::unique_ptr<CEvalTable> heatLoss = f.run.CheckHeatLossNumbers();
        if (ruleSet == RuleSet::kTek17) {
            // MarkOf gives -1 when no row has the label, so this tests that the row is absent and
            // not that it failed.
            EXPECT_EQ(MarkOf(*measures, kLocalCooling), -1);
            EXPECT_EQ(MarkOf(*heatLoss, kLocalCooling), -1);
            continue;
        }
        // The cooling row is added at the end, behind the ordinary rows and, in the heat-loss
        // table, behind the total.
        EXPECT_EQ(measures->GetCell(measures->GetRows() - 1, 0), kLocalCooling);
        EXPECT_EQ(MarkOf(*measures, kLocalCooling), 0);
        EXPECT_EQ(f.run.GetVerdicts().measures, 0);
        EXPECT_EQ(f.run.GetVerdicts().fanPower, 1) << "the other rows keep their own marks";
        EXPECT_EQ(heatLoss->GetCell(heatLoss->GetRows() - 1, 0), kLocalCooling);
        // The total meets its requirement, which leaves the cooling row as the one reason for the
        // failed verdict below.
        EXPECT_EQ(CellOf(*heatLoss, kTotalLoss, 1), CellOf(*heatLoss, kTotalLoss, 2));
        EXPECT_EQ(f.run.GetVerdicts().heatLoss, 0);
        EXPECT_EQ(heatLoss->GetMark(0), 0);
    }
}

// An energy supply of electricity alone and, when given, a second carrier covering `share` % of the
// room heating.
CEnergy& SupplyWith(CEvaluationFixture& f, int carrier, float share) {
    // The carriers are fetched, changed and put back with SetCarrier. The two coverages add up to
    // 100 %. The second carrier must not be electricity, or its share would replace the first one.
    CEnergy& energy = f.AddEnergy();
    CCarrierValues electricity = energy.GetCarrier(Carrier::kElectricity);
    electricity.coverage[Coverage::kRoomHeating] = 100.0f - share;
    energy.SetCarrier(Carrier::kElectricity, electricity);
    CCarrierValues other = energy.GetCarrier(carrier);
    // Set even for a share of 0, so a carrier can be in use without covering anything.
    other.used = 1;
    other.coverage[Coverage::kRoomHeating] = share;
    energy.SetCarrier(carrier, other);
    return energy;
}

constexpr const char* kShareRow =
    "Andel av varmebehovet som dekkes av annet enn direkte el. og fossile brensler";

TEST(EvaluationSimChecksTest, Tek10SupplyDemandsAShareByAreaAndHeatNeed) {
    struct CCase {
        int category;
        float floorArea;
        float roomHeating;   // [kWh]
        float heatPumpHeat;  // to room heating [kWh]
        float heatPumpPower; // its electricity [kWh]
        const char* required;
    };
    // The office needs 60 % at 600 m² and 40 % at 400 m². The house of 140 m² needs nothing at 12
    // 000 kWh and 40 % at 16 000. A heat pump that gives 3000 kWh for 1000 kWh of electricity
    // brings the 16 000 back below the threshold, and the house of 40 m² is exempt even at 20 000.
    const CCase cases[] = {
        {kOffice, 600, 20000, 0, 0, "60 %"},          {kOffice, 400, 20000, 0, 0, "40 %"},
        {kSmallHouse, 140, 12000, 0, 0, "0 %"},       {kSmallHouse, 140, 16000, 0, 0, "40 %"},
        {kSmallHouse, 140, 16000, 3000, 1000, "0 %"}, {kSmallHouse, 40, 20000, 0, 0, "0 %"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << " " << c.floorArea << " " << c.roomHeating);
        CEvaluationFixture f(RuleSet::kTek10, c.category, c.floorArea);
        // The share is left at 0, because this test looks at the required column and not at
        // whether it is met.
        SupplyWith(f, Carrier::kBioFuel, 0.0f);
        // The totals are filled by hand, so the check is tested without a simulated year before
        // it.
        f.run.Totals().netEnergy[NetEnergyPost::kRoomHeating] = c.roomHeating;
        f.run.Totals().heatPump[HeatPumpArray::kRoomHeating] = c.heatPumpHeat;
        f.run.Totals().heatPump[HeatPumpArray::kElectricity] = c.heatPumpPower;
        const std::unique_ptr<CEvalTable> table = f.run.CheckEnergySupplyTek10();
        EXPECT_EQ(CellOf(*table, kShareRow, 2), c.required);
    }
}

TEST(EvaluationSimChecksTest, Tek10SupplyShareAndOilRows) {
    // The share is rounded to whole percent before it is compared with the 40 % required: 39.6
    // becomes 40 and passes, 39.4 becomes 39 and fails.
    for (const auto& [share, passed] : {std::pair{39.6f, 1}, {39.4f, 0}}) {
        SCOPED_TRACE(share);
        CEvaluationFixture f(RuleSet::kTek10, kOffice, 400.0f);
        SupplyWith(f, Carrier::kBioFuel, share);
        f.run.Totals().netEnergy[NetEnergyPost::kRoomHeating] = 20000.0f;
        const std::unique_ptr<CEvalTable> table = f.run.CheckEnergySupplyTek10();
        EXPECT_EQ(table->GetTitle(), "Energiforsyning (§14-7)");
        EXPECT_EQ(MarkOf(*table, kShareRow), passed);
        // Row 0 is the header, so the oil boiler stands in the second row below it, in a place
        // that does not depend on the result.
        EXPECT_EQ(table->GetCell(2, 0), "Oljekjel som grunnlast");
        EXPECT_EQ(table->GetCell(2, 1), "Nei");
        EXPECT_EQ(f.run.GetVerdicts().supply, passed);
    }
    CEvaluationFixture f(RuleSet::kTek10, kOffice, 400.0f);
    // With oil covering all the heating both rows fail: the boiler carries the base load and the
    // non-fossil share is nothing.
    SupplyWith(f, Carrier::kOil, 100.0f);
    f.run.Totals().netEnergy[NetEnergyPost::kRoomHeating] = 20000.0f;
    const std::unique_ptr<CEvalTable> table = f.run.CheckEnergySupplyTek10();
    EXPECT_EQ(table->GetCell(2, 1), "Ja");
    EXPECT_EQ(table->GetMark(2), 0);
    EXPECT_EQ(f.run.GetVerdicts().supply, 0);
}

TEST(EvaluationSimChecksTest, Tek17SupplyFailsWhenFossilFuelHeats) {
    for (const auto& [carrier, shown] : {std::pair{Carrier::kOil, "Ja"}, {Carrier::kBioFuel, "Nei"}}) {
        SCOPED_TRACE(shown);
        CEvaluationFixture f(RuleSet::kTek17, kOffice, 400.0f);
        // One percent of the room heating is enough to count as use; there is no lower limit as in
        // a share requirement.
        SupplyWith(f, carrier, 1.0f);
        f.run.Totals().netEnergy[NetEnergyPost::kRoomHeating] = 20000.0f;
        const std::unique_ptr<CEvalTable> table = f.run.CheckEnergySupplyTek17();
        // The answer is yes or no, so the table has no column for a required value.
        EXPECT_EQ(table->GetColumns(), 2);
        EXPECT_EQ(table->GetCell(1, 0), "Bruker fossilt brensel til oppvarming");
        EXPECT_EQ(table->GetCell(1, 1), shown);
        // The string view makes this a comparison of the text. Comparing the two plain pointers
        // would compare addresses.
        EXPECT_EQ(f.run.GetVerdicts().supply, std::string_view(shown) == "Nei" ? 1 : 0);
    }
}

// The extract-air heat pump's heat is non-fossil.
TEST(EvaluationSimChecksTest, TheHeatPumpsHeatCountsAsNonFossil) {
    CEnergy energy;
    CBuildingTotals totals;
    totals.netEnergy[NetEnergyPost::kRoomHeating] = 10000.0f;
    totals.heatPump[HeatPumpArray::kRoomHeating] = 3000.0f;
    totals.heatPump[HeatPumpArray::kElectricity] = 1000.0f;
    // The share agrees with the heat above, 3000 of 10 000 kWh. The expected 30 % counts that heat
    // in full; with the 1000 kWh of electricity taken off it would be 20 %.
    totals.heatPumpShare = {0.3f, 0.0f, 0.0f};
    EXPECT_FLOAT_EQ(energy.GetNonFossilHeatShare(totals), 30.0f);
}

TEST(EvaluationSimChecksTest, TheOverallVerdictByRuleSetAndBuilding) {
    struct CCase {
        const char* name;
        int ruleSet;
        bool dwelling;
        // The braced cases fill the members by position, with the frame third, the recovery eighth
        // and the fan power last. Reordering the members of CEvaluationVerdicts would silently
        // change what these cases mean.
        CEvaluationVerdicts v; // M H E N A S L R F
        int overall;
    };
    const CEvaluationVerdicts all{1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Copies the verdict with everything met and changes one field, so the case depends on that
    // field alone.
    const auto with = [&all](int CEvaluationVerdicts::*field, int value) {
        CEvaluationVerdicts v = all;
        v.*field = value;
        return v;
    };
    // In a TEK17 office the frame decides and failed measures do not matter, while a small house
    // may meet the measures instead, fan power included. TEK10 forgives a failed recovery when the
    // frame is met. TEK07 needs one of measures, heat loss and frame, and besides that both the
    // air flows and the minimum requirements.
    const CCase cases[] = {
        {"TEK17 office, all met", RuleSet::kTek17, false, all, 1},
        {"TEK17 office, frame failed", RuleSet::kTek17, false, with(&CEvaluationVerdicts::frame, 0), 0},
        {"TEK17 office, measures failed", RuleSet::kTek17, false, {0, 0, 1, 1, 1, 1, 0, 0, 0}, 1},
        {"TEK17 small house, frame failed", RuleSet::kTek17, true, with(&CEvaluationVerdicts::frame, 0), 1},
        {"TEK17 small house, frame and fans failed", RuleSet::kTek17, true, {1, 1, 0, 1, 1, 1, 1, 1, 0}, 0},
        {"TEK10 office, recovery and frame failed", RuleSet::kTek10, false, {1, 1, 0, 1, 1, 1, 1, 0, 1}, 0},
        {"TEK10 office, recovery failed, frame met", RuleSet::kTek10, false,
         with(&CEvaluationVerdicts::heatRecovery, 0), 1},
        {"TEK10 dwelling, supply failed", RuleSet::kTek10, true, with(&CEvaluationVerdicts::supply, 0), 0},
        {"TEK07, heat loss alone", RuleSet::kTek07, false, {0, 1, 0, 1, 1, 0, 0, 0, 0}, 1},
        {"TEK07, none of three", RuleSet::kTek07, false, {0, 0, 0, 1, 1, 1, 1, 1, 1}, 0},
        {"TEK07, air flows failed", RuleSet::kTek07, false, with(&CEvaluationVerdicts::airFlows, 0), 0},
        {"TEK07, minimum failed", RuleSet::kTek07, true, with(&CEvaluationVerdicts::minimum, 0), 0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The verdict is worked out from its arguments alone, so no run or project is needed here.
        EXPECT_EQ(CEvaluationSim::OverallVerdict(c.ruleSet, c.dwelling, c.v), c.overall);
    }
}

// A building without heated floor area meets nothing.
TEST(EvaluationSimChecksTest, NoFloorAreaMeetsNoRequirement) {
    CHeatLossFixture f;
    // Cleared after the fixture has set up an otherwise complete building, so the missing area is
    // what makes the checks fail.
    f.Figure(kHeatedFloorArea) = 0.0f;
    SupplyWith(f, Carrier::kBioFuel, 100.0f);
    // The lambda is called at once, so the list can be const although it is filled step by step.
    // The four calls also set the verdicts that are read at the end.
    const std::vector<std::unique_ptr<CEvalTable>> tables = [&f] {
        std::vector<std::unique_ptr<CEvalTable>> list;
        list.push_back(f.run.CheckEnergyMeasures());
        list.push_back(f.run.CheckHeatLossNumbers());
        list.push_back(f.run.CheckMinimumRequirements());
        list.push_back(f.run.CheckEnergySupplyTek10());
        return list;
    }();
    for (const auto& table : tables) {
        SCOPED_TRACE(table->GetTitle());
        // All marks must be 0, the header's included. The expected vector takes its length from
        // the table, since the tables differ in rows.
        EXPECT_EQ(table->GetMarks(), std::vector<std::int32_t>(table->GetMarks().size(), 0));
        for (int row = 1; row < table->GetRows(); ++row) {
            // A division of zero by the missing area would give a value printed as nan, which must
            // not reach the cells.
            EXPECT_EQ(table->GetCell(row, 1).find("nan"), std::string::npos);
        }
    }
    const CEvaluationVerdicts& v = f.run.GetVerdicts();
    // The verdicts are 0 or 1, so a sum of 0 means that the seven have all failed. The frame and
    // the air flows are left out, as none of the checks called above is theirs.
    EXPECT_EQ(v.measures + v.heatLoss + v.minimum + v.supply + v.leakage + v.heatRecovery + v.fanPower, 0);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
