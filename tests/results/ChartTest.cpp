// Bar, line and pie chart builders and their stored layouts.
#include "ResultFixtures.h"
#include "StreamBytes.h"

#include "results/BarChart.h"
#include "results/Graph.h"
#include "results/PieChart.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Texts = std::vector<std::string>;
using Floats = std::vector<float>;

// Copies the last `n` bytes; `n` must not exceed the size of `bytes`, or the start iterator falls
// before the beginning. It lets a test check how a stored chart ends without spelling out
// everything written before that.
Bytes Tail(const Bytes& bytes, std::size_t n) { return Bytes(bytes.end() - static_cast<std::ptrdiff_t>(n), bytes.end()); }

TEST(BarChart, GroupsValuesByCategoryWithSeriesWithinEachGroup) {
    Texts months;
    Floats values;
    for (int m = 0; m < 12; ++m) {
        months.push_back(std::string("M").append(std::to_string(m)));
        for (int s = 0; s < 3; ++s) {
            // The tens carry the month and the units the series, so a misplaced value shows where
            // it came from: 41 is month 4, series 1. The inner loop runs over the series, which
            // makes the flat list hold all three values of a month side by side, the grouping
            // SetBars is expected to read.
            values.push_back(static_cast<float>(10 * m + s));
        }
    }
    const std::array<COLORREF, 3> colours{RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)};
    CBarChart chart;
    chart.SetBars("T", "[kWh]", months, {"a", "b", "c"}, colours, 100, 0, 120, values, 20, "%.0f");
    ASSERT_EQ(chart.GetBars().size(), 12u);
    EXPECT_EQ(chart.GetBars()[4]->GetLabel(), "M4");
    EXPECT_EQ(chart.GetBars()[4]->GetValues(), (Floats{40, 41, 42}));
    // A COLORREF keeps red in its lowest byte, then green, then blue, so RGB(1, 2, 3) reads as
    // 0x030201.
    EXPECT_EQ(chart.GetBars()[4]->GetColours(), (std::vector<COLORREF>{0x030201, 0x060504, 0x090807}));
    // Both dimensions come first, 12 categories and 3 series, then the series names behind a
    // 16-bit count of their own. The colours follow with no count, so their number has to be known
    // from what was stored before them.
    const auto expectedTail = CStreamBytes()
                                  .I32(12)
                                  .I32(3)
                                  .U16(3)
                                  .Str("a")
                                  .Str("b")
                                  .Str("c")
                                  .U32(0x030201)
                                  .U32(0x060504)
                                  .U32(0x090807)
                                  .Get();
    EXPECT_EQ(Tail(StoredBytes(chart), expectedTail.size()), expectedTail);
}

TEST(BarChart, StoresTheBasePartFirstAndTheScaleBeforeTheCounts) {
    CBarChart chart;
    // With no categories, series, colours or values there is nothing to fall short of, so the call
    // must succeed rather than throw.
    chart.SetBars("T", "[kWh]", {}, {}, {}, 100, -20, 100, {}, 20, "%.0f");
    // The low end, high end and step of the scale are stored together, although SetBars takes the
    // values between them. An empty chart still writes its two dimensions and the name count, all
    // as zeros.
    const auto expected = CStreamBytes()
                              .NewClass("CBarChart")
                              .Str("T")
                              .I32(1)
                              .U32(0)
                              .U16(0)
                              .Str("[kWh]")
                              .Str("%.0f")
                              .F32(-20)
                              .F32(100)
                              .F32(20)
                              .F32(100)
                              .I32(0)
                              .I32(0)
                              .U16(0)
                              .Get();
    EXPECT_EQ(StoredBytes(chart), expected);
}

TEST(BarChart, RefusesTooFewColoursOrValues) {
    const std::array<COLORREF, 2> colours{1, 2};
    CBarChart chart;
    // Three values are enough for one category of three series, so only the two colours for three
    // series can cause the refusal.
    EXPECT_THROW(chart.SetBars("T", "", {"a"}, {"s1", "s2", "s3"}, colours, 100, 0, 1, Floats{1, 2, 3}, 1, "%.0f"),
                 std::invalid_argument);
    // Here the two colours suffice, but 2 categories × 2 series need 4 values and only 3 are
    // given.
    EXPECT_THROW(chart.SetBars("T", "", {"a", "b"}, {"s1", "s2"}, colours, 100, 0, 1, Floats{1, 2, 3}, 1, "%.0f"),
                 std::invalid_argument);
}

