// ui/Static.cpp: static controls.
#include "ui/Static.h"

#include "ui/Canvas.h"

// Shows one image, which OnPaint draws at the top left corner in its own size. SetBitmap also
// resizes the window to the image, keeping its position, while SetIcon leaves the size as it is.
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
    TakeMembers(*this, placeholder, &CStatic::kind, &CStatic::image);
}
