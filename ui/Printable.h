// ui/Printable.h: what a window that prints offers the backend's printing, preview and PDF.
#pragma once

#include "ui/Geometry.h"

class CCanvas;

// The page a print run draws on: the printable area in the document's units (see
// IPrintable::GetUnitsPerInch) and in millimetres, and whether the run only previews.
struct CPrintInfo {
    CSize units{};       // [document units]
    double widthMm = 0;  // [mm]
    double heightMm = 0; // [mm]
    bool preview = false;
};

// One print run: the window lays its pages out for the printer's canvas, draws them one by one
// (each with the page's top-left corner at the canvas origin) and returns to its screen layout
// at the end, whether the run finished or not.
class IPrintable {
public:
    virtual ~IPrintable() = default;
    // The pages are laid out in units of 1/N inch, and every print run draws them in those
    // units, scaled to its device: paper, preview and PDF show the pages the screen shows. 0: the
    // device's own units.
    virtual int GetUnitsPerInch() const { return 0; }
    // The number of pages.
    virtual int BeginPrinting(CCanvas& canvas, const CPrintInfo& info) = 0;
    // Page `page`, counted from 1.
    virtual void PrintPage(CCanvas& canvas, int page) = 0;
    virtual void EndPrinting() = 0;
};
