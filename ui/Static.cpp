// ui/Static.cpp: static controls.
#include "ui/Static.h"

#include "ui/Canvas.h"

ControlKind CStatic::GetKind() const {
    switch (kind) {
    case StaticKind::Text:
        return ControlKind::Static;
    case StaticKind::Icon:
        return ControlKind::Icon;
    case StaticKind::Bitmap:
        return ControlKind::Bitmap;
    case StaticKind::Frame:
        return ControlKind::Frame;
    }
    return ControlKind::Static;
}

void CStatic::SetBitmap(const CImage& bitmap) {
    image = bitmap;
    const CRect r = GetWindowRect();
    MoveWindow(CRect(r.TopLeft(), CSize(bitmap.width, bitmap.height)));
    Changed(WndAspect::Image);
    Invalidate();
}

void CStatic::SetIcon(const CImage& icon) {
    image = icon;
    Changed(WndAspect::Image);
    Invalidate();
}

void CStatic::OnPaint(CCanvas& canvas) {
    if (!image.IsEmpty()) {
        canvas.DrawImage(image, CRect(CPoint(), CSize(image.width, image.height)));
    }
}

void CStatic::TakeOver(CWnd& placeholder) {
    CWnd::TakeOver(placeholder);
    if (auto* other = dynamic_cast<CStatic*>(&placeholder)) {
        kind = other->kind;
        image = other->image;
    }
}
