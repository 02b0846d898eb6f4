// evaluation/PassiveCriteria.h: the requirements of the passive-house and low-energy standards for
// dwellings (NS 3700, editions 2010 and 2013) and other buildings (NS 3701): limits by building
// category, level and floor area, and the verdict tables that compare a building with them.
#pragma once

#include "model/BuildingTotals.h"
#include "model/Project.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class CEvalTable;
class CMultilineTable;

// Which standard judges the building, and at which level.
struct CPassiveStandard {
    int category = 0; // the project's building category, 0–12
    int level = 0;    // 0 passive house, 1 low-energy building
    int edition = 1;  // dwellings: 1 NS 3700:2013, 0 NS 3700:2010

    // Categories 0 and 1 are dwellings, judged by NS 3700; the others by NS 3701.
    bool IsResidential() const;
    bool IsLowEnergy() const { return level != 0; }
    bool Is2010() const { return IsResidential() && edition == 0; }
    // "Evaluering mot NS 3700:2010", "… NS 3700:2013" or "… NS 3701".
    std::string_view GetTitle() const;
};

namespace PassiveCriteria {

inline constexpr int kCategoryCount = 13;

// The total heat-loss number the building may reach [W/m²K], by floor area `area` [m²].
float GetHeatLossRequirement(const CPassiveStandard& standard, float area);
// The net heating need the building may reach [kWh/m²], with the climate's annual mean
// temperature `meanTemp` [°C].
float GetHeatingNeedLimit(const CPassiveStandard& standard, float area, float meanTemp);
// The net cooling need the building may reach [kWh/m²], with the design summer temperature
// `summerTemp` [°C]; dwellings 0.
float GetCoolingNeedLimit(const CPassiveStandard& standard, float summerTemp);
// The category's lighting power limit [W/m²].
float GetLightingLimit(int category);

// Minimum requirements of the components.
float GetWindowURequirement(const CPassiveStandard& standard);       // [W/m²K]
float GetThermalBridgeRequirement(const CPassiveStandard& standard); // [W/m²K]
// `contaminatedShare`: the ventilation air from systems with contamination risk [%].
float GetHeatRecoveryRequirement(const CPassiveStandard& standard, float contaminatedShare); // [%]
float GetFanPowerRequirement(const CPassiveStandard& standard);                              // [kW/(m³/s)]
float GetLeakageRequirement(const CPassiveStandard& standard);                               // [1/h]

// The net heating need with the extract-air heat pump's heat replaced by its electricity [kWh].
float GetNetHeatingNeed(const CBuildingTotals& totals);
// What electricity and fossil fuels may deliver to a dwelling: the net energy less the heat
// pump's net gain and half the tap water [kWh].
float GetFossilEnergyLimit(const CBuildingTotals& totals);

// What the verdict tables read of the building.
struct CInputs {
    CPassiveStandard standard;
    std::span<const float, kKeyFigureCount> keys; // of the included zones
    CBuildingTotals totals;                       // of the included zones
    float infiltrationCoefficient = 0;            // the included zones' sum, normative shielding [W/K]
    float ventilationCoefficient = 0;             // the included zones' sum [W/K]
    float deliveredEnergy = 0;                    // electricity and fossil fuels [kWh]
    float heatRecoveryShare = 1;                  // left after frost protection [-]
    float contaminatedShare = 0;                  // of the ventilation air [%]
    float meanTemp = 0;                           // annual mean of the climate [°C]
    float summerTemp = 0;                         // design summer temperature [°C]
    int rehabilitation = 0;                       // 1: upgrading of an existing building
};

// A verdict table and whether the building met it.
struct CVerdictTable {
    std::unique_ptr<CEvalTable> table;
    bool met = false;
};

// "Varmetapsbudsjett", "Energiytelse" and "Minstekrav enkeltkomponenter". Without floor area
// the per-area values are 0 and the first two are not met.
CVerdictTable BuildHeatLossTable(const CInputs& inputs);
CVerdictTable BuildEnergyPerformanceTable(const CInputs& inputs);
CVerdictTable BuildComponentTable(const CInputs& inputs);

// The four verdicts of the summary, in its row order.
struct CVerdicts {
    bool heatLoss = false;
    bool energyPerformance = false;
    bool components = false;
    bool airFlows = false;
    bool All() const { return heatLoss && energyPerformance && components && airFlows; }
};
// "Resultater av evalueringen".
std::unique_ptr<CEvalTable> BuildSummaryTable(const CPassiveStandard& standard, const CVerdicts& verdicts);
// "Passivhusstandarden og byggeforskrifter" and "Krav til energibehov belysning".
std::unique_ptr<CMultilineTable> BuildStandardsNoteTable();
std::unique_ptr<CMultilineTable> BuildLightingNoteTable();
// "Referanseinformasjon beregning": building id, construction, technical, zoning and area texts.
std::unique_ptr<CMultilineTable> BuildReferenceTable(const CPassiveStandard& standard,
                                                     const std::array<std::string, 5>& texts);

} // namespace PassiveCriteria
