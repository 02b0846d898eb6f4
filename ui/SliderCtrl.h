// ui/SliderCtrl.h: the slider (track bar): range, line and page size, position.
#pragma once

#include "ui/Wnd.h"

// A position set by code notifies nothing; the user's moves send scroll notifications to the
// parent (as WM_HSCROLL, or WM_VSCROLL for a vertical slider) and end with EndScroll.
class CSliderCtrl : public CWnd {
public:
    ControlKind GetKind() const override { return ControlKind::Slider; }
    void SetVertical(bool on) { vertical = on; }
    bool IsVertical() const { return vertical; }

    void SetRange(int minimum, int maximum, bool redraw = false);
    int GetRangeMin() const { return rangeMin; }
    int GetRangeMax() const { return rangeMax; }
    void SetLineSize(int size) { lineSize = size; }
    int GetLineSize() const { return lineSize; }
    void SetPageSize(int size) { pageSize = size; }
    int GetPageSize() const { return pageSize; }
    // Clamped into the range.
    void SetPos(int position);
    int GetPos() const { return pos; }

    // User input: drags the thumb to `position`, or steps by a key (arrows a line, Page Up and
    // Page Down a page, Home and End to the ends).
    void UserMoveTo(int position);
    void OnKeyDown(const CKeyEvent& key) override;

protected:
    void TakeOver(CWnd& placeholder) override;

private:
    void UserStep(ScrollCode code, int position);

    bool vertical = false;
    int rangeMin = 0;
    int rangeMax = 100;
    int lineSize = 1;
    int pageSize = 20;
    int pos = 0;
};
