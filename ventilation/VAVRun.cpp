// ventilation/VAVRun.cpp: the variable-air-volume element's preparation of a run and of each month, and its
// pump energy at the end.
#include "ventilation/VAV.h"

#include "model/Project.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"

void CVAV::InitSummerRun(IZoneRun& run) {
    PrepareRun(run);
}

void CVAV::InitWinterRun(IZoneRun& run) {
    PrepareRun(run);
}

// The zone takes the coil flags of the run from the elements' flags in use.
void CVAV::InitYearRun(IZoneRun& run, int) {
    histogram.fill(0.0f);
    PrepareRun(run);
}

// The element is the zone's system of the run for the histogram and the duration graph, whether
// or not a step controls it. Every run starts its sums afresh, so that the figures of a design
// day are never those an earlier year run accumulated.
void CVAV::PrepareRun(IZoneRun& run) {
    ResetAccumulators();
    CZone& zone = Zone();
    zone.RegisterVentilation(*this);
    zone.SetRunVavElement(this);
    nightCooling = {};
    ClearDayResults();
    StartMonth(run);
    AddDesignDayCoils(run, values.heatingCoilOn != 0 ? values.heatingCoilCap : 0.0f,
                      values.coolingCoilOn != 0 ? values.coolingCoilCap : 0.0f);
}

// In normative mode the category's profile replaces the element's own operating time.
void CVAV::StartMonth(IZoneRun& run) {
    const CProject* project = FindProject();
    const CDaySchedule& schedule = Zone().IsNormativeMode() != 0 && project != nullptr
                                       ? project->GetNormVentilationSchedule()
                                       : values.operatingSchedule;
    for (int i = 0; i < kSlotsPerDay; ++i) {
        const auto q = static_cast<std::size_t>(i);
        operatingFlags[q] = schedule[CZone::ShiftedSlot(run, i)];
        dayArrays.heatingCoil[q] = dayArrays.coolingCoil[q] = dayArrays.preheatCoil[q] = 0.0f;
    }
    if (values.nightCoolingOn != 0) {
        FindNightCoolingPeriod(operatingFlags, nightCooling);
    }
    heatingCoilInUse = values.heatingCoilOn;
    coolingCoilInUse = values.coolingCoilOn;
    frostProtectionInUse = values.frostProtectOn;
}

// The pumps are sized by the largest coil power of the run and run all through each month in
// which their coil ran.
void CVAV::AddMonthlyPumpEnergy(CZoneEnergyRecords& records) {
    AddCoilPumpEnergy(records, {values.deltaTHeatingCoil, values.sppHeatingCoil},
                      {values.deltaTCoolingCoil, values.sppCoolingCoil});
}
