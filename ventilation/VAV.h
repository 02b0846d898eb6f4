// ventilation/VAV.h: variable-air-volume ventilation of a zone: a balanced system whose flow follows the
// zone's temperature and CO2 level.
#pragma once

#include "ventilation/AirTreatment.h"
#include "ventilation/VavValues.h"
#include "ventilation/Ventilation.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class CElementMakers;
class CElementXmlReaders;
class CMultilineTable;
class CXmlReadContext;
class XmlElem;

// The variable-air-volume ventilation element (type code 11), a child of a zone. In ordinary
// operating quarter hours it books its minimum flow and registers with the zone as the step's
// controlled system; the zone then calls its control step with the free-running air temperature
// and CO2 level, and the element replaces that booking by the flow between minimum and maximum
// that holds the zone below its room temperature and CO2 level. Outside operating time, on
// holidays, in reduced operation, with standard values and during night cooling it runs at fixed
// flows. Flows and coil capacities are per floor area; the zone's floor area makes totals.
//
// Owns nothing beyond the element base. Points to (not owned): its zone, the parent.
//
// Sources: VAV.cpp (construction, defaults, queries), VAVArchive.cpp (project document layouts,
// older programs' record), VAVRun.cpp (run and month preparation, pump energy), VAVStep.cpp (the
// element step, night cooling, the control step), VAVControl.cpp (the temperature and CO2
// demands), VAVSupplyAir.cpp (heat recovery, coils, heat pump), VAVReports.cpp (input table, key
// and certificate figures, heat-loss coefficients), VAVStatistics.cpp (air-flow histogram and
// duration graph), VAVXml.cpp (project XML), VAVText.cpp (clipboard text), VAVEditing.cpp
// (validation, copies, standard values, global changes, measures).
class CVAV : public CVentilation, public IZoneVav {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Air in the quarter-hour step: flow [m³/h] × this = conductance [W/K]; a fan warms the air
    // it moves by SFP × kFanHeatPerSfp.
    static constexpr float kAirHeatCapacity = 0.34f; // [Wh/(m³K)]
    static constexpr float kFanHeatPerSfp = 0.37f;   // [K per kW/(m³/s)]
    static constexpr std::size_t kHistogramClasses = 20;

    // Construction, defaults, queries (VAV.cpp)
    // Dynamic creation: no document, no parent, the defaults of an element without a document.
    CVAV();
    // With the standard values of the project of `document` when it has one.
    CVAV(IElementDocument* document, CInputPage* parent);
    // A new element put after the child of `parent` whose subtree holds `afterId` (-1: at the end).
    static CVAV& Create(IElementDocument* document, CInputPage& parent, int afterId);
    const CVavValues& GetValues() const { return values; }
    // Takes `newValues` with the months and fan positions clamped to their ranges.
    void SetValues(const CVavValues& newValues);
    // Property page (pages/VAVPage.cpp): fills the page, takes it back; 0 when the page refuses.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;
    void AddCoilCapacities(float& heating, float& cooling) const override;
    // Leaves the capacities as they are for a floor area that is not above 0.
    void DivideCoilCapacities(float floorArea) override;
    // The run's mean flows once a day has been accumulated, else the inputs [m³/h].
    void AddAirFlows(std::span<float, 6> sums) const override;
    float GetMaxAirFlowPerArea() const override;
    // The project-XML reader "vav" of the ventilation kinds, and the maker for clipboard text.
    static void RegisterXmlReader(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);

    // Project document (VAVArchive.cpp)
    // The older programs' record, when `ar` is loading.
    void LoadLegacy(CArchive& ar) override;

    // Run and month preparation, pump energy (VAVRun.cpp)
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    void PrepareRun(IZoneRun& run);
    // The day's operating flags with the month's summer-time shift, and the night-cooling period.
    void StartMonth(IZoneRun& run) override;
    void AddMonthlyPumpEnergy(CZoneEnergyRecords& records) override;

    // The quarter-hour step, no allocation (VAVStep.cpp, VAVControl.cpp, VAVSupplyAir.cpp)
    void StepSummer(IZoneRun& run) override;
    void StepWinter(IZoneRun& run) override;
    void StepYear(IZoneRun& run) override;
    void Step(IZoneRun& run);
    // The control step: the flow for the free-running air temperature `airTemp` [°C] and CO2
    // level `co2` [ppm] in place of the minimum flow; always 1.
    int CalcTimeStep(IZoneRun& run, float airTemp, float co2) override;
    int IsNightCoolingActive(IZoneRun& run);
    // The flow that holds the zone at the room temperature [m³/h].
    float CalcTemperatureFlow(IZoneRun& run);
    // The flow that holds the zone at the CO2 level [m³/h].
    float CalcCo2Flow(IZoneRun& run);
    // The supply air of flow `flow` [m³/h] through exchanger and coils, with the fan temperature
    // rise of the step; `humidity` [g/kg] is the air's on its way. Returns the supply temperature.
    float CalcSupplyAir(IZoneRun& run, float flow, float& humidity);

