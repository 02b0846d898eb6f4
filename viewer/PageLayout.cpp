// viewer/PageLayout.cpp: the millimetre scale, the pagination of a section and its drawing.
#include "viewer/PageLayout.h"

#include "results/FittedText.h"
#include "results/Header.h"
#include "ui/CanvasText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kSamePaperMm = 0.5;
// The shrink ends when the largest scale found to fit lies within this share of the smallest
// found too large.
constexpr double kScaleTolerance = 0.01;
// Enough for any scale the shrink may seek; a bound on its work for an item whose size hardly
// follows its scale.
constexpr int kMostShrinkAttempts = 30;
// The header and the gap under it take at most this share of the room between the top and the
// bottom margins; the items keep the rest of every page.
constexpr double kMostHeaderShare = 2.0 / 3.0;
constexpr int kNoLimit = std::numeric_limits<int>::max();

// How much smaller an item must be to fit: below 1 where it is larger than `height` x `width`.
double Needed(const CRect& rect, int height, int width) {
    return std::min(static_cast<double>(std::max(0, height)) / std::max(1, rect.Height()),
                    static_cast<double>(width) / std::max(1, rect.Width()));
}

// The largest value from `smallest` up to `start` at which `neededAt`, which lays out at the value
// it is given, says the item fits (within the tolerance), `factor` being what it says at `start`;
// `smallest` where it fits at none. The layout is left at the last value tried.
double LargestFitting(double start, double smallest, double factor,
                      const std::function<double(double)>& neededAt) {
    if (factor >= 1) {
        return start;
    }
    smallest = std::min(smallest, start);
    double tooLarge = start; // the smallest value found not to fit
    double fits = 0;         // the largest found to fit, 0 while there is none
    double value = tooLarge;
    bool steppedDown = true;
    for (int attempt = 0;
         attempt < kMostShrinkAttempts && tooLarge - std::max(fits, smallest) > kScaleTolerance * tooLarge;
         ++attempt) {
        if (fits == 0) {
            // Down by what is missing: exactly enough for an item whose size follows the value;
            // for one with parts that do not (margins, labels), by its square after the first try.
            value = std::max(smallest, value * factor * (attempt == 0 ? 1 : factor));
        } else if (steppedDown) {
            // Just above a fit found by stepping down: where that is too large, the fit is the one.
            value = std::min(fits * (1 + kScaleTolerance), (fits + tooLarge) / 2);
            steppedDown = false;
        } else {
            value = (fits + tooLarge) / 2;
        }
        factor = neededAt(value);
        (factor >= 1 ? fits : tooLarge) = value;
    }
    return fits > 0 ? fits : smallest;
}

int LargestFont(const CReportFonts& fonts) {
    return std::max(
        {fonts.body.heightTenthsPt, fonts.heading2.heightTenthsPt, fonts.heading1.heightTenthsPt});
}

} // namespace

