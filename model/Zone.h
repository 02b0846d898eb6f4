// model/Zone.h: one thermal zone: its inputs, children and copies, the forms it is stored in, and its
// quarter-hour heat balance.
#pragma once

#include "model/BuildingCategories.h"
#include "model/ElementType.h"
#include "model/InputPage.h"
#include "model/RepeatedExp.h"
#include "model/ReportRun.h"
#include "model/ThermalBridge.h"
#include "model/XmlRange.h"
#include "model/ZoneChildren.h"
#include "model/ZoneFigures.h"
#include "model/ZoneRunState.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CAppContext;
class CBarChart;
struct CBuildingDayProfiles;
class CElementMakers;
class CElementXmlReaders;
class CExpert;
class CGbXmlIndex;
struct CGbXmlDesignTemperature;
class CIfcMissingValues;
class IIfcStoreyView;
class CGraph;
class CHourlyTextFile;
class CMultilineTable;
struct CNormInternalGains;
class COperatingScheme;
class CPieChart;
class CProject;
class CTable;
class CThermalCapInterior;
class CXmlReadContext;
class IDesignDayReportRun;
class IEnergySupplyReport;
class IYearReportRun;
class IZoneRun;
class XmlElem;
namespace YearReport {
enum class TemperatureKind;
}

// The zone's own inputs apart from its two database items, in the order they are kept.
struct CZoneValues {
    float volume = 26.0f;            // air volume [m³]
    float floorArea = 12.0f;         // heated floor area [m²]
    float furnitureCapacity = 4.0f;  // heat capacity of furniture and interior [Wh/(m²K)]
    int ownFurniture = 0;            // 1: furnitureCapacity is the user's own; 0: the item's
    int ownOperatingDays = 0;        // 1: monthMasks are the user's own; 0: the scheme's
    CMonthMasks monthMasks{};        // bit d set: day d + 1 of the month is no operating day
    float leakageN50 = 1.5f;         // air change at 50 Pa [1/h]
    int shielding = 1;               // wind shielding: 0 none, 1 moderate, 2 high
    int facades = 1;                 // 1: more than one facade exposed; 0: one
    int thermalBridgeKind = 0;       // 0: normThermalBridge; 1: the list of thermal bridges
    float normThermalBridge = 0.06f; // normalised thermal bridge per floor area [W/(m²K)]

    bool operator==(const CZoneValues&) const = default;
};

// What the zone's readers of files take for its size and air tightness.
inline constexpr CXmlRange kZoneFloorAreaRange{0.0f, 1000000.0f}; // [m²]
inline constexpr CXmlRange kZoneVolumeRange{0.0f, 1000000.0f};    // [m³]
inline constexpr CXmlRange kZoneLeakageRange{0.0f, 100.0f};       // n50 [1/h]

// The extreme of a day curve and when it occurs.
struct CDayExtreme {
    float value = 0; // in the curve's unit
    float hour = 0;  // time of day [h]
};

class CZone;

// A row of a design day's key table: the extreme it shows and, for a system's maximum, the
// condition that the zone has the system and the installed power that follows it.
struct CKeyRow {
    enum class Unit { Celsius, Ppm, Power };
    std::string_view label;
    CDayExtreme (CZone::*extreme)() const;
    Unit unit;
    int CZoneRunFlags::*condition = nullptr; // null: always
    std::string_view installedLabel{};
    float CZoneRunSums::*installed = nullptr; // null: no installed-power row
};

// The report's time of day of each entry of a day curve: entry i at 0.25 × i h.
using CTimeAxis = std::span<const float, kDayCurveSize>;

