// model/KeyFigureRecord.h: the entries of the key-figure record and the six operating schedules that the
// zones and their elements add to, named once for every element that adds and every run that reads.
#pragma once

#include "model/Schedule.h"

#include <array>
#include <cstddef>
#include <span>

// Entries of the record. The first 45 are the figures the documentation tables show, summed by
// the elements and averaged by the run; the rest are the weights of those averages. An entry
// summed as value × weight says so; the run divides by the weight named beside it.
namespace KeyFigures {
inline constexpr std::size_t kWallArea = 0;                 // [m²]
inline constexpr std::size_t kRoofArea = 1;                 // [m²]
inline constexpr std::size_t kFloorsArea = 2;               // of the floors [m²]
inline constexpr std::size_t kWindowDoorArea = 3;           // [m²]
inline constexpr std::size_t kHeatedFloorArea = 4;          // the zones' (BRA) [m²]
inline constexpr std::size_t kAirVolume = 5;                // the zones' heated volume [m³]
inline constexpr std::size_t kWallU = 6;                    // U × A; mean U over kWallArea [W/m²K]
inline constexpr std::size_t kRoofU = 7;                    // U × A over kRoofArea
inline constexpr std::size_t kFloorU = 8;                   // U × A over kFloorsArea
inline constexpr std::size_t kWindowDoorU = 9;              // U × A over kWindowDoorArea
inline constexpr std::size_t kGlazingShare = 10;            // window and door area of the floor area [%]
inline constexpr std::size_t kThermalBridges = 11;          // normalised, × floor area [W/m²K]
inline constexpr std::size_t kHeatCapacity = 12;            // C × A over the floor area [Wh/m²K]
inline constexpr std::size_t kLeakage = 13;                 // n50 × volume over kAirVolume [1/h]
inline constexpr std::size_t kRecoveryEfficiency = 14;      // [%] × mean flow, over kMeanFlow
inline constexpr std::size_t kFrostAdjustedEfficiency = 15; // [%] × mean flow, over kMeanFlow
inline constexpr std::size_t kSfp = 16;                     // × kFlowOn, over it [kW/(m³/s)]
inline constexpr std::size_t kFlowOn = 17;                  // in operating time [m³/h], per floor area
inline constexpr std::size_t kFlowOff = 18;                 // outside operating time [m³/h], per floor area
inline constexpr std::size_t kHeatingEfficiency = 19;       // the energy supply's [-]
inline constexpr std::size_t kHeatingPower = 20;     // installed, room heating and coils [W], per floor area
inline constexpr std::size_t kHeatingSetPoint = 21;  // × floor area, over kRoomHeatingArea [°C]
inline constexpr std::size_t kCoolingFactor = 22;    // the energy supply's [-]
inline constexpr std::size_t kCoolingSetPoint = 23;  // × floor area, over kRoomCoolingArea [°C]
inline constexpr std::size_t kCoolingPower = 24;     // installed, room cooling and coils [W], per floor area
inline constexpr std::size_t kHeatingPumpPower = 25; // SPP × area, over kHeatingPumpArea [kW/(l/s)]
inline constexpr std::size_t kCoolingPumpPower = 26; // over kCoolingPumpArea
inline constexpr std::size_t kHeatingCoilPumpPower = 27; // over kHeatingCoilArea
inline constexpr std::size_t kCoolingCoilPumpPower = 28; // over kCoolingCoilArea
inline constexpr std::size_t kHeatingHours = 29;         // [h] of the combined schedule
inline constexpr std::size_t kCoolingHours = 30;
inline constexpr std::size_t kVentilationHours = 31;
inline constexpr std::size_t kLightingHours = 32;
inline constexpr std::size_t kEquipmentHours = 33;
inline constexpr std::size_t kOccupancyHours = 34;
inline constexpr std::size_t kLightingPower = 35; // in operating time, × floor area [W/m²]
inline constexpr std::size_t kLightingGain = 36;
inline constexpr std::size_t kEquipmentPower = 37;
inline constexpr std::size_t kEquipmentGain = 38;
inline constexpr std::size_t kTapWaterPower = 39;
inline constexpr std::size_t kTapWaterGain = 40;
inline constexpr std::size_t kPersonsGain = 41;
inline constexpr std::size_t kWindowSolarFactor = 42; // × window area, over it [-]
inline constexpr std::size_t kWindowFrameShare = 43;  // × window area, over it [-]
inline constexpr std::size_t kWindowShading = 44;     // shown from the four directions' factors
inline constexpr std::size_t kShownFigureCount = 45;
// The weights.
inline constexpr std::size_t kAreaWithoutWindowFactors = 45; // doors, partitions of the window kind [m²]
inline constexpr std::size_t kRoomCoolingArea = 46;          // [m²]
inline constexpr std::size_t kMeanFlow = 47;                 // over the year [m³/h]
inline constexpr std::size_t kHeatingPumpArea = 48;          // water-borne room heating [m²]
inline constexpr std::size_t kCoolingPumpArea = 49;          // room cooling [m²]
inline constexpr std::size_t kHeatingCoilArea = 50;          // water-borne heating coils [m²]
inline constexpr std::size_t kCoolingCoilArea = 51;          // water-borne cooling coils [m²]
// Windows in walls facing north, east, south and west, in this order: area × shading by horizon
// and projections [m²], and the area [m²].
inline constexpr std::size_t kWindowShadingNorth = 52;
inline constexpr std::size_t kWindowAreaNorth = 56;
inline constexpr std::size_t kDirections = 4;
inline constexpr std::size_t kRoomHeatingArea = 60; // [m²]
inline constexpr std::size_t kCount = 61;
} // namespace KeyFigures
inline constexpr std::size_t kKeyFigureCount = KeyFigures::kCount;

// The six operating schedules the elements mark while adding their figures.
namespace OperatingHours {
inline constexpr std::size_t kLighting = 0;
inline constexpr std::size_t kEquipment = 1;
inline constexpr std::size_t kOccupancy = 2;
inline constexpr std::size_t kHeating = 3;
inline constexpr std::size_t kCooling = 4;
inline constexpr std::size_t kVentilation = 5;
inline constexpr std::size_t kCount = 6;
} // namespace OperatingHours
using COperatingHours = std::array<CDaySchedule, OperatingHours::kCount>;

// Marks the quarter hours of `own` in schedule `which` of `schedules`, when they have it.
inline void MarkOperatingHours(std::span<CDaySchedule> schedules, std::size_t which,
                               const CDaySchedule& own) {
    if (which >= schedules.size()) {
        return;
    }
    CDaySchedule& marked = schedules[which];
    for (std::size_t q = 0; q < marked.size(); ++q) {
        marked[q] = marked[q] != 0 || own[q] != 0 ? 1 : 0;
    }
}

// Adds `value` to entry `index` of a key-figure or certificate record that has it.
inline void AddFigure(std::span<float> figures, std::size_t index, float value) {
    if (index < figures.size()) {
        figures[index] += value;
    }
}
