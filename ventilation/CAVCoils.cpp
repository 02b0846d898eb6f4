// ventilation/CAVCoils.cpp: the constant-air-volume element's heating coil and its cooling coil with
// dehumidification.
#include "ventilation/CAV.h"

#include "model/ZoneRun.h"

// The coil brings the supply air up to its set point, in a run that limits powers only as far
// as its capacity reaches.
void CCAV::RunHeatingCoil(IZoneRun& run, const CQuarter& s, CAirState& air) {
    const float g = s.supplyConductance;
    if (!(air.temperature < s.setPoint) || values.heatingCoilOn == 0 || !(g > 0.0f)) {
        return;
    }
    float& power = dayArrays.heatingCoil[s.q];
    power += HeatAir(s.setPoint, g, s.area * values.heatingCoilCap, run.IsPowerLimited() != 0, air);
    if (values.heatingCoilWater != 0) {
        NoteWaterHeatingCoil(s.month, power);
    }
}

void CCAV::RunCoolingCoil(IZoneRun& run, const CQuarter& s, CAirState& air) {
    if (!(air.temperature > s.setPoint) || values.coolingCoilOn == 0 || !(s.supplyConductance > 0.0f)) {
        return;
    }
    float& power = dayArrays.coolingCoil[s.q];
    CCoolingCoilInputs coil;
    coil.setPoint = s.setPoint;
    coil.fanAfter = values.positionSupplyFan == 0 ? s.fanHeat : 0.0f;
    coil.conductance = s.supplyConductance;
    coil.maxPower = s.area * values.coolingCoilCap;
    coil.bypass = run.GetExpertValues().bypassFactor;
    coil.limited = run.IsPowerLimited() != 0;
    power = CoolAir(coil, air);
    if (values.coolingCoilWater != 0) {
        NoteWaterCoolingCoil(s.month, power);
    }
}
