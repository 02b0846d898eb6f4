// Delivered energy, CO2 and cost of the energy supply from a year run's building totals: the carriers'
// formula, the extract-air heat pump, the solar electricity, the report items and the figures the
// normative runs ask for, checked against sums worked out here.
#include "model/ZoneReportDoubles.h"
#include "services/Energy.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

namespace {

using namespace NetEnergyPost;

// Holds a supply with its default carriers and a run with known totals. Tests change a carrier in
// two steps: Edit copies it into `edited`, and Apply writes that copy back.
struct CDeliveredFixture {
    CEnergy energy;
    zone_report::CTestReportRun run;
    // A second name for the run's own totals, so changes made here reach the tables created from
    // `run`. It has to be declared after `run`, which it refers to.
    CBuildingTotals& totals = run.totals;

    CDeliveredFixture() {
        // Room heating comes first, the heating coil second and tap water third. The tests that
        // fill the tenth value give it the sum of the others; here it stays 0.
        totals.netEnergy = {8000, 3000, 2500, 700, 300, 1500, 2000, 900, 600, 0};
        totals.heatedFloorArea = 100.0f;
    }
    // Changes made through the returned reference touch only the copy and have no effect until
    // Apply. Each call overwrites the copy, so one carrier must be applied before the next is
    // edited.
    CCarrierValues& Edit(int c) {
        edited = energy.GetCarrier(c);
        return edited;
    }
    // Takes the index on its own and does not remember which carrier was copied, so it must be
    // given the index last passed to Edit.
    void Apply(int c) { energy.SetCarrier(c, edited); }
    std::string Cell(const CTable& table, int row, int column) const { return table.GetCell(row, column); }

    CCarrierValues edited;
};

// The expected sum when electricity covers every purpose in full. Heating and cooling needs are
// divided by their efficiency or cooling factor; fans, pumps, lighting and equipment count one to
// one. Doubles keep the reference more exact than the floats under test.
double ElectricityAlone(const CCarrierValues& el, const CNetEnergy& n) {
    return n[kRoomHeating] / static_cast<double>(el.roomHeating) +
           n[kTapWater] / static_cast<double>(el.tapWater) +
           n[kHeatingCoil] / static_cast<double>(el.heatingCoil) +
           n[kCoolingCoil] / static_cast<double>(el.coolingCoil) +
           n[kRoomCooling] / static_cast<double>(el.roomCooling) + n[kFans] + n[kPumps] + n[kLighting] +
           n[kEquipment];
}

TEST(EnergyDelivered, ElectricityAloneCarriesAllDeliveredEnergyInRowOneA) {
    CDeliveredFixture f;
    const CCarrierValues& el = f.energy.GetCarrier(Carrier::kElectricity);
    const double expected = ElectricityAlone(el, f.totals.netEnergy);
    // The supply starts with electricity as its only carrier in use, so no setup is needed before
    // this.
    EXPECT_NEAR(f.energy.GetCarrierDeliveredEnergy(Carrier::kElectricity, f.totals.netEnergy), expected,
                0.01);
    const auto rows = f.energy.GetDeliveredRows(f.totals);
    EXPECT_NEAR(rows[0], expected, 0.01);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // Compared exactly, since an unused carrier must add nothing at all, not merely something
        // small.
        EXPECT_EQ(rows[r], 0.0f);
    }
}

