// The passive-house and low-energy criteria: limits by category, level, edition, floor area and
// climate, and the verdict tables built from a building's figures.
#include "evaluation/PassiveCriteria.h"

#include "results/EvalTable.h"
#include "simulation/KeyFigures.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace PassiveCriteria;

// Positions in the category, level and edition fields of CPassiveStandard, in that order. The
// summary test ties them to text: level kP gives "passivhus" and level kL gives "lavenergihus", so
// swapping two values moves the expected limits.
constexpr int kSmallHouse = 0;
constexpr int kOffice = 3;
constexpr int kSportsHall = 9;
constexpr int kP = 0;
constexpr int kL = 1;
constexpr int k2010 = 0;
constexpr int k2013 = 1;

// A building's figures, with the key figures held beside it.
struct CBuilding {
    // Set() writes here after `inputs` has been built, and the tests count on the tables seeing
    // the new values, so `inputs.keys` has to view this array. Keep it declared before `inputs`,
    // because members are initialised in declaration order. A copied CBuilding would still view
    // the keys of the original.
    std::array<float, kKeyFigureCount> keys{};
    CInputs inputs{.standard = {}, .keys = keys, .totals = {}};

    // Figures that a test does not set stay at zero, so each table reacts only to what the test
    // gives it.
    CBuilding(CPassiveStandard standard, float area) {
        inputs.standard = standard;
        keys[KeyFigures::kHeatedFloorArea] = area;
    }
    void Set(std::size_t key, float value) { keys[key] = value; }
};

// The row of `table` whose label is `label`; -1 when there is none.
int RowOf(const CEvalTable& table, std::string_view label) {
    // Row 0 holds the table's heading, so the search starts below it, and the first matching label
    // wins.
    for (int row = 1; row < table.GetRows(); ++row) {
        if (table.GetCell(row, 0) == label) {
            return row;
        }
    }
    return -1;
}

TEST(PassiveCriteriaTest, HeatLossRequirementFollowsEditionLevelAndFloorArea) {
    struct Case {
        CPassiveStandard standard;
        float area;
        float expected;
    };
    // The pairs 99/100 and 249/250 pin both steps and show that the boundary area belongs to the
    // larger class: for a passive small house under 2013, 99 m² allows 0.53, 100 m² already 0.48,
    // and 250 m² drops to 0.43.
    const Case cases[] = {
        {{kSmallHouse, kP, k2013}, 99, 0.53f},   {{kSmallHouse, kP, k2013}, 100, 0.48f},
        {{kSmallHouse, kP, k2013}, 249, 0.48f},  {{kSmallHouse, kP, k2013}, 250, 0.43f},
        {{kSmallHouse, kL, k2013}, 99, 0.70f},   {{kSmallHouse, kL, k2013}, 100, 0.65f},
        {{kSmallHouse, kL, k2013}, 249, 0.65f},  {{kSmallHouse, kL, k2013}, 250, 0.55f},
        {{kSmallHouse, kP, k2010}, 99, 0.60f},   {{kSmallHouse, kP, k2010}, 100, 0.55f},
        {{kSmallHouse, kP, k2010}, 249, 0.55f},  {{kSmallHouse, kP, k2010}, 250, 0.5f},
        {{kOffice, kP, k2013}, 600, 0.436f},     {{kOffice, kP, k2010}, 1000, 0.4f},
        {{kSportsHall, kL, k2013}, 500, 0.665f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << c.standard.category << " level " << c.standard.level
                                        << " edition " << c.standard.edition << " A " << c.area);
        EXPECT_NEAR(GetHeatLossRequirement(c.standard, c.area), c.expected, 1e-5f);
    }
}

