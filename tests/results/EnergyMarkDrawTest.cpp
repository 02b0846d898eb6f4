// The energy-label grid, the older scale and the heating-mark bar on the recording canvas.
#include "DrawnTexts.h"
#include "results/EnergyMark2Chart.h"
#include "results/EnergyMarkChart.h"
#include "results/HeatingMark.h"
#include "results/HeatingMarkBar.h"
#include "ui/RecordingCanvas.h"
#include "viewer/PageLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace TERVAK_TEST_UNIT {

namespace {

using Texts = std::vector<std::string>;

constexpr CGradeLimits kLimits{50, 75, 100, 125, 150, 175};

// At 96 dpi the body line is 13 units high at 6 a character, heading 2 16/8, heading 1 37/18.
class EnergyMarkDraw : public testing::Test {
protected:
    CRecordingCanvas canvas;
    CPageLayout layout;

    void LayOutAndDraw(CGraphicsItem& item, int width = 720) {
        item.SetView(&layout);
        item.Layout({10, 20}, width, canvas);
        canvas.ClearLog();
        item.Draw(canvas, CRect(0, 0, 10000, 10000));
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

    // The boxes of the shapes logged with `verb` ("polygon", "fill"): the box of their points.
    std::vector<CRect> Shapes(const std::string& verb) const {
        std::vector<CRect> boxes;
        for (const std::string& line : Lines(verb + " ")) {
            std::istringstream in(line.substr(verb.size()));
            CRect box(1 << 30, 1 << 30, -(1 << 30), -(1 << 30));
            int x = 0;
            int y = 0;
            char comma = 0;
            while (in >> x >> comma >> y) {
                box = CRect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                            std::max(box.bottom, y));
            }
            boxes.push_back(box);
        }
        return boxes;
    }

