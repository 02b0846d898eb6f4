// reference/NewClimateProvider.cpp: the quarter-hour climate of year runs, interpolated from the hourly year.
#include "reference/NewClimate.h"

#include "reference/DegreesMinutes.h"
#include "reference/Interpolate.h"
#include "reference/MoistAir.h"

#include <cmath>

namespace {

// The hourly quantities a step interpolates, and where each goes in the run's block.
struct CStepQuantity {
    // Both fields are member pointers, so one loop in GetStepValues can read each hourly getter
    // and write the matching curve of the block.
    CRunClimateBlock::DayCurve CRunClimateBlock::*curve;
    float (CClimateYear::*hourly)(int day, int hour) const;
};
// The altitude's sine, cosine and tangent, the direct horizontal radiation and the dew point are
// absent because GetStepValues derives them from the interpolated values.
constexpr CStepQuantity kStepQuantities[] = {
    {&CRunClimateBlock::solarAltitude, &CClimateYear::GetSolarAltitudeRad},
    {&CRunClimateBlock::solarTime, &CClimateYear::GetSolarTime},
    {&CRunClimateBlock::solarAzimuth, &CClimateYear::GetSolarAzimuthRad},
    {&CRunClimateBlock::directNormal, &CClimateYear::GetDirectRadiation},
    {&CRunClimateBlock::diffuseHorizontal, &CClimateYear::GetDiffuseRadiation},
    {&CRunClimateBlock::outdoorTemp, &CClimateYear::GetTemperature},
    {&CRunClimateBlock::windSpeed, &CClimateYear::GetWindSpeed},
    {&CRunClimateBlock::outdoorHumidityRatio, &CClimateYear::GetHumidityRatio},
};

constexpr int kLastDay = kDaysPerYear - 1;
constexpr int kLastHour = kHoursPerDay - 1;

// The hour after (day, hour); the last hour of the year is followed by 1 January, 0:00.
void NextHour(int day, int hour, int& nextDay, int& nextHour) {
    nextDay = day;
    nextHour = hour + 1;
    if (hour == kLastHour) {
        nextHour = 0;
        nextDay = day == kLastDay ? 0 : day + 1;
    }
}

} // namespace

void CNewClimate::GetStepValues(IYearClimateRun& run) const {
    const int q = run.GetQuarterIndex();
    const float clockHour = run.GetClockHour();
    // The hour test is written as a negated range so that a NaN, which fails both comparisons, is
    // rejected too.
    if (q < 0 || q >= kQuartersPerDay || !(clockHour >= 0.0f && clockHour < 24.0f)) {
        return; // a step outside the day has no entry to write
    }
    float wholeHour = 0;
    // At 13.75 the whole hour is 13 and the fraction 0.75, so the step lies between the values of
    // hours 13 and 14.
    const float fraction = SplitFraction(clockHour, wholeHour);
    const int day = run.GetYearDay();
    const int hour = static_cast<int>(wholeHour);
    int nextDay = 0;
    int nextHour = 0;
    NextHour(day, hour, nextDay, nextHour);

    CRunClimateBlock& block = run.GetClimateBlock();
    for (const CStepQuantity& quantity : kStepQuantities) {
        // On a full hour the stored value is used as it is and the next hour is not read.
        const float now = (year.*quantity.hourly)(day, hour);
        (block.*quantity.curve)[q] =
            fraction > 0 ? Interpolate(now, (year.*quantity.hourly)(nextDay, nextHour), fraction) : now;
    }
    // The functions are taken from the interpolated altitude rather than interpolated themselves,
    // so the four values agree with one another. This must come after the loop has written the
    // altitude.
    const float altitude = block.solarAltitude[q];
    block.sinAltitude[q] = std::sin(altitude);
    block.cosAltitude[q] = std::cos(altitude);
    block.tanAltitude[q] = std::tan(altitude);
    // With the sun at or below the horizon the sine is not positive and the result is 0, not a
    // negative flux. A direct flux of 500 at sine 0.5 gives 250.
    block.directHorizontal[q] =
        block.sinAltitude[q] > 0 ? block.directNormal[q] * block.sinAltitude[q] : 0.0f;
    block.outdoorDewPoint[q] = DewPoint(block.outdoorHumidityRatio[q]);
}

// Albedo and CO2 are single values in the block, not quarter-hour curves, so they are set from the
// run's month.
void CNewClimate::SetMonthValues(IClimateRun& run) const {
    CRunClimateBlock& block = run.GetClimateBlock();
    block.groundAlbedo = year.GetAlbedo(run.GetRunMonth());
    block.outdoorCO2 = year.GetCO2(run.GetRunMonth());
}

void CNewClimate::InitYearValues(IYearClimateRun& run) const {
    CRunClimateBlock& block = run.GetClimateBlock();
    block.annualMeanTemp = year.GetAnnualMeanTemperature();
    block.annualTempAmplitude = year.GetAnnualTemperatureAmplitude();

    // Starts above any outdoor temperature, so that the first January day replaces it; the July
    // search starts low for the same reason.
    float januaryMin = 100.0f;
    for (int d = MonthStartDay[0]; d < MonthStartDay[1]; ++d) {
        januaryMin = std::fmin(januaryMin, year.Day(d).GetMinTemperature());
    }
    // The first hour reaching the July maximum gives the humidity ratio.
    float julyMax = -100.0f;
    float julyMaxHumidityRatio = 0;
    // Months count from 0, so index 6 is July, and the start of August is the excluded end.
    for (int d = MonthStartDay[6]; d < MonthStartDay[7]; ++d) {
        for (int h = 0; h < kHoursPerDay; ++h) {
            if (year.GetTemperature(d, h) > julyMax) {
                julyMax = year.GetTemperature(d, h);
                julyMaxHumidityRatio = year.GetHumidityRatio(d, h);
            }
        }
    }
    run.SetYearExtremes(januaryMin, julyMax, julyMaxHumidityRatio);
}
