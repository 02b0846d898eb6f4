// model/ZoneRunState.h: the zone's run state that its children fill and the reports read.
#pragma once

#include "model/Calendar.h"
#include "model/Schedule.h"

#include <array>
#include <cstddef>

// The network's divisions: a node or path without conductance (or a layer without capacity)
// contributes nothing rather than an infinity.
constexpr float RatioOrZero(float numerator, float denominator) {
    return denominator > 0.0f ? numerator / denominator : 0.0f;
}

// One day of quarter hours: for a state, entry q is the start of quarter hour q and entry q + 1
// its end; for a flow or power, entry q is quarter hour q.
inline constexpr int kDayCurveSize = kSlotsPerDay + 1;
using CDayCurve = std::array<float, kDayCurveSize>;

// The fixed terms of the zone's three-node network: room air Ta, inner surfaces Ts, heat-storing
// layer Tm. With Te the outdoor temperature of the step the zone solves
//   air:     Ha × Ta = hAirSurface × Ts + convectiveGains + ventilationHeatFlow + airHeatFlows
//                      + (infiltration + door + window + airing conductances) × Te
//                      − groundHeatExtraction,
//            Ha = hAirSurface + outflow through the envelope + airing, door, window,
//                 adjacent-air, ventilation and transfer conductances;
//   surface: (hAirSurface + hSurfaceMass) × Ts = hAirSurface × Ta + hSurfaceMass × Tm + radiantGains;
//   layer:   massCapacity × dTm/dt = hSurfaceMass × (Ts − Tm) + hMassOutdoor × (Te − Tm)
//                                    − hMassAdjacent × Tm + massHeatFlows.
// A conductance to an adjacent space or another zone thus comes with its heat flow, the
// conductance × the temperature on the other side: adjacentAirConductance and transferConductance
// with airHeatFlows, hMassAdjacent with massHeatFlows.
// The run initialisation clears the terms (hMassOutdoor starts from the thermal bridges) and the
// children's initialisations add to them; the zone sets hSurfaceMass and massCapacity from the
// capacity sums after them. Floors and cellars write the ground heat extraction again at every
// month start, after the zone has cleared it.
struct CZoneNetwork {
    float hAirSurface = 0;            // air to surfaces: Σ convective coefficient × area [W/K]
    float hSurfaceMass = 0;           // surfaces to the layer; the zone's own [W/K]
    float hMassOutdoor = 0;           // layer to outdoor air [W/K]
    float hMassAdjacent = 0;          // layer to adjacent spaces and other zones [W/K]
    float windowConductance = 0;      // air to outdoor air through windows, Σ U × A [W/K]
    float doorConductance = 0;        // air to outdoor air through doors, Σ U × A [W/K]
    float adjacentAirConductance = 0; // air to adjacent spaces through internal windows [W/K]
    float groundHeatExtraction = 0;   // heat the ground takes from the air node; a loss is positive [W]
    float massCapacity = 0;           // of the layer; the zone's own [Wh/K]
    float capacitySum = 0;            // Σ heat capacity × area [Wh/K]
    float capacitySquareSum = 0;      // Σ heat capacity² × area [Wh²/(m²K²)]
};

// The terms the children add in one pass of a step; the zone clears them before the children
// step, so a repeated pass over the same quarter hour adds them afresh. Heating and cooling add
// their power to the gains inside DeliverPower, after the children stepped.
struct CZoneStepTerms {
    float airingConductance = 0;      // window airing, outdoor air in and room air out [W/K]
    float ventilationConductance = 0; // extract air and air transferred out, at room temperature [W/K]
    float transferConductance = 0;    // air exchanged with adjacent spaces and other zones [W/K]
    float convectiveGains = 0;        // heat to the air node [W]
    float radiantGains = 0;           // heat to the surface node [W]
    float ventilationHeatFlow = 0;    // supply air: its conductance × its temperature [W]
    // Heat to the air: [0] exchanged air and internal windows, conductance × the temperature on
    // the other side; [1] air transferred from another zone, conductance × its temperature [W].
    std::array<float, 2> airHeatFlows{};
    // Heat to the layer: [0] from other zones, [1] from adjacent spaces, inner conductance × the
    // other side's temperature (a zone's layer, a space's air) [W].
    std::array<float, 2> massHeatFlows{};
    float supplyFlow = 0;       // supply air, and air transferred in [m³/h]
    float extractFlow = 0;      // extract air, and air transferred out [m³/h]
    float transferredIn = 0;    // the part of supplyFlow that comes from other zones [m³/h]
    float flowToOtherZones = 0; // air exchanged with adjacent spaces and other zones, leaving [m³/h]
    // What the air from other spaces brings, the exchanged and the transferred in: Σ flow ×
    // concentration [m³/h·ppm] and Σ flow × humidity ratio [m³/h·g/kg].
    float co2Inflow = 0;
    float moistureInflow = 0;
    float moistureSupply = 0; // with the supply air, flow × humidity ratio [m³/h·g/kg]
    int nightCooling = 0;     // set to 1 by a ventilation element that cools by night: no room heating
};

