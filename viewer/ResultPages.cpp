// viewer/ResultPages.cpp: paginating all sections and drawing one page of them.
#include "viewer/ResultPages.h"

#include "results/ResultFile.h"

// Lays out each section of a result file separately and treats the results as one run of pages
// numbered from 1. The constructor paginates at once, so counting and drawing only read the stored
// paginations, matched to the file's sections by index.
CPagination LayOutSection(CResultSection& section, CPageLayout& layout, CCanvas& measuring) {
    for (const auto& item : section.items) {
        item->SetView(&layout);
    }
    return layout.LayoutPages(section.items, measuring);
}

CResultPages::CResultPages(CResultFile& file, CPageLayout& layout, CCanvas& measuring)
    : file(file), layout(layout), measuring(measuring) {
    Paginate();
}

void CResultPages::Paginate() {
    pagination.clear();
    for (CResultSection& section : file.sections) {
        pagination.push_back(LayOutSection(section, layout, measuring));
    }
}

int CResultPages::GetPageCount() const {
    int count = 0;
    for (const CPagination& pages : pagination) {
        count += pages.pageCount;
    }
    return count;
}

CSize CResultPages::GetPageSize() const {
    // The first section's page size stands for the whole file.
    return pagination.empty() ? CSize() : CSize(pagination.front().pageWidth, pagination.front().pageHeight);
}

void CResultPages::DrawPage(CCanvas& canvas, int page) const {
    if (page < 1) {
        return;
    }
    int first = 1;
    for (std::size_t s = 0; s < pagination.size(); ++s) {
        const CPagination& pages = pagination[s];
        // With sections of 2 and 3 pages, page 4 fails 4 < 1 + 2, first becomes 3, and 4 < 3 + 3
        // picks the second section, one page height down. A page past the end draws nothing.
        if (page < first + pages.pageCount) {
            const int top = (page - first) * pages.pageHeight;
            DrawPages(file.sections[s].items, pages, canvas,
                      CRect(0, top, pages.pageWidth, top + pages.pageHeight));
            return;
        }
        first += pages.pageCount;
    }
}

int CResultPages::BeginPrinting(CCanvas&, const CPrintInfo& info) {
    if (info.units.cx <= 0 || info.units.cy <= 0) {
        return 0;
    }
    if (!layout.HasPaper(info.widthMm, info.heightMm)) {
        layout.SetPaper(info.widthMm, info.heightMm);
        // The stored page counts and sizes belong to the old paper, so this must follow SetPaper
        // and precede the count.
        Paginate();
    }
    return GetPageCount();
}
