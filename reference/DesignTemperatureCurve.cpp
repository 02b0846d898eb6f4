// reference/DesignTemperatureCurve.cpp: the design days' temperature curve and their times of day.
#include "reference/DesignTemperatureCurve.h"

#include <cmath>
#include <cstdint>

namespace {

// The local fields of a stored time. The Gregorian calendar, and with it the summer-time rule,
// repeats every 400 years (a whole number of days), so a time far outside any real date, which a
// damaged file may hold, is moved by whole cycles first: the clock time stays the same and the
// calendar arithmetic stays within range.
CTimeFields LocalFields(CTime time) {
    constexpr std::int64_t kCycle = 12622780800; // seconds in 400 Gregorian years
    std::int64_t seconds = time.GetTime();
    if (seconds < -kCycle || seconds > kCycle) {
        seconds %= kCycle;
    }
    return CTime(seconds).GetLocal();
}

} // namespace

float ClockHourOf(CTime time) {
    const CTimeFields local = LocalFields(time);
    return static_cast<float>(local.hour) + static_cast<float>(local.minute) / 60.0f;
}

float CosineDayTemperature(float mean, float amplitude, float clockHour, float maxHour) {
    constexpr float kPi = 3.1415927f;
    return mean + amplitude * std::cos((clockHour - maxHour) * kPi / 12.0f);
}

bool IsOtherTimeOfDay(CTime a, CTime b) {
    const CTimeFields first = LocalFields(a);
    const CTimeFields second = LocalFields(b);
    return first.hour != second.hour || first.minute != second.minute;
}
