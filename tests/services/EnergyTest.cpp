// The energy supply's inputs: defaults, validation, copies and measures.
#include "ServicesTestSupport.h"

#include "model/ElementType.h"
#include "model/ValidationMessages.h"
#include "services/Energy.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

using namespace services_test;

namespace {

// Gives each test a project with a newly created supply, still at its defaults, so a test only has
// to set what it is about.
struct CEnergyFixture : CServicesFixture {
    CEnergy& energy = CEnergy::Create(&document, project, -1);

    // The ids of the records `mode` adds, errors and warnings apart.
    std::vector<std::pair<int, int>> Check(int mode = 0) {
        // A new list on every call, so a test can check several times without seeing earlier
        // records again.
        CErrorList errors;
        energy.Validate(errors, mode);
        std::vector<std::pair<int, int>> ids;
        for (const auto& record : errors) {
            // The second number separates the kinds: the tests expect 0 with errors and 1 with the
            // warnings of label mode.
            ids.emplace_back(record->GetMessageId(), record->GetValue());
        }
        return ids;
    }
    // Changes the flag alone. The carrier brings its default shares with it, which is enough to
    // upset the coverage sums.
    void Use(int c, int used = 1) {
        CCarrierValues v = energy.GetCarrier(c);
        v.used = used;
        energy.SetCarrier(c, v);
    }
};

// Written as numbers, so a change of the ids in the program makes these tests fail.
constexpr int kRoomHeatingSum = 57983;
constexpr int kTapWaterSum = 57996;
constexpr int kHeatingCoilSum = 57997;

TEST(Energy, NewSupplyUsesElectricityAloneWithTheCalculatorsTotals) {
    CEnergyFixture f;
    EXPECT_EQ(f.energy.GetNameText(), "Energiforsyning");
    EXPECT_EQ(f.energy.GetType(), ElementType::Energy);
    EXPECT_EQ(f.project.GetEnergySupply(), &f.energy);
    const CCarrierValues& el = f.energy.GetCarrier(Carrier::kElectricity);
    EXPECT_EQ(el.used, 1);
    EXPECT_NEAR(el.roomHeating, 0.812f, 0.0005f);
    // The three factors multiply to 0.81216; the looser check above shows the rounded figure.
    EXPECT_FLOAT_EQ(el.roomHeating, 0.96f * 0.94f * 0.9f);
    EXPECT_FLOAT_EQ(el.tapWater, 0.98f);
    EXPECT_NEAR(el.heatingCoil, 0.884f, 0.0005f);
    EXPECT_EQ(el.coverage, (std::array<float, 6>{100, 100, 100, 100, 100, 100}));
    // Electricity is carrier 0, so the loop over the unused ones starts at 1.
    for (int c = 1; c < Carrier::kCount; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(f.energy.GetCarrier(c).used, 0);
        EXPECT_FLOAT_EQ(f.energy.GetCarrier(c).roomCooling, 2.5f);
        // The stored efficiency of a new supply comes from its calculator, so a change to the
        // default factors must reach both.
        EXPECT_FLOAT_EQ(f.energy.GetCarrier(c).roomHeating,
                        f.energy.GetCalculators(c).roomHeating.GetTotal());
    }
    // The tap-water calculator's total leaves its third value out.
    EXPECT_FLOAT_EQ(f.energy.GetCarrier(Carrier::kHeatPump).tapWater, 2.6f);
    EXPECT_FLOAT_EQ(f.energy.GetCarrier(Carrier::kGas).co2, 210.0f);
    EXPECT_FLOAT_EQ(f.energy.GetCarrier(Carrier::kBioFuel).price, 0.65f);
    EXPECT_TRUE(f.Check().empty());
}

TEST(Energy, OilSwitchedOnBreaksTheThreeHeatingSums) {
    CEnergyFixture f;
    f.Use(Carrier::kOil);
    // Electricity already covers 100 % of every purpose, so each share that oil has by default
    // lifts a sum above 100. Only the heating sums are reported, and the order of the records is
    // part of the expectation.
    EXPECT_EQ(f.Check(), (std::vector<std::pair<int, int>>{
                             {kRoomHeatingSum, 0}, {kTapWaterSum, 0}, {kHeatingCoilSum, 0}}));
}

TEST(Energy, CoverageSumsPassWithinATenthOfAPercent) {
    // The values lie 0.05 inside or outside the limits of 99.9 and 100.1, so float rounding at the
    // limit itself cannot decide the result.
    for (const auto& [share, passes] : {std::pair{99.95f, true}, std::pair{99.85f, false},
                                        std::pair{100.05f, true}, std::pair{100.15f, false}}) {
        SCOPED_TRACE(share);
        CEnergyFixture f;
        CCarrierValues el = f.energy.GetCarrier(Carrier::kElectricity);
        // Only one purpose is changed and electricity is the only carrier in use, so the sum
        // equals `share`.
        el.coverage[Coverage::kRoomCooling] = share;
        f.energy.SetCarrier(Carrier::kElectricity, el);
        EXPECT_EQ(f.Check().empty(), passes);
    }
}

TEST(Energy, NoCarrierAndZeroDivisorsAreErrors) {
    CEnergyFixture f;
    f.Use(Carrier::kElectricity, 0);
    const auto none = f.Check();
    // With no carrier in use all six coverage sums are 0 and each gives an error; the seventh
    // record, placed last, says that no carrier is used.
    ASSERT_EQ(none.size(), 7u);
    EXPECT_EQ(none.back(), (std::pair{EnergyMessage::kNoCarrier.id, 0}));

    // A factor of 0 matters only where the carrier covers a share; a fuel's room-heating
    // efficiency also divides its electricity-specific share.
    struct Case {
        int carrier;
        float CCarrierValues::*field;
        // A negative value asks for the cooling-coil share to be removed. Other values only tell
        // which purpose the case is about and change nothing.
        int purpose;
        bool error;
    };
    for (const Case& c :
         {Case{Carrier::kElectricity, &CCarrierValues::coolingCoil, Coverage::kCoolingCoil, true},
          Case{Carrier::kElectricity, &CCarrierValues::coolingCoil, -1, false},
          Case{Carrier::kGas, &CCarrierValues::roomHeating, Coverage::kRoomHeating, true}}) {
        SCOPED_TRACE(c.carrier);
        CEnergyFixture g;
        CCarrierValues v = g.energy.GetCarrier(c.carrier);
        v.used = 1;
        v.*c.field = 0.0f;
        if (c.purpose < 0) {
            v.coverage[Coverage::kCoolingCoil] = 0.0f;
        }
        g.energy.SetCarrier(c.carrier, v);
        const auto ids = g.Check();
        // Looks for the one id instead of comparing the whole list, because removing a share or
        // switching gas on also breaks coverage sums.
        const bool reported =
            std::find(ids.begin(), ids.end(), std::pair{EnergyMessage::kZeroEfficiency.id, 0}) != ids.end();
        EXPECT_EQ(reported, c.error);
    }
    EXPECT_EQ(GetValidationMessageText(EnergyMessage::kZeroEfficiency.id),
              "Feil i %s: En energikilde i bruk har virkningsgrad eller kjølefaktor 0");
    EXPECT_EQ(GetValidationMessageText(kRoomHeatingSum),
              "Feil i %s: Summerte andeler for romoppvarming er ikke 100%");
}

TEST(Energy, GasCoveringOnlyElectricitySpecificUseWithoutEfficiencyIsAnError) {
    CEnergyFixture f;
    CCarrierValues gas = f.energy.GetCarrier(Carrier::kGas);
    gas.used = 1;
    gas.roomHeating = 0.0f;
    // The 20 % here and the 80 % left to electricity below make 100, so no sum is reported and the
    // zero efficiency stands alone in the result.
    gas.coverage = {0, 0, 0, 0, 0, 20};
    f.energy.SetCarrier(Carrier::kGas, gas);
    CCarrierValues el = f.energy.GetCarrier(Carrier::kElectricity);
    el.coverage[Coverage::kElSpecific] = 80.0f;
    f.energy.SetCarrier(Carrier::kElectricity, el);
    EXPECT_EQ(f.Check(), (std::vector<std::pair<int, int>>{{EnergyMessage::kZeroEfficiency.id, 0}}));
}

TEST(Energy, LabelModeWarnsAboutEfficienciesBeyondTheLimits) {
    CEnergyFixture f;
    // The default heating efficiencies have a mean of (0.812 + 0.98 + 0.884) / 3 = 0.892, below
    // the limit of 0.98.
    EXPECT_TRUE(f.Check(2).empty());
    CCarrierValues el = f.energy.GetCarrier(Carrier::kElectricity);
    el.tapWater = 1.0f; // mean (0.812 + 1 + 0.884) / 3 stays below 0.98
    f.energy.SetCarrier(Carrier::kElectricity, el);
    EXPECT_TRUE(f.Check(2).empty());
    // All three heating efficiencies are now 1, so their mean passes 0.98, where raising tap water
    // alone did not.
    el.roomHeating = el.heatingCoil = 1.0f;
    el.roomCooling = 3.5f;
    f.energy.SetCarrier(Carrier::kElectricity, el);
    EXPECT_EQ(f.Check(2), (std::vector<std::pair<int, int>>{{EnergyMessage::kHeatingLimit.id, 1},
                                                            {EnergyMessage::kCoolingLimit.id, 1}}));
    // The same values give nothing in mode 0: the limits belong to label mode and do not make the
    // input invalid.
    EXPECT_TRUE(f.Check(0).empty());

    CEnergyFixture g;
    g.Use(Carrier::kElectricity, 0);
    for (const int c : {Carrier::kHeatPump, Carrier::kSolar}) {
        g.Use(c);
    }
    CCarrierValues pump = g.energy.GetCarrier(Carrier::kHeatPump);
    // The heat pump covers everything and the solar collector nothing, so the sums stay at 100
    // with electricity switched off.
    pump.coverage = {100, 100, 100, 100, 100, 100};
    pump.roomHeating = pump.tapWater = pump.heatingCoil = 5.5f;
    g.energy.SetCarrier(Carrier::kHeatPump, pump);
    CCarrierValues solar = g.energy.GetCarrier(Carrier::kSolar);
    solar.coverage = {};
    g.energy.SetCarrier(Carrier::kSolar, solar); // shares 0: its room-heating efficiency 40 counts
    const auto ids = g.Check(2);
    // The search leaves other records open; what counts is that 5.5 is reported for the heat pump
    // while the solar collector gives no warning.
    EXPECT_NE(std::find(ids.begin(), ids.end(), std::pair{EnergyMessage::kHeatPumpLimit.id, 1}), ids.end());
    EXPECT_EQ(std::find(ids.begin(), ids.end(), std::pair{EnergyMessage::kSolarLimit.id, 1}), ids.end());
}

TEST(Energy, CloneCopiesValuesAndCalculatorsButNotTheCarrierComments) {
    CEnergyFixture f;
    f.energy.SetComment("Notat");
    CCarrierValues oil = f.energy.GetCarrier(Carrier::kOil);
    oil.used = 1;
    oil.price = 1.25f;
    oil.comment = "Tank i kjeller";
    f.energy.SetCarrier(Carrier::kOil, oil);
    f.energy.GetCalculators(Carrier::kOil).roomHeating = CCalcEfficiencyRH({0.9f, 0.8f, 0.7f, "a", "b", "c"});
    // With a null parent the copy ends up under the same project as its source, but with an id of
    // its own.
    auto* copy = dynamic_cast<CEnergy*>(f.energy.Clone(nullptr, 0, 0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), &f.project);
    EXPECT_NE(copy->GetId(), f.energy.GetId());
    EXPECT_EQ(copy->GetComment(), "Notat");
    CCarrierValues expected = oil;
    // Two kinds of comment are told apart: the element's own "Notat" is copied, while the text on
    // the oil carrier is cleared.
    expected.comment.clear();
    EXPECT_EQ(copy->GetCarrier(Carrier::kOil), expected);
    // The factors give 0.504. The carrier's own roomHeating stays as it was, since `expected`
    // still holds the value read before the calculator was replaced.
    EXPECT_FLOAT_EQ(copy->GetCalculators(Carrier::kOil).roomHeating.GetTotal(), 0.9f * 0.8f * 0.7f);
    EXPECT_EQ(copy->GetCalculators(Carrier::kOil).roomHeating.GetFactors().emissionText, "c");
}

TEST(Energy, MeasureSwapsTheCarriersAndUndoRestoresThem) {
    CEnergyFixture f;
    CEnergy measure;
    CCarrierValues el = measure.GetCarrier(Carrier::kElectricity);
    el.price = 2.0f;
    el.comment = "Tiltak";
    measure.SetCarrier(Carrier::kElectricity, el);
    // A total of 1 differs clearly from the project's 0.812, so it would show if the measure's
    // calculators were taken over.
    measure.GetCalculators(Carrier::kElectricity).roomHeating = CCalcEfficiencyRH({1, 1, 1, "", "", ""});
    // This must be a copy: a reference would follow the carrier and show the measure's values
    // after the swap.
    const CCarrierValues own = f.energy.GetCarrier(Carrier::kElectricity);
    f.energy.ApplyMeasure(measure);
    // The second call must neither swap the old values back nor save the measure's values as the
    // ones to restore. A single undo then has to return to the original.
    f.energy.ApplyMeasure(measure);
    // The comment "Tiltak" is part of this comparison, so a measure brings its carrier comments
    // along, unlike Clone.
    EXPECT_EQ(f.energy.GetCarrier(Carrier::kElectricity), el);
    EXPECT_FLOAT_EQ(f.energy.GetCalculators(Carrier::kElectricity).roomHeating.GetTotal(),
                    0.96f * 0.94f * 0.9f);
    f.energy.UndoMeasure();
    EXPECT_EQ(f.energy.GetCarrier(Carrier::kElectricity), own);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
