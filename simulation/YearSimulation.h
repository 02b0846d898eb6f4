// simulation/YearSimulation.h: the year run: 365 days of the whole building in quarter-hour steps, its
// settings, result file and hourly text file.
#pragma once

#include "model/BuildingTotals.h"
#include "model/ReportRun.h"
#include "model/ZoneRunState.h"
#include "reference/ClimateRun.h"
#include "simulation/SimPage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CElementMakers;
class CGraph;
class CPieChart;
class CElementXmlReaders;
class CHourlyTextFile;
class CXmlReadContext;
class XmlElem;

// What the hourly text file shows of its own.
inline constexpr std::string_view kHourlyFileSavedText = "Timeverdier er lagret i tekstfilen %s";
inline constexpr std::string_view kHourlyFileErrorText = "Kan ikke lage tekstfilen med timeverdier (%s)";
// How the messages name the hourly text file among the files a run writes.
inline constexpr std::string_view kHourlyFileWhat = "tekstfilen med timeverdier";

// The year run ("Årssimulering", type code 21, XML tag "yearsim") and the base of the energy-label,
// evaluation, profitability and passive-house runs. One step is one quarter hour of the whole
// building: the climate moves on, every zone steps (zones joined by zone connections up to 30
// passes), the solar panels step, and day and month boundaries call their hooks. At 100 % it
// writes the result file and, when asked, the hourly text file.
//
// Owns: its settings, the outdoor-temperature classes, the building's day profiles and the
// building totals (filled after the last step). Points to (not owned): what CSimPage points to.
//
// Sources: YearSimulation.cpp (construction, settings, registration), YearSimulationStep.cpp
// (preparation, the quarter-hour step, day and month boundaries), YearSimulationOutput.cpp (result
// file), YearSimulationReport.cpp and YearSimulationSolar.cpp (the building's report),
// YearSimulationHourly.cpp (hourly text file), YearSimulationStorage.cpp (archive layouts,
// clipboard text), YearSimulationXml.cpp (project XML), YearSimulationTotals.cpp (building totals),
// pages/YearSimPage.cpp (page exchange).
class CYearSimulation : public CSimPage, public IYearClimateRun, public IYearReportRun {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kResultFlagCount = 17;
    static constexpr int kHourlyFlagCount = 14;
    static constexpr int kMaxPasses = 30; // passes over connected zones in one step
    static constexpr int kStepsPerYear = kDaysPerYear * kQuartersPerDay;

    // Construction, settings, registration (YearSimulation.cpp)
    // Dynamic creation: no document, no parent, the defaults.
    CYearSimulation();
    // "Årssimulering" with output path "aarssimulering.tvo", hourly export off to
    // "timeverdier.txt", all flags on; only recorded as the parent's child.
    CYearSimulation(IElementDocument* document, CInputPage* parent);
    // A new run with the defaults at the end of `parent`'s children.
    static CYearSimulation& Create(IElementDocument* document, CInputPage& parent);
    ~CYearSimulation() override;
    // No checks of its own: 0.
    int Validate(CErrorList& errors, int mode) override;
    int GetHourlyExport() const { return hourlyExport; }
    void SetHourlyExport(int on) { hourlyExport = on != 0 ? 1 : 0; }
    const std::string& GetHourlyTextPath() const { return hourlyTextPath; }
    void SetHourlyTextPath(std::string path) { hourlyTextPath = std::move(path); }
    const std::vector<std::uint8_t>& GetHourlyFlags() const { return hourlyFlags; }
    // Flag `index` on (nonzero) or off; an index outside the flags changes nothing.
    void SetHourlyFlag(int index, int on);
    // The run's presence flags, taken from the zones after their year preparation.
    int HasRoomHeating() const { return hasHeating; }
    int HasRoomCooling() const { return hasCooling; }
    int HasHeatingCoils() const { return hasHeatingCoil; }
    int HasCoolingCoils() const { return hasCoolingCoil; }
    // The page exchange (pages/YearSimPage.cpp): the shared part, the hourly-file flag and path
    // and the hourly flags. Taking refuses values the page refuses, and takes nothing while a
    // run is registered.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;
    // The project-XML reader of "yearsim" below the project, and the clipboard maker.
    static void RegisterXmlReader(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);

