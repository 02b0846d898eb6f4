// ventilation/VAVSupplyAir.cpp: the variable-air-volume element's supply air: heat recovery with frost
// protection, coils and the extract-air heat pump's capacity.
#include "ventilation/VAV.h"

#include "model/Zone.h"
#include "model/ZoneRun.h"

// Every call, the trial flows of the control step included, writes the quarter hour's coil,
// recovery and heat-pump values; the last call of the step leaves them. Without air there is
// nothing to recover, heat or cool.
float CVAV::CalcSupplyAir(IZoneRun& run, float flow, float& humidity) {
    // The caller sets fanHeat first. It also reloads humidity before each call, since the argument
    // enters as the outdoor ratio and leaves as the supply air's.
    const auto q = static_cast<std::size_t>(run.GetQuarterIndex());
    const CZoneStepValues& step = Zone().GetStepValues();
    const CVavValues& v = values;
    const float setPoint = GetSupplySetPoint(run.GetRunMonth());
    const float g = flow * kAirHeatCapacity;
    // The heating power is added to further down and the preheating is tested at the end, so
    // values left by an earlier trial flow would distort both.
    dayArrays.heatingCoil[q] = dayArrays.preheatCoil[q] = dayArrays.uncoveredHeating[q] = 0.0f;
    dayArrays.heatRecovery[q] = 0.0f;
    float unprotected = 0.0f;
    // The supply fan's heat is in the air from the start, wherever the fan sits; its position
    // matters only to the recovery and the cooling coil.
    CAirState air{step.outdoorTemp + fanHeat, humidity};
    float exhaustTemp = step.startAirTemp + fanHeat;
    const bool airFlows = g > 0.0f;
    // Air already at the set point passes by the exchanger. The test of g also guards the division
    // by it below.
    if (airFlows && setPoint > air.temperature && v.heatExchangerOn != 0) {
        float inlet = step.outdoorTemp;
        const float efficiency = v.efficiencyHeatExchanger;
        if (v.frostProtectOn != 0 && efficiency > 0.0f) {
            const float lowest = FrostProtectionInlet(
                step.startAirTemp, v.positionExtractFan != 0 ? fanHeat : 0.0f,
                v.positionSupplyFan != 0 ? fanHeat : 0.0f, v.frostProtectTemp, efficiency);
            if (lowest > step.outdoorTemp) {
                // CalcHeatRecovery changes the air it is given, so the comparison without
                // preheating works on a copy.
                CAirState withoutPreheating = air;
                unprotected = CalcHeatRecovery(run, g, setPoint, step.outdoorTemp, withoutPreheating);
                // Lifting outdoor air from -15 to -5 °C at 100 W/K takes 1000 W. On a winter
                // design day this stays out of the heating coil's power.
                dayArrays.preheatCoil[q] = (lowest - step.outdoorTemp) * g;
                if (run.GetRunKind() != RunKind::WinterDay) {
                    dayArrays.heatingCoil[q] += dayArrays.preheatCoil[q];
                }
                air.temperature += lowest - step.outdoorTemp;
                inlet = lowest;
            }
        }
        dayArrays.heatRecovery[q] = CalcHeatRecovery(run, g, setPoint, inlet, air);
        // The heat pump gets what the exchanger leaves: 2000 W recovered at 100 W/K cools the
        // exhaust air by 20 K.
        exhaustTemp -= dayArrays.heatRecovery[q] / g;
    }
    temperatureAfterRecovery[q] = air.temperature;
    if (airFlows) {
        RunHeatingCoil(run, setPoint, g, air);
        RunCoolingCoil(run, setPoint, g, air);
    } else {
        // RunCoolingCoil, which otherwise clears this value, is skipped without air.
        dayArrays.coolingCoil[q] = 0.0f;
    }
    if (dayArrays.preheatCoil[q] > 0.0f) {
        // Preheated air takes up less heat in the exchanger; 3000 W without preheating against
        // 2200 W with it leaves 800 W here.
        dayArrays.uncoveredHeating[q] = unprotected - dayArrays.heatRecovery[q];
    }
    SetHeatPumpStages(exhaustTemp, step.outdoorTemp, g);
    humidity = air.humidity;
    return air.temperature;
}