TEST(EnergyDelivered, GasCoveringElectricitySpecificUseIsDividedByItsHeatingEfficiency) {
    CDeliveredFixture f;
    f.Edit(Carrier::kGas) = CCarrierValues(f.energy.GetCarrier(Carrier::kGas));
    f.edited.used = 1;
    // The shares are in percent, in the order room heating, tap water, heating coil, cooling coil,
    // room cooling, electricity-specific. Tap water is second here but third in the net energy, so
    // the two arrays cannot be indexed alike.
    f.edited.coverage = {0, 0, 0, 0, 0, 20};
    f.Apply(Carrier::kGas);
    // Electricity gives up the 20 % that gas takes, which keeps the shares of this purpose at 100
    // % in all.
    f.Edit(Carrier::kElectricity).coverage[Coverage::kElSpecific] = 80.0f;
    f.Apply(Carrier::kElectricity);
    const auto& n = f.totals.netEnergy;
    const double elSpecific = n[kFans] + n[kPumps] + n[kLighting] + n[kEquipment];
    const float gasEfficiency = f.energy.GetCarrier(Carrier::kGas).roomHeating;
    const auto rows = f.energy.GetDeliveredRows(f.totals);
    EXPECT_NEAR(rows[4], 0.2 * elSpecific / gasEfficiency, 0.01); // "3   Gass"
    // Electricity-specific use is not divided by any efficiency, so electricity's row falls by
    // exactly the net energy moved to gas, while the gas row rises by more or less than that
    // depending on its efficiency.
    EXPECT_NEAR(rows[0], ElectricityAlone(f.energy.GetCarrier(0), n) - 0.2 * elSpecific, 0.01);
}

// Its electricity shows in row 1b of all three tables though the heat-pump carrier is unused.
TEST(EnergyDelivered, ExtractAirHeatPumpTakesItsShareAndShowsInRowOneB) {
    CDeliveredFixture f;
    f.totals.heatPump[HeatPumpArray::kElectricity] = 400.0f;
    // kStage2 is an offset added to the index of a first-stage value, so the second stage has its
    // own electricity: 400 + 100 = 500 kWh.
    f.totals.heatPump[HeatPumpArray::kElectricity + HeatPumpArray::kStage2] = 100.0f;
    // Another order again: room heating, heating coil, tap water, and as fractions instead of
    // percent.
    f.totals.heatPumpShare = {0.5f, 0.25f, 0.2f};
    // The heat pump's heat comes off the needs before the carriers divide them. Room heating falls
    // from 8000 to 4000, the coil from 3000 to 2250 and tap water from 2500 to 2000.
    CNetEnergy reduced = f.totals.netEnergy;
    reduced[kRoomHeating] *= 0.5f;
    reduced[kHeatingCoil] *= 0.75f;
    reduced[kTapWater] *= 0.8f;
    const auto rows = f.energy.GetDeliveredRows(f.totals);
    EXPECT_NEAR(rows[0], ElectricityAlone(f.energy.GetCarrier(0), reduced), 0.01);
    EXPECT_FLOAT_EQ(rows[1], 500.0f);
    // The header takes row 0, so a delivered row r stands in table row r + 1, and row 1b, index 1,
    // in table row 2.
    EXPECT_EQ(f.Cell(*f.energy.CreateDeliveredEnergyTable(f.run, 0), 2, 1), "500 kWh");
    EXPECT_EQ(f.Cell(*f.energy.CreateCO2Table(f.run), 2, 1), "65 kg");   // × 130 g/kWh of electricity
    EXPECT_EQ(f.Cell(*f.energy.CreateCostTable(f.run), 2, 1), "400 kr"); // × 0.8 kr/kWh of the heat pump

    // Its heat joins the heat-pump row of the coverage table: 8000 × 0.5 / 100 m².
    const auto coverage = f.energy.CreateCoverageTable(f.run);
    EXPECT_EQ(f.Cell(*coverage, 6, 0), "Varmepumpe");
    EXPECT_EQ(f.Cell(*coverage, 6, 1), "40,0 kWh/m²");
    EXPECT_EQ(f.Cell(*coverage, 1, 1), "40,0 kWh/m²"); // electricity covers the rest
    // The total row adds the carrier's 40 and the heat pump's 40, which gives back the full need
    // of 8000 ÷ 100 m².
    EXPECT_EQ(f.Cell(*coverage, 9, 1), "80,0 kWh/m²");
}