// The thermal unit of the building model (type code 2): a room or group of rooms below the
// project, or a copy of one below a measure. It holds its size, air tightness, exposure,
// thermal bridges, furniture heat capacity and operating days, and as children the building
// parts and technical systems that belong to it.
//
// In a run it is the three-node network of room air, inner surfaces and heat-storing layer: its
// children add conductances, capacities, flows and gains, and the zone solves each quarter hour,
// heats and cools to the set points and keeps the day's temperatures, air quality and comfort.
// ZoneChildren.h states what the children may do to it in which run hook.
//
// Owns: its children (through the element base), its thermal bridges and the condensation
// records of a run. Points to (not owned): its furniture item and operating scheme in the
// component database, whose user lists it is on while it points to them; the heating, cooling,
// ventilation, windows and zone connections among its children that registered for a run.
//
// Sources: Zone.cpp (construction, defaults, queries, database links), ZoneValidation.cpp
// (validation), ZoneCopies.cpp (deletion, copies, global changes), ZoneXml.cpp (project XML and
// the version-7 export), ZoneArchive.cpp (project document layouts), ZoneLegacy.cpp (the older
// programs' record), ZoneText.cpp (clipboard text and measures), ZoneRunInit.cpp (run
// initialisation, month start, normative mode, iteration test), ZoneBalance.cpp (the quarter-hour
// step), ZoneAirQuality.cpp (CO2, humidity, comfort), ZoneInfiltration.cpp (infiltration and
// heat-loss coefficients), ZoneResults.cpp (the year run's accumulation), ZoneHourly.cpp (the
// hourly text file and electricity), ZoneQueries.cpp (day extremes and other result queries),
// ZoneReports.cpp (what the reports share), ZoneReportsYear.cpp and ZoneReportsDuration.cpp (the
// year report), ZoneReportsDesign.cpp and ZoneReportsDayGraphs.cpp (the design-day reports),
// ZoneInputReport.cpp (the input documentation), ZoneGbXml.cpp (a room of a gbXML file),
// ZoneIfc.cpp (a storey of an IFC model), pages/ZonePage.cpp (page exchange).
class CZone : public CInputPage, public IZoneFigures {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction and destruction (Zone.cpp)
    // Dynamic creation: no document, no parent, no items; the archive fills the rest.
    CZone();
    // A zone with the defaults of the building category of the project above `parent`; only
    // recorded as the parent's (Create makes it a child). `document` gives the id and the
    // component database.
    CZone(IElementDocument* document, CInputPage* parent);
    // A new zone with the defaults, put after the child of `parent` whose subtree holds
    // `afterId` (at the end for -1); the project learns of it unless the parent is a measure.
    static CZone& Create(IElementDocument* document, CInputPage& parent, int afterId);
    // The same at the end, with `name`, `floorArea` [m²] and `volume` [m³].
    static CZone& Create(IElementDocument* document, CInputPage& parent, std::string name, float floorArea,
                         float volume);
    ~CZone() override;

