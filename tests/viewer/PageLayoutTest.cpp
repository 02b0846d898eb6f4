// Sections laid out on pages in millimetres: where items break to the next page, shrink to a page,
// continue over pages or are cut at its foot, and how each is drawn on its own page.
#include "viewer/PageLayout.h"
#include "results/Header.h"
#include "results/Table.h"
#include "ui/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace TERVAK_TEST_UNIT {

namespace {

// The size text of `tenthsPt` is drawn at on a canvas of the layout's units, which draws a font a
// whole number of them high, the nearest to its size [tenths of a point].
int DrawnTenthsPt(int tenthsPt) {
    const int units = (tenthsPt * kScreenUnitsPerInch + 360) / 720;
    return units * 720 / kScreenUnitsPerInch;
}

// Where an item is drawn: its rectangle filled in its colour.
void DrawRect(CCanvas& canvas, const CRect& rect, const CRect& visible, COLORREF colour) {
    if (rect.Meets(visible)) {
        canvas.FillRect(rect.Offset(CPoint() - visible.TopLeft()), colour);
    }
}

// An item of a fixed height that no scale changes, as wide as the band.
class CBlock : public CGraphicsItem {
public:
    explicit CBlock(int height, COLORREF colour = RGB(0, 0, 0)) : height(height), colour(colour) {}
    int Layout(CPoint topLeft, int width, CCanvas&) override {
        rect = CRect(topLeft, CSize(width, height));
        return rect.bottom;
    }
    void Draw(CCanvas& canvas, const CRect& visible) override { DrawRect(canvas, rect, visible, colour); }
    bool KeepsWidthWhenSmaller() const override { return true; }

private:
    int height;
    COLORREF colour;
};

// An item as high as millimetres of its view, standing in for a chart: it shrinks with its view.
// It is as wide as it is offered (the band, where it keeps its width), or as `widthMm` of its view
// where that is wider (the labels beside a pie). `fixed` units of its height and width do not
// shrink (margins, a label's line).
class CFigure : public CGraphicsItem {
public:
    explicit CFigure(double heightMm, bool keepsWidth = false, double widthMm = 0, CSize fixed = {})
        : heightMm(heightMm), widthMm(widthMm), keepsWidth(keepsWidth), fixed(fixed) {}
    int Layout(CPoint topLeft, int width, CCanvas&) override {
        rect = CRect(topLeft, CSize(std::max(width, fixed.cx + View().MmToDeviceX(widthMm)),
                                    fixed.cy + View().MmToDeviceY(heightMm)));
        return rect.bottom;
    }
    void Draw(CCanvas& canvas, const CRect& visible) override {
        DrawRect(canvas, rect, visible, RGB(0, 0, 200));
    }
    bool KeepsWidthWhenSmaller() const override { return keepsWidth; }

private:
    double heightMm;
    double widthMm;
    bool keepsWidth;
    CSize fixed; // [units]
};

using Items = std::vector<std::unique_ptr<CGraphicsItem>>;

// At screen scale: top and bottom margins 59 units, the gap 79, pages 1169 high and 858 wide.
Items Section(std::initializer_list<int> heights) {
    Items items;
    items.push_back(std::make_unique<CBlock>(100)); // stands for the header: bottom 159
    for (int height : heights) {
        items.push_back(std::make_unique<CBlock>(height));
    }
    return items;
}

TEST(PageLayout, MillimetresRoundToTheNearestDeviceUnit) {
    const CPageLayout layout;
    EXPECT_EQ(layout.MmToDeviceY(297), 1169);
    EXPECT_EQ(layout.MmToDeviceX(218), 858);
    EXPECT_EQ(layout.MmToDeviceX(15), 59);
}

// A device measures its paper in whole dots: within half a millimetre it is the layout's paper.
TEST(PageLayout, APaperWithinHalfAMillimetreIsTheLayoutsOwn) {
    CPageLayout layout;
    layout.SetPaper(210, 297);
    const struct {
        double width;
        double height;
        bool same;
    } cases[] = {
        {210, 297, true}, {209.6, 297.4, true}, {209.4, 297, false}, {210, 297.6, false}, {297, 210, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(layout.HasPaper(c.width, c.height), c.same);
    }
}

TEST(PageLayout, AnItemThatPassesTheBottomMarginMovesBelowTheNextPagesHeader) {
    // The first item begins at 159 + 79 = 238; the bottom limit of page 1 is 1169 − 59 = 1110.
    struct Case {
        const char* what;
        std::initializer_list<int> heights;
        int pages;
        std::vector<CRect> rects; // of the items after the header
    };
    const Case cases[] = {
        {"ends exactly at the limit", {100, 693}, 1, {CRect(59, 238, 779, 338), CRect(59, 417, 779, 1110)}},
        {"one unit lower",
         {100, 694},
         2,
         {CRect(59, 238, 779, 338), CRect(59, 1169 + 159 + 79, 779, 1169 + 238 + 694)}},
        // A block that does not shrink stays as tall as it is: it is cut at its page's foot, and
        // the next item begins the next page.
        {"taller than a page moves once",
         {100, 2000, 10},
         3,
         {CRect(59, 238, 779, 338), CRect(59, 1407, 779, 3407),
          CRect(59, 2 * 1169 + 238, 779, 2 * 1169 + 248)}},
        {"taller than a page at the top of its band stays",
         {2000, 10},
         2,
         {CRect(59, 238, 779, 2238), CRect(59, 1169 + 238, 779, 1169 + 248)}},
        {"the next follows below the gap",
         {100, 100},
         1,
         {CRect(59, 238, 779, 338), CRect(59, 417, 779, 517)}},
    };
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    const CPageLayout layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Items items = Section(c.heights);
        const CPagination pages = layout.LayoutPages(items, canvas);
        EXPECT_EQ(pages.pageCount, c.pages);
        EXPECT_EQ(pages.TotalHeight(), c.pages * 1169);
        for (std::size_t i = 0; i < c.rects.size(); ++i) {
            EXPECT_EQ(items[i + 1]->GetRect(), c.rects[i]) << "item " << i + 1;
        }
    }
}

// Lays out the header stand-in, `items` and a block of 10 units after them, each item with the
// layout as its view; the pages.
CPagination LayOut(Items& items, const CPageLayout& layout, CCanvas& canvas) {
    items.push_back(std::make_unique<CBlock>(10));
    for (const auto& item : items) {
        item->SetView(&layout);
    }
    return layout.LayoutPages(items, canvas);
}

// The band of a page: from 238 below its top to 1110, 872 units, 300 mm being 1181 units. A chart
// taller than that shrinks to it in proportion, as small as it needs, centred across the 720 units
// between the margins (one that keeps the band's width keeps them all).
TEST(PageLayout, AChartTallerThanItsPagesBandShrinksToFitIt) {
    struct Case {
        const char* what;
        bool after;      // another item comes first
        double heightMm; // of the figure
        int page;        // the figure lies on (from 0)
        bool keepsWidth = false;
    };
    const Case cases[] = {
        {"after another item it moves and shrinks", true, 300, 1},
        {"right under the header it stays and shrinks", false, 300, 0},
        {"just fitting at 6 pt", false, 872 * 0.254 / 0.6, 0},
        {"smaller than its body text's 6 pt where it must", true, 600, 1},
        {"one that keeps the band's width shrinks in height", false, 600, 0, true},
    };
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    const CPageLayout layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Items items = Section(c.after ? std::initializer_list<int>{100} : std::initializer_list<int>{});
        items.push_back(std::make_unique<CFigure>(c.heightMm, c.keepsWidth));
        const CPagination pages = LayOut(items, layout, canvas);
        EXPECT_EQ(pages.bandTop, 238);
        EXPECT_EQ(pages.bandBottom, 1110);
        const CGraphicsItem& figure = *items[items.size() - 2];
        const CRect& rect = figure.GetRect();
        const double scale = figure.GetScale();
        EXPECT_EQ(rect.top, c.page * 1169 + 238);
        EXPECT_EQ(rect.Width(), c.keepsWidth ? 720 : static_cast<int>(720 * scale));
        EXPECT_EQ(rect.left, 59 + (720 - rect.Width()) / 2);
        EXPECT_NEAR(rect.Height(), c.heightMm * scale / 0.254, 1) << "its height at its scale";
        EXPECT_LT(scale, 1);
        EXPECT_LE(rect.bottom, c.page * 1169 + 1110);
        EXPECT_GE(rect.bottom, c.page * 1169 + 1110 - 2) << "as large as the band allows";
        // The item after it begins the next page's band.
        EXPECT_EQ(items.back()->GetRect().top, (c.page + 1) * 1169 + 238);
        EXPECT_EQ(pages.pageCount, c.page + 2);
    }
}

