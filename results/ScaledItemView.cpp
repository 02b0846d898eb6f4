// results/ScaledItemView.cpp: the fonts of a scaled item.
#include "results/ScaledItemView.h"

#include <algorithm>
#include <cmath>

namespace {

CFontSpec ScaledFont(CFontSpec font, double scale) {
    font.heightTenthsPt = std::max(1, static_cast<int>(std::lround(font.heightTenthsPt * scale)));
    return font;
}

} // namespace

const CReportFonts& CScaledItemView::GetFonts() const {
    const CReportFonts& own = view->GetFonts();
    fonts = {ScaledFont(own.body, scale), ScaledFont(own.heading2, scale), ScaledFont(own.heading1, scale)};
    return fonts;
}
