// model/ZoneChildren.h: the zone's contract with its children during a run, and what it asks of
// them through the interfaces below, whose classes are built elsewhere.
//
// The run calls a run hook of the zone; the zone calls the same hook on each direct child, in
// child order, and then does its own part. Walls and roofs pass every hook on to their windows
// and doors (whose zone is their parent's parent).
//
// Run initialisation (InitSummerRun, InitWinterRun; InitYearRun with the normative flag): the
// zone has cleared its network terms (hMassOutdoor starts from its thermal bridges), occupancy,
// run sums, lists and links, and has set what the children may read: GetReferenceSetPoint(),
// IsNormativeMode() and the operating days (IsNonOperatingDay). A child adds its fixed terms and
// sums, registers itself, and then does what its StartMonth does, for the run's month. After the
// children the zone takes the category's values of the month in normative mode, as at every
// month start, adds the furniture, sets hSurfaceMass and massCapacity, takes its start values,
// clears its step arrays and reads the run flags of the registered ventilation.
//
// Month start (StartMonth): a run never calls it for the month it starts in; the run
// initialisation sets that month's values, the zone's and the children's. Only the year run calls
// it, on every zone at each change of month: after the day accumulation of the month's last day,
// before the first step of the new month, with GetRunMonth() already the new month. The zone has
// cleared its occupancy and ground heat extraction; each child writes its values of the month,
// and in normative mode the zone then takes the category's.
//
// Step (StepSummer, StepWinter, StepYear), once per pass: connected zones may pass a quarter hour
// several times. The zone's step terms and entry q of its step arrays are clear, and the zone has
// taken its step values (GetStepValues(), non-operating day included); each child adds its terms of the
// pass (+=; only the night-cooling flag is set), so every pass adds them afresh. The zone then
// solves and calls back what registered: the VAV element, the heating and the cooling, in year
// runs the extract-air heat pumps, on design winter days the windows' comfort checks.
// Day end of a year run: CZone::AccumulateDay calls AccumulateDay of every registered ventilation
// element first, then adds each registered sunlit surface's day of step values to its sum; on the
// last day AddMonthlyPumpEnergy of the linked heating and cooling and of every registered
// ventilation element.
//
// Who writes what, through which accessor of CZone (the terms are in ZoneRunState.h):
// - constructions (walls, roofs, floors, cellars, partitions, opaque zone connections), run
//   initialisation: GetNetwork() hAirSurface, hMassOutdoor, capacitySum, capacitySquareSum;
//   GetRunSums() constructionArea, and facadeArea or roofArea (walls and roofs with their windows);
//   RegisterConstruction, and (walls and roofs, year run) RegisterSunlitSurface;
// - windows and doors, run initialisation: windowConductance and RegisterWindow,
//   doorConductance; windows, walls and roofs, every step: GetStepArrays() solarGain[q];
// - partitions and zone connections, run initialisation: hMassAdjacent, adjacentAirConductance,
//   GetRunSums() infiltrationFromOtherZones, and RegisterZoneConnection (connections); every
//   step: transferConductance, airHeatFlows, massHeatFlows, flowToOtherZones, co2Inflow,
//   moistureInflow, and supplyFlow, transferredIn, extractFlow, ventilationConductance of a
//   transfer of air (air transferred in brings its CO2 and moisture in co2Inflow, moistureInflow);
//   a connection reads its partner zone's GetIterationAirTemp(), GetIterationMassTemp() and entry
//   q of its CO2 and humidity curves, the values at the start of the quarter hour;
// - floors and cellars, run initialisation and month start: groundHeatExtraction;
// - ventilation, run initialisation: RegisterVentilation, and on design days the installed coil
//   sums of GetRunSums(); every step: supplyFlow, extractFlow, ventilationConductance,
//   ventilationHeatFlow, moistureSupply, nightCooling, fanHeat[q], ventilationLoss[q]; the VAV
//   element also SetVavElement, which holds for that pass only;
// - window airing, run initialisation: MarkWindowAiring; every step: airingConductance,
//   airingFlow[q], airingLoss[q];
// - heating and cooling, run initialisation and month start: SetHeatingElement or
//   SetCoolingElement with GetSetPoints(), and on design days the installed sums of GetRunSums();
//   in DeliverPower: convectiveGains and radiantGains;
// - internal gains and persons, run initialisation and month start: GetOccupancy(); every step:
//   convectiveGains, radiantGains, internalGain[q] and (internal gains) gainCategory[q][c]. In
//   normative mode the internal gains add nothing: the zone adds the category's gains.
//
// Registration: RegisterVentilation, RegisterWindow, RegisterZoneConnection, RegisterConstruction
// and RegisterSunlitSurface take each element once per run, in its run initialisation; a second
// registration of the same element in the run is ignored. A heating or cooling element that
// registers writes its set points in the same call (the 96 quarter hours of operating days and the
// value of the other days; 1000 °C keeps a cooling off). Within a run the zone keeps both links and
// the set points until they are written again, so an element that is not active in a month
// unregisters itself in that month's start (SetHeatingElement(nullptr), SetCoolingElement(nullptr))
// and the zone skips its control. At the end of the year only the heating and the cooling linked
// then give their pump energy.
#pragma once

