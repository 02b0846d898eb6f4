// envelope/WindowRun.cpp: the window in a run: its heat loss and area at the start, the solar factors of the
// month, and the solar heat through its panes in every quarter hour.
#include "envelope/Window.h"

#include "envelope/SurfaceIrradiance.h"
#include "model/ElementType.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"

#include <algorithm>
#include <cmath>

namespace {

// The constants as the run's single-precision arithmetic has them.
constexpr float kHalfPi = 1.5707963f;
constexpr float kPi = 3.1415927f;

// Manual shading is drawn in an occupied quarter hour above these irradiances [W/m²]: the
// summer's from April to September.
constexpr float kSummerThreshold = 250.0f;
constexpr float kWinterThreshold = 100.0f;
constexpr int kApril = 3;
constexpr int kSeptember = 8;
// The year runs count the irradiance of May to August for the shading factor.
constexpr int kMay = 4;
constexpr int kAugust = 7;

int QuarterOf(const IZoneRun& run) {
    return std::clamp(run.GetQuarterIndex(), 0, kSlotsPerDay - 1);
}

int MonthOf(const IZoneRun& run) {
    return std::clamp(run.GetRunMonth(), 0, 11);
}

// A projection of `depth` at `distance` from the window's edge, across a window `size` wide [m]:
// the tangent of its profile angle, and the share of the diffuse irradiance it lets through when
// `fullAngle` is the angle that would take it all [rad]. A projection beside no window shades
// nothing.
void SetProjection(int present, float depth, float distance, float size, float fullAngle, float& tangent,
                   float& diffuse) {
    tangent = 0.0f;
    diffuse = 1.0f;
    if (present == 0) {
        return;
    }
    const float angle = std::atan(RatioOrZero(depth, distance + size * 0.5f));
    tangent = std::tan(angle);
    diffuse = 1.0f - angle / fullAngle;
}

// The share of the beam a projection with profile tangent `tangent` lets through when the sun
// stands `angle` [rad] from the window's normal in the projection's plane, within 0 … 1. A
// projection without depth lets all of it through, also with the sun in the zenith.
float DirectFactor(float tangent, float angle) {
    if (!(tangent > 0.0f)) {
        return 1.0f;
    }
    return std::clamp(1.0f - 0.5f * tangent / std::tan(kHalfPi - angle), 0.0f, 1.0f);
}

} // namespace

void CWindow::InitSummerRun(IZoneRun& run) {
    InitRun(run);
}

void CWindow::InitWinterRun(IZoneRun& run) {
    InitRun(run);
}

void CWindow::InitYearRun(IZoneRun& run, int) {
    InitRun(run);
}

// The zone is the parent's parent. A year run keeps the irradiance sums of an earlier start in
// the same year.
void CWindow::InitRun(IZoneRun& run) {
    CInputPage* parent = GetParent();
    zone = dynamic_cast<CZone*>(parent != nullptr ? parent->GetParent() : nullptr);
    surface = dynamic_cast<const IIrradiatedSurface*>(parent);
    inWall = parent != nullptr && parent->GetType() == ElementType::Wall;
    const CWindowPane pane = GetPane();
    runValues.groupArea = GetArea();
    runValues.glazedShare = pane.glazedShare;
    runValues.frameWidth = pane.frameWidth;
    runValues.groupUA = GetGroupUA();
    if (zone != nullptr) {
        zone->GetNetwork().windowConductance += runValues.groupUA;
        zone->RegisterWindow(*this);
        CZoneRunSums& sums = zone->GetRunSums();
        (parent->GetType() == ElementType::Roof ? sums.roofArea : sums.facadeArea) += runValues.groupArea;
    }
    InitProjections();
    StartMonth(run);
    if (!IsYearKind(run.GetRunKind()) || run.GetRunMonth() == 0) {
        runValues.shadedSum = 0.0f;
        runValues.unshadedSum = 0.0f;
    }
}

