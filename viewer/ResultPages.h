// viewer/ResultPages.h: every section of a result file on pages, one after another.
#pragma once

#include "ui/Printable.h"
#include "viewer/PageLayout.h"

#include <vector>

struct CResultFile;

// The pages of a whole result file (each section begins a page of its own), laid out with one
// page layout, for rendering a file outside the viewer's window: into a PDF through the
// printing, or page by page into pictures.
class CResultPages : public IPrintable {
public:
    // Makes `layout` the view of every item; neither is owned.
    CResultPages(CResultFile& file, CPageLayout& layout);

    // Lays every section out with the layout's current scale; the number of pages.
    int Paginate(CCanvas& canvas);
    // Page `page` (from 1) with its top-left corner at the canvas origin.
    void DrawPage(CCanvas& canvas, int page) const;
    // [device units] of the last pagination
    CSize GetPageSize() const;

    // The printer's scale and paper, then Paginate.
    int BeginPrinting(CCanvas& canvas, const CPrintInfo& info) override;
    void PrintPage(CCanvas& canvas, int page) override { DrawPage(canvas, page); }
    void EndPrinting() override {}

private:
    CResultFile& file;
    CPageLayout& layout;
    std::vector<CPagination> pagination; // one per section
};
