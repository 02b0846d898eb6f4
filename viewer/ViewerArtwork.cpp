// viewer/ViewerArtwork.cpp: the viewer's toolbar buttons and their pictures.
#include "viewer/ViewerArtwork.h"

#include "shell/Artwork.h"
#include "shell/CommandIds.h"
#include "viewer/ViewerMenu.h"

#include <array>
#include <string_view>

namespace {

// Builds the viewer's toolbar in two matching parts: a resource with the button size and commands,
// and a strip bitmap with one picture per button. Three pictures are copied from the main
// program's bitmap and four are painted from character grids, both by way of FillButton. The
// pictures must stand in the same order as the commands in kCommands, with the zeros left out.
constexpr int kButton = 16; // [px]

// A 0 separates groups and has no picture, so the 11 entries make 7 buttons. kCmdCopy is at array
// index 6, for example, but its picture is number 4 in the strip.
constexpr int kCommands[] = {
    kCmdFileOpen, 0, kCmdFilePrint, kCmdFilePrintPreview, kCmdFilePrintSetup, 0, kCmdCopy, 0,
    kCmdFonts,    0, kCmdHelp,
};

// The main program's button pictures, by their place in its bitmap.
constexpr int kMainOpen = 1;
constexpr int kMainCopy = 4;
constexpr int kMainHelp = 32;

// The viewer's own pictures, 16 rows of 16: 'k' outline, 'w' white, 'b' blue, 's' grey; '.' clear.
using CPicture = std::array<std::string_view, kButton>;

constexpr CPicture kPrint{"....kkkkkkkk....", "....kwwwwwwk....", "....kwkkkkwk....", "....kwwwwwwk....",
                          "..kkkkkkkkkkkk..", ".kssssssssssssk.", ".kssssssssssbsk.", ".kssssssssssssk.",
                          ".kkkkkkkkkkkkkk.", ".ks..........sk.", ".kskkkkkkkkkksk.", "..kwwwwwwwwwwk..",
                          "..kwkkkkkkkkwk..", "..kwwwwwwwwwwk..", "..kkkkkkkkkkkk..", "................"};
constexpr CPicture kPreview{"kkkkkkkkkk......", "kwwwwwwwwkk.....", "kwkkkkkwwkwk....", "kwwwwwwwwkkkk...",
                            "kwkkkkkkwwwwk...", "kwwwwkkkkwwwk...", "kwkkkwwwwkkwk...", "kwwwkwbbwwkwk...",
                            "kwkkkwbbwwkwk...", "kwwwkwwwwwkwk...", "kwwwwkwwwkkwk...", "kwwwwwkkkkkk....",
                            "kwwwwwwwwwwkkk..", "kkkkkkkkkkkk.kk.", "..............kk", "................"};
constexpr CPicture kSetup{"....kkkkkkkk....", "....kwwwwwwk....", "..kkkkkkkkkkkk..", ".kssssssssssssk.",
                          ".kssssssssssssk.", ".kkkkkkkkkkkkkk.", "................", "......k..k......",
                          "....k.kbbk.k....", ".....kbbbbk.....", "....kbbwwbbk....", "....kbbwwbbk....",
                          ".....kbbbbk.....", "....k.kbbk.k....", "......k..k......", "................"};
constexpr CPicture kFonts{"................", "......kkk.......", ".....kbbbk......", ".....kbkbk......",
                          "....kbk.kbk.....", "....kbk.kbk.....", "...kbk...kbk....", "...kbbbbbbbk....",
                          "..kbbkkkkkbbk...", "..kbk.....kbk...", ".kbk.......kbk..", ".kkk.......kkk..",
                          "................", "kkkkkkkkkkkkkkkk", "................", "................"};

// Colours are 0xAARRGGBB: 'b' is opaque with red 0x32, green 0x64 and blue 0xBE. Any character not
// listed comes out clear, not just '.'.
constexpr std::uint32_t ColourOf(char code) {
    switch (code) {
    case 'k':
        return 0xFF282830u;
    case 'w':
        return 0xFFFFFFFFu;
    case 'b':
        return 0xFF3264BEu;
    case 's':
        return 0xFF969696u;
    default:
        return kMaskRgb; // alpha 0
    }
}

// Pixels are stored row by row, so in a strip 112 wide the pixel (18, 2) is at 2 * 112 + 18 = 242.
// The caller must keep x and y inside the image.
std::uint32_t PixelOf(const CImage& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)];
}

// Button `index` of the strip takes the colour `colourAt(x, y)` of each of its pixels.
template <class F> void FillButton(CImage& strip, int index, F colourAt) {
    for (int y = 0; y < kButton; ++y) {
        for (int x = 0; x < kButton; ++x) {
            // colourAt gets coordinates within the button, while the strip needs its own column:
            // button 2 with x = 3 writes to column 2 * 16 + 3 = 35.
            strip.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(strip.width) +
                         static_cast<std::size_t>(index * kButton + x)] = colourAt(x, y);
        }
    }
}

// The two images may differ in width, as each index is worked out from its own image's width. The
// source must reach past the button copied: kMainHelp at 32 takes columns 512 to 527.
void CopyButton(const CImage& from, int fromIndex, CImage& to, int toIndex) {
    FillButton(to, toIndex, [&](int x, int y) { return PixelOf(from, fromIndex * kButton + x, y); });
}

// Rows are picked by y and characters by x with no range check, so each row of a picture must have
// 16 characters.
void PaintButton(const CPicture& picture, CImage& to, int toIndex) {
    FillButton(to, toIndex, [&](int x, int y) {
        return ColourOf(picture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    });
}

} // namespace

// The resource is made on the first call and lasts until the program ends, so callers may keep the
// reference.
const CToolBarResource& ViewerToolBarResource() {
    static const CToolBarResource resource{1, kButton, kButton, kCommands};
    return resource;
}

CImage ViewerToolBarBitmap() {
    const CImage main = MainToolBarBitmap();
    // Must equal the number of non-zero entries in kCommands; a new button needs a larger count, a
    // command and a picture at the same place.
    constexpr int kButtons = 7;
    // The strip is 112 by 16 pixels, 1792 in all, and starts out clear.
    CImage strip{
        0, kButton * kButtons, kButton,
        std::vector<std::uint32_t>(static_cast<std::size_t>(kButton * kButtons * kButton), kMaskRgb)};
    CopyButton(main, kMainOpen, strip, 0);
    PaintButton(kPrint, strip, 1);
    PaintButton(kPreview, strip, 2);
    PaintButton(kSetup, strip, 3);
    CopyButton(main, kMainCopy, strip, 4);
    PaintButton(kFonts, strip, 5);
    CopyButton(main, kMainHelp, strip, 6);
    return strip;
}
