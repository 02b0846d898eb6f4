// pages/PictureCtrl.cpp: the picture control: binding once, switching overlays, painting.
#include "pages/PictureCtrl.h"

#include "ui/Canvas.h"

#include <stdexcept>

void CPictureCtrl::Init(CWnd& owner, int controlId, const CImage& newBase, const CImage& newAlternative,
                        std::span<const CPictureOverlay> newOverlays) {
    // A base picture with a resource id other than 0 marks the control as bound, so Init has to be
    // given such a picture for the guard to work.
    if (IsBound()) {
        return;
    }
    SubclassDlgItem(controlId, owner);
    base = newBase;
    alternative = newAlternative;
    overlays.assign(newOverlays.begin(), newOverlays.end());
    // One flag per overlay, in the same order; OnPaint uses one index for both lists.
    visible.assign(overlays.size(), 0);
    normalState = 1;
}

void CPictureCtrl::SetVisible(std::span<const int> flags) {
    // Checked before anything is stored: three flags for four overlays throw and leave the old
    // ones in force, where a shorter list would make OnPaint read past its end.
    if (flags.size() != visible.size()) {
        throw std::logic_error("the picture control has " + std::to_string(visible.size()) + " overlays, not " +
                               std::to_string(flags.size()));
    }
    visible.assign(flags.begin(), flags.end());
    Invalidate();
    UpdateWindow();
}

void CPictureCtrl::DrawBitmap(CCanvas& canvas, const CImage& bitmap, int x, int y) {
    canvas.DrawImage(bitmap, CRect(CPoint(x, y), CSize(bitmap.width, bitmap.height)));
}

// The whole control is painted here; the static's own bitmap is not drawn.
void CPictureCtrl::OnPaint(CCanvas& canvas) {
    if (normalState == 0) {
        DrawBitmap(canvas, alternative, 0, 0);
        return;
    }
    // The base comes first, since it would otherwise cover the overlays.
    DrawBitmap(canvas, base, 0, 0);
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        if (visible[i] != 0) {
            DrawBitmap(canvas, overlays[i].bitmap, overlays[i].position.x, overlays[i].position.y);
        }
    }
}
