// Which axis labels a chart shows so that none runs into the next.
#include "results/ChartScale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

// Labels 24 long every `step` units from 0, as along an x axis.
std::vector<CLabelSpan> EveryStep(int count, int step) {
    std::vector<CLabelSpan> spans;
    for (int i = 0; i < count; ++i) {
        spans.push_back(CentredSpan(i * step, 24));
    }
    return spans;
}

TEST(ChartScale, AnAxisShowsEveryFirstSecondFifthOrTenthLabelWhereTheyWouldMeet) {
    struct Case {
        int count;
        int step;
        int gap;
        std::size_t interval;
    };
    const Case cases[] = {
        {12, 32, 8, 1}, // 24 + 8 fits a step exactly
        {12, 31, 8, 2}, // one unit short
        {12, 16, 8, 2}, // two steps fit
        {12, 15, 8, 5}, // three would, but a label every 45 units is not a round step
        {12, 3, 8, 20}, // none fits but the first: the first alone
        {37, 3, 8, 20}, // twenty steps of 3 are 60, apart enough
        {1, 0, 8, 1},   // one label is always shown
        {0, 10, 8, 1},  // nor are none a fault
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " every " + std::to_string(c.step));
        EXPECT_EQ(LabelInterval(EveryStep(c.count, c.step), c.gap), c.interval);
    }
}

// A value axis runs upwards and labels of unequal widths have unequal halves: both are measured.
TEST(ChartScale, LabelsAreApartByWhatLiesBetweenTheirBoxesEitherWay) {
    const std::vector<CLabelSpan> down{{100, 113}, {87, 100}, {74, 87}};
    EXPECT_EQ(LabelInterval(down, 0), 1u) << "touching boxes do not overlap";
    EXPECT_EQ(LabelInterval(down, 1), 2u);
    const std::vector<CLabelSpan> uneven{CentredSpan(0, 6), CentredSpan(20, 40), CentredSpan(40, 6)};
    EXPECT_EQ(LabelInterval(uneven, 0), 2u) << "\"0\" and the wide one meet, the first and the last do not";
}

// Labels 24 long every 32 units keep 8 apart; a wider last label meets the one shown before it, and
// only that one.
TEST(ChartScale, TheLastPairOfShownLabelsIsCheckedLikeEveryOther) {
    struct Case {
        int count;
        int lastWidth;
        std::size_t interval;
    };
    const Case cases[] = {
        {4, 40, 2},  // 0, 32, 64 | 96 wide: the last meets 64; 0 and 64 shown
        {5, 40, 2},  // 0, 64, 128 wide: apart at every second
        {5, 104, 5}, // 128 reaching back to 76 meets 64: the first alone
        {3, 40, 2},  // 0 and the wide one at 64 shown, 32 left out
        {2, 60, 2},  // 0 and a wide 32: the first alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " labels, the last " + std::to_string(c.lastWidth) + " wide");
        std::vector<CLabelSpan> spans = EveryStep(c.count, 32);
        spans.back() = CentredSpan((c.count - 1) * 32, c.lastWidth);
        EXPECT_EQ(LabelInterval(spans, 8), c.interval);
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
