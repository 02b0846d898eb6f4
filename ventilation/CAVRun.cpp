// ventilation/CAVRun.cpp: the constant-air-volume element's preparation of a run and its pump energy at the
// end.
#include "ventilation/CAV.h"

#include "model/Project.h"
#include "model/PumpEnergy.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"

#include <algorithm>

void CCAV::InitSummerRun(IZoneRun& run) {
    PrepareRun(run);
}

void CCAV::InitWinterRun(IZoneRun& run) {
    PrepareRun(run);
}

// The zone takes the coil flags of the run from the elements' flags in use.
void CCAV::InitYearRun(IZoneRun& run, int) {
    ResetAccumulators();
    runState.heatingCoilMonths.fill(0);
    runState.coolingCoilMonths.fill(0);
    PrepareRun(run);
}

// The operating flags and conductances are fixed for the whole run, with the summer-time shift of
// the month the run starts in.
void CCAV::PrepareRun(IZoneRun& run) {
    ClearDayResults();
    CDaySchedule flags{};
    const CDaySchedule schedule = GetRunSchedule();
    for (int q = 0; q < kSlotsPerDay; ++q) {
        flags[static_cast<std::size_t>(q)] = schedule[CZone::ShiftedSlot(run, q)] != 0 ? 1 : 0;
    }
    SetConductances(flags);
    if (values.nightCoolingOn != 0) {
        SetNightCoolingPeriod(flags);
    }
    const bool balanced = values.type == CavType::kBalanced;
    heatingCoilInUse = balanced ? values.heatingCoilOn : 0;
    coolingCoilInUse = balanced ? values.coolingCoilOn : 0;
    frostProtectionInUse = balanced ? values.frostProtectOn : 0;
    Zone().RegisterVentilation(*this);
    runState.nightCoolingActive = 0;
    runState.nightCoolingArmed = 0;
    AddInstalledCoils(run);
}

// In normative mode the category's profile replaces the element's own operating time.
CDaySchedule CCAV::GetRunSchedule() const {
    const CProject* project = FindProject();
    return Zone().IsNormativeMode() != 0 && project != nullptr ? project->GetNormVentilationSchedule()
                                                               : values.operatingSchedule;
}

int CCAV::UsesNormValues() const {
    return Zone().IsNormativeMode() != 0 && values.normValuesOn != 0 ? 1 : 0;
}

void CCAV::SetConductances(const CDaySchedule& flags) {
    const float g = kAirHeatCapacity * Zone().GetFloorArea();
    const bool norm = UsesNormValues() != 0;
    CRunState& r = runState;
    r.startIndex = r.stopIndex = -1;
    operatingFlags = flags;
    for (int i = 0; i < kSlotsPerDay; ++i) {
        const auto q = static_cast<std::size_t>(i);
        const bool on = flags[q] != 0;
        if (!on && r.startIndex != -1 && r.stopIndex == -1) {
            r.stopIndex = i;
        } else if (on && r.startIndex == -1) {
            r.startIndex = i;
        }
        const float supply = norm ? (on ? values.normAirOn : values.normAirOff)
                                  : (on ? values.supplyAirOn : values.supplyAirOff);
        const float extract = norm ? supply : (on ? values.extractAirOn : values.extractAirOff);
        r.supplyConductance[q] = supply * g;
        r.extractConductance[q] = extract * g;
    }
    r.startIndex = std::max(r.startIndex, 0);
    r.stopIndex = std::max(r.stopIndex, 0);
    r.holidaySupplyConductance = (norm ? values.normAirOff : values.supplyAirHoliday) * g;
    r.holidayExtractConductance = (norm ? values.normAirOff : values.extractAirHoliday) * g;
    r.nightSupplyConductance = values.supplyAirNightCooling * g;
    r.nightExtractConductance = values.extractAirNightCooling * g;
    r.reducedSupplyConductance = values.supplyAirReduced * g;
    r.reducedExtractConductance = values.extractAirReduced * g;
}

// Night cooling runs between the last operating quarter hour of the day and the first; a
// schedule with no operating quarter hour keeps the indices found above.
void CCAV::SetNightCoolingPeriod(const CDaySchedule& flags) {
    const auto first = std::find(flags.begin(), flags.end(), 1);
    if (first != flags.end()) {
        runState.startIndex = static_cast<int>(first - flags.begin());
    }
    for (int i = kSlotsPerDay - 1; i >= 1; --i) {
        if (flags[static_cast<std::size_t>(i)] != 0) {
            runState.stopIndex = (i + 1) % kSlotsPerDay;
            break;
        }
    }
}

void CCAV::AddInstalledCoils(IZoneRun& run) {
    if (values.type != CavType::kBalanced) {
        return;
    }
    CZone& zone = Zone();
    const float area = zone.GetFloorArea();
    if (run.GetRunKind() == RunKind::WinterDay && values.heatingCoilOn != 0) {
        zone.GetRunSums().installedHeatingCoils += area * values.heatingCoilCap;
    }
    if (run.GetRunKind() == RunKind::SummerDay && values.coolingCoilOn != 0) {
        zone.GetRunSums().installedCoolingCoils += area * values.coolingCoilCap;
    }
}

// The pumps are sized by the largest coil power of the run and run all through each month in
// which their coil ran.
void CCAV::AddMonthlyPumpEnergy(CZoneEnergyRecords& records) {
    AddPumpEnergy(records, runState.heatingCoilMonths,
                  CirculationPumpPower(maxHeatingCoilPower, values.deltaTHeatingCoil, values.sppHeatingCoil));
    AddPumpEnergy(records, runState.coolingCoilMonths,
                  CirculationPumpPower(maxCoolingCoilPower, values.deltaTCoolingCoil, values.sppCoolingCoil));
}

void CCAV::StepSummer(IZoneRun& run) {
    CalcTimeStep(run);
}

void CCAV::StepWinter(IZoneRun& run) {
    CalcTimeStep(run);
}

void CCAV::StepYear(IZoneRun& run) {
    CalcTimeStep(run);
}
