// model/BuildingTotals.h: what a year run condenses from its zones after the last quarter hour.
#pragma once

#include "model/ZoneRunState.h"

#include <array>

// Net-energy posts of the building totals, in the order of the year report.
namespace NetEnergyPost {
inline constexpr int kRoomHeating = 0;
inline constexpr int kHeatingCoil = 1;
inline constexpr int kTapWater = 2;
inline constexpr int kFans = 3;
inline constexpr int kPumps = 4;
inline constexpr int kLighting = 5;
inline constexpr int kEquipment = 6;
inline constexpr int kRoomCooling = 7;
inline constexpr int kCoolingCoil = 8;
inline constexpr int kTotal = 9;
inline constexpr int kCount = 10;
} // namespace NetEnergyPost

// The building totals a year run holds. Computed once per report, after the last step, and
// never stored with the document; every run built on the year run overwrites them. The energy
// supply's delivered-energy, CO2 and cost builders and the normative runs read them.
struct CBuildingTotals {
    std::array<CPowerDurationClasses, PowerSeries::kCount> powerDuration{}; // bounds [W], counts [h]
    std::array<float, kCoverageLevels> coveragePower{};                     // 90 % … 10 % of the peak [W]
    std::array<float, kCoverageLevels> coverageShare{};                     // of the yearly heating energy [%]
    std::array<float, NetEnergyPost::kCount> netEnergy{};                   // yearly net energy need [kWh]
    float heatedFloorArea = 0;                                              // [m²]
    float solarUsed = 0;                                                    // panel electricity used [kWh]
    float solarExported = 0;                                                // [kWh]
    std::array<float, 12> solarUsedByMonth{};                               // [kWh]
    std::array<float, 12> solarExportedByMonth{};                           // [kWh]
    std::array<float, 12> electricityNeedByMonth{};                         // [kWh]
    float exportPrice = 0;                                                  // mean of the panels [kr/kWh]
    std::array<float, HeatPumpArray::kCount> heatPump{}; // extract-air heat pump, stages 1 and 2 [kWh]
    float heatPumpRatio = 0;                              // heat of both stages ÷ their electricity [-]
    std::array<float, 3> heatPumpShare{};                 // of room heating, heating coils, tap water [-]
};
