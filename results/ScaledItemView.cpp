// results/ScaledItemView.cpp: the fonts of a scaled item.
#include "results/ScaledItemView.h"

#include <algorithm>
#include <cmath>

namespace {

// Derives smaller fonts from those of the view that was set, which must be there before a font is
// asked for. Sizes are rounded to whole tenths of a point and kept at 1 or more. The getters
// return references to members that the next call overwrites.
CFontSpec ScaledFont(CFontSpec font, double scale) {
    font.heightTenthsPt = std::max(1, static_cast<int>(std::lround(font.heightTenthsPt * scale)));
    return font;
}

} // namespace

CFontSpec ReadableFont(CFontSpec font, double factor) {
    // The floor is the font's own size where that is already below the readable limit, so the
    // limit never enlarges a small font.
    const int least = std::min(font.heightTenthsPt, kSmallestReadableTenthsPt);
    font = ScaledFont(std::move(font), factor);
    font.heightTenthsPt = std::max(font.heightTenthsPt, least);
    return font;
}

CFontSpec CScaledItemView::Scaled(const CFontSpec& font) const {
    return scaling == TextScaling::Readable ? ReadableFont(font, scale) : ScaledFont(font, scale);
}

const CReportFonts& CScaledItemView::GetFonts() const {
    const CReportFonts& own = view->GetFonts();
    fonts = {Scaled(own.body), Scaled(own.heading2), Scaled(own.heading1)};
    return fonts;
}

const CFontSpec& CScaledItemView::GetTitleFont() const {
    titleFont = scaling == TextScaling::Readable
                    ? ReadableFont(view->GetTitleFont(), titleScale)
                    : ScaledFont(view->GetTitleFont(), std::min(scale, titleScale));
    return titleFont;
}
