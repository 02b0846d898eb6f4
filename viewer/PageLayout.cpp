// viewer/PageLayout.cpp: the millimetre scale, the pagination of a section and its drawing.
#include "viewer/PageLayout.h"

#include "results/Header.h"
#include "ui/CanvasText.h"

#include <algorithm>
#include <cmath>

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
    int top = pages.bandTop;
    for (const auto& item : items.subspan(1)) {
        top = Place(*item, top, placing) + gap;
    }
    if (auto* pageHeader = dynamic_cast<CHeader*>(&header)) {
        pageHeader->SetPages(pages.pageCount, pages.pageHeight, bottomMargin);
    }
    return pages;
}

// An item that passes the band of the last page moves to the next page's band, unless it begins
// its band already: there it has all the room a page gives. One still taller than that room is
// made smaller. Its bottom.
int CPageLayout::Place(CGraphicsItem& item, int top, CPlacing& placing) const {
    CPagination& pages = placing.pages;
    item.SetScale(1);
    int bottom = item.Layout({placing.left, top}, placing.width, placing.canvas);
    const CRect band = pages.Band(pages.pageCount - 1, 0, 0);
    if (bottom <= band.bottom) {
        return bottom;
    }
    if (top > band.top) {
        ++pages.pageCount;
        top = pages.Band(pages.pageCount - 1, 0, 0).top;
        bottom = item.Layout({placing.left, top}, placing.width, placing.canvas);
    }
    return Shrink(item, top, bottom, placing);
}

// The item at the top of its band, where it does not fit, made smaller until it does, as large as
// it then can be but no smaller than the smallest scale. Its bottom.
int CPageLayout::Shrink(CGraphicsItem& item, int top, int bottom, const CPlacing& placing) const {
    const int room = std::max(0, placing.pages.bandBottom - placing.pages.bandTop);
    if (bottom - top <= room) {
        return bottom;
    }
    const double smallest = SmallestScale();
    double tooLarge = 1; // the smallest scale found not to fit
    double fits = 0;     // the largest found to fit, 0 while there is none
    for (int attempt = 0; attempt < kShrinkAttempts && tooLarge > smallest; ++attempt) {
        // Down by the excess while nothing fits (a chart's height follows its scale), then halfway
        // between (a table's wraps less when smaller).
        const double scale = fits > 0 ? (fits + tooLarge) / 2
                                      : std::max(smallest, tooLarge * room / std::max(1, bottom - top));
        bottom = LayOutAt(item, top, scale, placing);
        (bottom - top <= room ? fits : tooLarge) = scale;
    }
    // Where nothing fits, the item is as small as it may be, and cut.
    return LayOutAt(item, top, fits > 0 ? fits : smallest, placing);
}

// At `scale`: in proportion, centred across the page, or as wide as the page where the item
// keeps its width. Its bottom.
int CPageLayout::LayOutAt(CGraphicsItem& item, int top, double scale, const CPlacing& placing) const {
    const int width = item.KeepsWidthWhenSmaller() ? placing.width : static_cast<int>(placing.width * scale);
    item.SetScale(scale);
    return item.Layout({placing.left + (placing.width - width) / 2, top}, width, placing.canvas);
}

void DrawPages(std::span<const std::unique_ptr<CGraphicsItem>> items, const CPagination& pages,
               CCanvas& canvas, const CRect& visible) {
    if (items.empty()) {
        return;
    }
    items.front()->Draw(canvas, visible);
    for (const auto& item : items.subspan(1)) {
        const CRect band = pages.Band(pages.PageOf(item->GetRect()), visible.left, visible.right);
        if (!band.Meets(visible)) {
            continue;
        }
        canvas.PushClip(band.Offset(CPoint() - visible.TopLeft()));
        item->Draw(canvas, visible);
        canvas.PopClip();
    }
}
