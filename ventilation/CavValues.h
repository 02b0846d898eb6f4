// ventilation/CavValues.h: the inputs of a constant-air-volume ventilation element, with their defaults.
#pragma once

#include "model/Schedule.h"

// The system types of constant-air-volume ventilation.
namespace CavType {
inline constexpr int kBalanced = 0; // supply and extract fans, heat recovery, coils, night cooling
inline constexpr int kExtract = 1;  // extract fan only
inline constexpr int kNatural = 2;  // natural ventilation
inline constexpr int kCount = 3;
} // namespace CavType

// Flows are per floor area [m³/(h·m²)], specific fan powers SFP [kW/(m³/s)], coil capacities per
// floor area [W/m²], months 0 (January) to 11. The defaults are those of an element made without
// a document; the element's construction puts the project's standard values over some of them.
struct CCavValues {
    int type = CavType::kBalanced;
    float supplyAirOn = 10.0f;     // in operating time
    float supplyAirOff = 3.0f;     // outside operating time
    float supplyAirHoliday = 3.0f; // on non-operating days
    float supplyAirReduced = 5.0f; // at low outdoor temperature
    float extractAirOn = 10.0f;
    float extractAirOff = 3.0f;
    float extractAirHoliday = 3.0f;
    float extractAirReduced = 5.0f;
    float sfpOn = 2.5f;            // in operating time
    float sfpOff = 1.5f;           // outside operating time
    int reducedAirOn = 0;          // 1: the reduced flows below reducedExtTemp
    float reducedExtTemp = -10.0f; // [°C]
    // Separate flows (supply and extract alike) and SFP for evaluations and energy labels.
    int normValuesOn = 0;
    float normAirOn = 7.0f;
    float normAirOff = 2.0f;
    float normSfpOn = 2.5f;
    float normSfpOff = 1.5f;
    CDaySchedule operatingSchedule{}; // 1: the system operates in the quarter hour

    int variableSupplyTemp = 0;     // 0: constant supplyTemp; 1: following the extract temperature
    int summerSupplyTempOn = 0;     // 1: supplyTempSummer in the summer months
    float supplyTemp = 19.0f;       // [°C]
    float supplyTempSummer = 17.0f; // [°C]
    int firstSummerMonth = 4;
    int lastSummerMonth = 7;
    float minSupplyTemp = 16.0f;   // at highExtractTemp and above [°C]
    float maxSupplyTemp = 19.0f;   // at lowExtractTemp and below [°C]
    float highExtractTemp = 24.0f; // [°C]
    float lowExtractTemp = 21.0f;  // [°C]
    int heatingCoilOn = 1;
    float heatingCoilCap = 30.0f;    // [W/m²]
    int heatingCoilWater = 1;        // 1: water-borne, with a circulation pump
    float deltaTHeatingCoil = 30.0f; // water side [K]
    float sppHeatingCoil = 0.5f;     // specific pump power [kW/(l/s)]
    int coolingCoilOn = 1;
    float coolingCoilCap = 30.0f; // [W/m²]
    int coolingCoilWater = 1;
    float deltaTCoolingCoil = 6.0f; // [K]
    float sppCoolingCoil = 0.6f;    // [kW/(l/s)]
    int heatExchangerOn = 1;
    int humidityRecoveryOn = 0;
    float humidityEfficiency = 0.6f;      // of the moisture recovery [-]
    float efficiencyHeatExchanger = 0.7f; // temperature efficiency [-]
    int frostProtectOn = 0;
    float frostProtectTemp = -10.0f; // [°C]
    int positionSupplyFan = 0;       // 1 before the heat exchanger, 0 after it
    int positionExtractFan = 0;
    int operatingMonthsOn = 0; // 1: runs from firstOperatingMonth until lastOperatingMonth
    int firstOperatingMonth = 4;
    int lastOperatingMonth = 8; // the first month without operation
    int nightCoolingOn = 0;
    float extTempNightCooling = 20.0f;       // arms when the mean outdoor temperature exceeds it [°C]
    float roomTempNightCooling = 22.0f;      // ... the mean room temperature [°C]
    float maxRoomTempNightCooling = 24.0f;   // ... the highest room temperature [°C]
    float minSupplyTempNightCooling = 12.0f; // stops below this supply temperature [°C]
    float minRoomTempNightCooling = 18.0f;   // stops below this room temperature [°C]
    float supplyAirNightCooling = 10.0f;
    float extractAirNightCooling = 10.0f;
    int nightCoolingHoliday = 0; // 1: also before a non-operating day

    bool operator==(const CCavValues&) const = default;
};

// True when the type, the four months and the two fan positions lie in their ranges: the
// calculation and the forms index tables and tell branches apart by them.
bool HasValidChoices(const CCavValues& values);
// Brings the type, the months and the fan positions into their ranges.
void ClampChoices(CCavValues& values);
