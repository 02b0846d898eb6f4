// Sections laid out on pages in millimetres: where items break to the next page, shrink to a page
// or are cut at its foot, and how each is drawn on its own page.
#include "viewer/PageLayout.h"
#include "results/Header.h"
#include "ui/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Where an item is drawn: its rectangle filled in its colour.
void DrawRect(CCanvas& canvas, const CRect& rect, const CRect& visible, COLORREF colour) {
    if (rect.Meets(visible)) {
        canvas.FillRect(rect.Offset(CPoint() - visible.TopLeft()), colour);
    }
}

// An item of a fixed height, standing in for a table.
class CBlock : public CGraphicsItem {
public:
    explicit CBlock(int height) : height(height) {}
    int Layout(CPoint topLeft, int width, CCanvas&) override {
        rect = CRect(topLeft, CSize(width, height));
        return rect.bottom;
    }
    void Draw(CCanvas& canvas, const CRect& visible) override {
        DrawRect(canvas, rect, visible, RGB(0, 0, 0));
    }

private:
    int height;
};

// An item as high as millimetres of its view, standing in for a chart (or a table, which keeps
// its width): it shrinks with its view. It is as wide as it is offered, or as `widthMm` of its
// view where that is wider (the columns of a table, the labels beside a pie).
class CFigure : public CGraphicsItem {
public:
    explicit CFigure(double heightMm, bool keepsWidth = false, double widthMm = 0)
        : heightMm(heightMm), widthMm(widthMm), keepsWidth(keepsWidth) {}
    int Layout(CPoint topLeft, int width, CCanvas&) override {
        rect =
            CRect(topLeft, CSize(std::max(width, View().MmToDeviceX(widthMm)), View().MmToDeviceY(heightMm)));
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
    } cases[] = {{210, 297, true}, {209.6, 297.4, true}, {209.4, 297, false}, {210, 297.6, false}, {297, 210, false}};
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
         {CRect(59, 238, 779, 338), CRect(203, 1407, 635, 3407),
          CRect(59, 2 * 1169 + 238, 779, 2 * 1169 + 248)}},
        {"taller than a page at the top of its band stays",
         {2000, 10},
         2,
         {CRect(203, 238, 635, 2238), CRect(59, 1169 + 238, 779, 1169 + 248)}},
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

// The band of a page: from 238 below its top to 1110, 872 units, 300 mm being 1181 units. An item
// taller than that shrinks to it, keeping its proportions, centred across the 720 units between
// the margins (a table keeps them all); no smaller than with its 10 pt body text at 6 pt.
TEST(PageLayout, AnItemTallerThanItsPagesBandShrinksToItOrIsCutThere) {
    struct Case {
        const char* what;
        bool after;      // another item comes first
        double heightMm; // of the figure
        int page;        // the figure lies on (from 0)
        bool cut;
        bool keepsWidth = false;
    };
    const Case cases[] = {
        {"after another item it moves and shrinks", true, 300, 1, false},
        {"right under the header it stays and shrinks", false, 300, 0, false},
        {"just fitting at 6 pt", false, 872 * 0.254 / 0.6, 0, false},
        {"too tall even at 6 pt it is cut", true, 600, 1, true},
        {"a table keeps the page's width", false, 300, 0, false, true},
        {"a table cut keeps it too", false, 600, 0, true, true},
    };
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    const CPageLayout layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Items items = Section(c.after ? std::initializer_list<int>{100} : std::initializer_list<int>{});
        items.push_back(std::make_unique<CFigure>(c.heightMm, c.keepsWidth));
        items.push_back(std::make_unique<CBlock>(10));
        for (const auto& item : items) {
            item->SetView(&layout);
        }
        const CPagination pages = layout.LayoutPages(items, canvas);
        EXPECT_EQ(pages.bandTop, 238);
        EXPECT_EQ(pages.bandBottom, 1110);
        const CGraphicsItem& figure = *items[items.size() - 2];
        const CRect& rect = figure.GetRect();
        const double scale = figure.GetScale();
        EXPECT_EQ(rect.top, c.page * 1169 + 238);
        EXPECT_EQ(rect.Width(), c.keepsWidth ? 720 : static_cast<int>(720 * scale));
        EXPECT_EQ(rect.left, 59 + (720 - rect.Width()) / 2);
        EXPECT_NEAR(rect.Height(), c.heightMm * scale / 0.254, 1) << "its height at its scale";
        if (c.cut) {
            EXPECT_EQ(scale, 0.6);
            EXPECT_GT(rect.bottom, c.page * 1169 + 1110);
        } else {
            EXPECT_GE(scale, 0.6);
            EXPECT_LT(scale, 1);
            EXPECT_LE(rect.bottom, c.page * 1169 + 1110);
            EXPECT_GE(rect.bottom, c.page * 1169 + 1110 - 2) << "as large as the band allows";
        }
        // The item after it begins the next page's band, not where a cut figure would end.
        EXPECT_EQ(items.back()->GetRect().top, (c.page + 1) * 1169 + 238);
        EXPECT_EQ(pages.pageCount, c.page + 2);
    }
}

