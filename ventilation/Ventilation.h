// ventilation/Ventilation.h: the base of the constant- and variable-air-volume ventilation elements.
#pragma once

#include "model/InputPage.h"
#include "model/MeasureSwap.h"
#include "model/VentilationFigures.h"
#include "model/ZoneChildren.h"
#include "model/ZoneRunState.h"

#include <array>
#include <initializer_list>
#include <string>

class CProject;
class CZone;

// The inputs of an extract-air heat pump, which both kinds of ventilation store.
struct CExtractHeatPump {
    int present = 0;                    // the element has one
    float minTemp = -10.0f;             // lowest temperature it cools the exhaust air to [°C]
    float efficiency = 3.0f;            // coefficient of performance, COP [-]
    float lossFactorTapWater = 0.98f;   // useful share of the heat delivered to tap water [-]
    float lossFactorRoomHeating = 0.8f; // the same for room heating [-]
    float lossFactorHeatingCoil = 0.9f; // the same for the heating coil [-]
    int tapWater = 1;                   // 1: covers tap-water heating
    int roomHeating = 1;                // 1: covers room heating
    int heatingCoil = 1;                // 1: covers the heating coil

    bool operator==(const CExtractHeatPump&) const = default;
};

// What the element's steps of a year run add up, day by day.
struct CVentilationFlowSums {
    float supply = 0;         // every step [m³/h summed over the steps]
    float extract = 0;        // every step
    float supplyOn = 0;       // operating quarter hours of operating days
    float extractOn = 0;      //
    float supplyOff = 0;      // the other quarter hours of operating days
    float extractOff = 0;     //
    float supplyHoliday = 0;  // non-operating days
    float extractHoliday = 0; //
    float sfpOn = 0;          // specific fan power of the operating quarter hours [kW/(m³/s) summed]
    float hoursOn = 0;        // [h]
    float hoursOff = 0;       // [h]
    float hoursHoliday = 0;   // [h]
};

// Mean flows per quarter hour of each kind of quarter hour [m³/h]; 0 where none was counted.
struct CMeanAirFlows {
    float extractOn = 0;
    float supplyOn = 0;
    float extractOff = 0;
    float supplyOff = 0;
    float extractHoliday = 0;
    float supplyHoliday = 0;
};

// What the extract-air heat pump can deliver in the current step, from the exhaust air's heat.
struct CHeatPumpStages {
    float heat1 = 0;  // stage 1, heat delivered at full capacity [W]
    float power1 = 0; // stage 1, electric power at full capacity [W]
    float heat2 = 0;  // stage 2 [W]
    float power2 = 0; // stage 2 [W]
};

// The ventilation group of the global changes, and its change codes.
namespace VentilationChange {
inline constexpr int kGroup = 4;
inline constexpr int kFlows = 0;
inline constexpr int kRecoveryEfficiency = 1;
inline constexpr int kSupplyTemp = 2;
inline constexpr int kFanPower = 3;
inline constexpr int kOperatingTime = 4;
} // namespace VentilationChange

// What decides night cooling with outdoor air after the day's operation.
struct CNightCoolingLimits {
    int beforeHoliday = 0;     // 1: also in the night before a non-operating day
    float meanOutdoorTemp = 0; // arms above this mean outdoor temperature of the operating period [°C]
    float meanRoomTemp = 0;    // ... this mean room temperature [°C]
    float maxRoomTemp = 0;     // ... this highest room temperature [°C]
    float minSupplyTemp = 0;   // stops below this supply temperature [°C]
    float minRoomTemp = 0;     // stops below this room temperature [°C]
    float fanHeat = 0;         // temperature rise over the night's supply fan [K]
};

// The limits of either kind's inputs, which name these fields alike; the night's fans run at the
// SFP outside operating time, warming the air by `fanHeatPerSfp` per unit.
template <class Values> CNightCoolingLimits NightCoolingLimitsOf(const Values& v, float fanHeatPerSfp) {
    return {v.nightCoolingHoliday,     v.extTempNightCooling,       v.roomTempNightCooling,
            v.maxRoomTempNightCooling, v.minSupplyTempNightCooling, v.minRoomTempNightCooling,
            v.sfpOff * fanHeatPerSfp};
}

