// reference/DesignTemperatureCurve.cpp: the design days' temperature curve and their times of day.
#include "reference/DesignTemperatureCurve.h"

#include <cmath>

// Works on local clock time to the minute, ignoring date and seconds, so 14:30:59 becomes 14.5.
float ClockHourOf(CTime time) {
    const CTimeFields local = time.GetLocal();
    return static_cast<float>(local.hour) + static_cast<float>(local.minute) / 60.0f;
}

// With mean 20, amplitude 5 and maxHour 15, hour 15 gives 25 and hour 3 gives 15.
float CosineDayTemperature(float mean, float amplitude, float clockHour, float maxHour) {
    constexpr float kPi = 3.1415927f;
    return mean + amplitude * std::cos((clockHour - maxHour) * kPi / 12.0f);
}

bool IsOtherTimeOfDay(CTime a, CTime b) {
    const CTimeFields first = a.GetLocal();
    const CTimeFields second = b.GetLocal();
    return first.hour != second.hour || first.minute != second.minute;
}