// The band is 720 units wide (59 to 779), 250 mm being 984 units. An item wider shrinks to it at
// one scale with its height, staying on its page where it then fits.
TEST(PageLayout, AnItemWiderThanItsPagesBandShrinksToIt) {
    struct Case {
        const char* what;
        bool after;      // a block of 100 units comes first
        double heightMm; // of the figure
        double widthMm;
        bool keepsWidth;
        int page; // the figure lies on (from 0)
    };
    const Case cases[] = {
        {"one keeping the band's width", false, 50, 250, true, 0},
        {"a chart keeps its proportions, centred", false, 50, 250, false, 0},
        {"narrower, it fits the rest of its page", true, 200, 250, false, 0},
        {"taller and wider: the width rules", false, 300, 250, false, 0},
        {"wider and taller: the height rules, centred by its own width", true, 330, 200, false, 1},
        {"wider than at 6 pt a chart may be", false, 50, 400, false, 0},
        {"too wide and too tall at 6 pt", true, 600, 400, true, 1},
    };
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    const CPageLayout layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Items items = Section(c.after ? std::initializer_list<int>{100} : std::initializer_list<int>{});
        items.push_back(std::make_unique<CFigure>(c.heightMm, c.keepsWidth, c.widthMm));
        LayOut(items, layout, canvas);
        const CGraphicsItem& figure = *items[items.size() - 2];
        const CRect& rect = figure.GetRect();
        const double scale = figure.GetScale();
        const int bandBottom = c.page * 1169 + 1110;
        const int ownWidth = layout.MmToDeviceX(c.widthMm * scale); // its labels
        EXPECT_EQ(rect.top, c.page == 0 && c.after ? 417 : c.page * 1169 + 238);
        EXPECT_EQ(rect.Width(), std::max(c.keepsWidth ? 720 : static_cast<int>(720 * scale), ownWidth));
        EXPECT_NEAR(rect.Height(), c.heightMm * scale / 0.254, 1) << "its height at its scale";
        EXPECT_LT(scale, 1);
        EXPECT_EQ(rect.left, 59 + (720 - rect.Width()) / 2) << "centred";
        EXPECT_LE(rect.right, 779);
        EXPECT_LE(rect.bottom, bandBottom);
        EXPECT_TRUE(ownWidth >= 717 || rect.bottom >= bandBottom - 2) << "as large as the band allows";
    }
}

