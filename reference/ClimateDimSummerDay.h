// reference/ClimateDimSummerDay.h: the design summer day of a location, with its n50 and n20 temperature
// sets.
#pragma once

#include "platform/Object.h"
#include "platform/Time.h"

// One temperature set of the summer day: the outdoor temperature exceeded during 50 (n50) or
// 20 (n20) hours of a normal summer, as a day curve between a minimum and a maximum.
struct CSummerTemperatureSet {
    float humidityRatio = 0;  // [g/kg]
    float maxTemperature = 0; // [°C]
    float minTemperature = 0; // [°C]
    CTime maxTime;            // time of maximum; only the clock time counts

    // (max + min) / 2 + (max − min) / 2 · cos((t − tmax) · π / 12) [°C]
    float GetTemperatureAt(float clockHour) const;
    float GetMeanTemperature() const { return (maxTemperature + minTemperature) / 2.0f; }
    bool IsDifferent(const CSummerTemperatureSet& other) const;
    // Stored order: maximum, minimum, time, humidity ratio.
    void Serialize(CArchive& ar);
};

class CUiContext;
class CWnd;

class CClimateDimSummerDay : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CClimateDimSummerDay();

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CClimateDimSummerDay& other) { *this = other; }
    // Edits a copy in the location editor's dialog over `parentWindow`; the values come back
    // after OK, and the answer is 1 (ClimateDesignDayDlgs.cpp).
    int Edit(CUiContext& ui, CWnd* parentWindow);
    // Every value compared exactly; of each time of maximum only its hour and minute.
    bool IsDifferent(const CClimateDimSummerDay& other) const;

    float GetTemperatureAtN50(float clockHour) const { return n50.GetTemperatureAt(clockHour); }
    float GetTemperatureAtN20(float clockHour) const { return n20.GetTemperatureAt(clockHour); }
    float GetTemperature() const { return n50.maxTemperature; }
    float GetMeanTemperatureN50() const { return n50.GetMeanTemperature(); }
    float GetMeanTemperatureN20() const { return n20.GetMeanTemperature(); }
    // The n50 set for `dimTempType` 0, else the n20 set.
    const CSummerTemperatureSet& GetSet(int dimTempType) const { return dimTempType == 0 ? n50 : n20; }

    float co2 = 380.0f;           // [ppm]
    float transmissivity = 0.73f; // atmosphere [-]
    float albedo = 0.2f;          // ground [-]
    float windSpeed = 2.4f;       // [m/s]
    CSummerTemperatureSet n50;
    CSummerTemperatureSet n20;
};
