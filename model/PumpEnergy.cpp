// model/PumpEnergy.cpp: the circulation pumps' power and monthly energy.
#include "model/PumpEnergy.h"

#include "model/Calendar.h"

namespace {

constexpr float kWaterHeatCapacity = 4200.0f; // [J/(kg·K)]

} // namespace

float CirculationPumpPower(float maxPower, float deltaT, float specificPumpPower) {
    return RatioOrZero(maxPower, deltaT * kWaterHeatCapacity) * 1000.0f * specificPumpPower / 3.6f;
}

void AddPumpEnergy(CZoneEnergyRecords& records, const std::array<int, 12>& months, float power) {
    for (std::size_t m = 0; m < months.size(); ++m) {
        if (months[m] == 0) {
            continue;
        }
        // Watts times hours over 1000 gives kWh: 100 W through a month of 744 hours is 74.4 kWh.
        const float energy = power * static_cast<float>(kMonthLengths[m] * kHoursPerDay) / 1000.0f;
        // The same amount goes to month and year, so both totals stay in step. Everything is added
        // to what is there, so several loops sum up and a repeated call counts its pump twice.
        records.monthly[m][EnergyPurpose::kPumps] += energy;
        records.annual[EnergyPurpose::kPumps] += energy;
        records.monthlyPumpPower[m] += power;
    }
}
