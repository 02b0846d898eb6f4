// viewer/PageLayout.h: millimetres to device units, and a section's items laid out on pages and
// drawn on them.
#pragma once

#include "results/GraphicsItem.h"
#include "results/ItemView.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

class CHeader;

// The page in millimetres. Items follow one another down the page; an item that would pass
// the bottom margin moves, whole, to the next page, below that page's copy of the header. An item
// wider than the room between the side margins is made as small as that room needs (a chart in
// proportion, a table at the page's width). One taller than the room under the header is made
// smaller too: a chart as small as it needs, a table down to the size at which its body text is
// still kSmallestBodyTextTenthsPt. A table taller than a page even then continues over pages, row
// by row, each page holding as many rows as fit, at the size its width and its tallest row (under
// its title and heading rows) allow. Where its title and heading rows leave no room under the header
// for one row even so, or take with the header more of a page than the header alone may, its pages
// (but the one it begins on below other items) have a smaller header: first the header is made
// smaller, its texts down to kSmallestReadableTenthsPt, then the table's title, down to that size,
// until the rows have the rest of the page and room for one of them; then, where one still has
// none, its rows' texts, down to that size too. So no item reaches the foot of its page, the header
// of the next or the paper's edge, none loses a row, and no page holds a table's heading rows
// without a row of it. An item that does not fit whole under the one before it begins the next
// page's band: a chart is never made smaller to stay on a page it shares. Made smaller, an item
// keeps its title at its own font and no text below kSmallestReadableTenthsPt (5 pt), unless it fits
// no other way; a title wider than the band is made smaller, down to 5 pt, and only then cut short,
// keeping in view what tells it apart from the other titles of the section. The header has
// its own size, whatever the items: only where it would take, with the gap under it, more than two
// thirds of the room between the top and bottom margins, is wider than the room between the side
// margins, or its foot line reaches nearer the paper's edge than 5 mm, is it made as much smaller
// as that needs.
inline constexpr double kLeftMarginMm = 15;
inline constexpr double kTopMarginMm = 15;
inline constexpr double kRightMarginMm = 20;
inline constexpr double kBottomMarginMm = 15;
inline constexpr double kItemGapMm = 20; // below the header and below every item
// The line at each page's foot ends at least this far above the paper's edge, which a printer may
// not reach.
inline constexpr double kFootEdgeMm = 5;
inline constexpr double kDefaultPaperWidthMm = 218;
inline constexpr double kDefaultPaperHeightMm = 297;
// The smallest a chart (and the header) is made: a bound on the search, which no report's chart
// reaches [1 = its own size].
inline constexpr double kSmallestChartScale = 0.01;
// The screen: 100 units per inch, whatever its real resolution. The pages are laid out at this
// scale once, for the screen and for every print of them.
inline constexpr int kScreenUnitsPerInch = 100;
inline constexpr double kScreenMmPerUnit = 0.254; // 25.4 / kScreenUnitsPerInch

// What a pagination gives the view [device units].
struct CPagination {
    int pageWidth = 0;
    int pageHeight = 0;
    int pageCount = 0;
    // From each page's top: where its first item begins below the whole header and the gap, and
    // the line at its foot that no item passes.
    int bandTop = 0;
    int bandBottom = 0;
    // From each page's left: the left and the right margin, which no item passes.
    int bandLeft = 0;
    int bandRight = 0;
    // Per page, from its top, where its first item begins: bandTop, or lower on a page whose header
    // was made smaller with the chart that begins it. A page past them has bandTop.
    std::vector<int> bandTops;

    int TotalHeight() const { return pageHeight * pageCount; }
    int BandTop(int page) const {
        return page >= 0 && static_cast<std::size_t>(page) < bandTops.size() ? bandTops[static_cast<std::size_t>(page)]
                                                                              : bandTop;
    }
    // The bands of the pages an item continued over begins: under the whole header.
    CPageBands Bands() const { return {pageHeight, bandTop, bandBottom}; }
    // The page (from 0) that an item's part of this rectangle lies on: the one its top is on.
    int PageOf(const CRect& rect) const { return pageHeight > 0 ? rect.top / pageHeight : 0; }
    // Page `page`'s band for items, in the strip's coordinates.
    CRect Band(int page) const {
        return {bandLeft, page * pageHeight + BandTop(page), bandRight, page * pageHeight + bandBottom};
    }
    // What of an item's part shows: what lies in its own page's band.
    CRect Shown(const CRect& part) const { return part.Intersect(Band(PageOf(part))); }
};

