// viewer/TERVAKOutputView.h: the view of the current section: its pages, scrolling, selection and
// the copy commands.
#pragma once

#include "ui/Printable.h"
#include "ui/View.h"
#include "viewer/OutputScroll.h"
#include "viewer/PageLayout.h"
#include "viewer/TERVAKOutputDoc.h"
#include "viewer/ViewerServices.h"

// Shows the current section's items as a strip of pages and scrolls over it by itself. A click
// selects the item under the pointer (the header too); the copy commands copy the selected item
// when it is not the header. The selection survives a section change and is forgotten when a
// file is read. Pagination measures text on the services' screen metrics; a picture copy is
// drawn by their vector pictures; the pages go to their printer.
class CTERVAKOutputView : public CView, public IOutputView, public IPrintable {
public:
    CTERVAKOutputView(CTERVAKOutputDoc& document, const CViewerServices& services);

    bool HasCustomPaint() const override { return true; }
    bool HasScrollBars() const override { return true; }

    // The document's calls
    const IItemView& GetItemView() const override { return layout; }
    void OnInitialUpdate() override;
    void OnUpdate(std::uint32_t hint) override;
    // Lays the current section out again (after a font or printer change).
    void LayoutPages();
    CPageLayout& GetLayout() { return layout; }
    // The current printer's printable area as the paper; the default paper, and no printing,
    // without a printer.
    void UpdatePaperSize();
    bool IsPrinterAvailable() const { return printerAvailable; }

    // Input: client size, scroll bars, keys, wheel, mouse
    void OnSize(CSize client) override;
    void OnScroll(ScrollBar bar, ScrollCode code, int thumbPosition) override;
    bool WantsKey(const CKeyEvent& key) const override;
    void OnKeyDown(const CKeyEvent& key) override;
    void OnMouseWheel(int delta) override;
    void OnLButtonDown(CPoint point, unsigned flags) override;
    void OnMouseMove(CPoint point, unsigned flags) override;
    // The pointing hand while the pointer is over an item other than the header.
    std::string_view GetCursorShape(CPoint point) const override;
    void OnPaint(CCanvas& canvas) override;

    // Printing and preview (TERVAKOutputViewPrinting.cpp): page n is the strip's n-th page as
    // the screen shows it, drawn at the screen's scale. The preview hides the zone tabs while it
    // is open.
    int GetUnitsPerInch() const override { return kScreenUnitsPerInch; }
    int BeginPrinting(CCanvas& canvas, const CPrintInfo& info) override;
    void PrintPage(CCanvas& canvas, int page) override;
    void EndPrinting() override;

    CGraphicsItem* GetSelectedItem() const { return selected; }
    const COutputScroll& GetScroll() const { return scroll; }
    const CPagination& GetPagination() const { return pagination; }

private:
    void OnEditCopy();
    void OnEditCopyAsText();
    void OnUpdateEditCopy(CCmdUI& cmdUi);
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnUpdateFilePrint(CCmdUI& cmdUi);
    void Moved(bool moved);
    CRect ShownPartAt(const CGraphicsItem& item, CPoint onStrip) const;
    // The scroll bars from the ranges and the visible rectangle.
    void UpdateScrollBars();
    // The frame's zone tabs shown or hidden, while the view sits in the viewer's frame.
    void ShowZoneTabs(bool show);

    CTERVAKOutputDoc& document;
    CViewerServices services;
    CPageLayout layout;
    COutputScroll scroll;
    CPagination pagination;
    CTERVAKOutputDoc::ItemList* items = nullptr; // the current section's, owned by the document
    CGraphicsItem* selected = nullptr;           // an item of the document, or null
    bool hover = false;
    bool printerAvailable = false;
    double paperWidth = kDefaultPaperWidthMm;   // [mm]
    double paperHeight = kDefaultPaperHeightMm; // [mm]
    CRect keptVisible;                          // the screen's visible rectangle, kept across a print run
    CRect hoverRect;                            // [device units] the item part the pointer is over
    CSize client;                               // [device units] the client area's size
};
