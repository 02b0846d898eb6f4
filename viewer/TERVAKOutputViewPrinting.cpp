// viewer/TERVAKOutputViewPrinting.cpp: the paper, printing and previewing the current section.
#include "viewer/TERVAKOutputView.h"

#include "ui/PrinterService.h"
#include "viewer/OutputChildFrame.h"
#include "viewer/ViewerMenu.h"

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
    services.printer.Print(*this, document.GetPathName());
}

// The tab bar stays hidden for as long as the preview is open, however often it repaints.
void CTERVAKOutputView::OnFilePrintPreview() {
    UpdatePaperSize();
    LayoutPages();
    ShowZoneTabs(false);
    services.printer.Preview(*this, document.GetPathName());
    ShowZoneTabs(document.GetSectionCount() >= 2);
}

void CTERVAKOutputView::ShowZoneTabs(bool show) {
    if (auto* frame = dynamic_cast<COutputChildFrame*>(GetParent())) {
        frame->ShowZoneTabBar(show);
    }
}

// The pages are the screen's: a print draws them scaled to its device. Only a paper chosen in
// the print dialog lays them out again, for the print and the screen alike.
int CTERVAKOutputView::BeginPrinting(CCanvas&, const CPrintInfo& info) {
    keptVisible = scroll.GetVisible();
    if (items == nullptr || info.units.cx <= 0 || info.units.cy <= 0) {
        return 0;
    }
    if (!layout.HasPaper(info.widthMm, info.heightMm)) {
        layout.SetPaper(info.widthMm, info.heightMm);
        LayoutPages();
    }
    return pagination.pageCount;
}

void CTERVAKOutputView::PrintPage(CCanvas& canvas, int page) {
    if (items == nullptr) {
        return;
    }
    const CRect visible(0, (page - 1) * pagination.pageHeight, pagination.pageWidth, page * pagination.pageHeight);
    DrawPages(*items, pagination, canvas, visible);
}

// Back on the printer's paper and where the user left the screen.
void CTERVAKOutputView::EndPrinting() {
    if (!layout.HasPaper(paperWidth, paperHeight)) {
        layout.SetPaper(paperWidth, paperHeight);
        LayoutPages();
    }
    scroll.Reset(keptVisible.Size());
    scroll.MoveTo(keptVisible.TopLeft());
    UpdateScrollBars();
    Invalidate();
}
