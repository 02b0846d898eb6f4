// evaluation/IncludedZoneRun.cpp: included zones, the start checks and the two passes.
#include "evaluation/IncludedZoneRun.h"

#include "model/ElementDocument.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "reference/Climate.h"
#include "simulation/KeyFigures.h"

// Runs a building simulation in which every zone takes part but only the chosen ones count in the
// results. The list of chosen zones follows zone additions and removals and is rebuilt from stored
// keys after a load; CountsZone is how the totals ask it. Init sets firstPass, Step advances a
// quarter hour at a time, and at 100 % the flag decides whether StartSecondPass rewinds everything
// or the result file is written. The area share and recovery ratio are derived from the zones'
// finished sums, so they belong after the steps.
const CRuntimeClass CIncludedZoneRun::runtimeClass{"CIncludedZoneRun", 1, &CYearSimulation::runtimeClass,
                                                   nullptr};

CIncludedZoneRun::CIncludedZoneRun(IElementDocument* document, CInputPage* parent, int type)
    : CYearSimulation(document, parent, type) {
    includedZones.IncludeAll(GetProject());
}

void CIncludedZoneRun::OnZoneAdded(CZone& zone) {
    // The entry exists before the base handles the zone, so CountsZone already answers for it
    // there.
    includedZones.OnZoneAdded(zone);
    CYearSimulation::OnZoneAdded(zone);
}

void CIncludedZoneRun::OnZoneRemoved(CZone& zone) {
    includedZones.OnZoneRemoved(zone);
    CYearSimulation::OnZoneRemoved(zone);
}

void CIncludedZoneRun::ResolveLinks() {
    CYearSimulation::ResolveLinks();
    if (keysLoaded != 0) {
        includedZones.IncludeByKeys(GetProject());
    } else {
        includedZones.IncludeAll(GetProject());
    }
}

int CIncludedZoneRun::FinishXmlRead() {
    // Unlike ResolveLinks this does not look at keysLoaded: without keys no zone is included, and
    // GetStartRefusal then stops the start.
    includedZones.IncludeByKeys(GetProject());
    return 1;
}

bool CIncludedZoneRun::CountsZone(const CZone& zone) const {
    return includedZones.IsZoneIncluded(zone);
}

std::string CIncludedZoneRun::GetStartRefusal() const {
    if (!includedZones.HasIncludedZone()) {
        return std::string(GetNoZoneText());
    }
    IElementDocument* document = GetDocument();
    const auto* climateElement =
        document != nullptr ? dynamic_cast<const CClimate*>(document->GetClimate()) : nullptr;
    // A missing document or climate element is not refused here; StartSecondPass makes its own
    // check of the climate.
    if (RunsTwoPasses() && climateElement != nullptr && !climateElement->HasStandardLocation()) {
        return std::string(kNoStandardLocationText);
    }
    return {};
}

bool CIncludedZoneRun::Init() {
    // Set anew at each start, because StartSecondPass leaves the flag at 0.
    firstPass = RunsTwoPasses() ? 1 : 0;
    return CYearSimulation::Init();
}

int CIncludedZoneRun::Step(int restore) {
    if (IsStopAsked() || initialised == 0 || !RunsTwoPasses()) {
        return CYearSimulation::Step(restore);
    }
    StepQuarterHour();
    if (percent == 100 && firstPass != 0) {
        // Must come before StartSecondPass, which prepares the zones again and so overwrites the
        // sums of the first pass.
        StoreFirstPassResults();
        if (!StartSecondPass()) {
            ShowRunMessage(std::string(kNoStandardLocationText), MessageIcon::Warning);
            return EndRun(restore);
        }
    } else if (percent == 100) {
        WriteResultFile();
    }
    // Goes past CYearSimulation::Step, as the quarter hour has already been advanced above.
    return CSimPage::Step(restore);
}

bool CIncludedZoneRun::StartSecondPass() {
    firstPass = 0;
    // Without the rewind the percentage would stay at 100 and the next step would end the second
    // pass at once.
    ResetClock();
    if (climate == nullptr || !climate->InitYearClimate(*this, 1)) {
        return false;
    }
    climate->SetMonthValues(*this);
    for (CZone* zone : zones) {
        zone->InitYearRun(*this, 1);
    }
    TakePresenceFlags();
    for (CInputPage* panel : otherItems) {
        panel->InitYearRun(*this, 1);
    }
    return true;
}

void CIncludedZoneRun::CollectIncludedTotals() {
    CollectBuildingTotals();
    ComputeSolarPanelBalance();
    // Scaled only after the balance has been made for the whole building: with 150 of 600 m²
    // included the share is 0.25, and 4000 used becomes 1000.
    totals.solarUsed *= GetIncludedAreaShare();
}

float CIncludedZoneRun::GetIncludedAreaShare() const {
    float all = 0.0f;
    float included = 0.0f;
    for (const CZone* zone : zones) {
        all += zone->GetFloorArea();
        if (CountsZone(*zone)) {
            included += zone->GetFloorArea();
        }
    }
    return all > 0.0f ? included / all : 0.0f;
}

float CIncludedZoneRun::GetIncludedHeatRecoveryRatio() const {
    float gain = 0.0f;
    float shortfall = 0.0f;
    for (CZone* zone : GetCountedZones()) {
        gain += zone->GetYearSums().heatRecoveryGain;
        shortfall += zone->GetYearSums().recoveryShortfall;
    }
    // A gain of 900 and a shortfall of 100 give 0.9; the test also avoids dividing zero by zero.
    return gain > 0.0f ? gain / (gain + shortfall) : 1.0f;
}

void CIncludedZoneRun::FillNormativeKeyFigures(int dwellingFlag, int passiveFlag,
                                               std::optional<float> lighting) {
    CKeyFigureBlock* block = GetKeyFigureBlock();
    const CProject* project = GetProject();
    if (block == nullptr || project == nullptr) {
        return;
    }
    project->FillNormValues(block->values, dwellingFlag, passiveFlag);
    // Comes after the normative values so that a given lighting figure replaces theirs; without
    // one they stand.
    if (lighting) {
        block->values[KeyFigures::kLightingPower] = *lighting;
        block->values[KeyFigures::kLightingGain] = *lighting;
    }
}

bool CIncludedZoneRun::RunsTwoPasses() const {
    return true;
}

void CIncludedZoneRun::StoreFirstPassResults() {}

bool CIncludedZoneRun::KeepsYearStatistics() const {
    return false;
}
