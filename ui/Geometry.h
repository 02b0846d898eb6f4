// ui/Geometry.h: points, sizes and rectangles in device units (pixels) or dialog units.
#pragma once

#include <algorithm>

// Gives integer points, sizes and half-open rectangles as plain values that can be computed at
// compile time. A rectangle stores its edges rather than its size, so width and height are
// differences, and moving it shifts all four edges. The rectangle tests build on each other: Meets
// asks Intersect, which asks IsRectEmpty.
struct CPoint {
    int x = 0;
    int y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int x, int y) : x(x), y(y) {}
    constexpr CPoint operator+(CPoint o) const { return {x + o.x, y + o.y}; }
    constexpr CPoint operator-(CPoint o) const { return {x - o.x, y - o.y}; }
    friend constexpr bool operator==(CPoint, CPoint) = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;

    constexpr CSize() = default;
    constexpr CSize(int cx, int cy) : cx(cx), cy(cy) {}
    friend constexpr bool operator==(CSize, CSize) = default;
};

// A rectangle as left, top, right, bottom; right and bottom lie just outside it.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    // A corner (10, 20) with size 30 by 40 gives the edges 10, 20, 40, 60.
    constexpr CRect(CPoint topLeft, CSize size)
        : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    // Reversed edges count as empty too, which Intersect relies on.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(CPoint p) const {
        // With left 0 and right 10, x = 9 is inside and x = 10 is not, so rectangles side by side
        // never share a point.
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    constexpr CRect Offset(CPoint by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    // The common part; empty (all zero) when the two do not meet.
    constexpr CRect Intersect(const CRect& o) const {
        // Horizontal spans 0 to 10 and 5 to 20 give 5 to 10; spans 0 to 10 and 15 to 20 give left
        // 15 and right 10, which is empty.
        const CRect r(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                      std::min(bottom, o.bottom));
        return r.IsRectEmpty() ? CRect() : r;
    }
    // Rectangles that only touch along an edge do not meet.
    constexpr bool Meets(const CRect& o) const { return !Intersect(o).IsRectEmpty(); }

    friend constexpr bool operator==(const CRect&, const CRect&) = default;
};
