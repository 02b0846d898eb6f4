// envelope/WindowComfort.cpp: the window on the design winter day: its inner pane temperature, condensation
// on it, the cold downdraught and the radiant asymmetry it causes and the share of occupants they bother.
#include "envelope/Window.h"

#include "envelope/CondensationWarning.h"
#include "model/ElementDocument.h"
#include "model/Expert.h"
#include "model/ZoneRun.h"

#include <algorithm>
#include <cmath>

namespace {

// Where the downdraught is judged: close to the window, near it, and further away [m].
constexpr float kNearDistance = 0.4f;
constexpr float kFarDistance = 2.0f;
constexpr float kStillAir = 0.05f;       // velocity below which no one feels a draught [m/s]
constexpr float kDraughtAirTemp = 34.0f; // room air at which no one feels a draught [°C]
// Radiant asymmetry [K] from which some, and above which a fixed share, are dissatisfied.
constexpr float kAsymmetryFelt = 7.0f;
constexpr float kAsymmetryLimit = 19.0f;
constexpr float kAsymmetryLimitShare = 39.0f; // [%]

// What the document's expert values say of every window.
struct CComfortValues {
    float paneResistance; // inner surface resistance of the pane [m²K/W]
    float turbulence;     // turbulence intensity of the room air [%]
    float distance;       // of the occupant from the window [m]
};

CComfortValues ComfortValuesOf(const CExpert& expert) {
    return {expert.Get(ExpertValue::WindowPaneResistance), expert.Get(ExpertValue::TurbulenceIntensity),
            expert.Get(ExpertValue::WindowDistance)};
}

// The run's copy of the expert values holds none of these: the document's own count.
CComfortValues ComfortValuesOf(IElementDocument* document) {
    return ComfortValuesOf(document != nullptr ? document->GetExpert() : CExpert());
}

// Velocity of the downdraught at `distance` from a pane whose temperature difference to the
// room times its height is `dth` [K·m] [m/s]. The middle range takes the root of the quotient.
float DowndraughtVelocity(float dth, float distance) {
    if (distance < kNearDistance) {
        return 0.055f * std::sqrt(dth);
    }
    if (distance < kFarDistance) {
        return 0.095f * std::sqrt(dth / (distance + 1.32f));
    }
    return 0.028f * std::sqrt(dth);
}

// Share dissatisfied with a draught of `v` [m/s] in room air at `airTemp` [°C]; the turbulence
// term takes the reference velocity `vref` [m/s] [%].
float DraughtRate(float airTemp, float v, float vref, float turbulence) {
    if (!(v > kStillAir)) {
        return 0.0f;
    }
    const float rate =
        (kDraughtAirTemp - airTemp) * std::pow(v - kStillAir, 0.62f) * (0.37f * vref * turbulence + 3.14f);
    return std::clamp(rate, 0.0f, 100.0f);
}

// View factor of a window `height` × `width` [m] from a small plane facing it on its centre
// line at `distance` [m] [-].
float ViewFactor(float height, float width, float distance) {
    const float a = height / 2.0f;
    const float b = width / 2.0f;
    const float x2 = distance * distance;
    const float t = std::sqrt(a * a + b * b + x2);
    return 0.6366f * (RatioOrZero(a, std::sqrt(a * a + x2)) * std::asin(RatioOrZero(b, t)) +
                      RatioOrZero(b, std::sqrt(b * b + x2)) * std::asin(RatioOrZero(a, t)));
}

// Share dissatisfied with a radiant temperature asymmetry `dt` [K] [%].
float AsymmetryDissatisfied(float dt) {
    if (dt > kAsymmetryLimit) {
        return kAsymmetryLimitShare;
    }
    if (dt > kAsymmetryFelt) {
        return 0.2576f * dt * dt - 2.894f * dt + 7.636f;
    }
    return 0.0f;
}

} // namespace

// Slot k of the curves is the end of quarter hour q; the first-step flag writes the start of
// the day instead.
void CWindow::EvaluateComfort(IZoneRun& run, CCondensationList& warnings, float dewPoint, float airTemp,
                              float radiantTemp, int firstStep) {
    const int q = std::clamp(run.GetQuarterIndex(), 0, kSlotsPerDay - 1);
    const std::size_t k = firstStep != 0 ? 0 : static_cast<std::size_t>(q) + 1;
    const float outdoorTemp =
        run.GetClimateBlock().outdoorTemp[firstStep != 0 ? 0 : static_cast<std::size_t>(q)];
    const CComfortValues values = ComfortValuesOf(GetDocument());
    const CWindowGlazing& g = inputs.glazing;
    const float u = g.totalUValueGiven != 0 ? g.uValue : GetPaneUValue();
    const float paneTemp = airTemp - u * values.paneResistance * (airTemp - outdoorTemp);
    if (dewPoint > paneTemp) {
        NoteCondensation(run, warnings, paneTemp, dewPoint);
    }
    const float dth = (airTemp - paneTemp) * inputs.size.height;
    const float vref = dth > 0.0f ? 0.1f * std::sqrt(dth) : 0.0f;
    const float v = dth > 0.0f ? DowndraughtVelocity(dth, values.distance) : 0.0f;
    const float f = ViewFactor(inputs.size.height, inputs.size.width, values.distance);
    const float asymmetry = radiantTemp - (f * paneTemp + (1.0f - f) * radiantTemp);
    CWindowComfortCurves& c = comfortCurves;
    c.innerSurfaceTemp[k] = paneTemp;
    c.draughtDissatisfied[k] = DraughtRate(airTemp, v, vref, values.turbulence);
    c.asymmetry[k] = asymmetry;
    c.asymmetryDissatisfied[k] = AsymmetryDissatisfied(asymmetry);
    if (k == kSlotsPerDay) {
        for (CDayCurve* curve :
             {&c.innerSurfaceTemp, &c.draughtDissatisfied, &c.asymmetry, &c.asymmetryDissatisfied}) {
            (*curve)[0] = (*curve)[k];
        }
    }
}

// One record per window: the first of this window's is updated, else one is appended.
void CWindow::NoteCondensation(IZoneRun& run, CCondensationList& warnings, float paneTemp,
                               float dewPoint) const {
    for (const auto& record : warnings) {
        auto* warning = dynamic_cast<CCondensationWarning*>(record.get());
        if (warning != nullptr && warning->GetOwner() == this) {
            warning->Update(run, paneTemp, dewPoint);
            return;
        }
    }
    warnings.push_back(std::make_unique<CCondensationWarning>(this, run, paneTemp, dewPoint));
}
