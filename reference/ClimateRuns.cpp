// reference/ClimateRuns.cpp: the climate element's run hooks: which location gives a run its outdoor climate.
#include "reference/Climate.h"

#include "reference/NewClimate.h"
#include "results/Table.h"

bool CClimate::InitSummerClimate(IDesignDayRun& run) const {
    if (location == nullptr) {
        return false;
    }
    location->InitSummerDesignDay(run);
    return true;
}

bool CClimate::InitWinterClimate(IDesignDayRun& run) const {
    if (location == nullptr) {
        return false;
    }
    location->InitWinterDesignDay(run);
    return true;
}

// A run that asked for "Oslo" and cannot have it is refused rather than run on another
// location: its results would claim standard conditions they were not computed under. Its
// steps then find no active location and write nothing.
bool CClimate::InitYearClimate(IYearClimateRun& run, int flag) {
    if (run.IsPassiveHouseRun()) {
        return InitYearValuesNoOverride(run);
    }
    overrideActive = flag != 0 ? 1 : 0;
    overrideLocation = overrideActive != 0 ? FindLocation(kStandardLocationName) : nullptr;
    CNewClimate* active = ActiveLocation();
    if (active == nullptr) {
        return false;
    }
    active->InitYearValues(run);
    return true;
}

bool CClimate::HasStandardLocation() const {
    return FindLocation(kStandardLocationName) != nullptr;
}

bool CClimate::InitYearValuesNoOverride(IYearClimateRun& run) {
    overrideLocation = nullptr;
    overrideActive = 0;
    if (location == nullptr) {
        return false;
    }
    location->InitYearValues(run);
    return true;
}

void CClimate::StepYearClimate(IYearClimateRun& run) const {
    if (const CNewClimate* active = ActiveLocation()) {
        active->GetStepValues(run);
    }
}

void CClimate::SetMonthValues(IClimateRun& run) const {
    if (const CNewClimate* active = ActiveLocation()) {
        active->SetMonthValues(run);
    }
}

IClimateRun& CClimate::PrepareRun(IClimateRun& run) const {
    if (const CNewClimate* active = ActiveLocation()) {
        active->PrepareRun(run);
    }
    return run;
}

std::unique_ptr<CTable> CClimate::AddSummerInputTable(const IDesignDayRun& run) const {
    return location != nullptr ? location->CreateSummerInputTable(run) : nullptr;
}

std::unique_ptr<CTable> CClimate::AddWinterInputTable(const IDesignDayRun& run) const {
    return location != nullptr ? location->CreateWinterInputTable(run) : nullptr;
}

std::unique_ptr<CTable> CClimate::AddYearInputTable() const {
    return location != nullptr ? location->CreateYearInputTable() : nullptr;
}

CNewClimate* CClimate::ActiveLocation() const {
    return overrideActive != 0 ? overrideLocation : location;
}