TEST(EnergyDelivered, TablesChargeRowsWithFactorsAndPricesAndCreditTheSolarElectricity) {
    CDeliveredFixture f;
    // The only need is 1000 kWh that electricity delivers one to one, so the figures below follow
    // from prices, factors and the solar credit alone.
    f.totals.netEnergy = {0, 0, 0, 0, 0, 1000, 0, 0, 0, 1000};
    f.totals.solarUsed = 200.0f;
    f.totals.solarExported = 50.0f;
    f.totals.exportPrice = 0.4f;
    const auto delivered = f.energy.CreateDeliveredEnergyTable(f.run, 0);
    EXPECT_EQ(delivered->GetTitle(), "Levert energi til bygningen (beregnet)");
    // The header, eight rows 1a to 6, own use of solar electricity, the total, the export and the
    // net sum.
    ASSERT_EQ(delivered->GetRows(), 13);
    const std::vector<std::vector<std::string>> expected{
        {"Energivare", "Levert energi", "Spesifikk levert energi"},
        {"1a Direkte el.", "1000 kWh", "10,0 kWh/m²"},
        {"7. Solstrøm til egenbruk", "-200 kWh", "-2,0 kWh/m²"},
        {"Totalt levert energi, sum 1-7", "800 kWh", "8,0 kWh/m²"},
        {"Solstrøm til eksport", "-50 kWh", "-0,5 kWh/m²"},
        {"Netto levert energi", "750 kWh", "7,5 kWh/m²"}};
    // Pairs each expected line with its table row. Rows 2 to 8 belong to the other carriers and
    // are not compared.
    for (const auto& [row, cells] :
         {std::pair{0, expected[0]}, std::pair{1, expected[1]}, std::pair{9, expected[2]},
          std::pair{10, expected[3]}, std::pair{11, expected[4]}, std::pair{12, expected[5]}}) {
        SCOPED_TRACE(row);
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(f.Cell(*delivered, row, column), cells[static_cast<std::size_t>(column)]);
        }
    }
    const auto co2 = f.energy.CreateCO2Table(f.run);
    EXPECT_EQ(co2->GetTitle(), "Årlige utslipp av CO2");
    EXPECT_EQ(f.Cell(*co2, 1, 1), "130 kg");
    EXPECT_EQ(f.Cell(*co2, 10, 1), "104 kg"); // 130 − 200 × 0.13
    EXPECT_EQ(f.Cell(*co2, 12, 0), "Netto CO2-utslipp");
    // The export is credited with electricity's factor: 50 × 0.13 = 6.5 kg. That leaves 97.5 kg,
    // or 0.975 kg/m², shown as "1,0".
    EXPECT_EQ(f.Cell(*co2, 12, 2), "1,0 kg/m²"); // 104 − 6.5
    const auto cost = f.energy.CreateCostTable(f.run);
    EXPECT_EQ(cost->GetTitle(), "Kostnad kjøpt energi");
    EXPECT_EQ(f.Cell(*cost, 10, 1), "640 kr"); // 800 − 200 × 0.8
    // 50 kWh × 0.4 kr. At electricity's own price of 0.8 the credit would have been 40 kr.
    EXPECT_EQ(f.Cell(*cost, 11, 1), "-20 kr"); // export at its own price
    EXPECT_EQ(f.Cell(*cost, 12, 1), "620 kr");

    // The passive-house evaluation names its standard: NS 3700 for dwellings.
    EXPECT_EQ(f.energy.CreateDeliveredEnergyTable(f.run, 1)->GetTitle(),
              "Levert energi til bygningen (NS 3700)");

    // Without floor area the specific values are 0.
    f.totals.heatedFloorArea = 0.0f;
    EXPECT_EQ(f.Cell(*f.energy.CreateDeliveredEnergyTable(f.run, 0), 1, 2), "0,0 kWh/m²");
}

// Without panels the solar rows credit nothing: 0, not "-0", in all three tables.
TEST(EnergyDelivered, WithoutPanelsTheSolarRowsShowAnUnsignedZero) {
    CDeliveredFixture f;
    // The solar rows show their amounts with the sign turned. Negating a float 0 gives a negative
    // zero, which printf formats would print as "-0".
    struct Case {
        const char* what;
        std::unique_ptr<CTable> table;
        const char* value;
        const char* perArea;
    };
    const Case cases[] = {
        {"delivered energy", f.energy.CreateDeliveredEnergyTable(f.run, 0), "0 kWh", "0,0 kWh/m²"},
        {"CO2", f.energy.CreateCO2Table(f.run), "0 kg", "0,0 kg/m²"},
        {"cost", f.energy.CreateCostTable(f.run), "0 kr", "0,0 kr/m²"},
    };
    // Taken by reference because a Case owns its table through a unique_ptr and cannot be copied.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const int row : {9, 11}) { // "7. Solstrøm til egenbruk", "Solstrøm til eksport"
            SCOPED_TRACE(f.Cell(*c.table, row, 0));
            EXPECT_EQ(f.Cell(*c.table, row, 1), c.value);
            EXPECT_EQ(f.Cell(*c.table, row, 2), c.perArea);
        }
    }
}

