// reference/ClimateDay.cpp: daily statistics and the stored day.
#include "reference/ClimateDay.h"

#include "reference/ClimateHourRecords.h"
#include "reference/EmbeddedRecords.h"

// Condenses a day's 24 hourly records into mean, highest and lowest values; storing and comparing
// pass the whole array to shared helpers.
const CRuntimeClass CClimateDay::runtimeClass{"CClimateDay", 1, &CObject::runtimeClass,
                                              &CreateObject<CClimateDay>};

void CClimateDay::Serialize(CArchive& ar) {
    SerializeHours(ar, hours);
}

bool CClimateDay::IsDifferent(const CClimateDay& other) const {
    return AnyDifferent(hours, other.hours);
}

// Twelve hours of 10 and twelve of 20 sum to 360 and give 15.
float CClimateDay::GetMean(HourQuantity quantity) const {
    float sum = 0;
    for (const CClimateHour& hour : hours) {
        sum += quantity(hour);
    }
    return sum / static_cast<float>(kHoursPerDay);
}

float CClimateDay::GetMeanTemperature() const {
    // The lambda must stay without captures, because HourQuantity is a plain function pointer.
    return GetMean([](const CClimateHour& hour) { return hour.temperature; });
}

float CClimateDay::GetMaxTemperature() const {
    // Hours between -5 and 7 lift this to 7; a day with no hour above -100 returns -100.
    float maximum = -100.0f;
    for (const CClimateHour& hour : hours) {
        if (hour.temperature > maximum) {
            maximum = hour.temperature;
        }
    }
    return maximum;
}

float CClimateDay::GetMinTemperature() const {
    float minimum = 100.0f;
    for (const CClimateHour& hour : hours) {
        if (hour.temperature < minimum) {
            minimum = hour.temperature;
        }
    }
    return minimum;
}
