// envelope/RoofSolar.cpp: the roof in a run: what it gives the zone at the start, the sky cells above its
// plane, the irradiance on its outer plane and its opaque solar and sky terms in every quarter hour,
// and its skylights.
#include "envelope/Roof.h"

#include "envelope/OuterSurface.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"
#include "reference/SolarGeometry.h"

#include <cmath>

namespace {

using namespace OuterSurface;

constexpr int kCeilingCoefficient = 1; // ceilings' convective heat-transfer coefficient in the run's copy

} // namespace

void CRoof::InitSummerRun(IZoneRun& run) {
    InitDesignDayFactors(InitRun(run, [&run](CInputPage& child) { child.InitSummerRun(run); }));
}

void CRoof::InitWinterRun(IZoneRun& run) {
    InitDesignDayFactors(InitRun(run, [&run](CInputPage& child) { child.InitWinterRun(run); }));
}

// The year run keeps no sky term; the zone sums the roof's irradiance of every day.
void CRoof::InitYearRun(IZoneRun& run, int flag) {
    const float netArea = InitRun(run, [&run, flag](CInputPage& child) { child.InitYearRun(run, flag); });
    if (IsSolarExposed() != 0) {
        solarFactor = GetAbsorption() * netArea * GetUValue() * kOuterResistance;
    }
    if (CZone* zone = GetZone()) {
        zone->RegisterSunlitSurface(*this);
    }
}

template <class InitChild> float CRoof::InitRun(IZoneRun& run, InitChild initChild) {
    const float netArea = GetArea() - GetOpeningsArea();
    InitZoneCoefficients(netArea);
    ForEachChild(GetChildren(), initChild);
    if (CZone* zone = GetZone()) {
        zone->GetNetwork().hMassOutdoor += GetInnerConductance();
        zone->GetNetwork().hAirSurface += run.GetExpertValues().heatTransfer[kCeilingCoefficient] * netArea;
        zone->GetRunSums().roofArea += netArea;
    }
    EvaluateSkyGrid();
    return netArea;
}

// A roof that is not solar-exposed keeps its factors of earlier runs; it never uses them. The
// sky loss grows with the share of the sky the plane sees.
void CRoof::InitDesignDayFactors(float netArea) {
    if (IsSolarExposed() == 0) {
        return;
    }
    const float u = GetUValue();
    solarFactor = GetAbsorption() * netArea * u * kOuterResistance;
    skyFactor = SkyFactor(u, netArea);
    skyViewFactor = (1.0f - obstructedShare) * tiltFactor;
}

void CRoof::EvaluateSkyGrid() {
    surfaceAzimuth = SurfaceAzimuth(direction);
    tiltAngle = inclination * kRadiansPerDegree;
    const float halfTilt = std::cos(tiltAngle / 2.0f);
    tiltFactor = halfTilt * halfTilt;
    const CSkyGrid::CView view = sky.Evaluate(direction, inclination);
    obstructedShare = RatioOrZero(static_cast<float>(view.obstructed), static_cast<float>(view.seen));
    visibleShare = static_cast<float>(view.seen) / static_cast<float>(2 * CHorizonGrid::kCells);
}

void CRoof::StartMonth(IZoneRun& run) {
    ForEachChild(GetChildren(), [&run](CInputPage& child) { child.StartMonth(run); });
}

void CRoof::StepSummer(IZoneRun& run) {
    StepDesignDay(run, &CInputPage::StepSummer);
}

void CRoof::StepWinter(IZoneRun& run) {
    StepDesignDay(run, &CInputPage::StepWinter);
}

// The sky loss goes on when the run leaves the sun out.
void CRoof::StepDesignDay(IZoneRun& run, void (CInputPage::*childStep)(IZoneRun&)) {
    const float i = GetIrradiance(run);
    if (IsSolarExposed() != 0) {
        AddSolarGain(GetZone(), run, solarFactor * i - skyViewFactor * skyFactor);
    }
    ForEachChild(GetChildren(), [&run, childStep](CInputPage& child) { (child.*childStep)(run); });
}

void CRoof::StepYear(IZoneRun& run) {
    const float i = GetIrradianceYear(run);
    StepValues()[QuarterOf(run)] = i;
    if (IsSolarExposed() != 0) {
        AddSolarGain(GetZone(), run, solarFactor * i);
    }
    ForEachChild(GetChildren(), [&run](CInputPage& child) { child.StepYear(run); });
}

float CRoof::GetIrradiance(IZoneRun& run) {
    irradiance.unobstructed = 0.0f;
    if (run.IsWithoutSun() != 0) {
        return ClearIrradiance();
    }
    return GetIrradianceYear(run);
}

// At night the unobstructed irradiance keeps its last value; the skylights read nothing then.
float CRoof::GetIrradianceYear(IZoneRun& run) {
    const CRunClimateBlock& climate = run.GetClimateBlock();
    const std::size_t q = QuarterOf(run);
    if (!(climate.solarAltitude[q] > 0.0f)) {
        return ClearIrradiance();
    }
    return SunlitIrradiance(climate, q);
}

float CRoof::ClearIrradiance() {
    irradiance.direct = irradiance.diffuse = irradiance.groundReflected = 0.0f;
    return 0.0f;
}

// The unobstructed irradiance takes the beam whenever the sun is in front of the plane; the
// ground reflects the beam only while the sun's cell is clear, in the unobstructed sum too.
float CRoof::SunlitIrradiance(const CRunClimateBlock& climate, std::size_t q) {
    CSurfaceIrradiance& r = irradiance;
    r.unobstructed = 0.0f;
    r.direct = 0.0f;
    r.relativeAzimuth = SunAzimuthFromPlane(surfaceAzimuth, climate.solarAzimuth[q], climate.solarTime[q]);
    const bool obstructed =
        sky.IsObstructed(CSkyGrid::SunCell(climate.solarAltitude[q], climate.solarTime[q]));
    r.incidenceCosine = std::sin(tiltAngle) * std::cos(r.relativeAzimuth) * climate.cosAltitude[q] +
                        std::cos(tiltAngle) * climate.sinAltitude[q];
    if (r.incidenceCosine > 0.0f) {
        r.unobstructed = climate.directNormal[q] * r.incidenceCosine;
        r.direct = obstructed ? 0.0f : r.unobstructed;
    }
    const float dd = climate.diffuseHorizontal[q];
    r.diffuse = (1.0f - obstructedShare) * visibleShare * dd * tiltFactor;
    r.unobstructed += visibleShare * dd * tiltFactor;
    const float beam = obstructed ? 0.0f : climate.directHorizontal[q];
    const float ground = (1.0f - tiltFactor) * climate.groundAlbedo;
    r.groundReflected = ground * ((1.0f - obstructedShare) * dd + beam);
    r.unobstructed += ground * (beam + dd);
    return r.direct + r.diffuse + r.groundReflected;
}
