// viewer/TERVAKOutputView.cpp: pagination, scrolling, drawing, selection and copying of the view.
#include "viewer/TERVAKOutputView.h"

#include "app/CommandIds.h"
#include "results/Header.h"
#include "ui/CursorShape.h"
#include "ui/UiContext.h"
#include "viewer/ViewerMenu.h"

CTERVAKOutputView::CTERVAKOutputView(CTERVAKOutputDoc& document, const CViewerServices& services)
    : document(document), services(services) {
    OnCommand(kCmdCopy, &CTERVAKOutputView::OnEditCopy);
    OnUpdateCommand(kCmdCopy, &CTERVAKOutputView::OnUpdateEditCopy);
    OnCommand(kCmdCopyAsText, &CTERVAKOutputView::OnEditCopyAsText);
    OnUpdateCommand(kCmdCopyAsText, &CTERVAKOutputView::OnUpdateEditCopy);
    OnCommand(kCmdFilePrint, &CTERVAKOutputView::OnFilePrint);
    OnUpdateCommand(kCmdFilePrint, &CTERVAKOutputView::OnUpdateFilePrint);
    OnCommand(kCmdFilePrintPreview, &CTERVAKOutputView::OnFilePrintPreview);
    OnUpdateCommand(kCmdFilePrintPreview, &CTERVAKOutputView::OnUpdateFilePrint);
    UpdatePaperSize();
}

void CTERVAKOutputView::OnInitialUpdate() {
    selected = nullptr;
    hover = false;
    items = document.GetSectionList();
    scroll.Reset(client);
    if (items != nullptr && !items->empty()) {
        OnUpdate(0);
        return;
    }
    UpdateScrollBars();
}

void CTERVAKOutputView::OnUpdate(std::uint32_t hint) {
    if (hint == kSectionChangedHint) {
        CRect visible = scroll.GetVisible();
        items = document.GetSectionList(&visible);
        scroll.MoveTo(visible.TopLeft());
    }
    LayoutPages();
}

void CTERVAKOutputView::LayoutPages() {
    if (items == nullptr) {
        return;
    }
    pagination = layout.LayoutPages(*items, services.measuring);
    scroll.SetStrip(pagination.pageWidth, pagination.TotalHeight());
    UpdateScrollBars();
    Invalidate();
}

void CTERVAKOutputView::UpdateScrollBars() {
    const CRect& visible = scroll.GetVisible();
    SetScrollBar(ScrollBar::Horizontal, {scroll.GetMaxX(), visible.left, visible.Width()});
    SetScrollBar(ScrollBar::Vertical, {scroll.GetMaxY(), visible.top, visible.Height()});
}

void CTERVAKOutputView::OnSize(CSize size) {
    client = size;
    scroll.Resize(client);
    UpdateScrollBars();
}

// A move puts the bars' positions at the new origin and repaints.
void CTERVAKOutputView::Moved(bool moved) {
    UpdateScrollBars();
    if (moved) {
        Invalidate();
    }
}

void CTERVAKOutputView::OnScroll(ScrollBar bar, ScrollCode code, int thumbPosition) {
    Moved(scroll.Scroll(bar, code, thumbPosition));
}

bool CTERVAKOutputView::WantsKey(const CKeyEvent& key) const {
    switch (key.key) {
    case Key::PageUp:
    case Key::PageDown:
    case Key::Home:
    case Key::End:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
        return true;
    default:
        return false;
    }
}

void CTERVAKOutputView::OnKeyDown(const CKeyEvent& key) {
    if (!WantsKey(key)) {
        CView::OnKeyDown(key);
        return;
    }
    Moved(scroll.OnKey(key.key));
}

void CTERVAKOutputView::OnMouseWheel(int delta) {
    Moved(scroll.OnWheel(delta));
}

// From the last item back, so that the header, drawn first, is hit last.
void CTERVAKOutputView::OnLButtonDown(CPoint point, unsigned) {
    if (items == nullptr) {
        return;
    }
    if (selected != nullptr) {
        selected->Deselect();
        selected = nullptr;
    }
    for (auto item = items->rbegin(); item != items->rend(); ++item) {
        if ((*item)->HitTest(point, scroll.GetVisible())) {
            selected = item->get();
            break;
        }
    }
    Invalidate();
}

void CTERVAKOutputView::OnMouseMove(CPoint point, unsigned) {
    if (items == nullptr) {
        return;
    }
    const CPoint onStrip = point + scroll.GetVisible().TopLeft();
    if (hover && hoverRect.PtInRect(onStrip)) {
        return;
    }
    hover = false;
    for (const auto& item : *items) {
        if (dynamic_cast<const CHeader*>(item.get()) == nullptr && item->GetRect().PtInRect(onStrip)) {
            hover = true;
            hoverRect = item->GetRect();
            return;
        }
    }
}

std::string_view CTERVAKOutputView::GetCursorShape(CPoint) const {
    return hover ? kPointingHandCursor : kArrowCursor;
}

void CTERVAKOutputView::OnPaint(CCanvas& canvas) {
    if (items == nullptr) {
        return;
    }
    for (const auto& item : *items) {
        item->Draw(canvas, scroll.GetVisible());
    }
}

void CTERVAKOutputView::OnEditCopy() {
    if (selected != nullptr) {
        selected->CopyAsMetafile(Ui().Clipboard(), services.pictures);
    }
}

void CTERVAKOutputView::OnEditCopyAsText() {
    if (selected != nullptr) {
        selected->CopyAsText(Ui().Clipboard());
    }
}

void CTERVAKOutputView::OnUpdateEditCopy(CCmdUI& cmdUi) {
    cmdUi.Enable(selected != nullptr && selected->GetItemKind() != 0);
}
