// Line graphs laid out, drawn and given as text on the recording canvas at the screen scale.
#include "ClippedLog.h"
#include "results/Graph.h"
#include "ui/RecordingCanvas.h"
#include "viewer/PageLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

namespace TERVAK_TEST_UNIT {

namespace {

using Texts = std::vector<std::string>;
using Floats = std::vector<float>;

constexpr std::array<COLORREF, 2> kColours{RGB(200, 0, 0), RGB(0, 0, 200)};

Floats Hours(std::size_t n) {
    Floats hours(n);
    for (std::size_t i = 0; i < n; ++i) {
        hours[i] = static_cast<float>(i);
    }
    return hours;
}

// At 96 dpi the body line is 13 units high at 6 a character; 100 mm are 394 units.
class GraphDraw : public testing::Test {
protected:
    CRecordingCanvas canvas;
    CPageLayout layout;
    CGraph graph;

    void Make(const std::vector<Floats>& xs, const std::vector<Floats>& ys, float xMaximum = 24,
              float yMaximum = 1500, float xStep = 1, float yStep = 250, const char* yTitle = "W") {
        std::vector<std::span<const float>> x(xs.begin(), xs.end());
        std::vector<std::span<const float>> y(ys.begin(), ys.end());
        const Texts names = Texts{"Varme", "Kjøling"};
        graph.SetCurves("Døgn", yTitle, "h",
                        Texts(names.begin(), names.begin() + static_cast<long>(xs.size())), kColours, "%.0f",
                        "%.0f", "%.0f", "%.1f", 100, 0, 0, xMaximum, yMaximum, x, y, xStep, yStep);
        graph.SetView(&layout);
    }

    void LayOutAndDraw() {
        graph.Layout({0, 0}, 720, canvas);
        canvas.ClearLog();
        graph.Draw(canvas, CRect(0, 0, 2000, 2000));
    }

    bool Logged(const std::string& line) const {
        return std::find(canvas.GetLog().begin(), canvas.GetLog().end(), line) != canvas.GetLog().end();
    }

