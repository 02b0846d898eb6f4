// envelope/GroundHeat.cpp: the slab-on-ground and heated-basement coefficients and the monthly ground loss.
#include "envelope/GroundHeat.h"

#include <cmath>

namespace {

constexpr float kPi = 3.141592654f;
constexpr double kPiDouble = 3.141592654;
constexpr float kHoursPerYear = 8760.0f;  // the period of the ground's temperature wave [h]
constexpr float kPeriodicFactor = 0.37f;  // of the periodic coefficient
constexpr float kWideSlabFactor = 0.457f; // of the well-insulated floor's characteristic dimension

// δ, how deep the year's temperature wave reaches into the ground [m].
float PenetrationDepth(float conductivity, float heatCapacity) {
    return std::sqrt(conductivity * kHoursPerYear / (kPi * heatCapacity));
}

// The basic U-value of a floor of characteristic dimension `b` and equivalent thickness `dt`.
float BasicFloorU(float conductivity, float b, float dt) {
    if (dt < b) {
        return 2.0f * conductivity / (kPi * b + dt) * std::log(kPi * b / dt + 1.0f);
    }
    return conductivity / (kWideSlabFactor * b + dt);
}

bool HasSlabInputs(const CSlabOnGround& s) {
    return s.perimeter > 0.0f && s.conductivity > 0.0f && s.uValue > 0.0f &&
           (!s.edgeInsulated || s.edgeConductivity > 0.0f);
}

float TotalThickness(const CSlabOnGround& s) {
    return s.foundation + s.conductivity / s.uValue;
}

// d', the thickness of ground the edge insulation stands for [m].
float EdgeThickness(const CSlabOnGround& s) {
    return s.edgeThickness * (s.conductivity / s.edgeConductivity - 1.0f);
}

// The depth the edge insulation reaches into the heat paths: twice its depth when vertical.
float EdgeReach(const CSlabOnGround& s) {
    return s.edgeVertical ? 2.0f * s.edgeDepth : s.edgeDepth;
}

} // namespace

float SlabSteadyCoefficient(const CSlabOnGround& s) {
    if (!HasSlabInputs(s)) {
        return 0.0f;
    }
    const float b = s.area / (0.5f * s.perimeter);
    const float dt = TotalThickness(s);
    const float hg = s.area * BasicFloorU(s.conductivity, b, dt);
    if (!s.edgeInsulated) {
        return hg;
    }
    const float reach = EdgeReach(s);
    const float psi = -(s.conductivity / kPi) *
                      (std::log(reach / dt + 1.0f) - std::log(reach / (dt + EdgeThickness(s)) + 1.0f));
    return hg + s.perimeter * psi;
}

float SlabPeriodicCoefficient(const CSlabOnGround& s) {
    if (!HasSlabInputs(s) || !(s.heatCapacity > 0.0f)) {
        return 0.0f;
    }
    const float dt = TotalThickness(s);
    const float delta = PenetrationDepth(s.conductivity, s.heatCapacity);
    const float plain = std::log(delta / dt + 1.0f);
    if (!s.edgeInsulated) {
        return kPeriodicFactor * s.perimeter * s.conductivity * plain;
    }
    const float e = std::exp(-EdgeReach(s) / delta);
    const float insulated = std::log(delta / (dt + EdgeThickness(s)) + 1.0f);
    return kPeriodicFactor * s.perimeter * s.conductivity * ((1.0f - e) * insulated + e * plain);
}

int SlabPhaseShift(const CSlabOnGround& slab) {
    return slab.edgeInsulated && slab.edgeVertical ? 2 : 1;
}

// Walls of no height pass nothing through their own term: the formula's limit.
CBasementCoefficients BasementCoefficients(const CHeatedBasement& c) {
    if (!(c.perimeter > 0.0f && c.conductivity > 0.0f && c.heatCapacity > 0.0f && c.floorU > 0.0f &&
          c.wallU > 0.0f)) {
        return {};
    }
    const float lambda = c.conductivity;
    const float b = c.area / (0.5f * c.perimeter);
    const float dt = c.wallThickness + lambda / c.floorU;
    const float dw = lambda / c.wallU;
    const float z = c.depth > 0.0f ? c.depth : 0.0f;
    CBasementCoefficients k;
    k.floorU = BasicFloorU(lambda, b, dt + 0.5f * z);
    if (z > 0.0f) {
        const float d = dw < dt ? dw : dt;
        k.wallU = (2.0f * lambda / (kPi * z)) * (1.0f + 0.5f * d / (d + z)) * std::log(z / dw + 1.0f);
    }
    k.steady = c.area * k.floorU + z * c.perimeter * k.wallU;
    const float delta = PenetrationDepth(lambda, c.heatCapacity);
    const float e = std::exp(-z / delta);
    k.periodic = kPeriodicFactor * c.perimeter * lambda *
                 (2.0f * (1.0f - e) * std::log(delta / dw + 1.0f) + e * std::log(delta / dt + 1.0f));
    return k;
}

float MonthlyGroundLoss(float periodic, float steady, int phaseShift, const CGroundClimate& climate) {
    const float periodicAmplitude = periodic * climate.amplitude;
    const double angle = 2.0 * kPiDouble * static_cast<double>(climate.month - phaseShift) / 12.0;
    const float steadyLoss = (climate.referenceInside - climate.meanOutdoor) * steady;
    return static_cast<float>(static_cast<double>(periodicAmplitude) * std::cos(angle) +
                              static_cast<double>(steadyLoss));
}
