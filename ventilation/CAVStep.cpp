// ventilation/CAVStep.cpp: the constant-air-volume element's quarter hour: flows, fans, heat recovery, heat
// pump.
#include "ventilation/CAV.h"

#include "model/Zone.h"
#include "model/ZoneRun.h"

#include <algorithm>

// Outside the operating months the element stands still unless a normative run ignores them;
// night cooling replaces the supply side of its quarter hours.
void CCAV::CalcTimeStep(IZoneRun& run) {
    CQuarter s = BeginQuarter(run);
    if (Zone().IsNormativeMode() == 0 && IsOperatingMonth(s.month) == 0) {
        StopQuarter(s.q);
        return;
    }
    BookExtract(s);
    SetFanFlow(s);
    s.exhaustTemp = s.roomTemp + s.fanHeat;
    if (values.type == CavType::kBalanced) {
        if (DecideNightCooling(run, s) != 0) {
            RunNightCooling(s);
            return;
        }
        SupplyQuarter(run, s);
    }
    SetHeatPumpStages(s);
}

// The reduced flows apply only in operating quarter hours, and never beside the separate
// flows of a normative run.
CCAV::CQuarter CCAV::BeginQuarter(IZoneRun& run) {
    const CZone& zone = Zone();
    const CZoneStepValues& step = zone.GetStepValues();
    CQuarter s;
    s.q = static_cast<std::size_t>(run.GetQuarterIndex());
    s.month = run.GetRunMonth();
    s.area = zone.GetFloorArea();
    s.outdoorTemp = step.outdoorTemp;
    s.outdoorHumidity = step.outdoorHumidityRatio;
    s.roomTemp = step.startAirTemp;
    s.roomHumidity = zone.GetCurves().humidityRatio[s.q];
    s.holiday = step.nonOperatingDay;
    s.norm = UsesNormValues();
    s.operating = operatingFlags[s.q];
    s.reduced =
        s.norm == 0 && values.reducedAirOn != 0 && values.reducedExtTemp > s.outdoorTemp && s.operating != 0
            ? 1
            : 0;
    return s;
}

void CCAV::StopQuarter(std::size_t q) {
    for (CDayCurve* array : {&dayArrays.fanPower, &dayArrays.extractFlow, &dayArrays.supplyFlow,
                             &dayArrays.coolingCoil, &dayArrays.heatingCoil, &dayArrays.heatRecovery,
                             &dayArrays.preheatCoil, &dayArrays.uncoveredHeating}) {
        (*array)[q] = 0.0f;
    }
    heatPumpStages = {};
}

// The extract air leaves the zone at its own temperature: a conductance at the air node.
void CCAV::BookExtract(CQuarter& s) {
    const CRunState& r = runState;
    s.extractConductance = s.holiday != 0   ? r.holidayExtractConductance
                           : s.reduced != 0 ? r.reducedExtractConductance
                                            : r.extractConductance[s.q];
    CZoneStepTerms& terms = Zone().GetStepTerms();
    terms.ventilationConductance += s.extractConductance;
    dayArrays.extractFlow[s.q] = s.extractConductance / kAirHeatCapacity;
    terms.extractFlow += dayArrays.extractFlow[s.q];
    for (CDayCurve* array : {&dayArrays.supplyFlow, &dayArrays.heatingCoil, &dayArrays.coolingCoil,
                             &dayArrays.heatRecovery, &dayArrays.preheatCoil, &dayArrays.uncoveredHeating}) {
        (*array)[s.q] = 0.0f;
    }
}

// The fans are sized by the larger of the two flows of a balanced system.
void CCAV::SetFanFlow(CQuarter& s) {
    const bool balanced = values.type == CavType::kBalanced;
    float flow = 0.0f;
    float sfp = 0.0f;
    if (s.holiday != 0) {
        flow = s.norm != 0 ? values.normAirOff
                           : (balanced ? std::max(values.extractAirHoliday, values.supplyAirHoliday)
                                       : values.extractAirHoliday);
        flow *= s.area;
        sfp = s.norm != 0 ? values.normSfpOff : values.sfpOff;
    } else if (s.reduced != 0) {
        flow = values.extractAirReduced * s.area;
        flow = balanced ? std::max(flow, values.supplyAirReduced * s.area) : flow;
        sfp = values.sfpOn;
    } else {
        flow = s.extractConductance / kAirHeatCapacity;
        flow = balanced ? std::max(flow, runState.supplyConductance[s.q] / kAirHeatCapacity) : flow;
        const float on = s.norm != 0 ? values.normSfpOn : values.sfpOn;
        const float off = s.norm != 0 ? values.normSfpOff : values.sfpOff;
        sfp = s.operating != 0 ? on : off;
    }
    s.fanFlow = flow;
    dayArrays.fanPower[s.q] = flow * sfp / 3.6f;
    s.fanHeat = sfp * kFanHeatPerSfp;
}

void CCAV::SupplyQuarter(IZoneRun& run, CQuarter& s) {
    s.setPoint = GetSupplySetPoint(s);
    const CRunState& r = runState;
    s.supplyConductance = s.holiday != 0   ? r.holidaySupplyConductance
                          : s.reduced != 0 ? r.reducedSupplyConductance
                                           : r.supplyConductance[s.q];
    dayArrays.supplyFlow[s.q] = s.supplyConductance / kAirHeatCapacity;
    Zone().GetStepTerms().supplyFlow += dayArrays.supplyFlow[s.q];
    CAirState air{s.outdoorTemp + s.fanHeat, s.outdoorHumidity};
    RecoverHeat(run, s, air);
    RunHeatingCoil(run, s, air);
    RunCoolingCoil(run, s, air);
    FinishSupply(s, air);
}