TEST(ChartParts, EmptyBarsAndCurvesStoreOnlyTheirNameColourAndCount) {
    const CBar bar("Jan", {}, {});
    EXPECT_EQ(StoredBytes(bar), CStreamBytes().NewClass("CBar").Str("Jan").I32(0).Get());
    const CCurve curve("Ute", RGB(128, 0, 0), {}, {});
    EXPECT_EQ(StoredBytes(curve), CStreamBytes().NewClass("CCurve").Str("Ute").U32(0x80).I32(0).Get());
    // Two x values against one y value: a curve needs the same number of both, since it stores a
    // single count for the pair of lists.
    const Floats x{0, 1};
    const Floats y{5};
    EXPECT_THROW(CCurve("Ute", 0, x, y), std::invalid_argument);
}

// The count 2 is written once, then 0, 24 for x and 20, 22 for y; interleaved points would give 0,
// 20, 24, 22.
TEST(ChartParts, CurvesStoreAllXValuesThenAllYValues) {
    const Floats x{0, 24};
    const Floats y{20, 22};
    const CCurve curve("Inne", RGB(0, 0, 255), x, y);
    const auto expected =
        CStreamBytes().NewClass("CCurve").Str("Inne").U32(0xFF0000).I32(2).F32(0).F32(24).F32(20).F32(22).Get();
    EXPECT_EQ(StoredBytes(curve), expected);
}

TEST(Graph, StoresTitlesFormatsRangesStepsAndTheCurveCountInItsOrder) {
    CGraph graph;
    // The four formats and nearly all the numbers differ, so a swapped pair shows in the bytes.
    // The 100 passed ahead of the ranges is stored after the steps, and the last two formats go
    // between the ranges and the steps.
    graph.SetCurves("Døgn", "[°C]", "Tid [h]", {}, {}, "%.0f", "%.1f", "%.2f", "%.3f", 100, 0, -5, 24, 30, {}, {}, 1,
                    5);
    // The ø and the degree sign are stored as one byte each, 0xF8 and 0xB0. The unit's literal is
    // split after \xB0 because C is a hex digit and would otherwise be read as part of the escape.
    const auto expected = CStreamBytes()
                              .NewClass("CGraph")
                              .U16(0)
                              .Str("D\xF8gn")
                              .Str("[\xB0"
                                   "C]")
                              .Str("Tid [h]")
                              .Str("%.0f")
                              .Str("%.1f")
                              .F32(0)
                              .F32(-5)
                              .F32(24)
                              .F32(30)
                              .Str("%.2f")
                              .Str("%.3f")
                              .F32(1)
                              .F32(5)
                              .F32(100)
                              .I32(0)
                              .Get();
    EXPECT_EQ(StoredBytes(graph), expected);
}

TEST(Graph, MakesOneCurvePerNameAndRefusesMissingPoints) {
    const Floats hours{0, 12, 24};
    const Floats temps{20, 25, 21};
    // The spans only refer to `hours` and `temps`, which must therefore outlive the SetCurves
    // calls; both curves share the same points.
    const std::array<std::span<const float>, 2> x{hours, hours};
    const std::array<std::span<const float>, 2> y{temps, temps};
    const std::array<COLORREF, 2> colours{1, 2};
    CGraph graph;
    graph.SetCurves("T", "", "", {"a", "b"}, colours, "", "", "", "", 100, 0, 0, 24, 30, x, y, 1, 5);
    ASSERT_EQ(graph.GetCurves().size(), 2u);
    EXPECT_EQ(graph.GetCurves()[1]->GetName(), "b");
    EXPECT_EQ(graph.GetCurves()[1]->GetColour(), 2u);
    EXPECT_EQ(graph.GetCurves()[1]->GetY(), temps);
    // Three names meet two colours and two sets of points.
    EXPECT_THROW(graph.SetCurves("T", "", "", {"a", "b", "c"}, colours, "", "", "", "", 100, 0, 0, 24, 30, x, y, 1,
                                 5),
                 std::invalid_argument);
    // The refused call leaves the chart with its two earlier curves, so the input has to be
    // checked before they are replaced.
    EXPECT_EQ(graph.GetCurves().size(), 2u);
}

TEST(PieChart, SharesAreFractionsOfTheLastLegendRow) {
    const std::array<COLORREF, 2> colours{RGB(255, 0, 0), RGB(0, 255, 0)};
    CPieChart pie;
    // The last of the three values is the total and gets a legend row but no slice: 30 / 100 gives
    // 0.3 and 70 / 100 gives 0.7. Each legend value is printed with the format at its own position
    // and a decimal comma.
    pie.SetSlices("Budsjett", {"a", "b", "Totalt"}, {"a", "b"}, colours, Floats{30, 70, 100},
                  {"%.1f kWh", "%.0f kWh", "%.2f kWh"}, 40);
    ASSERT_EQ(pie.GetSlices().size(), 2u);
    EXPECT_FLOAT_EQ(pie.GetSlices()[0]->GetShare(), 0.3f);
    EXPECT_FLOAT_EQ(pie.GetSlices()[1]->GetShare(), 0.7f);
    EXPECT_EQ(pie.GetSlices()[1]->GetColour(), RGB(0, 255, 0));
    EXPECT_EQ(pie.GetLegendTexts(), (Texts{"a", "b", "Totalt"}));
    EXPECT_EQ(pie.GetLegendValues(), (Texts{"30,0 kWh", "70 kWh", "100,00 kWh"}));
    EXPECT_EQ(pie.GetRadius(), 40.0f);
}

