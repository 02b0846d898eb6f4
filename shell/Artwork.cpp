// shell/Artwork.cpp: the pixel maps of the element icons and the toolbar's other buttons. Each is
// drawn 8 × 8 and shown at twice that size.
#include "shell/Artwork.h"

#include "shell/CommandIds.h"

#include <array>
#include <string_view>

namespace {

using CPixelMap = std::array<std::string_view, 8>;

// '.' is transparent.
constexpr std::uint32_t ColourOf(char code) {
    // Values are 0xAARRGGBB. The letters listed here are fully opaque; any other character, not
    // just '.', falls through to the transparent default, so a mistyped letter leaves a hole in
    // the picture instead of stopping the build.
    switch (code) {
    case 'k':
        return 0xFF282830u; // outline
    case 'w':
        return 0xFFFFFFFFu;
    case 'r':
        return 0xFFC83C32u;
    case 'o':
        return 0xFFF09628u;
    case 'y':
        return 0xFFFAD23Cu;
    case 'g':
        return 0xFF3C9646u;
    case 'b':
        return 0xFF3264BEu;
    case 'c':
        return 0xFF78BEE6u;
    case 's':
        return 0xFF969696u;
    case 'd':
        return 0xFF5A5A5Au;
    case 'n':
        return 0xFF966432u;
    case 'p':
        return 0xFF8C50AAu;
    default:
        return kMaskRgb; // alpha 0
    }
}

// By element type code.
constexpr std::array<CPixelMap, 28> kElementArt{{
    // project
    {"..kkkk..", "..kbbk..", ".kkkkkk.", ".kcwcwk.", ".kkkkkk.", ".kcwcwk.", ".kcwcwk.", ".kkkkkk."},
    // climate
    {"y..y..y.", ".yyyy...", "yyyyyy..", ".yyyysss", "y.ysswws", "..swwwws", ".sswwwws", "..ssssss"},
    // zone
    {"kkkkkkkk", "kwwwwwwk", "kwwwwwwk", "kwwwwwwk", "kwwwwwwk", "kwwwwwwk", "kwwwwwwk", "kkkkkkkk"},
    // facade
    {"rrrkrrrk", "kkkkkkkk", "rkrrrkrr", "kkkkkkkk", "rrrkrrrk", "kkkkkkkk", "rkrrrkrr", "kkkkkkkk"},
    // roof
    {"...rr...", "..rrrr..", ".rrrrrr.", "rrrrrrrr", ".kwwwwk.", ".kwwwwk.", ".kwwwwk.", ".kkkkkk."},
    // floor
    {"........", "........", "........", "........", "kkkkkkkk", "nnnnnnnn", "nknnnknn", "nnnnnnnn"},
    // cellar
    {"gggggggg", "nnnnnnnn", "kkkkkkkk", "kwwwwwwk", "kwwwwwwk", "kwwwwwwk", "kkkkkkkk", "nnnnnnnn"},
    // partition
    {"kkkkkkkk", "kwwkkwwk", "kwwkkwwk", "kwwkkwwk", "kwwkkwwk", "kwwkkwwk", "kwwkkwwk", "kkkkkkkk"},
    // zone connection
    {"kkk..kkk", "kwk..kwk", "kwkookwk", "kwooookk", "kwkookwk", "kwk..kwk", "kkk..kkk", "........"},
    // window
    {"kkkkkkkk", "kcckccck", "kcckccck", "kkkkkkkk", "kcckccck", "kcckccck", "kkkkkkkk", "........"},
    // CAV
    {"..kkkk..", ".kbbwwk.", "kbbbwwwk", "kwwkkbbk", "kbbkkwwk", "kwwwbbbk", ".kwwbbk.", "..kkkk.."},
    // VAV
    {"..kkkk..", ".kppwwk.", "kpppwwwk", "kwwkkppk", "kppkkwwk", "kwwwpppk", ".kwwppk.", "..kkkk.."},
    // airing
    {"kkkkkkk.", "kcck..k.", "kcck.ok.", "kcckoook", "kcck.ok.", "kcck..k.", "kkkkkkk.", "........"},
    // gains
    {"..yyyy..", ".yyyyyy.", ".yywwyy.", ".yyyyyy.", "..yyyy..", "...ss...", "...dd...", "...ss..."},
    // persons
    {"...oo...", "..oooo..", "...oo...", ".bbbbbb.", "b.bbbb.b", "..bbbb..", "..b..b..", "..b..b.."},
    // heating
    {".r.r.r.r", "rrrrrrrr", "rwrwrwrw", "rwrwrwrw", "rwrwrwrw", "rrrrrrrr", ".r.r.r.r", "........"},
    // cooling
    {"...b....", ".b.b.b..", "..bbb...", "bbbwbbb.", "..bbb...", ".b.b.b..", "...b....", "........"},
    // door
    {".kkkkkk.", ".knnnnk.", ".knnnnk.", ".knnnnk.", ".knnnyk.", ".knnnnk.", ".knnnnk.", "kkkkkkkk"},
    // energy
    {"....yy..", "...yy...", "..yy....", ".yyyyy..", "...yy...", "..yy....", ".yy.....", ".y......"},
    // summer
    {"y..y..y.", ".yyyyy..", ".yoooy..", "yyoooyyy", ".yoooy..", ".yyyyy..", "y..y..y.", "........"},
    // winter
    {"c..c..c.", ".c.c.c..", "..ccc...", "ccccccc.", "..ccc...", ".c.c.c..", "c..c..c.", "........"},
    // year
    {".r....r.", "kkkkkkkk", "krrrrrrk", "kwwwwwwk", "kwkwkwkk", "kwwwwwwk", "kwkwkwkk", "kkkkkkkk"},
    // evaluation
    {"kkkkkk..", "kwwwwwk.", "kwwwwwgk", "kwwwwgwk", "kgwwgwwk", "kwggwwwk", "kwwgwwwk", "kkkkkkkk"},
    // label
    {"ggg.....", "gggg....", "yyyyy...", "yyyyyy..", "ooooooo.", "oooooooo", "rrrrrrrr", "........"},
    // passive
    {"...gg...", "..gggg..", ".gggggg.", "gggggggg", ".gwwwwg.", ".gwggwg.", ".gwggwg.", ".gggggg."},
    // measure
    {".ss...ss", ".ss..ss.", "..ssss..", "...sss..", "..sss...", ".sss....", "sss.....", "ss......"},
    // profitability
    {"..yyyy..", ".yoooyy.", "yoyyyoyy", "yoyyyyyy", "yoyyyoyy", ".yoooyy.", "..yyyy..", "........"},
    // solar panel
    {"y.......", ".kkkkkkk", ".bcbcbcb", "kkkkkkkk", "bcbcbcb.", "kkkkkkk.", "...s....", "..sss..."},
}};

// The maps from here on belong to toolbar buttons that insert no element. Like the element maps,
// each needs eight rows of eight characters, because Draw indexes them without checking; a shorter
// row would be read past its end.
constexpr CPixelMap kNewArt{"kkkkk...", "kwwwkk..", "kwwwwwk.", "kwwwwwk.",
                            "kwwwwwk.", "kwwwwwk.", "kwwwwwk.", "kkkkkkk."};
constexpr CPixelMap kOpenArt{"........", ".nnn....", "nyyynnn.", "nyyyyyyn",
                             "nyyyyyyn", "nyyyyyyn", "nnnnnnnn", "........"};
constexpr CPixelMap kSaveArt{"bbbbbbbb", "bbwwwwbb", "bbwwwwbb", "bbbbbbbb",
                             "bbbbbbbb", "bbssssbb", "bbsdssbb", "bbbbbbbb"};
constexpr CPixelMap kCutArt{".k...k..", ".k...k..", "..k.k...", "...k....",
                            "..k.k...", ".rr.rr..", "r..r..r.", ".rr..rr."};
constexpr CPixelMap kCopyArt{"kkkk....", "kwwkkkkk", "kwwkwwwk", "kwwkwwwk",
                             "kkkkwwwk", "...kwwwk", "...kkkkk", "........"};
constexpr CPixelMap kPasteArt{".nssn...", "nnkknn..", "nnwwww..", "nnwwwwk.",
                              "nnwwwwk.", "nnwwwwk.", "nnnkkkk.", "........"};
// The two diagonals show the doubling well: each 'r' becomes a 2 × 2 block, so the cross on the
// toolbar has steps of two pixels.
constexpr CPixelMap kDeleteArt{"r......r", ".r....r.", "..r..r..", "...rr...",
                               "...rr...", "..r..r..", ".r....r.", "r......r"};
constexpr CPixelMap kUndoArt{"..b.....", ".bb.....", "bbbbbb..", ".bb...b.",
                             "..b....b", ".......b", "......b.", "....bb.."};
// The blank seventh row separates the hook of the question mark from its dot; doubled, it is a gap
// of two pixels.
constexpr CPixelMap kHelpArt{"..bbbb..", ".bb..bb.", ".....bb.", "....bb..",
                             "...bb...", "...bb...", "........", "...bb..."};

// The 33 commands here must stay in step with the 33 pictures in kButtonArt; the five zeros are
// separators and have no picture. Help is thus at index 37 in this list but at index 32 among the
// pictures. A new button needs its command here, its picture at the matching place there and a
// larger array size; otherwise the buttons after it show the wrong images.
constexpr int kMainToolBarCommands[] = {
    kCmdFileNew,
    kCmdFileOpen,
    kCmdFileSave,
    0,
    kCmdCut,
    kCmdCopy,
    kCmdPaste,
    kCmdDelete,
    kCmdUndo,
    0,
    kCmdInsertZone,
    kCmdInsertWall,
    kCmdInsertDoor,
    kCmdInsertWindow,
    kCmdInsertRoof,
    kCmdInsertFloor,
    kCmdInsertCellar,
    kCmdInsertPartition,
    kCmdInsertZoneConnection,
    kCmdInsertCav,
    kCmdInsertVav,
    kCmdInsertWindowAiring,
    kCmdInsertInternalGains,
    kCmdInsertHeating,
    kCmdInsertCooling,
    kCmdInsertSolarPanel,
    0,
    kCmdInsertMeasure,
    0,
    kCmdInsertSummerRun,
    kCmdInsertWinterRun,
    kCmdInsertYearRun,
    kCmdInsertEvaluation,
    kCmdInsertEnergyLabel,
    kCmdInsertPassiveHouse,
    kCmdInsertProfitability,
    0,
    kCmdHelp,
};

// The buttons' pictures, in the order of the buttons without the separators.
const std::array<const CPixelMap*, 33> kButtonArt{
    &kNewArt,         &kOpenArt,        &kSaveArt,        &kCutArt,         &kCopyArt,
    &kPasteArt,       &kDeleteArt,      &kUndoArt,        &kElementArt[2],  &kElementArt[3],
    &kElementArt[17], &kElementArt[9],  &kElementArt[4],  &kElementArt[5],  &kElementArt[6],
    &kElementArt[7],  &kElementArt[8],  &kElementArt[10], &kElementArt[11], &kElementArt[12],
    &kElementArt[13], &kElementArt[15], &kElementArt[16], &kElementArt[27], &kElementArt[25],
    &kElementArt[19], &kElementArt[20], &kElementArt[21], &kElementArt[22], &kElementArt[23],
    &kElementArt[24], &kElementArt[26], &kHelpArt,
};

// Draws `art` twice its size with its top-left corner at (left, top) of `strip`.
void Draw(CImage& strip, const CPixelMap& art, int left, int top) {
    // The bounds are the 8 × 8 map doubled. The caller must leave room for 16 × 16 pixels from
    // (left, top), since nothing is clipped.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Integer division maps two pixels to one cell in each direction: y of 0 and 1 both
            // read row 0, and y of 15 reads row 7.
            const char code = art[static_cast<std::size_t>(y / 2)][static_cast<std::size_t>(x / 2)];
            // Transparent cells are written as well, so drawing over an earlier picture replaces
            // it completely and does not blend the two.
            strip.pixels[static_cast<std::size_t>(top + y) * static_cast<std::size_t>(strip.width) +
                         static_cast<std::size_t>(left + x)] = ColourOf(code);
        }
    }
}

