// shell/AlphaToolBar.cpp: the toolbar's three image lists and their pixel rules.
#include "shell/AlphaToolBar.h"

#include <cmath>

namespace {

// Our backend draws alpha whenever it is asked for.
constexpr int kAlphaDepth = 32;

struct CPixelRules {
    bool keepAlpha = false; // 32-bit mode: every pixel keeps its alpha, none is the mask
};

// Pixels are 0xAARRGGBB, so a shift of 16, 8 or 0 picks red, green or blue: 0xFFC83C32 with shift
// 16 gives 0xC8, which is 200.
int Channel(std::uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFFu);
}

// Nothing is masked here, so r, g and b must already lie in 0 to 255; a larger value would spill
// into the channel above it.
std::uint32_t Pack(std::uint32_t alpha, int r, int g, int b) {
    return (alpha << 24) | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
           static_cast<std::uint32_t>(b);
}

// The alpha byte is left out of the comparison, so 0x00C0C0C0 and 0xFFC0C0C0 both count as the
// mask.
bool IsMask(std::uint32_t pixel) {
    return (pixel & 0xFFFFFFu) == kMaskRgb;
}

// 24-bit mode knows no alpha: the mask colour is transparent, everything else opaque.
std::uint32_t AsDrawn(std::uint32_t pixel, CPixelRules rules) {
    if (rules.keepAlpha) {
        return pixel;
    }
    // The mask keeps its RGB and gets alpha 0, so a later test by colour or by alpha finds it
    // transparent.
    return IsMask(pixel) ? Pack(0, 192, 192, 192) : (pixel | 0xFF000000u);
}

// Integer weights keep white exactly white: (299 + 587 + 114) × 255 / 1000 is 255.
std::uint32_t Greyed(std::uint32_t pixel, CPixelRules rules) {
    // The mask has to leave before the grey is computed: as an ordinary colour, 192 would become
    // an opaque 221.
    if (!rules.keepAlpha && IsMask(pixel)) {
        return AsDrawn(pixel, rules);
    }
    const double grey =
        (299.0 * Channel(pixel, 16) + 587.0 * Channel(pixel, 8) + 114.0 * Channel(pixel, 0)) / 1000.0;
    // The square root lightens the middle tones, 64 becoming 127, while 0 and 255 stay put. The
    // cast cuts off decimals.
    const int v = static_cast<int>(255.0 * std::pow(grey / 255.0, 0.5));
    return Pack(rules.keepAlpha ? pixel >> 24 : 0xFFu, v, v, v);
}

// The exponent above 1 darkens the middle tones and leaves the ends alone: 128 becomes 97, 0 stays
// 0 and 255 stays 255.
int Darkened(int channel) {
    return static_cast<int>(255.0 * std::pow(channel / 255.0, 1.4));
}

std::uint32_t Hot(std::uint32_t pixel, CPixelRules rules) {
    if (!rules.keepAlpha && IsMask(pixel)) {
        return AsDrawn(pixel, rules);
    }
    return Pack(rules.keepAlpha ? pixel >> 24 : 0xFFu, Darkened(Channel(pixel, 16)),
                Darkened(Channel(pixel, 8)), Darkened(Channel(pixel, 0)));
}

// Cuts the strip into images of `size` and adds each, its pixels passed through `rule`.
template <class Rule> void AddImages(CImageList& list, const CImage& bitmap, CSize size, Rule rule) {
    const auto width = static_cast<std::size_t>(bitmap.width);
    // Columns that don't fill a whole image are dropped: a strip 40 wide cut at 16 gives two
    // images and loses the last 8 columns. The width must be at least 1 or the loop would not
    // advance.
    for (int left = 0; left + size.cx <= bitmap.width; left += size.cx) {
        CImage image{0, size.cx, size.cy, {}};
        image.pixels.reserve(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy));
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                image.pixels.push_back(rule(
                    bitmap.pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(left + x)]));
            }
        }
        list.Add(image);
    }
}

} // namespace

int CAlphaImageList::Create(int width, int height, int alpha, int) {
    normal.reset();
    hot.reset();
    disabled.reset();
    // Only the exact value 1 turns alpha on; any other gives depth 4 and the normal list alone.
    depth = alpha == 1 ? kAlphaDepth : 4;
    if (width < 1 || height < 1) {
        return 0;
    }
    normal.emplace(width, height);
    if (alpha == 1) {
        hot.emplace(width, height);
        disabled.emplace(width, height);
    }
    imageSize = CSize(width, height);
    return 1;
}

int CAlphaImageList::AddBitmap(const CImage& bitmap, int bitsPerPixel) {
    // Negative sizes are raised to 0 before the cast, which would otherwise turn them into huge
    // unsigned numbers.
    const std::size_t needed = static_cast<std::size_t>(std::max(bitmap.width, 0)) *
                               static_cast<std::size_t>(std::max(bitmap.height, 0));
    // The image width starts at -1, so a call before Create is refused here. A bitmap taller than
    // the images passes, and its extra rows go unread.
    if (imageSize.cx < 1 || bitmap.height < imageSize.cy || bitmap.pixels.size() < needed) {
        return 0;
    }
    // Alpha is kept only if both the lists and the bitmap are 32-bit; a 32-bit bitmap added at
    // depth 4 still follows the mask rule.
    const CPixelRules rules{depth == 32 && bitsPerPixel == 32};
    AddImages(*normal, bitmap, imageSize, [rules](std::uint32_t p) { return AsDrawn(p, rules); });
    // At depth 4 the other two lists were not made, so they must not be dereferenced below.
    if (depth == 4) {
        return 1;
    }
    AddImages(*disabled, bitmap, imageSize, [rules](std::uint32_t p) { return Greyed(p, rules); });
    AddImages(*hot, bitmap, imageSize, [rules](std::uint32_t p) { return Hot(p, rules); });
    return 1;
}

const CImageList* CAlphaImageList::GetImageList(int which) const {
    const std::optional<CImageList>* lists[] = {&normal, &hot, &disabled};
    if (which < 0 || which > 2 || !lists[which]->has_value()) {
        return nullptr;
    }
    // The pointer leads into this object's own list, so it ends with the object or at the next
    // Create, which resets the lists.
    return &**lists[which];
}

int CAlphaToolBar::Create(CWnd& parentWindow, int controlId) {
    SetDlgCtrlID(controlId);
    parentWindow.AttachChild(*this);
    return 1;
}

int CAlphaToolBar::LoadToolBar(const CToolBarResource& resource, const CImage& bitmap, int alpha) {
    // Another version is turned down before the buttons or images are touched.
    if (resource.version != 1) {
        return 0;
    }
    SetButtons(resource.commands);
    // The button is larger than its picture: a 16 × 16 image gets a 24 × 23 button.
    SetSizes(CSize(resource.imageWidth + 8, resource.imageHeight + 7),
             CSize(resource.imageWidth, resource.imageHeight));
    const int count = static_cast<int>(resource.commands.size());
    if (images.Create(resource.imageWidth, resource.imageHeight, alpha, count) == 0 ||
        images.AddBitmap(bitmap, 32) == 0) {
        return 0;
    }
    // The toolbar is handed pointers into its own member, so the lists live as long as it does.
    // When `alpha` is not 1, the hot and disabled pointers are null.
    SetImageList(ToolBarImages::Normal, images.GetImageList(0));
    SetImageList(ToolBarImages::Hot, images.GetImageList(1));
    SetImageList(ToolBarImages::Disabled, images.GetImageList(2));
    return 1;
}