TEST(EnergyDelivered, PieSetsTheSolarElectricityAgainstOneAThenOneBThenOneC) {
    CDeliveredFixture f;
    // 400 kWh of tap water and 1000 kWh of electricity-specific use, which become rows 1c and 1a
    // once the carriers are set up below.
    f.totals.netEnergy = {0, 0, 400, 0, 0, 1000, 0, 0, 0, 1400};
    f.totals.heatPump[HeatPumpArray::kElectricity] = 300.0f;
    // Solar heat takes over tap water in full, so electricity's share goes to 0; otherwise the
    // need would be covered twice.
    f.Edit(Carrier::kElectricity).coverage[Coverage::kTapWater] = 0.0f;
    f.Apply(Carrier::kElectricity);
    f.Edit(Carrier::kSolar).used = 1;
    f.edited.coverage = {0, 100, 0, 0, 0, 0};
    // One kWh of electricity gives 40 kWh of solar heat, so 400 kWh of tap water costs 10 kWh in
    // row 1c.
    f.edited.tapWater = 40.0f;
    f.Apply(Carrier::kSolar);
    f.totals.solarUsed = 1200.0f;
    const auto pie = f.energy.CreateDeliveredEnergyPie(f.run);
    EXPECT_EQ(pie->GetTitle(), "Levert energi til bygningen (beregnet)");
    // The 1200 kWh of solar electricity first use up all 1000 of row 1a, and the remaining 200
    // bring 1b from 300 down to 100. Nothing is left for 1c, which keeps its 10, and the total is
    // 110.
    EXPECT_EQ(pie->GetLegendValues(),
              (std::vector<std::string>{"0 kWh", "100 kWh", "10 kWh", "0 kWh", "0 kWh", "0 kWh", "0 kWh",
                                        "0 kWh", "110 kWh"}));
    // One slice fewer than there are legend values, since the last legend line is the total.
    ASSERT_EQ(pie->GetSlices().size(), 8u);
    EXPECT_FLOAT_EQ(pie->GetSlices()[1]->GetShare(), 100.0f / 110.0f);
    EXPECT_EQ(pie->GetSlices()[0]->GetColour(), RGB(0, 0, 255));
    EXPECT_EQ(pie->GetLegendTexts().back(), "Totalt levert energi, sum 1-7");
    // The table shows the solar electricity as one row of its own.
    EXPECT_EQ(f.Cell(*f.energy.CreateDeliveredEnergyTable(f.run, 0), 1, 1), "1000 kWh");
    EXPECT_EQ(f.Cell(*f.energy.CreateDeliveredEnergyTable(f.run, 0), 9, 1), "-1200 kWh");
}

TEST(EnergyDelivered, HeatingGradeShareStopsBelowAHundred) {
    struct Case {
        int carrier;
        int scale;
        float share;
    };
    for (const Case& c : {Case{Carrier::kElectricity, 1, 99.99f}, Case{Carrier::kDistrictHeating, 2, 20.0f},
                          Case{Carrier::kDistrictHeating, 1, 30.0f}, Case{Carrier::kBioFuel, 1, 0.0f}}) {
        SCOPED_TRACE(c.carrier);
        CDeliveredFixture f;
        // The default carrier is switched off first, so that the one under test is alone. In the
        // first case that is electricity itself, and the edit after this switches it on again.
        f.Edit(Carrier::kElectricity).used = 0;
        f.Apply(Carrier::kElectricity);
        f.Edit(c.carrier).used = 1;
        f.edited.coverage = {100, 100, 100, 100, 100, 100};
        f.Apply(c.carrier);
        // Full electric coverage gives 99.99 and not 100. District heating counts only in part, 30
        // or 20 depending on the scale, and bio fuel not at all.
        EXPECT_NEAR(f.energy.GetHeatingGradeShare(f.totals, c.scale), c.share, 0.001f);
    }
    CDeliveredFixture none;
    // With every need at 0 there is nothing to take a share of, and the answer must be 0 and not
    // the result of 0 ÷ 0.
    none.totals.netEnergy.fill(0.0f);
    EXPECT_EQ(none.energy.GetHeatingGradeShare(none.totals, 1), 0.0f);
}

