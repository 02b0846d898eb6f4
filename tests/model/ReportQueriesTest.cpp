// The reports' value-axis step, the coverage of a heating load and the colours of a chart's curves.
#include "model/ReportQueries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(ReportQueries, AxisStepIsTheStepOfTheFirstThresholdTheRangeStrictlyExceeds) {
    struct Case {
        float range;
        float step;
    };
    const Case cases[] = {{-5.0f, 1.0f},      {0.0f, 1.0f},           {20.0f, 1.0f},
                          {20.5f, 5.0f},      {50.0f, 5.0f},          {50.5f, 10.0f},
                          {1801.0f, 200.0f},  {2000.0f, 200.0f},      {2001.0f, 500.0f},
                          {250000.0f, 50000.0f}, {20000000.0f, 2000000.0f}, {30000000.0f, 5000000.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        EXPECT_EQ(ChooseAxisStep(c.range), c.step);
    }
}

TEST(ReportQueries, LoadCoverageIsTheShareOfTheEnergyACapacityDelivers) {
    const std::vector<float> loads{0.0f, 1000.0f, 3000.0f, 0.0f};
    struct Case {
        float power;
        float share;
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{500.0f, 25.0f}, Case{2000.0f, 75.0f}, Case{3000.0f, 100.0f},
                         Case{9000.0f, 100.0f}}) {
        SCOPED_TRACE(c.power);
        EXPECT_FLOAT_EQ(GetLoadCoverage(loads, c.power), c.share);
    }
    // A year without heating load has nothing to cover, and no share that is no number.
    EXPECT_EQ(GetLoadCoverage(std::vector<float>(8760, 0.0f), 100.0f), 0.0f);
}

// A chart with more curves than its colour table never reads past the table and never gives two
// curves one colour.
TEST(ReportQueries, ChartColoursContinueTheTableWithColoursTheChartDoesNotUse) {
    const std::vector<COLORREF> table{RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128)};
    for (const std::size_t count : {std::size_t{0}, std::size_t{2}, std::size_t{3}, std::size_t{4},
                                    std::size_t{16}, std::size_t{40}}) {
        SCOPED_TRACE(count);
        const std::vector<COLORREF> colours = ChartColours(table, count);
        ASSERT_EQ(colours.size(), count);
        EXPECT_TRUE(std::equal(colours.begin(), colours.begin() + static_cast<long>(std::min(count, table.size())),
                               table.begin()));
        EXPECT_EQ(std::set<COLORREF>(colours.begin(), colours.end()).size(), count);
    }
    // Past the table the palette follows in its order, leaving out what the table already took.
    const std::vector<COLORREF> fourth = ChartColours(table, 4);
    EXPECT_EQ(fourth[3], kCurveColours[0]);
    const std::vector<COLORREF> own = ChartColours(kCurveColours, 17);
    EXPECT_EQ(std::count(own.begin(), own.end(), own[16]), 1);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
