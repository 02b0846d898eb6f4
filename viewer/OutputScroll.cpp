// viewer/OutputScroll.cpp: scroll ranges and moves of the visible rectangle.
#include "viewer/OutputScroll.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// The move `wanted` from `origin`, kept so that the visible span [origin, origin + extent) stays
// within [0, limit).
int Bounded(int wanted, int origin, int extent, int limit) {
    // Backwards, the move is at most the origin itself: from 30, a wanted -100 becomes -30.
    if (wanted < 0) {
        return std::max(wanted, -origin);
    }
    // Forwards, the move is at most what remains: with limit 1000, extent 300 and origin 650, a
    // wanted 300 becomes 50. The outer max matters when the strip is shorter than the view: the
    // remainder is then negative and would turn the move backwards.
    return std::max(0, std::min(wanted, limit - extent - origin));
}

CRect Shifted(const CRect& rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

} // namespace

void COutputScroll::SetPages(int width, int height, int count) {
    CPoint origin = visible.TopLeft();
    // Before the first pagination the page height is 0: there is no page to hold on to, and the
    // division below would fail.
    if (pageHeight > 0 && height > 0 && origin.y > 0) {
        const std::int64_t page = origin.y / pageHeight;
        // The offset within the page is scaled to the new height. From 1000 to 1500, an origin of
        // 2250 is page 2 and 250 down, which becomes 375, so the new origin is 3375. The product
        // is taken in 64 bits, as it can pass 32, and the sum is capped before it is cast back.
        const std::int64_t down = std::int64_t{origin.y % pageHeight} * height / pageHeight;
        origin.y = static_cast<int>(std::min<std::int64_t>(page * height + down, INT_MAX));
    }
    pageWidth = width;
    pageHeight = height;
    totalHeight = height * count;
    // Must come before the clamp, which uses the new maxima.
    UpdateRanges();
    visible = CRect(CPoint{std::clamp(origin.x, 0, maxX), std::clamp(origin.y, 0, maxY)}, visible.Size());
}

void COutputScroll::UpdateRanges() {
    // Never below 0, even when the view is larger than the strip; std::clamp needs an upper bound
    // no lower than its 0.
    maxX = std::max(0, pageWidth - visible.Width());
    maxY = std::max(0, totalHeight - visible.Height());
}

void COutputScroll::Resize(CSize client) {
    CPoint origin = visible.TopLeft();
    origin.x = std::max(0, origin.x - std::max(0, origin.x + client.cx - pageWidth));
    // The inner max is the overshoot past the strip's end: origin 700 and height 400 on a strip of
    // 1000 pass it by 100, so the origin goes back to 600. The outer max stops at 0 when the strip
    // is shorter than the view.
    origin.y = std::max(0, origin.y - std::max(0, origin.y + client.cy - totalHeight));
    visible = CRect(origin, client);
    // Comes after the new rectangle is set, since the ranges depend on its size.
    UpdateRanges();
}

void COutputScroll::Reset(CSize client) {
    visible = CRect(CPoint{0, 0}, client);
    UpdateRanges();
}

// The origin is taken as given, with no clamp to the maxima.
void COutputScroll::MoveTo(CPoint origin) {
    visible = CRect(origin, visible.Size());
}

int COutputScroll::Distance(ScrollBar bar, ScrollCode code, int thumbPosition) const {
    const bool across = bar == ScrollBar::Horizontal;
    const int origin = across ? visible.left : visible.top;
    const int extent = across ? visible.Width() : visible.Height();
    const int limit = across ? pageWidth : totalHeight;
    switch (code) {
    case ScrollCode::LineUp:
        // Integer division: an extent of 800 gives a line of 100, one below 8 gives no move.
        return Bounded(-(extent / 8), origin, extent, limit);
    case ScrollCode::LineDown:
        return Bounded(extent / 8, origin, extent, limit);
    case ScrollCode::PageUp:
        return Bounded(-extent, origin, extent, limit);
    case ScrollCode::PageDown:
        return Bounded(extent, origin, extent, limit);
    case ScrollCode::ThumbPosition:
        // The thumb gives an absolute position, so the origin is taken off: 500 with the origin at
        // 350 moves 150.
        return thumbPosition - origin;
    // Dragging alone moves nothing; the rectangle follows at ThumbPosition.
    case ScrollCode::ThumbTrack:
    case ScrollCode::Top:
    case ScrollCode::Bottom:
    case ScrollCode::EndScroll:
        return 0;
    }
    return 0;
}

bool COutputScroll::Scroll(ScrollBar bar, ScrollCode code, int thumbPosition) {
    const bool across = bar == ScrollBar::Horizontal;
    if ((across ? maxX : maxY) == 0) {
        return false;
    }
    const int distance = Distance(bar, code, thumbPosition);
    if (distance == 0) {
        return false;
    }
    visible = Shifted(visible, across ? distance : 0, across ? 0 : distance);
    return true;
}

bool COutputScroll::OnKey(Key key) {
    switch (key) {
    case Key::PageUp:
        return Scroll(ScrollBar::Vertical, ScrollCode::PageUp);
    case Key::PageDown:
        return Scroll(ScrollBar::Vertical, ScrollCode::PageDown);
    case Key::Home:
        return Scroll(ScrollBar::Horizontal, ScrollCode::PageUp);
    case Key::End:
        return Scroll(ScrollBar::Horizontal, ScrollCode::PageDown);
    case Key::Left:
        return Scroll(ScrollBar::Horizontal, ScrollCode::LineUp);
    case Key::Right:
        return Scroll(ScrollBar::Horizontal, ScrollCode::LineDown);
    case Key::Up:
        return Scroll(ScrollBar::Vertical, ScrollCode::LineUp);
    case Key::Down:
        return Scroll(ScrollBar::Vertical, ScrollCode::LineDown);
    default:
        return false;
    }
}

bool COutputScroll::OnWheel(int delta) {
    // Clamping the target, not the delta, shortens the last notch: from 50, a delta of 120 aims at
    // -70 and stops at 0. At the edge the top stays the same and the result is false.
    const int top = std::clamp(visible.top - delta, 0, maxY);
    if (top == visible.top) {
        return false;
    }
    visible = Shifted(visible, 0, top - visible.top);
    return true;
}