// The paper and fonts of the pages, at the screen's scale: the one layout that the screen shows
// and every print draws, scaled to its device. Items are laid out for it when they have it as
// their view.
class CPageLayout : public IItemView {
public:
    void SetPaper(double widthMm, double heightMm);
    // True when the paper is this one within half a millimetre (a device's size in whole dots).
    bool HasPaper(double widthMm, double heightMm) const;
    void SetFonts(const CReportFonts& newFonts) { fonts = newFonts; }

    int MmToDeviceX(double mm) const override;
    int MmToDeviceY(double mm) const override;
    const CReportFonts& GetFonts() const override { return fonts; }
    int GetUnitsPerInch() const override { return kScreenUnitsPerInch; }

    // Lays the items out in order, the first (the page header) at the top of page 0, and tells
    // the header its pages. Nothing happens for an empty list.
    CPagination LayoutPages(std::span<const std::unique_ptr<CGraphicsItem>> items, CCanvas& canvas) const;
    // The smallest scale a table too tall for a page is made [1 = its own size].
    double SmallestScale() const;
    // That of a table, kSmallestChartScale for any other item.
    double SmallestScaleOf(const CGraphicsItem& item) const;
    // The scale that makes a font of `fontTenthsPt` as small as kSmallestReadableTenthsPt, 1 where it
    // is no larger [1 = its own size].
    double SmallestReadableScale(int fontTenthsPt) const;
    int GetRoomWidth() const override;

private:
    struct CPlacing;
    int PlaceHeader(CGraphicsItem& header, CPlacing& placing) const;
    int ItemsTop(const CGraphicsItem& header) const;
    int Place(CGraphicsItem& item, int top, CPlacing& placing) const;
    int ShareThePage(CGraphicsItem& item, CPlacing& placing) const;
    int Continue(CGraphicsItem& item, int top, CPlacing& placing) const;
    double TallestPartNeeds(const CGraphicsItem& table, int room, const CPlacing& placing) const;
    double HeadShareNeeds(const CGraphicsItem& table, int itemsTop, const CPlacing& placing) const;
    int ContinueUnderASmallerHeader(CGraphicsItem& item, int top, CPlacing& placing) const;
    double MakeRoomForARow(CGraphicsItem& item, int top, const CPlacing& placing) const;
    void SizeTitle(CGraphicsItem& item, int top, const std::function<double()>& needed, double smallest,
                   const CPlacing& placing) const;
    int NextPage(CGraphicsItem& item, CPlacing& placing) const;
    void AddPages(int count, CPlacing& placing) const;
    void KeepHeaderLayouts(CHeader& header, const CPlacing& placing) const;
    static void KeepTitlesApart(std::span<const std::unique_ptr<CGraphicsItem>> items);
    bool FitsAPage(CGraphicsItem& item, int top, int room, double smallest, const CPlacing& placing) const;
    int Shrink(CGraphicsItem& item, int top, int room, double smallest, const CPlacing& placing) const;
    int ShrinkToFit(CGraphicsItem& item, int top, const std::function<double()>& needed, double smallest,
                    const CPlacing& placing) const;
    int SearchScale(CGraphicsItem& item, int top, const std::function<double()>& needed, double smallest,
                    const CPlacing& placing) const;
    int LayOutAt(CGraphicsItem& item, int top, double scale, const CPlacing& placing) const;

    double paperWidth = kDefaultPaperWidthMm;   // [mm]
    double paperHeight = kDefaultPaperHeightMm; // [mm]
    CReportFonts fonts;
};

// Draws the part of a laid-out section inside `visible` (strip coordinates) as `pages` break it:
// the header on every page, every part of every other item cut to the band of its own page.
void DrawPages(std::span<const std::unique_ptr<CGraphicsItem>> items, const CPagination& pages,
               CCanvas& canvas, const CRect& visible);
