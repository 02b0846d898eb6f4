// pages/PictureCtrl.h: a diagram of bitmaps: a base picture with overlays switched on and off, or an alternative.
#pragma once

#include "ui/CustomCtrl.h"

#include <span>
#include <vector>

// A small picture over the base picture, at its top-left corner [px].
struct CPictureOverlay {
    CImage bitmap;
    CPoint position;
};

// In its normal state the control shows the base picture and, over it in index order, the
// overlays that are switched on; in the other state the alternative picture alone. It is bound
// once for the life of its page: a second `Init` changes nothing.
class CPictureCtrl : public CCustomCtrl {
public:
    // Binds the control to the owner's control `controlId` with its pictures; every overlay off.
    void Init(CWnd& owner, int controlId, const CImage& base, const CImage& alternative,
              std::span<const CPictureOverlay> overlays);
    bool IsBound() const { return base.resourceId != 0; }
    // One flag per overlay, exactly as many as were bound (std::logic_error otherwise); the
    // control is painted again before this returns.
    void SetVisible(std::span<const int> flags);
    // 1: base picture and overlays; 0: the alternative picture alone. Set by the owner page.
    void SetNormalState(int state) { normalState = state; }
    int GetNormalState() const { return normalState; }

    // The bitmap whole, at its own size, with its top-left corner at (x, y).
    static void DrawBitmap(CCanvas& canvas, const CImage& bitmap, int x, int y);
    void OnPaint(CCanvas& canvas) override;
    // It only shows the page's state.
    bool MayChangeValue() const override { return false; }

private:
    CImage base;
    CImage alternative;
    std::vector<CPictureOverlay> overlays;
    std::vector<int> visible;
    int normalState = 1;
};