TEST(EnergyDelivered, MeanCoolingFactorAndMeanHeatingEfficiency) {
    CDeliveredFixture f;
    f.Edit(Carrier::kElectricity).roomCooling = 2.0f;
    f.edited.coolingCoil = 4.0f;
    f.edited.roomHeating = 0.5f;
    f.edited.tapWater = 1.0f;
    f.edited.heatingCoil = 0.8f;
    f.Apply(Carrier::kElectricity);
    // Without any cooling need there are no weights, so the plain mean is used: (2 + 4) ÷ 2 = 3.
    EXPECT_FLOAT_EQ(f.energy.GetMeanCoolingFactor(0.0f, 0.0f), 3.0f);
    // The needs weight the factors themselves, room cooling first: (1 × 2 + 3 × 4) ÷ 4 = 3.5. Need
    // over electricity used would instead give 4 ÷ (1/2 + 3/4) = 3.2.
    EXPECT_FLOAT_EQ(f.energy.GetMeanCoolingFactor(1.0f, 3.0f), 3.5f);
    // 3 kWh of need cost 1/0.5 + 1/1 + 1/0.8 kWh.
    EXPECT_FLOAT_EQ(f.energy.GetMeanHeatingEfficiency(nullptr, 1.0f, 1.0f, 1.0f), 3.0f / 4.25f);
    // Half of the room heating from a heat pump of ratio 3: its mean becomes 1.75.
    f.totals.heatPump[HeatPumpArray::kElectricity] = 1.0f;
    // The ratio is averaged in by share of the heat: 0.5 × 3 + 0.5 × 0.5 = 1.75.
    f.totals.heatPumpRatio = 3.0f;
    f.totals.heatPumpShare = {0.5f, 0.0f, 0.0f};
    EXPECT_FLOAT_EQ(f.energy.GetMeanHeatingEfficiency(&f.totals, 1.0f, 0.0f, 0.0f), 1.75f);
    // A null pointer for the totals leaves the heat pump out, so the same need meets electricity's
    // 0.5 alone.
    EXPECT_FLOAT_EQ(f.energy.GetMeanHeatingEfficiency(nullptr, 1.0f, 0.0f, 0.0f), 0.5f);
    // Electricity covers everything here, so its own figure equals the mean over all carriers.
    EXPECT_FLOAT_EQ(f.energy.GetCarrierHeatingEfficiency(Carrier::kElectricity, 1.0f, 1.0f, 1.0f),
                    3.0f / 4.25f);
}

