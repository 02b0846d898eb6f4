// Bar charts laid out, drawn and given as text on the recording canvas at the screen scale.
#include "ClippedLog.h"
#include "DrawnTexts.h"
#include "results/BarChart.h"
#include "ui/RecordingCanvas.h"
#include "viewer/PageLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace TERVAK_TEST_UNIT {

namespace {

using Texts = std::vector<std::string>;
using Floats = std::vector<float>;

constexpr std::array<COLORREF, 3> kColours{RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)};

// At 96 dpi the body line is 13 units high at 6 a character; 100 mm are 394 units.
class BarChartDraw : public testing::Test {
protected:
    CRecordingCanvas canvas;
    CPageLayout layout;
    CBarChart chart;

    void Make(float minimum, float maximum, float step, const Texts& labels, const Floats& values,
              const Texts& legend = {"a", "b", "c"}, const char* format = "%.0f", float plotHeightMm = 100) {
        chart.SetBars("Tittel", "[kWh]", labels, legend, kColours, plotHeightMm, minimum, maximum, values, step,
                      format);
        chart.SetView(&layout);
    }

    void LayOutAndDraw(int width = 720) {
        chart.Layout({0, 0}, width, canvas);
        canvas.ClearLog();
        chart.Draw(canvas, CRect(0, 0, 2000, 2000));
    }

    bool Logged(const std::string& line) const {
        return std::find(canvas.GetLog().begin(), canvas.GetLog().end(), line) != canvas.GetLog().end();
    }