    // Preparation, the quarter-hour step, day and month boundaries (YearSimulationStep.cpp)
    // Expert values, climate and energy supply, counters, the climate's year values, measures,
    // zones and solar panels prepared; false when the climate has no location to run on.
    bool Init() override;
    // The first call prepares; every further one advances one quarter hour, and the step that
    // reaches 100 % writes the result file and those that follow it. Then the common end of
    // CSimPage.
    int Step(int restore) override;
    // 1 in April to October.
    int IsDaylightSaving(int month) const override;

    // Result file (YearSimulationOutput.cpp)
    // One zone: its section alone; several: "Alle soner" first, then one section per zone.
    void WriteOutput(CResultFile& file) override;

    // The whole building's report (YearSimulationReport.cpp, YearSimulationSolar.cpp), from the
    // summed zones, the building totals and the key figures, with the zone's item builders.
    // The page header, then each item whose result flag is set.
    void BuildBuildingResults(CResultList& items, const std::string& sectionName);
    std::unique_ptr<CTable> BuildEnergyBudgetTable() const;
    std::unique_ptr<CPieChart> BuildNetEnergyPie() const;
    std::unique_ptr<CPieChart> BuildHeatLossPie() const;
    std::unique_ptr<CBarChart> BuildMonthlyNetEnergyBars() const;
    std::unique_ptr<CBarChart> BuildMonthlyHeatBalanceBars() const;
    // The zones' extremes of each month, each with the name of the first zone that has it.
    std::unique_ptr<CTable> BuildAirTemperatureTable() const;
    std::unique_ptr<CTable> BuildOperativeTemperatureTable() const;
    std::unique_ptr<CGraph> BuildLoadDurationGraph() const;
    std::unique_ptr<CTable> BuildLoadCoverageTable() const;

    // Hourly text file (YearSimulationHourly.cpp)
    // With hourly export on, the hourly text file follows the result file, saved or not.
    void WriteFollowingFiles(bool resultSaved) override;
    // The result file, and the hourly text file with hourly export on.
    void GetRunOutputs(std::vector<CNamedFile>& outputs) const override;
    // Writes the file at the hourly text path (GetResultPath) and tells whether it was saved.
    void WriteHourlyTextFile();
    // The header, the building's part (two or more zones) and every zone's part.
    void WriteHourlyValues(CHourlyTextFile& file) const;
    // The column-title line of the building's part.
    std::string WriteHourlyHeader() const;
    // One row of the building's part: day 0–364, hour 0–23.
    std::string FormatHourlyRow(int day, int hour) const;

    // Archive layouts, clipboard text (YearSimulationStorage.cpp)
    // Stores the current layout, or version 5.012's while the document saves for it; loads every
    // older layout and brings its flags up to the current meaning.
    void Serialize(CArchive& ar) override;
    void WriteText(std::string& text) override;
    // Also takes the child-count line that follows the run's own part.
    bool ReadText(std::string_view& text) override;

    // Project XML (YearSimulationXml.cpp)
    // Base attributes, the hourly flags when the hourly export is on, the result flags. The
    // paths are not written.
    std::unique_ptr<XmlElem> WriteXml() override;
    // The run is not part of the version-7 export.
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // Identity and flags; the paths keep their defaults: 1.
    int ReadXml(const XmlElem& element);

    // Building totals (YearSimulationTotals.cpp)
    // Net energy by post, floor area, extract-air heat-pump sums, then the key figures: of the
    // zones the run counts.
    void CollectBuildingTotals();
    // The solar-panel balance against the building's electricity need.
    void ComputeSolarPanelBalance();
    // The load-duration bounds and counts of the series whose presence flag is set.
    void ComputeLoadDurationClasses();
    // The heating power levels of 90 % … 10 % of the highest and the energy shares they cover.
    void ComputeLoadCoverage();
    // Room-heating plus heating-coil power of the building in hour 0–8759 [W].
    float GetBuildingHeatingPower(int hour) const;

