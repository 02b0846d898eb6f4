// Pie charts laid out, drawn and given as text on the recording canvas at the screen scale.
#include "DrawnTexts.h"
#include "results/ItemView.h"
#include "results/PieChart.h"
#include "ui/RecordingCanvas.h"
#include "viewer/PageLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace TERVAK_TEST_UNIT {

namespace {

using Texts = std::vector<std::string>;
using Floats = std::vector<float>;

constexpr std::array<COLORREF, 4> kColours{RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(9, 9, 9)};

// At 96 dpi the body line is 13 units high at 6 a character, heading 2 16; a radius of 40 mm
// is 157 units, 2 mm 8, 0.5 mm 2 and 0.3 mm 1. Under the title, and under the last legend row,
// the frame keeps 3 units off: the 2 a print may draw below a line, and its own.
class PieChartDraw : public testing::Test {
protected:
    CRecordingCanvas canvas;
    CPageLayout layout;
    CPieChart chart;

    // One slice per share, named "Sn" (labels of ten characters: "S0 12,5 %"), and a legend
    // row per slice and the total.
    void Make(const Floats& shares, const Texts& names = {"Sx0", "Sx1", "Sx2"}) {
        Texts legend(names.begin(), names.begin() + static_cast<long>(shares.size()));
        legend.push_back("Sum");
        Floats values = shares;
        values.push_back(1);
        chart.SetSlices("Fordeling", legend, Texts(legend.begin(), legend.end() - 1), kColours, values,
                        Texts(legend.size(), "%.1f kWh"), 40);
        chart.SetView(&layout);
    }

    void LayOutAndDraw() {
        chart.Layout({0, 0}, 720, canvas);
        canvas.ClearLog();
        chart.Draw(canvas, CRect(0, 0, 2000, 2000));
    }

    bool Logged(const std::string& line) const {
        return std::find(canvas.GetLog().begin(), canvas.GetLog().end(), line) != canvas.GetLog().end();
    }

    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> found;
        std::copy_if(canvas.GetLog().begin(), canvas.GetLog().end(), std::back_inserter(found),
                     [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        return found;
    }
};

TEST_F(PieChartDraw, LayoutCentresTheCircleBelowTheTitleBand) {
    Make({0.125f, 0.5f, 0.375f});
    EXPECT_EQ(chart.Layout({0, 0}, 720, canvas), 474);
    EXPECT_EQ(chart.GetRect(), CRect(0, 0, 720, 474));
    EXPECT_EQ(chart.GetPieBox(), CRect(360 - 157, 225 - 157, 360 + 157, 225 + 157));
    canvas.ClearLog();
    chart.Draw(canvas, CRect(0, 0, 2000, 2000));
    EXPECT_TRUE(Logged("fill 0,0 720,21 rgb(208,208,208)")) << "a title band of 2 + 16 + 3";
}

TEST_F(PieChartDraw, SlicesRunCounterClockwiseFromThreeOClock) {
    Make({0.125f, 0.5f, 0.375f});
    chart.Layout({0, 0}, 720, canvas);
    const CPieSlice& first = *chart.GetSlices()[0];
    EXPECT_EQ(first.GetArcStart(), CPoint(314, 157));
    EXPECT_EQ(first.GetArcEnd(), CPoint(268, 45));
    EXPECT_EQ(first.GetLabelAnchor(), CPoint(309, 93));
    EXPECT_EQ(first.GetLabelAlignX(), TextAlignX::Left);
    EXPECT_EQ(first.GetLabelAlignY(), TextAlignY::Bottom);
    EXPECT_EQ(chart.GetSlices()[1]->GetArcStart(), first.GetArcEnd());

    struct Expected {
        TextAlignX x;
        TextAlignY y;
    } const expected[] = {{TextAlignX::Right, TextAlignY::Bottom},
                          {TextAlignX::Right, TextAlignY::Top},
                          {TextAlignX::Left, TextAlignY::Top}};
    Make({0.5f, 0.25f, 0.25f});
    chart.Layout({0, 0}, 720, canvas);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chart.GetSlices()[i]->GetLabelAlignX(), expected[i].x);
        EXPECT_EQ(chart.GetSlices()[i]->GetLabelAlignY(), expected[i].y);
    }
}

