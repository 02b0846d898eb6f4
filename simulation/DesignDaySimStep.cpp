// simulation/DesignDaySimStep.cpp: the design day's preparation and its stepping, one zone per call,
// with the repetitions of a quarter hour over connected zones. A step allocates nothing.
#include "simulation/DesignDaySim.h"

#include "model/Calendar.h"
#include "model/ElementType.h"
#include "model/Project.h"
#include "model/Zone.h"
#include "reference/Climate.h"

void CDesignDaySim::SetMonthFromDayOfYear() {
    int daysBefore = 0;
    for (std::size_t m = 0; m < kMonthLengths.size(); ++m) {
        daysBefore += kMonthLengths[m];
        if (daysBefore > dayOfYear) {
            month = static_cast<int>(m);
            return;
        }
    }
}

// The measures give the model elements their copies' values before any zone is prepared.
bool CDesignDaySim::Init() {
    SetMonthFromDayOfYear();
    TakeDocumentValues();
    if (climate == nullptr || !InitClimate(*climate)) {
        return false;
    }
    PrepareElements();
    zonePosition = 0;
    currentZone = nullptr;
    doneSteps = 0;
    totalSteps = numberOfDays * kQuartersPerDay;
    quarterHour = 0;
    day = 0;
    iteration = 0;
    percent = 0;
    return true;
}

void CDesignDaySim::PrepareElements() {
    otherItems.clear();
    const CProject* project = GetProject();
    if (project != nullptr) {
        std::vector<CInputPage*> measures;
        project->GetMeasures(measures);
        for (CInputPage* measure : measures) {
            InitElement(*measure);
        }
        project->GetSolarPanels(otherItems);
    }
    for (CInputPage* panel : otherItems) {
        InitElement(*panel);
    }
    CollectZones();
    designDayFlag = 0;
    ClearPresenceFlags();
    for (CZone* zone : zones) {
        InitElement(*zone);
        designDayFlag |= zone->HasChildOfType(ElementType::ZoneConnection) != 0 ? 1 : 0;
        TakePresenceFlags(*zone);
    }
}

int CDesignDaySim::Step(int restore) {
    if (IsStopAsked()) {
        return EndRun(restore);
    }
    if (initialised == 0) {
        if (!Init()) {
            ShowRunMessage(std::string(kNoClimateLocationText), MessageIcon::Warning);
            return EndRun(restore);
        }
        initialised = 1;
    } else {
        StepNextZone();
    }
    percent = totalSteps > 0 ? static_cast<int>(doneSteps * 100.0 / totalSteps) : 100;
    if (doneSteps == totalSteps) {
        WriteResultFile();
    }
    return CSimPage::Step(restore);
}

// A run without zones (the input check refuses one) still advances, so that it ends.
void CDesignDaySim::StepNextZone() {
    if (zonePosition < zones.size()) {
        currentZone = zones[zonePosition++];
        StepElement(*currentZone);
    }
    if (zonePosition < zones.size()) {
        return;
    }
    for (CInputPage* panel : otherItems) {
        StepElement(*panel);
    }
    zonePosition = 0;
    RepeatQuarterHourIfMoving();
    ++doneSteps;
    if (++quarterHour == kQuartersPerDay) {
        quarterHour = 0;
        ++day;
    }
}

// The comparison temperatures change only here and in the zones' preparation; after the last
// repetition the quarter hour stands, converged or not.
void CDesignDaySim::RepeatQuarterHourIfMoving() {
    if (designDayFlag == 0) {
        return;
    }
    bool moving = false;
    for (CZone* zone : zones) {
        if (zone->NeedsIteration(*this) != 0) {
            moving = true;
            break;
        }
    }
    if (!moving || iteration >= kMaxPasses) {
        iteration = 0;
        return;
    }
    for (CZone* zone : zones) {
        zone->SetIterationTemperatures(*this);
    }
    --doneSteps;
    --quarterHour;
    ++iteration;
}
