// simulation/YearSimulationStep.cpp: the year run's preparation and its quarter-hour step over the whole
// building, with the passes over connected zones and the day and month boundaries. A step allocates
// nothing.
#include "simulation/YearSimulation.h"

#include "model/Project.h"
#include "model/ReportElements.h"
#include "model/Zone.h"
#include "reference/Climate.h"

namespace {

// April to October: the schedules run four quarter hours early.
constexpr std::array<int, 12> kDaylightSaving{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0};

} // namespace

int CYearSimulation::IsDaylightSaving(int monthIndex) const {
    return monthIndex >= 0 && monthIndex < 12 ? kDaylightSaving[static_cast<std::size_t>(monthIndex)] : 0;
}

// The measures give the model elements their copies' values before any zone is prepared, so that
// the zones prepare with them.
bool CYearSimulation::Init() {
    TakeDocumentValues();
    ResetClock();
    temperatureClasses.fill(0.0f);
    if (climate == nullptr || !climate->InitYearClimate(*this, 0)) {
        return false;
    }
    climate->SetMonthValues(*this);
    PrepareElements(GetStandardFlag());
    if (auto* supply = dynamic_cast<IEnergyEfficiencies*>(energySupply)) {
        supply->PrepareEfficiencies();
    }
    initialised = 1;
    return true;
}

void CYearSimulation::ResetClock() {
    quarterHour = day = yearDay = month = 0;
    clockHour = 0.0f;
    doneSteps = 0;
    percent = 0;
    totalSteps = kStepsPerYear;
    dayProfiles = {};
}

int CYearSimulation::GetStandardFlag() const {
    return 0;
}

bool CYearSimulation::KeepsYearStatistics() const {
    return true;
}

std::vector<CZone*> CYearSimulation::GetCountedZones() const {
    std::vector<CZone*> counted;
    for (CZone* zone : zones) {
        if (CountsZone(*zone)) {
            counted.push_back(zone);
        }
    }
    return counted;
}

// The panels are collected before the zones prepare: the zones ask whether the run balances any.
void CYearSimulation::PrepareElements(int normative) {
    otherItems.clear();
    if (const CProject* project = GetProject()) {
        std::vector<CInputPage*> measures;
        project->GetMeasures(measures);
        for (CInputPage* measure : measures) {
            measure->InitYearRun(*this, normative);
        }
        project->GetSolarPanels(otherItems);
    }
    CollectZones();
    for (CZone* zone : zones) {
        zone->InitYearRun(*this, normative);
    }
    TakePresenceFlags();
    for (CInputPage* panel : otherItems) {
        panel->InitYearRun(*this, normative);
    }
}

void CYearSimulation::TakePresenceFlags() {
    hasCoolingCoil = hasCooling = hasHeatingCoil = hasHeating = 0;
    for (const CZone* zone : zones) {
        const CZoneRunFlags& flags = zone->GetRunFlags();
        hasCoolingCoil |= flags.hasCoolingCoil != 0 ? 1 : 0;
        hasCooling |= flags.hasCooling != 0 ? 1 : 0;
        hasHeatingCoil |= flags.hasHeatingCoil != 0 ? 1 : 0;
        hasHeating |= flags.hasHeating != 0 ? 1 : 0;
    }
}

int CYearSimulation::Step(int restore) {
    if (IsStopAsked()) {
        return EndRun(restore);
    }
    if (initialised == 0) {
        if (!Init()) {
            ShowRunMessage(std::string(kNoClimateLocationText), MessageIcon::Warning);
            return EndRun(restore);
        }
        return CSimPage::Step(restore);
    }
    StepQuarterHour();
    if (percent == 100) {
        WriteResultFile();
    }
    return CSimPage::Step(restore);
}

void CYearSimulation::StepQuarterHour() {
    climate->StepYearClimate(*this);
    StepZones();
    for (CInputPage* panel : otherItems) {
        panel->StepYear(*this);
    }
    if (KeepsYearStatistics()) {
        for (CZone* zone : zones) {
            zone->AddVavAirFlowToHistogram(*this);
        }
        const float outdoor = climateBlock.outdoorTemp[static_cast<std::size_t>(quarterHour)];
        temperatureClasses[TemperatureClass(outdoor)] += kQuarterHour;
    }
    AdvanceClock();
    percent = doneSteps * 100 / totalSteps;
}

// Zones without a zone connection never ask for another pass. After the last pass its values
// stand, converged or not.
void CYearSimulation::StepZones() {
    for (iteration = 0; iteration < kMaxPasses; ++iteration) {
        int again = 0;
        for (CZone* zone : zones) {
            zone->StepYear(*this);
            again |= zone->NeedsIteration(*this);
        }
        if (again == 0) {
            return;
        }
        for (CZone* zone : zones) {
            zone->SetIterationTemperatures(*this);
        }
    }
}

void CYearSimulation::AdvanceClock() {
    ++doneSteps;
    ++quarterHour;
    clockHour += kQuarterHour;
    if (quarterHour < kQuartersPerDay) {
        return;
    }
    for (CZone* zone : zones) {
        zone->AccumulateDay(*this);
    }
    if (yearDay >= kDaysPerYear - 1) {
        return;
    }
    StartNextDay();
}

void CYearSimulation::StartNextDay() {
    quarterHour = 0;
    clockHour = 0.0f;
    ++day;
    ++yearDay;
    dayProfiles = {};
    if (day < kMonthLengths[static_cast<std::size_t>(month)]) {
        return;
    }
    day = 0;
    ++month;
    climate->SetMonthValues(*this);
    for (CZone* zone : zones) {
        zone->StartMonth(*this);
    }
}
