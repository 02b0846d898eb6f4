// viewer/TERVAKOutputView.cpp: pagination, scrolling, drawing, selection and copying of the view.
#include "viewer/TERVAKOutputView.h"

#include "results/Header.h"
#include "shell/CommandIds.h"
#include "ui/CursorShape.h"
#include "ui/UiContext.h"
#include "viewer/ViewerMenu.h"

#include <algorithm>

namespace {

// The screen shows each page as a sheet of paper on a grey desk, with a gap between sheets. The
// sheets are drawn inside the pages' rectangles, within their margins, so that the pages keep
// the places the pagination and the printer give them.
constexpr int kSheetGap = 16; // [device units] between two sheets
constexpr COLORREF kDesk = RGB(160, 160, 160);
constexpr COLORREF kSheet = RGB(255, 255, 255);
constexpr COLORREF kSheetEdge = RGB(90, 90, 90);

void DrawSheets(CCanvas& canvas, const CPagination& pages, const CRect& visible) {
    canvas.FillRect(CRect(CPoint{0, 0}, visible.Size()), kDesk);
    if (pages.pageHeight <= 0) {
        return;
    }
    const int first = std::max(0, visible.top / pages.pageHeight);
    const int last = std::min(pages.pageCount - 1, visible.bottom / pages.pageHeight);
    for (int page = first; page <= last; ++page) {
        const int top = page * pages.pageHeight - visible.top;
        const CRect sheet(kSheetGap / 2 - visible.left, top + kSheetGap / 2,
                          pages.pageWidth - kSheetGap / 2 - visible.left, top + pages.pageHeight - kSheetGap / 2);
        canvas.FillRect(sheet, kSheet);
        canvas.FrameRect(sheet, kSheetEdge);
    }
}

} // namespace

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
    scroll.SetPages(pagination.pageWidth, pagination.pageHeight, pagination.pageCount);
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

// What of `item` shows at `onStrip` (strip coordinates): the header's whole rectangle, or of any
// other item that part of it in its page's band (one cut at its page's foot is not hit below it);
// an empty rectangle where it shows nothing there.
CRect CTERVAKOutputView::ShownPartAt(const CGraphicsItem& item, CPoint onStrip) const {
    const bool header = items != nullptr && !items->empty() && items->front().get() == &item;
    if (header) {
        return item.GetRect().PtInRect(onStrip) ? item.GetRect() : CRect();
    }
    for (const CRect& part : item.GetParts()) {
        const CRect shown = pagination.Shown(part);
        if (shown.PtInRect(onStrip)) {
            return shown;
        }
    }
    return {};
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
    const CPoint onStrip = point + scroll.GetVisible().TopLeft();
    for (auto item = items->rbegin(); item != items->rend(); ++item) {
        if (!ShownPartAt(**item, onStrip).IsRectEmpty() && (*item)->HitTest(point, scroll.GetVisible())) {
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
        const CRect shown = ShownPartAt(*item, onStrip);
        if (dynamic_cast<const CHeader*>(item.get()) == nullptr && !shown.IsRectEmpty()) {
            hover = true;
            hoverRect = shown;
            return;
        }
    }
}

std::string_view CTERVAKOutputView::GetCursorShape(CPoint) const {
    return hover ? kPointingHandCursor : kArrowCursor;
}

void CTERVAKOutputView::OnPaint(CCanvas& canvas) {
    DrawSheets(canvas, pagination, scroll.GetVisible());
    if (items != nullptr) {
        DrawPages(*items, pagination, canvas, scroll.GetVisible());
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
