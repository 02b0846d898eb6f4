// viewer/TERVAKOutputView.cpp: pagination, scrolling, drawing, selection and copying of the view.
#include "viewer/TERVAKOutputView.h"

#include "app/CommandIds.h"
#include "results/Header.h"
#include "ui/UiContext.h"
#include "viewer/ViewerMenu.h"

CTERVAKOutputView::CTERVAKOutputView(CTERVAKOutputDoc& document, CCanvas& measuring,
                                     const IVectorPicture& pictures)
    : document(document), measuring(measuring), pictures(pictures) {
    OnCommand(kCmdCopy, &CTERVAKOutputView::OnEditCopy);
    OnUpdateCommand(kCmdCopy, &CTERVAKOutputView::OnUpdateEditCopy);
    OnCommand(kCmdCopyAsText, &CTERVAKOutputView::OnEditCopyAsText);
    OnUpdateCommand(kCmdCopyAsText, &CTERVAKOutputView::OnUpdateEditCopy);
}

void CTERVAKOutputView::OnInitialUpdate() {
    selected = nullptr;
    hover = false;
    items = document.GetSectionList();
    scroll.Reset(GetClientRect().Size());
    if (items != nullptr && !items->empty()) {
        OnUpdate(0);
    }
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
    pagination = layout.LayoutPages(*items, measuring);
    scroll.SetStrip(pagination.pageWidth, pagination.TotalHeight());
    Invalidate();
}

void CTERVAKOutputView::OnSize(CSize client) {
    scroll.Resize(client);
}

void CTERVAKOutputView::Moved(bool moved) {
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
        selected->CopyAsMetafile(Ui().Clipboard(), pictures);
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
