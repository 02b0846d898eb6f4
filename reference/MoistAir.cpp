// reference/MoistAir.cpp: the saturation-pressure fit the whole program shares, and its inverse.
#include "reference/MoistAir.h"

#include <cmath>

namespace {

// Derives the humidity ratio from one exponential fit of the saturation pressure. DewPoint solves
// the same fit for the temperature, so its constants must change together with those in
// SaturationPressure.
constexpr float kAtmosphere = 101325.0f; // [Pa]

} // namespace

float SaturationPressure(float temperature) {
    return std::exp(23.58f - 4043.0f / (temperature + 235.6f));
}

float HumidityRatio(float temperature, float relativeHumidity) {
    const float phi = relativeHumidity / 100.0f;
    const float saturation = SaturationPressure(temperature);
    return 622.0f * phi * saturation / (kAtmosphere - phi * saturation);
}

float DewPoint(float humidityRatio) {
    // Solves HumidityRatio's formula for the vapour pressure.
    const float vapourPressure = humidityRatio * kAtmosphere / (humidityRatio + 622.0f); // [Pa]
    return -235.6f - 4043.0f / (std::log(vapourPressure) - 23.58f);
}