// The state curves of the current day.
struct CZoneDayCurves {
    CDayCurve airTemp{};                // room air [°C]
    CDayCurve surfaceTemp{};            // surface node, the mean radiant temperature [°C]
    CDayCurve massTemp{};               // heat-storing layer [°C]
    CDayCurve operativeTemp{};          // (air + surface) / 2 [°C]
    CDayCurve co2Concentration{};       // [ppm]
    CDayCurve airQualityDissatisfied{}; // dissatisfied with the air quality [%]
    CDayCurve humidityRatio{};          // [g/kg]
    CDayCurve relHumidity{};            // [%]
    CDayCurve dewPoint{};               // design winter days [°C]
    CDayCurve pmv{};                    // predicted mean vote [-]
    CDayCurve ppd{};                    // predicted percentage of dissatisfied [%]
};

// Indices of the gain categories the internal gains fill.
namespace GainCategory {
inline constexpr int kLightingPower = 0;
inline constexpr int kEquipmentPower = 1;
inline constexpr int kTapWaterPower = 2;
inline constexpr int kLightingGain = 3;
inline constexpr int kEquipmentGain = 4;
inline constexpr int kTapWaterGain = 5;
inline constexpr int kPersonsGain = 6;
inline constexpr int kCount = 7;
} // namespace GainCategory

// Indices of the extract-air heat pump's covered heat and electricity, stage 1 then stage 2.
namespace HeatPumpArray {
inline constexpr int kRoomHeating = 0;
inline constexpr int kHeatingCoil = 1;
inline constexpr int kTapWater = 2;
inline constexpr int kElectricity = 3;
inline constexpr int kStage2 = 4; // added to the index of stage 1
inline constexpr int kCount = 8;
} // namespace HeatPumpArray

// The gain categories of one quarter hour, side by side: the internal gains add to every one of
// them in every step, so they lie in one place rather than in seven day curves [W].
using CGainCategories = std::array<float, GainCategory::kCount>;

// The flows and powers of each quarter hour of the current day. The zone clears the day at the
// start of its first quarter hour and entry q at the start of a repeated pass over quarter hour
// q; the children add to entry q of solarGain, internalGain, gainCategory,
// airingFlow, airingLoss, fanHeat and ventilationLoss, the extract-air heat pumps write theirs of heatPump;
// the zone writes the rest.
struct CZoneStepArrays {
    CDayCurve heatingPower{};                                   // delivered by the heating [W]
    CDayCurve coolingPower{};                                   // removed by the cooling [W]
    CDayCurve solarGain{};                                      // windows, walls and roofs [W]
    CDayCurve internalGain{};                                   // [W]
    std::array<CGainCategories, kDayCurveSize> gainCategory{}; // entry q, then category [W]
    CDayCurve infiltrationIn{};                                 // outdoor air entering [m³/h]
    CDayCurve airOut{};                                         // air leaving through the envelope [m³/h]
    CDayCurve infiltrationLoss{};                               // [W]
    CDayCurve airingFlow{};                                     // outdoor air by window airing [m³/h]
    CDayCurve airingLoss{};                                     // heat the window airing takes out [W]
    CDayCurve fanHeat{};                                        // fan and coil heat of the ventilation [W]
    CDayCurve ventilationLoss{};                                // [W]
    std::array<CDayCurve, HeatPumpArray::kCount> heatPump{};    // covered heat and electricity [W]
};

