// viewer/PageLayout.cpp: the millimetre scale and the pagination of a section.
#include "viewer/PageLayout.h"

#include "results/Header.h"
#include "ui/CanvasText.h"

void CPageLayout::SetScale(double mmPerUnitX, double mmPerUnitY) {
    scaleX = mmPerUnitX;
    scaleY = mmPerUnitY;
}

void CPageLayout::SetPaper(double widthMm, double heightMm) {
    paperWidth = widthMm;
    paperHeight = heightMm;
}

int CPageLayout::MmToDeviceX(double mm) const {
    return MmToDevice(mm, scaleX);
}

int CPageLayout::MmToDeviceY(double mm) const {
    return MmToDevice(mm, scaleY);
}

CPagination CPageLayout::LayoutPages(std::span<const std::unique_ptr<CGraphicsItem>> items,
                                     CCanvas& canvas) const {
    CPagination pages{MmToDeviceX(paperWidth), MmToDeviceY(paperHeight), 0};
    if (items.empty()) {
        return pages;
    }
    const int left = MmToDeviceX(kLeftMarginMm);
    const int bottomMargin = MmToDeviceY(kBottomMarginMm);
    const int gap = MmToDeviceY(kItemGapMm);
    const int width = pages.pageWidth - left - MmToDeviceX(kRightMarginMm);

    const int headerBottom = items.front()->Layout({left, MmToDeviceY(kTopMarginMm)}, width, canvas);
    pages.pageCount = 1;
    int top = headerBottom + gap;
    for (const auto& item : items.subspan(1)) {
        int bottom = item->Layout({left, top}, width, canvas);
        if (bottom > pages.TotalHeight() - bottomMargin) {
            bottom = item->Layout({left, pages.TotalHeight() + headerBottom + gap}, width, canvas);
            ++pages.pageCount;
        }
        top = bottom + gap;
    }
    if (auto* header = dynamic_cast<CHeader*>(items.front().get())) {
        header->SetPages(pages.pageCount, pages.pageHeight, bottomMargin);
    }
    return pages;
}
