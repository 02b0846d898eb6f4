// simulation/DesignDaySim.h: what the design winter-day and summer-day runs share: their common
// settings, the zone-by-zone stepping of one repeated day, the result file and the building charts.
#pragma once

#include "model/ReportRun.h"
#include "platform/Time.h"
#include "reference/ClimateRun.h"
#include "simulation/SimPage.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CArchive;
class CDesignDaySimPage;
class CGraph;
class CTable;
class CTextLineReader;
class CXmlReadContext;
struct CDayExtreme;
struct CZoneRunSums;
class XmlElem;

// A design day at some quarter hour: its value and time of day [h].
struct CDesignPeak {
    float value = 0;
    float hour = 0;
};

// The building's extreme of a zone curve: value, time of day [h] and the zone that has it.
struct CZoneExtreme {
    float value = 0;
    float hour = 0;
    std::string zoneName;
};

// The rows of a design-value table: label, value and the time of day it occurs [h].
struct CDesignRows {
    std::vector<std::string> labels;
    std::vector<std::string> cells;
    void Add(std::string label, std::string value, float hour);
};

// The rows of a settings table: label and value.
struct CSettingsRows {
    std::vector<std::string> labels;
    std::vector<std::string> values;
    void Add(std::string_view label, std::string value) {
        labels.emplace_back(label);
        values.push_back(std::move(value));
    }
};

// The base of CWinterSim and CSummerSim. A run simulates one design day, repeated for a number of
// identical days; one Step call steps one zone, so a quarter hour of n zones takes n calls, and
// zones joined by zone connections repeat a quarter hour up to kMaxPasses times. The climate is
// filled once by Init and never stepped. The report shows the last simulated day.
//
// Sources: DesignDaySim.cpp (settings, the answers elements ask), DesignDaySimStep.cpp
// (preparation and stepping), DesignDaySimOutput.cpp (result file, peaks and power texts),
// DesignDaySimBuilding.cpp (the section "Alle soner"),
// DesignDaySimGraphs.cpp (the building's heat-gain and supply-air charts), DesignDaySimSettings.cpp
// (the settings table's shared rows), DesignDaySimStorage.cpp
// and DesignDaySimXml.cpp (what both runs store alike), pages/DesignDaySimPage.cpp (what both
// pages show alike).
class CDesignDaySim : public CSimPage, public IDesignDayRun, public IDesignDayReportRun {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kMaxPasses = 30; // repetitions of one quarter hour for connected zones
    static constexpr int kMaxDays = 30;   // identical days of one run
    static constexpr int kLastDayOfYear = 364;

    // Settings (DesignDaySim.cpp)
    int GetDayOfYear() const { return dayOfYear; }
    void SetDayOfYear(int value) { dayOfYear = value; }
    void SetNumberOfDays(int value) { numberOfDays = value; }
    void SetDayType(int value) { dayType = value; }
    void SetClimateType(int value) { climateType = value; }
    void SetTransmissivity(float value) { transmissivity = value; }
    void SetWaterContent(float value) { waterContent = value; }
    void SetOutdoorCO2(float value) { outdoorCO2 = value; }
    void SetGroundReflection(float value) { groundReflection = value; }
    void SetWindSpeed(float value) { windSpeed = value; }
    void SetClothing(float value) { clothing = value; }
    void SetMetabolism(float value) { metabolism = value; }
    int GetNoPowerLimit() const { return noPowerLimit; }
    void SetNoPowerLimit(int on) { noPowerLimit = on != 0 ? 1 : 0; }
    CTime GetMaxTemperatureTime() const { return maxTemperatureTime; }
    // Only hour and minute are kept; hour 24 is midnight.
    void SetMaxTemperatureTime(int hour, int minute);
    // Hour + minute / 60 of the time of the day's highest outdoor temperature [h].
    float GetMaxTemperatureHour() const;
    // No checks of their own: 0.
    int Validate(CErrorList& errors, int mode) override;
    std::unique_ptr<XmlElem> WriteXmlV7() override;

    // Preparation and stepping (DesignDaySimStep.cpp)
    // Month, expert values, climate, measures, solar panels, zones, counters; false when the
    // climate has no location to run on.
    bool Init() override;
    // The first call prepares; each further one steps one zone, and the call that completes
    // the last quarter hour writes the result file. Then the common end of CSimPage.
    int Step(int restore) override;
    CZone* GetCurrentZone() const { return currentZone; }
    int HasZoneConnection() const { return designDayFlag; }

    // Result file (DesignDaySimOutput.cpp)
    // One zone: its section alone; several: every zone's list first, then "Alle soner".
    void WriteOutput(CResultFile& file) override;
    // The section "Alle soner".
    // The section "Alle soner": the page header, then each item whose result flag is set
    // (DesignDaySimBuilding.cpp).
    void BuildBuildingResults(CResultList& items, const std::string& sectionName);