TEST(EnergyDelivered, ElectricFactorsCountElectricityHeatPumpAndSolarThermal) {
    CDeliveredFixture f;
    // The factors are read after this call, and it is made again below once the carriers have
    // changed.
    f.energy.PrepareEfficiencies();
    const CCarrierValues& el = f.energy.GetCarrier(Carrier::kElectricity);
    // The factor is the electricity used per kWh of need, the carrier's share divided by its
    // efficiency.
    EXPECT_FLOAT_EQ(f.energy.GetElFactorRoomHeating(), 1.0f / el.roomHeating);
    EXPECT_FLOAT_EQ(f.energy.GetElFactorTapWater(), 1.0f / el.tapWater);
    EXPECT_FLOAT_EQ(f.energy.GetElFactorRoomCooling(), 0.4f);
    f.Edit(Carrier::kElectricity).coverage = {50, 100, 100, 100, 0, 100};
    f.Apply(Carrier::kElectricity);
    // Both carriers get a quarter of the room heating at 2.5, which would add 0.25 ÷ 2.5 = 0.1
    // each. Oil is there to show that only the heat pump's part is counted.
    for (const int c : {Carrier::kHeatPump, Carrier::kOil}) {
        f.Edit(c).used = 1;
        f.edited.roomHeating = 2.5f;
        f.edited.coverage = {25, 0, 0, 0, 0, 0};
        f.Apply(c);
    }
    f.energy.PrepareEfficiencies();
    EXPECT_FLOAT_EQ(f.energy.GetElFactorRoomHeating(), 0.5f / el.roomHeating + 0.1f);
    // Electricity's share of room cooling is now 0 and no other carrier has one. The cooling coil
    // is still covered in full and keeps 1 ÷ 2.5 = 0.4.
    EXPECT_FLOAT_EQ(f.energy.GetElFactorRoomCooling(), 0.0f);
    EXPECT_FLOAT_EQ(f.energy.GetElFactorCoolingCoil(), 0.4f);
}

// Shares of 0 on efficiencies of 0, no floor area and no carrier at all leave every cell finite.
TEST(EnergyDelivered, ZeroDivisorsNeverShowAsInfinityOrNaN) {
    CDeliveredFixture f;
    f.totals.heatedFloorArea = 0.0f;
    // Gives the heat pump electricity although the shares of heat it covers are 0, so its row is
    // filled without any heat behind it.
    f.totals.heatPump[HeatPumpArray::kElectricity] = 10.0f;
    for (int c = 0; c < Carrier::kCount; ++c) {
        // Gas stays unused, so the tables meet both used and unused carriers with zero
        // efficiencies.
        f.Edit(c).used = c == Carrier::kGas ? 0 : 1;
        f.edited.roomHeating = f.edited.tapWater = f.edited.heatingCoil = 0.0f;
        f.edited.roomCooling = f.edited.coolingCoil = 0.0f;
        // Clears every share, which turns share ÷ efficiency into 0 ÷ 0. That is NaN in floating
        // point, and it would spread through every sum it enters.
        f.edited.coverage = {};
        f.Apply(c);
    }
    std::vector<std::unique_ptr<CTable>> tables;
    tables.push_back(f.energy.CreateDeliveredEnergyTable(f.run, 0));
    tables.push_back(f.energy.CreateCO2Table(f.run));
    tables.push_back(f.energy.CreateCostTable(f.run));
    tables.push_back(f.energy.CreateCoverageTable(f.run));
    tables.push_back(f.energy.CreateInputTable());
    for (const auto& table : tables) {
        for (int r = 0; r < table->GetRows(); ++r) {
            for (int c = 0; c < table->GetColumns(); ++c) {
                const std::string& cell = table->GetCell(r, c);
                // The cells hold finished text, so a bad number can only be found by the words
                // printf writes for it.
                EXPECT_EQ(cell.find("inf"), std::string::npos) << cell;
                EXPECT_EQ(cell.find("nan"), std::string::npos) << cell;
            }
        }
    }
    const auto pie = f.energy.CreateDeliveredEnergyPie(f.run);
    for (const std::string& value : pie->GetLegendValues()) {
        EXPECT_EQ(value.find("nan"), std::string::npos);
    }
    EXPECT_TRUE(std::isfinite(f.energy.GetMeanHeatingEfficiency(&f.totals, 1.0f, 1.0f, 1.0f)));
    EXPECT_TRUE(std::isfinite(f.energy.GetMeanCoolingFactor(0.0f, 0.0f)));
    // Empty totals have no heating need to divide by, and the share is then 0.
    EXPECT_EQ(f.energy.GetNonFossilHeatShare(CBuildingTotals{}), 0.0f);
    f.energy.PrepareEfficiencies();
    // A share of 0 on an efficiency of 0 gives a factor of 0.
    EXPECT_EQ(f.energy.GetElFactorRoomHeating(), 0.0f);
}