#include "model/ElementType.h"
#include "model/InputPage.h"
#include "model/ZoneRunState.h"
#include "platform/Object.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class CGraph;
class IZoneRun;

// The condensation records the windows append during a design winter day; the zone owns them.
using CCondensationList = std::vector<std::unique_ptr<CObject>>;

// The zone finds its children by their type codes and asks them through these interfaces, so
// that it does not depend on the classes of the envelope and the technical systems.

// The construction elements (walls, roofs, floors, cellars, partitions).
class IBuildingBody {
public:
    // The effective heat capacity of the element [Wh/K].
    virtual float GetTotalHeatCapacity() const = 0;

protected:
    ~IBuildingBody() = default;
};

// A wall or roof whose outer surface takes part in the year run's solar sums; it registers with
// the zone at its year-run initialisation.
class IZoneSunlitSurface {
public:
    // The irradiance on the outer surface in quarter hour q of the current day (entry q) [W/m²].
    virtual const CDayCurve& GetStepValues() const = 0;

protected:
    ~IZoneSunlitSurface() = default;
};

// A registered surface and the sum of its irradiance over the days the run has accumulated
// [W/m², summed over quarter hours].
struct CSunlitSurfaceSum {
    const IZoneSunlitSurface* surface = nullptr;
    float irradianceSum = 0;
};

// The constant- and variable-air-volume ventilation elements.
class IZoneVentilation {
public:
    // Adds the supply flows (in operating time, outside it, on non-operating days), then the
    // extract flows (the same three) to `sums` [m³/h].
    virtual void AddAirFlows(std::span<float, 6> sums) const = 0;
    // The largest input air flow per floor area [m³/(h·m²)].
    virtual float GetMaxAirFlowPerArea() const = 0;
    // The older programs stored coil capacities as totals: divides them by `floorArea` [m²].
    virtual void DivideCoilCapacities(float floorArea) = 0;

protected:
    ~IZoneVentilation() = default;
};

// What a ventilation element keeps of each quarter hour of the current day (entry q), as its
// last step left it: the zone's day accumulation and the design-day reports read them.
struct CVentilationDayArrays {
    CDayCurve heatingCoil{};      // heating-coil power [W]
    CDayCurve coolingCoil{};      // cooling-coil power [W]
    CDayCurve preheatCoil{};      // frost protection of the heat recovery [W]
    CDayCurve heatRecovery{};     // heat recovered [W]
    CDayCurve fanPower{};         // [W]
    CDayCurve uncoveredHeating{}; // supply-air heating the heat recovery did not cover [W]
    CDayCurve supplyTemp{};       // [°C]
    CDayCurve supplyFlow{};       // [m³/h]
    CDayCurve extractFlow{};      // [m³/h]
};