    // Inputs and queries (Zone.cpp)
    const CZoneValues& GetValues() const { return values; }
    // Takes `newValues`; shielding, facades, thermal-bridge kind and the flags are clamped to
    // their ranges.
    void SetValues(const CZoneValues& newValues);
    float GetFloorArea() const override { return values.floorArea; }
    // `which` 0 the design summer day, any other value the design winter day and the year [°C].
    float GetStartTemperature(int which) const;
    void SetStartTemperature(int which, float value);
    CThermalCapInterior* GetFurnitureItem() const { return furnitureItem; }
    COperatingScheme* GetOperatingScheme() const { return operatingScheme; }
    std::string GetFurnitureItemName() const;   // empty without an item
    std::string GetOperatingSchemeName() const; // empty without a scheme
    // The furniture heat capacity in use: the own value, else the item's [Wh/(m²K)].
    float GetFurnitureHeatCapacity() const;
    // The zone's own thermal bridges; the zone page edits the list in place.
    std::vector<std::unique_ptr<CThermalBridge>>& GetThermalBridges() { return thermalBridges; }
    const std::vector<std::unique_ptr<CThermalBridge>>& GetThermalBridges() const { return thermalBridges; }
    const std::string& GetGbXmlZoneRef() const { return gbXmlZoneRef; }
    void SetGbXmlZoneRef(std::string ref) { gbXmlZoneRef = std::move(ref); }
    // The normalised value, or the bridges' conductance per floor area [W/(m²K)]; 0 for bridges
    // of a zone without floor area.
    float GetNormThermalBridge() const;
    // The largest air flow of the ventilation children [m³/h].
    float GetMaxAirFlow() const;
    void AddVentilationAirFlows(std::span<float, 6> sums) const override;
    // Operating days of month 0-11 by the zone's masks; for a negative month, of the year.
    // Bits past a month's end do not count.
    float CountOperatingDays(int month) const;
    float GetMonthlyMinAirTemp(int month) const override;
    float GetMonthlyMaxAirTemp(int month) const override;
    void AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                       int standardValues) override;
    // The children's standard values, then shielding, facades and operating days of the category.
    void SetStandardValues() override;

    // Database links (Zone.cpp)
    // The page's choice of furniture item or operating scheme; marks the document modified.
    void SetDatabaseItem(CDatabaseItem* item) override;
    // The furniture item and the operating scheme, and those a measure keeps.
    void ListItemLinks(CItemLinks& links) override;

    // Validation (ZoneValidation.cpp)
    int Validate(CErrorList& errors, int mode) override;

    // Deletion, copies, global changes (ZoneCopies.cpp)
    void Delete() override;
    void Undelete() override;
    void OnLoaded(int flag) override;
    // The copy holds its children in the reverse order. Null when the copy would have no
    // parent to own it.
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;
    // Kind 0 selector 0 is the leakage number, selector 1 the normalised thermal bridge; every
    // other kind and selector goes to the children.
    int CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                   float newValue, float oldValue2, float newValue2) override;
    int ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                     float newValue, float oldValue2, float newValue2) override;

    // Page exchange (pages/ZonePage.cpp): the thermal bridges are edited in place on the page;
    // taking it back fails (0) when the page refuses its values.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    // Project XML and the version-7 export (ZoneXml.cpp)
    std::unique_ptr<XmlElem> WriteXml() override;
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // Fills this zone, just made below its parent: 1 read, 0 refused (the message shown).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    // Reads a "ventilation" child of `parent` with the reader its "type" names ("vav" in any
    // letter case, else "cav").
    static int ReadXmlVentilation(CInputPage& parent, const XmlElem& element, CXmlReadContext& context);
    int ReadXmlThermalBridge(const XmlElem& element, CXmlReadContext& context);
    // 31 characters, '0' for a non-operating day, '1' for an operating day.
    static std::string MaskToDayString(std::uint32_t mask);
    static std::uint32_t DayStringToMask(std::string_view text);
    // The zone below the project and below measures, and "ventilation" below zones.
    static void RegisterXmlReaders(CElementXmlReaders& readers);
    // The zone's maker, for clipboard text.
    static void RegisterMaker(CElementMakers& makers);

    // gbXML import (ZoneGbXml.cpp)
    // Fills this zone, just made below the project, from a gbXML "Space": key, name (its key when
    // the space gives none), comment, gbXML zone, size, air tightness (the space's
    // BlowerDoorValue, else `defaultLeakage` [1/h]), and a heating, cooling, ventilation and
    // internal gains as its "conditionType" asks, each named by its kind's title, the gains with
    // the space's lighting, equipment and persons. What the space lacks is noted in the comment.
    // The header reader's result.
    int ImportGbXmlSpace(const XmlElem& space, float defaultLeakage, CXmlReadContext& context);
    // The number in the first "BlowerDoorValue" of an "InfiltrationFlow" [1/h]; -1 without one.
    static float GetGbXmlBlowerDoorValue(const XmlElem& infiltrationFlow);
    // Whether a gbXML "surfaceType" is one of the interior surfaces between two rooms.
    static bool IsGbXmlInteriorSurface(std::string_view surfaceType);
    // Whether ImportGbXmlSurface makes an element of a surface of "surfaceType" `surfaceType`.
    static bool TakesGbXmlSurface(std::string_view surfaceType);
    // A "Surface" of this zone's space becomes the construction of its "surfaceType": 1, or the
    // construction's result. A surface of a type it does not take is noted in the comment.
    int ImportGbXmlSurface(const XmlElem& surface, CXmlReadContext& context, CGbXmlIndex& zones);
    // An interior surface becomes a connection to the zone of the first other imported space it
    // names, else a partition, each as the type of its side towards this zone: the element's
    // result. The connection's twin is made once the whole file is read.
    int ImportGbXmlInteriorSurface(const XmlElem& surface, std::string_view surfaceType,
                                   CXmlReadContext& context, CGbXmlIndex& zones);
    // When this zone's space belongs to the gbXML zone `zoneId`: the heating's set points and the
    // cooling's set point [°C] that are given; one given that they refuse is noted.
    void ApplyGbXmlZone(std::string_view zoneId, const CGbXmlDesignTemperature& heating,
                        const CGbXmlDesignTemperature& cooling);

    // IFC import (ZoneIfc.cpp)
    // Fills this zone, just made below the project, from an IFC storey: name, floor area and
    // volume, a construction for each wall, roof and slab that makes one, then persons, internal
    // gains, ventilation and heating with their defaults. A floor area, volume or construction
    // area the model does not give (or gives only without a clipping it could not compute), and
    // the bearing of an exterior wall it does not show, go to `missing`, with their notes.
    void ImportIfcStorey(const IIfcStoreyView& storey, CIfcMissingValues& missing);
    // The elements ImportIfcStorey makes, the zone included.
    static std::size_t CountIfcElements(const IIfcStoreyView& storey);

    // Project document (ZoneArchive.cpp, ZoneLegacy.cpp)
    void Serialize(CArchive& ar) override;
    // The older programs' record, when `ar` is loading.
    void LoadLegacy(CArchive& ar);

    // Clipboard text and measures (ZoneText.cpp)
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;
    // Keeps the zone's inputs and takes those of `copy`, a zone, for the length of a run.
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

    // Run initialisation, month start, normative mode, iteration test (ZoneRunInit.cpp)
    // The stored schedule slot that quarter hour `q` of the run's month reads: in summer time
    // four quarter hours ahead, past midnight into the same day's first slots. The children's
    // schedules follow the same rule.
    static std::size_t ShiftedSlot(const IZoneRun& run, int q);
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    // `normative` set: the building category's operating days and internal gains replace the
    // zone's own for the whole run. Each initialisation sets the values of the run's month too:
    // no run calls StartMonth for the month it starts in.
    void InitYearRun(IZoneRun& run, int normative) override;
    // At each change of month of a year run, with the run's month already the new one.
    void StartMonth(IZoneRun& run) override;
    // Normative mode on, with the category's operating days.
    void InitNormativeYear();
    // The category's values for the run's month.
    void SetNormativeMonth(IZoneRun& run);
    // The same from `gains`, the category's values per floor area.
    void SetNormativeMonth(IZoneRun& run, const CNormInternalGains& gains);
    // 1 when the zone has a zone connection and its air at the end of the step lies more than
    // 0.1 K from the value of the last pass.
    int NeedsIteration(IZoneRun& run) const;
    // Between passes over connected zones: the air and layer temperatures at the end of the step
    // become the values the partners read.
    void SetIterationTemperatures(IZoneRun& run);
    float GetIterationAirTemp() const { return iterationAirTemp; }   // [°C]
    float GetIterationMassTemp() const { return iterationMassTemp; } // [°C]
    // The thermal bridges' conductance [W/K].
    float GetThermalBridgeConductance() const;
    // 1 when day 0–364 is no operating day by the run's month masks (the category's in normative
    // mode, else the zone's).
    int IsNonOperatingDay(int dayOfYear) const;
    // 1 when the day after the run's current day is no operating day; a design day repeats its
    // own kind.
    int IsNonOperatingNextDay(IZoneRun& run) const;
    int IsNormativeMode() const { return normativeMode; }
    // The heating set point the run's temperature records start from [°C].
    float GetReferenceSetPoint() const { return referenceSetPoint; }
    // What the children register for a run. The heating and cooling set their link in their run
    // initialisation and again at every month start, writing their set points with it, and clear
    // it (null) in a month they are not active; the zone keeps a link until it is written again.
    // The VAV element sets its link in its step; the zone clears it at the start of every pass.
    // Its link of the run, set by its run preparation, serves the histogram and the duration
    // graph, which count every quarter hour of the run, controlled or not.
    void SetHeatingElement(IZoneHeating* element) { heating = element; }
    void SetCoolingElement(IZoneCooling* element) { cooling = element; }
    void SetVavElement(IZoneVav* element) { vav = element; }
    void SetRunVavElement(IZoneVav* element) { runVav = element; }
    // Each run initialisation empties the lists; the elements register in theirs, and a second
    // registration of the same element in a run is ignored.
    void RegisterVentilation(IZoneVentilationRun& element) { AppendOnce(ventilationList, &element); }
    void RegisterWindow(IZoneWindow& element) { AppendOnce(windowList, &element); }
    void RegisterZoneConnection(CInputPage& element) { AppendOnce(zoneConnectionList, &element); }
    const std::vector<CInputPage*>& GetZoneConnections() const { return zoneConnectionList; }
    // The constructions that stored heat in the run, and the surfaces whose irradiance the
    // year run sums (ZoneResults.cpp adds each day to the sums); once each, as above.
    void RegisterConstruction(CInputPage& element) { AppendOnce(constructionList, &element); }
    const std::vector<CInputPage*>& GetConstructions() const { return constructionList; }
    void RegisterSunlitSurface(const IZoneSunlitSurface& surface);
    const std::vector<CSunlitSurfaceSum>& GetSunlitSurfaces() const { return sunlitSurfaces; }
    CCondensationList& GetCondensationWarnings() { return condensationWarnings; }
    const CZoneRunFlags& GetRunFlags() const { return runFlags; }
    // The run state the children add to and the reports read: the network in the run
    // initialisation (the ground heat extraction also at month starts), the step terms and the
    // step arrays' entry q in every pass, the occupancy and set points when the month's values
    // are written.
    CZoneNetwork& GetNetwork() { return network; }
    CZoneStepTerms& GetStepTerms() { return stepTerms; }
    const CZoneStepValues& GetStepValues() const { return stepValues; }
    CZoneDayCurves& GetCurves() { return curves; }
    const CZoneDayCurves& GetCurves() const { return curves; }
    CZoneStepArrays& GetStepArrays() { return stepArrays; }
    const CZoneStepArrays& GetStepArrays() const { return stepArrays; }
    CZoneOccupancy& GetOccupancy() { return occupancy; }
    CZoneSetPoints& GetSetPoints() { return setPoints; }
    CZoneRunSums& GetRunSums() { return runSums; }
    CZoneYearSums& GetYearSums() { return yearSums; }
    const CZoneComfort& GetComfort() const { return comfort; }

    // Quarter-hour step, no allocation (ZoneBalance.cpp)
    void StepSummer(IZoneRun& run) override;
    void StepWinter(IZoneRun& run) override;
    void StepYear(IZoneRun& run) override;
    // Solution, VAV reaction, heating, cooling and extract-air heat pump of one step.
    void SolveStep(IZoneRun& run);
    // Ha, Hs, Hm and the layer's time constant from the network terms of the step.
    void ComputeNetworkCoefficients();
    // Stores the layer and surface temperatures at the end of the step and returns the air's [°C].
    float SolveNodeTemperatures(IZoneRun& run);
    void HeatToSetPoint(IZoneRun& run, float setPoint);
    void CoolToSetPoint(IZoneRun& run, float setPoint);
    // The purely convective power that brings the air to `temperature` at the end of the step
    // with the current network [W].
    float GetConvectivePowerForAirTemperature(IZoneRun& run, float temperature) const;

    // Air quality, humidity and comfort (ZoneAirQuality.cpp)
    // The CO2 concentration at the end of the step [ppm].
    float GetNextCO2Concentration(IZoneRun& run) const;
    // Stores the humidity ratio (and in design winter days the dew point) at the end of the step
    // and returns the relative humidity [%].
    float StepHumidity(IZoneRun& run);
    // Dissatisfied with the air quality at a CO2 excess over the outdoor air [ppm] [%].
    static float GetAirQualityDissatisfied(float co2Excess);
    // PMV and PPD at the start of the run (`atStart` set) or at the end of the step: stores the
    // PMV and returns the PPD [%].
    float CalcPmvPpd(IZoneRun& run, int atStart);

    // Infiltration and heat-loss coefficients (ZoneInfiltration.cpp)
    void CalcInfiltration(IZoneRun& run);
    // Shielding coefficient e of the zone's shielding and facades [-].
    float GetShieldingCoefficient() const;
    // Air change through the envelope [1/h] with leakage `n50` [1/h], shielding coefficient `e`,
    // facade factor `f`, ventilation imbalance `imbalance` [m³/h] and air volume `volume` [m³].
    static float GetInfiltrationAirChange(float n50, float e, float f, float imbalance, float volume);
    // Infiltration heat-loss coefficient with the year's mean ventilation imbalance [W/K].
    float GetAnnualInfiltrationCoefficient(int normative) const;
    // Of a zone of leakage `n50` [1/h] without imbalance [W/K].
    float GetInfiltrationHeatLossCoefficient(int normative, float n50) const;
    // The share of the heat recovery that counts with frost protection: the year's recovered heat
    // over it and the recovery lost to frost protection; 1 without frost protection [-].
    float GetFrostProtectionFactor() const;
    // The ventilation elements' mean heat-loss coefficients, with their own heat recovery, or with
    // a heat-recovery `efficiency` [%] [W/K].
    float GetVentilationHeatLossCoefficient() const;
    float GetVentilationHeatLossCoefficientAt(float efficiency) const;

    // The year run's accumulation, no allocation (ZoneResults.cpp)
    // End of every day of a year run, after its 96th step: the day into the month, the year and
    // the hourly series, and its end state into the next day; at the last day the sums in kWh.
    void AccumulateDay(IZoneRun& run);
    // The day's powers into the run's building profiles, and the day's temperature hours.
    void AccumulateDayProfiles(IZoneRun& run);
    // The classes of the load-duration curves, from the hourly series of the year.
    void BuildPowerDurationClasses();
    const CZoneYearResults& GetYearResults() const { return yearResults; }
    // Hourly series `index` (HourlySeries) of the last year run; null when that run kept none.
    const CHourlySeries* GetHourlySeries(int index) const;
    // A window-airing element marks the zone at its run initialisation.
    void MarkWindowAiring() { runFlags.hasWindowAiring = 1; }

    // Hourly text file and electricity (ZoneHourly.cpp)
    // The zone's part of the year run's hourly text file; the panels' two columns only with
    // `solarPanels` set as well as their column flag.
    void WriteHourlyValues(const IYearReportRun& run, CHourlyTextFile& file, int solarPanels) const;
    std::string WriteHourlyHeader(const IYearReportRun& run, int solarPanels) const;
    std::string WriteHourlyRow(const IYearReportRun& run, int solarPanels, int day, int hour) const;
    // The zone's electricity demand in hour 0–8759 of the last year run [kW].
    float GetHourlyValue(int hourOfYear) const;

    // Result queries (ZoneQueries.cpp)
    // Extremes of the last simulated day; a later entry wins only when strictly beyond.
    CDayExtreme GetDayMaxAirTemperature() const;
    CDayExtreme GetDayMaxOperativeTemperature() const;
    CDayExtreme GetDayMinAirTemperature() const;
    CDayExtreme GetDayMinOperativeTemperature() const;
    CDayExtreme GetDayMaxCO2() const;
    CDayExtreme GetDayMaxCoolingPower() const;
    CDayExtreme GetDayMaxHeatingPower() const;
    CDayExtreme GetDayMaxCoolingCoilPower() const;
    CDayExtreme GetDayMaxHeatingCoilPower() const;
    CDayExtreme GetDayMaxPreheatCoilPower() const;
    // The coil powers of quarter hour `q` summed over the ventilation that has that coil [W].
    float SumVentilationValueSummer(int q) const;
    float SumVentilationValueWinter(int q) const;
    float SumVentilationValueWinter2(int q) const;
    // Adds the ventilation's supply air of quarter hours 0–95 to `sums` [m³/h].
    void SumVentilationDayProfile(std::span<float, kSlotsPerDay> sums) const;
    // The coil sums the last design-day report built.
    const CZoneVentilationDaySums& GetVentilationDaySums() const { return ventilationDaySums; }
    void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers, std::span<std::string> texts) override;
    // In every step of a year run: an operating day's step into the VAV element's histogram.
    void AddVavAirFlowToHistogram(IZoneRun& run);

    // Year report (ZoneReportsYear.cpp, ZoneReportsDuration.cpp)
    // Appends the zone's part of a year report; `wholeBuilding` 1 when its section is the file's
    // only one and carries the building's items too.
    void AddYearResults(CResultList& results, IYearReportRun& run, int wholeBuilding);
    std::unique_ptr<CTable> MakeNetEnergyTable() const;
    std::unique_ptr<CPieChart> MakeNetEnergyPie() const;
    std::unique_ptr<CPieChart> MakeHeatLossPie() const;
    std::unique_ptr<CBarChart> MakeNetEnergyBars() const;
    std::unique_ptr<CBarChart> MakeHeatBalanceBars() const;
    // Complete the month blocks (mean, outdoor values) before they fill the table.
    std::unique_ptr<CTable> MakeMonthlyAirTemperatureTable(const IYearReportRun& run);
    std::unique_ptr<CTable> MakeMonthlyOperativeTemperatureTable(const IYearReportRun& run);
    std::unique_ptr<CGraph> MakeTemperatureDurationGraph(const IYearReportRun& run) const;
    std::unique_ptr<CGraph> MakeOccupiedDurationGraph() const;
    std::unique_ptr<CTable> MakeHoursAbove26Table() const;
    std::unique_ptr<CGraph> MakeLoadDurationGraph() const;
    // Fills the coverage levels and shares from the hourly heating loads.
    void ComputeLoadCoverage();
    std::unique_ptr<CTable> MakeLoadCoverageTable();

    // Design-day reports (ZoneReportsDesign.cpp, ZoneReportsDayGraphs.cpp)
    void AddSummerResults(CResultList& results, IDesignDayReportRun& run, int wholeBuilding);
    void AddWinterResults(CResultList& results, IDesignDayReportRun& run, int wholeBuilding);
    std::unique_ptr<CTable> MakeSummerKeyTable() const;
    std::unique_ptr<CTable> MakeWinterKeyTable() const;
    std::unique_ptr<CGraph> MakeTemperatureGraph(CTimeAxis time, IDesignDayReportRun& run) const;
    std::unique_ptr<CGraph> MakeCO2Graph(CTimeAxis time, IDesignDayReportRun& run) const;
    std::unique_ptr<CGraph> MakePPDGraph(CTimeAxis time) const;
    std::unique_ptr<CGraph> MakePMVGraph(CTimeAxis time) const;
    std::unique_ptr<CGraph> MakeHumidityGraph(CTimeAxis time) const;
    std::unique_ptr<CGraph> MakeSummerHeatGainGraph(CTimeAxis time) const;
    std::unique_ptr<CGraph> MakeWinterHeatGainGraph(CTimeAxis time) const;
    std::unique_ptr<CGraph> MakeAirFlowGraph(CTimeAxis time, IDesignDayReportRun& run) const;
    // One graph per group of at most 15 windows, appended to `results`; none without windows.
    void AddDewPointGraphs(CResultList& results, CTimeAxis time) const;
    void AddTemperatureAsymmetryGraphs(CResultList& results, CTimeAxis time) const;
    void AddWindowDraughtGraphs(CResultList& results, CTimeAxis time) const;

    // Input report (ZoneInputReport.cpp)
    // The zone's input table, then the children's input tables in child order.
    void AddInputReport(CResultList& results) override;
    std::unique_ptr<CMultilineTable> MakeInputTable() const;

