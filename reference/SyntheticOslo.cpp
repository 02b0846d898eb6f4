// reference/SyntheticOslo.cpp: building the synthetic "Oslo" year from the monthly normals.
#include "reference/SyntheticOslo.h"

#include "reference/HourlySun.h"
#include "reference/MoistAir.h"
#include "reference/NewClimate.h"
#include "reference/SolarGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace {

// Oslo's monthly normals, January first.
constexpr std::array<float, 12> kMeanTemperature{-4.3f, -4.0f, -0.2f, 4.5f, 10.8f, 15.2f,
                                                 16.4f, 15.2f, 10.8f, 6.3f, 0.7f,  -3.1f}; // [°C]
constexpr std::array<float, 12> kGlobalRadiation{7,   22,  60, 100, 145, 160,
                                                 150, 115, 68, 32,  11,  5}; // [kWh/m²]

// Shape of the made-up weather.
// Standard deviation of the daily mean around the smooth normals [K].
constexpr std::array<float, 12> kDayToDaySpread{4.5f, 4.5f, 3.5f, 2.5f, 2.5f, 2.0f,
                                                2.0f, 2.0f, 2.0f, 2.5f, 3.5f, 4.5f};
constexpr std::array<float, 12> kDailyAmplitude{1.5f, 2.0f, 3.0f, 4.0f, 5.0f, 5.0f, 5.0f,
                                                4.5f, 3.5f, 2.5f, 1.5f, 1.5f}; // half the daily range [K]
constexpr float kAnomalyMemory = 0.75f;         // share of yesterday's deviation kept
constexpr float kClearSkyTransmissivity = 0.8f; // [-]
constexpr float kWarmestHour = 15.0f;           // [h]
constexpr float kGlobalEfficacy = 110.0f;       // [lm/W]
constexpr float kDiffuseEfficacy = 120.0f;      // [lm/W]
constexpr float kPi = 3.1415927f;

// A seeded source of numbers that is the same on every platform (the standard distributions are not).
class CDraw {
public:
    explicit CDraw(std::uint32_t seed) : engine(seed) {}
    float Uniform() { return static_cast<float>(static_cast<double>(engine()) / 4294967296.0); }
    // Roughly normal with mean 0 and standard deviation 1.
    float Normal() { return (Uniform() + Uniform() + Uniform() + Uniform() - 2.0f) * 1.7320508f; }

private:
    std::mt19937 engine;
};

int MonthOf(int day) {
    int month = 0;
    while (day >= MonthStartDay[month + 1]) {
        ++month;
    }
    return month;
}

// The monthly normal interpolated between the middles of the months.
float SmoothNormal(int day) {
    const float position = static_cast<float>(day) + 0.5f;
    const int month = MonthOf(day);
    const float middle =
        static_cast<float>(MonthStartDay[month]) + static_cast<float>(DaysInMonth[month]) / 2.0f;
    const int neighbour = position < middle ? (month + 11) % 12 : (month + 1) % 12;
    const float distance = std::fabs(position - middle);
    const float span =
        (static_cast<float>(DaysInMonth[month]) + static_cast<float>(DaysInMonth[neighbour])) / 2.0f;
    return kMeanTemperature[month] +
           (kMeanTemperature[neighbour] - kMeanTemperature[month]) * distance / span;
}

// Daily mean temperatures: the smooth normals plus a correlated variation, each month then
// shifted so that its mean is the normal.
std::array<float, kDaysPerYear> DailyMeans(CDraw& draw) {
    std::array<float, kDaysPerYear> means{};
    float anomaly = 0;
    for (int d = 0; d < kDaysPerYear; ++d) {
        const float fresh = std::sqrt(1.0f - kAnomalyMemory * kAnomalyMemory);
        anomaly = kAnomalyMemory * anomaly + fresh * kDayToDaySpread[MonthOf(d)] * draw.Normal();
        means[d] = SmoothNormal(d) + anomaly;
    }
    for (int m = 0; m < kMonthsPerYear; ++m) {
        float sum = 0;
        for (int d = MonthStartDay[m]; d < MonthStartDay[m + 1]; ++d) {
            sum += means[d];
        }
        const float shift = kMeanTemperature[m] - sum / static_cast<float>(DaysInMonth[m]);
        for (int d = MonthStartDay[m]; d < MonthStartDay[m + 1]; ++d) {
            means[d] += shift;
        }
    }
    return means;
}

// The clear-sky flux of every hour, at the sun's position stored for it.
struct CClearHour {
    float directNormal = 0;      // [W/m²]
    float directHorizontal = 0;  // [W/m²]
    float diffuseHorizontal = 0; // [W/m²]
};
using ClearYear = std::array<std::array<CClearHour, kHoursPerDay>, kDaysPerYear>;

