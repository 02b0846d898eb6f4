// services/EnergyCarrier.h: the energy carriers and the purposes they cover, as every per-carrier array
// indexes them.
#pragma once

// The carriers, in the order of every per-carrier array and of every stored form.
namespace Carrier {
inline constexpr int kElectricity = 0;
inline constexpr int kOil = 1;
inline constexpr int kGas = 2;
inline constexpr int kDistrictHeating = 3;
inline constexpr int kBioFuel = 4;
inline constexpr int kHeatPump = 5;
inline constexpr int kSolar = 6;
inline constexpr int kOther = 7;
inline constexpr int kCount = 8;
} // namespace Carrier

// The purposes a carrier covers a share of, in stored order.
namespace Coverage {
inline constexpr int kRoomHeating = 0;
inline constexpr int kTapWater = 1;
inline constexpr int kHeatingCoil = 2;
inline constexpr int kCoolingCoil = 3;
inline constexpr int kRoomCooling = 4;
inline constexpr int kElSpecific = 5; // fans, pumps, lighting and equipment
inline constexpr int kCount = 6;
} // namespace Coverage
