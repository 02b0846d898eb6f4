// model/CertificateRecord.h: the positions in the energy certificate's records that the project and
// the zones fill, kept in one place so that no two elements write to the same field by accident.
#pragma once

#include <cstddef>

namespace CertificateField {
// Filled by the project.
inline constexpr std::size_t kCategoryName = 0;   // text
inline constexpr std::size_t kCategoryNumber = 1; // category + 1
// Added by the envelope's elements.
inline constexpr std::size_t kWallArea = 4;       // [m²]
inline constexpr std::size_t kRoofArea = 5;       // [m²]
inline constexpr std::size_t kFloorArea = 6;      // [m²]
inline constexpr std::size_t kWindowDoorArea = 7; // [m²]
inline constexpr std::size_t kWallUA = 11;        // U × A [W/K]
inline constexpr std::size_t kRoofUA = 12;        // U × A [W/K]
inline constexpr std::size_t kFloorUA = 13;       // U × A [W/K]
inline constexpr std::size_t kWindowDoorUA = 14;  // U × A [W/K]
// Doors and partitions of the window kind: the window and door area without window factors [m²].
inline constexpr std::size_t kAreaWithoutWindowFactors = 88;
// Added by the windows: area × total solar factor of window and shading, area × frame share,
// area × shading by horizon and projections [m²], and the text of how the shading is controlled.
inline constexpr std::size_t kWindowSolarFactor = 46;
inline constexpr std::size_t kWindowFrameShare = 47;
inline constexpr std::size_t kWindowShading = 48;
inline constexpr std::size_t kShadingControl = 52;
// Summed over the included zones.
inline constexpr std::size_t kHeatedArea = 8;      // [m²]
inline constexpr std::size_t kArea = 9;            // [m²]
inline constexpr std::size_t kVolume = 10;         // [m³]
inline constexpr std::size_t kThermalBridges = 16; // conductance [W/K]
inline constexpr std::size_t kHeatCapacity = 17;   // furniture and constructions: C × A [Wh/K]
inline constexpr std::size_t kLeakage = 18;        // n50 × volume [m³/h]
// Filled by the project.
inline constexpr std::size_t kHeatingSetPoint = 27;
inline constexpr std::size_t kCoolingSetPoint = 29;
inline constexpr std::size_t kVentilationHours = 32; // text
inline constexpr std::size_t kHeatingHours = 33;     // text
inline constexpr std::size_t kCoolingHours = 34;
inline constexpr std::size_t kLightingHours = 35;  // text
inline constexpr std::size_t kEquipmentHours = 36; // text
inline constexpr std::size_t kHotWaterHours = 37;  // text
inline constexpr std::size_t kPersonsHours = 38;   // text
inline constexpr std::size_t kLightingPower = 39;
inline constexpr std::size_t kLightingGain = 40;
inline constexpr std::size_t kEquipmentPower = 41;
inline constexpr std::size_t kEquipmentGain = 42;
inline constexpr std::size_t kHotWaterPower = 43;
inline constexpr std::size_t kHotWaterGain = 44;
inline constexpr std::size_t kPersonGain = 45;
// Added by room heating and local cooling: installed power, and for water-borne systems specific
// pump power and floor area, each × floor area; heating also operating hours × floor area and
// the kinds of heating as text.
inline constexpr std::size_t kRoomHeatingPower = 26; // [W]
inline constexpr std::size_t kRoomCoolingPower = 30; // [W]
inline constexpr std::size_t kRoomHeatingPumpPower = 80;
inline constexpr std::size_t kRoomCoolingPumpPower = 81;
inline constexpr std::size_t kRoomHeatingPumpArea = 84; // [m²]
inline constexpr std::size_t kRoomCoolingPumpArea = 85; // [m²]
inline constexpr std::size_t kHeatingSystem = 50;       // text
// Added by the ventilation: heat recovery [%] and SFP weighted by the flow in operating time,
// the SFP outside it weighted by that flow, the mean flow in operating time [m³/h], the coils'
// pumps' SFP × floor area and the floor areas [m²], the flow outside operating time [m³/h], and
// (not printed) the flow × daily operating hours. The coils' installed powers [W] add to those
// of room heating and cooling (26, 30).
inline constexpr std::size_t kRecoveryEfficiency = 20;
inline constexpr std::size_t kFrostAdjustedEfficiency = 21;
inline constexpr std::size_t kFanPowerOn = 22;
inline constexpr std::size_t kFanPowerOff = 23;
inline constexpr std::size_t kVentilationFlowOn = 24;
inline constexpr std::size_t kVentilationFlowHours = 32;
inline constexpr std::size_t kHeatingCoilSpp = 82;
inline constexpr std::size_t kCoolingCoilSpp = 83;
inline constexpr std::size_t kHeatingCoilArea = 86;
inline constexpr std::size_t kCoolingCoilArea = 87;
inline constexpr std::size_t kVentilationFlowOff = 89;
// Filled by the energy supply: the mean room-heating efficiency and cooling factor [%], the
// heating sources as text, and the carrier block (heating share, tap-water share and efficiency
// of each carrier group, 24 values).
inline constexpr std::size_t kHeatingEfficiency = 25;
inline constexpr std::size_t kCoolingFactor = 28;
inline constexpr std::size_t kHeatingSources = 49; // text
inline constexpr std::size_t kCarrierBlock = 53;
inline constexpr std::size_t kCarrierBlockCount = 24;
} // namespace CertificateField
