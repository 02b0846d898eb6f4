// Picture files decoded into pixels, and what is refused.
#include "qt/QtImageDecoder.h"
#include "qt/QtPictures.h"

#include <QImage>

#include <gtest/gtest.h>

namespace TERVAK_TEST_UNIT {

namespace {

// Encodes small PNGs in memory, so no picture files are needed, and checks which pixels the
// decoder gives back. The second test feeds it bytes it must refuse and expects an empty image
// each time.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> Png(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    // One odd pixel at the right end of the top row shows the order: in a 3 by 2 picture it lands
    // at index 2 when stored by rows, but at 4 if stored by columns.
    image.setPixelColor(width - 1, 0, QColor(200, 100, 50));
    return Bytes(EncodePng(image));
}

TEST(QtImageDecoder, APictureGivesItsPixelsRowByRow) {
    const CImage image = CQtImageDecoder().Decode(Png(3, 2));
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    ASSERT_EQ(image.pixels.size(), 6u);
    // Opaque alpha comes first, then red, green, blue: 10, 20, 30 are 0A, 14, 1E.
    EXPECT_EQ(image.pixels[0], 0xFF0A141Eu);
    EXPECT_EQ(image.pixels[2], 0xFFC86432u);
    EXPECT_EQ(image.resourceId, 0);
}

TEST(QtImageDecoder, WhatIsNoPictureOfASensibleSizeGivesNothing) {
    std::vector<std::uint8_t> cut = Png(3, 2);
    cut.resize(cut.size() / 2);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", Bytes("not a picture")},
        {"cut short", cut},
        {"wider than a logo may be", Png(CQtImageDecoder::kMaxSide + 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(CQtImageDecoder().Decode(c.bytes).IsEmpty());
    }
}

} // namespace

} // namespace TERVAK_TEST_UNIT