// Night cooling during a run.
struct CNightCoolingState {
    int active = 0;      // 1: cools in the current quarter hour
    int armed = 0;       // 1: decided for the coming night
    int stopIndex = -1;  // quarter hour in which daily operation ends and the decision falls
    int startIndex = -1; // first operating quarter hour of the day
};

// A mechanical ventilation element of a zone (type code 10 or 11). It holds what both kinds
// share: the extract-air heat pump's inputs and its coverage of the zone's demands, the risk of
// contamination, the run's per-step results of the current day, which quarter hours the element
// operates in, and the day sums of its air flows. A subclass prepares the run, fills the step's
// results and stores everything in its own layouts; the base stores nothing of its own, and is
// abstract.
//
// Owns nothing beyond the element base. Points to (not owned): its zone, the parent.
//
// Sources: Ventilation.cpp (inputs, run state, day sums, part-load rule, coil pumps),
// VentilationArchive.cpp (the frame of the document layouts, the older programs' record),
// VentilationEditing.cpp (copies, global changes, checks), VentilationHeatPump.cpp (the heat
// pump's capacity and its coverage of the zone's demands), VentilationNightCooling.cpp (the
// night-cooling decision). AirTreatment.h, VentilationXml.h, VentilationText.h and
// VentilationReports.h hold what both kinds do alike to the supply air and in their forms.
class CVentilation : public CInputPage,
                     public IZoneVentilation,
                     public IZoneVentilationRun,
                     public IVentilationFigures {
public:
    // Only a kind of element: an archive cannot create a bare one.
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Project document (VentilationArchive.cpp): the element's own layouts after the element
    // base's part, or the older programs' record while one of their files is imported.
    void Serialize(CArchive& ar) override;
    // The older programs' record, when `ar` is loading.
    virtual void LoadLegacy(CArchive& ar) = 0;

    // Copies and global changes (VentilationEditing.cpp): a copy of the same kind with every
    // input; none without a parent to own it.
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;
    // The ventilation group of the global changes; any other group finds nothing here.
    int CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                   float newValue, float oldValue2, float newValue2) override;
    int ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                     float newValue, float oldValue2, float newValue2) override;

    // Inputs (Ventilation.cpp)
    const CExtractHeatPump& GetHeatPump() const { return heatPump; }
    void SetHeatPump(const CExtractHeatPump& inputs) { heatPump = inputs; }
    int GetContaminationRisk() const override { return contaminationRisk; }
    void SetContaminationRisk(int flag) { contaminationRisk = flag; }

    // What the zone and the reports ask of both kinds, with the base's answers (Ventilation.cpp)
    // Adds the installed coil powers to `heating` and `cooling` [W]; the base has no coils.
    virtual void AddCoilCapacities(float& heating, float& cooling) const;
    int HasSupplyAirInMonth(int month) const override;
    // 1 when the element runs in `month` (0–11).
    virtual int IsOperatingInMonth(int month) const;
    void AddMonthlyPumpEnergy(CZoneEnergyRecords& records) override;
    // The day's flows into the day sums by the kind of each quarter hour.
    void AccumulateDay(IZoneRun& run) override;
    int HasExtractHeatPump() const override;
    int HasCoil() const override;
    int HasHeatingCoilInUse() const override { return heatingCoilInUse; }
    int HasCoolingCoilInUse() const override { return coolingCoilInUse; }
    int HasPreheatCoil() const override { return frostProtectionInUse; }
    float GetHeatingCoilPower(int q) const override;
    float GetSupplyFlowYear() const override { return flowSums.supply; }
    float GetExtractFlowYear() const override { return flowSums.extract; }
    const CVentilationDayArrays& GetDayArrays() const override { return dayArrays; }

    // The day sums (Ventilation.cpp)
    // Clears the day sums, the days-accumulated flag and the largest coil powers.
    void ResetAccumulators();
    CMeanAirFlows GetMeanAirFlows() const;
    int HasAccumulatedDays() const { return daysAccumulated; }
    const CVentilationFlowSums& GetFlowSums() const { return flowSums; }
    const CDaySchedule& GetOperatingFlags() const { return operatingFlags; }
    // The older programs' fans: `value` at flow ratio `flowRatio`, reduced below 80 % of the flow.
    static float GetFanPartLoadFactor(float value, float flowRatio);

    // The extract-air heat pump (VentilationHeatPump.cpp)
    // Covers what the step's heat-pump stages can of the demands whose use flags are set [W], in
    // the order room heating, heating coil, tap water; each demand keeps what is left of it. The
    // covered heat and the electricity go to the zone's heat-pump arrays of the step.
    void CoverByExtractHeatPump(IZoneRun& run, float& tapWater, float& roomHeating,
                                float& heatingCoil) override;
    const CHeatPumpStages& GetHeatPumpStages() const { return heatPumpStages; }