TEST_F(PieChartDraw, AFullSliceLeavesAGapAndATinyOneNothing) {
    Make({1.0f});
    chart.Layout({0, 0}, 720, canvas);
    EXPECT_EQ(chart.GetSlices()[0]->GetArcEnd(), CPoint(313, 157));

    Make({0.0005f, 0.125f});
    LayOutAndDraw();
    EXPECT_EQ(chart.GetSlices()[0]->GetArcStart(), chart.GetSlices()[0]->GetArcEnd());
    EXPECT_EQ(chart.GetSlices()[1]->GetArcStart(), CPoint(314, 157));
    EXPECT_EQ(Lines("pie").size(), 1u);
    EXPECT_TRUE(Lines("brush rgb(200,0,0)").empty()) << "the tiny slice is neither drawn nor labelled";
}

// A label of n characters is 6n wide; the item is as wide as the column (560) unless the circle
// (2 × 157) with a drawn label, 2 mm and the frame on each side needs more. A slice of no share is
// never drawn, so its label, the longest, widens nothing.
TEST_F(PieChartDraw, OnlyDrawnSlicesWidenTheItem) {
    struct Case {
        const char* what;
        Floats shares;
        int width;
    };
    const Case cases[] = {
        {"no share, the longest label", {0.5f, 0.5f, 0.0f}, 560},
        {"the same label drawn",
         {0.4f, 0.4f, 0.2f},
         2 * (157 + 6 * 27 + 8 + 1)}, // "Solstrøm til eksport 20,0 %"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.shares, {"Sol", "Vind", "Solstrøm til eksport"});
        chart.Layout({0, 0}, 560, canvas);
        EXPECT_EQ(chart.GetRect().Width(), c.width);
        EXPECT_EQ(chart.GetPieBox().left + chart.GetPieBox().right, c.width) << "the circle stays centred";
        canvas.ClearLog();
        chart.Draw(canvas, CRect(0, 0, 2000, 2000));
        EXPECT_TRUE(Logged("frame 0,0 " + std::to_string(c.width) + "," +
                           std::to_string(chart.GetRect().bottom) + " rgb(0,0,0)"));
    }
}

TEST_F(PieChartDraw, OverlappingNeighbourLabelsMoveApart) {
    Make({0.01f, 0.01f});
    LayOutAndDraw();
    EXPECT_EQ(chart.GetSlices()[1]->GetLabelAnchor(), CPoint(321, 141));
    const CPoint box = chart.GetPieBox().TopLeft();
    EXPECT_TRUE(
        Logged("text " + std::to_string(box.x + 321) + "," + std::to_string(box.y + 138) + " \"Sx1 1,0 %\""));
}

// Whether `box` meets the ellipse inside `pie`: the point of the box nearest the centre lies in it.
bool OnTheCircle(const CRect& box, const CRect& pie) {
    const double rx = pie.Width() / 2.0;
    const double ry = pie.Height() / 2.0;
    const double x = std::clamp(pie.left + rx, double(box.left), double(box.right)) - (pie.left + rx);
    const double y = std::clamp(pie.top + ry, double(box.top), double(box.bottom)) - (pie.top + ry);
    return x * x / (rx * rx) + y * y / (ry * ry) < 1;
}

