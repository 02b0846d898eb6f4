// model/ZoneAirQuality.cpp: the zone's CO2, air quality, humidity and thermal comfort in each step.
#include "model/Zone.h"

#include "model/ZoneRun.h"
#include "reference/MoistAir.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kNoOutflow = 0.01f;      // stands in for a zone without outflow [m³/h]
constexpr float kAtmosphere = 101325.0f; // [Pa]
constexpr float kMaxPercent = 100.0f;

std::size_t Index(int q) {
    return static_cast<std::size_t>(q);
}

float Square(float x) {
    return x * x;
}

// What the predicted mean vote is worked out from.
struct CComfortConditions {
    float airTemp;     // ta [°C]
    float radiantTemp; // tr [°C]
    float vapour;      // pa [Pa]
    float airVelocity; // v [m/s]
    float activity;    // M [W/m²]
    float clothing;    // Icl [m²K/W]
};

// The clothing's surface temperature uses `hr` [W/(m²K)] of the last calculation, which the
// radiation of this one replaces; clothing and skin at one temperature leave it as it was.
float PredictedMeanVote(const CComfortConditions& c, float& hr) {
    const float m = c.activity;
    const float icl = c.clothing;
    const float w = std::sqrt(std::max((m - 58.0f) * 0.005f + c.airVelocity, 0.0f));
    const float fcl = icl < 0.078f ? 1.0f + 1.29f * icl : 1.05f + 0.685f * icl;
    const float hc = 12.1f * w;
    const float tcl = (35.7f - 0.028f * m + icl * fcl * (hc * c.airTemp + hr * c.radiantTemp)) /
                      (1.0f + icl * fcl * (hc + hr));
    const float diffusion = 0.00305f * (5733.0f - 6.99f * m - c.vapour);
    const float sweating = m > 58.15f ? 0.42f * (m - 58.15f) : 0.0f;
    const float latentRespiration = 0.000017f * m * (5867.0f - c.vapour);
    const float dryRespiration = c.airTemp < 34.0f ? 0.0014f * m * (34.0f - c.airTemp) : 0.0f;
    const float radiation =
        3.96e-8f * fcl * (Square(Square(tcl + 273.0f)) - Square(Square(c.radiantTemp + 273.0f)));
    const float convection = fcl * hc * (tcl - c.airTemp);
    const float pmv =
        (0.303f * std::exp(-0.036f * m) + 0.028f) *
        (m - diffusion - sweating - latentRespiration - dryRespiration - radiation - convection);
    if (tcl != c.radiantTemp) {
        hr = radiation / (tcl - c.radiantTemp);
    }
    return pmv;
}

float PredictedDissatisfied(float pmv) {
    return 100.0f - 95.0f * std::exp(-(0.03353f * Square(Square(pmv)) + 0.2179f * Square(pmv)));
}

} // namespace

float CZone::GetAirQualityDissatisfied(float co2Excess) {
    if (!(co2Excess > 1.0f)) {
        return 0.0f;
    }
    return std::min(395.0f * std::exp(-15.15f * std::pow(co2Excess, -0.25f)), kMaxPercent);
}

float CZone::VapourPressureOf(float x) {
    return x * kAtmosphere / (x + 622.0f);
}

float CZone::RelativeHumidityOf(float x, float temperature) {
    return std::min(VapourPressureOf(x) * 100.0f / SaturationPressure(temperature), kMaxPercent);
}

float CZone::DewPointOf(float x) {
    return 4043.0f / (23.58f - std::log(VapourPressureOf(x))) - 235.6f;
}

// Air leaves by extract, window airing, the envelope and to other zones; the outflow and the
// volume set the time constant. A zone without outflow keeps a finite one; a zone without air
// volume holds no concentration and takes its steady value at once.
float CZone::MixConcentration(int q, float inflow, float start) const {
    const std::size_t i = Index(q);
    float outflow =
        stepTerms.extractFlow + stepArrays.airingFlow[i] + stepArrays.airOut[i] + stepTerms.flowToOtherZones;
    if (outflow == 0.0f) {
        outflow = kNoOutflow;
    }
    const float steady = inflow / outflow;
    if (!(values.volume > 0.0f)) {
        return steady;
    }
    const float tau = values.volume / outflow;
    return steady + (start - steady) * airChange(-kQuarterHour / tau);
}

// The ventilation's supply air enters at the outdoor concentration, air from other zones at theirs.
float CZone::GetNextCO2Concentration(IZoneRun& run) const {
    const int q = run.GetQuarterIndex();
    const std::size_t i = Index(q);
    const float generation =
        stepValues.nonOperatingDay != 0 ? occupancy.co2GenerationOff : occupancy.co2Generation[i];
    const float density = 532.6f / (curves.airTemp[i] + 273.0f); // of CO2 [mg/cm³]
    const float supply = stepTerms.supplyFlow - stepTerms.transferredIn;
    const float flow = stepArrays.infiltrationIn[i] + supply + stepArrays.airingFlow[i];
    const float inflow = generation / density + flow * stepValues.outdoorCO2 + stepTerms.co2Inflow;
    return MixConcentration(q, inflow, curves.co2Concentration[i]);
}

float CZone::StepHumidity(IZoneRun& run) {
    const int q = run.GetQuarterIndex();
    const std::size_t i = Index(q);
    const float generation =
        stepValues.nonOperatingDay != 0 ? occupancy.moistureGenerationOff : occupancy.moistureGeneration[i];
    const float density = 353.0f / (curves.airTemp[i] + 273.0f); // of air [kg/m³]
    const float flow = stepArrays.infiltrationIn[i] + stepArrays.airingFlow[i];
    const float inflow = generation / density + flow * stepValues.outdoorHumidityRatio +
                         stepTerms.moistureInflow + stepTerms.moistureSupply;
    const float x = MixConcentration(q, inflow, curves.humidityRatio[i]);
    curves.humidityRatio[i + 1] = x;
    if (run.GetRunKind() == RunKind::WinterDay) {
        curves.dewPoint[i + 1] = DewPointOf(x);
        for (IZoneWindow* window : windowList) {
            window->EvaluateComfort(run, condensationWarnings, curves.dewPoint[i + 1], curves.airTemp[i + 1],
                                    curves.surfaceTemp[i + 1], 0);
        }
    }
    return RelativeHumidityOf(x, curves.airTemp[i + 1]);
}

void CZone::StepAirQuality(IZoneRun& run) {
    const std::size_t end = Index(run.GetQuarterIndex() + 1);
    curves.airQualityDissatisfied[end] =
        GetAirQualityDissatisfied(curves.co2Concentration[end] - stepValues.outdoorCO2);
    if (occupancy.personsSum > 0.0f) {
        curves.ppd[end] = CalcPmvPpd(run, 0);
        return;
    }
    curves.pmv[end] = 0.0f;
    curves.ppd[end] = 0.0f;
}

float CZone::CalcPmvPpd(IZoneRun& run, int atStart) {
    const std::size_t a = atStart != 0 ? 0 : Index(run.GetQuarterIndex() + 1);
    const CComfortConditions conditions{
        curves.airTemp[a], curves.surfaceTemp[a], VapourPressureOf(curves.humidityRatio[a]),
        airVelocity,       comfort.activity,      comfort.clothing};
    curves.pmv[a] = PredictedMeanVote(conditions, comfort.radiativeCoefficient);
    return PredictedDissatisfied(curves.pmv[a]);
}