// An item with parts that do not shrink with it (margins, labels) needs a smaller scale than its
// proportions say: the shrink finds the largest that fits, within 1 %, for it as for one that
// shrinks in proportion.
TEST(PageLayout, TheShrinkFindsTheLargestScaleThatFits) {
    struct Case {
        const char* what;
        double heightMm;
        double widthMm;
        CSize fixed; // [units] of its width and height that do not shrink
    };
    const Case cases[] = {
        {"in proportion", 300, 0, {}},
        {"a fixed part of its height", 300, 0, {0, 400}},
        {"most of it fixed", 60, 0, {0, 800}},
        {"a fixed part of its width", 50, 220, {300, 0}},
    };
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    const CPageLayout layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Items items = Section({});
        items.push_back(std::make_unique<CFigure>(c.heightMm, false, c.widthMm, c.fixed));
        LayOut(items, layout, canvas);
        const double scale = items[1]->GetScale();
        // The largest scale that fits, by small steps down from 1.
        double largest = 1;
        const auto fits = [&](double s) {
            return c.fixed.cy + layout.MmToDeviceY(c.heightMm * s) <= 872 &&
                   std::max(static_cast<int>(720 * s), c.fixed.cx + layout.MmToDeviceX(c.widthMm * s)) <= 720;
        };
        while (largest > 0 && !fits(largest)) {
            largest -= 0.0001;
        }
        EXPECT_TRUE(fits(scale)) << scale;
        EXPECT_GE(scale, largest * 0.99) << "the largest that fits is " << largest;
        EXPECT_LE(items[1]->GetRect().bottom, 1110);
    }
}

// 6 pt is 8,3 units of 0,254 mm, and a font is drawn a whole number of units high: 9 units, from
// 6,2 pt on, print it at 6 pt or more (8 units would print 5,76 pt). A body text smaller than that
// keeps its size.
TEST(PageLayout, TheSmallestScaleKeepsATablesBodyTextAtSixPoints) {
    CPageLayout layout;
    const struct {
        int bodyTenthsPt;
        double smallest;
    } cases[] = {{100, 0.62}, {120, 62.0 / 120}, {720, 62.0 / 720}, {63, 62.0 / 63}, {62, 1},
                 {61, 1},     {60, 1},           {40, 1},           {0, 1},          {-120, 1}};
    CTable table;
    const CFigure chart(100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bodyTenthsPt);
        CReportFonts fonts;
        fonts.body.heightTenthsPt = c.bodyTenthsPt;
        layout.SetFonts(fonts);
        EXPECT_DOUBLE_EQ(layout.SmallestScale(), c.smallest);
        EXPECT_DOUBLE_EQ(layout.SmallestScaleOf(table), c.smallest);
        if (c.smallest < 1) {
            EXPECT_GE(DrawnTenthsPt(static_cast<int>(std::lround(c.bodyTenthsPt * c.smallest))),
                      kSmallestBodyTextTenthsPt);
        }
        EXPECT_DOUBLE_EQ(layout.SmallestScaleOf(chart), kSmallestChartScale);
    }
}

// A table of `rows` rows under its heading row "Post | Verdi", labelled "Rad 1" and on.
std::unique_ptr<CTable> LongTable(int rows) {
    std::vector<std::string> labels;
    std::vector<std::string> values;
    for (int r = 1; r <= rows; ++r) {
        labels.push_back("Rad " + std::to_string(r));
        values.push_back(std::to_string(r) + " kWh");
    }
    auto table = std::make_unique<CTable>();
    table->FillTexts("Lang", {"Post", "Verdi"}, labels, values);
    return table;
}