TEST(PassiveCriteriaTest, HeatingAndCoolingLimitsFollowTheClimate) {
    struct Case {
        CPassiveStandard standard;
        float area;
        float meanTemp;
        float expected;
    };
    // Below 6.3 °C the limit rises as the climate gets colder, and faster for a small floor area.
    // At 150 m² one degree adds 23.09 - 20.4 = 2.69, at 300 m² only 17.1 - 15.0 = 2.1. An office
    // of 800 m² gains 29.3 - 21.7 = 7.6 over two degrees.
    const Case heating[] = {
        {{kSmallHouse, kP, k2013}, 150, 6.3f, 20.4f}, {{kSmallHouse, kP, k2013}, 150, 5.3f, 23.09f},
        {{kSmallHouse, kL, k2013}, 150, 4.3f, 46.1f}, {{kSmallHouse, kP, k2013}, 300, 5.3f, 17.1f},
        {{kSmallHouse, kP, k2013}, 300, 8.0f, 15.0f}, {{kOffice, kP, k2013}, 800, 6.3f, 21.7f},
        {{kOffice, kP, k2013}, 800, 4.3f, 29.3f},     {{kOffice, kP, k2013}, 1200, 4.3f, 27.2f},
        {{kOffice, kP, k2013}, 1000, 7.0f, 20.0f},
    };
    for (const Case& c : heating) {
        SCOPED_TRACE(testing::Message() << "category " << c.standard.category << " level " << c.standard.level
                                        << " A " << c.area << " theta " << c.meanTemp);
        EXPECT_NEAR(GetHeatingNeedLimit(c.standard, c.area, c.meanTemp), c.expected, 1e-4f);
    }
    // The zero limits are compared exactly. For the office the limit goes from 0 at 20 °C to 5.6
    // at 24 °C, on average 1.4 per degree, whereas the small house stays at 0 even at 30 °C.
    EXPECT_EQ(GetCoolingNeedLimit({kOffice, kP, k2013}, 20.0f), 0.0f);
    EXPECT_NEAR(GetCoolingNeedLimit({kOffice, kP, k2013}, 24.0f), 5.6f, 1e-5f);
    EXPECT_EQ(GetCoolingNeedLimit({kSmallHouse, kL, k2013}, 30.0f), 0.0f) << "dwellings are never cooled";
}

TEST(PassiveCriteriaTest, HeatLossTotalIsComparedAtTwoDecimalsAndCountsVentilationOnlyIn2010) {
    // The limit is 0.60 for this edition and area. With every other figure at zero the thermal
    // bridges make up the whole total: 0.604 rounds to 0.60 and meets it, 0.606 rounds to 0.61 and
    // does not. Truncating instead of rounding would let both through.
    for (const auto& [bridges, met] : {std::pair{0.604f, true}, std::pair{0.606f, false}}) {
        SCOPED_TRACE(bridges);
        CBuilding house({kSmallHouse, kP, k2010}, 99.0f);
        house.Set(KeyFigures::kThermalBridges, bridges);
        const CVerdictTable result = BuildHeatLossTable(house.inputs);
        EXPECT_EQ(result.met, met);
        // All ten marks follow the one verdict, because only the total is judged and not the
        // separate loss rows.
        EXPECT_EQ(result.table->GetMarks(), std::vector<std::int32_t>(10, met ? 1 : 0));
    }
    // Divided by the 100 m² floor, the walls give 0.2 * 100 / 100 = 0.20, infiltration 10 / 100 =
    // 0.10 and ventilation 30 / 100 = 0.30. The 2013 total is therefore 0.30 and the 2010 total
    // 0.60.
    CBuilding house({kSmallHouse, kP, k2013}, 100.0f);
    house.Set(KeyFigures::kWallU, 0.2f);
    house.Set(KeyFigures::kWallArea, 100.0f);
    house.inputs.infiltrationCoefficient = 10.0f;
    house.inputs.ventilationCoefficient = 30.0f;
    const CVerdictTable in2013 = BuildHeatLossTable(house.inputs);
    EXPECT_EQ(RowOf(*in2013.table, "Varmetapstall ventilasjon"), -1);
    EXPECT_EQ(in2013.table->GetCell(RowOf(*in2013.table, "Totalt varmetapstall"), 1), "0,30");
    // Only the edition changes, so the new row and the higher total come from the edition alone.
    // The limit moves too, to 0.55, and 0.60 exceeds it.
    house.inputs.standard.edition = k2010;
    const CVerdictTable in2010 = BuildHeatLossTable(house.inputs);
    EXPECT_EQ(in2010.table->GetCell(RowOf(*in2010.table, "Varmetapstall ventilasjon"), 1), "0,30");
    EXPECT_EQ(in2010.table->GetCell(RowOf(*in2010.table, "Totalt varmetapstall"), 1), "0,60");
    EXPECT_EQ(in2010.table->GetCell(RowOf(*in2010.table, "Krav varmetapstall"), 1), "0,55");
    EXPECT_FALSE(in2010.met);
}

