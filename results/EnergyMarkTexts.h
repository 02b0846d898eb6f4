// results/EnergyMarkTexts.h: the viewer's own texts of the energy-label and heating-mark items.
#pragma once

inline constexpr const char* kEnergyMarkTitle = "ENERGIMERKE";
inline constexpr const char* kEfficientText = "Energieffektivt";
inline constexpr const char* kInefficientText = "Lite energieffektivt";
inline constexpr const char* kHeatingMarkTitle = "OPPVARMINGSMERKE";
// Formats of one number each, shown with a decimal comma.
inline constexpr const char* kHeatingShareFormat =
    "Sum andel el/olje/gass av netto oppvarmingsbehov: %.1f %%";
inline constexpr const char* kDeliveredEnergyFormat = "Beregnet levert energi normalisert klima: %.2f kWh/m²";
inline constexpr const char* kGradeCaption = "Energikarakter";
inline constexpr const char* kHeatingShareCaption = "Andel fossil/el. oppvarming";
