// envelope/SurfaceIrradiance.h: the irradiance on a wall's or roof's outer plane, which its windows read.
#pragma once

// The parts of the irradiance on the outer plane of a wall or roof in the current quarter hour,
// as the parent computed them just before it steps its windows.
struct CSurfaceIrradiance {
    float relativeAzimuth = 0; // the sun's azimuth from the outward normal, positive to the right [rad]
    float incidenceCosine = 0; // between the beam and the normal [-]
    float direct = 0;          // beam reaching the plane; 0 behind it or below its horizon [W/m²]
    float diffuse = 0;         // from the visible sky [W/m²]
    float groundReflected = 0; // [W/m²]
    float unobstructed = 0;    // the same plane without horizon [W/m²]
};

// A wall or roof as its windows see it during a run.
class IIrradiatedSurface {
public:
    virtual const CSurfaceIrradiance& GetSurfaceIrradiance() const = 0;

protected:
    ~IIrradiatedSurface() = default;
};
