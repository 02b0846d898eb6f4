// The energy-label grid, the older scale and the heating-mark bar on the recording canvas.
#include "results/EnergyMark2Chart.h"
#include "results/EnergyMarkChart.h"
#include "results/HeatingMark.h"
#include "results/HeatingMarkBar.h"
#include "ui/RecordingCanvas.h"
#include "viewer/PageLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace TERVAK_TEST_UNIT {

namespace {

using Texts = std::vector<std::string>;

constexpr CGradeLimits kLimits{50, 75, 100, 125, 150, 175};

// At 96 dpi the body line is 13 units high at 6 a character, heading 2 16/8, heading 1 37/18.
class EnergyMarkDraw : public testing::Test {
protected:
    CRecordingCanvas canvas;
    CPageLayout layout;

    void LayOutAndDraw(CGraphicsItem& item) {
        item.SetView(&layout);
        item.Layout({10, 20}, 720, canvas);
        canvas.ClearLog();
        item.Draw(canvas, CRect(0, 0, 2000, 2000));
    }

    bool Logged(const std::string& line) const {
        return std::find(canvas.GetLog().begin(), canvas.GetLog().end(), line) != canvas.GetLog().end();
    }

    Texts Lines(const std::string& prefix) const {
        Texts found;
        std::copy_if(canvas.GetLog().begin(), canvas.GetLog().end(), std::back_inserter(found),
                     [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        return found;
    }
};

TEST_F(EnergyMarkDraw, GradesIncludeTheLimitAndColumnsFallLeftOfTheirBounds) {
    struct Case {
        float figure;
        int grade;
        const char* letter;
    } const grades[] = {{100.0f, 2, "C"}, {100.01f, 3, "D"}, {200, 6, "G"}};
    for (const Case& c : grades) {
        SCOPED_TRACE(c.figure);
        CEnergyMark2Chart chart;
        chart.Set(c.figure, 10, kLimits);
        EXPECT_EQ(chart.FindGrade(), c.grade);
        EXPECT_EQ(chart.GetGradeLetter(), c.letter);
    }
    struct Share {
        float share;
        int column;
        std::optional<int> cell;
    } const shares[] = {{30.0f, 3, 1}, {29.99f, 4, 0}, {29.9f, 4, 0},
                        {82.5f, 0, 4}, {90, 0, 4},     {101, 0, std::nullopt}};
    for (const Share& s : shares) {
        SCOPED_TRACE(s.share);
        EXPECT_EQ(HeatingMarkColumn(s.share), s.column);
        EXPECT_EQ(HeatingMarkCell(s.share), s.cell);
    }
}

TEST_F(EnergyMarkDraw, GridLeavesRoomForLabelsAndCaptionsAndHousesTheBuilding) {
    CEnergyMark2Chart chart;
    chart.Set(100, 30, kLimits);
    LayOutAndDraw(chart);
    // "C <= 100,00 kWh/m²" is 18 characters; "Andel fossil/el. oppvarming" 27.
    EXPECT_EQ(chart.GetGrid(), CRect(10 + 108, 20 + 26, 10 + 720 - 162, 20 + 26 + 394));
    // Four caption lines under the grid, and the last text line inside the rectangle.
    EXPECT_EQ(chart.GetRect().bottom, chart.GetGrid().bottom + 52 + 13);
    const int x = 10 + 423, y = 20 + 166;
    const std::string house = "polygon " + std::to_string(x - 20) + "," + std::to_string(y + 14) + " " +
                              std::to_string(x - 20) + "," + std::to_string(y - 14) + " " +
                              std::to_string(x) + "," + std::to_string(y - 14 - 18) + " " +
                              std::to_string(x + 20) + "," + std::to_string(y - 14) + " " +
                              std::to_string(x + 20) + "," + std::to_string(y + 14);
    EXPECT_EQ(Lines("polygon"), Texts{house});
    EXPECT_TRUE(Logged("brush rgb(123,175,4)"));
    EXPECT_TRUE(Logged("pen none 0 rgb(0,0,0)"));
    EXPECT_TRUE(Logged("textcolour rgb(255,255,255)"));
    EXPECT_TRUE(Logged("text " + std::to_string(x) + "," + std::to_string(y + 14) + " \"C\""));
    const int bottom = chart.GetRect().bottom;
    EXPECT_TRUE(Logged("text 10," + std::to_string(bottom - 13) +
                       " \"Sum andel el/olje/gass av netto oppvarmingsbehov: 30,0 %\""));
    EXPECT_TRUE(Logged("text 10," + std::to_string(bottom - 26) +
                       " \"Beregnet levert energi normalisert klima: 100,00 kWh/m²\""));
}

TEST_F(EnergyMarkDraw, OldScaleRowsStepDownFromBelowItsCaption) {
    CEnergyMarkChart chart;
    chart.Set(100, kLimits);
    LayOutAndDraw(chart);
    EXPECT_EQ(chart.GetRect().Height(), 428);
    const Texts fills = Lines("fill ");
    ASSERT_EQ(fills.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const int top = 20 + 51 + 46 * i;
        EXPECT_EQ(fills[static_cast<std::size_t>(i)].substr(0, fills[static_cast<std::size_t>(i)].rfind(' ')),
                  "fill 10," + std::to_string(top) + " " + std::to_string(10 + (i + 5) * 37) + "," +
                      std::to_string(top + 37));
    }
    EXPECT_TRUE(
        Logged("text " + std::to_string(10 + 15 * 37) + "," + std::to_string(20 + 51 + 2 * 46) + " \"C\""))
        << "the arrow's letter on the building's row";
    EXPECT_TRUE(Logged("text 10," + std::to_string(20 + 51 + 6 * 46) + " \" > 175,00 kWh/m²\""));
}

TEST_F(EnergyMarkDraw, HeatingMarkBarPointsAtTheShareCell) {
    CHeatingMarkBar bar;
    bar.SetValue(30);
    LayOutAndDraw(bar);
    EXPECT_EQ(bar.GetRect().Height(), 106);
    EXPECT_TRUE(
        Logged("text " + std::to_string(10 + 72) + "," + std::to_string(20 + 32 + 6) + " \"< 30,0 %\""));
    EXPECT_TRUE(Logged("text " + std::to_string(10 + 4 * 144 + 72) + "," + std::to_string(20 + 32 + 6) +
                       " \">= 82,5 %\""));
    EXPECT_EQ(Lines("polygon"), Texts{"polygon 226,52 218,36 234,36"});
    const Texts texts = Lines("text ");
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& line) {
        return line.ends_with(" \"Sum andel el/olje/gass av netto oppvarmingsbehov: 30,0 %\"");
    })) << "the share under the bar";

    bar.SetValue(101);
    LayOutAndDraw(bar);
    EXPECT_TRUE(Lines("polygon").empty());
}

TEST_F(EnergyMarkDraw, NoneHasATextForm) {
    CEnergyMark2Chart chart;
    CEnergyMarkChart scale;
    CHeatingMarkBar bar;
    EXPECT_EQ(chart.GetText(), "");
    EXPECT_EQ(scale.GetText(), "");
    EXPECT_EQ(bar.GetText(), "");
}

} // namespace

} // namespace TERVAK_TEST_UNIT
