// pages/EvalSimPageExchange.cpp: what the evaluation gives its page and takes back.
#include "evaluation/EvaluationSim.h"
#include "pages/EvalSimPage.h"

void CEvaluationSim::FillPage(CInputPropPage& page) {
    auto* own = dynamic_cast<CEvalSimPage*>(&page);
    if (own == nullptr) {
        return;
    }
    FillSimPage(*own);
    own->ruleSet = ruleSet;
    own->reducedLighting = lightingGiven;
    own->lightingPower = lightingPower;
    own->extension = areaGiven;
    own->totalArea = givenArea;
    own->dwellings = units;
    FillIncludedZones(*own);
    // Runs after the members above are filled, because it carries them on to the controls.
    page.SafeUpdateData(false);
}

int CEvaluationSim::TakeFromPage(CInputPropPage& page) {
    int answer = 1;
    auto* own = PageToTake<CEvalSimPage>(page, answer);
    if (own == nullptr) {
        return answer;
    }
    // The results are gathered with |=, which does not short-circuit, so the later values are
    // still taken once an earlier one has changed.
    bool changed = TakeFromSimPage(*own);
    // A rule set outside 0 to kCount - 1, such as -1 for no choice, leaves the stored one in
    // place.
    if (own->ruleSet >= 0 && own->ruleSet < RuleSet::kCount) {
        changed |= TakeChanged(ruleSet, own->ruleSet);
    }
    // Reduced to 0 or 1 first, so two different non-zero flags do not count as a change.
    changed |= TakeChanged(lightingGiven, own->reducedLighting != 0 ? 1 : 0);
    changed |= TakeChanged(lightingPower, own->lightingPower);
    changed |= TakeChanged(areaGiven, own->extension != 0 ? 1 : 0);
    changed |= TakeChanged(givenArea, own->totalArea);
    changed |= TakeChanged(units, own->dwellings);
    changed |= TakeIncludedZones(*own);
    if (changed) {
        MarkDocumentModified();
    }
    return 1;
}
