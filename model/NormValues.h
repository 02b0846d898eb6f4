// model/NormValues.h: the groups of standard values that the project hands to the element classes.
#pragma once

#include "model/Schedule.h"

// For constant-air-volume ventilation (m³/h per m² floor area).
struct CNormCavValues {
    CDaySchedule schedule{}; // ventilation schedule
    float supplyOn = 0;      // supply in operating time
    float supplyOff = 0;     // outside operating time
    float supplyHoliday = 0; // on non-operating days
    float extractOn = 0;
    float extractOff = 0;
    float extractHoliday = 0;
    float sfp = 0; // specific fan power [kW per m³/s]
};

// For variable-air-volume ventilation (m³/h per m² floor area).
struct CNormVavValues {
    CDaySchedule schedule{};
    float maxAirFlow = 0;     // in operating time
    float minAirFlow = 0;     // in operating time, minimum of set A
    float airFlowOutside = 0; // outside operating time
    float sfp = 0;            // [kW per m³/s]
};

// Minimum ventilation air flows [m³/h per m²].
struct CNormAirFlows {
    float on = 0;  // in operating time
    float off = 0; // outside operating time
};

struct CNormHeatingValues {
    float setPointOn = 0;  // [°C]
    float setPointOff = 0; // [°C]
    CDaySchedule schedule{};
};

struct CNormInternalGains {
    CDaySchedule gainsSchedule{}; // lighting and equipment
    CDaySchedule personsSchedule{};
    float lightingPower = 0;  // [W/m²]
    float equipmentPower = 0; // [W/m²]
    float hotWaterPower = 0;  // [W/m²]
    float lightingShare = 0;  // share of the power that heats the zone [%]
    float equipmentShare = 0; // [%]
    float hotWaterShare = 0;  // [%]
    float personGain = 0;     // [W/m²]
};

struct CNormPersonGains {
    CDaySchedule schedule{};
    float personGain = 0; // [W/m²]
};
