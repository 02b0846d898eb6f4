// viewer/PageLayout.h: millimetres to device units, and a section's items laid out on pages.
#pragma once

#include "results/GraphicsItem.h"
#include "results/ItemView.h"

#include <memory>
#include <span>

// The page in millimetres. Items follow one another down the page; an item that would pass
// the bottom margin moves, whole, to the next page, below that page's copy of the header.
inline constexpr double kLeftMarginMm = 15;
inline constexpr double kTopMarginMm = 15;
inline constexpr double kRightMarginMm = 20;
inline constexpr double kBottomMarginMm = 15;
inline constexpr double kItemGapMm = 20; // below the header and below every item
inline constexpr double kDefaultPaperWidthMm = 218;
inline constexpr double kDefaultPaperHeightMm = 297;
// The screen: 100 units per inch, whatever its real resolution. The pages are laid out at this
// scale once, for the screen and for every print of them.
inline constexpr int kScreenUnitsPerInch = 100;
inline constexpr double kScreenMmPerUnit = 0.254; // 25.4 / kScreenUnitsPerInch

// What a pagination gives the view [device units].
struct CPagination {
    int pageWidth = 0;
    int pageHeight = 0;
    int pageCount = 0;

    int TotalHeight() const { return pageHeight * pageCount; }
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

    // Lays the items out in order, the first (the page header) at the top of page 0, and tells
    // the header its pages. Nothing happens for an empty list.
    CPagination LayoutPages(std::span<const std::unique_ptr<CGraphicsItem>> items, CCanvas& canvas) const;

private:
    double paperWidth = kDefaultPaperWidthMm;   // [mm]
    double paperHeight = kDefaultPaperHeightMm; // [mm]
    CReportFonts fonts;
};