// What the persons and internal gains give for the current month. The zone clears it at the run
// initialisation and every month start; they add to it then (and set occupied flags), and
// everyone reads it in the steps only.
struct CZoneOccupancy {
    std::array<float, kSlotsPerDay> co2Generation{};      // operating days [mg/h]
    std::array<float, kSlotsPerDay> moistureGeneration{}; // operating days [g/h]
    float co2GenerationOff = 0;                           // non-operating days [mg/h]
    float moistureGenerationOff = 0;                      // non-operating days [g/h]
    CDaySchedule occupied{};                              // 1: persons present
    // Comfort sums: M and Icl are the means over all occupants, each counting with a persons
    // element's own activity and clothing or, when its element has none (the internal gains),
    // the design-day run's `metabolism` and `clothing`, and are those settings without occupants.
    float activitySum = 0;          // Σ activity × persons of the occupants with their own values [met]
    float clothingSum = 0;          // Σ clothing × persons of the same [clo]
    float personsSum = 0;           // every occupant
    float personsWithoutValues = 0; // the part of personsSum that takes the run's values

    void AddOccupants(float persons, float activity, float clothing) {
        activitySum += activity * persons;
        clothingSum += clothing * persons;
        personsSum += persons;
    }
    void AddOccupantsWithoutValues(float persons) {
        personsWithoutValues += persons;
        personsSum += persons;
    }
};

// The set points the heating and cooling elements write whenever they register (run
// initialisation and month start); the zone never clears them.
struct CZoneSetPoints {
    CDayCurve heating{};  // operating days [°C]
    float heatingOff = 0; // non-operating days [°C]
    CDayCurve cooling{};  // operating days; 1000 is off [°C]
    float coolingOff = 0; // non-operating days; 1000 is off [°C]
};

// Sums the children add to at run initialisation, after the zone cleared them, for the reports
// and key figures.
struct CZoneRunSums {
    float facadeArea = 0;                 // walls with their windows [m²]
    float roofArea = 0;                   // roofs with their windows [m²]
    float constructionArea = 0;           // heat-storing constructions [m²]
    float installedRoomHeating = 0;       // design winter day [W]
    float installedHeatingCoils = 0;      // design winter day [W]
    float installedRoomCooling = 0;       // design summer day [W]
    float installedCoolingCoils = 0;      // design summer day [W]
    float infiltrationFromOtherZones = 0; // constant air flow from partitions and connections [m³/h]
};

// Sums of the year run that the zone's day accumulation adds to.
struct CZoneYearSums {
    float heatRecoveryGain = 0;  // heat recovered by the ventilation [kWh]
    float recoveryShortfall = 0; // supply-air heating not covered by heat recovery [kWh]
};

// The nine purposes of the energy budget, in the order of every result, and the total after them.
namespace EnergyPurpose {
inline constexpr int kRoomHeating = 0;
inline constexpr int kHeatingCoil = 1;
inline constexpr int kTapWater = 2;
inline constexpr int kFans = 3;
inline constexpr int kPumps = 4;
inline constexpr int kLighting = 5;
inline constexpr int kEquipment = 6;
inline constexpr int kRoomCooling = 7;
inline constexpr int kCoolingCoil = 8;
inline constexpr int kCount = 9;
inline constexpr int kTotal = 9; // in the annual record
} // namespace EnergyPurpose

// The terms of the monthly heat balance; gains positive, losses negative.
namespace BalanceTerm {
inline constexpr int kRoomHeating = 0;
inline constexpr int kHeatRecovery = 1;
inline constexpr int kHeatingCoil = 2;
inline constexpr int kTapWater = 3;
inline constexpr int kFanHeat = 4;
inline constexpr int kLighting = 5;
inline constexpr int kEquipment = 6;
inline constexpr int kPersons = 7;
inline constexpr int kSolar = 8;
inline constexpr int kRoomCooling = 9;
inline constexpr int kCoolingCoil = 10;
inline constexpr int kInfiltration = 11;
inline constexpr int kVentilation = 12;
inline constexpr int kRemainder = 13; // transmission and storage: what the others leave
inline constexpr int kCount = 14;
} // namespace BalanceTerm

using CEnergyByPurpose = std::array<float, EnergyPurpose::kCount>;
using CAnnualEnergy = std::array<float, EnergyPurpose::kCount + 1>;
using CMonthBalance = std::array<float, BalanceTerm::kCount>;

