// envelope/EnvelopeFigures.h: the groups of the zone's heat-loss sums that the envelope's elements add to,
// beside the key-figure record's entries (model/KeyFigureRecord.h).
#pragma once

#include "model/KeyFigureRecord.h"

#include <cstddef>

// Groups of the zone's transmission heat-loss sums (AddUA).
namespace HeatLossGroup {
inline constexpr std::size_t kWalls = 0;
inline constexpr std::size_t kRoofs = 1;
inline constexpr std::size_t kFloors = 2;
inline constexpr std::size_t kWindowsAndDoors = 3;
} // namespace HeatLossGroup
