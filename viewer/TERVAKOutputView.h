// viewer/TERVAKOutputView.h: the view of the current section: its pages, scrolling, selection and
// the copy commands.
#pragma once

#include "ui/View.h"
#include "viewer/OutputScroll.h"
#include "viewer/PageLayout.h"
#include "viewer/TERVAKOutputDoc.h"

class CCanvas;

// Shows the current section's items as a strip of pages and scrolls over it by itself. A click
// selects the item under the pointer (the header too); the copy commands copy the selected item
// when it is not the header. The selection survives a section change and is forgotten when a
// file is read. Pagination measures text on `measuring`, the screen's metrics.
class CTERVAKOutputView : public CView, public IOutputView {
public:
    CTERVAKOutputView(CTERVAKOutputDoc& document, CCanvas& measuring);

    bool HasCustomPaint() const override { return true; }

    // The document's calls
    const IItemView& GetItemView() const override { return layout; }
    void OnInitialUpdate() override;
    void OnUpdate(std::uint32_t hint) override;
    // Lays the current section out again (after a font or printer change).
    void LayoutPages();
    CPageLayout& GetLayout() { return layout; }

    // Input: client size, scroll bars, keys, wheel, mouse
    void OnSize(CSize client);
    void OnScroll(ScrollBar bar, ScrollCode code, int thumbPosition);
    bool WantsKey(const CKeyEvent& key) const override;
    void OnKeyDown(const CKeyEvent& key) override;
    void OnMouseWheel(int delta);
    void OnLButtonDown(CPoint point, unsigned flags) override;
    void OnMouseMove(CPoint point, unsigned flags) override;
    // True while the pointer is over an item other than the header.
    bool ShowsHandCursor() const { return hover; }
    void OnPaint(CCanvas& canvas) override;

    CGraphicsItem* GetSelectedItem() const { return selected; }
    const COutputScroll& GetScroll() const { return scroll; }
    const CPagination& GetPagination() const { return pagination; }

private:
    void OnEditCopyAsText();
    void OnUpdateEditCopy(CCmdUI& cmdUi);
    void Moved(bool moved);

    CTERVAKOutputDoc& document;
    CCanvas& measuring;
    CPageLayout layout;
    COutputScroll scroll;
    CPagination pagination;
    CTERVAKOutputDoc::ItemList* items = nullptr; // the current section's, owned by the document
    CGraphicsItem* selected = nullptr;           // an item of the document, or null
    bool hover = false;
    CRect hoverRect; // [device units] the item rectangle the pointer is over
};
