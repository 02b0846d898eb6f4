// services/GainProfile.h: the day profile of heat that the internal gains and the occupants give their
// zone, and what they read of the zone and the document for it.
#pragma once

#include "model/Schedule.h"
#include "model/TypeCodeCasts.h"
#include "model/ZoneRunState.h"

#include <array>

class CInputPage;
class CZone;

// What an occupant gives off: heat [W], CO2 at 1 met [mg/h] and water vapour [g/h].
inline constexpr float kOccupantHeat = 95.0f;
inline constexpr float kOccupantCO2 = 36000.0f;
inline constexpr float kOccupantVapour = 50.0f;

// What an element gives its zone in one quarter hour [W].
struct CGainSlot {
    float convective = 0;
    float radiant = 0;
    std::array<float, GainCategory::kCount> category{}; // in the zone's gain categories
};

// The heat of every quarter hour of an operating day and of a non-operating day, built at the
// start of a run and of every month.
struct CGainProfile {
    std::array<CGainSlot, kSlotsPerDay> slots{};
    CGainSlot offDay;

    // Adds quarter hour `q`'s values, or the non-operating day's on such a day (the zone's flag
    // of the step), to the zone's convective and radiant gains of the step, to its internal gain
    // of `q` and to each of its gain categories at `q`.
    void AddToZone(CZone& zone, int q) const;
};

// The convective share of gain kind `index` (0 lighting, 1 equipment, 2 persons) in the expert
// values of `element`'s document, the built-in ones without a document [-].
float ConvectiveShareOf(const CInputPage& element, int index);
