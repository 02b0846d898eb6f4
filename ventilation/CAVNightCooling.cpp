// ventilation/CAVNightCooling.cpp: the constant-air-volume element's night cooling with outdoor air.
#include "ventilation/CAV.h"

#include "model/Zone.h"
#include "model/ZoneRun.h"

#include <algorithm>

int CCAV::DecideNightCooling(IZoneRun& run, const CQuarter& s) {
    if (values.nightCoolingOn == 0) {
        return 0;
    }
    return CVentilation::DecideNightCooling(run, NightCoolingLimitsOf(values, kFanHeatPerSfp),
                                            runState.nightCooling, static_cast<int>(s.q), s.roomTemp);
}

// Outdoor air through both fans at the night flows, warmed only by the fans; the extract side
// replaces what the step booked before, and room heating stays off in the quarter hour. The heat
// pump offers nothing meanwhile.
void CCAV::RunNightCooling(const CQuarter& s) {
    const CRunState& r = runState;
    const float fanHeat = values.sfpOff * kFanHeatPerSfp;
    const float supplyTemp = s.outdoorTemp + fanHeat;
    const float g = r.nightSupplyConductance;
    CZone& zone = Zone();
    CZoneStepTerms& terms = zone.GetStepTerms();
    dayArrays.supplyFlow[s.q] = g / kAirHeatCapacity;
    terms.supplyFlow += dayArrays.supplyFlow[s.q];
    dayArrays.supplyTemp[s.q] = supplyTemp;
    terms.ventilationHeatFlow += supplyTemp * g;
    terms.moistureSupply += g * s.outdoorHumidity / kAirHeatCapacity;
    terms.ventilationConductance += r.nightExtractConductance - s.extractConductance;
    terms.extractFlow -= dayArrays.extractFlow[s.q];
    dayArrays.extractFlow[s.q] = r.nightExtractConductance / kAirHeatCapacity;
    terms.extractFlow += dayArrays.extractFlow[s.q];
    dayArrays.fanPower[s.q] =
        std::max(dayArrays.extractFlow[s.q], dayArrays.supplyFlow[s.q]) * values.sfpOff / 3.6f;
    CZoneStepArrays& arrays = zone.GetStepArrays();
    arrays.fanHeat[s.q] += fanHeat * g;
    arrays.ventilationLoss[s.q] += (s.roomTemp - s.outdoorTemp) * g;
    terms.nightCooling = 1;
    heatPumpStages = {};
}