// The energy records of a year run, which heating, cooling and ventilation add their pump
// energies to at its end. Sums of W per quarter hour until the last day, kWh after it.
struct CZoneEnergyRecords {
    std::array<CEnergyByPurpose, 12> monthly{}; // [kWh]
    CAnnualEnergy annual{};                     // the nine purposes and their total [kWh]
    std::array<float, 12> monthlyPumpPower{};   // circulation pumps operating in the month [W]
};

// One month's temperatures of the air or of the operative temperature. The zone's mean is
// accumulated as the sum of the daily means; the temperature tables complete the rest.
struct CMonthTemperatureBlock {
    float outdoorMean = 0; // [°C]
    float outdoorMax = 0;
    float outdoorMin = 0;
    float zoneMean = 0;
    float zoneMax = 0;
    float zoneMin = 0;
    float dailyMeanSum = 0; // Σ of the daily means [°C·d]
};

// Hours per temperature class of 1 K: class 0 below −30 °C, class k from k − 31 up to below
// k − 30 °C, class 100 from 69 °C up.
inline constexpr int kTemperatureClasses = 101;
using CTemperatureHistogram = std::array<float, kTemperatureClasses>;
// The class of temperature `t` [°C]; a value that is no number counts in the top class.
std::size_t TemperatureClass(float t);

// Hours of the year per power class: class k holds the hours whose power is above bound k − 1
// and at most bound k; the last count those above every bound.
inline constexpr int kPowerClassBounds = 30;
struct CPowerDurationClasses {
    std::array<float, kPowerClassBounds> bounds{};     // [W]
    std::array<float, kPowerClassBounds + 1> counts{}; // [h]
};

// The power series of the load-duration curves, in the order of the report's curves.
namespace PowerSeries {
inline constexpr int kRoomHeating = 0;
inline constexpr int kRoomCooling = 1;
inline constexpr int kHeatingCoil = 2;
inline constexpr int kCoolingCoil = 3;
inline constexpr int kCount = 4;
} // namespace PowerSeries

// Power levels of the heating load coverage: 90 % down to 10 % of the highest hourly load.
inline constexpr int kCoverageLevels = 9;

// What the year run accumulates for the zone's results; cleared by every year initialisation.
struct CZoneYearResults {
    CZoneEnergyRecords energy;
    std::array<CMonthBalance, 12> balance{};                 // [kWh]; normative runs keep none
    std::array<CMonthTemperatureBlock, 12> airTemperature{}; // [°C]
    std::array<CMonthTemperatureBlock, 12> operativeTemperature{};
    std::array<float, HeatPumpArray::kCount> heatPump{}; // covered heat and electricity [kWh]
    CTemperatureHistogram airHours{};                    // all quarter hours [h]
    CTemperatureHistogram operativeHours{};
    CTemperatureHistogram occupiedAirHours{}; // occupied quarter hours of operating days [h]
    CTemperatureHistogram occupiedOperativeHours{};
    float occupiedHours = 0; // [h]
    float hoursAbove26 = 0;  // occupied hours with an operative temperature above 26 °C [h]
    std::array<CPowerDurationClasses, PowerSeries::kCount> powerDuration{};
    std::array<float, kCoverageLevels> coveragePower{}; // [W]
    std::array<float, kCoverageLevels> coverageShare{}; // of the annual heating energy [%]
};

// One of the year's hourly series, index day of the year × 24 + hour: means of the hour's four
// quarter hours; 35 040 bytes each, which the zone holds on the heap.
using CHourlySeries = std::array<float, kHoursPerYear>;

// Indices of the zone's hourly series. A zone keeps a series only while something reads it:
// the first four in every year run (the load-duration curves and the load coverage), the next
// four while the run balances solar panels or writes the hourly text file, the next five while
// it writes the file, and the last four while the zone has an extract-air heat pump.
namespace HourlySeries {
inline constexpr int kHeatingPower = 0;  // room heating [W]
inline constexpr int kCoolingPower = 1;  // room cooling [W]
inline constexpr int kHeatingCoil = 2;   // ventilation that supplies air in the month [W]
inline constexpr int kCoolingCoil = 3;   // [W]
inline constexpr int kLighting = 4;      // [W]
inline constexpr int kEquipment = 5;     // [W]
inline constexpr int kTapWater = 6;      // [W]
inline constexpr int kFanPower = 7;      // all ventilation [W]
inline constexpr int kAirTemp = 8;       // [°C]
inline constexpr int kOperativeTemp = 9; // [°C]
inline constexpr int kSupplyTemp = 10;   // mean over the ventilation that supplies air; 0 without [°C]
inline constexpr int kExtractFlow = 11;  // all ventilation [m³/h]
inline constexpr int kSolarGain = 12;    // [W]
// The heat pumps' covered room heating, heating coil and tap water and their electricity, each
// stage 1 and stage 2 together, in the order of HeatPumpArray [W].
inline constexpr int kHeatPump = 13;
inline constexpr int kCount = kHeatPump + HeatPumpArray::kStage2;
inline constexpr int kFirstElectricitySeries = kLighting;
inline constexpr int kFirstFileSeries = kAirTemp;
} // namespace HourlySeries

