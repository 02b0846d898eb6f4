// ui/CustomCtrl.h: the host of custom controls: pixel geometry, mouse input, painting on a canvas.
#pragma once

#include "ui/Image.h"
#include "ui/Static.h"

// A control that draws itself: it takes the place of a static control of its template
// (`SubclassDlgItem`), works in pixels of its client area, takes mouse input and paints on the
// canvas that the backend (or a test) hands to `PaintWindow`. Derived controls override the
// mouse handlers, `OnPaint` (calling `CStatic::OnPaint` first to get the bitmap), `GetCursorShape`
// to name the pointer's shape where it differs, and, when they want keys for themselves, `WantsKey`.
class CCustomCtrl : public CStatic {
public:
    explicit CCustomCtrl(StaticKind kind = StaticKind::Bitmap) : CStatic(kind) {}

    bool HasCustomPaint() const override { return true; }
    // It takes the mouse to change what it shows; one that only draws says so.
    bool MayChangeValue() const override { return true; }
    // The control's client size [px], for controls whose template gives no bitmap.
    void SetClientSize(CSize size);
};

// Copies a bitmap at its own size from the rectangle's top-left corner, cut to the rectangle:
// a bitmap larger than its rectangle loses its right and bottom edges, never stretched.
void CopyBitmap(CCanvas& canvas, const CImage& bitmap, const CRect& rect);

// Paints a window with a paint routine of its own on `canvas`, then marks it painted. A
// disabled window paints too: it shows itself as disabled.
void PaintWindow(CWnd& window, CCanvas& canvas);

// User mouse input at a point of the window's client area (MK_* flags): what a backend or a
// test driver calls. The window must be able to take input.
enum class MouseAction { LeftDown, LeftUp, LeftDoubleClick, RightDown, Move };
void UserMouse(CWnd& window, MouseAction action, CPoint point, unsigned flags = 0);