// On the recording canvas a row of the table, the heading row too, is 16 units at its own size and
// 9 at 6 pt (the body font and its margin); its title's band 19 and 18 (its own font), 2 and 1 under
// the last row. 60 rows fit the band of 872 units at 6 pt; 150 do not, and continue over pages at
// their own size, 52 rows a page.
TEST(PageLayout, ATableTallerThanAPageEvenAtSixPointsContinuesOverPagesRowByRow) {
    struct Case {
        const char* what;
        int before; // [units] of a block before it
        int rows;
        std::vector<int> rowsPerPage; // from its first page
        int firstPage;
        int pages; // the block after it on the last
    };
    const Case cases[] = {
        {"fitting at 6 pt it stays whole", 0, 60, {60}, 0, 2},
        {"right under the header", 0, 150, {52, 52, 46}, 0, 3},
        {"after another item it begins under it", 300, 150, {28, 52, 52, 18}, 0, 4},
        {"where not one row fits under its heading it begins the next page", 820, 150, {52, 52, 46}, 1, 4},
    };
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    const CPageLayout layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Items items =
            Section(c.before > 0 ? std::initializer_list<int>{c.before} : std::initializer_list<int>{});
        items.push_back(LongTable(c.rows));
        const CPagination pages = LayOut(items, layout, canvas);
        const CGraphicsItem& table = *items[items.size() - 2];
        const std::vector<CRect> parts = table.GetParts();
        ASSERT_EQ(parts.size(), c.rowsPerPage.size());
        EXPECT_EQ(table.GetScale() < 1, c.rowsPerPage.size() == 1) << "shrunk only where it stays whole";
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const int page = c.firstPage + static_cast<int>(p);
            const CRect band = pages.Band(page);
            EXPECT_EQ(pages.PageOf(parts[p]), page);
            EXPECT_EQ(parts[p].top, p == 0 && c.before > 0 && page == 0 ? 238 + c.before + 79 : band.top);
            EXPECT_EQ(parts[p].Width(), 720);
            EXPECT_LE(parts[p].bottom, band.bottom);
        }
        // Every row is drawn once, on the page its part lies on; the title and the heading row on
        // every page it lies on.
        std::map<std::string, std::vector<int>> drawnOn; // text, pages
        for (int page = 0; page < pages.pageCount; ++page) {
            canvas.ClearLog();
            DrawPages(items, pages, canvas, CRect(0, page * 1169, 858, (page + 1) * 1169));
            for (const std::string& line : canvas.GetLog()) {
                const auto quote = line.find('"');
                if (line.starts_with("text ") && quote != std::string::npos) {
                    drawnOn[line.substr(quote + 1, line.size() - quote - 2)].push_back(page);
                }
            }
        }
        std::vector<int> tablePages;
        for (std::size_t p = 0; p < parts.size(); ++p) {
            tablePages.push_back(c.firstPage + static_cast<int>(p));
        }
        EXPECT_EQ(drawnOn["Lang"], tablePages);
        EXPECT_EQ(drawnOn["Post"], tablePages);
        int row = 1;
        for (std::size_t p = 0; p < c.rowsPerPage.size(); ++p) {
            for (int k = 0; k < c.rowsPerPage[p]; ++k, ++row) {
                EXPECT_EQ(drawnOn["Rad " + std::to_string(row)], std::vector<int>{tablePages[p]})
                    << "row " << row;
            }
        }
        EXPECT_EQ(row, c.rows + 1);
        // The item after it begins under its last part, or the next page where it passes the foot.
        const CRect& next = items.back()->GetRect();
        EXPECT_EQ(next.top,
                  c.pages > tablePages.back() + 1 ? pages.Band(c.pages - 1).top : parts.back().bottom + 79);
        EXPECT_EQ(pages.pageCount, c.pages);
    }
}

// A table too wide for the band even at 6 pt, by its many values rather than a long text, is made
// as small as the band needs: nothing of it is cut at the right margin.
TEST(PageLayout, ATableTooWideEvenAtSixPointsIsMadeAsSmallAsTheBandNeeds) {
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    const CPageLayout layout;
    Items items = Section({});
    std::vector<std::string> headers(41, "Verdi");
    headers.front() = "Post";
    auto table = std::make_unique<CTable>();
    table->FillTexts("Bred", headers, {"a"}, std::vector<std::string>(40, "1,5 kWh"));
    items.push_back(std::move(table));
    LayOut(items, layout, canvas);
    EXPECT_LT(items[1]->GetScale(), 0.6);
    EXPECT_EQ(items[1]->GetRect().left, 59);
    EXPECT_LE(items[1]->GetRect().right, 779);
    EXPECT_GE(items[1]->GetRect().right, 779 - 30) << "as large as the band allows";
}

// Where a text is drawn on the recording canvas, and how wide it is in the font then selected; -1 for
// a text not drawn.
struct CDrawnText {
    int right = -1;
    int width = 0;
};
CDrawnText Drawn(CRecordingCanvas& canvas, const std::string& text) {
    for (const std::string& line : canvas.GetLog()) {
        if (line.starts_with("text ") && line.ends_with(" \"" + text + "\"")) {
            return {std::stoi(line.substr(5)), canvas.GetTextExtent(text).cx};
        }
    }
    return {};
}