TEST(PassiveCriteriaTest, EnergyPerformanceCountsTheHeatPumpsElectricityForItsHeat) {
    CBuilding house({kSmallHouse, kP, k2013}, 150.0f);
    // A reference into the inputs, so the cooling energy added further down reaches the second
    // table without being assigned again.
    CBuildingTotals& totals = house.inputs.totals;
    totals.netEnergy[NetEnergyPost::kRoomHeating] = 6000.0f;
    totals.netEnergy[NetEnergyPost::kHeatingCoil] = 1000.0f;
    totals.netEnergy[NetEnergyPost::kTapWater] = 4000.0f;
    totals.netEnergy[NetEnergyPost::kTotal] = 20000.0f;
    // Room heating and coil need 7000 kWh, of which the pump supplies 2000. That heat is replaced
    // by the electricity behind it, 2000 / 3 = 666.7 kWh, which leaves 5666.7 kWh, or 37.8 kWh/m²
    // over 150 m². Tap water stays out of this row, so its 1000 kWh of pump heat must not be
    // subtracted here.
    totals.heatPump[HeatPumpArray::kRoomHeating] = 1500.0f;
    totals.heatPump[HeatPumpArray::kHeatingCoil] = 500.0f;
    totals.heatPump[HeatPumpArray::kTapWater] = 1000.0f;
    totals.heatPump[HeatPumpArray::kElectricity] = 1000.0f;
    totals.heatPumpRatio = 3.0f;
    house.inputs.meanTemp = 7.0f;
    house.inputs.deliveredEnergy = 16000.0f; // 106.67 kWh/m²: equal at one decimal
    const CVerdictTable result = BuildEnergyPerformanceTable(house.inputs);
    const CEvalTable& table = *result.table;
    EXPECT_EQ(table.GetCell(1, 1), "37,8 kWh/m²");
    EXPECT_EQ(table.GetCell(1, 2), "20,4 kWh/m²");
    EXPECT_EQ(table.GetCell(3, 0), "Energibruk el./fossile energibærere");
    EXPECT_EQ(table.GetCell(3, 2), "106,7 kWh/m²");
    // The first mark belongs to the heading row and stays 1 although the verdict is negative; the
    // others judge heating, cooling and energy use. Cooling passes because 0 against a limit of 0
    // counts as met.
    EXPECT_EQ(table.GetMarks(), (std::vector<std::int32_t>{1, 0, 1, 1}));
    EXPECT_FALSE(result.met) << "37.8 is above 20.4";

    totals.netEnergy[NetEnergyPost::kRoomCooling] = 15.0f; // 0.1 kWh/m² against 0
    house.inputs.standard = {kOffice, kP, k2013};
    // For the office, row 3 judges lighting power instead of energy use. The limit is 4.0 W/m²,
    // and 4.04 still meets it because the comparison is made at one decimal.
    house.Set(KeyFigures::kLightingPower, 4.04f);
    const CVerdictTable office = BuildEnergyPerformanceTable(house.inputs);
    EXPECT_EQ(office.table->GetCell(3, 0), "Gjennomsnittlig effektbehov belysning");
    EXPECT_EQ(office.table->GetCell(3, 2), "4,0 W/m²");
    EXPECT_EQ(office.table->GetMarks(), (std::vector<std::int32_t>{1, 0, 0, 1})) << "37.8 is above 27.2 too";
}

