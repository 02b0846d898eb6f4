// app/InputCheckMode.cpp: the input check of each kind of run.
#include "app/InputCheckMode.h"

#include "evaluation/Tiltak.h"
#include "model/ElementType.h"

// Translates a run's element type into the mode number the document's input check takes. A type
// without a case here, such as the summer, winter and year runs, gets 0, the check of the model
// alone.
int GetInputCheckMode(int runType) {
    constexpr int kRunPages = 0;
    constexpr int kEvaluationPage = 1;
    constexpr int kEnergyLabelPage = 2;
    constexpr int kPassiveHousePage = 24;
    switch (runType) {
    case ElementType::ProfitSim:
        return CTiltak::kProfitabilityCheck;
    case ElementType::EvaluationSim:
        return kEvaluationPage;
    case ElementType::EnergyMark:
        return kEnergyLabelPage;
    case ElementType::PassivSim:
        return kPassiveHousePage;
    default:
        return kRunPages;
    }
}