// A long zone name in a table's title and row label, or a long value, makes the table smaller only
// down to 6 pt: where it would need more, it is cut short and the table fits the band at 6 pt. The
// columns keep a gap of at least two fifths of the text's height, also at 72 pt where the table is
// made smaller to fit the band.
TEST(PageLayout, ALongNameInATableIsCutShortRatherThanMakeTheValuesSmallerThanSixPoints) {
    const struct {
        const char* what;
        int bodyTenthsPt;
        std::size_t letters; // of the zone's name
        std::size_t valueLetters;
        bool cut; // the long text
    } cases[] = {
        {"74 letters fit at 6 pt", 100, 74, 0, false},
        {"490 letters", 100, 490, 0, true},
        {"a million letters", 100, 1'000'000, 0, true},
        {"a long value", 100, 4, 300, true},
        {"a million letters at 72 pt", 720, 1'000'000, 0, true},
        {"at 72 pt", 720, 4, 0, false},
    };
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPageLayout layout;
        CReportFonts fonts;
        fonts.body.heightTenthsPt = c.bodyTenthsPt;
        layout.SetFonts(fonts);
        const std::string name(c.letters, 'x');
        const std::string label = "Maks temperatur i " + name;
        const std::string value = c.valueLetters > 0 ? std::string(c.valueLetters, 'v') : "25,1 °C";
        auto made = std::make_unique<CTable>();
        made->FillTexts("Sammendrag av nøkkelverdier for " + name, {"Beskrivelse", "Verdi", "Tidspunkt"},
                        {label, "Lys"}, {value, "14:00", "0,0 kWh/m²", "1,0 kWh/m²"});
        Items items = Section({});
        items.push_back(std::move(made));
        LayOut(items, layout, canvas);
        CGraphicsItem& table = *items[1];
        EXPECT_LT(table.GetScale(), 1);
        EXPECT_GE(DrawnTenthsPt(static_cast<int>(std::lround(c.bodyTenthsPt * table.GetScale()))),
                  kSmallestBodyTextTenthsPt)
            << "printed under 6 pt";
        EXPECT_EQ(table.GetRect().left, 59);
        EXPECT_LE(table.GetRect().right, 779);
        canvas.ClearLog();
        table.Draw(canvas, CRect(0, 0, 858, 1169));
        const int textHeight = canvas.GetTextExtent("0").cy;
        for (const auto& [left, right] : {std::pair{"Verdi", "Tidspunkt"}, {"0,0 kWh/m²", "1,0 kWh/m²"}}) {
            const CDrawnText a = Drawn(canvas, left);
            const CDrawnText b = Drawn(canvas, right);
            ASSERT_GE(a.right, 0) << left;
            EXPECT_LE(a.right, b.right - b.width - textHeight * 2 / 5) << left << " runs into " << right;
        }
        EXPECT_GE(Drawn(canvas, "14:00").right, 0);
        EXPECT_EQ(Drawn(canvas, value).right < 0 || Drawn(canvas, label).right < 0, c.cut);
    }
}

// A header that would leave the items less than a third of the room between the top and bottom
// margins, or whose line at each page's foot would reach within 5 mm of the paper's edge, is made
// smaller.
TEST(PageLayout, AHeaderTooLargeForItsPaperIsMadeSmaller) {
    struct Case {
        const char* what;
        double widthMm;
        double heightMm;
        int fontTenthsPt; // of all three fonts; 0 the defaults
        bool smaller;
    };
    const Case cases[] = {
        {"the default fonts on A5 lying down", 210, 148, 0, false},
        {"72 pt on A4", 210, 297, 720, true},
        {"72 pt on A5 lying down", 210, 148, 720, true},
        {"48 pt on A3: its foot line", 297, 420, 480, true},
    };
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPageLayout layout;
        layout.SetPaper(c.widthMm, c.heightMm);
        if (c.fontTenthsPt > 0) {
            const CFontSpec font{"Arial", c.fontTenthsPt};
            layout.SetFonts({font, font, font});
        }
        Items items;
        auto header = std::make_unique<CHeader>(2);
        header->Fill(CHeaderSource{}, "Årssimulering", "Kontor", "Sone 1");
        const CHeader& shown = *header;
        items.push_back(std::move(header));
        const CPagination pages = LayOut(items, layout, canvas);
        EXPECT_EQ(shown.GetScale() < 1, c.smaller) << shown.GetScale();
        const int top = layout.MmToDeviceY(kTopMarginMm);
        EXPECT_LE(pages.bandTop - top, (pages.bandBottom - top) * 2 / 3);
        EXPECT_GE(pages.bandTop, shown.GetTextBottom()) << "the items begin under its last line";
        EXPECT_LE(shown.GetFootHeight(), pages.pageHeight - pages.bandBottom - layout.MmToDeviceY(kFootEdgeMm))
            << "its foot line keeps off the paper's edge";
        EXPECT_LE(shown.GetRect().Width(), pages.bandRight - pages.bandLeft);
        EXPECT_EQ(items.back()->GetRect().top, pages.bandTop);
    }
}

// With a 72 pt body font the header's foot line makes it smaller, the gap under it with it, and its
// last line then reaches below that gap: the first item begins under that line.
TEST(PageLayout, TheFirstItemBeginsUnderTheHeadersLastLine) {
    const struct {
        const char* what;
        int headingsTenthsPt;
    } cases[] = {{"72 pt throughout", 720}, {"72 pt under 8 pt headings", 80}};
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPageLayout layout;
        layout.SetPaper(210, 297);
        const CFontSpec headings{"Arial", c.headingsTenthsPt};
        layout.SetFonts({CFontSpec{"Arial", 720}, headings, headings});
        Items items;
        items.push_back(std::make_unique<CHeader>(2));
        const auto& header = dynamic_cast<const CHeader&>(*items.front());
        const CPagination pages = LayOut(items, layout, canvas);
        ASSERT_LT(header.GetScale(), 1);
        EXPECT_GT(header.GetTextBottom(),
                  header.GetRect().bottom + layout.MmToDeviceY(kItemGapMm * header.GetScale()))
            << "the last line reaches below the gap";
        EXPECT_EQ(pages.bandTop, header.GetTextBottom());
        EXPECT_EQ(items.back()->GetRect().top, header.GetTextBottom());
    }
}