// What placing an item needs besides the item [device units].
struct CPageLayout::CPlacing {
    CPagination& pages;
    CCanvas& canvas;
    int left;
    int width;
    CGraphicsItem& header;
    double headerScale = 1;           // of the whole header
    std::vector<double> headerScales; // per page: that, or smaller with the chart or table on it
    int mostHeaderRoom = 0;           // the most the header and the gap under it take of a page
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

int CPageLayout::GetRoomWidth() const {
    return MmToDeviceX(paperWidth) - MmToDeviceX(kLeftMarginMm) - MmToDeviceX(kRightMarginMm);
}

double CPageLayout::SmallestScale() const {
    return ScaleDownTo(kSmallestBodyTextTenthsPt, fonts.body.heightTenthsPt, GetUnitsPerInch());
}

double CPageLayout::SmallestScaleOf(const CGraphicsItem& item) const {
    return item.ContinuesOverPages() ? SmallestScale() : kSmallestChartScale;
}

double CPageLayout::SmallestReadableScale(int fontTenthsPt) const {
    return ScaleDownTo(kSmallestReadableTenthsPt, fontTenthsPt, GetUnitsPerInch());
}

CPagination CPageLayout::LayoutPages(std::span<const std::unique_ptr<CGraphicsItem>> items,
                                     CCanvas& canvas) const {
    CPagination pages;
    pages.pageWidth = MmToDeviceX(paperWidth);
    pages.pageHeight = MmToDeviceY(paperHeight);
    if (items.empty()) {
        return pages;
    }
    const int left = MmToDeviceX(kLeftMarginMm);
    CPlacing placing{pages, canvas, left, GetRoomWidth(), *items.front(), 1, {}, 0};
    pages.bandBottom = pages.pageHeight - MmToDeviceY(kBottomMarginMm);
    pages.bandLeft = left;
    pages.bandRight = left + placing.width;
    pages.bandTop = PlaceHeader(*items.front(), placing);
    AddPages(1, placing);
    KeepTitlesApart(items.subspan(1));
    int top = pages.bandTop;
    for (const auto& item : items.subspan(1)) {
        top = Place(*item, top, placing) + MmToDeviceY(kItemGapMm);
    }
    if (auto* pageHeader = dynamic_cast<CHeader*>(items.front().get())) {
        KeepHeaderLayouts(*pageHeader, placing);
        pageHeader->SetPages(pages.pageCount, pages.pageHeight, pages.pageHeight - pages.bandBottom);
    }
    return pages;
}

// Where two items' titles must be cut short, what tells them apart stays in view.
void CPageLayout::KeepTitlesApart(std::span<const std::unique_ptr<CGraphicsItem>> items) {
    std::vector<std::string_view> titles;
    titles.reserve(items.size());
    for (const auto& item : items) {
        titles.push_back(item->GetTitle());
    }
    const std::vector<std::size_t> shared = SharedBeginnings(titles);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->SetSharedTitleBeginning(shared[i]);
    }
}

// Each page's header as that page shows it; the header is left whole.
void CPageLayout::KeepHeaderLayouts(CHeader& header, const CPlacing& placing) const {
    const int top = MmToDeviceY(kTopMarginMm);
    for (int page = 0; page < placing.pages.pageCount; ++page) {
        const double scale = placing.headerScales[static_cast<std::size_t>(page)];
        if (header.GetScale() != scale) {
            LayOutAt(header, top, scale, placing);
        }
        header.KeepLayoutForPage(page);
    }
    if (header.GetScale() != placing.headerScale) {
        LayOutAt(header, top, placing.headerScale, placing);
    }
}

// Pages up to `count`, each with the whole header.
void CPageLayout::AddPages(int count, CPlacing& placing) const {
    CPagination& pages = placing.pages;
    for (; pages.pageCount < count; ++pages.pageCount) {
        pages.bandTops.push_back(pages.bandTop);
        placing.headerScales.push_back(placing.headerScale);
    }
}

// Where the items begin under the header as it is laid out: under the gap, which shrinks with it,
// or under its last line where that reaches lower.
int CPageLayout::ItemsTop(const CGraphicsItem& header) const {
    const auto* pageHeader = dynamic_cast<const CHeader*>(&header);
    return std::max(header.GetRect().bottom + MmToDeviceY(kItemGapMm * header.GetScale()),
                    pageHeader ? pageHeader->GetTextBottom() : 0);
}

// The whole header at the top margin: at its own size unless it is wider than the room between the
// side margins, the line at each page's foot reaches nearer the paper's edge (its own, not rounded
// to units) than kFootEdgeMm, or it takes, with the gap under it, more than kMostHeaderShare of the
// room between the top and bottom margins: then as much smaller as that needs. Where the items
// begin under it.
int CPageLayout::PlaceHeader(CGraphicsItem& header, CPlacing& placing) const {
    const CPagination& pages = placing.pages;
    const int top = MmToDeviceY(kTopMarginMm);
    const auto footLimit = static_cast<int>(std::floor((paperHeight - kFootEdgeMm) / kScreenMmPerUnit));
    const int footRoom = footLimit - kLineRoundingUnits - pages.bandBottom;
    placing.mostHeaderRoom = static_cast<int>((pages.bandBottom - top) * kMostHeaderShare);
    const auto* pageHeader = dynamic_cast<const CHeader*>(&header);
    const auto fits = [&] {
        const int footHeight = pageHeader ? pageHeader->GetFootHeight() : 0;
        return std::min(Needed(CRect(0, top, header.GetRect().Width(), ItemsTop(header)),
                               placing.mostHeaderRoom, placing.width),
                        static_cast<double>(footRoom) / std::max(1, footHeight));
    };
    header.SetScale(1);
    LayOutAt(header, top, 1, placing);
    ShrinkToFit(header, top, fits, kSmallestChartScale, placing);
    placing.headerScale = header.GetScale();
    return ItemsTop(header);
}