    // The building's charts (DesignDaySimGraphs.cpp) against the report's time axis: 0, 0.25 … 24 h,
    // each the one before plus a quarter hour (DesignDaySimOutput.cpp).
    static std::array<float, 97> MakeDesignDayTimes();
    std::unique_ptr<CGraph> BuildHeatGainGraph(std::span<const float, 97> times) const;
    std::unique_ptr<CGraph> BuildAirflowGraph(std::span<const float, 97> times) const;

    // IZoneRun, IDesignDayRun and IDesignDayReportRun: one override serves them all; the clock
    // answers the other two from IZoneRun's.
    CRunClimateBlock& GetClimateBlock() override { return climateBlock; }
    int GetQuarterIndex() const override { return quarterHour; }
    int GetRunMonth() const override { return month; }
    int GetDayType() const override { return dayType; }
    float GetMetabolism() const override { return metabolism; }
    float GetClothing() const override { return clothing; }
    int IsPowerLimited() const override { return noPowerLimit == 0 ? 1 : 0; }

    // IDesignDayRun (DesignDaySim.cpp)
    int GetDesignDayNumber() const override { return dayOfYear + 1; }
    int GetClimateType() const override { return climateType; }
    float GetTransmissivity() const override { return transmissivity; }
    float GetWaterExtAir() const override { return waterContent; }
    float GetGroundReflection() const override { return groundReflection; }
    float GetWind() const override { return windSpeed; }
    float GetCO2() const override { return outdoorCO2; }

    // IDesignDayReportRun (DesignDaySimOutput.cpp)
    int GetReportOption(int index) const override;
    const std::string& GetRunName() const override { return GetNameText(); }
    CHeaderSource GetHeaderSource() const override;
    const CClimate* GetClimate() const override { return climate; }
    std::span<CInputPage* const> GetSolarPanels() const override { return otherItems; }
    void BuildKeyFigureTables(CResultList& results) override;
    std::unique_ptr<CGraph> BuildMonthlyTables(std::span<const float, 97> timeAxis) override;
    const IDesignDayRun& GetDesignDay() const override { return *this; }

protected:
    // The page exchange both runs share (pages/DesignDaySimPage.cpp): the run pages' part, the
    // settings both pages show and the project's zones, into the page and back. The month is
    // no page value and stays. Taking gives true when something changed.
    void FillDesignDayPage(CDesignDaySimPage& page) const;
    bool TakeFromDesignDayPage(const CDesignDaySimPage& page);
    // `month` is the base's month of a new run.
    CDesignDaySim(IElementDocument* document, CInputPage* parent, int type, int flagCount, int month);

    // What differs between winter and summer in preparation, stepping and report.
    virtual bool InitClimate(CClimate& climateElement) = 0;
    virtual void InitElement(CInputPage& element) = 0;
    virtual void StepElement(CInputPage& element) = 0;
    // The run's presence flags, cleared and then taken from each prepared zone.
    virtual void ClearPresenceFlags() = 0;
    virtual void TakePresenceFlags(const CZone& zone) = 0;
    virtual void AddZoneResults(CZone& zone, CResultList& items, int wholeBuilding) = 0;
    // The building section's differences: its page header's report kind, the result flags of
    // the key figures and of the input tables, the zones' key tables, the climate's input table
    // and the panels whose input tables it shows.
    struct CBuildingReport {
        int reportKind = 0;
        int keyFiguresFlag = 0;
        int inputTablesFlag = 0;
    };
    virtual CBuildingReport GetBuildingReport() const = 0;
    virtual std::unique_ptr<CTable> MakeZoneKeyTable(const CZone& zone) const = 0;
    virtual std::unique_ptr<CTable> MakeClimateInputTable() const = 0;
    virtual std::span<CInputPage* const> GetInputTablePanels() const = 0;

    // DesignDaySimStep.cpp
    // The month whose cumulative day count first exceeds the day of year; unchanged when none.
    void SetMonthFromDayOfYear();
    void PrepareElements();
    void StepNextZone();
    // The passes over connected zones when the quarter hour's last zone has stepped.
    void RepeatQuarterHourIfMoving();

    // DesignDaySimOutput.cpp
    // The building's highest sum over the zones of `power` at quarter hour i; the earliest of
    // equal sums wins, and a day without positive power gives 0 W at 00:00.
    CDesignPeak HighestSimultaneous(float (*power)(const CZone& zone, int quarter)) const;
    float TotalFloorArea() const;
    // The sum of the zones' installed power of one kind [W].
    float SumInstalled(float CZoneRunSums::*installed) const;
    // The zones' lowest (from 1000) or highest (from -1000) day extreme; a later zone wins only
    // when strictly beyond.
    CZoneExtreme LowestOfZones(CDayExtreme (CZone::*extreme)() const) const;
    CZoneExtreme HighestOfZones(CDayExtreme (CZone::*extreme)() const) const;

