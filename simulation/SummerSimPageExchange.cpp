// simulation/SummerSimPageExchange.cpp: what the summer run gives its page and takes back.
#include "pages/SummerSimPage.h"
#include "simulation/SummerSim.h"

// Hands the summer run's settings to its page and takes them back, marking the document modified
// only when a value really changed; a page of another kind is left unfilled.
void CSummerSim::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CSummerSimPage*>(&page);
    if (own == nullptr) {
        return;
    }
    FillDesignDayPage(*own);
    own->designSet = designSet;
    own->minTemperature = lowestTemperature;
    own->maxTemperature = highestTemperature;
    page.SafeUpdateData(false);
}

int CSummerSim::TakeFromPage(CInputPropPage& page) {
    int answer = 1;
    // When no page comes back, the answer set here is the result.
    auto* own = PageToTake<CSummerSimPage>(page, answer);
    if (own == nullptr) {
        return answer;
    }
    bool changed = TakeFromDesignDayPage(*own);
    // With |= each setting is taken even after an earlier one changed; || would skip the rest.
    changed |= TakeChanged(designSet, own->designSet);
    changed |= TakeChanged(lowestTemperature, own->minTemperature);
    changed |= TakeChanged(highestTemperature, own->maxTemperature);
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
