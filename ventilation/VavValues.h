// ventilation/VavValues.h: the inputs of a variable-air-volume ventilation element, with their defaults.
#pragma once

#include "model/Schedule.h"

// Flows are per floor area [m³/(h·m²)], specific fan powers SFP [kW/(m³/s)], coil capacities per
// floor area [W/m²], months 0 (January) to 11. The defaults are those of an element made without
// a document; the element's construction puts the project's standard values over some of them.
struct CVavValues {
    int co2ControlOn = 0;          // 1: the flow rises while the CO2 level exceeds co2Level
    int tempControlOn = 1;         // 1: the flow rises while the room air exceeds roomTemp
    float maxAirflow = 12.0f;      // largest flow in operating time
    float minAirflow = 7.0f;       // smallest flow in operating time
    float airflowOutside = 3.0f;   // outside operating time
    float airflowHoliday = 3.0f;   // on non-operating days
    float airflowReduced = 3.5f;   // at low outdoor temperature
    int reducedAirOn = 0;          // 1: the reduced flow below reducedExtTemp
    float reducedExtTemp = -10.0f; // [°C]
    // Separate flows and SFP for evaluations and energy labels.
    int normValuesOn = 0;
    float normAirOn = 7.0f;
    float normAirOff = 2.0f;
    float normSfpOn = 2.5f;
    float normSfpOff = 1.5f;
    float sfpOn = 2.5f;               // in operating time
    float sfpOff = 1.5f;              // outside operating time and during night cooling
    CDaySchedule operatingSchedule{}; // 1: the system operates in the quarter hour
    int summerSupplyTempOn = 0;       // 1: supplyTempSummer in the summer months
    float supplyTemp = 19.0f;         // [°C]
    float supplyTempSummer = 17.0f;   // [°C]
    int firstSummerMonth = 4;
    int lastSummerMonth = 7; // the last summer month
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
    float efficiencyHeatExchanger = 0.7f; // temperature efficiency [-]
    int frostProtectOn = 1;
    float frostProtectTemp = -10.0f; // lowest exhaust temperature after the exchanger [°C]
    float humidityEfficiency = 0.6f; // of the moisture recovery [-]
    float co2Level = 800.0f;         // [ppm]
    float roomTemp = 23.0f;          // [°C]
    int positionSupplyFan = 0;       // 1 before the heat exchanger, 0 after it
    int positionExtractFan = 0;
    int nightCoolingOn = 0;
    int nightCoolingHoliday = 0;             // 1: also before a non-operating day
    float extTempNightCooling = 20.0f;       // arms when the mean outdoor temperature exceeds it [°C]
    float roomTempNightCooling = 22.0f;      // ... the mean room temperature [°C]
    float maxRoomTempNightCooling = 24.0f;   // ... the highest room temperature [°C]
    float minSupplyTempNightCooling = 12.0f; // stops below this supply temperature [°C]
    float minRoomTempNightCooling = 18.0f;   // stops below this room temperature [°C]
    float airflowNightCooling = 12.0f;

    bool operator==(const CVavValues&) const = default;
};

// True when the months and the fan positions lie in their ranges: the calculation and the forms
// index tables and tell branches apart by them.
bool HasValidChoices(const CVavValues& values);
// Brings the months and the fan positions into their ranges.
void ClampChoices(CVavValues& values);
