// The ground's coefficients of a slab on the ground and of a heated basement, and the monthly loss,
// against worked values of the method.
#include "GroundElements.h"

#include "envelope/GroundHeat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TERVAK_TEST_UNIT {

using envelope_test::ExpectFourDigits;

namespace {

// A = 100 m², P = 40 m, w = 0.3 m, λ = 1.5 W/(mK), ρc = 556 Wh/(m³K).
CSlabOnGround Slab(float uValue) {
    // The characteristic dimension is B' = A ÷ (P ÷ 2) = 100 ÷ 20 = 5 m and the equivalent
    // thickness d_t = w + λ ÷ U. uValue therefore picks the formula: 0.15 gives d_t = 10.3 m,
    // above B', and 1.0 gives 1.8 m, below it.
    CSlabOnGround slab;
    slab.area = 100.0f;
    slab.perimeter = 40.0f;
    slab.foundation = 0.3f;
    slab.conductivity = 1.5f;
    slab.heatCapacity = 556.0f;
    slab.uValue = uValue;
    return slab;
}

// Edge insulation 0.6 m deep or wide, 5 cm of 0.05 W/(mK).
CSlabOnGround EdgeInsulated(bool vertical) {
    // The insulation's resistance is 0.05 ÷ 0.05 = 1 m²K/W. It replaces 5 cm of ground, 0.05 ÷ 1.5
    // = 0.033, so 0.967 counts, worth 0.967 × 1.5 = 1.45 m of extra equivalent thickness at the
    // edge.
    CSlabOnGround slab = Slab(1.0f);
    slab.edgeInsulated = true;
    slab.edgeVertical = vertical;
    slab.edgeDepth = 0.6f;
    slab.edgeConductivity = 0.05f;
    slab.edgeThickness = 0.05f;
    return slab;
}

// A = 60 m², P = 30 m, w = 0.3 m, z = 1.5 m, λ = 1.5 W/(mK), ρc = 556 Wh/(m³K).
CHeatedBasement Basement(float floorU, float wallU) {
    // B' = 60 ÷ 15 = 4 m. The floor's d_t = 0.3 + λ ÷ floorU and the walls' d_w = λ ÷ wallU follow
    // separately, so a test can choose which of the two is smaller.
    CHeatedBasement basement;
    basement.area = 60.0f;
    basement.perimeter = 30.0f;
    basement.wallThickness = 0.3f;
    basement.depth = 1.5f;
    basement.conductivity = 1.5f;
    basement.heatCapacity = 556.0f;
    basement.floorU = floorU;
    basement.wallU = wallU;
    return basement;
}

// Months count from 0 for January. The steady coefficient multiplies the mean difference, 21 − 6 =
// 15 K, and the periodic one the swing of 10 K.
CGroundClimate Climate(int month) {
    CGroundClimate climate;
    climate.month = month;
    climate.meanOutdoor = 6.0f;
    climate.amplitude = 10.0f;
    climate.referenceInside = 21.0f;
    return climate;
}

// The first two cases take one steady formula each: 100 × 1.5 ÷ (0.457 × 5 + 10.3) = 11.92 for the
// thick slab, the logarithmic one for d_t = 1.8 m. The edge cases lower that second result, 38.98,
// by 3.75 and 2.26 W/K; vertical insulation counts with twice its depth and so gains more.
TEST(GroundHeat, SlabCoefficientsMatchTheWorkedValues) {
    struct Case {
        const char* name;
        CSlabOnGround slab;
        double steady;
        double periodic;
        int phaseShift;
    };
    const Case cases[] = {
        {"well insulated, d_t >= B'", Slab(0.15f), 11.92, 5.241, 1},
        {"no edge insulation", Slab(1.0f), 38.98, 20.55, 1},
        {"vertical edge insulation", EdgeInsulated(true), 35.23, 18.08, 2},
        {"horizontal edge insulation", EdgeInsulated(false), 36.72, 19.18, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFourDigits(SlabSteadyCoefficient(c.slab), c.steady);
        ExpectFourDigits(SlabPeriodicCoefficient(c.slab), c.periodic);
        EXPECT_EQ(SlabPhaseShift(c.slab), c.phaseShift);
    }
}

// The loss is steady × 15 K + periodic × 10 K × cos(2π (month − lag) ÷ 12). With a lag of 1,
// January has the cosine of 30°: 584.7 + 205.5 × 0.866 = 762.7. February has cosine 1 and the
// maximum, August −1 and the minimum.
TEST(GroundHeat, TheMonthlyLossPeaksInTheMonthOfThePhaseShift) {
    const CSlabOnGround slab = Slab(1.0f);
    const float hpe = SlabPeriodicCoefficient(slab);
    const float hg = SlabSteadyCoefficient(slab);
    ExpectFourDigits(MonthlyGroundLoss(hpe, hg, 1, Climate(0)), 762.7);
    ExpectFourDigits(MonthlyGroundLoss(hpe, hg, 1, Climate(1)), 790.2);
    ExpectFourDigits(MonthlyGroundLoss(hpe, hg, 1, Climate(7)), 379.2);
    // A lag of two months moves the maximum to March.
    float highest = 0.0f;
    // The smallest loss is about 379 W, so January already beats the start value 0. A peak left at
    // −1 means that no month gave a positive loss, and fails the check.
    int peak = -1;
    for (int month = 0; month < 12; ++month) {
        const float loss = MonthlyGroundLoss(hpe, hg, 2, Climate(month));
        if (loss > highest) {
            highest = loss;
            peak = month;
        }
    }
    EXPECT_EQ(peak, 2);
}

// With d_t = B' = 5 m exactly, U_0 = λ ÷ (0.457 B' + d_t); the other formula gives 17.1565 W/K.
TEST(GroundHeat, AnEquivalentThicknessEqualToTheDimensionIsWellInsulated) {
    // d_t = 0 + 1.25 ÷ 0.25 = 5, and floats hold these inputs exactly, so the comparison with B'
    // meets true equality and not a rounded neighbour.
    CSlabOnGround slab = Slab(0.25f);
    slab.foundation = 0.0f;
    slab.conductivity = 1.25f;
    // This is 17.1585 W/K, only 0.002 from the other formula. Four digits would allow 0.005 and
    // accept either, hence the tolerance of 1e-4.
    EXPECT_NEAR(SlabSteadyCoefficient(slab), 100.0 * 1.25 / (0.457 * 5.0 + 5.0), 1e-4);
}

TEST(GroundHeat, InputsTheCoefficientsCannotUseGiveZero) {
    struct Case {
        const char* name;
        CSlabOnGround slab;
    };
    CSlabOnGround noPerimeter = EdgeInsulated(true);
    noPerimeter.perimeter = 0.0f;
    CSlabOnGround noConductivity = Slab(1.0f);
    noConductivity.conductivity = 0.0f;
    CSlabOnGround noUValue = Slab(0.0f);
    CSlabOnGround noEdgeConductivity = EdgeInsulated(false);
    noEdgeConductivity.edgeConductivity = 0.0f;
    const Case cases[] = {{"perimeter 0", noPerimeter},
                          {"ground conductivity 0", noConductivity},
                          {"U-value 0", noUValue},
                          {"edge conductivity 0", noEdgeConductivity}};
    // Exactly 0 is required, so a NaN or an infinity from dividing by the zero input fails as
    // well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlabSteadyCoefficient(c.slab), 0.0f);
        EXPECT_EQ(SlabPeriodicCoefficient(c.slab), 0.0f);
    }
    // The heat capacity decides how far the yearly swing reaches into the ground but has no part
    // in the steady flow, so only the periodic coefficient is expected to vanish.
    CSlabOnGround noCapacity = Slab(1.0f);
    noCapacity.heatCapacity = 0.0f;
    EXPECT_EQ(SlabPeriodicCoefficient(noCapacity), 0.0f);
    EXPECT_EQ(MonthlyGroundLoss(0.0f, 0.0f, 1, Climate(0)), 0.0f);
}

// An edge insulation of no depth changes neither coefficient, and nothing divides by its thickness.
TEST(GroundHeat, AnEdgeInsulationOfNoDepthLeavesTheSlabAsItIs) {
    // edgeInsulated stays true: the zero depth and thickness have to bring the result back to the
    // plain slab's.
    CSlabOnGround slab = EdgeInsulated(false);
    slab.edgeDepth = 0.0f;
    slab.edgeThickness = 0.0f;
    EXPECT_FLOAT_EQ(SlabSteadyCoefficient(slab), SlabSteadyCoefficient(Slab(1.0f)));
    EXPECT_FLOAT_EQ(SlabPeriodicCoefficient(slab), SlabPeriodicCoefficient(Slab(1.0f)));
}

TEST(GroundHeat, BasementCoefficientsMatchTheWorkedValues) {
    // Half the depth adds to d_t: 1.5 ÷ (0.457 × 4 + 10.3 + 0.75) = 0.1165 for the floor. The
    // steady coefficient is area × floorU + depth × perimeter × wallU = 60 × 0.1165 + 45 × 0.1989
    // = 15.94.
    const CBasementCoefficients k = BasementCoefficients(Basement(0.15f, 0.25f));
    ExpectFourDigits(k.floorU, 0.1165);
    ExpectFourDigits(k.wallU, 0.1989);
    ExpectFourDigits(k.steady, 15.94);
    ExpectFourDigits(k.periodic, 7.556);
    ExpectFourDigits(MonthlyGroundLoss(k.periodic, k.steady, 1, Climate(0)), 304.5);
    ExpectFourDigits(MonthlyGroundLoss(k.periodic, k.steady, 1, Climate(1)), 314.6);
    ExpectFourDigits(MonthlyGroundLoss(k.periodic, k.steady, 1, Climate(7)), 163.5);

    // d_w = 1.5 < d_t = 1.8: the walls take d = d_w.
    const CBasementCoefficients poor = BasementCoefficients(Basement(1.0f, 1.0f));
    ExpectFourDigits(poor.steady, 46.01);
    ExpectFourDigits(poor.periodic, 23.51);
}

// A height below 0, which only damaged input holds, counts as none.
TEST(GroundHeat, BasementWallsOfNoHeightAddNoWallTerm) {
    const CHeatedBasement reference = [] {
        CHeatedBasement basement = Basement(0.15f, 0.25f);
        basement.depth = 0.0f;
        return basement;
    }();
    const CBasementCoefficients none = BasementCoefficients(reference);
    EXPECT_EQ(none.wallU, 0.0f);
    EXPECT_FLOAT_EQ(none.steady, 60.0f * none.floorU);
    EXPECT_TRUE(std::isfinite(none.periodic));
    EXPECT_GT(none.periodic, 0.0f);
    CHeatedBasement below = reference;
    below.depth = -20.0f;
    const CBasementCoefficients k = BasementCoefficients(below);
    // The results have to equal those of depth 0 exactly. Used as it is, −20 m would cut the
    // floor's d_t + depth ÷ 2 from 10.3 to 0.3 m.
    EXPECT_EQ(k.floorU, none.floorU);
    EXPECT_EQ(k.steady, none.steady);
    EXPECT_EQ(k.periodic, none.periodic);
}

TEST(GroundHeat, BasementInputsTheCoefficientsCannotUseGiveZero) {
    struct Case {
        const char* name;
        float CHeatedBasement::*field;
    };
    const Case cases[] = {{"wall length", &CHeatedBasement::perimeter},
                          {"conductivity", &CHeatedBasement::conductivity},
                          {"heat capacity", &CHeatedBasement::heatCapacity},
                          {"floor U-value", &CHeatedBasement::floorU},
                          {"wall U-value", &CHeatedBasement::wallU}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew in each pass, so that a single field is 0 and the other inputs stay usable.
        CHeatedBasement basement = Basement(0.15f, 0.25f);
        basement.*c.field = 0.0f;
        const CBasementCoefficients k = BasementCoefficients(basement);
        // One unusable input voids the whole result: a wall U-value of 0 also clears floorU,
        // although the floor's formula does not use it.
        EXPECT_EQ(k.steady, 0.0f);
        EXPECT_EQ(k.periodic, 0.0f);
        EXPECT_EQ(k.floorU, 0.0f);
        EXPECT_EQ(k.wallU, 0.0f);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
