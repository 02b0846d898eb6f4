// reference/ClimateYear.h: the hourly climate year of a location (365 days, no 29 February) and its
// statistics.
#pragma once

#include "reference/ClimateDay.h"
#include "reference/ClimateMonths.h"

#include <array>

// Mean, highest and lowest outdoor temperature of a month [°C].
struct CMonthTemperatures {
    float mean = 0;
    float maximum = 0;
    float minimum = 0;
};

// The year is about 420 kB of embedded records: create it (and the location holding it) on the
// heap. Every hourly accessor takes day 0–364 and hour 0–23 and answers 0 outside them; the
// monthly ones answer 0 outside months 0–11.
class CClimateYear : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Stored form: the monthly pairs, two further pairs kept only for the layout, then the hours.
    void Serialize(CArchive& ar) override;
    void CopyFrom(const CClimateYear& other) { *this = other; }
    // True when a monthly pair or any value of any hour differs (exact comparison).
    bool IsDifferent(const CClimateYear& other) const;

    // Day 0–364 and the monthly pairs, for the editor, the text files and the converters.
    CClimateDay& Day(int day) { return days.at(day); }
    const CClimateDay& Day(int day) const { return days.at(day); }
    CClimateMonths& Months() { return months; }
    const CClimateMonths& Months() const { return months; }

    // Hourly values.
    float GetTemperature(int day, int hour) const;      // [°C]
    float GetWindSpeed(int day, int hour) const;        // [m/s]
    float GetDirectRadiation(int day, int hour) const;  // direct normal [W/m²]
    float GetDiffuseRadiation(int day, int hour) const; // diffuse horizontal [W/m²]
    float GetHumidityRatio(int day, int hour) const;    // from temperature and humidity [g/kg]
    float GetSolarAltitudeRad(int day, int hour) const; // [rad]
    float GetSolarAzimuthRad(int day, int hour) const;  // magnitude from south [rad]
    float GetSolarTime(int day, int hour) const;        // stored azimuth / 15 + 12 [h]

    // Monthly values.
    float GetCO2(int month) const;    // [ppm]
    float GetAlbedo(int month) const; // [-]
    CMonthTemperatures GetMonthTemperatures(int month) const;

    // Annual statistics: the mean of the 365 daily means, summed in day order.
    float GetAnnualMeanTemperature() const;     // [°C]
    float GetAnnualMeanRH() const;              // [%]
    float GetAnnualMeanGlobalRadiation() const; // global horizontal [W/m²]
    float GetAnnualMeanWind() const;            // [m/s]
    float GetAnnualMeanHumidityRatio() const;   // [g/kg]
    // Half the difference of the July and January mean temperatures [K].
    float GetAnnualTemperatureAmplitude() const;
    // Sum of the daily mean temperatures of days first..last, divided by their number [°C].
    float GetMeanTemperatureOfDays(int first, int last) const;

private:
    float HourValue(int day, int hour, CClimateDay::HourQuantity quantity) const;
    float AnnualMean(CClimateDay::HourQuantity quantity) const;

    std::array<CClimateDay, kDaysPerYear> days;
    CClimateMonths months;
};
