// envelope/WallSolar.cpp: the wall in a run: what it gives the zone at the start, the irradiance on its
// outer plane and its opaque solar and sky terms in every quarter hour, and its doors and windows.
#include "envelope/Wall.h"

#include "envelope/OuterSurface.h"
#include "model/Zone.h"
#include "model/ZoneRun.h"
#include "reference/SolarGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace OuterSurface;

constexpr float kHalfSky = 0.5f; // view factor of the sky and of the ground of a vertical plane

constexpr int kWallCoefficient = 0; // walls' convective heat-transfer coefficient in the run's copy

// The horizon cell of the sun at altitude `altitude` [rad] and azimuth `gamma` from the
// normal [rad]; the band of the zenith and the sector of the right edge fall into the grid.
int SunCell(float altitude, float gamma) {
    const int band = std::clamp(static_cast<int>(altitude * 10.0f / kHalfPi), 0, CHorizonGrid::kBands - 1);
    const int sector =
        std::clamp(static_cast<int>((gamma + kHalfPi) * 20.0f / kPi), 0, CHorizonGrid::kColumns - 1);
    return band * CHorizonGrid::kColumns + sector;
}

} // namespace

void CWall::InitSummerRun(IZoneRun& run) {
    InitDesignDayCoefficients(run);
    for (const auto& child : GetChildren()) {
        child->InitSummerRun(run);
    }
}

void CWall::InitWinterRun(IZoneRun& run) {
    InitDesignDayCoefficients(run);
    for (const auto& child : GetChildren()) {
        child->InitWinterRun(run);
    }
}

// A wall that is not solar-exposed keeps its factors of earlier runs; it never uses them.
void CWall::InitDesignDayCoefficients(IZoneRun& run) {
    CZone* zone = GetZone();
    if (zone == nullptr) {
        return;
    }
    const float netArea = GetArea() - GetOpeningsArea();
    AddSurface(*zone, run, netArea, InitStorage(*zone, netArea));
    if (IsSolarExposed() == 0) {
        return;
    }
    const float u = GetUValue();
    solarFactor = u * (GetAbsorption() * netArea) * kOuterResistance;
    skyFactor = SkyFactor(u, netArea);
    skyViewFactor = (1.0f - obstructedShare) * kHalfSky;
}

// The children start between the wall's storage and its surface; the year run keeps no sky term.
void CWall::InitYearRun(IZoneRun& run, int flag) {
    CZone* zone = GetZone();
    const float netArea = GetArea() - GetOpeningsArea();
    const float conductance = zone != nullptr ? InitStorage(*zone, netArea) : 0.0f;
    for (const auto& child : GetChildren()) {
        child->InitYearRun(run, flag);
    }
    if (zone == nullptr) {
        return;
    }
    AddSurface(*zone, run, netArea, conductance);
    monthlyIrradiance = {};
    monthlySteps = {};
    if (IsSolarExposed() != 0) {
        solarFactor = GetAbsorption() * netArea * GetUValue() * kOuterResistance;
    }
    zone->RegisterSunlitSurface(*this);
}

// The wall clamps its layer's resistance at that of the layer itself, not at the surface's.
float CWall::InitStorage(CZone& zone, float netArea) {
    AddStorage(zone, netArea);
    const float layerResistance = 1.0f / GetAccLayerConductance();
    const float conductance =
        netArea / InnerResistance(layerResistance, GetSurfaceResistance(), layerResistance);
    SetInnerConductance(conductance);
    return conductance;
}

void CWall::AddSurface(CZone& zone, IZoneRun& run, float netArea, float conductance) {
    zone.GetNetwork().hMassOutdoor += conductance;
    zone.GetNetwork().hAirSurface += run.GetExpertValues().heatTransfer[kWallCoefficient] * netArea;
    zone.GetRunSums().facadeArea += netArea;
    obstructedShare =
        static_cast<float>(horizon.CountObstructed()) / static_cast<float>(CHorizonGrid::kCells);
}

void CWall::StartMonth(IZoneRun& run) {
    for (const auto& child : GetChildren()) {
        child->StartMonth(run);
    }
}

void CWall::StepSummer(IZoneRun& run) {
    StepDesignDay(run, &CInputPage::StepSummer);
}

void CWall::StepWinter(IZoneRun& run) {
    StepDesignDay(run, &CInputPage::StepWinter);
}

// The sky loss goes on when the run leaves the sun out.
void CWall::StepDesignDay(IZoneRun& run, void (CInputPage::*childStep)(IZoneRun&)) {
    const float i = GetIrradiance(run);
    StepValues()[QuarterOf(run)] = i;
    if (IsSolarExposed() != 0) {
        AddSolarGain(GetZone(), run, solarFactor * i - skyViewFactor * skyFactor);
    }
    for (const auto& child : GetChildren()) {
        (child.get()->*childStep)(run);
    }
}

