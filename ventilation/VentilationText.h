// ventilation/VentilationText.h: the clipboard lines both kinds of ventilation write alike.
#pragma once

#include "model/Schedule.h"
#include "model/TextLines.h"
#include "ventilation/Ventilation.h"

namespace ventilation_text {

// The schedule's 96 slots, then a 97th slot the elements do not keep: written as 0, read and
// dropped through `lastSlot`.
void AddScheduleLines(CTextLines& t, CDaySchedule& schedule, int& lastSlot);
// The room-heating flag of the heat pump comes before its tap-water flag.
void AddHeatPumpLines(CTextLines& t, CExtractHeatPump& p);

// The coils, the heat exchanger and the fans' places of either kind's inputs, which name these
// fields alike.
template <class Values> void AddPlantLines(CTextLines& t, Values& v) {
    t.Int(v.heatingCoilOn).Number(v.heatingCoilCap, "%.1f").Int(v.heatingCoilWater);
    t.Number(v.deltaTHeatingCoil, "%.1f").Number(v.sppHeatingCoil, "%.2f");
    t.Int(v.coolingCoilOn).Number(v.coolingCoilCap, "%.1f").Int(v.coolingCoilWater);
    t.Number(v.deltaTCoolingCoil, "%.1f").Number(v.sppCoolingCoil, "%.2f");
    t.Int(v.heatExchangerOn).Number(v.efficiencyHeatExchanger, "%.2f");
    t.Int(v.humidityRecoveryOn).Number(v.humidityEfficiency, "%.1f");
    t.Int(v.frostProtectOn).Number(v.frostProtectTemp, "%.2f");
    t.Int(v.positionSupplyFan).Int(v.positionExtractFan);
}

// The separate flows and SFP of the standard values.
template <class Values> void AddNormLines(CTextLines& t, Values& v) {
    t.Int(v.normValuesOn).Number(v.normAirOn, "%.2f").Number(v.normAirOff, "%.2f");
    t.Number(v.normSfpOn, "%.2f").Number(v.normSfpOff, "%.2f");
}

} // namespace ventilation_text