// The fill is the mask colour with alpha 0, so whatever Draw leaves untouched is transparent both
// to code that reads alpha and to code that compares the colour.
CImage EmptyStrip(int width, int height) {
    return CImage{0, width, height,
                  std::vector<std::uint32_t>(
                      static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kMaskRgb)};
}

} // namespace

// The resource is built on the first call and kept until the program ends. Its command span points
// at the constant array above, so the reference and the span can both be held on to. Version 1 is
// the one LoadToolBar accepts, and the 16 × 16 size has to match the pictures in
// MainToolBarBitmap.
const CToolBarResource& MainToolBarResource() {
    static const CToolBarResource resource{1, 16, 16, kMainToolBarCommands};
    return resource;
}

CImage MainToolBarBitmap() {
    // With 33 pictures the strip is 528 pixels wide and 16 high. The width follows the size of
    // kButtonArt, so it grows with the array.
    CImage strip = EmptyStrip(16 * static_cast<int>(kButtonArt.size()), 16);
    for (std::size_t i = 0; i < kButtonArt.size(); ++i) {
        // Picture i starts at x = 16 × i, which is where the toolbar's image list cuts the strip,
        // so image i ends up with button i, separators not counted.
        Draw(strip, *kButtonArt[i], 16 * static_cast<int>(i), 0);
    }
    return strip;
}

