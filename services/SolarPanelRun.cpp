// services/SolarPanelRun.cpp: the solar panel in a run: its fixed geometry, the irradiance on its plane, and
// its production of each quarter hour and of each hour of the year.
#include "services/SolarPanel.h"

#include "model/ZoneRun.h"
#include "reference/SolarGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The constants as the run's single-precision arithmetic has them.
constexpr float kHalfPi = 1.5707963f;
constexpr float kDegreesPerRadian = 57.2957795f;
constexpr float kRightAngle = 90.0f;           // [degrees]
constexpr float kSouth = 180.0f;               // [degrees]
constexpr float kHoursPerSector = 3.0f;        // solar time a horizon sector spans [h]
constexpr float kDayHours = 24.0f;             // [h]
constexpr float kQuarterHoursPerKWh = 4000.0f; // Σ W over quarter hours ÷ 4000 = kWh

std::size_t QuarterOf(const IZoneRun& run) {
    return static_cast<std::size_t>(std::clamp(run.GetQuarterIndex(), 0, kSlotsPerDay - 1));
}

// The horizon sector of solar time `solarTime` [h]: sector k spans 3k to 3k + 3 h. The time is
// wrapped into a day first, so that 24 h is midnight's sector 0 and no time passes the table.
std::size_t SectorOfSolarTime(float solarTime) {
    float t = std::fmod(solarTime, kDayHours);
    if (t < 0.0f) {
        t += kDayHours;
    }
    if (!(t >= 0.0f && t < kDayHours)) {
        t = 0.0f;
    }
    return static_cast<std::size_t>(t / kHoursPerSector);
}

// Day 0–364 of the year of a date's month and day; a 29 February counts as 1 March.
int DayOfYear(CTime date) {
    const CTimeFields fields = date.GetLocal();
    return kMonthStarts[static_cast<std::size_t>(fields.month - 1)] + fields.day - 1;
}

} // namespace

// The elevation of the panel's own plane seen in each sector's centre direction hides the sky
// band below it; only the horizon above that elevation hides more.
void CSolarPanel::ComputeGeometry() {
    geometry.azimuth = (kSouth - values.direction) * kRadiansPerDegree;
    geometry.tilt = values.tilt * kRadiansPerDegree;
    const float halfTiltCosine = std::cos(geometry.tilt / 2.0f);
    geometry.skyView = halfTiltCosine * halfTiltCosine;
    const float facing = values.direction * kRadiansPerDegree;
    const float tanTilt = std::tan(geometry.tilt);
    float hidden = 0.0f;
    float sky = 0.0f;
    for (std::size_t k = 0; k < values.horizon.size(); ++k) {
        const float centre = kHalfPi / 4.0f + static_cast<float>(k) * (kHalfPi / 2.0f);
        const float elevation = std::atan(-std::cos(facing - centre) * tanTilt) * kDegreesPerRadian;
        const float plane = elevation > 0.0f ? elevation : 0.0f;
        const float horizon = values.horizon[k];
        if (horizon > plane && kRightAngle - plane > 0.0f) {
            hidden += (horizon - plane) / (kRightAngle - plane);
        }
        sky += (kRightAngle - plane) / kRightAngle;
    }
    geometry.horizonShare = hidden / static_cast<float>(kPanelHorizonSectors);
    geometry.skyShare = sky / static_cast<float>(kPanelHorizonSectors);
}

// Both dates belong to the period; a start after the stop wraps over the new year, and equal
// dates cover the whole year.
int CSolarPanel::IsInSnowPeriod(const IZoneRun& run) const {
    const int start = DayOfYear(values.snowStart);
    const int stop = DayOfYear(values.snowStop);
    const int month = std::clamp(run.GetRunMonth(), 0, 11);
    const int today = kMonthStarts[static_cast<std::size_t>(month)] + run.GetDay();
    if (start < stop) {
        return start <= today && today <= stop ? 1 : 0;
    }
    return today >= start || today <= stop ? 1 : 0;
}

int CSolarPanel::IsSunBehindHorizon(IZoneRun& run) const {
    const CRunClimateBlock& climate = run.GetClimateBlock();
    const std::size_t q = QuarterOf(run);
    const float altitude = climate.solarAltitude[q] * kRightAngle / kHalfPi; // [degrees]
    return altitude <= values.horizon[SectorOfSolarTime(climate.solarTime[q])] ? 1 : 0;
}

// Beam on the plane, the sky the horizon and the plane leave visible, and the ground in front;
// the ground reflects the beam only while the panel sees the sun.
float CSolarPanel::GetIrradiance(IZoneRun& run) const {
    const CRunClimateBlock& climate = run.GetClimateBlock();
    const std::size_t q = QuarterOf(run);
    if (!(climate.solarAltitude[q] > 0.0f)) {
        return 0.0f;
    }
    const float theta = SunAzimuthFromPlane(geometry.azimuth, climate.solarAzimuth[q], climate.solarTime[q]);
    const bool behind = IsSunBehindHorizon(run) != 0;
    float direct = 0.0f;
    if (!behind) {
        const float incidence = std::cos(geometry.tilt) * climate.sinAltitude[q] +
                                std::cos(theta) * climate.cosAltitude[q] * std::sin(geometry.tilt);
        direct = incidence > 0.0f ? climate.directNormal[q] * incidence : 0.0f;
    }
    const float visible = 1.0f - geometry.horizonShare;
    const float diffuse = climate.diffuseHorizontal[q];
    const float sky = visible * geometry.skyShare * diffuse * geometry.skyView;
    const float beamOnGround = behind ? 0.0f : climate.directHorizontal[q];
    const float ground =
        (1.0f - geometry.skyView) * climate.groundAlbedo * (visible * diffuse + beamOnGround);
    return direct + sky + ground;
}

void CSolarPanel::ComputeStepProduction(IZoneRun& run) {
    float production = 0.0f;
    if (values.snowCover == 0 || IsInSnowPeriod(run) == 0) {
        production =
            GetIrradiance(run) * values.efficiency * values.inverterFactor * values.panelFactor * values.area;
    }
    quarterProduction[QuarterOf(run)] = production;
}

void CSolarPanel::InitSummerRun(IZoneRun&) {
    ComputeGeometry();
}

void CSolarPanel::InitWinterRun(IZoneRun&) {
    ComputeGeometry();
}

void CSolarPanel::InitYearRun(IZoneRun&, int) {
    hourlyProduction.fill(0.0f);
    ComputeGeometry();
}

void CSolarPanel::StepSummer(IZoneRun& run) {
    ComputeStepProduction(run);
}

void CSolarPanel::StepWinter(IZoneRun& run) {
    ComputeStepProduction(run);
}

// After the day's last quarter hour its 96 productions go into the day's 24 hours.
void CSolarPanel::StepYear(IZoneRun& run) {
    ComputeStepProduction(run);
    if (run.GetQuarterIndex() != kSlotsPerDay - 1) {
        return;
    }
    const int day = std::clamp(run.GetYearDay(), 0, kDaysPerYear - 1);
    for (std::size_t i = 0; i < quarterProduction.size(); ++i) {
        const auto hour = static_cast<std::size_t>(day * kHoursPerDay) + i / kQuartersPerHour;
        hourlyProduction[hour] += quarterProduction[i] / kQuarterHoursPerKWh;
    }
}