// Made smaller, an item's texts stay at 5 pt or more (one smaller of its own keeps its size) and
// its title at its own font, whichever font is the smallest, but as much smaller as a title scale
// below 1 says (a table with no room for a row otherwise), down to 5 pt; where nothing else fits,
// they follow the item's scale, the title too, or its own where that is smaller.
TEST(PageLayout, AnItemMadeSmallerKeepsItsTextsReadableAndItsTitleAtItsOwnFont) {
    const struct {
        const char* what;
        int ownTenthsPt; // of all three fonts
        double scale;
        TextScaling texts;
        double titleScale;
        int shownTenthsPt;
        int titleTenthsPt;
    } cases[] = {
        {"made half as large", 100, 0.5, TextScaling::Readable, 1, 50, 100},
        {"made smaller than 5 pt", 100, 0.3, TextScaling::Readable, 1, 50, 100},
        {"6 pt made smaller", 60, 0.5, TextScaling::Readable, 1, 50, 60},
        {"72 pt made smaller", 720, 0.1, TextScaling::Readable, 1, 72, 720},
        {"smaller than 5 pt of its own", 40, 0.5, TextScaling::Readable, 1, 40, 40},
        {"at its own size", 100, 1, TextScaling::Readable, 1, 100, 100},
        {"its title made smaller", 720, 1, TextScaling::Readable, 0.25, 720, 180},
        {"its title made smaller than 5 pt", 720, 0.5, TextScaling::Readable, 0.05, 360, 50},
        {"fitting no other way", 100, 0.3, TextScaling::Proportional, 1, 30, 30},
        {"fitting no other way, its title smaller still", 100, 0.3, TextScaling::Proportional, 0.2, 30, 20},
    };
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPageLayout layout;
        const CFontSpec font{"Arial", c.ownTenthsPt};
        layout.SetFonts({font, font, font});
        CTable table;
        table.FillTexts("Tittel", {"Post", "Verdi"}, {"Rad"}, {"1 kWh"});
        table.SetView(&layout);
        table.SetScale(c.scale, c.texts);
        table.SetTitleScale(c.titleScale);
        table.Layout({0, 0}, 720, canvas);
        canvas.ClearLog();
        table.Draw(canvas, CRect(0, 0, 1000, 1000));
        const std::vector<std::string> log = canvas.GetLog();
        const auto fontBefore = [&](const std::string& text) {
            std::string font;
            for (const std::string& line : log) {
                if (line.starts_with("font ")) {
                    font = line;
                } else if (line.ends_with(" \"" + text + "\"")) {
                    return font;
                }
            }
            return std::string("not drawn");
        };
        EXPECT_EQ(fontBefore("Tittel"), "font Arial " + std::to_string(c.titleTenthsPt));
        EXPECT_EQ(fontBefore("1 kWh"), "font Arial " + std::to_string(c.shownTenthsPt));
    }
}

// The body font the header draws page `page` (from 0) with, in tenths of a point.
int HeaderBodyFont(CHeader& header, const CPagination& pages, int page, CRecordingCanvas& canvas) {
    canvas.ClearLog();
    header.Draw(canvas, CRect(0, page * pages.pageHeight, pages.pageWidth, page * pages.pageHeight + pages.bandTop));
    std::string font;
    for (const std::string& line : canvas.GetLog()) {
        if (line.starts_with("font ")) {
            font = line;
        } else if (line.ends_with("\"Sone: Sone 1\"")) {
            return std::stoi(font.substr(font.rfind(' ') + 1));
        }
    }
    return 0;
}

// A section of a year report's header, a short block of 30 units and `item`.
Items UnderAHeaderAfterABlock(std::unique_ptr<CGraphicsItem> item) {
    Items items;
    auto header = std::make_unique<CHeader>(2);
    header->Fill(CHeaderSource{}, "Årssimulering", "Kontor", "Sone 1");
    items.push_back(std::move(header));
    items.push_back(std::make_unique<CBlock>(30));
    items.push_back(std::move(item));
    return items;
}

