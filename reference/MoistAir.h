// reference/MoistAir.h: saturation pressure, humidity ratio and dew point of outdoor air at standard
// pressure.
#pragma once

// Saturation vapour pressure [Pa] over water at `temperature` [°C].
float SaturationPressure(float temperature);

// Humidity ratio [g/kg] of air at `temperature` [°C] with `relativeHumidity` [%].
float HumidityRatio(float temperature, float relativeHumidity);

// Dew point [°C] of air with the humidity ratio `humidityRatio` [g/kg]; -235.6 for dry air.
float DewPoint(float humidityRatio);