private:
    // Zone.cpp
    static CZone& Insert(std::unique_ptr<CZone> zone, CInputPage& parent, int afterId);
    CProject* FindProject() const;
    CAppContext* GetAppContext() const;
    // The item of the furniture or operating-scheme list named exactly `name`; null without one.
    static CThermalCapInterior* FindFurnitureItem(CAppContext* context, std::string_view name);
    static COperatingScheme* FindOperatingScheme(CAppContext* context, std::string_view name);
    void TakeCategoryDefaults(const CProject& project, CAppContext* context);
    void TakeFirstItems(CAppContext* context);
    void UseFurnitureItem(CThermalCapInterior* item);
    void UseOperatingScheme(COperatingScheme* item);
    // The twelve masks of the operating scheme, when the zone has one.
    void TakeSchemeMasks();
    void ClampValues();
    // ZoneValidation.cpp
    int ValidateInputs(CErrorList& errors);
    bool HasLaterNamesake() const;
    int ValidateChildren(CErrorList& errors, int mode);
    // ZoneCopies.cpp
    void CopyInputsTo(CZone& copy) const;
    // The input a global change of `kind` and `selector` concerns; null for the children's.
    float* GlobalChangeValue(int kind, int selector);
    // ZoneXml.cpp
    void AddXmlAttributes(XmlElem& element, bool version7) const;
    int ReadXmlNumbers(const XmlElem& element, CXmlReadContext& context);
    void ReadXmlChoices(const XmlElem& element);
    void ReadXmlOperatingDays(const XmlElem& element, CXmlReadContext& context);
    void ReadXmlFurniture(const XmlElem& element, CXmlReadContext& context);
    int ReadXmlChildren(const XmlElem& element, CXmlReadContext& context);
    // ZoneArchive.cpp
    void StoreItems(CArchive& ar) const;
    void LoadItems(CArchive& ar);
    // ZoneLegacy.cpp
    void PlaceReplacements(std::vector<std::unique_ptr<CInputPage>>& replacements);
    // ZoneText.cpp
    bool ReadTextValues(std::string_view& text, int& bridgeCount);
    bool ReadTextBridges(std::string_view& text, int count);
    bool ReadTextChildren(std::string_view& text);
    // ZoneRunInit.cpp
    // Appends `element` unless `list` holds it already.
    template <class T> static void AppendOnce(std::vector<T*>& list, T* element) {
        if (std::ranges::find(list, element) == list.end()) {
            list.push_back(element);
        }
    }
    void ClearRunState();
    void UseOwnMasks();
    IZoneHeating* FirstHeatingChild() const;
    void InitDesignRun(IZoneRun& run, float start, void (CInputPage::*childInit)(IZoneRun&));
    float YearStartTemperature(int normative);
    void CompleteRunInit(IZoneRun& run, float start);
    void TakeStartValues(IZoneRun& run, float start);
    void StartComfort(IZoneRun& run);
    int AnyVentilation(int (IZoneVentilationRun::*property)() const) const;
    int IsOffDay(int month, int dayOfMonth) const;
    void FillNormativeCurves(const IZoneRun& run, CSplitGain lighting, CSplitGain equipment,
                             CSplitGain persons);
    CExpert GetExpert() const;
    // ZoneResults.cpp
    void ClearYearResults();
    // Makes or clears the hourly series the run reads afterwards and frees the others.
    void KeepHourlySeries(const IZoneRun& run);
    // The month's temperature records start from these temperatures [°C].
    void StartMonthRecords(int month, float airTemp, float operativeTemp);
    void AddToBuildingProfiles(CBuildingDayProfiles& profiles) const;
    void AccumulateSunlitSurfaces();
    void AccumulateDayEnergy(int month);
    // Quarter hour `i` into a month's balance, with the ventilation's sums of it [W].
    void AddToBalance(CMonthBalance& balance, std::size_t i, float heatRecovery, float heatingCoil,
                      float coolingCoil) const;
    void AccumulateDayTemperatures(int month);
    void CarryIntoNextDay(int month, int dayOfMonth);
    void FinishYear();
    void AddPumpEnergies();
    void StoreHourlySeries(int month, int yearDay);
    void StoreHourlyVentilation(int month, int h, std::size_t hour);
    // Hour `hour` of series `index`, when the run keeps it.
    void StoreHourlyValue(int index, std::size_t hour, float value);
    void ClearDayArrays();
    // ZoneQueries.cpp
    // Entry `q` of a ventilation array summed over the registered elements, or over those for
    // which `has` answers non-zero.
    float SumVentilation(CDayCurve CVentilationDayArrays::*array, std::size_t q,
                         int (IZoneVentilationRun::*has)() const = nullptr) const;
    // The same for every quarter hour of the day, over the elements with a coil in use: entry q
    // is SumVentilation(array, q, &IZoneVentilationRun::HasCoil).
    CDayCurve SumVentilationDay(CDayCurve CVentilationDayArrays::*array) const;
    // ZoneReports.cpp
    std::unique_ptr<CHeader> MakePageHeader(const IReportRun& run, int reportKind) const;
    // The project's energy supply when it builds report items; null otherwise.
    IEnergySupplyReport* GetEnergySupplyReport() const;
    void AddBuildingInputTables(CResultList& results, const IReportRun& run, std::unique_ptr<CTable> climateTable,
                                bool withSolarPanels) const;
    // `value` divided by the floor area; 0 without floor area.
    float PerFloorArea(float value) const;
    // ZoneReportsYear.cpp
    void AddYearEnergyItems(CResultList& results, IYearReportRun& run, bool building);
    void AddYearTemperatureItems(CResultList& results, IYearReportRun& run);
    std::unique_ptr<CTable> MakeMonthlyTemperatureTable(const IYearReportRun& run,
                                                        std::array<CMonthTemperatureBlock, 12>& blocks,
                                                        YearReport::TemperatureKind kind);
    // ZoneReportsDesign.cpp
    std::array<float, kDayCurveSize> BeginDesignDayReport(CResultList& results, IDesignDayReportRun& run,
                                                          bool building, int reportKind);
    void AddDayItems(CResultList& results, IDesignDayReportRun& run, CTimeAxis time, int reportKind) const;
    void EndDesignDayReport(CResultList& results, IDesignDayReportRun& run, bool building, int reportKind);
    void AddDesignDayInputs(CResultList& results, IDesignDayReportRun& run, bool building, int reportKind);
    void BuildVentilationDaySums(bool winter);
    // A power [W] with its value per floor area, as the key tables show it.
    std::string FormatPower(float power) const;
    std::unique_ptr<CTable> MakeKeyTable(std::span<const CKeyRow> rows) const;
    std::string FormatKeyValue(CKeyRow::Unit unit, float value) const;
    // ZoneBalance.cpp
    void StepDesignDay(IZoneRun& run, void (CInputPage::*childStep)(IZoneRun&), bool winter);
    void BeginStep(IZoneRun& run);
    // Entries first … first + count − 1 of the arrays the children add to in a step.
    void ClearStepEntries(std::size_t first, std::size_t count);
    void ApplyConstantGains(IZoneRun& run);
    void SetNormativeSlots(IZoneRun& run);
    void AddNormativeGains(int q);
    void SplitSolarGain(IZoneRun& run);
    // Infiltration, network, solution and the air's state at the end of the step.
    void SolveBalance(IZoneRun& run);
    void SolveInto(IZoneRun& run);
    void ControlHeating(IZoneRun& run);
    void ControlCooling(IZoneRun& run);
    void CoverByExtractHeatPumps(IZoneRun& run);
    void CarryDayOver(IZoneRun& run);
    // The power of an element with convective share `share` that brings the air to `temperature`
    // at the end of the step [W].
    float PowerForAirTemperature(float share, float temperature) const;
    // ZoneAirQuality.cpp
    void StepAirQuality(IZoneRun& run);
    // The concentration at the end of quarter hour `q` of what the room air mixes, from `start`,
    // with `inflow` entering per hour (generation and what the air flows bring) [unit·m³/h].
    float MixConcentration(int q, float inflow, float start) const;
    // Moist air at standard pressure: vapour pressure [Pa] of humidity ratio `x` [g/kg], relative
    // humidity [%] at air temperature `temperature` [°C], dew point [°C].
    static float VapourPressureOf(float x);
    static float RelativeHumidityOf(float x, float temperature);
    static float DewPointOf(float x);

    // Stored fields
    CZoneValues values;
    std::vector<std::unique_ptr<CThermalBridge>> thermalBridges;
    std::string gbXmlZoneRef; // "zoneIdRef" of the gbXML space the zone was imported from
    // Kept while a measure is applied: the zone's own inputs and bridges.
    CZoneValues keptValues;
    std::vector<std::unique_ptr<CThermalBridge>> keptThermalBridges;
    int measureApplied = 0;
    float startTempSummer = 21.0f; // start of the design summer day [°C]
    float startTempWinter = 21.0f; // start of the design winter day and of the year run [°C]

    // Run state
    CZoneNetwork network;
    CZoneStepTerms stepTerms;
    CZoneStepValues stepValues;
    CZoneSolution solution;
    CRepeatedExp massDecay;         // of the heat-storing layer's time constant
    mutable CRepeatedExp airChange; // of the room air's, for every concentration it mixes
    CZoneDayCurves curves;
    CZoneStepArrays stepArrays;
    int lastBegunQuarter = -1; // of the last pass begun; -1 after the run initialisation
    CZoneOccupancy occupancy;
    CZoneSetPoints setPoints;
    CZoneRunSums runSums;
    CZoneYearSums yearSums;
    CZoneYearResults yearResults;
    // Made by the first year run that keeps them, then kept while later runs keep them.
    std::array<std::unique_ptr<CHourlySeries>, HourlySeries::kCount> hourlySeries;
    CZoneVentilationDaySums ventilationDaySums;
    CZoneNormativeMonth normativeMonth;
    CZoneComfort comfort;
    CZoneRunFlags runFlags;
    CMonthMasks effectiveMasks{}; // the run's masks: the category's in normative mode
    int normativeMode = 0;        // 1: the category's standard values for the whole run
    float referenceSetPoint = 0;  // [°C]
    float iterationAirTemp = 0;   // air at the end of the step in the last pass [°C]
    float iterationMassTemp = 0;  // heat-storing layer likewise [°C]
    float airVelocity = 0;        // room air for the comfort figures [m/s]
    CCondensationList condensationWarnings;

    // Links (not owned): component-database items, and the zone's own while a measure is applied
    CThermalCapInterior* furnitureItem = nullptr;
    COperatingScheme* operatingScheme = nullptr;
    CThermalCapInterior* keptFurnitureItem = nullptr;
    COperatingScheme* keptOperatingScheme = nullptr;
    // Links (not owned): children registered for the current run or step
    IZoneHeating* heating = nullptr;
    IZoneCooling* cooling = nullptr;
    IZoneVav* vav = nullptr;    // of the step
    IZoneVav* runVav = nullptr; // of the run
    std::vector<IZoneVentilationRun*> ventilationList;
    std::vector<IZoneWindow*> windowList;
    std::vector<CInputPage*> zoneConnectionList;
    std::vector<CInputPage*> constructionList;
    std::vector<CSunlitSurfaceSum> sunlitSurfaces; // with the run's sums
};

// The parent of `element` when it is a zone; null otherwise (a copy below a measure, no parent).
// Only CZone carries the zone's type code, so the code alone tells it apart; the children ask for
// it in their steps.
inline CZone* ZoneOf(const CInputPage& element) {
    CInputPage* parent = element.GetParent();
    return parent != nullptr && parent->GetType() == ElementType::Zone ? static_cast<CZone*>(parent)
                                                                       : nullptr;
}
