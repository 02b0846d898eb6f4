// reference/ClimateDimWinterDay.h: the design winter day of a location: parameters of a computed day.
#pragma once

#include "platform/Object.h"
#include "platform/Time.h"

class CUiContext;
class CWnd;

class CClimateDimWinterDay : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CClimateDimWinterDay();

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CClimateDimWinterDay& other) { *this = other; }
    // Edits a copy in the location editor's dialog over `parentWindow`; the values come back
    // after OK, and the answer is 1 (ClimateDesignDayDlgs.cpp).
    int Edit(CUiContext& ui, CWnd* parentWindow);
    // Every value compared exactly; of the time of maximum only its hour and minute.
    bool IsDifferent(const CClimateDimWinterDay& other) const;

    // Temperature at clock time `clockHour` [h]: the cosine around the time of maximum [°C].
    float GetTemperatureAt(float clockHour) const;
    float GetTemperature() const { return meanTemperature; }
    float GetMinTemperature() const { return meanTemperature - amplitude; }
    float GetMaxTemperature() const { return meanTemperature + amplitude; }

    float co2 = 380.0f;             // [ppm]
    float humidityRatio = 0.7f;     // [g/kg]
    float transmissivity = 0.89f;   // atmosphere [-]
    float meanTemperature = -20.0f; // daily mean [°C]
    float amplitude = 2.5f;         // [K]
    float albedo = 0.6f;            // ground [-]
    float windSpeed = 2.0f;         // [m/s]
    CTime maxTime;                  // time of maximum temperature; only the clock time counts
};