// The band is 720 units wide (59 to 779), 250 mm being 984 units. An item wider shrinks to it at
// one scale with its height, staying on its page where it then fits; no smaller than at 6 pt, and
// what is still too wide passes the right margin (where it is drawn cut).
TEST(PageLayout, AnItemWiderThanItsPagesBandShrinksToItOrPassesTheRightMargin) {
    struct Case {
        const char* what;
        bool after;      // a block of 100 units comes first
        double heightMm; // of the figure
        double widthMm;
        bool keepsWidth;
        int page; // the figure lies on (from 0)
        bool cut; // too wide at 6 pt
    };
    const Case cases[] = {
        {"a table keeps the band's width", false, 50, 250, true, 0, false},
        {"a chart keeps its proportions, centred", false, 50, 250, false, 0, false},
        {"narrower, it fits the rest of its page", true, 200, 250, false, 0, false},
        {"taller and wider: the width rules", false, 300, 250, false, 0, false},
        {"wider and taller: the height rules, centred by its own width", true, 330, 200, false, 1, false},
        {"too wide even at 6 pt", false, 50, 400, false, 0, true},
        {"a table too wide and too tall", true, 600, 400, true, 1, true},
    };
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    const CPageLayout layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Items items = Section(c.after ? std::initializer_list<int>{100} : std::initializer_list<int>{});
        items.push_back(std::make_unique<CFigure>(c.heightMm, c.keepsWidth, c.widthMm));
        for (const auto& item : items) {
            item->SetView(&layout);
        }
        layout.LayoutPages(items, canvas);
        const CGraphicsItem& figure = *items.back();
        const CRect& rect = figure.GetRect();
        const double scale = figure.GetScale();
        const int bandBottom = c.page * 1169 + 1110;
        const int ownWidth = layout.MmToDeviceX(c.widthMm * scale); // its columns or labels
        EXPECT_EQ(rect.top, c.page == 0 && c.after ? 417 : c.page * 1169 + 238);
        EXPECT_EQ(rect.Width(), std::max(c.keepsWidth ? 720 : static_cast<int>(720 * scale), ownWidth));
        EXPECT_NEAR(rect.Height(), c.heightMm * scale / 0.254, 1) << "its height at its scale";
        if (c.cut) {
            EXPECT_EQ(scale, 0.6);
            EXPECT_EQ(rect.left, 59);
            EXPECT_GT(rect.right, 779);
            continue;
        }
        EXPECT_LT(scale, 1);
        EXPECT_EQ(rect.left, 59 + (720 - rect.Width()) / 2) << "centred";
        EXPECT_LE(rect.right, 779);
        EXPECT_LE(rect.bottom, bandBottom);
        EXPECT_TRUE(ownWidth >= 717 || rect.bottom >= bandBottom - 2) << "as large as the band allows";
    }
}

TEST(PageLayout, TheSmallestScaleKeepsTheBodyTextAtSixPoints) {
    CPageLayout layout;
    const struct {
        int bodyTenthsPt;
        double smallest;
    } cases[] = {{100, 0.6}, {120, 0.5}, {61, 60.0 / 61}, {60, 1}, {40, 1}, {0, 1}, {-120, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bodyTenthsPt);
        CReportFonts fonts;
        fonts.body.heightTenthsPt = c.bodyTenthsPt;
        layout.SetFonts(fonts);
        EXPECT_DOUBLE_EQ(layout.SmallestScale(), c.smallest);
    }
}

// Each item is drawn cut to the band of its own page, between the side margins: a figure cut at
// page 1's foot draws nothing on page 2; the header is drawn as it is.
TEST(PageLayout, EachItemIsDrawnWithinItsOwnPagesBand) {
    CRecordingCanvas canvas(CanvasDevice::Screen, 100, 100);
    const CPageLayout layout;
    Items items = Section({});
    items.push_back(std::make_unique<CFigure>(600));
    items.push_back(std::make_unique<CBlock>(10));
    for (const auto& item : items) {
        item->SetView(&layout);
    }
    const CPagination pages = layout.LayoutPages(items, canvas);
    ASSERT_EQ(pages.pageCount, 2);
    const std::string figure = "rgb(0,0,200)";
    const struct {
        const char* what;
        CRect visible;
        std::vector<std::string> log;
    } cases[] = {
        {"page 1",
         CRect(0, 0, 858, 1169),
         {"fill 59,59 779,159 rgb(0,0,0)", "clip 59,238 779,1110", "fill 203,238 635,1655 " + figure,
          "unclip"}},
        {"page 2",
         CRect(0, 1169, 858, 2338),
         {"clip 59,238 779,1110", "fill 59,238 779,248 rgb(0,0,0)", "unclip"}},
        {"the screen over both pages' edge",
         CRect(0, 1000, 858, 1600),
         {"clip 59,-762 779,110", "fill 203,-762 635,655 " + figure, "unclip", "clip 59,407 779,1279",
          "fill 59,407 779,417 rgb(0,0,0)", "unclip"}},
        {"the screen scrolled sideways",
         CRect(100, 0, 958, 1169),
         {"fill -41,59 679,159 rgb(0,0,0)", "clip -41,238 679,1110", "fill 103,238 535,1655 " + figure,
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
