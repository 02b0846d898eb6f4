// reference/ClimateYear.cpp: hourly accessors, statistics and the stored year.
#include "reference/ClimateYear.h"

#include "reference/EmbeddedRecords.h"
#include "reference/MoistAir.h"
#include "reference/SolarGeometry.h"

#include <cmath>

namespace {

// The layout carries two pairs beyond December; they are written with these values and ignored on loading.
constexpr int kSparePairs = 2;

// Projects the direct normal radiation onto the horizontal plane with the sine of the solar
// altitude and adds the diffuse part: altitude 30°, direct 400 and diffuse 100 give 100 + 400 ·
// 0.5 = 300 W/m².
float GlobalHorizontal(const CClimateHour& hour) {
    return hour.diffuseHorizontal + hour.directNormal * std::sin(hour.solarAltitude * kRadiansPerDegree);
}

} // namespace

const CRuntimeClass CClimateYear::runtimeClass{"CClimateYear", 1, &CObject::runtimeClass,
                                               &CreateObject<CClimateYear>};

// The same statements store and load, so their order is the file layout. The spare pairs must pass
// through the archive even though loading drops them with the local object: without that the days
// would be read from the wrong position.
void CClimateYear::Serialize(CArchive& ar) {
    months.Serialize(ar);
    for (int i = 0; i < kSparePairs; ++i) {
        CCO2Albedo spare;
        spare.Serialize(ar);
    }
    SerializeEach(ar, days);
}

// The few monthly pairs are compared first; the days are gone through only when those are equal.
bool CClimateYear::IsDifferent(const CClimateYear& other) const {
    return months.IsDifferent(other.months) || AnyDifferent(days, other.days);
}

// The hourly getters go through this range check, since the array indexing below it checks nothing
// itself. The caller's function then picks or derives the quantity from the hour's record.
float CClimateYear::HourValue(int day, int hour, CClimateDay::HourQuantity quantity) const {
    if (!IsValidDay(day) || !IsValidHour(hour)) {
        return 0;
    }
    return quantity(days[day].hours[hour]);
}

float CClimateYear::GetTemperature(int day, int hour) const {
    return HourValue(day, hour, [](const CClimateHour& h) { return h.temperature; });
}

float CClimateYear::GetWindSpeed(int day, int hour) const {
    return HourValue(day, hour, [](const CClimateHour& h) { return h.windSpeed; });
}

float CClimateYear::GetDirectRadiation(int day, int hour) const {
    return HourValue(day, hour, [](const CClimateHour& h) { return h.directNormal; });
}

float CClimateYear::GetDiffuseRadiation(int day, int hour) const {
    return HourValue(day, hour, [](const CClimateHour& h) { return h.diffuseHorizontal; });
}

// Derived from the stored temperature and relative humidity at each call, so it follows edits of
// either.
float CClimateYear::GetHumidityRatio(int day, int hour) const {
    return HourValue(day, hour,
                     [](const CClimateHour& h) { return HumidityRatio(h.temperature, h.relativeHumidity); });
}

float CClimateYear::GetSolarAltitudeRad(int day, int hour) const {
    return HourValue(day, hour, [](const CClimateHour& h) { return h.solarAltitude * kRadiansPerDegree; });
}

// The sign of the stored azimuth is dropped, so -90° and 90° both give about 1.57 rad;
// GetSolarTime keeps the sign.
float CClimateYear::GetSolarAzimuthRad(int day, int hour) const {
    return HourValue(day, hour,
                     [](const CClimateHour& h) { return std::fabs(h.solarAzimuth) * kRadiansPerDegree; });
}

// An azimuth of -90° gives -6 + 12 = 6 h and 0° gives 12 h. The 0 for an invalid day or hour is
// also what a stored -180° gives.
float CClimateYear::GetSolarTime(int day, int hour) const {
    return HourValue(day, hour, [](const CClimateHour& h) { return h.solarAzimuth / 15.0f + 12.0f; });
}

float CClimateYear::GetCO2(int month) const {
    return IsValidMonth(month) ? months.months[month].co2 : 0.0f;
}

float CClimateYear::GetAlbedo(int month) const {
    return IsValidMonth(month) ? months.months[month].albedo : 0.0f;
}

CMonthTemperatures CClimateYear::GetMonthTemperatures(int month) const {
    if (!IsValidMonth(month)) {
        return {};
    }
    // The extremes start far outside the expected temperatures so that the first day replaces
    // both.
    CMonthTemperatures result{0, -100.0f, 100.0f};
    // The end day is exclusive: it is the next month's first day, so December needs a thirteenth
    // entry in the table.
    for (int d = MonthStartDay[month]; d < MonthStartDay[month + 1]; ++d) {
        result.mean += days[d].GetMeanTemperature();
        result.maximum = std::fmax(result.maximum, days[d].GetMaxTemperature());
        result.minimum = std::fmin(result.minimum, days[d].GetMinTemperature());
    }
    result.mean /= static_cast<float>(DaysInMonth[month]);
    return result;
}

float CClimateYear::AnnualMean(CClimateDay::HourQuantity quantity) const {
    float sum = 0;
    for (const CClimateDay& day : days) {
        sum += day.GetMean(quantity);
    }
    return sum / static_cast<float>(kDaysPerYear);
}

float CClimateYear::GetAnnualMeanTemperature() const {
    return AnnualMean([](const CClimateHour& h) { return h.temperature; });
}

float CClimateYear::GetAnnualMeanRH() const {
    return AnnualMean([](const CClimateHour& h) { return h.relativeHumidity; });
}

// Projects each hour before averaging, because the solar altitude changes from hour to hour.
float CClimateYear::GetAnnualMeanGlobalRadiation() const {
    return AnnualMean(GlobalHorizontal);
}

float CClimateYear::GetAnnualMeanWind() const {
    return AnnualMean([](const CClimateHour& h) { return h.windSpeed; });
}

// Averages the hourly ratios; the ratio at the mean temperature and humidity would differ, as the
// relation is not linear.
float CClimateYear::GetAnnualMeanHumidityRatio() const {
    return AnnualMean([](const CClimateHour& h) { return HumidityRatio(h.temperature, h.relativeHumidity); });
}

// Both ends are included, so `last` must not be below `first`. Day() throws std::out_of_range for
// a day outside the year, unlike the hourly getters.
float CClimateYear::GetMeanTemperatureOfDays(int first, int last) const {
    float sum = 0;
    for (int d = first; d <= last; ++d) {
        sum += Day(d).GetMeanTemperature();
    }
    return sum / static_cast<float>(last - first + 1);
}

// Days 0–30 are January and 181–211 July, counted without 29 February. Means of -4 and 16 °C give
// 10 K; a January warmer than July gives a negative value.
float CClimateYear::GetAnnualTemperatureAmplitude() const {
    const float january = GetMeanTemperatureOfDays(0, 30);
    const float july = GetMeanTemperatureOfDays(181, 211);
    return (july - january) / 2.0f;
}
