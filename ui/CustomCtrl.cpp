// ui/CustomCtrl.cpp: custom controls, painting and user mouse input.
#include "ui/CustomCtrl.h"

#include "ui/Canvas.h"

// Custom controls are sized, painted and given mouse input here, with PaintWindow and UserMouse
// passing each call on to the window's own handlers.
void CCustomCtrl::SetClientSize(CSize size) {
    MoveWindow(CRect(GetWindowRect().TopLeft(), size));
}

void CopyBitmap(CCanvas& canvas, const CImage& bitmap, const CRect& rect) {
    canvas.PushClip(rect);
    // Drawn at full size, so only the clip cuts it: a 100 x 50 bitmap in an 80 x 40 rectangle
    // shows its top left 80 x 40.
    canvas.DrawImage(bitmap, CRect(rect.TopLeft(), CSize(bitmap.width, bitmap.height)));
    canvas.PopClip();
}

void PaintWindow(CWnd& window, CCanvas& canvas) {
    window.OnPaint(canvas);
    // Comes after OnPaint, so a paint that throws does not mark the window as painted.
    window.Validate();
}

void UserMouse(CWnd& window, MouseAction action, CPoint point, unsigned flags) {
    window.RequireUserInput();
    switch (action) {
    case MouseAction::LeftDown:
        window.OnLButtonDown(point, flags | MK_LBUTTON);
        return;
    case MouseAction::LeftUp:
        window.OnLButtonUp(point, flags);
        return;
    case MouseAction::LeftDoubleClick:
        window.OnLButtonDblClk(point, flags | MK_LBUTTON);
        return;
    case MouseAction::RightDown:
        window.OnRButtonDown(point, flags | MK_RBUTTON);
        return;
    case MouseAction::Move:
        window.OnMouseMove(point, flags);
        return;
    }
}