    std::size_t Count(const std::string& prefix) const {
        return static_cast<std::size_t>(
            std::count_if(canvas.GetLog().begin(), canvas.GetLog().end(),
                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
};

TEST_F(BarChartDraw, ScaleFromMinusTwentyPutsLabelsGridAndZeroLineOnThePlot) {
    Make(-20, 100, 20, {"Jan"}, {-10, 50, 0});
    const int bottom = chart.Layout({0, 0}, 720, canvas);
    const CRect plot = chart.GetPlot();
    // Label column: "[kWh]" (30) is wider than "120" (18); plus 2 mm = 8.
    EXPECT_EQ(plot, CRect(38, 26, 720, 26 + 394));
    EXPECT_EQ(chart.GetZeroLineY(), plot.bottom - 65);
    EXPECT_EQ(bottom, plot.bottom + (3 + 2) * 13 + 8);
    EXPECT_EQ(chart.GetAxisLabels(), (Texts{"-20", "0", "20", "40", "60", "80", "100"}));

    canvas.ClearLog();
    chart.Draw(canvas, CRect(0, 0, 2000, 2000));
    const std::array<int, 7> ups{0, 65, 131, 197, 262, 328, 394};
    for (std::size_t j = 0; j < ups.size(); ++j) {
        SCOPED_TRACE(j);
        const int y = plot.bottom - ups[j];
        EXPECT_TRUE(Logged("text 30," + std::to_string(y) + " \"" + chart.GetAxisLabels()[j] + "\""));
        EXPECT_TRUE(Logged("line 38," + std::to_string(y) + " 720," + std::to_string(y)));
    }
    const int z = plot.bottom - 65;
    EXPECT_TRUE(Logged("line 38," + std::to_string(z) + " 720," + std::to_string(z)));
    // One bar in a plot 682 wide: slot 341, the bar from 379 to 720; −10 down 32, 50 up 164.
    EXPECT_TRUE(Logged("rectangle 379," + std::to_string(z) + " 720," + std::to_string(z + 32)));
    EXPECT_TRUE(Logged("rectangle 379," + std::to_string(z - 164) + " 720," + std::to_string(z)));
    EXPECT_EQ(Count("rectangle"), 2u);
}

// A title of 72 pt (48 units a character, 96 high) that reaches over the label column puts the
// value-axis title, one body line above the plot, under it; one as wide as the chart ("Tittel" in
// 288) only moves the plot clear of it; a wider one widens the chart.
TEST_F(BarChartDraw, ATitleInALargeHeadingFontLiesOverNeitherTheAxisTitleNorThePlot) {
    CReportFonts fonts;
    fonts.heading2.heightTenthsPt = 720;
    layout.SetFonts(fonts);
    struct Case {
        int width; // offered
        CRect plot;
    };
    const Case cases[] = {
        {720, CRect(38, 96, 720, 96 + 394)},
        {300, CRect(38, 26 + 96, 300, 26 + 96 + 394)},
        {200, CRect(38, 26 + 96, 288, 26 + 96 + 394)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Make(0, 100, 20, {"Jan"}, {10, 50, 0});
        LayOutAndDraw(c.width);
        EXPECT_EQ(chart.GetPlot(), c.plot);
        EXPECT_EQ(chart.GetRect().Width(), c.plot.right);
        EXPECT_TRUE(Logged("text 38," + std::to_string(c.plot.top - 13) + " \"[kWh]\"")) << "its baseline";
    }
}

// "-10000" is wider than the range's "20000" and than "[kWh]": the label column takes it, so that
// the label, right-aligned 2 mm left of the plot, begins at the item's left edge, not left of it.
TEST_F(BarChartDraw, TheLabelColumnTakesTheWidestLabelANegativeOneWithItsSign) {
    Make(-10000, 10000, 5000, {"Jan"}, {-10, 50, 0});
    LayOutAndDraw();
    EXPECT_EQ(chart.GetPlot().left, 36 + 8);
    EXPECT_TRUE(Logged("text 36," + std::to_string(chart.GetPlot().bottom) + " \"-10000\""));
}

TEST_F(BarChartDraw, SegmentsStackInSeriesColoursOutlinedByTheAxisPen) {
    Make(0, 10, 2, {"Jan"}, {5, 0, 3});
    LayOutAndDraw();
    const int z = chart.GetPlot().bottom;
    const auto& log = canvas.GetLog();
    const auto first = std::find(log.begin(), log.end(), "brush rgb(200,0,0)");
    ASSERT_NE(first, log.end());
    const Texts drawn(first, std::find(first, log.end(), "unclip"));
    EXPECT_EQ(drawn, (Texts{"brush rgb(200,0,0)",
                            "rectangle 379," + std::to_string(z - 197) + " 720," + std::to_string(z),
                            "brush rgb(0,0,200)",
                            "rectangle 379," + std::to_string(z - 315) + " 720," + std::to_string(z - 197)}));
    const auto pen = std::find_if(std::make_reverse_iterator(first), log.rend(),
                                  [](const std::string& l) { return l.rfind("pen ", 0) == 0; });
    ASSERT_NE(pen, log.rend());
    EXPECT_EQ(*pen, "pen solid 2 rgb(0,0,0)");
}

// 15 on an axis up to 10 and −8 on one down to −4 run past the plot: the bars are clipped to it
// (widened by the axis pen of 2), their label below it is not.
TEST_F(BarChartDraw, BarsBeyondTheAxisAreClippedToThePlot) {
    Make(-4, 10, 2, {"Jan"}, {15, -8, 0});
    LayOutAndDraw();
    const CRect plot = chart.GetPlot();
    const auto clipped = ClippedLines(canvas.GetLog(), plot, 2);
    EXPECT_EQ(CountStartingWith(clipped, "rectangle"), 2);
    EXPECT_EQ(CountStartingWith(canvas.GetLog(), "rectangle"), 2);
    const std::string label = "text " + std::to_string(plot.left + 341 + 341 / 2) + "," +
                              std::to_string(plot.bottom + 6) + " \"Jan\"";
    EXPECT_TRUE(Logged(label));
    EXPECT_EQ(std::count(clipped.begin(), clipped.end(), label), 0) << "the label is not clipped";
}

TEST_F(BarChartDraw, TwelveBarsTakeEveryOtherSlotWithTheirLabelsCentred) {
    Texts months;
    for (int m = 0; m < 12; ++m) {
        months.push_back("M");
        months.back() += std::to_string(m);
    }
    Make(0, 10, 2, months, Floats(36, 1.0f));
    chart.Layout({0, 0}, 638, canvas);
    ASSERT_EQ(chart.GetPlot().Width(), 600);
    canvas.ClearLog();
    chart.Draw(canvas, CRect(0, 0, 2000, 2000));
    const int left = chart.GetPlot().left;
    const int labelY = chart.GetPlot().bottom + 13 / 2;
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const int x = left + 25 * (2 * k + 1);
        const std::string span = std::to_string(x) + ",";
        EXPECT_TRUE(Logged("text " + std::to_string(x + 12) + "," + std::to_string(labelY) + " \"M" +
                           std::to_string(k) + "\""));
        EXPECT_TRUE(std::any_of(canvas.GetLog().begin(), canvas.GetLog().end(), [&](const std::string& l) {
            return l.rfind("rectangle " + span, 0) == 0 &&
                   l.find(" " + std::to_string(x + 25) + ",") != std::string::npos;
        }));
    }
}

// The labels' places are found at layout; a chart laid out lower on the strip and drawn scrolled
// shows them where the bars are.
TEST_F(BarChartDraw, TheBarsLabelsMoveWithTheChartWhereTheViewIsScrolled) {
    const Texts months{"Jan", "Feb", "Mar"};
    Make(0, 10, 2, months, Floats(9, 1.0f));
    chart.Layout({40, 300}, 638, canvas);
    canvas.ClearLog();
    chart.Draw(canvas, CRect(30, 280, 2000, 2000));
    const std::vector<CDrawnText> texts = DrawnTexts(canvas.GetLog());
    const int slot = chart.GetPlot().Width() / 6;
    const int left = chart.GetPlot().left - 30;
    const int labelY = chart.GetPlot().bottom - 280 + 13 / 2;
    for (std::size_t k = 0; k < months.size(); ++k) {
        SCOPED_TRACE(k);
        const int centre = left + slot * (2 * static_cast<int>(k) + 1) + slot / 2;
        const auto label = std::find_if(texts.begin(), texts.end(),
                                        [&](const CDrawnText& t) { return t.text == months[k]; });
        ASSERT_NE(label, texts.end());
        EXPECT_LE(std::abs((label->box.left + label->box.right) / 2 - centre), 1);
        EXPECT_EQ(label->box.top, labelY);
    }
}

TEST_F(BarChartDraw, AxisLabelsAccumulateInSinglePrecision) {
    Make(0, 1.05f, 0.1f, {}, {}, {}, "%.7f");
    ASSERT_EQ(chart.GetAxisLabels().size(), 11u);
    EXPECT_EQ(chart.GetAxisLabels().front(), "0,0000000");
    EXPECT_EQ(chart.GetAxisLabels().back(), "1,0000001");
}

TEST_F(BarChartDraw, DegenerateScalesGiveNoOrOneLabel) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float minimum, maximum, step;
        std::size_t labels;
    } const cases[] = {
        {"step 0", 0, 10, 0, 0},        {"negative step", 0, 10, -1, 0},
        {"range below 0", 10, 0, 1, 0}, {"infinite maximum", 0, inf, 1, 0},
        {"NaN step", 0, 10, nan, 0},    {"too many labels", 0, 1e6f, 1, 0},
        {"flat range", 5, 5, 1, 1},     {"ordinary", 0, 10, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.minimum, c.maximum, c.step, {"Jan"}, {1, 2, 3});
        EXPECT_EQ(chart.GetAxisLabels().size(), c.labels);
        LayOutAndDraw();
        EXPECT_FALSE(canvas.GetLog().empty());
    }
    Make(5, 5, 1, {"Jan"}, {1, 2, 3});
    LayOutAndDraw();
    const int bottom = chart.GetPlot().bottom;
    EXPECT_TRUE(Logged("text 30," + std::to_string(bottom) + " \"5\"")) << "one label at the plot's bottom";
    EXPECT_EQ(chart.GetZeroLineY(), bottom);
    EXPECT_EQ(Count("rectangle"), 0u) << "no range, nothing to stack";
}

TEST_F(BarChartDraw, HostileValuesAndFormatsDrawWithoutHarm) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Make(0, 10, 5, {"Jan"}, {nan, 1e30f, -4}, {"a", "b", "c"}, "%s%n");
    EXPECT_EQ(chart.GetAxisLabels(), (Texts{"0", "5", "10"})) << "a foreign format reads as %g";
    LayOutAndDraw();
    const int z = chart.GetZeroLineY();
    EXPECT_TRUE(Logged("rectangle 379," + std::to_string(z - 1000000) + " 720," + std::to_string(z)))
        << "1e30 saturates far above";
    EXPECT_EQ(Count("rectangle"), 1u) << "NaN is absent; −4 has no room when the minimum is 0";