    // Every text drawn whole in `item`'s rectangle, and no two over one another.
    std::vector<CDrawnText> ExpectTextsApartInside(const CGraphicsItem& item) const {
        const std::vector<CDrawnText> texts = DrawnTexts(canvas.GetLog());
        EXPECT_EQ(OverlappingTexts(texts), Texts{});
        EXPECT_EQ(TextsPast(texts, item.GetRect().left, item.GetRect().right), Texts{});
        for (const CDrawnText& text : texts) {
            EXPECT_GE(text.box.top, item.GetRect().top) << text.text;
            EXPECT_LE(text.box.bottom, item.GetRect().bottom) << text.text;
        }
        return texts;
    }
};

// The fonts and the widths the charts are laid out in: the default fonts and 72 pt (all, or the
// body or the headings alone), in the bands of A4 and A5 standing (175 and 113 mm).
struct CFontsAndWidth {
    const char* what;
    int body;
    int headings;
    int width;
};
constexpr CFontsAndWidth kFontsAndWidths[] = {
    {"A4, default fonts", 100, 0, 689},
    {"A5, default fonts", 100, 0, 445},
    {"A4, all 72 pt", 720, 720, 689},
    {"A5, all 72 pt", 720, 720, 445},
    {"A5, body 72 pt", 720, 0, 445},
    {"A5, headings 72 pt", 100, 720, 445},
    {"A5, body 72 pt, headings 6 pt", 720, 60, 445},
};

// The default fonts with both headings at `tenthsPt`.
CReportFonts UnderHeadings(int tenthsPt) {
    CReportFonts fonts;
    fonts.heading2.heightTenthsPt = tenthsPt;
    fonts.heading1.heightTenthsPt = tenthsPt;
    return fonts;
}

CReportFonts FontsOf(const CFontsAndWidth& c) {
    CReportFonts fonts = c.headings > 0 ? UnderHeadings(c.headings) : CReportFonts{};
    fonts.body.heightTenthsPt = c.body;
    return fonts;
}

bool Drawn(const std::vector<CDrawnText>& texts, const std::string& text) {
    return std::any_of(texts.begin(), texts.end(), [&](const CDrawnText& t) { return t.text == text; });
}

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
    // "C <= 100,00 kWh/m²" is 18 characters and 2 mm beside the grid; "Andel fossil/el. oppvarming" 27.
    EXPECT_EQ(chart.GetGrid(), CRect(10 + 108 + 8, 20 + 26, 10 + 720 - 162, 20 + 26 + 394));
    // Four caption lines under the grid, and the last text line inside the rectangle.
    EXPECT_EQ(chart.GetRect().bottom, chart.GetGrid().bottom + 52 + 13);
    // Column 3's middle: the grid's left + 44 + 3 × 88.
    const int x = 10 + 424, y = 20 + 166;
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

// Where the band is too narrow for the grid's labels (A5 at the default fonts, or 72 pt), the chart
// takes the width they need, so that the page makes it smaller as a whole; where it is wide enough
// it takes the band. Either way each label has its column or row, the house stands in its column
// and over no text, and every label and the grade's letter are drawn.
TEST_F(EnergyMarkDraw, EveryTextOfTheGridHasItsRoomAtAnyFontAndWidth) {
    const struct {
        float figure;
        float share;
        const char* letter;
    } buildings[] = {{40, 10, "A"}, {200, 90, "G"}, {100, 50, "C"}};
    for (const CFontsAndWidth& c : kFontsAndWidths) {
        SCOPED_TRACE(c.what);
        layout.SetFonts(FontsOf(c));
        for (const auto& building : buildings) {
            SCOPED_TRACE(building.letter);
            CEnergyMark2Chart chart;
            chart.Set(building.figure, building.share, kLimits);
            LayOutAndDraw(chart, c.width);
            const CRect& grid = chart.GetGrid();
            EXPECT_EQ(chart.GetRect().Width() > c.width, c.width == 445 || c.body == 720 || c.headings == 720)
                << chart.GetRect().Width();
            EXPECT_LT(grid.left, grid.right);
            EXPECT_LE(grid.right, chart.GetRect().right);
            const std::vector<CDrawnText> texts = ExpectTextsApartInside(chart);
            for (const std::string& label : chart.GetRowLabels()) {
                EXPECT_TRUE(Drawn(texts, label)) << label;
            }
            for (const std::string& label : chart.GetColumnLabels()) {
                EXPECT_TRUE(Drawn(texts, label)) << label;
            }
            EXPECT_TRUE(Drawn(texts, building.letter));
            const std::vector<CRect> houses = Shapes("polygon");
            ASSERT_EQ(houses.size(), 1u);
            const CRect& house = houses.front();
            const int column = grid.Width() / CEnergyMark2Chart::kColumns;
            EXPECT_GE(house.left, grid.left + chart.FindColumn() * column) << "the house passes its column";
            EXPECT_LE(house.right, grid.left + (chart.FindColumn() + 1) * column)
                << "the house passes its column";
            EXPECT_LE(house.bottom, grid.bottom);
            for (const CDrawnText& text : texts) {
                EXPECT_TRUE(text.text == building.letter || !text.box.Meets(house))
                    << "the house covers \"" << text.text << "\"";
            }
        }
    }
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

// Made smaller by the page, the older scale keeps its title at its own font while its other texts
// and its bars follow the scale: its caption and first bar still begin under the title, and no text
// of it lies over another or outside it.
TEST_F(EnergyMarkDraw, TheOlderScalesRowsStandUnderItsTitleAtEveryScale) {
    const struct {
        const char* what;
        int headings;
        double scale;
    } cases[] = {{"12 pt, its own size", 120, 1},
                 {"12 pt, half", 120, 0.5},
                 {"72 pt, its own size", 720, 1},
                 {"72 pt, half", 720, 0.5},
                 {"72 pt, a fifth", 720, 0.2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        layout.SetFonts(UnderHeadings(c.headings));
        CEnergyMarkChart scale;
        scale.Set(100, kLimits);
        scale.SetScale(c.scale);
        LayOutAndDraw(scale, static_cast<int>(720 * c.scale));
        const std::vector<CDrawnText> texts = ExpectTextsApartInside(scale);
        ASSERT_FALSE(texts.empty());
        const CDrawnText& title = texts.front();
        ASSERT_EQ(title.text, scale.GetTitle());
        for (const CRect& bar : Shapes("fill")) {
            EXPECT_GE(bar.top, title.box.bottom) << "a bar meets the title";
        }
    }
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

// The heating-mark bar's cells are as wide as their labels and as tall as a label with half a body
// line above and below; the older scale's bars hold their limit and their letter apart. Where the
// band is too narrow, each item takes the width it needs.
TEST_F(EnergyMarkDraw, TheBarAndTheOlderScaleHoldTheirTextsAtAnyFontAndWidth) {
    for (const CFontsAndWidth& c : kFontsAndWidths) {
        SCOPED_TRACE(c.what);
        layout.SetFonts(FontsOf(c));
        CHeatingMarkBar bar;
        bar.SetValue(50);
        LayOutAndDraw(bar, c.width);
        std::vector<CDrawnText> texts = ExpectTextsApartInside(bar);
        const std::vector<CRect> cells = Shapes("fill");
        ASSERT_EQ(cells.size(), 5u);
        for (const char* label : {"< 30,0 %", "< 47,5 %", "< 65,0 %", "< 82,5 %", ">= 82,5 %"}) {
            const auto drawn = std::find_if(texts.begin(), texts.end(),
                                            [&](const CDrawnText& t) { return t.text == label; });
            ASSERT_NE(drawn, texts.end()) << label;
            EXPECT_TRUE(
                std::any_of(cells.begin(), cells.end(),
                            [&](const CRect& cell) { return cell.Intersect(drawn->box) == drawn->box; }))
                << label << " passes its cell";
        }
        const std::vector<CRect> pointer = Shapes("polygon");
        ASSERT_EQ(pointer.size(), 1u);
        for (const CDrawnText& text : texts) {
            EXPECT_FALSE(text.box.Meets(pointer.front())) << "the pointer covers \"" << text.text << "\"";
        }

        CEnergyMarkChart scale;
        scale.Set(100, kLimits);
        LayOutAndDraw(scale, c.width);
        texts = ExpectTextsApartInside(scale);
        const std::vector<CRect> bars = Shapes("fill");
        ASSERT_EQ(bars.size(), 7u);
        for (std::size_t row = 0; row < bars.size(); ++row) {
            SCOPED_TRACE(row);
            const std::string letter(1, static_cast<char>('A' + row));
            std::size_t onBar = 0;
            for (const CDrawnText& text : texts) {
                onBar += bars[row].Intersect(text.box) == text.box ? 1 : 0;
            }
            EXPECT_EQ(onBar, 2u) << "the limit and the letter on the bar";
        }
    }
}

// Made smaller by the page, the label's grid, the older scale and the bar keep their title at its
// own font, as every other chart does: the title widens the item as far as the page's room (113 mm
// on A5 standing, 445 units) and is made smaller beyond that, whole (down to 5 pt, which these
// titles never reach). At 12 pt the title is whole at its own font; at 72 pt "OPPVARMINGSMERKE"
// (16 letters of 48 units) and "ENERGIMERKE" (11) are wider than that room and than the rest of the
// item made a tenth as large. Only where an item fits no other way does its title follow its scale
// with every text.
TEST_F(EnergyMarkDraw, EachKeepsItsTitleAtItsOwnFontMadeSmallerAtThePagesRoom) {
    const struct {
        const char* what;
        int headings;
        double scale;
        TextScaling texts;
        int titleFont; // 0: smaller than its own, to fit the page's room
    } cases[] = {{"12 pt, at its own size", 120, 1, TextScaling::Readable, 120},
                 {"12 pt, made smaller", 120, 0.4, TextScaling::Readable, 120},
                 {"72 pt, made smaller", 720, 0.1, TextScaling::Readable, 0},
                 {"72 pt, made smaller with every text", 720, 0.1, TextScaling::Proportional, 72}};
    layout.SetPaper(148, 210);
    const int room = layout.GetRoomWidth();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        layout.SetFonts(UnderHeadings(c.headings));
        CEnergyMark2Chart grid;
        grid.Set(100, 50, kLimits);
        CEnergyMarkChart scale;
        scale.Set(100, kLimits);
        CHeatingMarkBar bar;
        bar.SetValue(50);
        for (CGraphicsItem* item : std::initializer_list<CGraphicsItem*>{&grid, &scale, &bar}) {
            SCOPED_TRACE(item->GetTitle());
            item->SetScale(c.scale, c.texts);
            LayOutAndDraw(*item, static_cast<int>(room * c.scale));
            const Texts& log = canvas.GetLog();
            const auto title = std::find_if(
                log.begin(), log.end(), [](const std::string& line) { return line.starts_with("text "); });
            ASSERT_NE(title, log.end());
            const auto font = std::find_if(std::make_reverse_iterator(title), log.rend(),
                                           [](const std::string& line) { return line.starts_with("font "); });
            ASSERT_NE(font, log.rend());
            const int tenthsPt = std::stoi(font->substr(font->rfind(' ') + 1));
            EXPECT_EQ(title->substr(title->find('"')), "\"" + item->GetTitle() + "\"");
            if (c.titleFont > 0) {
                EXPECT_EQ(tenthsPt, c.titleFont);
                continue;
            }
            EXPECT_LT(tenthsPt, c.headings);
            EXPECT_GE(tenthsPt, kSmallestReadableTenthsPt);
            canvas.SelectFont(CFontSpec{"Arial", tenthsPt});
            EXPECT_LE(canvas.GetTextExtent(item->GetTitle()).cx, room);
            EXPECT_EQ(item->GetRect().Width(), room) << "widened by its title to the page's room, no more";
        }
    }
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
