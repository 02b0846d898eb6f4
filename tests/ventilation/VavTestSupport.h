// Test support for the variable-air-volume element: the zone fixture with one element in it.
#pragma once

#include "CavTestSupport.h"

#include "ventilation/VAV.h"

namespace cav_test {

// The zone with a variable-air-volume element made as the insert command makes it: in an office
// 10 m³/(h·m²) at most and 7 at least from 06:00 to 18:00, 3 outside.
struct CVavFixture : CZoneFixture {
    explicit CVavFixture(int category = 3);
    CVAV& vav;

    template <class Change> void Edit(Change change) {
        CVavValues values = vav.GetValues();
        change(values);
        vav.SetValues(values);
    }
    CVAV& Load(const std::vector<std::uint8_t>& bytes);
};

// Inputs away from their defaults in values that the XML and the text formats hold, all groups
// switched on; a heat pump, a contamination risk and a comment of two lines.
void FillInputs(CVavFixture& f);

} // namespace cav_test
