// reference/SyntheticOslo.h: a synthetic climate year named "Oslo", test data built from monthly normals.
#pragma once

#include <cstdint>
#include <memory>

class CNewClimate;

// A made-up hourly year at Oslo's position (59.92 N, 10.75 E, GMT+1), for tests and examples
// that need the location the energy-label and evaluation runs look for. It is no measured
// weather: its monthly mean temperatures and global horizontal radiation sums equal Oslo's
// monthly normals, and everything else is drawn around them from `seed`:
// - temperature: a daily mean that follows the normals with a correlated day-to-day variation,
//   and a daily cosine cycle with its maximum at 15:00, larger on clear days;
// - radiation: the design days' clear-sky model (transmissivity 0.8), scaled by a seeded
//   clearness of each day so that every month reaches its normal; cloudy days turn direct into
//   diffuse radiation;
// - humidity from a dew point a few kelvin below the day's minimum; wind 1.5–5.5 m/s with a
//   daily direction; illuminances from the radiation with fixed luminous efficacies;
// - the sun's position of every hour from the location's own solar geometry.
// Monthly CO2, albedo and the design days keep their defaults. The same seed gives the same year.
std::unique_ptr<CNewClimate> MakeSyntheticOslo(std::uint32_t seed);