TEST(PassiveCriteriaTest, ComponentRequirementsByLevelCategoryAndRehabilitation) {
    // The efficiency is compared in whole per cent: 79.6 rounds to 80 and passes, 79.4 rounds to
    // 79 and fails. The figures left at zero pass, so recovery alone decides the verdict.
    for (const auto& [recovery, met] : {std::pair{79.6f, true}, std::pair{79.4f, false}}) {
        SCOPED_TRACE(recovery);
        CBuilding house({kSmallHouse, kP, k2013}, 150.0f);
        house.Set(KeyFigures::kRecoveryEfficiency, recovery);
        const CVerdictTable result = BuildComponentTable(house.inputs);
        EXPECT_EQ(result.met, met);
        EXPECT_EQ(result.table->GetRows(), 5) << "no windows: no window row";
    }
    EXPECT_NEAR(GetHeatRecoveryRequirement({kOffice, kP, k2013}, 30.0f), 77.0f, 1e-5f);
    EXPECT_NEAR(GetThermalBridgeRequirement({kSmallHouse, kL, k2010}), 0.04f, 1e-6f);
    EXPECT_NEAR(GetLeakageRequirement({kSmallHouse, kL, k2010}), 1.0f, 1e-6f);
    EXPECT_NEAR(GetLeakageRequirement({kOffice, kL, k2013}), 1.5f, 1e-6f);

    struct Case {
        CPassiveStandard standard;
        int rehabilitation;
        bool extraRow;
        bool met;
    };
    // Rehabilitation lifts the thermal bridge requirement only under the 2013 edition, for
    // dwellings and offices alike. The 2010 case shows that the flag alone is not enough, and the
    // last case that 0.05 fails without it.
    const Case bridges[] = {{{kOffice, kP, k2013}, 1, true, true},
                            {{kSmallHouse, kP, k2013}, 1, true, true},
                            {{kSmallHouse, kP, k2010}, 1, false, false},
                            {{kOffice, kP, k2013}, 0, false, false}};
    for (const Case& c : bridges) {
        SCOPED_TRACE(testing::Message() << "category " << c.standard.category << " edition "
                                        << c.standard.edition << " rehabilitation " << c.rehabilitation);
        CBuilding building(c.standard, 150.0f);
        building.Set(KeyFigures::kThermalBridges, 0.05f);
        // Recovery and window values are chosen to pass, so the thermal bridge value decides both
        // the row's mark and the whole verdict. The window area also brings in the window row,
        // which moves the bridge row to 2.
        building.Set(KeyFigures::kRecoveryEfficiency, 85.0f);
        building.Set(KeyFigures::kWindowDoorArea, 20.0f);
        building.Set(KeyFigures::kWindowDoorU, 0.8f);
        building.inputs.rehabilitation = c.rehabilitation;
        const CVerdictTable result = BuildComponentTable(building.inputs);
        EXPECT_EQ(result.met, c.met);
        const int bridgeRow = RowOf(*result.table, "Normalisert kuldebroverdi [W/m²K]");
        // This asserts rather than expects because the checks below index the table with this row,
        // and a missing label would hand them -1.
        ASSERT_EQ(bridgeRow, 2) << "after the window row";
        EXPECT_EQ(result.table->GetMark(bridgeRow), c.met ? 1 : 0);
        EXPECT_EQ(result.table->GetRows(), c.extraRow ? 7 : 6);
        if (c.extraRow) {
            EXPECT_EQ(result.table->GetCell(bridgeRow + 1, 1), "-");
        }
    }
}

TEST(PassiveCriteriaTest, WithoutFloorAreaThePerAreaValuesAreZeroAndNotMet) {
    CBuilding empty({kSmallHouse, kP, k2013}, 0.0f);
    // Energy without floor area would make the per-area value infinite. The tables show 0 instead
    // and still refuse the verdict, since a plain comparison would accept 0.00 as below the limit.
    empty.inputs.totals.netEnergy[NetEnergyPost::kRoomHeating] = 1000.0f;
    const CVerdictTable heatLoss = BuildHeatLossTable(empty.inputs);
    EXPECT_FALSE(heatLoss.met);
    EXPECT_EQ(heatLoss.table->GetCell(RowOf(*heatLoss.table, "Totalt varmetapstall"), 1), "0,00");
    const CVerdictTable energy = BuildEnergyPerformanceTable(empty.inputs);
    EXPECT_FALSE(energy.met);
    EXPECT_EQ(energy.table->GetCell(1, 1), "0,0 kWh/m²");
}

TEST(PassiveCriteriaTest, SummaryNamesTheStandardAndCarriesEachVerdict) {
    const CVerdicts some{.heatLoss = true, .energyPerformance = false, .components = true, .airFlows = true};
    const auto table = BuildSummaryTable({kSmallHouse, kL, k2010}, some);
    EXPECT_EQ(table->GetCell(0, 0), "Evaluering mot NS 3700:2010");
    EXPECT_EQ(table->GetCell(4, 1),
              "Luftmengdene tilfredsstiller minstekrav gitt i NS3700:2010 (tabell A.1)");
    EXPECT_EQ(table->GetCell(5, 1), "Bygningen tilfredsstiller ikke alle krav til lavenergihus");
    // Rows 1 to 4 carry the four verdicts in the order heat loss, energy, components, air flows.
    // The heading and the last row both carry the overall result, so the single failed verdict
    // turns both to 0.
    EXPECT_EQ(table->GetMarks(), (std::vector<std::int32_t>{0, 1, 0, 1, 1, 0}));
    const CVerdicts all{.heatLoss = true, .energyPerformance = true, .components = true, .airFlows = true};
    // The edition is 2010 here as well, but for an office the heading names NS 3701 without a
    // year.
    const auto office = BuildSummaryTable({kOffice, kP, k2010}, all);
    EXPECT_EQ(office->GetCell(0, 0), "Evaluering mot NS 3701");
    EXPECT_EQ(office->GetCell(5, 1), "Bygningen tilfredsstiller alle krav til passivhus");
    EXPECT_EQ(office->GetMark(0), 1);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
