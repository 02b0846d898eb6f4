// simulation/WinterSimPageExchange.cpp: what the winter run gives its page and takes back.
#include "pages/WinterSimPage.h"
#include "simulation/WinterSim.h"

// Copies the winter run's settings into its page's fields and takes changed ones back. The shared
// design-day part goes first in both directions, and the page is updated only after its fields are
// filled. A page of another kind is left untouched.
void CWinterSim::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CWinterSimPage*>(&page);
    if (own == nullptr) {
        return;
    }
    FillDesignDayPage(*own);
    own->fixedGainsOn = constantGains;
    own->fixedGains = constantGain;
    own->withoutSun = noSun;
    own->meanTemperature = meanTemperature;
    own->amplitude = amplitude;
    page.SafeUpdateData(false);
}

int CWinterSim::TakeFromPage(CInputPropPage& page) {
    int answer = 1;
    // On a null result, answer holds what the caller must get back.
    auto* own = PageToTake<CWinterSimPage>(page, answer);
    if (own == nullptr) {
        return answer;
    }
    bool changed = TakeFromDesignDayPage(*own);
    // The |= evaluates its right side even when changed is already true; a short-circuiting ||
    // would skip the remaining fields after the first change.
    changed |= TakeChanged(constantGains, own->fixedGainsOn);
    changed |= TakeChanged(constantGain, own->fixedGains);
    changed |= TakeChanged(noSun, own->withoutSun);
    changed |= TakeChanged(meanTemperature, own->meanTemperature);
    changed |= TakeChanged(amplitude, own->amplitude);
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