TEST(EnergyDelivered, InputTableListsTheUsedCarriers) {
    CDeliveredFixture f;
    f.Edit(Carrier::kHeatPump).used = 1;
    f.Apply(Carrier::kHeatPump);
    const auto table = f.energy.CreateInputTable();
    EXPECT_EQ(table->GetTitle(), "Inndata energiforsyning");
    // The header and one row for each carrier in use; the unused carriers have no row.
    ASSERT_EQ(table->GetRows(), 3);
    EXPECT_EQ(f.Cell(*table, 1, 0), "1a Direkte el.");
    EXPECT_EQ(f.Cell(*table, 2, 0), "1b El. til varmepumpesystem");
    // All of a carrier's values stand in one cell, separated by line breaks, and are compared as
    // one text, so the order, the decimals and the spacing all count.
    EXPECT_EQ(
        f.Cell(*table, 1, 1),
        "Systemvirkningsgrad romoppv.: 0,81\nSystemvirkningsgrad varmtvann: 0,98\nSystemvirkningsgrad "
        "varmebatterier: 0,88\nKjølefaktor romkjøling: 2,50\nKjølefaktor kjølebatterier: 2,50\nEnergipris: "
        "0,80 kr/kWh\nCO2-utslipp: 130 g/kWh\nAndel romoppvarming: 100,0%\nAndel oppv. tappevann: "
        "100,0%\nAndel varmebatteri: 100,0 %\nAndel kjølebatteri: 100,0 %\nAndel romkjøling: 100,0 %\nAndel "
        "el. spesifikt: 100,0 %");
}

// The energy label's groups, the profitability run's sums and the passive house's total.
TEST(EnergyDelivered, FiguresOfTheNormativeRuns) {
    CDeliveredFixture f;
    // 1000 kWh of room heating and 500 of electricity-specific use. Electricity delivers half the
    // heating at efficiency 1, so 500 + 500 = 1000 kWh; bio fuel delivers the other half at 0.5,
    // which also takes 1000 kWh.
    f.totals.netEnergy = {1000, 0, 0, 0, 0, 500, 0, 0, 0, 1500};
    f.Edit(Carrier::kElectricity).roomHeating = 1.0f;
    f.edited.coverage = {50, 100, 100, 100, 100, 100};
    f.Apply(Carrier::kElectricity);
    f.Edit(Carrier::kBioFuel).used = 1;
    f.edited.roomHeating = 0.5f;
    f.edited.coverage = {50, 0, 0, 0, 0, 0};
    f.Apply(Carrier::kBioFuel);
    f.totals.solarUsed = 100.0f;
    f.totals.solarExported = 20.0f;
    f.totals.exportPrice = 0.5f;

    std::array<float, 7> groups{};
    f.energy.CalcDeliveredEnergyByCarrier(f.totals, groups);
    // Electricity is reduced by the 100 kWh of solar electricity used in the building, but not by
    // the export. Bio fuel has slot 4, and the last slot is the sum.
    EXPECT_EQ(groups, (std::array<float, 7>{900, 0, 0, 0, 1000, 0, 1900}));
    std::array<float, 7> co2{};
    f.energy.CalcCO2ByCarrier(f.totals, true, co2);
    // The solar electricity is credited at electricity's own factor: 130 − 13 = 117 kg. Bio fuel
    // adds 30, which makes 147 kg in all.
    EXPECT_FLOAT_EQ(co2[0], 1000 * 0.13f - 100 * 0.13f);
    EXPECT_FLOAT_EQ(co2[4], 30.0f);
    EXPECT_FLOAT_EQ(co2[6], co2[0] + co2[4]);
    float total = 0;
    float heating = 0;
    f.energy.CalcDeliveredTotals(f.totals, total, heating);
    EXPECT_FLOAT_EQ(total, 1900.0f);
    // 500 kWh of electricity and 1000 of bio fuel go to heating. The solar credit lowers the total
    // but not this part.
    EXPECT_FLOAT_EQ(heating, 1500.0f);
    // This total equals electricity's 1000 less the 100 of own solar use; the 1000 kWh of bio fuel
    // are not in it.
    EXPECT_FLOAT_EQ(f.energy.GetTotalDeliveredEnergy(f.totals), 900.0f);
    float cost = 0;
    float emission = 0;
    // Overwrites `total`, which still holds 1900 from the call above. Here the export is taken off
    // as well: 1900 − 20 = 1880.
    f.energy.CalcEnergyCostAndCO2(total, cost, emission, f.totals);
    EXPECT_FLOAT_EQ(total, 1880.0f);
    // 800 for electricity and 650 for bio fuel, less 80 for solar electricity at the purchase
    // price and 10 for the export at its own price: 1360 kr.
    EXPECT_FLOAT_EQ(cost, 1000 * 0.8f + 1000 * 0.65f - 100 * 0.8f - 20 * 0.5f);
    // Measured on the heat needed and not on the energy delivered: bio fuel covers 500 of 1000
    // kWh. By delivered energy it would be 1000 of 1500.
    EXPECT_FLOAT_EQ(f.energy.GetNonFossilHeatShare(f.totals), 50.0f);
    EXPECT_FALSE(f.energy.UsesFossilFuel(f.totals.netEnergy));
    EXPECT_TRUE(f.energy.IsOilExceeded(f.totals.netEnergy));
}