protected:
    CVentilation(IElementDocument* document, CInputPage* parent, int type);
    // The zone the element belongs to in a run.
    CZone& Zone() const;
    // The parent zone; null for an element outside a zone (a measure's copy).
    const CZone* FindZone() const;
    // The project above the element, or the document's; null for neither.
    CProject* FindProject() const;
    // The floor area of the parent zone; 0 outside a zone [m²].
    float GetZoneFloorArea() const;
    // The heat the heat pump's two stages can draw from exhaust air at `exhaustTemp` [°C] with
    // conductance `conductance` [W/K] [W]: stage 1 down to the outdoor temperature, stage 2 below
    // it down to the heat pump's lowest temperature. Nothing without air, with the exhaust below
    // the lowest temperature, or with a COP of 1 or less, which would use more than it delivers.
    std::array<float, 2> DrawExhaustHeat(float exhaustTemp, float outdoorTemp, float conductance) const;
    // Night cooling (VentilationNightCooling.cpp)
    // The operating period of `flags` into `state`: from the first operating quarter hour to the
    // one after the last; a schedule with no operating quarter hour leaves the indices.
    static void FindNightCoolingPeriod(const CDaySchedule& flags, CNightCoolingState& state);
    // 1 when night cooling runs in quarter hour `q` with the room air at `roomTemp` [°C]; arms at
    // the end of the operating period and disarms at its start.
    int DecideNightCooling(IZoneRun& run, const CNightCoolingLimits& limits, CNightCoolingState& state, int q,
                           float roomTemp) const;
    // The layouts of the subclass (VentilationArchive.cpp)
    virtual void StoreLayout(CArchive& ar) = 0;
    virtual void LoadLayout(CArchive& ar) = 0;
    // The start of the older programs' record when `ar` is loading: name, id and the children,
    // which ventilation has none of; false when storing.
    bool BeginLegacyRecord(CArchive& ar);
    // The nine inputs of the heat pump, in both directions.
    void SerializeHeatPumpGroup(CArchive& ar);
    // The older programs' notes on coils whose capacity their record does not give.
    static std::string CoilCapacityNotes(int heatingCoilOn, int heatingGiven, int coolingCoilOn,
                                         int coolingGiven);

    // Copies (VentilationEditing.cpp): a new element of the subclass below `parent`, and the
    // element's inputs, name and comment into `copy`, one of its own kind.
    virtual CVentilation& CreateSibling(IElementDocument* document, CInputPage& parent,
                                        int afterId) const = 0;
    virtual void CopyInputsTo(CVentilation& copy) const = 0;
    // Counts the inputs that a global change of code `selector` finds at the old values, and with
    // `replace` set gives them the new ones.
    virtual int ChangeValues(int selector, float oldValue, float newValue, float oldValue2, float newValue2,
                             bool replace) = 0;
    // The installed power of a coil of `capacity` [W/m²] over `floorArea` [m²] [W]: none when it
    // is off, larger for a water-borne one.
    static float InstalledCoilPower(int on, int water, float capacity, float floorArea);
    // The older programs' capacities are totals: per floor area, unless there is none.
    static void DivideCapacities(float floorArea, float& heatingCap, float& coolingCap);

    // Editing (VentilationEditing.cpp)
    // The error of a heat pump of COP 1 or less, which would use more than it delivers; 1 when
    // added.
    int ValidateHeatPump(CErrorList& errors);
    // 1 when `schedule` leaves the night free for night cooling: neither all day nor never, and
    // not on at midnight.
    static int AllowsNightCooling(const CDaySchedule& schedule);
    // Counts the fields equal to `oldValue` and with `replace` gives them `newValue`.
    static int ChangeFields(std::initializer_list<float*> fields, float oldValue, float newValue,
                            bool replace);
    // 1 when `schedule` is the period from `oldStart` to `oldEnd` [h]; with `replace` it becomes
    // the period from `newStart` to `newEnd`.
    static int ChangeSchedule(CDaySchedule& schedule, float oldStart, float oldEnd, float newStart,
                              float newEnd, bool replace);
    // The changes both kinds make alike, on the fields their inputs share (recovery efficiency,
    // supply temperature, fan powers, operating time); 0 for another selector.
    template <class Values>
    static int ChangeSharedValues(Values& v, int selector, float oldValue, float newValue, float oldValue2,
                                  float newValue2, bool replace) {
        switch (selector) {
        case VentilationChange::kRecoveryEfficiency:
            return ChangeFields({&v.efficiencyHeatExchanger}, oldValue, newValue, replace);
        case VentilationChange::kSupplyTemp:
            return ChangeFields({&v.supplyTemp}, oldValue, newValue, replace);
        case VentilationChange::kFanPower:
            return ChangeFields({&v.sfpOn, &v.sfpOff}, oldValue, newValue, replace);
        case VentilationChange::kOperatingTime:
            return ChangeSchedule(v.operatingSchedule, oldValue, oldValue2, newValue, newValue2, replace);
        default:
            return 0;
        }
    }
    // Property pages (pages/AirUnitPage.cpp): the heat pump and the contamination flag into a
    // page, and back; true when something changed.
    void FillSharedPage(CExtractHeatPump& pageHeatPump, int& pageContamination) const;
    bool TakeSharedPage(const CExtractHeatPump& pageHeatPump, int pageContamination);
    // Measures: takes the heat pump's inputs of `copy`, keeping the element's own; gives them
    // back.
    void ApplyHeatPumpMeasure(const CVentilation& copy);
    void UndoHeatPumpMeasure();
    // Clears the per-step results of the day and the heat-pump stages before a run.
    void ClearDayResults();
    // Design days: the coils' capacities per floor area [W/m²] (0 for a coil the element does not
    // have) into the zone's installed coil powers of the run's kind.
    void AddDesignDayCoils(IZoneRun& run, float heatingCap, float coolingCap);
    // A water-borne coil delivered `power` [W] in `month` (0–11): its pump runs all that month,
    // sized by the largest power of the run.
    void NoteWaterHeatingCoil(int month, float power);
    void NoteWaterCoolingCoil(int month, float power);
    // The water side of a coil: temperature difference [K], specific pump power [kW/(l/s)].
    struct CCoilWaterSide {
        float deltaT = 0;
        float spp = 0;
    };
    // End of a year run: the energy of the water-borne coils' pumps.
    void AddCoilPumpEnergy(CZoneEnergyRecords& records, CCoilWaterSide heating, CCoilWaterSide cooling) const;

    // Stored fields (the subclasses store them)
    CExtractHeatPump heatPump;
    int contaminationRisk = 0; // 1: extract air may reach the supply air; reported only

    // Run state
    CDaySchedule operatingFlags{};        // 1: the element operates in quarter hour q of the day
    CVentilationDayArrays dayArrays;      // the per-step results of the current day
    CDayCurve temperatureAfterRecovery{}; // supply air after the heat exchanger, before the coils [°C]
    CDayCurve specificFanPower{};         // of the step [kW/(m³/s)]; the variable-volume step writes it
    int heatingCoilInUse = 0;
    int coolingCoilInUse = 0;
    int frostProtectionInUse = 0;
    float maxHeatingCoilPower = 0;           // largest of the run [W]
    float maxCoolingCoilPower = 0;           // [W]
    std::array<int, 12> heatingCoilMonths{}; // 1: the water-borne heating coil ran in the month
    std::array<int, 12> coolingCoilMonths{};
    CVentilationFlowSums flowSums;
    int daysAccumulated = 0; // 1: a day was added to flowSums since the last reset
    CHeatPumpStages heatPumpStages;

private:
    int MeetsNightCoolingCriteria(IZoneRun& run, const CNightCoolingLimits& limits,
                                  const CNightCoolingState& state) const;

    CMeasureSwap<CExtractHeatPump> keptHeatPump; // while a measure is applied
};
