// The view's scrolling on the default paper on screen: pages of 858 x 1169 units, three pages of
// 3507, a client of 800 x 600.
#include "viewer/OutputScroll.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace TERVAK_TEST_UNIT {

namespace {

// Checks how the view's origin moves over a strip of pages laid one below the other. Keys, wheel,
// scroll bars, resizing and a new pagination all change the same origin, which stays between 0 and
// the strip's size less the client's. The moving calls return whether the origin changed. Each
// test sets the client first and the pages after it, then compares the origin with numbers worked
// out from these sizes.
constexpr int kPageWidth = 858;
constexpr int kPageHeight = 1169;

COutputScroll ThreePages(CSize client = {800, 600}) {
    COutputScroll scroll;
    scroll.Reset(client);
    scroll.SetPages(kPageWidth, kPageHeight, 3);
    return scroll;
}

// The origin is the strip's point shown in the client's top left corner.
CPoint Origin(const COutputScroll& scroll) {
    return scroll.GetVisible().TopLeft();
}

TEST(OutputScroll, TheMaximaAreTheStripLessTheClient) {
    const COutputScroll scroll = ThreePages();
    // 858 - 800 = 58 across, and 3 × 1169 - 600 = 2907 down.
    EXPECT_EQ(scroll.GetMaxX(), 58);
    EXPECT_EQ(scroll.GetMaxY(), 2907);
}

TEST(OutputScroll, KeysMoveByLinesAndPagesWithinTheStrip) {
    // A line is an eighth of the client, 600 / 8 = 75, and a page is the whole client, so 100 goes
    // to 700. From 2880 a line would reach 2955 and is held at 2907. End and Home move sideways
    // only and keep the height.
    const struct {
        const char* name;
        CPoint from;
        Key key;
        CPoint to;
    } cases[] = {
        {"down a line", {0, 0}, Key::Down, {0, 75}},
        {"down stops at the end", {0, 2880}, Key::Down, {0, 2907}},
        {"up stops at the top", {0, 30}, Key::Up, {0, 0}},
        {"page down", {0, 100}, Key::PageDown, {0, 700}},
        {"page up stops at the top", {0, 100}, Key::PageUp, {0, 0}},
        {"end goes a page sideways", {0, 300}, Key::End, {58, 300}},
        {"home goes a page back", {58, 300}, Key::Home, {0, 300}},
        {"right a line", {0, 0}, Key::Right, {58, 0}},
        {"left a line", {58, 0}, Key::Left, {0, 0}},
        {"another key", {0, 300}, Key::Enter, {0, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COutputScroll scroll = ThreePages();
        scroll.MoveTo(c.from);
        // The key reports true only when the origin moved, so Enter must give false.
        EXPECT_EQ(scroll.OnKey(c.key), c.to != c.from);
        EXPECT_EQ(Origin(scroll), c.to);
    }
}

TEST(OutputScroll, TheWheelMovesByItsDeltaWithinTheRange) {
    COutputScroll scroll = ThreePages();
    scroll.MoveTo({0, 300});
    // A positive delta moves up by its own amount: 300 - 120 = 180. The next one would reach 180 +
    // 5000 = 5180 and is held at 2907.
    EXPECT_TRUE(scroll.OnWheel(120));
    EXPECT_EQ(Origin(scroll), (CPoint{0, 180}));
    EXPECT_TRUE(scroll.OnWheel(-5000));
    EXPECT_EQ(Origin(scroll), (CPoint{0, 2907}));
    scroll.MoveTo({0, 0});
    // At the top there is nowhere further up to go, so the wheel reports no move.
    EXPECT_FALSE(scroll.OnWheel(120));
}

TEST(OutputScroll, AClientSevenUnitsHighDoesNotMoveByALine) {
    // There is plenty of range, 3507 - 7 = 3500, but an eighth of 7 is 0 in whole units, so the
    // step is empty.
    COutputScroll scroll = ThreePages({800, 7});
    EXPECT_FALSE(scroll.Scroll(ScrollBar::Vertical, ScrollCode::LineDown));
    EXPECT_EQ(Origin(scroll), (CPoint{0, 0}));
}

TEST(OutputScroll, ABarWithoutRangeDoesNotMove) {
    // The client is wider than the page, 858 - 900 = -42, and the maximum is held at 0. Position
    // 40 would be valid in the narrower client but must be refused here.
    COutputScroll scroll = ThreePages({900, 600});
    EXPECT_EQ(scroll.GetMaxX(), 0);
    EXPECT_FALSE(scroll.Scroll(ScrollBar::Horizontal, ScrollCode::ThumbPosition, 40));
    EXPECT_FALSE(scroll.OnKey(Key::End));
}

TEST(OutputScroll, ResizingMovesTheOriginBackWhereTheFarEdgeWouldPassTheStrip) {
    COutputScroll scroll = ThreePages();
    scroll.MoveTo({58, 2907});
    scroll.Resize({900, 700});
    // The client now exceeds the page's width, so x falls to 0; y falls to the new maximum, 3507 -
    // 700 = 2807.
    EXPECT_EQ(Origin(scroll), (CPoint{0, 2807}));
    EXPECT_EQ(scroll.GetVisible().Size(), (CSize{900, 700}));
    EXPECT_EQ(scroll.GetMaxY(), 2807);
}

// Another paper, orientation or font lays the pages out anew: the screen stays on its page where
// that page is still there, and never shows the grey desk past the strip's end.
TEST(OutputScroll, ANewPaginationKeepsThePageShownOrElseShowsTheLast) {
    // The place within a page is kept in proportion to its height: 584 of 1169 becomes 584 × 827 /
    // 1169 = 413 of 827. When the page shown no longer exists, the origin goes to the new maximum,
    // as in 2 × 1654 - 600 = 2708. Pages 787 wide fit in the client of 800, so x goes to 0.
    const struct {
        const char* name;
        CPoint from;
        int width, height, count;
        CPoint to;
    } cases[] = {
        {"the same pages", {0, 1300}, kPageWidth, kPageHeight, 3, {0, 1300}},
        {"lower pages: page 2 as far down", {0, kPageHeight + 584}, 1169, 827, 5, {0, 827 + 413}},
        {"taller pages: page 3 from its top", {0, 2 * kPageHeight}, kPageWidth, 1654, 3, {0, 2 * 1654}},
        {"page 3 is gone: the last page's foot",
         {0, 2 * kPageHeight + 100},
         kPageWidth,
         1654,
         2,
         {0, 2 * 1654 - 600}},
        {"fewer pages of the same height", {0, 2907}, kPageWidth, kPageHeight, 2, {0, 2 * kPageHeight - 600}},
        {"narrower pages move the origin left", {58, 0}, 787, 1130, 3, {0, 0}},
        {"no pages", {0, 1300}, kPageWidth, kPageHeight, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COutputScroll scroll = ThreePages();
        scroll.MoveTo(c.from);
        scroll.SetPages(c.width, c.height, c.count);
        EXPECT_EQ(Origin(scroll), c.to);
        // Without pages the difference would be -600, so the maximum is held at 0.
        EXPECT_EQ(scroll.GetMaxY(), std::max(0, c.height * c.count - 600));
    }
}

TEST(OutputScroll, AThumbReleaseTakesAPositionPastSixteenBits) {
    COutputScroll scroll;
    scroll.Reset({800, 600});
    // 60 pages make a strip of 70140 and a maximum of 69540, which leaves room for a position
    // above 65535.
    scroll.SetPages(kPageWidth, kPageHeight, 60);
    EXPECT_TRUE(scroll.Scroll(ScrollBar::Vertical, ScrollCode::ThumbPosition, 69000));
    EXPECT_EQ(Origin(scroll), (CPoint{0, 69000}));
    // Dragging the thumb reports no move, though 100 is within the range; it is the release that
    // scrolls.
    EXPECT_FALSE(scroll.Scroll(ScrollBar::Vertical, ScrollCode::ThumbTrack, 100));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