    // The points at which `mark` is written between the first polyline after `pen` and the legend.
    std::vector<std::string> Marks(const std::string& pen, const std::string& mark) const {
        std::vector<std::string> at;
        auto line = std::find(canvas.GetLog().begin(), canvas.GetLog().end(), pen);
        for (; line != canvas.GetLog().end() && line->rfind("line ", 0) != 0; ++line) {
            if (line->rfind("text ", 0) == 0 && line->ends_with(" \"" + mark + "\"")) {
                at.push_back(line->substr(5, line->find(' ', 5) - 5));
            }
        }
        return at;
    }
};

TEST_F(GraphDraw, LayoutLeavesRoomForTheWidestYLabelAndTheXTitle) {
    Make({Hours(24)}, {Floats(24, 100)});
    const int bottom = graph.Layout({10, 20}, 720, canvas);
    // "1500" is 24 wide, wider than "W"; plus 2 mm = 8. The x title "h" takes 6 at the right.
    EXPECT_EQ(graph.GetPlot(), CRect(10 + 32, 20 + 26, 10 + 720 - 6, 20 + 26 + 394));
    EXPECT_EQ(bottom, graph.GetPlot().bottom + (1 + 2) * 13 + 8);
}

// The title in a large heading font: the graph is at least as wide as the title, and the plot moves
// down by what the title passes the two body lines above it; where the title reaches over the
// column of the y labels, the y-axis title moves under the title and the plot one title lower.
// At 72 pt a heading character is 48 units wide and the line 96 high.
TEST_F(GraphDraw, ATitleInALargeHeadingFontLiesOverNeitherTheAxisTitleNorThePlot) {
    struct Case {
        const char* title;
        int width;        // of the item
        int plotTop;      // from the item's top
        int axisTitleTop; // from the item's top
    };
    const Case cases[] = {
        {"Døgn", 720, 96, 70},
        {"Varighet effekt", 720, 26 + 96, 96},
        {"Varighet effekt kjøling", 23 * 48, 26 + 96, 96},
    };
    CReportFonts fonts;
    fonts.heading2.heightTenthsPt = 720;
    layout.SetFonts(fonts);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        graph.SetCurves(c.title, "W", "h", {"Varme"}, kColours, "%.0f", "%.0f", "%.0f", "%.1f", 100, 0, 0, 24,
                        1500, std::vector<std::span<const float>>{Hours(24)},
                        std::vector<std::span<const float>>{Floats(24, 100)}, 1, 250);
        graph.SetView(&layout);
        graph.Layout({0, 0}, 720, canvas);
        EXPECT_EQ(graph.GetRect().Width(), c.width);
        EXPECT_EQ(graph.GetPlot().top, c.plotTop);
        canvas.ClearLog();
        graph.Draw(canvas, CRect(0, 0, 2000, 2000));
        EXPECT_TRUE(Logged("text 32," + std::to_string(c.axisTitleTop) + " \"W\""));
    }
}

// Made smaller to fit a page, a graph keeps its proportions: its millimetres and fonts shrink alike
// (a body line of 5 pt is 7 units high at 3 a character; 50 mm are 197 units).
TEST_F(GraphDraw, ShrunkItKeepsItsProportionsWithItsFontsShrunkAlike) {
    Make({Hours(24)}, {Floats(24, 100)});
    const int full = graph.Layout({10, 20}, 720, canvas) - 20;
    graph.SetScale(0.5);
    const int half = graph.Layout({10, 20}, 360, canvas) - 20;
    EXPECT_EQ(graph.GetPlot(), CRect(10 + 12 + 4, 20 + 14, 10 + 360 - 3, 20 + 14 + 197));
    EXPECT_NEAR(half, full / 2.0, 3);
    canvas.ClearLog();
    graph.Draw(canvas, CRect(0, 0, 2000, 2000));
    EXPECT_TRUE(Logged("font Arial 60")) << "the title";
    EXPECT_TRUE(Logged("font Arial 50")) << "the labels and legend";
    EXPECT_FALSE(Logged("font Arial 100"));
    graph.SetScale(1);
    EXPECT_EQ(graph.Layout({10, 20}, 720, canvas) - 20, full) << "back at its own size";
}

TEST_F(GraphDraw, XGridlinesDivideThePlotWidthDownToTheRightEdge) {
    Make({Hours(24)}, {Floats(24, 100)});
    LayOutAndDraw();
    ASSERT_EQ(graph.GetXLabels().size(), 25u);
    const CRect plot = graph.GetPlot();
    for (int j = 0; j <= 24; ++j) {
        SCOPED_TRACE(j);
        const int x = plot.left + plot.Width() * j / 24;
        EXPECT_TRUE(Logged("line " + std::to_string(x) + "," + std::to_string(plot.top) + " " +
                           std::to_string(x) + "," + std::to_string(plot.bottom)));
        EXPECT_TRUE(Logged("text " + std::to_string(x) + "," + std::to_string(plot.bottom + 8) + " \"" +
                           std::to_string(j) + "\""));
    }
}

TEST_F(GraphDraw, PointsMapIntoThePlotAndCurvesAreNumberedInTurn) {
    Make({Hours(24), Hours(24)}, {Floats(24, 750), Floats(24, 0)});
    graph.Layout({0, 0}, 32 + 600 + 6, canvas);
    const CRect plot = graph.GetPlot();
    ASSERT_EQ(plot.Width(), 600);
    canvas.ClearLog();
    graph.Draw(canvas, CRect(0, 0, 2000, 2000));
    const auto point = [&](int i, int offset) {
        return std::to_string(plot.left + 25 * i) + "," + std::to_string(plot.bottom - offset - 1);
    };
    std::string middle = " ";
    middle += std::to_string(plot.left + 300);
    middle += ',';
    middle += std::to_string(plot.bottom - 197);
    EXPECT_TRUE(std::any_of(canvas.GetLog().begin(), canvas.GetLog().end(), [&](const std::string& l) {
        return l.rfind("polyline", 0) == 0 && l.find(middle) != std::string::npos;
    })) << "(12, 750) lands half-way across and half-way up";
    EXPECT_EQ(Marks("pen solid 2 rgb(200,0,0)", "1"),
              (Texts{point(2, 197), point(5, 197), point(8, 197), point(11, 197), point(14, 197),
                     point(17, 197), point(20, 197), point(23, 197)}));
    EXPECT_EQ(Marks("pen solid 2 rgb(0,0,200)", "2"),
              (Texts{point(1, 0), point(4, 0), point(7, 0), point(10, 0), point(13, 0), point(16, 0),
                     point(19, 0), point(22, 0)}));
}

// A temperature axis from −22 to 24 °C, 394 units high: −22 °C lies on the x axis, 1 °C half-way
// up (394 × 23 / 46 = 197) and 24 °C at the top; 0 °C at 394 × 22 / 46 = 188 above the axis.
TEST_F(GraphDraw, AnAxisBelowZeroMapsItsMinimumOntoTheXAxis) {
    const Floats x{0, 12, 18, 24};
    const Floats y{-22, 1, 0, 24};
    graph.SetCurves("Temperatur", "°C", "h", {"Ute"}, kColours, "%.0f", "%.0f", "%.0f", "%.1f", 100, 0, -22, 24,
                    24, std::vector<std::span<const float>>{x}, std::vector<std::span<const float>>{y}, 1, 2);
    graph.SetView(&layout);
    graph.Layout({0, 0}, 720, canvas);
    const CRect plot = graph.GetPlot();
    ASSERT_EQ(plot.Height(), 394);
    canvas.ClearLog();
    graph.Draw(canvas, CRect(0, 0, 2000, 2000));
    const auto at = [&](int across, int up) {
        return std::to_string(plot.left + across) + "," + std::to_string(plot.bottom - up);
    };
    const std::string curve = "polyline " + at(0, 0) + " " + at(plot.Width() / 2, 197) + " " +
                              at(plot.Width() * 3 / 4, 188) + " " + at(plot.Width(), 394);
    EXPECT_TRUE(Logged(curve)) << curve;
}

// Points 0 to 11 above the axis (3000 of 1500), 18 to 23 below it (−500 of 0): the line is
// clipped to the plot (widened by its pen of 2), only the points inside are numbered, and the
// legend below the plot is drawn whole.
TEST_F(GraphDraw, ValuesBeyondTheAxesAreClippedToThePlot) {
    Floats y(24, 750);
    std::fill(y.begin(), y.begin() + 12, 3000.0f);
    std::fill(y.begin() + 18, y.end(), -500.0f);
    Make({Hours(24)}, {y});
    graph.Layout({0, 0}, 32 + 600 + 6, canvas);
    const CRect plot = graph.GetPlot();
    canvas.ClearLog();
    graph.Draw(canvas, CRect(0, 0, 2000, 2000));
    const auto clipped = ClippedLines(canvas.GetLog(), plot, 2);
    EXPECT_EQ(CountStartingWith(clipped, "polyline"), 1);
    EXPECT_EQ(CountStartingWith(canvas.GetLog(), "polyline"), 2) << "the axes and the curve";
    const auto point = [&](int i) {
        return std::to_string(plot.left + 25 * i) + "," + std::to_string(plot.bottom - 197 - 1);
    };
    EXPECT_EQ(Marks("pen solid 2 rgb(200,0,0)", "1"), (Texts{point(14), point(17)}));
    const std::string legend = "text " + std::to_string(plot.left + 16) + "," +
                               std::to_string(plot.bottom + 2 * 13 + 8) + " \"Varme\"";
    EXPECT_TRUE(Logged(legend));
    EXPECT_EQ(std::count(clipped.begin(), clipped.end(), legend), 0) << "the legend is not clipped";
}

TEST_F(GraphDraw, AShortCurveIsNumberedAtEveryPointButTheFirst) {
    Make({Hours(5)}, {Floats(5, 0)}, 4, 10, 1, 5);
    LayOutAndDraw();
    EXPECT_EQ(Marks("pen solid 2 rgb(200,0,0)", "1").size(), 4u);
}

TEST_F(GraphDraw, TextFormGivesNameXLineAndYLinePerCurve) {
    Make({{0, 1}, {0, 1}}, {{1.25f, 2}, {3, 4.5f}}, 1, 5, 1, 1);
    EXPECT_EQ(graph.GetText(), "Døgn\n"
                               "Varme\nh\t0\t1\nW\t1,2\t2,0\n"
                               "Kjøling\nh\t0\t1\nW\t3,0\t4,5\n");
}

TEST_F(GraphDraw, DegenerateInputDrawsWithoutHarm) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Make({{}, {0, nan, 2, 1e30f}}, {{}, {1, 2, nan, 3}}, 24, 1500, 0, 250);
    EXPECT_TRUE(graph.GetXLabels().empty()) << "step 0";
    LayOutAndDraw();
    const CRect plot = graph.GetPlot();
    EXPECT_TRUE(Logged("text " + std::to_string(plot.left + 16) + "," +
                       std::to_string(plot.bottom + 2 * 13 + 8) + " \"Varme\""))
        << "a curve of no points keeps its legend entry";
    EXPECT_EQ(std::count_if(canvas.GetLog().begin(), canvas.GetLog().end(),
                            [](const std::string& l) { return l.rfind("polyline", 0) == 0; }),
              1)
        << "the axes only: absent points break the line into single points";

    graph.SetCurves("Duggpunkt", "°C", "h", {"t"}, kColours, "%.0f", "%.0f", "%.0f", "%.1f", 100, 0, 5, 2, 5,
                    std::vector<std::span<const float>>{Hours(3)},
                    std::vector<std::span<const float>>{Floats{5, 5, 5}}, 1, 1);
    LayOutAndDraw();
    ASSERT_EQ(graph.GetYLabels(), (Texts{"5"}));
    const int bottom = graph.GetPlot().bottom;
    EXPECT_TRUE(Logged("text " + std::to_string(graph.GetPlot().left - 8) + "," + std::to_string(bottom - 6) +
                       " \"5\""))
        << "a flat scale shows its value at the bottom";
}

} // namespace

} // namespace TERVAK_TEST_UNIT
