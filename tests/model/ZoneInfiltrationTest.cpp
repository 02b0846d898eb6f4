// Infiltration through the zone's envelope and the zone's heat-loss coefficients.
#include "ZoneRunFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

using namespace zone_run;

namespace {

TEST(ZoneInfiltration, ShieldingCoefficientByShieldingAndFacades) {
    struct Case {
        int shielding;
        int facades;
        float e;
    };
    const Case cases[] = {{0, 1, 0.1f},  {1, 1, 0.07f}, {2, 1, 0.04f}, {0, 0, 0.03f},
                          {1, 0, 0.02f}, {2, 0, 0.01f}, {7, 1, 0.04f}, {-3, 0, 0.03f}};
    CBoxZone box;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shielding << "/" << c.facades);
        CZoneValues values = box.zone.GetValues();
        values.shielding = c.shielding;
        values.facades = c.facades;
        box.zone.SetValues(values);
        EXPECT_EQ(box.zone.GetShieldingCoefficient(), c.e);
    }
}

// One step of a zone of 60 m³ with a ventilation imbalance: what enters and leaves through the
// envelope [m³/h].
TEST(ZoneInfiltration, LeakageAndImbalanceOfOneStep) {
    struct Case {
        const char* name;
        float leakage;
        int shielding;
        int facades;
        int normative;
        float supply;
        float extract;
        float in;
        float out;
    };
    // Balanced: n = n50 × e; 3 × 0.07 × 60 = 12.6, 3 × 0.01 × 60 = 1.8.
    // Imbalanced: n = n50 e / (1 + f/e (d / (V n50))²) = 0.21 / (1 + 15/0.07 × (60/180)²) = 0.0084645.
    const Case cases[] = {
        {"airtight, supply surplus", 0.0f, 1, 1, 0, 100.0f, 0.0f, 0.0f, 100.0f},
        {"airtight, extract surplus", 0.0f, 1, 1, 0, 0.0f, 80.0f, 80.0f, 0.0f},
        {"balanced, moderate, several facades", 3.0f, 1, 1, 0, 50.0f, 50.0f, 12.6f, 12.6f},
        {"balanced, high, one facade", 3.0f, 2, 0, 0, 50.0f, 50.0f, 1.8f, 1.8f},
        {"balanced, normative ignores the zone's exposure", 3.0f, 2, 0, 1, 50.0f, 50.0f, 12.6f, 12.6f},
        {"supply surplus leaves", 3.0f, 1, 1, 0, 60.0f, 0.0f, 0.507869f, 60.507869f},
        {"extract surplus enters", 3.0f, 1, 1, 0, 0.0f, 60.0f, 60.507869f, 0.507869f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBoxZone box(1);
        CZoneValues values = box.zone.GetValues();
        values.leakageN50 = c.leakage;
        values.shielding = c.shielding;
        values.facades = c.facades;
        box.zone.SetValues(values);
        auto& ventilation = AddDouble<CVentilationDouble>(box.zone);
        ventilation.supply = c.supply;
        ventilation.extract = c.extract;
        box.run.kind = RunKind::Year;
        box.run.SetConstantClimate(-10.0f);
        box.zone.InitYearRun(box.run, c.normative);
        for (box.run.quarterHour = 0; box.run.quarterHour <= 7; ++box.run.quarterHour) {
            box.zone.StepYear(box.run);
        }
        const auto& arrays = box.zone.GetStepArrays();
        EXPECT_NEAR(arrays.infiltrationIn[7], c.in, 1e-4f);
        EXPECT_NEAR(arrays.airOut[7], c.out, 1e-4f);
        EXPECT_FLOAT_EQ(box.zone.GetStepValues().infiltrationConductance, arrays.infiltrationIn[7] * 0.33f);
        EXPECT_FLOAT_EQ(box.zone.GetStepValues().outflowConductance, arrays.airOut[7] * 0.33f);
        EXPECT_FLOAT_EQ(arrays.infiltrationLoss[7],
                        (box.zone.GetCurves().airTemp[7] + 10.0f) * arrays.infiltrationIn[7] * 0.33f);
    }
}

// A shielding coefficient of 0 would divide by zero in the imbalance term.
TEST(ZoneInfiltration, AirChangeWithoutShieldingLeakageOrVolumeIsZero) {
    struct Case {
        float n50;
        float e;
        float imbalance;
        float volume;
    };
    for (const Case& c : {Case{3.0f, 0.0f, 0.0f, 60.0f}, Case{3.0f, 0.0f, 20.0f, 60.0f},
                          Case{0.0f, 0.07f, 20.0f, 60.0f}, Case{3.0f, 0.07f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.n50 << " " << c.e << " " << c.imbalance << " " << c.volume);
        EXPECT_EQ(CZone::GetInfiltrationAirChange(c.n50, c.e, 15.0f, c.imbalance, c.volume), 0.0f);
    }
    EXPECT_FLOAT_EQ(CZone::GetInfiltrationAirChange(3.0f, 0.07f, 15.0f, 0.0f, 60.0f), 0.21f);
}

// The mean imbalance of the year is |Σ supply − Σ extract| / 35040; normative mode takes e 0.07
// and f 15 whatever the zone's exposure.
TEST(ZoneInfiltration, AnnualCoefficientUsesTheYearsMeanImbalance) {
    CBoxZone box;
    CZoneValues values = box.zone.GetValues();
    values.leakageN50 = 3.0f;
    values.shielding = 2;
    values.facades = 0;
    box.zone.SetValues(values);
    auto& cav = AddDouble<CVentilationDouble>(box.zone);
    cav.supplyYear = 35040.0f * 100.0f;
    cav.extractYear = 35040.0f * 50.0f;
    auto& vav = AddDouble<CVentilationDouble>(box.zone, ElementType::Vav);
    vav.extractYear = 35040.0f * 110.0f; // 60 m³/h more extract than supply in all
    const auto expected = [](double e, double f) {
        const double relative = 60.0 / (60.0 * 3.0);
        return 3.0 * e / (1.0 + f / e * relative * relative) * 0.33 * 60.0;
    };
    EXPECT_NEAR(box.zone.GetAnnualInfiltrationCoefficient(0), expected(0.01, 20.0), 1e-5);
    EXPECT_NEAR(box.zone.GetAnnualInfiltrationCoefficient(1), expected(0.07, 15.0), 1e-5);
}

TEST(ZoneInfiltration, NormativeCoefficientOfAGivenLeakage) {
    CBoxZone box;
    CZoneValues values = box.zone.GetValues();
    values.shielding = 0;
    values.facades = 0;
    box.zone.SetValues(values);
    AddDouble<CVentilationDouble>(box.zone).supplyYear = 1e6f; // no imbalance enters
    EXPECT_FLOAT_EQ(box.zone.GetInfiltrationHeatLossCoefficient(1, 1.5f), 1.5f * 0.07f * 0.33f * 60.0f);
    EXPECT_FLOAT_EQ(box.zone.GetInfiltrationHeatLossCoefficient(0, 1.5f), 1.5f * 0.03f * 0.33f * 60.0f);
}

// The ventilation's own heat recovery counts fully, unless the year run has frost protection: then
// with the share R / (R + L) of the year's supply-air heating it covered. A design day has no
// year of its own to take that share from, whatever year ran before it.
TEST(ZoneInfiltration, VentilationCoefficientSumsTheVentilationElements) {
    CBoxZone box;
    auto& cav = AddDouble<CVentilationDouble>(box.zone);
    cav.heatLossCoefficient = 40.0f;
    auto& vav = AddDouble<CVentilationDouble>(box.zone, ElementType::Vav);
    vav.heatLossCoefficient = 20.0f;
    const auto runYear = [&box] {
        box.run.kind = RunKind::Year;
        box.zone.InitYearRun(box.run, 0);
        box.zone.GetYearSums() = {3000.0f, 1000.0f}; // R and L of the year [kWh]
    };

    runYear();
    EXPECT_FLOAT_EQ(box.zone.GetVentilationHeatLossCoefficient(), 60.0f);
    EXPECT_EQ(cav.recoveryFactorSeen, 1.0f);

    cav.preheat = 1;
    runYear();
    EXPECT_FLOAT_EQ(box.zone.GetVentilationHeatLossCoefficient(), 60.0f * 0.75f);
    EXPECT_EQ(vav.recoveryFactorSeen, 0.75f);

    box.run.kind = RunKind::WinterDay;
    box.zone.InitWinterRun(box.run);
    EXPECT_FLOAT_EQ(box.zone.GetVentilationHeatLossCoefficient(), 60.0f);
    EXPECT_EQ(box.zone.GetRunFlags().hasPreheatCoil, 1);

    box.zone.GetYearSums() = {0.0f, 1000.0f};
    EXPECT_FLOAT_EQ(box.zone.GetVentilationHeatLossCoefficient(), 60.0f);
    EXPECT_FLOAT_EQ(box.zone.GetVentilationHeatLossCoefficientAt(80.0f), 48.0f);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
