// reference/ClimateHour.h: one hour of a climate year: the ten values measured or derived for it.
#pragma once

#include "platform/Object.h"

// A plain record: the year, the provider, the editor and the text files address its values
// directly. Member order is the order of the editor; the stored order differs (ClimateHour.cpp).
class CClimateHour : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CClimateHour& other) { *this = other; }
    // True when any of the ten values differs (exact comparison).
    bool IsDifferent(const CClimateHour& other) const;

    float temperature = 0;        // outdoor air [°C]
    float relativeHumidity = 0;   // [%]
    float windSpeed = 0;          // [m/s]
    float windDirection = 0;      // [0–360°]
    float directNormal = 0;       // direct normal solar flux [W/m²]
    float diffuseHorizontal = 0;  // diffuse horizontal solar flux [W/m²]
    float globalIlluminance = 0;  // [lux]
    float diffuseIlluminance = 0; // [lux]
    float solarAltitude = 0;      // [°]
    float solarAzimuth = 0;       // from south, negative before solar noon [°]
};