// An item is first made as small as the width between the margins needs. Where it then passes the
// band of the last page, it moves to the next page's band, unless it begins its band already: there
// it has all the room a page gives. One still taller than that room is made smaller, its texts no
// smaller than 5 pt, or where it is a table that even at 6 pt is taller, continues over pages. Its
// bottom.
int CPageLayout::Place(CGraphicsItem& item, int top, CPlacing& placing) const {
    CPagination& pages = placing.pages;
    const CRect band = pages.Band(pages.pageCount - 1);
    item.SetScale(1);
    item.SetTitleScale(1);
    LayOutAt(item, top, 1, placing);
    const int bottom = Shrink(item, top, kNoLimit, kSmallestChartScale, placing);
    if (bottom <= band.bottom) {
        return bottom;
    }
    const int room = pages.bandBottom - pages.bandTop;
    if (item.ContinuesOverPages() && !FitsAPage(item, top, room, SmallestScaleOf(item), placing)) {
        return Continue(item, top, placing);
    }
    if (top > band.top) {
        top = NextPage(item, placing);
    }
    // Only the page header can be drawn smaller on one page than on the others.
    if (item.ContinuesOverPages() || dynamic_cast<const CHeader*>(&placing.header) == nullptr) {
        return Shrink(item, top, room, SmallestScaleOf(item), placing);
    }
    return ShareThePage(item, placing);
}

// A chart that begins the last page's band and is taller than it: the header of that page is made
// smaller with it, at the chart's scale where that is below the whole header's, both as large as
// the chart can be under that header (the header's texts, like the chart's, no smaller than 5 pt).
// A page so holds its chart and header in one proportion at every font size, and a page with less
// on it keeps the whole header. Its bottom.
int CPageLayout::ShareThePage(CGraphicsItem& item, CPlacing& placing) const {
    CPagination& pages = placing.pages;
    const auto page = static_cast<std::size_t>(pages.pageCount - 1);
    const int pageTop = static_cast<int>(page) * pages.pageHeight;
    const int headerTop = MmToDeviceY(kTopMarginMm);
    CGraphicsItem& header = placing.header;
    const auto headerScale = [&] { return std::min(placing.headerScale, item.GetScale()); };
    const auto needed = [&] {
        LayOutAt(header, headerTop, headerScale(), placing);
        return Needed(item.GetRect(), pages.bandBottom - ItemsTop(header), placing.width);
    };
    ShrinkToFit(item, pageTop + pages.bandTops[page], needed, kSmallestChartScale, placing);
    LayOutAt(header, headerTop, headerScale(), placing);
    placing.headerScales[page] = header.GetScale();
    pages.bandTops[page] = ItemsTop(header);
    return LayOutAt(item, pageTop + pages.bandTops[page], item.GetScale(), placing);
}

// A table as large as its width and its tallest row under its title and heading rows allow,
// continued over pages from where it begins, or from the next page where that lies below the band.
// Where its title and heading rows leave no room under the header for one row even with its body
// text at its smallest, or take with the header more of a page than the header alone may, its pages
// have a smaller header and title (ContinueUnderASmallerHeader). Its bottom.
int CPageLayout::Continue(CGraphicsItem& item, int top, CPlacing& placing) const {
    CPagination& pages = placing.pages;
    const double widthScale = item.GetScale();
    const auto needed = [&] { return TallestPartNeeds(item, pages.bandBottom - pages.bandTop, placing); };
    SearchScale(item, top, needed, SmallestScaleOf(item), placing);
    if (needed() < 1 || HeadShareNeeds(item, pages.bandTop, placing) < 1) {
        LayOutAt(item, top, widthScale, placing);
        return ContinueUnderASmallerHeader(item, top, placing);
    }
    if (top >= pages.Band(pages.pageCount - 1).bottom) {
        NextPage(item, placing);
    }
    const int bottom = item.BreakOverPages(pages.Bands());
    AddPages(pages.PageOf(item.GetParts().back()) + 1, placing);
    return bottom;
}