// On A5 lying down, a short table stands under the whole header on page 1; a chart taller than the
// band under it begins page 2, whose header is made smaller with it, by one rule at every font size:
// to the chart's scale where that is smaller than the whole header's, its texts no smaller than
// 5 pt, both as large as the page lets them be. A page with less on it keeps the whole header.
TEST(PageLayout, APageThatAChartBeginsMakesItsHeaderSmallerWithItAShortPageKeepsItWhole) {
    const struct {
        const char* what;
        int fontTenthsPt; // of all three fonts; 0 the defaults
    } fonts[] = {{"the default fonts", 0}, {"6 pt", 60}, {"16 pt", 160}, {"72 pt", 720}};
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.what);
        CPageLayout layout;
        layout.SetPaper(210, 148);
        if (f.fontTenthsPt > 0) {
            const CFontSpec font{"Arial", f.fontTenthsPt};
            layout.SetFonts({font, font, font});
        }
        const int body = layout.GetFonts().body.heightTenthsPt;
        Items items = UnderAHeaderAfterABlock(std::make_unique<CFigure>(200));
        auto& shown = dynamic_cast<CHeader&>(*items.front());
        const CPagination pages = LayOut(items, layout, canvas);
        const double whole = shown.GetScale();
        ASSERT_GE(pages.pageCount, 2);
        EXPECT_EQ(pages.BandTop(0), pages.bandTop) << "the short page's header is whole";
        EXPECT_EQ(HeaderBodyFont(shown, pages, 0, canvas), ReadableFont(layout.GetFonts().body, whole).heightTenthsPt);

        const CGraphicsItem& chart = *items[2];
        const CRect band = pages.Band(1);
        EXPECT_LT(pages.BandTop(1), pages.bandTop) << "the chart's page has a smaller header";
        EXPECT_EQ(HeaderBodyFont(shown, pages, 1, canvas),
                  ReadableFont(layout.GetFonts().body, std::min(whole, chart.GetScale())).heightTenthsPt);
        EXPECT_GE(HeaderBodyFont(shown, pages, 1, canvas), std::min(body, kSmallestReadableTenthsPt));
        EXPECT_GE(band.top - pages.pageHeight, shown.GetTextBottom(1)) << "the chart begins under the header's last line";
        EXPECT_EQ(chart.GetRect().top, band.top);
        EXPECT_LE(chart.GetRect().bottom, band.bottom);
        EXPECT_GE(chart.GetRect().bottom, band.bottom - pages.pageHeight / 50)
            << "as large as the page lets it be, within the shrink's tolerance";
    }
}

// The largest font the header draws page `page` (from 0) with, in tenths of a point.
int HeaderLargestFont(CHeader& header, const CPagination& pages, int page, CRecordingCanvas& canvas) {
    canvas.ClearLog();
    header.Draw(canvas,
                CRect(0, page * pages.pageHeight, pages.pageWidth, page * pages.pageHeight + pages.bandTop));
    int largest = 0;
    for (const std::string& line : canvas.GetLog()) {
        if (line.starts_with("font ")) {
            largest = std::max(largest, std::stoi(line.substr(line.rfind(' ') + 1)));
        }
    }
    return largest;
}

// Under 72 pt headings a table's title is 100 units high, its heading row and each row as high as
// the body font (8 and 14 units at 6 and 10 pt), with a margin. Where under the whole header its
// title and heading rows leave no room for a row, or take with the header more than the two thirds
// of the room between the top and bottom margins that the header alone may take, the page it
// begins on below a short block keeps the whole header, and on each of its later pages first the
// header is made smaller, its texts down to 5 pt; then the title, down to 5 pt, until the rows have
// the rest of the page and room for one of them; last, where one still has none, the rows' texts,
// down to 5 pt too, the title taking what room they then leave it. Every row is drawn once inside a
// band, each page holds as many as fit, and no page holds the title and heading rows without a row.
TEST(PageLayout, ATableWhoseHeadingLeavesNoRoomForARowMakesTheHeaderThenItsTitleThenItsRowsSmaller) {
    const struct {
        const char* what;
        int bodyTenthsPt;
        double heightMm;
        bool headerAtItsSmallest;
        bool titleSmaller;
        bool rowsSmaller;
    } cases[] = {
        {"a 6 pt body on A5 lying down: the header", 60, 148, false, false, false},
        {"a 10 pt body on A5 lying down: the header", 100, 148, false, false, false},
        {"a 10 pt body on a paper 100 mm high: the title too", 100, 100, true, true, false},
        {"a 6 pt body on a paper 60 mm high: the title too", 60, 60, true, true, false},
        {"a 28 pt body on a paper 60 mm high: the rows too", 280, 60, true, true, true},
    };
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CPageLayout layout;
        layout.SetPaper(210, c.heightMm);
        const CFontSpec headings{"Arial", 720};
        layout.SetFonts({CFontSpec{"Arial", c.bodyTenthsPt}, headings, headings});
        Items items = UnderAHeaderAfterABlock(LongTable(40));
        auto& shown = dynamic_cast<CHeader&>(*items.front());
        const CPagination pages = LayOut(items, layout, canvas);
        const auto& table = dynamic_cast<const CTable&>(*items[2]);
        EXPECT_EQ(pages.BandTop(0), pages.bandTop) << "the page with the block keeps the whole header";
        EXPECT_EQ(table.GetTitleScale() < 1, c.titleSmaller) << table.GetTitleScale();
        EXPECT_EQ(table.GetScale() < 1, c.rowsSmaller) << table.GetScale();
        const std::vector<CRect> parts = table.GetParts();
        const std::vector<std::int32_t> firstRows = table.GetFirstRowOfParts();
        ASSERT_GE(parts.size(), 2u);
        const int mostHeaderRoom = (pages.bandBottom - layout.MmToDeviceY(kTopMarginMm)) * 2 / 3;
        std::map<std::string, int> rows; // drawn, with how often
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const int page = pages.PageOf(parts[p]);
            SCOPED_TRACE(testing::Message() << "page " << page + 1);
            const CRect band = pages.Band(page);
            EXPECT_GE(parts[p].top, band.top);
            EXPECT_LE(parts[p].bottom, band.bottom);
            if (p + 1 < parts.size()) {
                EXPECT_GT(parts[p].bottom + table.GetRowBandHeight(firstRows[p + 1]), band.bottom)
                    << "room left for another row";
            }
            if (page > 0) {
                EXPECT_LT(pages.BandTop(page), pages.bandTop) << "under a smaller header";
                EXPECT_EQ(HeaderLargestFont(shown, pages, page, canvas) == kSmallestReadableTenthsPt,
                          c.headerAtItsSmallest);
                const int headerAndHead =
                    pages.BandTop(page) - layout.MmToDeviceY(kTopMarginMm) + table.GetHeadHeight();
                EXPECT_TRUE(headerAndHead <= mostHeaderRoom + 1 || c.titleSmaller)
                    << headerAndHead << " of the most " << mostHeaderRoom << " the header alone may take";
            }
            canvas.ClearLog();
            DrawPages(items, pages, canvas,
                      CRect(0, page * pages.pageHeight, pages.pageWidth, (page + 1) * pages.pageHeight));
            int rowsOnPage = 0;
            std::string font;
            for (const std::string& line : canvas.GetLog()) {
                font = line.starts_with("font ") ? line : font;
                if (line.ends_with(" \"Lang\"")) {
                    EXPECT_GE(std::stoi(font.substr(font.rfind(' ') + 1)), kSmallestReadableTenthsPt)
                        << "the title";
                }
                const auto quote = line.find("\"Rad ");
                if (line.starts_with("text ") && quote != std::string::npos) {
                    ++rows[line.substr(quote)];
                    ++rowsOnPage;
                }
            }
            EXPECT_GE(rowsOnPage, 1) << "its title and heading rows without a row";
        }
        EXPECT_EQ(rows.size(), 40u);
        for (const auto& [row, times] : rows) {
            EXPECT_EQ(times, 1) << row;
        }
    }
}

