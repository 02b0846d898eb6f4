// services/EnergyNet.h: a year run's net energy with the extract-air heat pump's share taken out, as the
// energy supply charges its carriers with it.
#pragma once

#include "model/BuildingTotals.h"
#include "services/Energy.h"

// The needs left to the carriers, and the heat pump's own electricity.
struct CPreparedNet {
    CNetEnergy net{};              // [kWh]
    bool heatPumpRan = false;      // stage 1 used electricity
    float heatPumpElectricity = 0; // both stages; 0 when the pump did not run [kWh]
};

inline float HeatPumpElectricity(const CBuildingTotals& totals) {
    return totals.heatPump[HeatPumpArray::kElectricity] +
           totals.heatPump[HeatPumpArray::kElectricity + HeatPumpArray::kStage2];
}

// Room heating, tap water and heating coils lose the parts the heat pump covered when it ran.
inline CPreparedNet PrepareNet(const CBuildingTotals& totals) {
    CPreparedNet prepared;
    prepared.net = totals.netEnergy;
    if (!(totals.heatPump[HeatPumpArray::kElectricity] > 0.0f)) {
        return prepared;
    }
    prepared.heatPumpRan = true;
    prepared.heatPumpElectricity = HeatPumpElectricity(totals);
    CNetEnergy& n = prepared.net;
    n[NetEnergyPost::kRoomHeating] *= 1.0f - totals.heatPumpShare[0];
    n[NetEnergyPost::kTapWater] *= 1.0f - totals.heatPumpShare[2];
    n[NetEnergyPost::kHeatingCoil] *= 1.0f - totals.heatPumpShare[1];
    return prepared;
}
