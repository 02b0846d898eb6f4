// reference/ClimateMonths.h: the twelve monthly CO2 and albedo pairs of a climate year, January first.
#pragma once

#include "reference/CO2Albedo.h"
#include "reference/ClimateCalendar.h"

#include <array>

class CClimateMonths : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CClimateMonths& other) { *this = other; }
    bool IsDifferent(const CClimateMonths& other) const;

    std::array<CCO2Albedo, kMonthsPerYear> months;
};
