// ventilation/VentilationHeatPump.cpp: the extract-air heat pump's coverage of the zone's heat demands.
#include "ventilation/Ventilation.h"

#include "model/Zone.h"
#include "model/ZoneRun.h"

#include <array>

namespace {

// One of the three demands the heat pump may cover, with its use flag and loss factor.
struct CDemand {
    float& demand; // [W]
    int used;
    float lossFactor; // useful share of the heat delivered [-]
    int coveredArray; // stage 1 index into the zone's heat-pump arrays
};

using CDemands = std::array<CDemand, 3>;

// Adds `share` of each used demand to its covered array of the stage and keeps the rest.
void Cover(CDemands& demands, CDayCurve* stageArrays, std::size_t q, float share) {
    for (CDemand& d : demands) {
        if (d.used != 0) {
            stageArrays[d.coveredArray][q] += share * d.demand;
            d.demand *= 1.0f - share;
        }
    }
}

// Covers what a stage of useful heat `useful` [W] can of `demand` [W]: all of it, with the
// electricity the heat needs, or `useful` at the stage's full electric power `fullPower` [W].
// Returns what is left of the demand.
float CoverByStage(CDemands& demands, CDayCurve* stageArrays, std::size_t q, float demand, float useful,
                   float fullPower, float cop, float lossFactor) {
    CDayCurve& electricity = stageArrays[HeatPumpArray::kElectricity];
    if (demand <= useful) {
        Cover(demands, stageArrays, q, 1.0f);
        electricity[q] += demand / (cop * lossFactor);
        return 0.0f;
    }
    Cover(demands, stageArrays, q, useful / demand);
    electricity[q] += fullPower;
    return demand - useful;
}

} // namespace

// Demands whose use flag is clear are neither read, booked nor changed, so that they pass to the
// zone's next heat pump as they came.
void CVentilation::CoverByExtractHeatPump(IZoneRun& run, float& tapWater, float& roomHeating,
                                          float& heatingCoil) {
    CDemands demands{
        {{roomHeating, heatPump.roomHeating, heatPump.lossFactorRoomHeating, HeatPumpArray::kRoomHeating},
         {heatingCoil, heatPump.heatingCoil, heatPump.lossFactorHeatingCoil, HeatPumpArray::kHeatingCoil},
         {tapWater, heatPump.tapWater, heatPump.lossFactorTapWater, HeatPumpArray::kTapWater}}};
    float demand = 0.0f;
    float useful = 0.0f;
    for (const CDemand& d : demands) {
        if (d.used != 0) {
            demand += d.demand;
            useful += d.lossFactor * d.demand;
        }
    }
    if (!(demand > 0.0f)) {
        return;
    }
    const float lossFactor = useful / demand;
    const auto q = static_cast<std::size_t>(run.GetQuarterIndex());
    auto& arrays = Zone().GetStepArrays().heatPump;
    const float cop = heatPump.efficiency;
    const float left = CoverByStage(demands, arrays.data(), q, demand, heatPumpStages.heat1 * lossFactor,
                                    heatPumpStages.power1, cop, lossFactor);
    if (left > 0.0f) {
        CoverByStage(demands, arrays.data() + HeatPumpArray::kStage2, q, left,
                     heatPumpStages.heat2 * lossFactor, heatPumpStages.power2, cop, lossFactor);
    }
}

std::array<float, 2> CVentilation::DrawExhaustHeat(float exhaustTemp, float outdoorTemp,
                                                   float conductance) const {
    const float lowest = heatPump.minTemp;
    if (!(heatPump.efficiency > 1.0f) || !(conductance > 0.0f) || exhaustTemp < lowest) {
        return {0.0f, 0.0f};
    }
    if (!(outdoorTemp > lowest)) {
        return {conductance * (exhaustTemp - lowest), 0.0f};
    }
    const float stage1 = exhaustTemp > outdoorTemp ? conductance * (exhaustTemp - outdoorTemp) : 0.0f;
    return {stage1, conductance * (outdoorTemp - lowest)};
}
