// reference/ClimateDay.h: one day of a climate year: 24 hours, index h covering h:00 to h+1:00.
#pragma once

#include "reference/ClimateCalendar.h"
#include "reference/ClimateHour.h"

#include <array>

class CUiContext;
class CWnd;

class CClimateDay : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CClimateDay& other) { *this = other; }
    // Edits a copy in the location editor's dialog over `parentWindow`; the values come back
    // after OK, and the answer is 1 (ClimateDayDlg.cpp).
    int Edit(CUiContext& ui, CWnd* parentWindow);
    bool IsDifferent(const CClimateDay& other) const;

    // Mean over the 24 hours of a value derived from one hour, summed in hour order.
    using HourQuantity = float (*)(const CClimateHour&);
    float GetMean(HourQuantity quantity) const;

    float GetMeanTemperature() const;
    // Largest hourly temperature, starting from -100 [°C].
    float GetMaxTemperature() const;
    // Smallest hourly temperature, starting from 100 [°C].
    float GetMinTemperature() const;

    std::array<CClimateHour, kHoursPerDay> hours;
};
