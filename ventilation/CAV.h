// ventilation/CAV.h: constant-air-volume ventilation of a zone: balanced, extract-only or natural.
#pragma once

#include "ventilation/AirTreatment.h"
#include "ventilation/CavValues.h"
#include "ventilation/Ventilation.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class CElementMakers;
class CElementXmlReaders;
class CMultilineTable;
class CProject;
class CXmlReadContext;
class XmlElem;

// The constant-air-volume ventilation element (type code 10), a child of a zone. Its flows are
// per floor area and its coil capacities per floor area; the zone's floor area makes totals of
// them. In a run it books its supply and extract air, fan power and heat, heat recovery with frost
// protection and moisture recovery, heating and cooling coils and night cooling in the zone's
// sums of each quarter hour, and offers its extract-air heat pump's capacity.
//
// Owns nothing beyond the element base. Points to (not owned): its zone, the parent.
//
// Sources: CAV.cpp (construction, defaults, queries), CAVArchive.cpp (project document layouts,
// older programs' record), CAVRun.cpp (run preparation, pump energy), CAVStep.cpp (the
// quarter-hour step), CAVCoils.cpp (heating and cooling coils), CAVNightCooling.cpp (night
// cooling), CAVXml.cpp (project XML), CAVText.cpp (clipboard text), CAVReports.cpp (input table,
// key figures, heat-loss coefficients), CAVEditing.cpp (validation, copies, standard values,
// global changes, measures).
class CCAV : public CVentilation {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Air in the quarter-hour step: flow [m³/h] × this = conductance [W/K]; a fan warms the air
    // it moves by SFP × kFanHeatPerSfp.
    static constexpr float kAirHeatCapacity = 0.34f; // [Wh/(m³K)]
    static constexpr float kFanHeatPerSfp = 0.37f;   // [K per kW/(m³/s)]

    // Construction, defaults, queries (CAV.cpp)
    // Dynamic creation: no document, no parent, the defaults of an element without a document.
    CCAV();
    // With the standard values of the project of `document` when it has one; the parent is only
    // recorded (Create makes the element a child).
    CCAV(IElementDocument* document, CInputPage* parent);
    // A new element put after the child of `parent` whose subtree holds `afterId` (-1: at the end).
    static CCAV& Create(IElementDocument* document, CInputPage& parent, int afterId);
    const CCavValues& GetValues() const { return values; }
    // Takes `newValues` with the type, months and fan positions clamped to their ranges.
    void SetValues(const CCavValues& newValues);
    // Property page (pages/VentilationPage.cpp): fills the page, takes it back; 0 when the page refuses.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;
    int HasExtractHeatPump() const override;
    int HasSupplyAirInMonth(int month) const override;
    int IsOperatingInMonth(int month) const override;
    // 1 when `month` (0–11) lies in the operating months; the last month is the first without.
    int IsOperatingMonth(int month) const;
    void AddCoilCapacities(float& heating, float& cooling) const override;
    // Leaves the capacities as they are for a floor area that is not above 0.
    void DivideCoilCapacities(float floorArea) override;
    // The run's mean flows once a day has been accumulated, else the inputs [m³/h].
    void AddAirFlows(std::span<float, 6> sums) const override;
    float GetMaxAirFlowPerArea() const override;
    // The project-XML reader "cav" of the ventilation kinds, and the maker for clipboard text.
    static void RegisterXmlReader(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);

    // Project document (CAVArchive.cpp)
    // The older programs' record, when `ar` is loading.
    void LoadLegacy(CArchive& ar) override;

    // Run preparation and pump energy (CAVRun.cpp)
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    void PrepareRun(IZoneRun& run);
    void AddMonthlyPumpEnergy(CZoneEnergyRecords& records) override;

    // The quarter-hour step, no allocation (CAVStep.cpp, CAVCoils.cpp, CAVNightCooling.cpp)
    void StepSummer(IZoneRun& run) override;
    void StepWinter(IZoneRun& run) override;
    void StepYear(IZoneRun& run) override;
    void CalcTimeStep(IZoneRun& run);

    // Project XML (CAVXml.cpp)
    std::unique_ptr<XmlElem> WriteXml() override;
    // None: the version-7 export has no constant-air-volume ventilation.
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // Fills this element, just made below its zone: 1 read, 0 refused (the message shown).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);

    // Clipboard text (CAVText.cpp)
    void WriteText(std::string& text) override;
    // False, and the paste refused, for a text that ends early, a line that is no number, or a
    // type, month or fan position out of its range.
    bool ReadText(std::string_view& text) override;

    // Reports and key figures (CAVReports.cpp)
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;
    std::unique_ptr<CMultilineTable> MakeInputTable() const;
    void AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                       int standardValues) override;
    void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                               std::span<std::string> texts) override;
    float GetMeanHeatLossCoefficient(float recoveryFactor) const override;
    float GetMeanHeatLossCoefficientAt(float efficiency) const override;

    // Validation, copies, standard values, global changes, measures (CAVEditing.cpp)
    int Validate(CErrorList& errors, int mode) override;
    // 1 when the operating time leaves the night free: neither all day nor never, and not on at
    // midnight.
    int AllowsNightCooling() const;
    // The category's ventilation schedule, all year.
    void SetStandardValues() override;
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

