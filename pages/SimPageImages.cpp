// pages/SimPageImages.cpp: the error, warning and pencil pictures, drawn as pixel maps.
#include "pages/SimPageImages.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

// Builds the lists' small square icons in memory, pixel by pixel. The warning and pencil come from
// character maps that ColourOf translates, while the error sign is computed from each pixel's
// distance to the centre. Both ways append the pixels row by row, and the order of the Add calls
// gives the image numbers.
constexpr std::uint32_t kClear = 0x00000000u;
constexpr std::uint32_t kRed = 0xFFC8281Eu;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kYellow = 0xFFF5C828u;
constexpr std::uint32_t kBlack = 0xFF202020u;

using CPixelMap = std::array<std::string_view, kSimPageImageSize>;

// 'k' outline, 'y' yellow, 'w' white, 'n' wood, 'g' graphite, '.' clear.
constexpr CPixelMap kWarning{{
    "................",
    ".......kk.......",
    "......kyyk......",
    "......kyyk......",
    ".....kyyyyk.....",
    ".....kykkyk.....",
    "....kyykkyyk....",
    "....kyykkyyk....",
    "...kyyykkyyyk...",
    "...kyyykkyyyk...",
    "..kyyyyyyyyyyk..",
    "..kyyyykkyyyyk..",
    ".kyyyyykkyyyyyk.",
    ".kyyyyyyyyyyyyk.",
    "kkkkkkkkkkkkkkkk",
    "................",
}};
constexpr CPixelMap kPencil{{
    "................",
    "...........kk...",
    "..........krrk..",
    ".........kwrrrk.",
    "........knwkrk..",
    ".......knnnwk...",
    "......knnnnk....",
    ".....knnnnk.....",
    "....knnnnk......",
    "...knnnnk.......",
    "..kwnnnk........",
    "..kwwnk.........",
    ".kwwwk..........",
    ".kgwk...........",
    ".kkk............",
    "................",
}};

std::uint32_t ColourOf(char code) {
    switch (code) {
    case 'k':
        return kBlack;
    case 'y':
        return kYellow;
    case 'w':
        return kWhite;
    case 'r':
        return kRed;
    case 'n':
        return 0xFFE6B450u;
    case 'g':
        return 0xFF505050u;
    // Covers '.' and also any letter without a case, which therefore shows as a clear pixel.
    default:
        return kClear;
    }
}

CImage FromMap(const CPixelMap& map) {
    CImage image{0, kSimPageImageSize, kSimPageImageSize, {}};
    // Pixels are only appended, so each row must hold exactly 16 characters; a shorter one would
    // shift everything after it.
    for (std::string_view row : map) {
        for (char code : row) {
            image.pixels.push_back(ColourOf(code));
        }
    }
    return image;
}

// A red disc with a white bar across.
CImage Prohibition() {
    CImage image{0, kSimPageImageSize, kSimPageImageSize, {}};
    // (16 - 1) / 2 = 7.5 lies between pixels 7 and 8, which makes the disc symmetric.
    constexpr double kCentre = (kSimPageImageSize - 1) / 2.0;
    for (int y = 0; y < kSimPageImageSize; ++y) {
        for (int x = 0; x < kSimPageImageSize; ++x) {
            const double distance = std::hypot(x - kCentre, y - kCentre);
            // Ten pixels wide and four high, centred on 7.5 both ways.
            const bool bar = y >= 6 && y <= 9 && x >= 3 && x <= 12;
            // The limit shapes the edge: pixel (0, 7) is 7.52 from the centre and red, pixel (0,
            // 6) is 7.65 away and clear.
            image.pixels.push_back(distance > 7.6 ? kClear : bar ? kWhite : kRed);
        }
    }
    return image;
}

} // namespace

CImageList MakeErrorImages() {
    CImageList list(kSimPageImageSize, kSimPageImageSize);
    // The error must be added first: FillErrorList picks 0 for errors and 1 for warnings.
    list.Add(Prohibition());
    list.Add(FromMap(kWarning));
    return list;
}

CImageList MakeDocumentationImages() {
    CImageList list(kSimPageImageSize, kSimPageImageSize);
    list.Add(FromMap(kPencil));
    return list;
}