// How much smaller the table must be for its tallest part to fit `room` and the band's width.
double CPageLayout::TallestPartNeeds(const CGraphicsItem& table, int room, const CPlacing& placing) const {
    return Needed(CRect(0, 0, table.GetRect().Width(), table.GetTallestPart()), room, placing.width);
}

// How much smaller a header under which the items begin at `itemsTop` and the table's title and
// heading rows must be to take together no more of a page than the header alone may: the rest is
// the table's rows'.
double CPageLayout::HeadShareNeeds(const CGraphicsItem& table, int itemsTop, const CPlacing& placing) const {
    const int headerHeight = itemsTop - MmToDeviceY(kTopMarginMm);
    return static_cast<double>(placing.mostHeaderRoom) / std::max(1, headerHeight + table.GetHeadHeight());
}

// A table whose pages need a smaller header and title: on each page after the one it begins on,
// or from that one where it begins that page's band, the header as small as MakeRoomForARow makes
// it. The page it begins on below other items keeps their header, and holds the rows that fit there
// under the table's title and heading rows. Its bottom.
int CPageLayout::ContinueUnderASmallerHeader(CGraphicsItem& item, int top, CPlacing& placing) const {
    CPagination& pages = placing.pages;
    if (top >= pages.Band(pages.pageCount - 1).bottom) {
        top = NextPage(item, placing);
    }
    const bool ownPage = top <= pages.Band(pages.pageCount - 1).top;
    const int first = ownPage ? pages.pageCount - 1 : pages.pageCount;
    CGraphicsItem& header = placing.header;
    const double headerScale = MakeRoomForARow(item, top, placing);
    const int bandTop = ItemsTop(header);
    LayOutAt(header, MmToDeviceY(kTopMarginMm), placing.headerScale, placing);
    LayOutAt(item, ownPage ? first * pages.pageHeight + bandTop : top, item.GetScale(), placing);
    const int bottom = item.BreakOverPages({pages.pageHeight, bandTop, pages.bandBottom});
    const int last = pages.PageOf(item.GetParts().back());
    AddPages(last + 1, placing);
    for (auto page = static_cast<std::size_t>(first); page <= static_cast<std::size_t>(last); ++page) {
        pages.bandTops[page] = bandTop;
        placing.headerScales[page] = headerScale;
    }
    return bottom;
}

// Room under the header for the table's title, heading rows and one row, and for its rows the part
// of the page the header alone leaves the items (HeadShareNeeds): first the header is made smaller,
// its texts down to kSmallestReadableTenthsPt, then the table's title, down to that size too; last,
// where one row still has no room, the table's rows, their texts down to that size (and only where
// nothing else fits, in proportion), and the title then takes what room they leave it. The header is
// left laid out at the scale found, which is given back.
double CPageLayout::MakeRoomForARow(CGraphicsItem& item, int top, const CPlacing& placing) const {
    CGraphicsItem& header = placing.header;
    const int headerTop = MmToDeviceY(kTopMarginMm);
    const auto rowNeeds = [&] {
        return TallestPartNeeds(item, placing.pages.bandBottom - ItemsTop(header), placing);
    };
    const auto needed = [&] { return std::min(rowNeeds(), HeadShareNeeds(item, ItemsTop(header), placing)); };
    LayOutAt(header, headerTop, placing.headerScale, placing);
    if (dynamic_cast<const CHeader*>(&header) != nullptr) {
        SearchScale(header, headerTop, needed, SmallestReadableScale(LargestFont(fonts)), placing);
    }
    if (needed() >= 1) {
        return header.GetScale();
    }
    SizeTitle(item, top, needed, SmallestReadableScale(GetTitleFont().heightTenthsPt), placing);
    if (rowNeeds() < 1) {
        ShrinkToFit(item, top, rowNeeds, kSmallestChartScale, placing);
        SizeTitle(item, top, needed, item.GetTitleScale(), placing);
    }
    return header.GetScale();
}

