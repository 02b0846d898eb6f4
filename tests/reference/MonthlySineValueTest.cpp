// The monthly values on a cosine between January and July, and the person type's use of them.
#include "reference/MonthlySineValue.h"
#include "reference/Person.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(MonthlySineValue, DefaultPersonGoesFromWinterInJanuaryToSummerInJuly) {
    const CPerson person;
    EXPECT_EQ(person.GetHeatGain(0), 80.0f);
    EXPECT_EQ(person.GetHeatGain(6), 100.0f);
    EXPECT_EQ(person.GetHeatGain(3), 90.0f);
    EXPECT_EQ(person.GetHeatGain(9), 90.0f);
    EXPECT_EQ(person.GetVapour(0), 40.0f);
    EXPECT_EQ(person.GetVapour(6), 60.0f);
    EXPECT_EQ(person.GetClothing(0), 1.0f);
    EXPECT_EQ(person.GetClothing(6), 0.6f);
    EXPECT_EQ(person.GetActivity(4), 1.0f);
}

TEST(MonthlySineValue, YearIsSymmetricAboutJulyAndRisesTowardsIt) {
    for (int month = 1; month < 6; ++month) {
        SCOPED_TRACE(month);
        // equal but for the rounding of the two angles to floats
        EXPECT_NEAR(MonthlySineValue(month, -5.0f, 20.0f), MonthlySineValue(12 - month, -5.0f, 20.0f), 1e-5f);
        EXPECT_LT(MonthlySineValue(month - 1, -5.0f, 20.0f), MonthlySineValue(month, -5.0f, 20.0f));
    }
    EXPECT_FLOAT_EQ(MonthlySineValue(1, 80.0f, 100.0f), 90.0f - 10.0f * 0.8660254f);
}

TEST(MonthlySineValue, EqualSeasonsGiveTheSameValueEveryMonth) {
    for (int month = 0; month < 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_EQ(MonthlySineValue(month, 0.7f, 0.7f), 0.7f);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
