// viewer/OutputScroll.h: which part of the page strip the view shows, and how it scrolls.
#pragma once

#include "ui/Geometry.h"
#include "ui/Keys.h"
#include "ui/Notification.h"
#include "ui/View.h"

// The visible rectangle over a strip of pages [device units], its scroll maxima and moves. A
// line is an eighth of the visible extent, a page all of it; no move passes the strip's edges,
// and a bar without range (maximum 0) does not move. Thumb positions are 32-bit.
class COutputScroll {
public:
    // The strip's pages after a pagination; the ranges follow. The visible rectangle stays on the
    // page it showed, as far down it as before, where that page still exists, and never passes
    // the strip's end: a strip of fewer pages shows its last.
    void SetPages(int pageWidth, int pageHeight, int pageCount);
    // The client area's new size: the origin moves back where the far edge would pass the strip.
    void Resize(CSize client);
    // The visible rectangle at the origin (0, 0) with the client's size.
    void Reset(CSize client);
    // Puts the visible rectangle's top-left at `origin` (a section's kept origin).
    void MoveTo(CPoint origin);

    // Each returns true when the visible rectangle moved.
    bool Scroll(ScrollBar bar, ScrollCode code, int thumbPosition = 0);
    // Page Up/Down, Home/End (sideways by a page), the arrows; false for other keys.
    bool OnKey(Key key);
    // One notch (120) moves 120 units up; the origin stays within the vertical range.
    bool OnWheel(int delta);

    const CRect& GetVisible() const { return visible; }
    int GetMaxX() const { return maxX; }
    int GetMaxY() const { return maxY; }

private:
    void UpdateRanges();
    int Distance(ScrollBar bar, ScrollCode code, int thumbPosition) const;

    CRect visible;       // [device units] origin and client size in strip coordinates
    int pageWidth = 0;   // [device units]
    int pageHeight = 0;  // [device units]
    int totalHeight = 0; // [device units]
    int maxX = 0;        // [device units] horizontal scroll maximum
    int maxY = 0;        // [device units] vertical scroll maximum
};
