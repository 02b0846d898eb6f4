// reference/ClimateMonths.h: the twelve monthly CO2 and albedo pairs of a climate year, January first.
#pragma once

#include "reference/CO2Albedo.h"
#include "reference/ClimateCalendar.h"

#include <array>

class CUiContext;
class CWnd;

class CClimateMonths : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CClimateMonths& other) { *this = other; }
    // Edits a copy in the location editor's dialog over `parentWindow`; the values come back
    // after OK, and the answer is 1 (ClimateMonthsDlg.cpp).
    int Edit(CUiContext& ui, CWnd* parentWindow);
    bool IsDifferent(const CClimateMonths& other) const;

    std::array<CCO2Albedo, kMonthsPerYear> months;
};
