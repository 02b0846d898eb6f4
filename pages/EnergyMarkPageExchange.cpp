// pages/EnergyMarkPageExchange.cpp: what the energy label gives its page and takes back.
#include "evaluation/EnergyMark.h"
#include "pages/EnergyMarkPage.h"

void CEnergyMark::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CEnergyMarkPage*>(&page);
    if (own == nullptr) {
        return;
    }
    // The page's members are filled first, because SafeUpdateData(false) then writes them to the
    // controls.
    FillSimPage(*own);
    own->values = values;
    FillIncludedZones(*own);
    page.SafeUpdateData(false);
}

int CEnergyMark::TakeFromPage(CInputPropPage& page) {
    int answer = 1;
    auto* own = PageToTake<CEnergyMarkPage>(page, answer);
    if (own == nullptr) {
        return answer;
    }
    bool changed = TakeFromSimPage(*own);
    // Stored only when different, so leaving an untouched page does not mark the document
    // modified.
    if (own->values != values) {
        SetValues(own->values);
        changed = true;
    }
    // `|=` does not short-circuit, so the zones are taken even when something else has already
    // changed.
    changed |= TakeIncludedZones(*own);
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
