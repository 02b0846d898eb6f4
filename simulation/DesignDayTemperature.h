// simulation/DesignDayTemperature.h: the outdoor temperature of a design day's own climate.
#pragma once

#include <cmath>

// mean + amplitude × cos((t − tmax) × π / 12) at clock time `hour`, highest at `maxHour` [°C, h]; π
// in single precision, the curve formed in double precision.
inline float DesignDayTemperature(float mean, float amplitude, float maxHour, float hour) {
    constexpr float kPi = 3.1415927f;
    const double angle =
        (static_cast<double>(hour) - static_cast<double>(maxHour)) * static_cast<double>(kPi) / 12.0;
    return static_cast<float>(static_cast<double>(mean) + static_cast<double>(amplitude) * std::cos(angle));
}