// A constant- or variable-air-volume element during a run; it registers with the zone at its run
// initialisation.
class IZoneVentilationRun {
public:
    // Run flags the element sets when it prepares a run.
    virtual int HasCoil() const = 0; // a heating or cooling coil in use
    virtual int HasHeatingCoilInUse() const = 0;
    virtual int HasCoolingCoilInUse() const = 0;
    virtual int HasPreheatCoil() const = 0; // frost protection of the heat recovery in use
    virtual int HasExtractHeatPump() const = 0;
    // Heating-coil power of quarter hour `q` of the current day [W].
    virtual float GetHeatingCoilPower(int q) const = 0;
    // Covers what the extract-air heat pump can of the three demands [W], reduces them by what it
    // covered and books it in the zone's heat-pump arrays.
    virtual void CoverByExtractHeatPump(IZoneRun& run, float& tapWater, float& roomHeating,
                                        float& heatingCoil) = 0;
    // Sums over the year of the per-step supply and extract flows [m³/h].
    virtual float GetSupplyFlowYear() const = 0;
    virtual float GetExtractFlowYear() const = 0;
    // The mean heat-loss coefficient over the year with `recoveryFactor` applied to the element's
    // heat recovery [W/K]; the same with a heat-recovery `efficiency` [%].
    virtual float GetMeanHeatLossCoefficient(float recoveryFactor) const = 0;
    virtual float GetMeanHeatLossCoefficientAt(float efficiency) const = 0;
    // 1 when the element delivers supply air in `month` (0–11).
    virtual int HasSupplyAirInMonth(int month) const = 0;
    virtual const CVentilationDayArrays& GetDayArrays() const = 0;
    // End of a year run's day: the element's own sums, before the zone reads the day.
    virtual void AccumulateDay(IZoneRun& run) = 0;
    // End of a year run: adds the pump energy [kWh] and the pump power of each month [W].
    virtual void AddMonthlyPumpEnergy(CZoneEnergyRecords& records) = 0;

protected:
    ~IZoneVentilationRun() = default;
};

// The variable-air-volume element that registered itself for the current step.
class IZoneVav {
public:
    // Reacts to the air temperature [°C] and CO2 concentration [ppm] at the end of the step;
    // non-zero when it changed its flows, conductance and heat flow in the zone.
    virtual int CalcTimeStep(IZoneRun& run, float airTemp, float co2) = 0;
    // Counts the step in the element's air-flow histogram of the year.
    virtual void AddAirFlowToHistogram(IZoneRun& run) = 0;
    // The year's air-flow duration curve; the caller owns it.
    virtual std::unique_ptr<CGraph> CreateAirFlowDurationGraph() = 0;

protected:
    ~IZoneVav() = default;
};

// The heating element that registered itself for the run.
class IZoneHeating {
public:
    // Delivers `power` [W], limited to the capacity when the run limits powers, adds it to the
    // zone's convective and radiant gains and returns what it delivered [W].
    virtual float DeliverPower(IZoneRun& run, float power) = 0;
    virtual float GetConvectiveShare() const = 0; // [-]
    virtual float GetSetPointOn() const = 0;      // in operating hours [°C]
    virtual float GetDaySetPoint() const = 0;     // the start temperature of a year run [°C]
    // End of a year run: adds the pump energy [kWh] and the pump power of each month [W].
    virtual void AddMonthlyPumpEnergy(CZoneEnergyRecords& records) = 0;

protected:
    ~IZoneHeating() = default;
};

