// ventilation/VAVStep.cpp: the variable-air-volume element's quarter hour: the element step, night cooling
// and the control step.
#include "ventilation/VAV.h"

#include "model/Zone.h"
#include "model/ZoneRun.h"

#include <algorithm>

namespace {

std::size_t QuarterOf(const IZoneRun& run) {
    return static_cast<std::size_t>(run.GetQuarterIndex());
}

} // namespace

void CVAV::StepSummer(IZoneRun& run) {
    Step(run);
}

void CVAV::StepWinter(IZoneRun& run) {
    Step(run);
}

void CVAV::StepYear(IZoneRun& run) {
    Step(run);
}

int CVAV::UsesNormValues() const {
    return Zone().IsNormativeMode() != 0 && values.normValuesOn != 0 ? 1 : 0;
}

// Fixed flows settle the quarter hour; an ordinary operating quarter hour books the minimum flow
// and leaves the rest to the zone's call of the control step.
void CVAV::Step(IZoneRun& run) {
    if (IsNightCoolingActive(run) != 0) {
        CalcNightCooling(run);
        Zone().GetStepTerms().nightCooling = 1;
        return;
    }
    const std::size_t q = QuarterOf(run);
    CZone& zone = Zone();
    const CZoneStepValues& step = zone.GetStepValues();
    const CVavValues& v = values;
    const float area = zone.GetFloorArea();
    const bool norm = UsesNormValues() != 0;
    bool controlled = false;
    float flow = 0.0f;
    float sfp = 0.0f;
    if (step.nonOperatingDay != 0 || operatingFlags[q] == 0) {
        const float off = step.nonOperatingDay != 0 ? v.airflowHoliday : v.airflowOutside;
        flow = (norm ? v.normAirOff : off) * area;
        sfp = norm ? v.normSfpOff : v.sfpOff;
    } else if (norm) {
        flow = v.normAirOn * area;
        sfp = v.normSfpOn;
    } else {
        sfp = v.sfpOn;
        const bool reduced = v.reducedAirOn != 0 && step.outdoorTemp < v.reducedExtTemp;
        flow = (reduced ? v.airflowReduced : v.minAirflow) * area;
        controlled = !reduced;
    }
    fanHeat = sfp * kFanHeatPerSfp;
    float humidity = step.outdoorHumidityRatio;
    const float supplyTemp = CalcSupplyAir(run, flow, humidity);
    supplyHeat = supplyTemp * flow * kAirHeatCapacity;
    supplyHumidity = humidity;
    BookFlow(q, flow, supplyTemp, humidity, fanHeat, !controlled);
    dayArrays.fanPower[q] = flow * sfp / 3.6f;
    specificFanPower[q] = sfp;
    if (controlled) {
        zone.SetVavElement(this);
    }
}

// For a controlled quarter hour the control step books the fan heat and the loss against outdoor
// air, once, with the flow it chooses.
void CVAV::BookFlow(std::size_t q, float flow, float supplyTemp, float humidity, float riseOverFan,
                    bool reports) {
    const float g = flow * kAirHeatCapacity;
    CZone& zone = Zone();
    CZoneStepTerms& terms = zone.GetStepTerms();
    terms.ventilationConductance += g;
    terms.ventilationHeatFlow += supplyTemp * g;
    terms.supplyFlow += flow;
    terms.extractFlow += flow;
    terms.moistureSupply += flow * humidity;
    dayArrays.supplyFlow[q] = dayArrays.extractFlow[q] = flow;
    dayArrays.supplyTemp[q] = supplyTemp;
    if (!reports) {
        return;
    }
    const CZoneStepValues& step = zone.GetStepValues();
    CZoneStepArrays& arrays = zone.GetStepArrays();
    arrays.fanHeat[q] += riseOverFan * g;
    arrays.ventilationLoss[q] += (step.startAirTemp - step.outdoorTemp) * g;
}

int CVAV::IsNightCoolingActive(IZoneRun& run) {
    if (values.nightCoolingOn == 0) {
        return 0;
    }
    return DecideNightCooling(run, NightCoolingLimitsOf(values, kFanHeatPerSfp), nightCooling,
                              run.GetQuarterIndex(), Zone().GetStepValues().startAirTemp);
}

// Outdoor air through both fans, warmed only by them. Nothing of the day's recovery, coils or
// heat pump belongs to this quarter hour, so their entries are cleared.
void CVAV::CalcNightCooling(IZoneRun& run) {
    const std::size_t q = QuarterOf(run);
    const CZoneStepValues& step = Zone().GetStepValues();
    const float flow = GetZoneFloorArea() * values.airflowNightCooling;
    const float rise = values.sfpOff * kFanHeatPerSfp;
    BookFlow(q, flow, step.outdoorTemp + rise, step.outdoorHumidityRatio, rise, true);
    dayArrays.fanPower[q] = flow * values.sfpOff / 3.6f;
    specificFanPower[q] = values.sfpOff;
    for (CDayCurve* array : {&dayArrays.heatingCoil, &dayArrays.coolingCoil, &dayArrays.heatRecovery,
                             &dayArrays.preheatCoil, &dayArrays.uncoveredHeating}) {
        (*array)[q] = 0.0f;
    }
    heatPumpStages = {};
}

// The booking of the element step is taken out and the chosen flow booked in its place.
int CVAV::CalcTimeStep(IZoneRun& run, float airTemp, float co2) {
    const std::size_t q = QuarterOf(run);
    CZone& zone = Zone();
    CZoneStepTerms& terms = zone.GetStepTerms();
    const float booked = dayArrays.supplyFlow[q];
    terms.ventilationHeatFlow -= supplyHeat;
    terms.supplyFlow -= booked;
    terms.extractFlow -= booked;
    terms.ventilationConductance -= booked * kAirHeatCapacity;
    terms.moistureSupply -= booked * supplyHumidity;
    const float minimum = values.minAirflow * zone.GetFloorArea();
    const float forCo2 = values.co2ControlOn != 0 && values.co2Level < co2 ? CalcCo2Flow(run) : minimum;
    const float forTemp =
        values.tempControlOn != 0 && values.roomTemp < airTemp ? CalcTemperatureFlow(run) : minimum;
    const float flow = std::max({minimum, forCo2, forTemp});
    float humidity = zone.GetStepValues().outdoorHumidityRatio;
    fanHeat = values.sfpOn * kFanHeatPerSfp;
    const float supplyTemp = CalcSupplyAir(run, flow, humidity);
    BookFlow(q, flow, supplyTemp, humidity, fanHeat, true);
    specificFanPower[q] = values.sfpOn;
    dayArrays.fanPower[q] = flow * values.sfpOn / 3.6f;
    return 1;
}
