// viewer/TERVAKOutputViewPrinting.cpp: the paper, printing and previewing the current section.
#include "viewer/TERVAKOutputView.h"

#include "ui/PrinterService.h"
#include "viewer/OutputChildFrame.h"
#include "viewer/ViewerMenu.h"

#include <algorithm>

void CTERVAKOutputView::UpdatePaperSize() {
    paperWidth = kDefaultPaperWidthMm;
    paperHeight = kDefaultPaperHeightMm;
    printerAvailable = services.printer.HasPrinter();
    if (printerAvailable) {
        if (const std::optional<CPaperSize> area = services.printer.GetPrintableArea()) {
            paperWidth = area->widthMm;
            paperHeight = area->heightMm;
        }
    }
    layout.SetPaper(paperWidth, paperHeight);
}

void CTERVAKOutputView::OnUpdateFilePrint(CCmdUI& cmdUi) {
    cmdUi.Enable(printerAvailable);
}

// The printer may have changed since the last look: its paper is read again first.
void CTERVAKOutputView::OnFilePrint() {
    UpdatePaperSize();
    LayoutPages();
    services.printer.Print(*this, document.GetTitle());
}

// The tab bar stays hidden for as long as the preview is open, however often it repaints.
void CTERVAKOutputView::OnFilePrintPreview() {
    UpdatePaperSize();
    LayoutPages();
    ShowZoneTabs(false);
    services.printer.Preview(*this, document.GetTitle());
    ShowZoneTabs(document.GetSectionCount() >= 2);
}

void CTERVAKOutputView::ShowZoneTabs(bool show) {
    if (auto* frame = dynamic_cast<COutputChildFrame*>(GetParent())) {
        frame->ShowZoneTabBar(show);
    }
}

int CTERVAKOutputView::BeginPrinting(CCanvas& canvas, const CPrintInfo& info) {
    keptVisible = scroll.GetVisible();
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

// Back on the screen's scale, the printer's paper and the layout where the user left it.
void CTERVAKOutputView::EndPrinting() {
    layout.SetScale(kScreenMmPerUnit, kScreenMmPerUnit);
    layout.SetPaper(paperWidth, paperHeight);
    scroll.Reset(keptVisible.Size());
    scroll.MoveTo(keptVisible.TopLeft());
    LayoutPages();
}
