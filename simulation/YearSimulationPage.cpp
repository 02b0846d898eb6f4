// simulation/YearSimulationPage.cpp: what the year run gives its page and takes back.
#include "pages/YearSimPage.h"
#include "simulation/YearSimulation.h"

// Carries the year run's settings to its page and back; a page of another type is left untouched,
// and the document is marked modified only when a taken value differs.
void CYearSimulation::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CYearSimPage*>(&page);
    if (own == nullptr) {
        return;
    }
    FillSimPage(*own);
    own->hourlyFile = hourlyExport;
    own->hourlyPath = hourlyTextPath;
    own->hourlyFlags = hourlyFlags;
    page.SafeUpdateData(false);
}

int CYearSimulation::TakeFromPage(CInputPropPage& page) {
    int answer = 1;
    auto* own = PageToTake<CYearSimPage>(page, answer);
    if (own == nullptr) {
        return answer;
    }
    bool changed = TakeFromSimPage(*own);
    // `|=` does not short-circuit, so every setting is taken even after an earlier one changed.
    changed |= TakeChanged(hourlyExport, own->hourlyFile != 0 ? 1 : 0);
    changed |= TakeChanged(hourlyTextPath, own->hourlyPath);
    // A list of another length is ignored, which keeps the flag count fixed.
    if (own->hourlyFlags.size() == hourlyFlags.size()) {
        changed |= TakeChanged(hourlyFlags, own->hourlyFlags);
    }
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