// The sums over the zone's ventilation of its coil powers of the last simulated day, which the
// design-day reports build and the run's building section reads afterwards [W].
struct CZoneVentilationDaySums {
    CDayCurve heatingCoil{}; // elements with a heating or cooling coil in use
    CDayCurve coolingCoil{}; // the same elements
    CDayCurve preheatCoil{}; // all elements; design winter days
};

// Values of the current step: taken from the run at its start and worked out before solving.
// The children read the outdoor values, the start temperatures and the day kind in their steps.
struct CZoneStepValues {
    float outdoorTemp = 0;             // [°C]
    float outdoorCO2 = 0;              // [ppm]
    float outdoorHumidityRatio = 0;    // [g/kg]
    float windSpeed = 0;               // [m/s]
    float startAirTemp = 0;            // room air at the start of the step [°C]
    float startMassTemp = 0;           // heat-storing layer at the start of the step [°C]
    int nonOperatingDay = 0;           // 1: the current day is no operating day
    float infiltrationConductance = 0; // multiplies the outdoor temperature at the air node [W/K]
    float outflowConductance = 0;      // air leaving through the envelope [W/K]
};

// The network's derived coefficients, and the sources of its last solution that the heating and
// cooling control reuse.
struct CZoneSolution {
    float airConductance = 0;     // Ha, all conductances at the air node [W/K]
    float surfaceConductance = 0; // Hs, of the surface node with the air node eliminated [W/K]
    float massConductance = 0;    // Hm, of the layer with both other nodes eliminated [W/K]
    float decay = 0;              // E = exp(−0.25 / tau), tau = capacity / Hm [h] [-]
    float airSource = 0;          // Qa, heat flows at the air node [W]
    float massSource = 0;         // Qm, heat flows at the layer [W]
};

// The standard values of the building category for the current month, in normative mode.
struct CZoneNormativeMonth {
    float lightingPower = 0;  // for the zone [W]
    float equipmentPower = 0; // [W]
    float tapWaterPower = 0;  // [W]
    CDaySchedule operating{}; // lighting and equipment on, as stored (not shifted)
    CDaySchedule occupancy{}; // persons present, as stored
    // Gains of each quarter hour of the day, shifted for summer time [W].
    std::array<float, kSlotsPerDay> lightingConvective{};
    std::array<float, kSlotsPerDay> lightingRadiant{};
    std::array<float, kSlotsPerDay> equipmentConvective{};
    std::array<float, kSlotsPerDay> equipmentRadiant{};
    std::array<float, kSlotsPerDay> personsConvective{};
    std::array<float, kSlotsPerDay> personsRadiant{};
};

// A heat gain split between the air and the surfaces [W].
struct CSplitGain {
    float convective = 0;
    float radiant = 0;
};

// The occupants' state for the comfort figures of a design day.
struct CZoneComfort {
    float activity = 0;                // M [W/m²]
    float clothing = 0;                // Icl [m²K/W]
    float radiativeCoefficient = 4.7f; // hr, kept from the last calculation [W/m²K]
};

// What the zone's children bring to a run; each set when any child has it.
struct CZoneRunFlags {
    int hasHeating = 0;
    int hasCooling = 0;
    int hasHeatingCoil = 0;     // ventilation with a heating coil in use
    int hasCoolingCoil = 0;     // ventilation with a cooling coil in use
    int hasPreheatCoil = 0;     // ventilation with frost protection; set by the winter day and the year
    int hasExtractHeatPump = 0; // ventilation with an extract-air heat pump; set by the year run
    int hasWindowAiring = 0;    // a window-airing element marked the zone for the run
    int hasHeatingElement = 0;  // a heating element among the children, whatever the run uses
    int hasZoneConnection = 0;  // a zone connection among the children: steps may need passes
};
