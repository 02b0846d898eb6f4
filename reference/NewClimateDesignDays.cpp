// reference/NewClimateDesignDays.cpp: the design summer and winter days: a computed day of quarter-hour
// climate.
#include "reference/NewClimate.h"

#include "reference/MoistAir.h"
#include "reference/SolarGeometry.h"

namespace {

// The values that stay the same over the design day.
struct CDesignDayConstants {
    float co2 = 0;            // [ppm]
    float albedo = 0;         // [-]
    float transmissivity = 0; // [-]
    float humidityRatio = 0;  // [g/kg]
    float wind = 0;           // [m/s]
};

// The initialiser follows the field order of CDesignDayConstants. All five values are floats, so
// two swapped entries would still compile and end up in the wrong curves.
CDesignDayConstants OwnConstants(const IDesignDayRun& run) {
    return {run.GetCO2(), run.GetGroundReflection(), run.GetTransmissivity(), run.GetWaterExtAir(),
            run.GetWind()};
}

// Writes entries 0–95 of the run's block; `temperatureAt` gives the outdoor temperature at a clock time.
template <class TemperatureAt>
void FillDesignDay(IDesignDayRun& run, const CSolarGeometry& sun, float summerTimeHours,
                   const CDesignDayConstants& constants, TemperatureAt temperatureAt) {
    CRunClimateBlock& block = run.GetClimateBlock();
    block.outdoorCO2 = constants.co2;
    block.groundAlbedo = constants.albedo;
    // The dew point depends on the humidity ratio alone, which is constant over the day, so it is
    // computed once before the loop.
    const float dewPoint = DewPoint(constants.humidityRatio);
    for (int k = 0; k < kQuartersPerDay; ++k) {
        // Entry k stands for the start of its quarter: k = 0 is 0:00, k = 50 is 12.5 (12:30) and k
        // = 95 is 23.75 (23:45).
        const float clockHour = 0.25f * static_cast<float>(k);
        const CSolarPosition position = sun.At(clockHour, summerTimeHours);
        const CClearSkyRadiation flux = ClearSkyRadiation(position, constants.transmissivity);
        block.solarTime[k] = position.solarTime;
        block.hourAngle[k] = position.hourAngle;
        block.solarAltitude[k] = position.altitude;
        block.sinAltitude[k] = position.sinAltitude;
        block.cosAltitude[k] = position.cosAltitude;
        block.tanAltitude[k] = position.tanAltitude;
        block.solarAzimuth[k] = position.azimuth;
        block.directNormal[k] = flux.directNormal;
        block.directHorizontal[k] = flux.directHorizontal;
        block.diffuseHorizontal[k] = flux.diffuseHorizontal;
        block.windSpeed[k] = constants.wind;
        block.outdoorHumidityRatio[k] = constants.humidityRatio;
        block.outdoorDewPoint[k] = dewPoint;
        // The temperature curve is read at clock time, not at the solar time stored above.
        block.outdoorTemp[k] = temperatureAt(clockHour);
    }
}

// The design day of `location` for `run`: the location's constants and curve, or the run's own
// ones when it asks for them.
template <class TemperatureAt>
void InitDesignDay(const CNewClimate& location, IDesignDayRun& run, float summerTimeHours,
                   const CDesignDayConstants& locationConstants, TemperatureAt locationCurve) {
    CRunClimateBlock& block = run.GetClimateBlock();
    // The annual mean and amplitude come from the location's year on both paths below, also when
    // the run brings its own constants and curve.
    block.annualMeanTemp = location.GetYear().GetAnnualMeanTemperature();
    block.annualTempAmplitude = location.GetYear().GetAnnualTemperatureAmplitude();
    // The sun likewise follows the location's position and the run's day number whichever
    // constants are used.
    const CSolarGeometry sun(location.GetLatitude(), location.GetLongitude(), location.GetTimeZone(),
                             run.GetDesignDayNumber());
    // Climate type 1 takes all five constants and the temperature curve from the run; other types
    // use the location's design day.
    if (run.GetClimateType() == 1) {
        FillDesignDay(run, sun, summerTimeHours, OwnConstants(run),
                      [&run](float t) { return run.GetDesignOutdoorTemp(t); });
        return;
    }
    FillDesignDay(run, sun, summerTimeHours, locationConstants, locationCurve);
}

} // namespace

// The humidity ratio and the temperature curve come from the same set, picked by the run's
// GetDimTempType, so they belong together; the other four constants are shared by the sets. The
// lambda may capture the set by reference because InitDesignDay uses the curve before it returns.
void CNewClimate::InitSummerDesignDay(IDesignDayRun& run) const {
    constexpr float kSummerTime = 1.0f; // the summer day's clock runs on summer time
    const CClimateDimSummerDay& day = designSummerDay;
    const CSummerTemperatureSet& set = day.GetSet(run.GetDimTempType());
    const CDesignDayConstants constants{day.co2, day.albedo, day.transmissivity, set.humidityRatio,
                                        day.windSpeed};
    InitDesignDay(*this, run, kSummerTime, constants, [&set](float t) { return set.GetTemperatureAt(t); });
}

// The winter day has one humidity ratio and one curve of its own, so there is no set to pick, and
// its clock runs without the summer-time hour.
void CNewClimate::InitWinterDesignDay(IDesignDayRun& run) const {
    constexpr float kStandardTime = 0.0f;
    const CClimateDimWinterDay& day = designWinterDay;
    const CDesignDayConstants constants{day.co2, day.albedo, day.transmissivity, day.humidityRatio,
                                        day.windSpeed};
    InitDesignDay(*this, run, kStandardTime, constants, [&day](float t) { return day.GetTemperatureAt(t); });
}