// Each item is drawn cut to the band of its own page, between the side margins: a block cut at
// page 1's foot draws nothing on page 2; the header is drawn as it is.
TEST(PageLayout, EachItemIsDrawnWithinItsOwnPagesBand) {
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    const CPageLayout layout;
    Items items = Section({});
    items.push_back(std::make_unique<CBlock>(1417, RGB(0, 0, 200)));
    const CPagination pages = LayOut(items, layout, canvas);
    ASSERT_EQ(pages.pageCount, 2);
    const std::string block = "rgb(0,0,200)";
    const struct {
        const char* what;
        CRect visible;
        std::vector<std::string> log;
    } cases[] = {
        {"page 1",
         CRect(0, 0, 858, 1169),
         {"fill 59,59 779,159 rgb(0,0,0)", "clip 59,238 779,1110", "fill 59,238 779,1655 " + block,
          "unclip"}},
        {"page 2",
         CRect(0, 1169, 858, 2338),
         {"clip 59,238 779,1110", "fill 59,238 779,248 rgb(0,0,0)", "unclip"}},
        {"the screen over both pages' edge",
         CRect(0, 1000, 858, 1600),
         {"clip 59,-762 779,110", "fill 59,-762 779,655 " + block, "unclip", "clip 59,407 779,1279",
          "fill 59,407 779,417 rgb(0,0,0)", "unclip"}},
        {"the screen scrolled sideways",
         CRect(100, 0, 958, 1169),
         {"fill -41,59 679,159 rgb(0,0,0)", "clip -41,238 679,1110", "fill -41,238 679,1655 " + block,
          "unclip"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        canvas.ClearLog();
        DrawPages(items, pages, canvas, c.visible);
        EXPECT_EQ(canvas.GetLog(), c.log);
    }
}

TEST(PageLayout, AHeaderAloneIsOnePageAndLearnsThePageCount) {
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    CPageLayout layout;
    Items items;
    items.push_back(std::make_unique<CHeader>(2));
    items.front()->SetView(&layout);
    CPagination pages = layout.LayoutPages(items, canvas);
    EXPECT_EQ(pages.pageCount, 1);
    EXPECT_EQ(pages.TotalHeight(), 1169);
    EXPECT_EQ(pages.pageWidth, 858);

    items.push_back(std::make_unique<CBlock>(600));
    items.push_back(std::make_unique<CBlock>(600));
    pages = layout.LayoutPages(items, canvas);
    EXPECT_EQ(pages.pageCount, 2);
    canvas.ClearLog();
    items.front()->Draw(canvas, CRect(0, 1169, 858, 2 * 1169));
    const auto& log = canvas.GetLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "text 779,1110 \"Side 2 av 2\""), log.end());

    EXPECT_EQ(layout.LayoutPages(Items{}, canvas).pageCount, 0);
}

TEST(PageLayout, ItemsWithoutALayoutTakeNoRoom) {
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    Items items = Section({});
    items.push_back(std::make_unique<CGraphicsItem>());
    items.push_back(std::make_unique<CBlock>(10));
    CPageLayout().LayoutPages(items, canvas);
    EXPECT_EQ(items[1]->GetRect(), CRect(59, 238, 59, 238));
    EXPECT_EQ(items[2]->GetRect().top, 238 + 79);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