// Slices whose labels would stand on one another: a year's energy use in eleven slices, several
// small ones side by side, at the default fonts and at 72 pt, and twelve thin slices at six o'clock,
// where the labels have neither the circle above them nor much room below. Every label drawn stands
// apart from the others, the title and the legend, off the circle and inside the item. One that
// finds no room is left out, since the legend names every slice with its value; at the default
// fonts each of the year's finds room, at six o'clock some do not.
TEST_F(PieChartDraw, LabelsNeverStandOnOneAnotherAtAnyFont) {
    const Texts year{
        "Romoppvarming", "Ventilasjonsvarme",      "Vifter", "Tappevann", "Belysning", "Teknisk utstyr",
        "Varmetap gulv", "Varmetap vinduer/dører", "Pumper", "Kjøling",   "Sol"};
    Texts thin{"Rest"};
    for (int i = 1; i <= 12; ++i) {
        thin.push_back("Tynn " + std::to_string(i));
    }
    Floats thinShares{0.75f};
    thinShares.resize(13, 0.005f);
    const struct {
        const char* what;
        int tenthsPt;
        Texts names;
        Floats shares;
        bool allShown;
    } cases[] = {
        {"a year at the default fonts",
         100,
         year,
         {0.30f, 0.02f, 0.105f, 0.041f, 0.218f, 0.03f, 0.095f, 0.181f, 0.004f, 0.003f, 0.003f},
         true},
        {"a year at 72 pt",
         720,
         year,
         {0.30f, 0.02f, 0.105f, 0.041f, 0.218f, 0.03f, 0.095f, 0.181f, 0.004f, 0.003f, 0.003f},
         true},
        {"thin slices at six o'clock", 100, thin, thinShares, false},
    };
    const std::array<COLORREF, 13> colours{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CReportFonts fonts;
        fonts.body.heightTenthsPt = c.tenthsPt;
        fonts.heading2.heightTenthsPt = c.tenthsPt;
        layout.SetFonts(fonts);
        Texts legend = c.names;
        legend.push_back("Sum");
        Floats values = c.shares;
        values.push_back(1);
        chart.SetSlices("Energibruk", legend, c.names, colours, values, Texts(legend.size(), "%.1f kWh"), 40);
        chart.SetView(&layout);
        LayOutAndDraw();
        const std::vector<CDrawnText> texts = DrawnTexts(canvas.GetLog());
        EXPECT_EQ(OverlappingTexts(texts), Texts{});
        EXPECT_EQ(TextsPast(texts, 0, chart.GetRect().right), Texts{});
        std::size_t labels = 0;
        for (const auto& slice : chart.GetSlices()) {
            const auto drawn = std::find_if(texts.begin(), texts.end(),
                                            [&](const CDrawnText& t) { return t.text == slice->GetLabel(); });
            EXPECT_EQ(drawn != texts.end(), slice->IsLabelShown()) << slice->GetLabel();
            if (drawn != texts.end()) {
                ++labels;
                EXPECT_FALSE(OnTheCircle(drawn->box, chart.GetPieBox()))
                    << slice->GetLabel() << " lies on the circle";
                EXPECT_GE(drawn->box.top, 0);
                EXPECT_LE(drawn->box.bottom, chart.GetRect().bottom);
            }
        }
        EXPECT_GE(labels, 1u);
        EXPECT_EQ(labels == c.names.size(), c.allShown) << labels << " labels of " << c.names.size();
        for (const std::string& value : chart.GetLegendValues()) {
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const CDrawnText& t) {
                return t.text == value;
            })) << value;
        }
    }
}

TEST_F(PieChartDraw, LegendRowsAlternateUpFromTheBottom) {
    Make({0.5f, 0.5f});
    LayOutAndDraw();
    const int bottom = chart.GetRect().bottom;
    const auto band = [&](int fromBottom, const char* colour) {
        const int end = bottom - 3 - fromBottom * 14;
        return "fill 1," + std::to_string(end - 13) + " 719," + std::to_string(end) + " " + colour;
    };
    const Texts fills = Lines("fill 1,");
    EXPECT_EQ(fills,
              (Texts{band(0, "rgb(208,208,208)"), band(1, "rgb(224,224,224)"), band(2, "rgb(208,208,208)")}));
}

TEST_F(PieChartDraw, TextFormPutsEachUnitInItsOwnColumn) {
    Make({0.25f});
    EXPECT_EQ(chart.GetText(), "Fordeling\nSx0\t0,2\tkWh\nSum\t1,0\tkWh\n");
}