void CWall::StepYear(IZoneRun& run) {
    const float i = GetIrradianceYear(run);
    StepValues()[QuarterOf(run)] = i;
    const auto month = static_cast<std::size_t>(std::clamp(run.GetRunMonth(), 0, 11));
    monthlyIrradiance[month] += i;
    monthlySteps[month] += 1;
    if (IsSolarExposed() != 0) {
        AddSolarGain(GetZone(), run, solarFactor * i);
    }
    for (const auto& child : GetChildren()) {
        child->StepYear(run);
    }
}

// The azimuth from the normal is the wall's angle from south plus the sun's in the afternoon
// and minus it in the morning, brought into −π … π.
CWall::CSunPosition CWall::LocateSun(const CRunClimateBlock& climate, std::size_t q) {
    const float gamma =
        SunAzimuthFromPlane(SurfaceAzimuth(direction), climate.solarAzimuth[q], climate.solarTime[q]);
    irradiance.relativeAzimuth = gamma;
    CSunPosition sun;
    sun.inFront = std::fabs(gamma) < kHalfPi;
    if (sun.inFront) {
        sun.obstructed = horizon.IsObstructed(SunCell(climate.solarAltitude[q], gamma));
        irradiance.incidenceCosine = std::cos(gamma) * climate.cosAltitude[q];
    }
    return sun;
}

// The unobstructed irradiance takes the beam whenever the sun is in front; the ground in front
// of the wall reflects the beam only while the wall sees the sun.
float CWall::GetIrradiance(IZoneRun& run) {
    const CRunClimateBlock& climate = run.GetClimateBlock();
    const std::size_t q = QuarterOf(run);
    irradiance.unobstructed = 0.0f;
    if (run.IsWithoutSun() != 0 || !(climate.solarAltitude[q] > 0.0f)) {
        irradiance.direct = irradiance.diffuse = irradiance.groundReflected = 0.0f;
        return 0.0f;
    }
    irradiance.incidenceCosine = 0.0f;
    irradiance.direct = 0.0f;
    float seenBeam = 0.0f;  // horizontal beam on the ground in front, as the wall sees it [W/m²]
    float frontBeam = 0.0f; // the same without horizon [W/m²]
    const CSunPosition sun = LocateSun(climate, q);
    if (sun.inFront) {
        irradiance.unobstructed = climate.directNormal[q] * irradiance.incidenceCosine;
        frontBeam = climate.directHorizontal[q];
        if (!sun.obstructed) {
            irradiance.direct = climate.directNormal[q] * irradiance.incidenceCosine;
            seenBeam = climate.directHorizontal[q];
        }
    }
    const float dd = climate.diffuseHorizontal[q];
    const float rho = climate.groundAlbedo;
    irradiance.diffuse = (1.0f - obstructedShare) * kHalfSky * dd;
    irradiance.unobstructed += kHalfSky * dd;
    irradiance.groundReflected = rho * kHalfSky * ((1.0f - obstructedShare) * dd + seenBeam);
    irradiance.unobstructed += rho * kHalfSky * (frontBeam + dd);
    return irradiance.direct + irradiance.diffuse + irradiance.groundReflected;
}

// At night the unobstructed irradiance keeps its last value; the windows read nothing then.
// The ground reflects the beam whenever the sun's cell is clear, also behind the wall.
float CWall::GetIrradianceYear(IZoneRun& run) {
    const CRunClimateBlock& climate = run.GetClimateBlock();
    const std::size_t q = QuarterOf(run);
    if (!(climate.solarAltitude[q] > 0.0f)) {
        irradiance.direct = irradiance.diffuse = irradiance.groundReflected = 0.0f;
        return 0.0f;
    }
    irradiance.incidenceCosine = 0.0f;
    irradiance.direct = 0.0f;
    irradiance.unobstructed = 0.0f;
    const CSunPosition sun = LocateSun(climate, q);
    if (sun.inFront) {
        irradiance.unobstructed += climate.directNormal[q] * irradiance.incidenceCosine;
        if (!sun.obstructed) {
            irradiance.direct = climate.directNormal[q] * irradiance.incidenceCosine;
        }
    }
    const float dh = climate.directHorizontal[q];
    const float dd = climate.diffuseHorizontal[q];
    const float rho = climate.groundAlbedo;
    irradiance.diffuse = (1.0f - obstructedShare) * kHalfSky * dd;
    irradiance.unobstructed += kHalfSky * dd;
    const float seenBeam = sun.obstructed ? 0.0f : dh;
    irradiance.groundReflected = rho * kHalfSky * ((1.0f - obstructedShare) * dd + seenBeam);
    irradiance.unobstructed += rho * kHalfSky * (dh + dd);
    return irradiance.direct + irradiance.diffuse + irradiance.groundReflected;
}
