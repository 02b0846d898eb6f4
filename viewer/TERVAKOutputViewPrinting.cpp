// viewer/TERVAKOutputViewPrinting.cpp: printing and previewing the current section.
#include "viewer/TERVAKOutputView.h"

#include "viewer/OutputChildFrame.h"

#include <algorithm>

void CTERVAKOutputView::ShowZoneTabs(bool show) {
    if (auto* frame = dynamic_cast<COutputChildFrame*>(GetParent())) {
        frame->ShowZoneTabBar(show);
    }
}

int CTERVAKOutputView::BeginPrinting(CCanvas& canvas, const CPrintInfo& info) {
    keptVisible = scroll.GetVisible();
    previewing = info.preview;
    if (previewing) {
        ShowZoneTabs(false);
    }
    if (items == nullptr || info.units.cx <= 0 || info.units.cy <= 0) {
        return 0;
    }
    layout.SetScale(info.widthMm / info.units.cx, info.heightMm / info.units.cy);
    layout.SetPaper(info.widthMm, info.heightMm);
    const CPagination printed = layout.LayoutPages(*items, canvas);
    printPage = CRect(CPoint{0, 0}, info.units);
    pagesAcross = std::max(1, printed.pageWidth / info.units.cx);
    const int pagesDown = printed.TotalHeight() / info.units.cy;
    return pagesAcross * std::max(1, pagesDown);
}

void CTERVAKOutputView::PrintPage(CCanvas& canvas, int page) {
    if (items == nullptr) {
        return;
    }
    const int across = (page - 1) % pagesAcross;
    const int down = (page - 1) / pagesAcross;
    const CRect visible(CPoint{across * printPage.Width(), down * printPage.Height()}, printPage.Size());
    for (const auto& item : *items) {
        item->Draw(canvas, visible);
    }
}

// Back on the screen's scale, paper and layout, where the user left it.
void CTERVAKOutputView::EndPrinting() {
    if (previewing && document.GetSectionCount() >= 2) {
        ShowZoneTabs(true);
    }
    previewing = false;
    layout.SetScale(kScreenMmPerUnit, kScreenMmPerUnit);
    layout.SetPaper(kDefaultPaperWidthMm, kDefaultPaperHeightMm);
    scroll.Reset(keptVisible.Size());
    scroll.MoveTo(keptVisible.TopLeft());
    LayoutPages();
}