// The overhang covers the sky above the window, a fin only the half beside it.
void CWindow::InitProjections() {
    const CWindowProjections& p = inputs.projections;
    const CWindowSize& s = inputs.size;
    CWindowRunValues& r = runValues;
    SetProjection(p.overhang, p.depthOverhang, p.distanceOverhang, s.height, kHalfPi, r.overhangTangent,
                  r.overhangDiffuse);
    SetProjection(p.firstFin, p.depthExtensionRight, p.distanceExtensionRight, s.width, kPi,
                  r.firstFinTangent, r.firstFinDiffuse);
    SetProjection(p.secondFin, p.depthExtensionLeft, p.distanceExtensionLeft, s.width, kPi,
                  r.secondFinTangent, r.secondFinDiffuse);
}

void CWindow::StartMonth(IZoneRun& run) {
    const int month = MonthOf(run);
    runValues.constFactor = GetConstFactor(month);
    runValues.activeFactor = GetActiveFactor(month);
    runValues.inactiveFactor = GetInactiveFactor(month);
}

void CWindow::StepSummer(IZoneRun& run) {
    StepSolar(run);
}

void CWindow::StepWinter(IZoneRun& run) {
    StepSolar(run);
}

void CWindow::StepYear(IZoneRun& run) {
    StepSolar(run);
}

// Without irradiance on the parent's plane the step does nothing. Every pass of a quarter hour
// counts in the irradiance sums.
void CWindow::StepSolar(IZoneRun& run) {
    if (zone == nullptr || surface == nullptr) {
        return;
    }
    const CSurfaceIrradiance& parts = surface->GetSurfaceIrradiance();
    const float total = parts.direct + parts.diffuse + parts.groundReflected;
    if (total == 0.0f) {
        return;
    }
    const float irradiance = inWall ? ShadedIrradiance(run) : total;
    const int q = QuarterOf(run);
    const float factor = SolarFactorOfStep(irradiance, q, MonthOf(run));
    zone->GetStepArrays().solarGain[static_cast<std::size_t>(q)] +=
        factor * runValues.glazedShare * runValues.groupArea * irradiance;
    const int month = MonthOf(run);
    if (!IsYearKind(run.GetRunKind()) || (month >= kMay && month <= kAugust)) {
        runValues.shadedSum += irradiance;
        runValues.unshadedSum += parts.unobstructed;
    }
}

// The overhang takes its share of the beam by the sun's altitude, a fin by the sun's azimuth
// when the sun stands on its side; the ground-reflected part is not shaded.
float CWindow::ShadedIrradiance(IZoneRun& run) const {
    const CSurfaceIrradiance& parts = surface->GetSurfaceIrradiance();
    const CWindowRunValues& r = runValues;
    float co = 1.0f;
    float c1 = 1.0f;
    float c2 = 1.0f;
    if (parts.direct > 0.0f) {
        const float altitude = run.GetClimateBlock().solarAltitude[static_cast<std::size_t>(QuarterOf(run))];
        const float gamma = parts.relativeAzimuth;
        co = DirectFactor(r.overhangTangent, altitude);
        c1 = gamma < 0.0f ? DirectFactor(r.firstFinTangent, -gamma) : 1.0f;
        c2 = gamma > 0.0f ? DirectFactor(r.secondFinTangent, gamma) : 1.0f;
    }
    return parts.groundReflected + parts.direct * co * c1 * c2 +
           parts.diffuse * r.overhangDiffuse * r.firstFinDiffuse * r.secondFinDiffuse;
}

// Manual shading is drawn only in an occupied quarter hour, and only above the threshold.
float CWindow::SolarFactorOfStep(float irradiance, int quarter, int month) const {
    const CWindowShading& s = inputs.shading;
    if (s.variable == 0) {
        return runValues.constFactor;
    }
    bool drawn = irradiance >= s.autoFlux;
    if (s.automatic == 0) {
        const float threshold = month >= kApril && month <= kSeptember ? kSummerThreshold : kWinterThreshold;
        drawn =
            zone->GetOccupancy().occupied[static_cast<std::size_t>(quarter)] != 0 && irradiance > threshold;
    }
    return drawn ? runValues.activeFactor : runValues.inactiveFactor;
}