    // "%.0f W / %.1f W/m²", from 10 000 W "%.1f kW / ...", with a decimal comma.
    std::string FormatPowerText(float power) const;
    // A design-value table of `labels` and their cells (value, time).
    std::unique_ptr<CTable> MakeDesignTable(const CDesignRows& rows) const;
    // The settings table's rows both runs show alike (DesignDaySimSettings.cpp): date, days, day
    // type and the power option; clothing and activity; the own climate's head and tail around
    // each run's temperatures.
    void AddDateRows(CSettingsRows& rows) const;
    void AddOccupantRows(CSettingsRows& rows) const;
    void AddOwnClimateHead(CSettingsRows& rows) const;
    void AddOwnClimateTail(CSettingsRows& rows) const;
    std::unique_ptr<CTable> MakeSettingsTable(std::string_view title, const CSettingsRows& rows) const;
    // The project's, climate's, panels' and expert values' input tables after the settings.
    void AppendBuildingInputTables(CResultList& items, std::unique_ptr<CTable> climateTable,
                                   std::span<CInputPage* const> panels) const;
    // The page header of "Alle soner".
    std::unique_ptr<CHeader> MakeBuildingHeader(int reportKind, const std::string& sectionName) const;

    // DesignDaySimStorage.cpp
    // Values from the archive or clipboard made safe to run: the numbers of days 1–30, the day of
    // year 0–364, choices and options 0 or 1.
    void ClampLoadedValues();
    static int ClampFlag(int value) { return value != 0 ? 1 : 0; }
    // A stored float; a value that is no number ends the load as a malformed archive.
    static float ReadFiniteFloat(CArchive& ar);
    // The four ints both layouts start with: day of year, month, number of days, day type.
    void SerializeDayHead(CArchive& ar);
    // Clipboard lines: "%d" or "%.2f" per value; the reading takes one value per line.
    static void AppendLines(std::string& text, std::initializer_list<int> values);
    static void AppendLines(std::string& text, std::initializer_list<float> values);
    static void ReadLines(CTextLineReader& reader, std::span<int> values);
    static void ReadLines(CTextLineReader& reader, std::span<float> values);
    // The marker that tells the newer layouts from the older ones.
    static constexpr float kLayoutMarker = 1000.0f;
    // The time of maximum read from two lines (hour, minute), clamped to 0–24 and 0–59.
    void TakeTextTime(int hour, int minute);
    // XML (DesignDaySimXml.cpp): the groups of attributes both runs read and write alike, in the
    // order each run gives them. A reader gives false when a value was refused (its message shown).
    bool ReadXmlStart(const CXmlReadContext& context, const XmlElem& element);
    // True for the status of a value the readers refused.
    static bool Refused(int status);
    void WriteXmlDayHead(XmlElem& element) const;
    bool ReadXmlDayHead(const CXmlReadContext& context, const XmlElem& element);
    void WriteXmlClimateHead(XmlElem& element) const;
    bool ReadXmlClimateHead(const CXmlReadContext& context, const XmlElem& element);
    void WriteXmlClimateTail(XmlElem& element) const;
    bool ReadXmlClimateTail(const CXmlReadContext& context, const XmlElem& element);
    void WriteXmlResultFlags(XmlElem& element, std::span<const std::string_view> names) const;
    void ReadXmlResultFlags(const XmlElem& element, std::span<const std::string_view> names);

    // Stored fields (their order in each run's archive layout is that run's)
    int dayOfYear = 0;          // 0 = 1 January … 364 = 31 December
    int dayType = 0;            // 0 operating day, 1 weekend or holiday
    float transmissivity = 0;   // of the atmosphere [-]
    float waterContent = 0;     // of the outdoor air [g/kg]
    float outdoorCO2 = 380.0f;  // [ppm]
    float groundReflection = 0; // [-]
    float windSpeed = 0;        // [m/s]
    int climateType = 0;        // 0 the location's design day, 1 this run's values
    CTime maxTemperatureTime;   // only hour and minute are used
    int noPowerLimit = 0;       // 1: heating or cooling beyond their installed capacities
    float clothing = 1.0f;      // [clo]
    float metabolism = 1.0f;    // [met]

    // Run state
    std::size_t zonePosition = 0; // index of the next zone in the zone list
    CZone* currentZone = nullptr; // the zone stepped last
};