    Make(0, 10, 5, {}, {});
    LayOutAndDraw();
    EXPECT_EQ(Count("rectangle"), 0u);
    EXPECT_GT(Count("line"), 0u) << "a chart without bars still draws its axes";
}

TEST_F(BarChartDraw, TextFormTakesItsPrecisionFromTheMaximum) {
    struct Case {
        float maximum, value;
        const char* text;
    } const cases[] = {{50, 12.34f, "12,3"}, {5, 1.234f, "1,23"}, {500, 123.4f, "123"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Make(0, c.maximum, 1, {"Jan"}, {c.value, 0}, {"a", "b"});
        EXPECT_EQ(chart.GetText(), "Tittel\ta\tb\nJan\t" + std::string(c.text) + "\t0" +
                                       (c.maximum < 10    ? ",00"
                                        : c.maximum < 100 ? ",0"
                                                          : "") +
                                       "\n");
    }
}

TEST_F(BarChartDraw, SelectionIsShadedOnlyOnTheScreen) {
    for (const CanvasDevice device : {CanvasDevice::Screen, CanvasDevice::Printer, CanvasDevice::Vector}) {
        CRecordingCanvas output(device);
        Make(0, 10, 5, {"Jan"}, {1, 2, 3});
        chart.Layout({0, 0}, 720, output);
        ASSERT_TRUE(chart.HitTest({5, 5}, CRect(0, 0, 720, 900)));
        output.ClearLog();
        chart.Draw(output, CRect(0, 0, 2000, 2000));
        const bool shaded =
            !output.GetLog().empty() && output.GetLog().front().find("rgb(255,255,192)") != std::string::npos;
        EXPECT_EQ(shaded, device == CanvasDevice::Screen);
    }
}

// The monthly bars across A5 portrait's band (445 units) at 72 pt (a character 48 units, a line
// 96). Over a plot of 180 mm (709 units), taller than the seven lines the chart stacks around it,
// the texts keep their size: the bars are 12 units apart, so every tenth month is labelled, the
// last moved in from the item's right side; the legend (from a line's height after its 8 units'
// swatch to the item's side) and the axis title (left of the plot) are made smaller to fit: the
// legend at 28,1 pt (10 characters of 18 in 189 units), the title at 46,1 pt (5 of 30 in 152). Over
// a plot of 100 mm (394 units) the texts would take more room than the plot and are made smaller,
// to 42,2 pt (a character 28 units): every fifth month is labelled, the legend at 40,1 pt (of 26 in
// 262), the title at 35,6 pt (of 23 in 119). Either way no text passes the item or lies over
// another.
TEST_F(BarChartDraw, TwelveMonthsAtTheLargestFontShowFewerLabelsAllInsideTheItem) {
    const struct {
        const char* what;
        float plotHeightMm;
        int fontTenthsPt;
        int plotLeft;
        Texts shown;
        int novemberX;      // where the last label shown is centred; 0 not asked
        int legendTenthsPt; // of the legend's texts and of the axis title
        int titleTenthsPt;
    } cases[] = {
        {"a plot taller than the texts",
         180,
         720,
         144 + 8,
         {"Tittel", "Oppvarming", "Varmtvann", "Vifter", "0", "50", "100", "150", "200", "250", "300",
          "[kWh]", "Jan", "Nov"},
         445 - 72,
         281,
         461},
        {"texts large against the plot",
         100,
         422,
         111 + 8,
         {"Tittel", "Oppvarming", "Varmtvann", "Vifter", "0", "50", "100", "150", "200", "250", "300",
          "[kWh]", "Jan", "Jun", "Nov"},
         0,
         401,
         356},
    };
    CReportFonts fonts;
    fonts.body.heightTenthsPt = 720;
    fonts.heading2.heightTenthsPt = 720;
    layout.SetFonts(fonts);
    const Texts months{"Jan", "Feb", "Mar", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Des"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Make(0, 300, 50, months, Floats(36, 20), {"Oppvarming", "Varmtvann", "Vifter"}, "%.0f", c.plotHeightMm);
        LayOutAndDraw(445);
        ASSERT_EQ(chart.GetRect().Width(), 445);
        EXPECT_EQ(chart.GetPlot().left, c.plotLeft) << "the wider of \"300\" and the axis title's quarter";
        EXPECT_TRUE(Logged("font Arial " + std::to_string(c.fontTenthsPt)));
        const std::vector<CDrawnText> texts = DrawnTexts(canvas.GetLog());
        Texts shown;
        for (const CDrawnText& text : texts) {
            shown.push_back(text.text);
        }
        EXPECT_EQ(shown, c.shown);
        const int legendHeight = (c.legendTenthsPt * 96 + 360) / 720;
        const int titleHeight = (c.titleTenthsPt * 96 + 360) / 720;
        EXPECT_EQ(texts[1].box.Height(), legendHeight) << texts[1].text;
        EXPECT_EQ(texts[3].box.Height(), legendHeight) << texts[3].text;
        EXPECT_EQ(texts[11].box.Height(), titleHeight) << texts[11].text;
        if (c.novemberX > 0) {
            EXPECT_TRUE(Logged("text " + std::to_string(c.novemberX) + "," +
                               std::to_string(chart.GetPlot().bottom + 48) + " \"Nov\""));
        }
        EXPECT_EQ(OverlappingTexts(texts), Texts{});
        EXPECT_EQ(TextsPast(texts, 0, 445), Texts{});
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
