// Rounded comparisons of requirement checks, and values that are not finite.
#include "model/Rounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace TERVAK_TEST_UNIT {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(Rounding, ComparesAtTheShownDecimals) {
    // The result is the sign of a against b after both are rounded: at one decimal 115.04 equals
    // 115.0, but 115.05 rounds to 115.1 and gives 1. Seven decimals act like none, so 1.4 equals
    // 1.0.
    const struct {
        float a;
        float b;
        int decimals;
        int result;
    } cases[] = {
        {115.04f, 115.0f, 1, 0}, {115.05f, 115.0f, 1, 1}, {0.114f, 0.12f, 2, -1}, {0.115f, 0.12f, 2, 0},
        {1.4f, 1.0f, 0, 0},      {1.5f, 1.0f, 0, 1},      {1.4f, 1.0f, 7, 0},     {0.0004f, 0.0f, 3, 0},
        {-0.3f, 0.0f, 1, -1},    {-0.3f, 0.2f, 0, 0},     {3.0e9f, 3.1e9f, 3, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b << " at " << c.decimals);
        EXPECT_EQ(CompareRounded(c.a, c.b, c.decimals), c.result);
    }
}

TEST(Rounding, ValuesThatAreNotFiniteHaveNoOrderAndMeetNoRequirement) {
    EXPECT_TRUE(MeetsMaximum(115.04f, 115.0f, 1));
    EXPECT_FALSE(MeetsMaximum(115.05f, 115.0f, 1));
    EXPECT_TRUE(MeetsMinimum(0.8f, 0.8f, 2));
    EXPECT_FALSE(MeetsMinimum(0.79f, 0.8f, 2));
    for (const float bad : {kNaN, kInf, -kInf}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(IsComparable(bad, 1.0f));
        EXPECT_FALSE(IsComparable(1.0f, bad));
        // Here 0 means no order, not equality, so the requirement checks cannot rely on it alone:
        // a NaN would then meet every limit.
        EXPECT_EQ(CompareRounded(bad, 1.0f, 2), 0);
        EXPECT_FALSE(MeetsMaximum(bad, 100.0f, 1));
        EXPECT_FALSE(MeetsMinimum(bad, 0.0f, 1));
        EXPECT_FALSE(MeetsMaximum(1.0f, bad, 1));
        EXPECT_FALSE(MeetsMinimum(1.0f, bad, 1));
    }
    // Both values are finite although their difference, 6e38, overflows a float, so comparability
    // must not be judged from the difference.
    EXPECT_TRUE(IsComparable(3.0e38f, -3.0e38f));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