// Unused carriers take fixed efficiencies; the extract-air heat pump takes its part of the shares.
TEST(EnergyDelivered, CertificateCarrierBlock) {
    CDeliveredFixture f;
    f.totals.netEnergy = {600, 400, 1000, 0, 0, 0, 0, 0, 0, 2000};
    f.Edit(Carrier::kElectricity).roomHeating = f.edited.heatingCoil = 1.0f;
    f.edited.coverage = {50, 100, 100, 100, 100, 100};
    f.Apply(Carrier::kElectricity);
    f.Edit(Carrier::kOil).used = 1;
    f.edited.coverage = {50, 0, 0, 0, 0, 0};
    f.Apply(Carrier::kOil);
    std::array<float, 24> values{};
    f.energy.FillCertificateCarrierValues(f.totals, values);
    EXPECT_FLOAT_EQ(values[0], 0.7f); // (50 × 600 + 100 × 400) ÷ (1000 × 100)
    // Electricity's share of tap water, kept apart from the heating share in slot 0, which joins
    // room heating and the heating coil.
    EXPECT_FLOAT_EQ(values[3], 1.0f);
    EXPECT_FLOAT_EQ(values[7], 2.1f);
    EXPECT_FLOAT_EQ(values[8], 9.0f);
    // Oil covers half of the room heating and nothing of the coil: 50 × 600 ÷ (1000 × 100) = 0.3.
    // Together with electricity's 0.7 that is the whole heating need.
    EXPECT_FLOAT_EQ(values[9], 0.3f);
    EXPECT_FLOAT_EQ(values[11], f.energy.GetCarrier(Carrier::kOil).roomHeating);
    EXPECT_FLOAT_EQ(values[14], 0.85f);

    f.totals.heatPump[HeatPumpArray::kElectricity] = 1.0f;
    // Half of the room heating, nothing of the coil and 0.4 of the tap water.
    f.totals.heatPumpShare = {0.5f, 0.0f, 0.4f};
    f.totals.heatPumpRatio = 3.0f;
    f.energy.FillCertificateCarrierValues(f.totals, values);
    // q = 0.5 × 600 ÷ 1000; the reduced needs: 300 and 400.
    EXPECT_FLOAT_EQ(values[0], (50 * 300 + 100 * 400) / (700.0f * 100) * 0.7f);
    EXPECT_FLOAT_EQ(values[1], 0.3f);
    EXPECT_FLOAT_EQ(values[4], 0.4f);
    // Electricity covered all the tap water before; the heat pump takes 0.4 of it and leaves 0.6.
    EXPECT_FLOAT_EQ(values[3], 0.6f);
    EXPECT_FLOAT_EQ(values[7], 3.0f * 0.3f); // the unused carrier's share is 0

    // No heating need: shares 0, never NaN.
    f.totals = CBuildingTotals{};
    // The array still holds the figures of the previous call, so the 0 below also shows that old
    // values are overwritten when there is no need.
    f.energy.FillCertificateCarrierValues(f.totals, values);
    EXPECT_EQ(values[0], 0.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
