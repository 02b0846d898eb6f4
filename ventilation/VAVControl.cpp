// ventilation/VAVControl.cpp: the flows the variable-air-volume element needs for the zone's temperature and
// CO2 level.
#include "ventilation/VAV.h"

#include "model/Zone.h"
#include "model/ZoneRun.h"

#include <cmath>

namespace {

constexpr int kSearchSteps = 40;
// The supply air counts as having reached its set point within this [K].
constexpr float kSetPointTolerance = 0.01f;
// The CO2 search stops within this of the level [ppm], or at a flow step this small [m³/h].
constexpr float kCo2Tolerance = 1.0f;
constexpr float kSmallestFlowStep = 0.1f;

} // namespace

float CVAV::GetSupplySetPoint(int month) const {
    const CVavValues& v = values;
    const bool summer =
        v.summerSupplyTempOn != 0 && IsMonthInRange(month, v.firstSummerMonth, v.lastSummerMonth) != 0;
    return summer ? v.supplyTempSummer : v.supplyTemp;
}

// The cooling the zone needs beyond the minimum flow, delivered at the supply set point; a flow
// whose supply air stays warmer than the set point is searched for.
float CVAV::CalcTemperatureFlow(IZoneRun& run) {
    CZone& zone = Zone();
    const float area = zone.GetFloorArea();
    const float maximum = values.maxAirflow * area;
    const float minimum = values.minAirflow * area;
    const float setPoint = GetSupplySetPoint(run.GetRunMonth());
    const float demand = -zone.GetConvectivePowerForAirTemperature(run, values.roomTemp);
    const float needed = demand / ((values.roomTemp - setPoint) * kAirHeatCapacity) + minimum;
    if (maximum < needed) {
        return maximum;
    }
    if (!(minimum < needed)) {
        return minimum;
    }
    fanHeat = values.sfpOn * kFanHeatPerSfp;
    float humidity = zone.GetStepValues().outdoorHumidityRatio;
    if (CalcSupplyAir(run, needed, humidity) - setPoint > kSetPointTolerance) {
        return SearchTemperatureFlow(run, demand, needed);
    }
    return needed;
}

// Raises the flow in 40 equal steps up to the maximum until its cooling beyond what the minimum
// flow delivered at the element step's supply temperature covers the demand.
float CVAV::SearchTemperatureFlow(IZoneRun& run, float demand, float startFlow) {
    const CZone& zone = Zone();
    const float area = zone.GetFloorArea();
    const float roomTemp = values.roomTemp;
    const auto q = static_cast<std::size_t>(run.GetQuarterIndex());
    const float delivered =
        values.minAirflow * area * kAirHeatCapacity * (roomTemp - dayArrays.supplyTemp[q]);
    const float step = (values.maxAirflow * area - startFlow) / static_cast<float>(kSearchSteps);
    float flow = startFlow;
    for (int i = 0; i < kSearchSteps; ++i) {
        fanHeat = values.sfpOn * kFanHeatPerSfp;
        float humidity = zone.GetStepValues().outdoorHumidityRatio;
        const float supplyTemp = CalcSupplyAir(run, flow, humidity);
        if (demand <= flow * kAirHeatCapacity * (roomTemp - supplyTemp) - delivered) {
            return flow;
        }
        flow += step;
    }
    return flow;
}

// Bisects the flow between minimum and maximum on the zone's CO2 level at the end of the step;
// the zone's flow sums are left as they were found.
float CVAV::CalcCo2Flow(IZoneRun& run) {
    CZone& zone = Zone();
    CZoneStepTerms& terms = zone.GetStepTerms();
    const float supplyBefore = terms.supplyFlow;
    const float extractBefore = terms.extractFlow;
    const float area = zone.GetFloorArea();
    const float maximum = values.maxAirflow * area;
    const float level = values.co2Level;
    const auto tryFlow = [&](float flow) {
        terms.supplyFlow = supplyBefore + flow;
        terms.extractFlow = extractBefore + flow;
        return zone.GetNextCO2Concentration(run);
    };
    float flow = maximum;
    // Even the maximum flow leaving too much CO2 leaves the maximum.
    if (!(level < tryFlow(maximum))) {
        float step = (maximum - values.minAirflow * area) / 2.0f;
        while (std::fabs(step) > kSmallestFlowStep) {
            flow -= step;
            const float co2 = tryFlow(flow);
            if (std::fabs(co2 - level) < kCo2Tolerance) {
                break;
            }
            step = co2 >= level ? -std::fabs(step) / 2.0f : std::fabs(step) / 2.0f;
        }
    }
    terms.supplyFlow = supplyBefore;
    terms.extractFlow = extractBefore;
    return flow;
}
