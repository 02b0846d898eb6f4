// evaluation/LonnsomSimRun.cpp: the profitability run's years: the measures in their lists, one year after
// the other on the year run's step, each year judged against the reference, and everything put back.
#include "evaluation/LonnsomSim.h"

#include "evaluation/Tiltak.h"
#include "model/Project.h"
#include "model/ValidationMessages.h"
#include "services/Energy.h"
#include "simulation/YearSimulationTotals.h"

#include <span>

bool CLonnsomSim::CollectMeasures() {
    evaluatedCount = 0;
    acceptedCount = 0;
    evaluated.fill(nullptr);
    accepted.fill(nullptr);
    std::vector<CInputPage*> measures;
    if (const CProject* project = GetProject()) {
        project->GetMeasures(measures);
    }
    if (measures.empty()) {
        ShowRunMessage(std::string(kNoMeasuresRunText), MessageIcon::Information);
    }
    for (CInputPage* element : measures) {
        auto* measure = dynamic_cast<CTiltak*>(element);
        if (measure == nullptr) {
            continue;
        }
        if (measure->GetStatus() != CTiltak::kEvaluated) {
            if (acceptedCount == kMaxEntries) {
                return false;
            }
            accepted[static_cast<std::size_t>(acceptedCount++)] = measure;
        } else if (measure->IsCompatibleWithAcceptedMeasures()) {
            if (evaluatedCount == kMaxEvaluated) {
                return false;
            }
            evaluated[static_cast<std::size_t>(evaluatedCount++)] = measure;
        }
    }
    return true;
}

// The combined measure takes the place after the evaluated ones; the count stays theirs.
bool CLonnsomSim::Init() {
    currentIndex = -1;
    withdrawn = false;
    results.fill({});
    if (!CollectMeasures()) {
        ShowRunMessage(std::string(MeasureMessage::kTooMany.text), MessageIcon::Warning);
        return false;
    }
    if (!StartYear()) {
        ShowRunMessage(std::string(kNoClimateLocationText), MessageIcon::Warning);
        return false;
    }
    effectiveRate = GetDiscountRate();
    if (acceptedCount > 0) {
        combined = std::make_unique<CTiltak>(
            std::span<CTiltak* const>(accepted.data(), static_cast<std::size_t>(acceptedCount)));
        evaluated[static_cast<std::size_t>(evaluatedCount)] = combined.get();
    }
    return true;
}

// The year run's preparation applies every measure whose status is accepted at that moment.
bool CLonnsomSim::StartYear() {
    applied = CYearSimulation::Init();
    return applied;
}

int CLonnsomSim::Step(int) {
    if (IsStopAsked()) {
        return EndRun(0);
    }
    if (initialised == 0) {
        return Init() ? CSimPage::Step(0) : EndRun(0);
    }
    StepQuarterHour();
    if (percent == 100) {
        EvaluateRunResult();
        if (!StartNextYear()) {
            return EndRun(0);
        }
    }
    return CSimPage::Step(0);
}

void CLonnsomSim::EvaluateRunResult() {
    BuildingTotals::CollectBuildingTotals(zones, totals);
    BuildingTotals::ComputeSolarPanelBalance(zones, otherItems, totals);
    float energy = 0.0f;
    float cost = 0.0f;
    float co2 = 0.0f;
    if (const auto* supply = dynamic_cast<const CEnergy*>(energySupply)) {
        supply->CalcEnergyCostAndCO2(energy, cost, co2, totals);
    }
    if (currentIndex < 0) {
        referenceEnergy = energy;
        referenceCost = cost;
        referenceCo2 = co2;
        return;
    }
    CEntryResult& entry = results.at(static_cast<std::size_t>(currentIndex));
    // The year without measures uses more than the reference, which has them.
    const float sign = withdrawn ? -1.0f : 1.0f;
    entry.energySaving = sign * (referenceEnergy - energy);
    entry.costSaving = sign * (referenceCost - cost);
    entry.co2Saving = sign * (referenceCo2 - co2);
    const CTiltak& measure = *evaluated.at(static_cast<std::size_t>(currentIndex));
    entry.netPresentValue = measure.NetPresentValue(entry.costSaving, effectiveRate);
    entry.ratio = measure.ProfitabilityRatio(entry.costSaving, effectiveRate);
    entry.payback = measure.PaybackYears(entry.costSaving, effectiveRate);
    entry.internalRate = measure.InternalRateOfReturn(entry.costSaving);
}

// A measure accepted for its year goes back under evaluation before the next one is accepted.
bool CLonnsomSim::StartNextYear() {
    RestoreAcceptedMeasures();
    applied = false;
    if (currentIndex >= 0 && currentIndex < evaluatedCount) {
        evaluated[static_cast<std::size_t>(currentIndex)]->SetStatus(CTiltak::kEvaluated);
    }
    ++currentIndex;
    if (currentIndex < evaluatedCount) {
        evaluated[static_cast<std::size_t>(currentIndex)]->SetStatus(CTiltak::kAccepted);
        return StartYear();
    }
    if (acceptedCount > 0 && !withdrawn) {
        SetAcceptedStatus(CTiltak::kEvaluated);
        withdrawn = true;
        return StartYear();
    }
    SetAcceptedStatus(CTiltak::kAccepted);
    withdrawn = false;
    // The run base's end (at 100 %) puts the rest back through OnRunEnd.
    WriteResultFile();
    return true;
}

void CLonnsomSim::SetAcceptedStatus(int status) {
    for (int i = 0; i < acceptedCount; ++i) {
        accepted[static_cast<std::size_t>(i)]->SetStatus(status);
    }
}

// The base passes 0 to the common end, which therefore withdraws nothing: what this run applied
// and changed is put back here, in that order, so that the withdrawal meets the statuses the
// year was prepared with.
void CLonnsomSim::OnRunEnd() {
    if (applied) {
        RestoreAcceptedMeasures();
        applied = false;
    }
    if (currentIndex >= 0 && currentIndex < evaluatedCount) {
        evaluated[static_cast<std::size_t>(currentIndex)]->SetStatus(CTiltak::kEvaluated);
    }
    if (withdrawn) {
        SetAcceptedStatus(CTiltak::kAccepted);
        withdrawn = false;
    }
    currentIndex = evaluatedCount;
    if (combined != nullptr) {
        evaluated[static_cast<std::size_t>(evaluatedCount)] = nullptr;
        combined.reset();
    }
}

int CLonnsomSim::GetEntryCount() const {
    return evaluatedCount + (acceptedCount > 0 ? 1 : 0);
}

std::string CLonnsomSim::GetEntryName(int index) const {
    const CTiltak* measure =
        index >= 0 && index < evaluatedCount ? evaluated[static_cast<std::size_t>(index)] : nullptr;
    return measure != nullptr ? measure->GetNameText() : std::string(kCombinedMeasureName);
}
