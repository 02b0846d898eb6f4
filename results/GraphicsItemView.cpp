// results/GraphicsItemView.cpp: the viewer half of the item base: selection, hit test and copy.
#include "results/GraphicsItem.h"

#include "results/ItemView.h"
#include "ui/Clipboard.h"
#include "ui/VectorPicture.h"

#include <stdexcept>

// An item without a layout of its own takes no room: the next one follows where it began.
int CGraphicsItem::Layout(CPoint topLeft, int, CCanvas&) {
    rect = CRect(topLeft, CSize());
    return topLeft.y;
}

void CGraphicsItem::Draw(CCanvas&, const CRect&) {}

bool CGraphicsItem::HitTest(CPoint point, const CRect& visible) {
    selected = rect.PtInRect(point + visible.TopLeft());
    return selected;
}

bool CGraphicsItem::CopyAsText(IClipboard& clipboard) const {
    return clipboard.SetText(GetText());
}

bool CGraphicsItem::CopyAsMetafile(IClipboard& clipboard, const IVectorPicture& pictures) {
    const std::string svg = pictures.DrawSvg(CopySize(), [this](CCanvas& canvas) { DrawCopy(canvas); });
    return clipboard.SetData({{CF_ENHMETAFILE, svg}});
}

const IItemView& CGraphicsItem::View() const {
    if (view == nullptr) {
        throw std::logic_error("a result item laid out without a view");
    }
    return scaled.GetScale() == 1 && scaled.GetTitleScale() == 1 ? *view : scaled;
}

bool CGraphicsItem::ShowsSelection(const CCanvas& canvas) const {
    return selected && canvas.GetDevice() == CanvasDevice::Screen;
}
