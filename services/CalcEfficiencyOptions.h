// services/CalcEfficiencyOptions.h: the typical systems the efficiency calculators' dialogs offer, with their
// guideline efficiencies.
#pragma once

#include <span>

// The option's list shows it for every carrier.
inline constexpr int kAnyCarrier = -1;

struct CEfficiencyOption {
    const char* text;
    float value;      // [-]
    float smallHouse; // for small houses [-]
    int carrier;      // the carrier whose list shows it, or kAnyCarrier
};

// Production of room heating and heating coils.
std::span<const CEfficiencyOption> HeatingProductionOptions();
// Distribution of room heating.
std::span<const CEfficiencyOption> HeatingDistributionOptions();
// Room efficiency of room heating.
std::span<const CEfficiencyOption> RoomEmissionOptions();
std::span<const CEfficiencyOption> TapWaterProductionOptions();
std::span<const CEfficiencyOption> TapWaterDistributionOptions();
