// simulation/SimPagePageExchange.cpp: what every run gives its page and takes back.
#include "pages/SimPropertyPage.h"
#include "simulation/SimPage.h"

// Copies the run's name, comment, output path and result flags to a page and takes back the ones
// that differ, so the caller learns whether anything changed.
void CSimPage::FillSimPage(CSimPropertyPage& page) const {
    page.name = GetNameText();
    page.comment = GetComment();
    page.outputPath = outputPath;
    page.resultFlags = resultFlags;
}

bool CSimPage::TakeFromSimPage(const CSimPropertyPage& page) {
    bool changed = false;
    if (page.name != GetNameText()) {
        SetName(page.name);
        changed = true;
    }
    if (page.comment != GetComment()) {
        SetComment(page.comment);
        changed = true;
    }
    changed |= TakeChanged(outputPath, page.outputPath);
    // Flags are read by position, so a list of another length is left untaken.
    if (page.resultFlags.size() == resultFlags.size()) {
        changed |= TakeChanged(resultFlags, page.resultFlags);
    }
    return changed;
}
