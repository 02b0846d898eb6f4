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
    PrepareRun(run);
}

// The operating flags and conductances are fixed for the whole run, with the summer-time shift of
// the month the run starts in. Every run starts its sums afresh, so that the figures of a design
// day are never those an earlier year run accumulated.
void CCAV::PrepareRun(IZoneRun& run) {
    ResetAccumulators();
    ClearDayResults();
    CDaySchedule flags{};
    const CDaySchedule schedule = GetRunSchedule();
    for (int q = 0; q < kSlotsPerDay; ++q) {
        flags[static_cast<std::size_t>(q)] = schedule[CZone::ShiftedSlot(run, q)] != 0 ? 1 : 0;
    }
    SetConductances(flags);
    if (values.nightCoolingOn != 0) {
        FindNightCoolingPeriod(flags, runState.nightCooling);
    }
    const bool balanced = values.type == CavType::kBalanced;
    heatingCoilInUse = balanced ? values.heatingCoilOn : 0;
    coolingCoilInUse = balanced ? values.coolingCoilOn : 0;
    frostProtectionInUse = balanced ? values.frostProtectOn : 0;
    Zone().RegisterVentilation(*this);
    runState.nightCooling.active = 0;
    runState.nightCooling.armed = 0;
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
    CNightCoolingState& n = r.nightCooling;
    n.startIndex = n.stopIndex = -1;
    operatingFlags = flags;
    for (int i = 0; i < kSlotsPerDay; ++i) {
        const auto q = static_cast<std::size_t>(i);
        const bool on = flags[q] != 0;
        if (!on && n.startIndex != -1 && n.stopIndex == -1) {
            n.stopIndex = i;
        } else if (on && n.startIndex == -1) {
            n.startIndex = i;
        }
        const float supply = norm ? (on ? values.normAirOn : values.normAirOff)
                                  : (on ? values.supplyAirOn : values.supplyAirOff);
        const float extract = norm ? supply : (on ? values.extractAirOn : values.extractAirOff);
        r.supplyConductance[q] = supply * g;
        r.extractConductance[q] = extract * g;
    }
    n.startIndex = std::max(n.startIndex, 0);
    n.stopIndex = std::max(n.stopIndex, 0);
    r.holidaySupplyConductance = (norm ? values.normAirOff : values.supplyAirHoliday) * g;
    r.holidayExtractConductance = (norm ? values.normAirOff : values.extractAirHoliday) * g;
    r.nightSupplyConductance = values.supplyAirNightCooling * g;
    r.nightExtractConductance = values.extractAirNightCooling * g;
    r.reducedSupplyConductance = values.supplyAirReduced * g;
    r.reducedExtractConductance = values.extractAirReduced * g;
}

void CCAV::AddInstalledCoils(IZoneRun& run) {
    if (values.type == CavType::kBalanced) {
        AddDesignDayCoils(run, values.heatingCoilOn != 0 ? values.heatingCoilCap : 0.0f,
                          values.coolingCoilOn != 0 ? values.coolingCoilCap : 0.0f);
    }
}

// The pumps are sized by the largest coil power of the run and run all through each month in
// which their coil ran.
void CCAV::AddMonthlyPumpEnergy(CZoneEnergyRecords& records) {
    AddCoilPumpEnergy(records, {values.deltaTHeatingCoil, values.sppHeatingCoil},
                      {values.deltaTCoolingCoil, values.sppCoolingCoil});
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
