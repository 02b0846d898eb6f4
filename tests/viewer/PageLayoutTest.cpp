// Sections laid out on pages in millimetres: where items break to the next page.
#include "viewer/PageLayout.h"
#include "results/Header.h"
#include "ui/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// An item of a fixed height, standing in for a table.
class CBlock : public CGraphicsItem {
public:
    explicit CBlock(int height) : height(height) {}
    int Layout(CPoint topLeft, int width, CCanvas&) override {
        rect = CRect(topLeft, CSize(width, height));
        return rect.bottom;
    }

private:
    int height;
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
        {"ends exactly at the limit", {872}, 1, {CRect(59, 238, 779, 1110)}},
        {"one unit lower", {873}, 2, {CRect(59, 1169 + 159 + 79, 779, 1169 + 238 + 873)}},
        {"taller than a page moves once",
         {2000, 10},
         3,
         {CRect(59, 1407, 779, 3407), CRect(59, 2 * 1169 + 238, 779, 2 * 1169 + 248)}},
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

    items.push_back(std::make_unique<CBlock>(1500));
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