// The item's title as large as its font (and no smaller than `smallest` of it) lets `needed` say
// the item fits, laid out at its scale.
void CPageLayout::SizeTitle(CGraphicsItem& item, int top, const std::function<double()>& needed,
                            double smallest, const CPlacing& placing) const {
    const auto neededAt = [&](double titleScale) {
        item.SetTitleScale(titleScale);
        LayOutAt(item, top, item.GetScale(), placing);
        return needed();
    };
    const double chosen = LargestFitting(1, smallest, neededAt(1), neededAt);
    if (item.GetTitleScale() != chosen) {
        neededAt(chosen);
    }
}

// The item laid out at its scale at the top of a new page's band; that top.
int CPageLayout::NextPage(CGraphicsItem& item, CPlacing& placing) const {
    CPagination& pages = placing.pages;
    AddPages(pages.pageCount + 1, placing);
    const int top = pages.Band(pages.pageCount - 1).top;
    LayOutAt(item, top, item.GetScale(), placing);
    return top;
}

// Whether the item, made as small as `smallest` (where it is larger), is no taller than `room`; it
// is left at its scale.
bool CPageLayout::FitsAPage(CGraphicsItem& item, int top, int room, double smallest,
                            const CPlacing& placing) const {
    const double scale = item.GetScale();
    LayOutAt(item, top, std::min(scale, smallest), placing);
    const bool fits = item.GetRect().Height() <= room;
    LayOutAt(item, top, scale, placing);
    return fits;
}

// The item, laid out at `top`, made smaller where it is taller than `room` or wider than the band.
int CPageLayout::Shrink(CGraphicsItem& item, int top, int room, double smallest,
                        const CPlacing& placing) const {
    return ShrinkToFit(
        item, top, [&] { return Needed(item.GetRect(), room, placing.width); }, smallest, placing);
}

// The item made smaller until `needed` says it fits, as large as it then can be (within the
// tolerance) but no smaller than `smallest` (nor than it is), first with its texts kept readable;
// where it fits no way so, with its texts following its scale; where it still does not fit, at
// `smallest` and cut. Its bottom.
int CPageLayout::ShrinkToFit(CGraphicsItem& item, int top, const std::function<double()>& needed,
                             double smallest, const CPlacing& placing) const {
    const double start = item.GetScale();
    const int bottom = SearchScale(item, top, needed, smallest, placing);
    if (item.GetTextScaling() == TextScaling::Proportional || needed() >= 1) {
        return bottom;
    }
    item.SetScale(start, TextScaling::Proportional);
    LayOutAt(item, top, start, placing);
    return SearchScale(item, top, needed, smallest, placing);
}

// The search of ShrinkToFit at the item's text scaling. Its bottom.
int CPageLayout::SearchScale(CGraphicsItem& item, int top, const std::function<double()>& needed,
                             double smallest, const CPlacing& placing) const {
    const double chosen = LargestFitting(item.GetScale(), smallest, needed(), [&](double scale) {
        LayOutAt(item, top, scale, placing);
        return needed();
    });
    return item.GetScale() == chosen ? item.GetRect().bottom : LayOutAt(item, top, chosen, placing);
}

// At `scale`: in proportion or as wide as the band where the item keeps its width, centred across
// the band, by the width it takes where that is more (a pie's labels, a table's columns); one wider
// than the band begins at the left margin. Its bottom.
int CPageLayout::LayOutAt(CGraphicsItem& item, int top, double scale, const CPlacing& placing) const {
    const int width = item.KeepsWidthWhenSmaller() ? placing.width : static_cast<int>(placing.width * scale);
    const auto leftFor = [&](int taken) { return placing.left + std::max(0, placing.width - taken) / 2; };
    item.SetScale(scale, item.GetTextScaling());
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
        for (const CRect& part : item->GetParts()) {
            const CRect band = pages.Band(pages.PageOf(part));
            if (!band.Meets(visible)) {
                continue;
            }
            canvas.PushClip(band.Offset(CPoint() - visible.TopLeft()));
            item->Draw(canvas, visible);
            canvas.PopClip();
        }
    }
}
