// viewer/PageLayout.cpp: the millimetre scale, the pagination of a section and its drawing.
#include "viewer/PageLayout.h"

#include "results/Header.h"
#include "ui/CanvasText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kSamePaperMm = 0.5;
// Text heights shrink in whole device units and tables wrap anew: a few tries find the size.
constexpr int kShrinkAttempts = 8;

} // namespace

// What placing an item needs besides the item [device units].
struct CPageLayout::CPlacing {
    CPagination& pages;
    CCanvas& canvas;
    int left;
    int width;
};

void CPageLayout::SetPaper(double widthMm, double heightMm) {
    paperWidth = widthMm;
    paperHeight = heightMm;
}

bool CPageLayout::HasPaper(double widthMm, double heightMm) const {
    return std::abs(widthMm - paperWidth) < kSamePaperMm && std::abs(heightMm - paperHeight) < kSamePaperMm;
}

int CPageLayout::MmToDeviceX(double mm) const {
    return MmToDevice(mm, kScreenMmPerUnit);
}

int CPageLayout::MmToDeviceY(double mm) const {
    return MmToDevice(mm, kScreenMmPerUnit);
}

double CPageLayout::SmallestScale() const {
    const int body = fonts.body.heightTenthsPt;
    return body > kSmallestBodyTextTenthsPt ? static_cast<double>(kSmallestBodyTextTenthsPt) / body : 1;
}

CPagination CPageLayout::LayoutPages(std::span<const std::unique_ptr<CGraphicsItem>> items,
                                     CCanvas& canvas) const {
    CPagination pages{MmToDeviceX(paperWidth), MmToDeviceY(paperHeight)};
    if (items.empty()) {
        return pages;
    }
    const int left = MmToDeviceX(kLeftMarginMm);
    const int bottomMargin = MmToDeviceY(kBottomMarginMm);
    const int gap = MmToDeviceY(kItemGapMm);
    CPlacing placing{pages, canvas, left, pages.pageWidth - left - MmToDeviceX(kRightMarginMm)};

    CGraphicsItem& header = *items.front();
    header.SetScale(1);
    const int headerBottom = header.Layout({left, MmToDeviceY(kTopMarginMm)}, placing.width, canvas);
    pages.pageCount = 1;
    pages.bandTop = headerBottom + gap;
    pages.bandBottom = pages.pageHeight - bottomMargin;
    pages.bandLeft = left;
    pages.bandRight = left + placing.width;
    int top = pages.bandTop;
    for (const auto& item : items.subspan(1)) {
        top = Place(*item, top, placing) + gap;
    }
    if (auto* pageHeader = dynamic_cast<CHeader*>(&header)) {
        pageHeader->SetPages(pages.pageCount, pages.pageHeight, bottomMargin);
    }
    return pages;
}

// An item is first made as small as the width between the margins needs. Where it then passes the
// band of the last page, it moves to the next page's band, unless it begins its band already: there
// it has all the room a page gives. One still taller than that room is made smaller. Its bottom.
int CPageLayout::Place(CGraphicsItem& item, int top, CPlacing& placing) const {
    CPagination& pages = placing.pages;
    const CRect band = pages.Band(pages.pageCount - 1);
    LayOutAt(item, top, 1, placing);
    const int bottom = Shrink(item, top, std::numeric_limits<int>::max(), placing);
    if (bottom <= band.bottom) {
        return bottom;
    }
    if (top > band.top) {
        ++pages.pageCount;
        top = pages.Band(pages.pageCount - 1).top;
        LayOutAt(item, top, item.GetScale(), placing);
    }
    return Shrink(item, top, pages.bandBottom - pages.bandTop, placing);
}

// The item, laid out at `top`, made smaller where it is taller than `room` or wider than the band,
// until it fits both, as large as it then can be but no smaller than the smallest scale. Its
// bottom.
int CPageLayout::Shrink(CGraphicsItem& item, int top, int room, const CPlacing& placing) const {
    // How much smaller the item must be to fit, below 1 where it does not.
    const auto factor = [&] {
        const CRect& rect = item.GetRect();
        return std::min(static_cast<double>(std::max(0, room)) / std::max(1, rect.Height()),
                        static_cast<double>(placing.width) / std::max(1, rect.Width()));
    };
    double needed = factor();
    if (needed >= 1) {
        return item.GetRect().bottom;
    }
    const double smallest = SmallestScale();
    double tooLarge = item.GetScale(); // the smallest scale found not to fit
    double fits = 0;                   // the largest found to fit, 0 while there is none
    for (int attempt = 0; attempt < kShrinkAttempts && tooLarge > smallest; ++attempt) {
        // Down by the excess while nothing fits (a chart's size follows its scale), then halfway
        // between (a table's wraps less when smaller).
        const double scale = fits > 0 ? (fits + tooLarge) / 2 : std::max(smallest, tooLarge * needed);
        LayOutAt(item, top, scale, placing);
        needed = factor();
        (needed >= 1 ? fits : tooLarge) = scale;
    }
    // Where nothing fits, the item is as small as it may be, and cut.
    return LayOutAt(item, top, fits > 0 ? fits : smallest, placing);
}

// At `scale`: in proportion or as wide as the band where the item keeps its width, centred across
// the band, by the width it takes where that is more (a pie's labels, a table's columns); one wider
// than the band begins at the left margin. Its bottom.
int CPageLayout::LayOutAt(CGraphicsItem& item, int top, double scale, const CPlacing& placing) const {
    const int width = item.KeepsWidthWhenSmaller() ? placing.width : static_cast<int>(placing.width * scale);
    const auto leftFor = [&](int taken) { return placing.left + std::max(0, placing.width - taken) / 2; };
    item.SetScale(scale);
    const int bottom = item.Layout({leftFor(width), top}, width, placing.canvas);
    const int left = leftFor(std::max(width, item.GetRect().Width()));
    return left == item.GetRect().left ? bottom : item.Layout({left, top}, width, placing.canvas);
}

void DrawPages(std::span<const std::unique_ptr<CGraphicsItem>> items, const CPagination& pages,
               CCanvas& canvas, const CRect& visible) {
    if (items.empty()) {
        return;
    }
    items.front()->Draw(canvas, visible);
    for (const auto& item : items.subspan(1)) {
        const CRect band = pages.Band(pages.PageOf(item->GetRect()));
        if (!band.Meets(visible)) {
            continue;
        }
        canvas.PushClip(band.Offset(CPoint() - visible.TopLeft()));
        item->Draw(canvas, visible);
        canvas.PopClip();
    }
}
