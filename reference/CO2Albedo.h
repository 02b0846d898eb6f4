// reference/CO2Albedo.h: one month's outdoor CO2 concentration and ground albedo.
#pragma once

#include "platform/Object.h"

class CCO2Albedo : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CCO2Albedo& other) { *this = other; }
    bool IsDifferent(const CCO2Albedo& other) const { return co2 != other.co2 || albedo != other.albedo; }

    float co2 = 380.0f;  // outdoor CO2 concentration [ppm]
    float albedo = 0.2f; // ground albedo [-]
};
