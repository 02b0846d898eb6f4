// envelope/EnvelopeFigures.h: the entries of the key-figure record and of the zone's heat-loss sums that the
// envelope's elements add to.
#pragma once

#include <cstddef>
#include <span>

// Entries of the key-figure record of every run.
namespace KeyFigure {
inline constexpr std::size_t kWallArea = 0;       // [m²]
inline constexpr std::size_t kRoofArea = 1;       // [m²]
inline constexpr std::size_t kFloorArea = 2;      // [m²]
inline constexpr std::size_t kWindowDoorArea = 3; // [m²]
inline constexpr std::size_t kWallUA = 6;         // U × A [W/K]
inline constexpr std::size_t kRoofUA = 7;         // U × A [W/K]
inline constexpr std::size_t kFloorUA = 8;        // U × A [W/K]
inline constexpr std::size_t kWindowDoorUA = 9;   // U × A [W/K]
inline constexpr std::size_t kHeatCapacity = 12;  // of the constructions: C × A [Wh/K]
inline constexpr std::size_t kDoorArea = 45;      // [m²]
// Windows: area × total solar factor of window and shading, area × frame share [m²].
inline constexpr std::size_t kWindowSolarFactor = 42;
inline constexpr std::size_t kWindowFrameShare = 43;
// Windows in walls facing north, east, south and west, in this order: area × shading by horizon
// and projections [m²], and the area [m²].
inline constexpr std::size_t kWindowShadingNorth = 52;
inline constexpr std::size_t kWindowAreaNorth = 56;
} // namespace KeyFigure

// Groups of the zone's transmission heat-loss sums (AddUA).
namespace HeatLossGroup {
inline constexpr std::size_t kWalls = 0;
inline constexpr std::size_t kRoofs = 1;
inline constexpr std::size_t kFloors = 2;
inline constexpr std::size_t kWindowsAndDoors = 3;
} // namespace HeatLossGroup

// Adds `value` to entry `index` of a record that has it.
inline void AddFigure(std::span<float> figures, std::size_t index, float value) {
    if (index < figures.size()) {
        figures[index] += value;
    }
}
