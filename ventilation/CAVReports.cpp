// ventilation/CAVReports.cpp: the constant-air-volume element's heat-loss coefficients.
#include "ventilation/CAV.h"

#include "model/Calendar.h"

#include <algorithm>

namespace {

// The air's heat capacity of the annual heat-loss coefficients [Wh/(m³K)].
constexpr float kAnnualAirHeatCapacity = 0.33f;
constexpr float kQuartersPerYear = static_cast<float>(kDaysPerYear * kQuartersPerDay);

} // namespace

float CCAV::GetMeanAirFlowOfYear() const {
    const CVentilationFlowSums& sums = GetFlowSums();
    return std::max(sums.supply, sums.extract) / kQuartersPerYear;
}

// Only a balanced system with a heat exchanger recovers heat; 0 before any day of a year run.
float CCAV::GetMeanHeatLossCoefficient(float recoveryFactor) const {
    const bool recovers = values.type == CavType::kBalanced && values.heatExchangerOn != 0;
    const float efficiency = recovers ? values.efficiencyHeatExchanger * recoveryFactor : 0.0f;
    return (1.0f - efficiency) * GetMeanAirFlowOfYear() * kAnnualAirHeatCapacity;
}

float CCAV::GetMeanHeatLossCoefficientAt(float efficiency) const {
    return GetMeanAirFlowOfYear() * kAnnualAirHeatCapacity * (1.0f - efficiency / 100.0f);
}
