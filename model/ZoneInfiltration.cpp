// model/ZoneInfiltration.cpp: air leaking through the zone's envelope, and the zone's heat-loss coefficients.
#include "model/Zone.h"

#include "model/ElementType.h"
#include "model/ZoneRun.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kAirHeatCapacity = 0.33f; // volumetric heat capacity of air [Wh/(m³K)]
constexpr float kStepsPerYear = 35040.0f;

// Shielding coefficient e by shielding (none, moderate, high) and exposure.
constexpr std::array<float, 3> kShieldingSeveralFacades{0.1f, 0.07f, 0.04f};
constexpr std::array<float, 3> kShieldingOneFacade{0.03f, 0.02f, 0.01f};

// Facade factor f by exposure.
constexpr float kFacadeFactorSeveral = 15.0f;
constexpr float kFacadeFactorOne = 20.0f;

// In normative mode every zone counts as moderately shielded with several facades.
constexpr float kNormativeShielding = 0.07f;
constexpr float kNormativeFacadeFactor = kFacadeFactorSeveral;

struct CExposure {
    float shielding;    // e [-]
    float facadeFactor; // f [-]
};

CExposure ExposureOf(const CZone& zone, int normative) {
    if (normative != 0) {
        return {kNormativeShielding, kNormativeFacadeFactor};
    }
    return {zone.GetShieldingCoefficient(),
            zone.GetValues().facades != 0 ? kFacadeFactorSeveral : kFacadeFactorOne};
}

// The sum of `value` over the constant-air-volume elements, then the variable-air-volume ones.
template <class Value> float SumOverVentilation(const CZone& zone, Value value) {
    float sum = 0.0f;
    for (const int type : {ElementType::Cav, ElementType::Vav}) {
        ForEachVentilationRun(zone, type, [&](const IZoneVentilationRun& element) { sum += value(element); });
    }
    return sum;
}

} // namespace

// A stored shielding outside the table is clamped to it.
float CZone::GetShieldingCoefficient() const {
    const auto row = static_cast<std::size_t>(std::clamp(values.shielding, 0, 2));
    return values.facades != 0 ? kShieldingSeveralFacades[row] : kShieldingOneFacade[row];
}

// The imbalance of the ventilation reduces the wind-driven part. Without shielding coefficient,
// leakage or volume there is no wind-driven air change (the formula would give NaN).
float CZone::GetInfiltrationAirChange(float n50, float e, float f, float imbalance, float volume) {
    if (!(n50 > 0.0f) || !(e > 0.0f) || !(volume > 0.0f)) {
        return 0.0f;
    }
    const float relative = imbalance / (volume * n50);
    return n50 * e / (1.0f + (f / e) * (relative * relative));
}

// A surplus of supply air leaves through the envelope, a surplus of extract air enters through it.
void CZone::CalcInfiltration(IZoneRun& run) {
    const std::size_t q = static_cast<std::size_t>(run.GetQuarterIndex());
    const float imbalance = stepTerms.supplyFlow - stepTerms.extractFlow;
    const CExposure exposure = ExposureOf(*this, normativeMode);
    const float n = GetInfiltrationAirChange(values.leakageN50, exposure.shielding, exposure.facadeFactor,
                                             imbalance, values.volume);
    stepArrays.infiltrationIn[q] = n * values.volume;
    stepArrays.airOut[q] = n * values.volume;
    if (imbalance > 0.0f) {
        stepArrays.airOut[q] += imbalance;
    } else {
        stepArrays.infiltrationIn[q] -= imbalance;
    }
    stepValues.infiltrationConductance = stepArrays.infiltrationIn[q] * kAirHeatCapacity;
    stepValues.outflowConductance = stepArrays.airOut[q] * kAirHeatCapacity;
    stepArrays.infiltrationLoss[q] +=
        (stepValues.startAirTemp - stepValues.outdoorTemp) * stepValues.infiltrationConductance;
}

float CZone::GetAnnualInfiltrationCoefficient(int normative) const {
    const CExposure exposure = ExposureOf(*this, normative);
    const float supply =
        SumOverVentilation(*this, [](const IZoneVentilationRun& e) { return e.GetSupplyFlowYear(); });
    const float extract =
        SumOverVentilation(*this, [](const IZoneVentilationRun& e) { return e.GetExtractFlowYear(); });
    const float imbalance = std::fabs(supply - extract) / kStepsPerYear;
    const float n = GetInfiltrationAirChange(values.leakageN50, exposure.shielding, exposure.facadeFactor,
                                             imbalance, values.volume);
    return n * kAirHeatCapacity * values.volume;
}

float CZone::GetInfiltrationHeatLossCoefficient(int normative, float n50) const {
    return n50 * ExposureOf(*this, normative).shielding * kAirHeatCapacity * values.volume;
}

// With frost protection, the heat recovery counts only with the share of the year's supply-air
// heating it covered.
float CZone::GetFrostProtectionFactor() const {
    const float recovered = yearSums.heatRecoveryGain;
    if (runFlags.hasPreheatCoil != 0 && recovered > 0.0f) {
        return recovered / (recovered + yearSums.recoveryShortfall);
    }
    return 1.0f;
}

float CZone::GetVentilationHeatLossCoefficient() const {
    const float recoveryFactor = GetFrostProtectionFactor();
    return SumOverVentilation(*this, [recoveryFactor](const IZoneVentilationRun& element) {
        return element.GetMeanHeatLossCoefficient(recoveryFactor);
    });
}

float CZone::GetVentilationHeatLossCoefficientAt(float efficiency) const {
    return SumOverVentilation(*this, [efficiency](const IZoneVentilationRun& element) {
        return element.GetMeanHeatLossCoefficientAt(efficiency);
    });
}
