// viewer/ResultPages.h: every section of a result file on pages, one after another.
#pragma once

#include "ui/Printable.h"
#include "viewer/PageLayout.h"

#include <vector>

struct CResultFile;
struct CResultSection;

// Makes `layout` the view of the section's items and lays them out on its paper with the text
// metrics of `measuring`, as the viewer lays out the section it shows.
CPagination LayOutSection(CResultSection& section, CPageLayout& layout, CCanvas& measuring);

// The pages of a whole result file (each section begins a page of its own), laid out once with
// one page layout and the screen's text metrics, as the viewer lays each section out, for
// rendering a file outside the viewer's window: into a PDF through the printing, or page by page
// into pictures.
class CResultPages : public IPrintable {
public:
    // Makes `layout` the view of every item and lays the sections out on its paper with the text
    // metrics of `measuring`; none is owned.
    CResultPages(CResultFile& file, CPageLayout& layout, CCanvas& measuring);

    int GetPageCount() const;
    // Page `page` (from 1) with its top-left corner at the canvas origin.
    void DrawPage(CCanvas& canvas, int page) const;
    // [screen units] of one page
    CSize GetPageSize() const;

    // A print draws the pages at the screen's scale; a paper other than the layout's lays them
    // out on that paper first.
    int GetUnitsPerInch() const override { return kScreenUnitsPerInch; }
    int BeginPrinting(CCanvas& canvas, const CPrintInfo& info) override;
    void PrintPage(CCanvas& canvas, int page) override { DrawPage(canvas, page); }
    void EndPrinting() override {}

private:
    void Paginate();

    CResultFile& file;
    CPageLayout& layout;
    CCanvas& measuring;
    std::vector<CPagination> pagination; // one per section
};
