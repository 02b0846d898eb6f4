// ventilation/AirTreatment.h: what both kinds of ventilation do to the supply air: heat recovery with
// moisture, frost protection, heating and cooling coils.
#pragma once

#include "model/ZoneRunState.h"

// The supply air on its way through heat exchanger and coils.
struct CAirState {
    float temperature = 0; // [°C]
    float humidity = 0;    // humidity ratio [g/kg]
};

// A heat exchanger between the extract air and the supply air.
struct CHeatRecoveryInputs {
    float efficiency = 0;         // temperature efficiency, at the flow ratio of the step [-]
    int humidityRecovery = 0;     // 1: it also recovers moisture
    float humidityEfficiency = 0; // [-]
    float extractTemp = 0;        // extract air entering it [°C]
    float inletTemp = 0;          // outdoor air entering it [°C]
    float setPoint = 0;           // of the supply air [°C]
    float roomHumidity = 0;       // the extract air's humidity ratio [g/kg]
    float conductance = 0;        // of the supply air [W/K]
};

// Recovers heat into `air` and returns the power recovered [W].
float RecoverHeat(const CHeatRecoveryInputs& in, CAirState& air);

// The lowest outdoor temperature [°C] at which the exchanger of `efficiency` keeps its exhaust air
// at `frostTemp` [°C], with the room air at `roomTemp` [°C] and the fans' temperature rises in
// front of the exchanger [K].
float FrostProtectionInlet(float roomTemp, float extractRise, float supplyRise, float frostTemp,
                           float efficiency);

// Heats `air` towards `setPoint` [°C] with a supply `conductance` [W/K], up to `capacity` [W]
// when `limited`; returns the power [W].
float HeatAir(float setPoint, float conductance, float capacity, bool limited, CAirState& air);

// A cooling coil and the air through it.
struct CCoolingCoilInputs {
    float setPoint = 0;    // of the supply air [°C]
    float fanAfter = 0;    // temperature rise of a supply fan after the coil [K]
    float conductance = 0; // of the supply air [W/K]
    float maxPower = 0;    // capacity [W]
    float bypass = 0;      // share of the air that passes the coil untouched [-]
    bool limited = false;  // the run limits powers to the capacity
};

// Cools `air` to the set point, drying it below its dew point; returns the power [W].
float CoolAir(const CCoolingCoilInputs& in, CAirState& air);
