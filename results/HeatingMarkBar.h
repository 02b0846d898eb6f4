// results/HeatingMarkBar.h: the older heating-mark bar: one share shown on five classes.
#pragma once

#include "results/ChartFrame.h"
#include "results/EnergyMarkTexts.h"
#include "results/GraphicsItem.h"

#include <string>

// The main program never makes it, but files may hold it and the viewer draws it. Its title is
// fixed; its stream holds the share only.
class CHeatingMarkBar : public CGraphicsItem {
public:
    CHeatingMarkBar() { title = kHeatingMarkTitle; }

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    void SetValue(float share) { value = share; }
    float GetValue() const { return value; }

    // Stored layout: the share (1 float). No base part.
    void Serialize(CArchive& ar) override;

    // Viewer: five coloured cells and a pointer over the share's   (HeatingMarkBarDraw.cpp)
    int Layout(CPoint topLeft, int width, CCanvas& canvas) override;
    void Draw(CCanvas& canvas, const CRect& visible) override;

private:
    float value = 0; // share of electric and fossil heating in the net heating demand [%]

    // Viewer layout, set by Layout
    CTitleHeights heights;  // [device units] of the title in the three fonts
    CFittedText shownTitle; // as drawn, and its font: smaller, or cut, where the page is narrower
    int titleHeight = 0;    // [device units] of the title as drawn
    int cellHeight = 0;     // [device units]
};