// A variable set point falls linearly from its highest value at the low extract temperature to
// its lowest at the high one.
float CCAV::GetSupplySetPoint(const CQuarter& s) const {
    const CCavValues& v = values;
    if (v.variableSupplyTemp == 0) {
        const bool summer =
            v.summerSupplyTempOn != 0 && IsMonthInRange(s.month, v.firstSummerMonth, v.lastSummerMonth) != 0;
        return summer ? v.supplyTempSummer : v.supplyTemp;
    }
    const float extract = s.roomTemp + (v.positionExtractFan != 0 ? s.fanHeat : 0.0f);
    if (extract > v.highExtractTemp) {
        return v.minSupplyTemp;
    }
    if (extract < v.lowExtractTemp) {
        return v.maxSupplyTemp;
    }
    const float position = RatioOrZero(extract - v.lowExtractTemp, v.highExtractTemp - v.lowExtractTemp);
    return (1.0f - position) * (v.maxSupplyTemp - v.minSupplyTemp) + v.minSupplyTemp;
}

// Frost protection preheats the outdoor air to the lowest inlet temperature at which the
// exchanger stays free of ice; what the exchanger then no longer recovers is its loss. Without
// air through the fans or the supply there is nothing to recover.
void CCAV::RecoverHeat(IZoneRun& run, CQuarter& s, CAirState& air) {
    const CCavValues& v = values;
    const std::size_t q = s.q;
    const float efficiency = v.efficiencyHeatExchanger;
    if (air.temperature < s.setPoint && v.heatExchangerOn != 0 && s.fanFlow > 0.0f &&
        s.supplyConductance > 0.0f) {
        float inlet = s.outdoorTemp;
        float unprotected = 0.0f;
        if (v.frostProtectOn != 0 && efficiency > 0.0f) {
            const float extractRise = v.positionExtractFan != 0 ? s.fanHeat : 0.0f;
            const float supplyRise = v.positionSupplyFan != 0 ? s.fanHeat : 0.0f;
            const float lowest =
                FrostProtectionInlet(s.roomTemp, extractRise, supplyRise, v.frostProtectTemp, efficiency);
            if (lowest > s.outdoorTemp) {
                CAirState withoutPreheating = air;
                unprotected = CalcHeatRecovery(s, s.outdoorTemp, withoutPreheating);
                dayArrays.preheatCoil[q] = (lowest - s.outdoorTemp) * s.supplyConductance;
                if (run.GetRunKind() != RunKind::WinterDay) {
                    dayArrays.heatingCoil[q] += dayArrays.preheatCoil[q];
                }
                inlet = lowest;
                air.temperature += lowest - s.outdoorTemp;
            }
        }
        dayArrays.heatRecovery[q] = CalcHeatRecovery(s, inlet, air);
        s.exhaustTemp -= dayArrays.heatRecovery[q] / (s.fanFlow * kAirHeatCapacity);
        if (dayArrays.preheatCoil[q] > 0.0f) {
            dayArrays.uncoveredHeating[q] = unprotected - dayArrays.heatRecovery[q];
        }
    }
    temperatureAfterRecovery[q] = air.temperature;
}

// The exchanger works no better than its efficiency at equal flows.
float CCAV::CalcHeatRecovery(const CQuarter& s, float inletTemp, CAirState& air) const {
    const CCavValues& v = values;
    const float ratio = s.supplyConductance > 0.0f ? s.extractConductance / s.supplyConductance : 1.0f;
    CHeatRecoveryInputs in;
    in.efficiency = std::min(v.efficiencyHeatExchanger * ratio, 1.0f);
    in.humidityRecovery = v.humidityRecoveryOn;
    in.humidityEfficiency = v.humidityEfficiency;
    in.extractTemp = s.roomTemp + (v.positionExtractFan != 0 ? s.fanHeat : 0.0f);
    in.inletTemp = inletTemp + (v.positionSupplyFan != 0 ? s.fanHeat : 0.0f);
    in.setPoint = s.setPoint;
    in.roomHumidity = s.roomHumidity;
    in.conductance = s.supplyConductance;
    return ::RecoverHeat(in, air);
}

// The supply air enters the zone as a heat flow at the air node; the fan heat and the loss
// against outdoor air are the reports' share of it.
void CCAV::FinishSupply(const CQuarter& s, const CAirState& air) {
    dayArrays.supplyTemp[s.q] = air.temperature;
    CZone& zone = Zone();
    CZoneStepTerms& terms = zone.GetStepTerms();
    terms.ventilationHeatFlow += air.temperature * s.supplyConductance;
    terms.moistureSupply += s.supplyConductance * air.humidity / kAirHeatCapacity;
    CZoneStepArrays& arrays = zone.GetStepArrays();
    arrays.fanHeat[s.q] += s.fanHeat * s.supplyConductance;
    arrays.ventilationLoss[s.q] += (s.roomTemp - s.outdoorTemp) * s.supplyConductance;
}

// The heat pump draws heat from the exhaust air and delivers it with the electricity it uses.
void CCAV::SetHeatPumpStages(const CQuarter& s) {
    if (values.type == CavType::kNatural || heatPump.present == 0) {
        return;
    }
    heatPumpStages = {};
    const auto [stage1, stage2] = DrawExhaustHeat(s.exhaustTemp, s.outdoorTemp, s.fanFlow * kAirHeatCapacity);
    const float cop = heatPump.efficiency;
    if (!(stage1 > 0.0f) && !(stage2 > 0.0f)) {
        return;
    }
    const float heatPerDrawn = cop / (cop - 1.0f);
    heatPumpStages = {heatPerDrawn * stage1, stage1 / (cop - 1.0f), heatPerDrawn * stage2,
                      stage2 / (cop - 1.0f)};
}