    // Reports and key figures (VAVReports.cpp)
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;
    std::unique_ptr<CMultilineTable> MakeInputTable() const;
    void AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                       int standardValues) override;
    void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                               std::span<std::string> texts) override;
    float GetMeanHeatLossCoefficient(float recoveryFactor) const override;
    float GetMeanHeatLossCoefficientAt(float efficiency) const override;

    // Air-flow statistics (VAVStatistics.cpp)
    void AddAirFlowToHistogram(IZoneRun& run) override;
    std::unique_ptr<CGraph> CreateAirFlowDurationGraph() override;
    // Operating hours per flow class [h].
    const std::array<float, kHistogramClasses>& GetHistogram() const { return histogram; }

    // Project XML (VAVXml.cpp)
    std::unique_ptr<XmlElem> WriteXml() override;
    // None: the version-7 export has no variable-air-volume ventilation.
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // Fills this element, just made below its zone: 1 read, 0 refused (the message shown).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);

    // Clipboard text (VAVText.cpp)
    void WriteText(std::string& text) override;
    // False, and the paste refused, for a text that ends early, a line that is no number, or a
    // month or fan position out of its range.
    bool ReadText(std::string_view& text) override;

    // Validation, copies, standard values, global changes, measures (VAVEditing.cpp)
    int Validate(CErrorList& errors, int mode) override;
    // 1 when the operating time leaves the night free.
    int AllowsNightCooling() const;
    // The category's ventilation schedule.
    void SetStandardValues() override;
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

private:
    // VAV.cpp
    void TakeProjectDefaults(const CProject& project);
    // VAVArchive.cpp
    void StoreLayout(CArchive& ar) override;
    void LoadLayout(CArchive& ar) override;
    void SerializeGroupsBeforeMarker(CArchive& ar);
    void SerializeNormGroup(CArchive& ar);
    void SerializeReducedGroup(CArchive& ar);
    void SerializeNightCoolingAndSchedule(CArchive& ar);
    // The groups between the marker and the night cooling.
    void LoadMarkedGroups(CArchive& ar, int marker);
    // The oldest layouts' SFP, stored at full flow, at the minimum and the outside flows.
    void ConvertFullFlowSfp();
    void CheckLoadedChoices() const;
    // VAVStep.cpp
    // 1 when the zone and the element both run with the separate standard values.
    int UsesNormValues() const;
    void CalcNightCooling(IZoneRun& run);
    // Books flow `flow` [m³/h] at supply temperature `supplyTemp` [°C] and humidity `humidity`
    // [g/kg] in the zone's sums; with `reports` also the fan heat and loss arrays.
    void BookFlow(std::size_t q, float flow, float supplyTemp, float humidity, float fanHeat, bool reports);
    // VAVControl.cpp
    float SearchTemperatureFlow(IZoneRun& run, float demand, float startFlow);
    // The supply set point of the run's month [°C].
    float GetSupplySetPoint(int month) const;
    // VAVSupplyAir.cpp
    float CalcHeatRecovery(IZoneRun& run, float conductance, float setPoint, float inletTemp,
                           CAirState& air) const;
    void RunHeatingCoil(IZoneRun& run, float setPoint, float conductance, CAirState& air);
    void RunCoolingCoil(IZoneRun& run, float setPoint, float conductance, CAirState& air);
    void SetHeatPumpStages(float exhaustTemp, float outdoorTemp, float conductance);
    // VAVReports.cpp
    float GetMeanSupplyFlow() const;
    // VAVEditing.cpp
    CVentilation& CreateSibling(IElementDocument* document, CInputPage& parent, int afterId) const override;
    void CopyInputsTo(CVentilation& copy) const override;
    int ChangeValues(int selector, float oldValue, float newValue, float oldValue2, float newValue2,
                     bool replace) override;

    // Stored fields
    CVavValues values;
    // Kept while a measure is applied
    CMeasureSwap<CVavValues> keptValues;

    // Run state
    CNightCoolingState nightCooling;
    float fanHeat = 0;        // temperature rise over a fan in the current step [K]
    float supplyHeat = 0;     // supply temperature × conductance the element step booked [W]
    float supplyHumidity = 0; // of the step's supply air [g/kg]
    std::array<float, kHistogramClasses> histogram{}; // operating hours per flow class [h]
};