TEST(PieChart, SetSlicesNamedMakesOneSliceFewerThanLegendRows) {
    const std::array<COLORREF, 2> colours{1, 2};
    CPieChart pie;
    // Slice names may differ from the legend texts and are matched by position. Three legend rows
    // make two slices, so the third name is never used.
    pie.SetSlicesNamed("T", {"Elektrisitet", "Fjernvarme", "Sum"}, {"El.", "Fjernvarme", "ignored"}, colours,
                       Floats{25, 75, 100}, {"%.0f", "%.0f", "%.0f"}, 40);
    ASSERT_EQ(pie.GetSlices().size(), 2u);
    EXPECT_EQ(pie.GetSlices()[0]->GetName(), "El.");
    EXPECT_FLOAT_EQ(pie.GetSlices()[1]->GetShare(), 0.75f);
    EXPECT_EQ(pie.GetLegendValues().size(), 3u);
}

// Dividing 0 by a total of 0 would give NaN, which would also end up in the label; the share must
// be exactly 0 instead.
TEST(PieChart, ATotalOfZeroGivesSharesOfZero) {
    const std::array<COLORREF, 2> colours{1, 2};
    CPieChart pie;
    pie.SetSlices("T", {"a", "b", "Sum"}, {"a", "b"}, colours, Floats{0, 0, 0}, {"%.0f", "%.0f", "%.0f"}, 40);
    for (const auto& slice : pie.GetSlices()) {
        EXPECT_EQ(slice->GetShare(), 0.0f);
        EXPECT_EQ(slice->GetLabel(), slice->GetName() + " 0,0 %");
    }
}

TEST(PieChart, ASecondFillReplacesTheLegend) {
    const std::array<COLORREF, 1> colours{1};
    CPieChart pie;
    pie.SetSlices("T", {"a", "Sum"}, {"a"}, colours, Floats{1, 2}, {"%.0f", "%.0f"}, 40);
    // The new total changes the share from 1 / 2 to 1 / 4. Legend rows added to the old ones would
    // give four values instead of two.
    pie.SetSlices("T", {"a", "Sum"}, {"a"}, colours, Floats{1, 4}, {"%.0f", "%.0f"}, 40);
    EXPECT_EQ(pie.GetLegendValues(), (Texts{"1", "4"}));
    EXPECT_FLOAT_EQ(pie.GetSlices()[0]->GetShare(), 0.25f);
}

TEST(PieChart, StoresSlicesLegendsTitleAndRadius) {
    const std::array<COLORREF, 1> colours{RGB(0, 0, 255)};
    CPieChart pie;
    pie.SetSlices("T", {"a", "Sum"}, {"a"}, colours, Floats{1, 4}, {"%.0f", "%.0f"}, 40);
    // The slices come first, behind a 16-bit count, then the legend texts and the legend values,
    // each list with its own count. Title and radius close the record, though SetSlices takes the
    // title first. Within a slice the share precedes the colour, the reverse of the CPieSlice
    // constructor.
    const auto expected = CStreamBytes()
                              .NewClass("CPieChart")
                              .U16(1)
                              .NewClass("CPieSlice")
                              .Str("a")
                              .F32(0.25f)
                              .U32(0xFF0000)
                              .U16(2)
                              .Str("a")
                              .Str("Sum")
                              .U16(2)
                              .Str("1")
                              .Str("4")
                              .Str("T")
                              .F32(40)
                              .Get();
    EXPECT_EQ(StoredBytes(pie), expected);
}

// The label's number takes the decimal comma; a point in the name stays.
TEST(PieSlice, LoadingMakesTheLabelFromNameAndShare) {
    // A slice stores name, share and colour but no label, so loading has to build it again: 0.253
    // becomes 25,3 %.
    const CPieSlice slice("El. 1", RGB(1, 2, 3), 0.253f);
    auto loaded = LoadObject(StoredBytes(slice));
    EXPECT_EQ(static_cast<CPieSlice&>(*loaded).GetLabel(), "El. 1 25,3 %");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
