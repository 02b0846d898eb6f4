// model/PumpEnergy.h: the circulation pumps of water-borne heating and cooling at the end of a year run.
#pragma once

#include "model/ZoneRunState.h"

#include <array>

// The pump power of a water loop sized for `maxPower` [W] at a water temperature difference of
// `deltaT` [K] with the specific pump power `specificPumpPower` [kW/(l/s)] [W]. A loop without a
// positive difference carries no flow and needs no pump.
float CirculationPumpPower(float maxPower, float deltaT, float specificPumpPower);

// Adds a pump of `power` [W] running all through each month flagged in `months` to the pump
// energy of that month and of the year [kWh] and to the month's pump power [W].
void AddPumpEnergy(CZoneEnergyRecords& records, const std::array<int, 12>& months, float power);
