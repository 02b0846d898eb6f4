// viewer/PageLayout.cpp: the millimetre scale and the pagination of a section.
#include "viewer/PageLayout.h"

#include "results/Header.h"
#include "ui/CanvasText.h"

#include <cmath>

namespace {

constexpr double kSamePaperMm = 0.5;

} // namespace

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
