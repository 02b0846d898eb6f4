// The toolbar's image lists: the greying and darkening of every pixel, 32-bit and 24-bit bitmaps.
#include "shell/AlphaToolBar.h"

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Index 0 is the normal list, 1 the hot and 2 the disabled one. The list must exist, as the result
// of GetImageList is used without a null check. The pixel is returned by value, so a temporary
// list may be passed.
std::uint32_t Pixel(const CAlphaImageList& images, int which) {
    return images.GetImageList(which)->GetImage(0).pixels.front();
}

// Builds lists with alpha from a single 1 x 1 image. EXPECT is used because ASSERT returns without
// a value and cannot stand in a function that returns one.
CAlphaImageList ListOf(std::uint32_t pixel, int bitsPerPixel) {
    CAlphaImageList images;
    EXPECT_EQ(images.Create(1, 1, 1, 1), 1);
    EXPECT_EQ(images.AddBitmap(CImage{0, 1, 1, {pixel}}, bitsPerPixel), 1);
    return images;
}

TEST(AlphaImageList, GreysAndDarkensEveryPixelAsTheRulesSay) {
    struct Case {
        const char* name;
        std::uint32_t pixel;
        int bitsPerPixel;
        std::uint32_t disabled;
        std::uint32_t hot;
    };
    // Black and white keep their colour in both lists, while mid grey 80 brightens to B4 when
    // disabled and darkens to 61 when hot. Red turns grey in the disabled list but stays red in
    // the hot one. The grey C0C0C0 counts as transparent in 24-bit bitmaps, where other pixels
    // become opaque whatever their top byte holds.
    const Case cases[] = {
        {"white", 0xFFFFFFFFu, 32, 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"black", 0xFF000000u, 32, 0xFF000000u, 0xFF000000u},
        {"mid grey", 0xFF808080u, 32, 0xFFB4B4B4u, 0xFF616161u},
        {"alpha kept", 0x40808080u, 32, 0x40B4B4B4u, 0x40616161u},
        {"red", 0xFFFF0000u, 32, 0xFF8B8B8Bu, 0xFFFF0000u},
        {"mask, 32-bit: an ordinary grey", 0xFFC0C0C0u, 32, 0xFFDDDDDDu, 0xFFABABABu},
        {"mask, 24-bit: transparent", 0xFFC0C0C0u, 24, 0x00C0C0C0u, 0x00C0C0C0u},
        {"24-bit: opaque", 0x00808080u, 24, 0xFFB4B4B4u, 0xFF616161u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CAlphaImageList images = ListOf(c.pixel, c.bitsPerPixel);
        EXPECT_EQ(Pixel(images, 1), c.hot);
        EXPECT_EQ(Pixel(images, 2), c.disabled);
    }
    EXPECT_EQ(Pixel(ListOf(0xFFC0C0C0u, 24), 0), 0x00C0C0C0u);
    EXPECT_EQ(Pixel(ListOf(0x40808080u, 32), 0), 0x40808080u);
}

TEST(AlphaImageList, WithoutAlphaThereIsOnlyTheNormalListAndBadInputMakesNone) {
    CAlphaImageList images;
    EXPECT_EQ(images.AddBitmap(CImage{0, 2, 1, {1, 2}}, 32), 0); // not created
    ASSERT_EQ(images.Create(1, 1, 0, 2), 1);
    EXPECT_EQ(images.GetColourDepth(), 4);
    // The 2 x 1 bitmap is cut into two 1 x 1 images. Without alpha, C0C0C0 becomes transparent
    // even though the bitmap is given as 32-bit.
    EXPECT_EQ(images.AddBitmap(CImage{0, 2, 1, {0xFF000000u, 0xFFC0C0C0u}}, 32), 1);
    EXPECT_EQ(images.GetImageList(0)->GetImageCount(), 2);
    EXPECT_EQ(images.GetImageList(0)->GetImage(1).pixels.front(), 0x00C0C0C0u);
    for (int which : {1, 2, 3, -1}) {
        EXPECT_EQ(images.GetImageList(which), nullptr);
    }
    EXPECT_EQ(images.AddBitmap(CImage{0, 2, 1, {1}}, 32), 0); // fewer pixels than its size
    // A refused Create also drops the list from the earlier successful one, so the normal list is
    // null afterwards.
    EXPECT_EQ(images.Create(0, 16, 1, 1), 0);
    EXPECT_EQ(images.GetImageList(0), nullptr);
}

TEST(AlphaToolBar, LoadsButtonsSizesAndTheThreeListsFromItsResource) {
    // The 0 is a separator and takes no image. Three buttons therefore go with two images, which
    // is what a bitmap 32 pixels wide holds at 16 pixels each.
    constexpr int kCommands[] = {57600, 0, 57601};
    CAlphaToolBar bar;
    const CImage bitmap{0, 32, 16, std::vector<std::uint32_t>(32 * 16, 0xFF808080u)};
    // The same resource and bitmap are refused with 2 as the first number and accepted with 1.
    EXPECT_EQ(bar.LoadToolBar({2, 16, 16, kCommands}, bitmap, 1), 0);
    ASSERT_EQ(bar.LoadToolBar({1, 16, 16, kCommands}, bitmap, 1), 1);
    EXPECT_EQ(bar.GetButtonCount(), 3);
    EXPECT_TRUE(bar.IsSeparator(1));
    // The button is larger than its 16 x 16 image by 8 across and 7 down.
    EXPECT_EQ(bar.GetButtonSize(), CSize(24, 23));
    EXPECT_EQ(bar.GetImageList(ToolBarImages::Normal)->GetImageCount(), 2);
    EXPECT_EQ(bar.GetImageList(ToolBarImages::Hot)->GetImage(1).pixels.front(), 0xFF616161u);
    EXPECT_EQ(bar.GetImageList(ToolBarImages::Disabled)->GetImage(0).pixels.front(), 0xFFB4B4B4u);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
