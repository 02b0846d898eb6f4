// pages/HorizonCtrl.cpp: the horizon grid: its cells' shapes, toggling by click, drag and row, painting.
#include "pages/HorizonCtrl.h"

#include "pages/InputPropPage.h"
#include "ui/Canvas.h"

namespace {

// The top edge of each column's cell in row 0 at its left and right side [px]; the row bends
// like the horizon seen in perspective, highest in the middle. Row r lies 10 r pixels higher.
constexpr std::array<int, CHorizonCtrl::kColumns> kTopLeft{154, 147, 142, 136, 132, 127, 124, 121, 119, 118,
                                                           117, 117, 118, 120, 123, 126, 131, 137, 143, 151};
constexpr std::array<int, CHorizonCtrl::kColumns> kTopRight{149, 143, 137, 132, 128, 125, 122, 119, 118, 117,
                                                            117, 118, 119, 122, 126, 130, 135, 142, 149, 158};
constexpr int kFirstLeft = 24;   // [px], column 0's left side
constexpr int kColumnPitch = 10; // [px]
constexpr int kCellWidth = 8;    // [px]
constexpr int kCellHeight = 8;   // [px]
constexpr int kRowPitch = 10;    // [px]

} // namespace

std::array<CPoint, 4> CHorizonCtrl::CellCorners(int k) {
    const int row = k / kColumns;
    const auto column = static_cast<std::size_t>(k % kColumns);
    const int left = kFirstLeft + kColumnPitch * static_cast<int>(column);
    const int topLeft = kTopLeft[column] - kRowPitch * row;
    const int topRight = kTopRight[column] - kRowPitch * row;
    return {{{left, topLeft},
             {left, topLeft + kCellHeight},
             {left + kCellWidth, topRight + kCellHeight},
             {left + kCellWidth, topRight}}};
}

CRect CHorizonCtrl::CellHitRect(int k) {
    const std::array<CPoint, 4> corners = CellCorners(k);
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

int CHorizonCtrl::FindCell(CPoint point) {
    for (int k = 0; k < kCells; ++k) {
        if (CellHitRect(k).PtInRect(point)) {
            return k;
        }
    }
    return -1;
}

void CHorizonCtrl::Init(int controlId, CInputPropPage& newOwner, const CCells& source) {
    owner = &newOwner;
    if (subclassed == 0) {
        SubclassDlgItem(controlId, newOwner);
        subclassed = 1;
    }
    pressed.fill(0);
    cells = source;
    lastToggled = -1;
    Invalidate();
}

void CHorizonCtrl::Invert(int k) {
    std::int32_t& cell = cells[static_cast<std::size_t>(k)];
    cell = cell != 0 ? 0 : 1;
}

void CHorizonCtrl::Changed() {
    Invalidate();
    owner->OnCtrlChanged();
}

// A press on a cell toggles it at once, also the cell toggled last: two clicks restore it.
void CHorizonCtrl::OnLButtonDown(CPoint point, unsigned) {
    for (std::size_t i = 0; i < kButtonRects.size(); ++i) {
        if (kButtonRects[i].PtInRect(point)) {
            pressed[i] = 1;
            Invalidate();
            return;
        }
    }
    if (const int k = FindCell(point); k >= 0) {
        lastToggled = k;
        Invert(k);
        Changed();
    }
}

void CHorizonCtrl::OnLButtonUp(CPoint point, unsigned) {
    for (std::size_t i = 0; i < kButtonRects.size(); ++i) {
        if (kButtonRects[i].PtInRect(point) && pressed[i] != 0) {
            const int first = static_cast<int>(i) * kColumns;
            for (int k = first; k < first + kColumns; ++k) {
                Invert(k);
            }
            owner->OnCtrlChanged();
        }
        if (pressed[i] != 0) {
            pressed[i] = 0;
            Invalidate();
        }
    }
}

// A drag toggles each cell it enters once; coming back to a cell after another toggles it again.
void CHorizonCtrl::OnMouseMove(CPoint point, unsigned flags) {
    if ((flags & MK_LBUTTON) == 0) {
        return;
    }
    const int k = FindCell(point);
    if (k < 0 || k == lastToggled) {
        return;
    }
    lastToggled = k;
    Invert(k);
    Changed();
}

// Disabled, the set cells still show what the facade holds, in grey, and no button shows pressed.
void CHorizonCtrl::OnPaint(CCanvas& canvas) {
    CStatic::OnPaint(canvas);
    const bool enabled = IsWindowEnabled();
    for (std::size_t i = 0; i < kButtonRects.size(); ++i) {
        if (enabled && pressed[i] != 0) {
            CopyBitmap(canvas, CImage{kPressedButtonIds[i], kButtonSize.cx, kButtonSize.cy}, kButtonRects[i]);
        }
    }
    canvas.SelectPen(CPen{PenStyle::None});
    canvas.SelectBrush(CBrush{BrushStyle::Solid, enabled ? kSetColour : kDisabledSetColour});
    for (int k = 0; k < kCells; ++k) {
        if (cells[static_cast<std::size_t>(k)] != 0) {
            canvas.DrawPolygon(CellCorners(k));
        }
    }
}