void FillClearSky(const CNewClimate& location, ClearYear& clear) {
    for (int d = 0; d < kDaysPerYear; ++d) {
        for (int h = 0; h < kHoursPerDay; ++h) {
            CSolarPosition sun;
            sun.altitude = location.GetYear().GetSolarAltitudeRad(d, h);
            sun.sinAltitude = std::sin(sun.altitude);
            const CClearSkyRadiation flux = ClearSkyRadiation(sun, kClearSkyTransmissivity);
            clear[d][h] = {flux.directNormal, flux.directHorizontal, flux.diffuseHorizontal};
        }
    }
}

float ClearDayGlobal(const std::array<CClearHour, kHoursPerDay>& day) {
    float sum = 0;
    for (const CClearHour& hour : day) {
        sum += hour.directHorizontal + hour.diffuseHorizontal;
    }
    return sum; // [Wh/m²]
}

// Clearness of each day (1 = clear sky): seeded around the month's ratio of normal to clear
// sky, then scaled until the month's global radiation reaches its normal.
std::array<float, kDaysPerYear> DailyClearness(const ClearYear& clear, CDraw& draw) {
    std::array<float, kDaysPerYear> clearness{};
    for (int m = 0; m < kMonthsPerYear; ++m) {
        float clearSum = 0;
        for (int d = MonthStartDay[m]; d < MonthStartDay[m + 1]; ++d) {
            clearSum += ClearDayGlobal(clear[d]);
        }
        const float target = kGlobalRadiation[m] * 1000.0f;
        for (int d = MonthStartDay[m]; d < MonthStartDay[m + 1]; ++d) {
            clearness[d] = std::clamp(target / clearSum + 0.25f * draw.Normal(), 0.05f, 1.0f);
        }
        for (int pass = 0; pass < 50; ++pass) {
            float sum = 0;
            for (int d = MonthStartDay[m]; d < MonthStartDay[m + 1]; ++d) {
                sum += clearness[d] * ClearDayGlobal(clear[d]);
            }
            for (int d = MonthStartDay[m]; d < MonthStartDay[m + 1]; ++d) {
                clearness[d] = std::clamp(clearness[d] * target / sum, 0.02f, 1.0f);
            }
        }
    }
    return clearness;
}

// The hours of one day from its mean temperature, clearness and the clear-sky flux.
void FillDay(CClimateDay& day, float meanTemperature, float clearness,
             const std::array<CClearHour, kHoursPerDay>& clear, int month, CDraw& draw) {
    const float amplitude = kDailyAmplitude[month] * (0.5f + clearness);
    const float dewPoint = meanTemperature - amplitude - (1.0f + 3.0f * draw.Uniform());
    const float dailyWind = 1.5f + 4.0f * draw.Uniform();
    const float direction = 360.0f * draw.Uniform();
    for (int h = 0; h < kHoursPerDay; ++h) {
        CClimateHour& hour = day.hours[h];
        const float middle = static_cast<float>(h) + 0.5f;
        hour.temperature = meanTemperature + amplitude * std::cos((middle - kWarmestHour) * kPi / 12.0f);
        hour.relativeHumidity =
            std::fmin(100.0f, 100.0f * SaturationPressure(dewPoint) / SaturationPressure(hour.temperature));
        hour.windSpeed = dailyWind * (1.0f + 0.3f * std::cos((middle - 14.0f) * kPi / 12.0f));
        hour.windDirection = direction;
        hour.directNormal = clearness * clearness * clear[h].directNormal;
        hour.diffuseHorizontal = clearness * clear[h].diffuseHorizontal +
                                 clearness * (1.0f - clearness) * clear[h].directHorizontal;
        const float directHorizontal = clearness * clearness * clear[h].directHorizontal;
        hour.globalIlluminance = kGlobalEfficacy * (directHorizontal + hour.diffuseHorizontal);
        hour.diffuseIlluminance = kDiffuseEfficacy * hour.diffuseHorizontal;
    }
}

} // namespace

std::unique_ptr<CNewClimate> MakeSyntheticOslo(std::uint32_t seed) {
    auto location = std::make_unique<CNewClimate>();
    location->SetName("Oslo");
    location->SetPosition(59.92f, 10.75f);
    location->SetTimeZone(1.0f);
    SetHourlySunPositions(*location);

    auto clear = std::make_unique<ClearYear>();
    FillClearSky(*location, *clear);
    CDraw draw(seed);
    const std::array<float, kDaysPerYear> means = DailyMeans(draw);
    const std::array<float, kDaysPerYear> clearness = DailyClearness(*clear, draw);
    for (int d = 0; d < kDaysPerYear; ++d) {
        FillDay(location->GetYear().Day(d), means[d], clearness[d], (*clear)[d], MonthOf(d), draw);
    }
    return location;
}
