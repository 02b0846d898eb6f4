// Line graphs laid out, drawn and given as text on the recording canvas at the screen scale.
#include "ClippedLog.h"
#include "DrawnTexts.h"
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

// The title in a large heading font: the graph is at least as wide as the title, as far as the
// room between the page's margins (720 units on the default paper, 1437 on one 400 mm wide), where
// the title is made smaller (to 47,6 pt: 31 units a character and a line 63 high); the plot moves
// down by what the title passes the two body lines above it; where the title reaches over the
// column of the y labels, the y-axis title moves under the title and the plot one title lower. At
// 72 pt a heading character is 48 units wide and the line 96 high.
TEST_F(GraphDraw, ATitleInALargeHeadingFontLiesOverNeitherTheAxisTitleNorThePlot) {
    struct Case {
        const char* title;
        double paperMm;
        int width;        // of the item
        int plotTop;      // from the item's top
        int axisTitleTop; // from the item's top
        const char* shown;
    };
    const Case cases[] = {
        {"Døgn", 218, 720, 96, 70, "Døgn"},
        {"Varighet effekt", 218, 720, 26 + 96, 96, "Varighet effekt"},
        {"Varighet effekt kjøling", 400, 23 * 48, 26 + 96, 96, "Varighet effekt kjøling"},
        {"Varighet effekt kjøling", 218, 720, 26 + 63, 63, "Varighet effekt kjøling"},
    };
    CReportFonts fonts;
    fonts.heading2.heightTenthsPt = 720;
    layout.SetFonts(fonts);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.title << " on " << c.paperMm << " mm");
        layout.SetPaper(c.paperMm, 297);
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
        EXPECT_TRUE(Logged("text " + std::to_string(c.width / 2) + ",0 \"" + c.shown + "\""));
    }
}