private:
    // What one quarter hour of the step works with.
    struct CQuarter {
        std::size_t q = 0;
        int month = 0;
        float area = 0;               // the zone's floor area [m²]
        float outdoorTemp = 0;        // [°C]
        float outdoorHumidity = 0;    // [g/kg]
        float roomTemp = 0;           // the zone's air at the start of the step [°C]
        float roomHumidity = 0;       // [g/kg]
        int holiday = 0;              // 1: a non-operating day
        int norm = 0;                 // 1: the separate flows and SFP of a normative run
        int reduced = 0;              // 1: the reduced flows of low outdoor temperature
        int operating = 0;            // 1: an operating quarter hour
        float extractConductance = 0; // [W/K]
        float supplyConductance = 0;  // [W/K]
        float fanFlow = 0;            // through the larger fan [m³/h]
        float fanHeat = 0;            // temperature rise over a fan [K]
        float exhaustTemp = 0;        // extract air after the fan and the heat exchanger [°C]
        float setPoint = 0;           // of the supply air [°C]
    };

    // CAV.cpp
    void TakeProjectDefaults(const CProject& project);
    // CAVArchive.cpp
    void StoreLayout(CArchive& ar) override;
    void LoadLayout(CArchive& ar) override;
    // Both directions: the groups before the marker, the heat pump, the night cooling with the
    // SFP in operating time, the reduced flows with the SFP outside it.
    void SerializeCommonGroups(CArchive& ar);
    void SerializeNightCoolingAndSfp(CArchive& ar);
    void SerializeReducedGroup(CArchive& ar);
    // The groups that follow the contamination risk and holiday flag of `marker`.
    void LoadMarkedGroups(CArchive& ar, int marker);
    // Throws when a stored type, month or fan position lies out of its range.
    void CheckLoadedChoices() const;
    // CAVRun.cpp
    // The category's ventilation profile in normative mode, else the element's schedule.
    CDaySchedule GetRunSchedule() const;
    // 1 in normative mode when the element gives separate flows and SFP for it.
    int UsesNormValues() const;
    // The operating flags of the day's quarter hours, the conductances of each quarter hour and of
    // each kind of day, and the day's operating period.
    void SetConductances(const CDaySchedule& flags);
    void AddInstalledCoils(IZoneRun& run);
    // CAVStep.cpp
    CQuarter BeginQuarter(IZoneRun& run);
    void StopQuarter(std::size_t q);
    void BookExtract(CQuarter& s);
    void SetFanFlow(CQuarter& s);
    void SupplyQuarter(IZoneRun& run, CQuarter& s);
    float GetSupplySetPoint(const CQuarter& s) const;
    void RecoverHeat(IZoneRun& run, CQuarter& s, CAirState& air);
    float CalcHeatRecovery(const CQuarter& s, float inletTemp, CAirState& air) const;
    void FinishSupply(const CQuarter& s, const CAirState& air);
    void SetHeatPumpStages(const CQuarter& s);
    // CAVCoils.cpp
    void RunHeatingCoil(IZoneRun& run, const CQuarter& s, CAirState& air);
    void RunCoolingCoil(IZoneRun& run, const CQuarter& s, CAirState& air);
    // CAVNightCooling.cpp
    int DecideNightCooling(IZoneRun& run, const CQuarter& s);
    void RunNightCooling(const CQuarter& s);
    // CAVXml.cpp
    void WriteXmlAttributes(XmlElem& element) const;
    void WriteXmlSupplyAttributes(XmlElem& element) const;
    void WriteXmlOptionalAttributes(XmlElem& element) const;
    int ReadXmlAirAttributes(const XmlElem& element, CXmlReadContext& context);
    int ReadXmlSupplyAttributes(const XmlElem& element, CXmlReadContext& context);
    int ReadXmlPlantAttributes(const XmlElem& element, CXmlReadContext& context);
    // CAVReports.cpp
    // The mean flow of the year [m³/h].
    float GetMeanAirFlowOfYear() const;
    // CAVEditing.cpp
    CVentilation& CreateSibling(IElementDocument* document, CInputPage& parent, int afterId) const override;
    void CopyInputsTo(CVentilation& copy) const override;
    // Counts the inputs that a global change of code `selector` finds at the old values, and with
    // `replace` set gives them the new ones.
    int ChangeValues(int selector, float oldValue, float newValue, float oldValue2, float newValue2,
                     bool replace) override;

    // Stored fields
    CCavValues values;
    // Kept while a measure is applied
    CMeasureSwap<CCavValues> keptValues;

    // Run state
    struct CRunState {
        CNightCoolingState nightCooling;
        CDayCurve supplyConductance{};      // of each quarter hour of the day [W/K]
        CDayCurve extractConductance{};     // [W/K]
        float holidaySupplyConductance = 0; // [W/K]
        float holidayExtractConductance = 0;
        float nightSupplyConductance = 0;
        float nightExtractConductance = 0;
        float reducedSupplyConductance = 0;
        float reducedExtractConductance = 0;
    };
    CRunState runState;
};