// The cooling element that registered itself for the run.
class IZoneCooling {
public:
    // Removes `demand` [W, positive], limited like the heating, takes it out of the zone's
    // convective and radiant gains and returns what it removed [W].
    virtual float DeliverPower(IZoneRun& run, float demand) = 0;
    virtual float GetConvectiveShare() const = 0; // [-]
    // 0: controls the air temperature; otherwise the operative temperature.
    virtual int IsOperativeControl() const = 0;
    // End of a year run: adds the pump energy [kWh] and the pump power of each month [W].
    virtual void AddMonthlyPumpEnergy(CZoneEnergyRecords& records) = 0;

protected:
    ~IZoneCooling() = default;
};

// The comfort curves of a window over the last simulated design winter day (entry i at
// 0.25 × i h).
struct CWindowComfortCurves {
    CDayCurve innerSurfaceTemp{};      // [°C]
    CDayCurve asymmetry{};             // radiant temperature asymmetry towards the window [K]
    CDayCurve draughtDissatisfied{};   // dissatisfied with the cold downdraught [%]
    CDayCurve asymmetryDissatisfied{}; // dissatisfied with the radiant asymmetry [%]
};

// A window of the zone during a design winter day; it registers with the zone at its run
// initialisation.
class IZoneWindow {
public:
    // Judges pane temperature, condensation and draught at the end of the step from the dew point,
    // air and mean radiant temperatures [°C]; appends condensation records to `warnings`.
    virtual void EvaluateComfort(IZoneRun& run, CCondensationList& warnings, float dewPoint, float airTemp,
                                 float radiantTemp, int firstStep) = 0;
    virtual const CWindowComfortCurves& GetComfortCurves() const = 0;

protected:
    ~IZoneWindow() = default;
};

// The internal gains.
class IZoneGains {
public:
    // The older programs gave the occupants' heat for the whole zone: divides the three monthly
    // person heat-gain arrays by `floorArea` [m²], turning W into W/m². An area ≤ 0 changes nothing.
    virtual void DivideByArea(float floorArea) = 0;

protected:
    ~IZoneGains() = default;
};

// The numbers a zone connection is paired by after a load: its own, drawn from the document's
// counter, and its twin's. The two sides of a pair hold them crosswise.
struct CPairingNumbers {
    int own = -1;
    int partner = -1;
};

// The zone connections.
class IZoneConnectionPartner {
public:
    // The connection on the other side, in the neighbouring zone; null when there is none.
    virtual CInputPage* GetPartner() = 0;
    // The numbers as stored, which pair the sides again after a load.
    virtual CPairingNumbers GetPairingNumbers() const = 0;

protected:
    ~IZoneConnectionPartner() = default;
};

// A zone connection registered for the run: the air it exchanges, for the zone's air-flow graph.
class IZoneConnectionFlows {
public:
    // 1 when air is transferred from the other zone (and not the other way of transfer).
    virtual int HasAirTransfer() const = 0;
    virtual std::string GetOtherZoneName() const = 0;
    virtual const CDayCurve& GetOpeningFlow() const = 0;  // through the opening [m³/h]
    virtual const CDayCurve& GetTransferFlow() const = 0; // transferred air [m³/h]

protected:
    ~IZoneConnectionFlows() = default;
};

// Calls `visit` with every ventilation child of `zone` (constant and variable air volume) that
// answers the zone's questions, in child order.
template <class Zone, class Visit> void ForEachVentilation(Zone& zone, Visit visit) {
    for (const auto& child : zone.GetChildren()) {
        const int type = child->GetType();
        auto* ventilation = dynamic_cast<IZoneVentilation*>(child.get());
        if ((type == ElementType::Cav || type == ElementType::Vav) && ventilation != nullptr) {
            visit(*ventilation);
        }
    }
}

// Calls `visit` with every ventilation child of `zone` of type `type` (constant or variable air
// volume) that answers the run's questions, in child order.
template <class Zone, class Visit> void ForEachVentilationRun(Zone& zone, int type, Visit visit) {
    for (const auto& child : zone.GetChildren()) {
        const auto* ventilation = dynamic_cast<const IZoneVentilationRun*>(child.get());
        if (child->GetType() == type && ventilation != nullptr) {
            visit(*ventilation);
        }
    }
}