// Made smaller to fit a page where it fits no other way, a graph keeps its proportions: its
// millimetres and fonts shrink alike (a body line of 5 pt is 7 units high at 3 a character; 50 mm
// are 197 units).
TEST_F(GraphDraw, ShrunkItKeepsItsProportionsWithItsFontsShrunkAlike) {
    Make({Hours(24)}, {Floats(24, 100)});
    const int full = graph.Layout({10, 20}, 720, canvas) - 20;
    graph.SetScale(0.5, TextScaling::Proportional);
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

// Made smaller as the page makes it wherever it then fits, a graph keeps its title at its own font
// and its other texts at 5 pt however small its millimetres become.
TEST_F(GraphDraw, ShrunkItKeepsItsTitleAtItsOwnFontAndItsTextsAt5Points) {
    Make({Hours(24)}, {Floats(24, 100)});
    for (const double scale : {0.5, 0.2}) {
        SCOPED_TRACE(scale);
        graph.SetScale(scale);
        graph.Layout({10, 20}, static_cast<int>(720 * scale), canvas);
        EXPECT_EQ(graph.GetPlot().Height(), layout.MmToDeviceY(100 * scale));
        canvas.ClearLog();
        graph.Draw(canvas, CRect(0, 0, 2000, 2000));
        EXPECT_TRUE(Logged("font Arial 120")) << "the title";
        EXPECT_TRUE(Logged("font Arial 50")) << "the labels and legend";
        EXPECT_EQ(std::count_if(canvas.GetLog().begin(), canvas.GetLog().end(),
                                [](const std::string& line) { return line.starts_with("font "); }),
                  std::count(canvas.GetLog().begin(), canvas.GetLog().end(), "font Arial 120") +
                      std::count(canvas.GetLog().begin(), canvas.GetLog().end(), "font Arial 50"))
            << "no other size";
    }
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
    graph.SetCurves("Temperatur", "°C", "h", {"Ute"}, kColours, "%.0f", "%.0f", "%.0f", "%.1f", 100, 0, -22,
                    24, 24, std::vector<std::span<const float>>{x}, std::vector<std::span<const float>>{y}, 1,
                    2);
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

// A line between points far beyond the axes (values a file may hold) is walked for its number only
// where it crosses the plot: the number stands there, found in as few steps as the plot is long.
TEST_F(GraphDraw, ALineFromFarBeyondTheAxesCarriesItsNumberWhereItCrossesThePlot) {
    Make({Floats{0, 24}}, {Floats{-3e7f, 3e7f}});
    LayOutAndDraw();
    const CRect plot = graph.GetPlot();
    const std::vector<std::string> marks = Marks("pen solid 2 rgb(200,0,0)", "1");
    ASSERT_EQ(marks.size(), 1u);
    const int x = std::stoi(marks.front());
    const int y = std::stoi(marks.front().substr(marks.front().find(',') + 1));
    EXPECT_TRUE(x >= plot.left && x <= plot.right && y >= plot.top && y <= plot.bottom) << marks.front();
}

TEST_F(GraphDraw, AShortCurveIsNumberedAtEveryPointButTheFirst) {
    Make({Hours(5)}, {Floats(5, 0)}, 4, 10, 1, 5);
    LayOutAndDraw();
    EXPECT_EQ(Marks("pen solid 2 rgb(200,0,0)", "1").size(), 4u);
}

// Two curves along one line, with points so close that the second's numbers would stand on the
// first's: those are left out, and the second's number stands once where the first's leave room
// along the line; apart, both curves keep theirs.
TEST_F(GraphDraw, NumbersOfCurvesThatRunTogetherNeverMeet) {
    struct Case {
        float secondLevel;
        bool onTheFirst;
    };
    for (const Case& c : {Case{750, true}, Case{0, false}}) {
        SCOPED_TRACE(c.secondLevel);
        canvas.ClearLog();
        Make({Hours(200), Hours(200)}, {Floats(200, 750), Floats(200, c.secondLevel)}, 199);
        LayOutAndDraw();
        std::vector<CDrawnText> marks;
        for (const CDrawnText& text : DrawnTexts(canvas.GetLog())) {
            if (text.text == "1" || text.text == "2") {
                marks.push_back(text);
            }
        }
        EXPECT_EQ(OverlappingTexts(marks), std::vector<std::string>{});
        EXPECT_EQ(Marks("pen solid 2 rgb(200,0,0)", "1").size(), 8u);
        const std::size_t second = Marks("pen solid 2 rgb(0,0,200)", "2").size();
        EXPECT_GE(second, 1u);
        EXPECT_EQ(second == 1, c.onTheFirst);
    }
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

// The year report's two duration graphs: power over 0 to 9000 hours, temperature over the
// occupied hours.
struct CDurationGraph {
    const char* title;
    const char* yTitle;
    float plotHeight; // [mm]
    float xMaximum, xStep, yMinimum, yMaximum, yStep;
    Floats hours, values;
};
const CDurationGraph kLoadDuration{"Varighet effekt kjøling og oppvarming",
                                   "  [W]   ",
                                   100,
                                   9000,
                                   1000,
                                   0,
                                   5500,
                                   500,
                                   {0, 400, 1500, 3200, 6100, 8760},
                                   {5000, 4200, 3000, 1800, 600, 0}};
const CDurationGraph kOccupiedDuration{
    "Varighetskurve temperatur", "Temp. [°C]",        140, 2750, 250, -10, 30, 2,
    {0, 300, 900, 1700, 2470},   {29, 25, 22, 21, 20}};

void MakeDurationGraph(CGraph& graph, const CDurationGraph& d) {
    const Texts names{"Varighetskurve oppvarmingsanlegg", "Varighetskurve lokal kjøling (romkjøling)",
                      "Varighetskurve varmebatterier (ventilasjon)"};
    const std::vector<std::span<const float>> x(3, d.hours);
    const std::vector<std::span<const float>> y(3, d.values);
    const std::array<COLORREF, 3> colours{RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128)};
    graph.SetCurves(d.title, d.yTitle, " Tid [h]", names, colours, "%.0f", "%.0f", "%.0f", "%.0f",
                    d.plotHeight, 0, d.yMinimum, d.xMaximum, d.yMaximum, x, y, d.xStep, d.yStep);
}

// What a graph drew outside its plot: the texts that the curves' numbers inside it are not.
std::vector<CDrawnText> TextsAroundThePlot(const std::vector<std::string>& log, const CRect& plot) {
    std::vector<CDrawnText> around;
    for (const CDrawnText& text : DrawnTexts(log)) {
        const CPoint centre{(text.box.left + text.box.right) / 2, (text.box.top + text.box.bottom) / 2};
        if (!(plot.left < centre.x && centre.x < plot.right && plot.top < centre.y &&
              centre.y < plot.bottom)) {
            around.push_back(text);
        }
    }
    return around;
}

// The duration graphs across the band of A5 and A4 portrait (113 and 175 mm) at the default
// fonts, 16 pt and the largest the font dialog offers: no two texts outside the plot overlap,
// none passes the item's sides, and each axis still shows its first label.
TEST_F(GraphDraw, DurationGraphLabelsNeverMeetOnAnyPaperAtAnyFontSize) {
    for (const CDurationGraph* graphCase : {&kLoadDuration, &kOccupiedDuration}) {
        for (const double bandMm : {113.0, 175.0}) {
            for (const int tenths : {100, 160, 720}) {
                SCOPED_TRACE(std::string(graphCase->title) + ", " + std::to_string(bandMm) + " mm, " +
                             std::to_string(tenths));
                CReportFonts fonts;
                fonts.body.heightTenthsPt = tenths;
                fonts.heading2.heightTenthsPt = std::max(tenths, 120);
                layout.SetFonts(fonts);
                MakeDurationGraph(graph, *graphCase);
                graph.SetView(&layout);
                graph.Layout({0, 0}, layout.MmToDeviceX(bandMm), canvas);
                canvas.ClearLog();
                graph.Draw(canvas, CRect(0, 0, 100000, 100000));
                const std::vector<CDrawnText> texts = TextsAroundThePlot(canvas.GetLog(), graph.GetPlot());
                EXPECT_EQ(OverlappingTexts(texts), Texts{});
                EXPECT_EQ(TextsPast(texts, graph.GetRect().left, graph.GetRect().right), Texts{});
                const auto firstYLabel = std::find_if(texts.begin(), texts.end(), [&](const CDrawnText& t) {
                    return t.text == graph.GetYLabels().front();
                });
                ASSERT_NE(firstYLabel, texts.end());
                // Its line, of the font the texts were drawn in, made smaller where 72 pt would leave
                // the plot less room than them.
                const int line = firstYLabel->box.Height();
                EXPECT_LE(line, (tenths * 96 + 360) / 720);
                const int labelTop = graph.GetPlot().bottom + std::max(8, line - line / 2);
                EXPECT_TRUE(Logged("text " + std::to_string(graph.GetPlot().left) + "," +
                                   std::to_string(labelTop) + " \"0\""));
            }
        }
    }
}

// On A5 portrait at the default fonts the occupied hours' axis, every 250 h, is labelled every
// 500 h: "1000" and its gap need more than a step's 27 units.
TEST_F(GraphDraw, ATimeAxisTooNarrowForEveryLabelShowsEverySecondOne) {
    MakeDurationGraph(graph, kOccupiedDuration);
    graph.SetView(&layout);
    graph.Layout({0, 0}, layout.MmToDeviceX(113), canvas);
    canvas.ClearLog();
    graph.Draw(canvas, CRect(0, 0, 2000, 2000));
    Texts shown;
    for (const CDrawnText& text : DrawnTexts(canvas.GetLog())) {
        if (text.box.top == graph.GetPlot().bottom + 8) {
            shown.push_back(text.text);
        }
    }
    EXPECT_EQ(shown, (Texts{"0", "500", "1000", "1500", "2000", "2500"}));
    EXPECT_EQ(CountStartingWith(canvas.GetLog(), "line "), 2 * (12 + 21) + 3)
        << "every gridline and tick stays, and the legend's lines";
}

// At 72 pt (48 units a character, a line 96 high) in an item 1200 wide, over a plot of 150 mm (591
// units) that is taller than the six lines the graph stacks around it, so that they keep their
// size: the axis titles take a quarter of the item each, the y title the 308 units left of the plot
// and the x title the 300 right of it. A legend line holds its number (48 wide) and the name begins
// as far again after it, 404 from the item's left: the names have the 796 units left. A text wider
// than its room is made smaller (a size's character H / 2 wide, H = round(tenths / 7,5)), the
// legend's names at one size, and only at 5 pt (3 units a character) cut with "…", the y title
// keeping its unit.
TEST_F(GraphDraw, AtTheLargestFontLegendAndAxisTitlesAreMadeSmallerBeforeTheyAreCut) {
    CReportFonts fonts;
    fonts.body.heightTenthsPt = 720;
    fonts.heading2.heightTenthsPt = 720;
    layout.SetFonts(fonts);
    const std::string longTitle = "Effekt " + std::string(200, 'x') + " [W]";
    const std::string longName = "Varighetskurve " + std::string(300, 'x');
    struct Case {
        const char* what;
        std::string yTitle;
        std::string name;
        std::vector<std::pair<std::string, int>> shown; // text and tenths of a point
    };
    const Case cases[] = {
        {"made smaller",
         "Effekt oppvarming [W]",
         "Varighetskurve oppvarmingsanlegg",
         {{"Effekt oppvarming [W]", 221},            // 21 characters of 14 in 308
          {" Tid [h] ", 506},                        // 9 of 33 in 300
          {"Varighetskurve oppvarmingsanlegg", 371}, // 32 of 24 in 796
          {"Sol", 371}}},
        {"cut at 5 pt",
         longTitle,
         longName,
         {{"Effekt " + std::string(90, 'x') + "… [W]", 50}, // 102 characters in 308
          {longName.substr(0, 264) + "…", 50},              // 265 in 796
          {"Sol", 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        graph.SetCurves("Døgn", c.yTitle, " Tid [h] ", {c.name, "Sol"}, kColours, "%.0f", "%.0f", "%.0f",
                        "%.1f", 150, 0, 0, 24, 1500,
                        std::vector<std::span<const float>>{Hours(24), Hours(24)},
                        std::vector<std::span<const float>>{Floats(24, 100), Floats(24, 50)}, 1, 250);
        graph.SetView(&layout);
        graph.Layout({0, 0}, 1200, canvas);
        ASSERT_EQ(graph.GetRect().Width(), 1200);
        ASSERT_EQ(graph.GetPlot().left, 300 + 8) << "the y title's quarter, wider than \"1500\"";
        canvas.ClearLog();
        graph.Draw(canvas, CRect(0, 0, 2000, 2000));
        const std::vector<CDrawnText> texts = TextsAroundThePlot(canvas.GetLog(), graph.GetPlot());
        for (const auto& shown : c.shown) {
            SCOPED_TRACE(shown.first.substr(0, 30));
            const auto drawn = std::find_if(texts.begin(), texts.end(),
                                            [&](const CDrawnText& t) { return t.text == shown.first; });
            ASSERT_NE(drawn, texts.end());
            EXPECT_EQ(drawn->box.Height(), (shown.second * 96 + 360) / 720)
                << "at " << shown.second << " tenths";
        }
        EXPECT_TRUE(Logged("text " + std::to_string(308 + 24) + "," +
                           std::to_string(graph.GetPlot().bottom + 48 + 2 * 96 - 1) + " \"1\""))
            << "the number in the middle of its line";
        EXPECT_EQ(TextsPast(texts, 0, 1200), Texts{});
        EXPECT_EQ(OverlappingTexts(texts), Texts{});
    }
}

// Load-duration curves that fall steeply from their peak at the start: their first points crowd
// at the value axis, where their numbers would stand on it and on one another. At every size each
// number stands inside the plot, off the axes (drawn 2 units wide) and off every other text, and
// every curve keeps one at least: where all of its few points' would stand where another's do, one
// stands where there is room along its line, over, beside or under it.
TEST_F(GraphDraw, NumbersOfCurvesThatFallSteeplyStandOffTheAxesAndOneAnother) {
    std::vector<Floats> xs;
    std::vector<Floats> ys;
    for (const float peak : {4854.0f, 3991.0f, 2061.0f}) {
        Floats x;
        Floats y;
        for (int k = 0; k <= 28; ++k) {
            const float share = static_cast<float>(k) / 28;
            x.push_back(5000 * share * share * share);
            y.push_back(peak * (1 - share));
        }
        xs.push_back(x);
        ys.push_back(y);
    }
    const std::vector<std::span<const float>> x(xs.begin(), xs.end());
    const std::vector<std::span<const float>> y(ys.begin(), ys.end());
    for (const double bandMm : {113.0, 175.0}) {
        for (const int tenths : {100, 160, 720}) {
            SCOPED_TRACE(testing::Message() << bandMm << " mm, " << tenths);
            CReportFonts fonts;
            fonts.body.heightTenthsPt = tenths;
            layout.SetFonts(fonts);
            graph.SetCurves("Varighet effekt", "[W]", "Tid [h]", {"Oppvarming", "Kjøling", "Varmebatterier"},
                            std::array<COLORREF, 3>{RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128)}, "%.0f", "%.0f",
                            "%.0f", "%.0f", 100, 0, 0, 9000, 5500, x, y, 1000, 500);
            graph.SetView(&layout);
            graph.Layout({0, 0}, layout.MmToDeviceX(bandMm), canvas);
            canvas.ClearLog();
            graph.Draw(canvas, CRect(0, 0, 100000, 100000));
            const CRect plot = graph.GetPlot();
            const std::vector<CDrawnText> around = TextsAroundThePlot(canvas.GetLog(), plot);
            std::vector<CDrawnText> marks;
            for (const CDrawnText& text : DrawnTexts(canvas.GetLog())) {
                const bool outside = std::any_of(around.begin(), around.end(), [&](const CDrawnText& t) {
                    return t.text == text.text && t.box == text.box;
                });
                if (!outside) {
                    marks.push_back(text);
                }
            }
            for (const CDrawnText& mark : marks) {
                SCOPED_TRACE(mark.text);
                const int baseline = mark.box.bottom - mark.box.Height() / 5;
                EXPECT_GE(mark.box.left, plot.left + 1) << "on the value axis";
                EXPECT_LE(baseline, plot.bottom - 1) << "on the x axis";
                EXPECT_GE(mark.box.top, plot.top);
                EXPECT_LE(mark.box.right, plot.right);
            }
            std::vector<CDrawnText> all = marks;
            all.insert(all.end(), around.begin(), around.end());
            EXPECT_EQ(OverlappingTexts(all), Texts{});
            for (const char* number : {"1", "2", "3"}) {
                EXPECT_TRUE(std::any_of(marks.begin(), marks.end(),
                                        [&](const CDrawnText& m) { return m.text == number; }))
                    << "curve " << number << " keeps a number";
            }
        }
    }
}

// Texts large against the plot give it the room first: where the lines a graph stacks around its
// plot (two above it, the x labels, a legend line per curve and one more under it: five with one
// curve) would be taller than the plot, its texts are made smaller until they are not, but not
// below 5 pt; the title keeps its own font.
TEST_F(GraphDraw, TextsLargeAgainstThePlotAreMadeSmallerSoThatThePlotHasTheRoomFirst) {
    const struct {
        const char* what;
        int bodyTenthsPt;
        float plotHeightMm; // 100 mm: 394 units
        int drawnTenthsPt;
    } cases[] = {
        {"the default fonts", 100, 100, 100},
        {"16 pt", 160, 100, 160},
        {"72 pt: five lines of at most 78 units", 720, 100, 588},
        {"72 pt over a plot of 5 mm", 720, 5, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CReportFonts fonts;
        fonts.body.heightTenthsPt = c.bodyTenthsPt;
        layout.SetFonts(fonts);
        graph.SetCurves("Døgn", "W", "h", {"Varme"}, kColours, "%.0f", "%.0f", "%.0f", "%.1f", c.plotHeightMm, 0, 0,
                        24, 1500, std::vector<std::span<const float>>{Hours(24)},
                        std::vector<std::span<const float>>{Floats(24, 100)}, 1, 250);
        graph.SetView(&layout);
        LayOutAndDraw();
        EXPECT_TRUE(Logged("font Arial 120")) << "the title";
        EXPECT_TRUE(Logged("font Arial " + std::to_string(c.drawnTenthsPt)));
        const int line = (c.drawnTenthsPt * 96 + 360) / 720;
        EXPECT_TRUE(c.drawnTenthsPt == 50 || 5 * line <= graph.GetPlot().Height()) << line;
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