// Nothing but the passed air is changed, so it can be called twice for one flow. A fan position
// other than zero means that the fan's heat is already in the air reaching the exchanger.
float CVAV::CalcHeatRecovery(IZoneRun& run, float conductance, float setPoint, float inletTemp,
                             CAirState& air) const {
    const CVavValues& v = values;
    const CZone& zone = Zone();
    CHeatRecoveryInputs in;
    in.efficiency = v.efficiencyHeatExchanger;
    in.humidityRecovery = v.humidityRecoveryOn;
    in.humidityEfficiency = v.humidityEfficiency;
    in.extractTemp = zone.GetStepValues().startAirTemp + (v.positionExtractFan != 0 ? fanHeat : 0.0f);
    in.inletTemp = inletTemp + (v.positionSupplyFan != 0 ? fanHeat : 0.0f);
    in.setPoint = setPoint;
    in.roomHumidity = zone.GetCurves().humidityRatio[static_cast<std::size_t>(run.GetQuarterIndex())];
    in.conductance = conductance;
    return RecoverHeat(in, air);
}

void CVAV::RunHeatingCoil(IZoneRun& run, float setPoint, float conductance, CAirState& air) {
    if (!(air.temperature < setPoint) || values.heatingCoilOn == 0) {
        return;
    }
    float& power = dayArrays.heatingCoil[static_cast<std::size_t>(run.GetQuarterIndex())];
    const float capacity = GetZoneFloorArea() * values.heatingCoilCap;
    // The power is added to any preheating already booked, so this must run after the recovery;
    // the water coil is noted with the total.
    power += HeatAir(setPoint, conductance, capacity, run.IsPowerLimited() != 0, air);
    if (values.heatingCoilWater != 0) {
        NoteWaterHeatingCoil(run.GetRunMonth(), power);
    }
}

void CVAV::RunCoolingCoil(IZoneRun& run, float setPoint, float conductance, CAirState& air) {
    float& power = dayArrays.coolingCoil[static_cast<std::size_t>(run.GetQuarterIndex())];
    // Cleared before the early return, so that a trial flow that needed cooling leaves nothing
    // behind.
    power = 0.0f;
    if (!(air.temperature > setPoint) || values.coolingCoilOn == 0) {
        return;
    }
    CCoolingCoilInputs coil;
    coil.setPoint = setPoint;
    // The air temperature already includes the fan's heat, so the coil is told how much of it
    // arises only after the coil.
    coil.fanAfter = values.positionSupplyFan == 0 ? fanHeat : 0.0f;
    coil.conductance = conductance;
    coil.maxPower = GetZoneFloorArea() * values.coolingCoilCap;
    coil.bypass = run.GetExpertValues().bypassFactor;
    coil.limited = run.IsPowerLimited() != 0;
    power = CoolAir(coil, air);
    if (values.coolingCoilWater != 0) {
        NoteWaterCoolingCoil(run.GetRunMonth(), power);
    }
}

// The heat the stages draw from the exhaust air is what they deliver; the electricity is that
// over the COP.
void CVAV::SetHeatPumpStages(float exhaustTemp, float outdoorTemp, float conductance) {
    if (heatPump.present == 0) {
        return;
    }
    const auto [stage1, stage2] = DrawExhaustHeat(exhaustTemp, outdoorTemp, conductance);
    // Cleared first, so that stages from an earlier trial flow do not remain when no heat is
    // drawn. With a COP of 3, a stage drawing 3000 W is booked with 1000 W of electricity.
    heatPumpStages = {};
    if (stage1 > 0.0f || stage2 > 0.0f) {
        const float cop = heatPump.efficiency;
        heatPumpStages = {stage1, stage1 / cop, stage2, stage2 / cop};
    }
}