// The selected form is the same picture: the tree marks the selection itself.
CImage ElementBitmap() {
    // The strip is 62 × 18 = 1116 pixels wide and 18 high.
    CImage strip = EmptyStrip(kElementImageSize * kElementImageCount, kElementImageSize);
    // There are pictures for 28 types but 31 places in each half, so images 28 to 30 and 59 to 61
    // stay blank. More than 31 types would run into the selected half.
    for (std::size_t type = 0; type < kElementArt.size(); ++type) {
        for (int offset : {0, kSelectedImageOffset}) {
            // The added 1 centres the 16-pixel drawing in its 18-pixel cell, with a transparent
            // border one pixel wide. Type 2 is drawn at x = 37, and its selected form, image 33,
            // at x = 595.
            Draw(strip, kElementArt[type], kElementImageSize * (static_cast<int>(type) + offset) + 1, 1);
        }
    }
    return strip;
}

CImageList MakeElementImages() {
    CImageList list(kElementImageSize, kElementImageSize);
    // The whole strip is drawn once and then cut; the iterators below point into it, so it has to
    // outlive the loop.
    const CImage strip = ElementBitmap();
    for (int i = 0; i < kElementImageCount; ++i) {
        CImage image{0, kElementImageSize, kElementImageSize, {}};
        for (int y = 0; y < kElementImageSize; ++y) {
            // The start of row y of image i is y × 1116 + i × 18: row 2 of image 3 begins at pixel
            // 2286.
            const auto row = strip.pixels.begin() + y * strip.width + i * kElementImageSize;
            // Rows are appended from top to bottom, so the image ends with its 18 × 18 = 324
            // pixels in row order.
            image.pixels.insert(image.pixels.end(), row, row + kElementImageSize);
        }
        // Blank images are added too. Skipping them would shift the later ones, and a selected
        // icon would no longer be at its type plus 31.
        list.Add(image);
    }
    return list;
}