    // IZoneRun and IYearClimateRun: one override serves both; the clock answers IYearClimateRun
    // from IZoneRun's.
    CRunClimateBlock& GetClimateBlock() override { return climateBlock; }
    int GetQuarterIndex() const override { return quarterHour; }
    int GetRunMonth() const override { return month; }
    RunKind GetRunKind() const override { return RunKind::Year; }
    int GetYearDay() const override { return yearDay; }
    CBuildingDayProfiles* GetBuildingDayProfiles() override { return &dayProfiles; }
    int WritesHourlyFile() const override { return hourlyExport; }
    int BalancesSolarPanels() const override { return otherItems.empty() ? 0 : 1; }

    // IYearClimateRun
    float GetClockHour() const override { return clockHour; }
    void SetYearExtremes(float januaryMinTemp, float julyMaxTemp, float julyMaxHumidityRatio) override;
    bool IsPassiveHouseRun() const override { return false; }

    // IYearReportRun (YearSimulationOutput.cpp; the solar items in YearSimulationSolar.cpp)
    int GetReportOption(int index) const override;
    const std::string& GetRunName() const override { return GetNameText(); }
    CHeaderSource GetHeaderSource() const override;
    const CClimate* GetClimate() const override { return climate; }
    std::span<CInputPage* const> GetSolarPanels() const override { return otherItems; }
    void BuildKeyFigureTables(CResultList& results) override;
    const CTemperatureHistogram& GetOutdoorTemperatureClasses() const override { return temperatureClasses; }
    int GetHourlyFlag(int index) const override;
    std::unique_ptr<CBarChart> BuildMonthlyBarChart() override;
    std::unique_ptr<CTable> BuildSolarPanelTable() override;
    const CBuildingTotals& GetBuildingTotals() const override { return totals; }

protected:
    // YearSimulation.cpp: a run built on the year run, with its own type code.
    CYearSimulation(IElementDocument* document, CInputPage* parent, int type);
    // YearSimulationStep.cpp
    // The flag with which measures, zones and solar panels prepare: 1 takes the building
    // category's standard schedules and loads. The year run takes the zones' own inputs: 0.
    virtual int GetStandardFlag() const;
    // The outdoor-temperature classes and the VAV air-flow statistics of the year report; runs
    // with reports of their own step without them.
    virtual bool KeepsYearStatistics() const;
    // The clock, the counters and the percentage back to the year's first quarter hour.
    void ResetClock();
    // The run's zones that it counts (CountsZone), in run order.
    std::vector<CZone*> GetCountedZones() const;
    // Measures, zones and solar panels prepare for the run; the presence flags follow the zones.
    void PrepareElements(int normative);
    // One quarter hour: climate, zones, panels, outdoor class, clock and percentage.
    void StepQuarterHour();
    // The passes over the zones, at most kMaxPasses.
    void StepZones();
    // The quarter hour counted; at the end of a day the zones accumulate it and the next day
    // (and month) begins.
    void AdvanceClock();
    void StartNextDay();
    // The presence flags from the prepared zones.
    void TakePresenceFlags();
    // YearSimulationHourly.cpp: hourly series `series` (HourlySeries) summed over the zones in
    // hour 0–8759.
    float SumZoneSeries(int series, int hourOfYear) const;
    // YearSimulationStorage.cpp: the layouts after the base part and the result flags.
    void LoadLayout(CArchive& ar);

    // Stored fields
    int hourlyExport = 0;                  // 1: the hourly text file follows the result file
    std::string hourlyTextPath;            // of the hourly text file
    std::vector<std::uint8_t> hourlyFlags; // 14 columns of the hourly text file

    // Run state
    CTemperatureHistogram temperatureClasses{}; // outdoor hours per class of 1 K [h]
    int yearDay = 0;                            // 0–364
    float clockHour = 0;                        // 0, 0.25 … 23.75 [h]
    float januaryMinTemp = 0;                   // set by the climate at initialisation [°C]
    float julyMaxTemp = 0;                      // [°C]
    float julyMaxHumidityRatio = 0;             // [g/kg]
    int hasCoolingCoil = 0;                     // presence flags of the run's zones
    int hasCooling = 0;
    int hasHeatingCoil = 0;
    int hasHeating = 0;
    CBuildingDayProfiles dayProfiles; // the zones' powers of the current day [W]
    CBuildingTotals totals;           // after the last step
};