TEST_F(PieChartDraw, WithoutSlicesTheLegendStillHasItsRows) {
    chart.SetSlices("Tom", {"a", "b", "Sum"}, {}, {}, Floats{1, 2, 3}, Texts(3, "%.0f"), 40);
    chart.SetView(&layout);
    // One body line per legend row, the three rows all kept, 1 apart and 3 over the frame.
    EXPECT_EQ(chart.Layout({0, 0}, 720, canvas), 314 + 5 * 13 + 16 + (2 + 16 + 3) + 3 * 13 + 2 + 3);
    canvas.ClearLog();
    chart.Draw(canvas, CRect(0, 0, 2000, 2000));
    EXPECT_TRUE(Lines("pie").empty());
    EXPECT_EQ(Lines("fill 1,").size(), 3u);
}

// At 72 pt (48 units a character) the one slice's label "Rom 99,9 %" makes the item
// 2 × (157 + 480 + 8 + 1) = 1292 wide. A legend text keeps 0.4 of its line (38) from the frame at
// either side and twice that from its value, "1,0 kWh" (336 wide): 1292 − 4 × 38 − 336 = 804 units.
// A text longer than that is made smaller, down to 5 pt (3 units a character), and only then cut
// with "…"; 34 characters fit at 35,6 pt (23 units a character), 400 do not even at 5 pt.
TEST_F(PieChartDraw, AtTheLargestFontALongLegendTextIsMadeSmallerBeforeItIsCutBeforeItsValue) {
    CReportFonts fonts;
    fonts.body.heightTenthsPt = 720;
    fonts.heading2.heightTenthsPt = 720;
    layout.SetFonts(fonts);
    const std::string longest(400, 'x');
    const struct {
        std::string text;
        std::string shown;
        std::string font;
    } cases[] = {
        {"Romoppvarming og ventilasjonsvarme", "Romoppvarming og ventilasjonsvarme", "font Arial 356"},
        {longest, std::string(267, 'x') + "…", "font Arial 50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        chart.SetSlices("Fordeling av energibehovet", {c.text, "Sum"}, {"Rom"}, kColours, Floats{0.999f, 1},
                        Texts(2, "%.1f kWh"), 40);
        chart.SetView(&layout);
        LayOutAndDraw();
        ASSERT_EQ(chart.GetRect().Width(), 1292);
        const std::vector<CDrawnText> texts = DrawnTexts(canvas.GetLog());
        const auto shown =
            std::find_if(texts.begin(), texts.end(), [&](const CDrawnText& t) { return t.text == c.shown; });
        ASSERT_NE(shown, texts.end());
        EXPECT_EQ(shown->box.left, 38);
        const auto font = std::find(canvas.GetLog().begin(), canvas.GetLog().end(),
                                    "text 38," + std::to_string(shown->box.top) + " \"" + c.shown + "\"");
        EXPECT_EQ(*std::find_if(std::make_reverse_iterator(font), canvas.GetLog().rend(),
                                [](const std::string& l) { return l.starts_with("font "); }),
                  c.font);
        EXPECT_EQ(OverlappingTexts(texts), Texts{});
        EXPECT_EQ(TextsPast(texts, 1, 1292 - 1), Texts{}) << "inside the frame";
        EXPECT_EQ(TextsPast({texts.front()}, 38, 1292 - 38), Texts{})
            << "the title as far from it as a table's";
        EXPECT_EQ(TextsOnRules(texts, DrawnRules(canvas.GetLog()), kLineRoundingUnits), Texts{});
    }
}

// However small the page makes the pie, its title and legend keep off its frame and off the
// title band's frame, by what a print may draw below a line.
TEST_F(PieChartDraw, AtEveryScaleItsTextsStandClearOfItsFrames) {
    Make({0.125f, 0.5f, 0.375f}, {"Romoppvarming", "Tappevann", "Teknisk utstyr"});
    for (const double scale : {1.0, 0.5, 0.25, 0.1, 0.05}) {
        SCOPED_TRACE(scale);
        chart.SetScale(scale);
        LayOutAndDraw();
        const std::vector<CDrawnText> texts = DrawnTexts(canvas.GetLog());
        EXPECT_EQ(TextsOnRules(texts, DrawnRules(canvas.GetLog()), kLineRoundingUnits), Texts{});
        EXPECT_EQ(TextsPast(texts, chart.GetRect().left + 1, chart.GetRect().right - 1), Texts{});
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
