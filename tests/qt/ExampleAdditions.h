// Elements that the examples lack, added for the pages' tests. Its source includes no Qt header:
// the element headers use names that Qt defines as macros.
#pragma once

#include <string_view>

class CTERVAKDoc;

// An occupants element "Personer" in the zone named `zoneName` and a solar panel "Solcellepanel"
// in the project; the tree shows them.
void AddPersonsAndSolarPanel(CTERVAKDoc& document, std::string_view zoneName);
