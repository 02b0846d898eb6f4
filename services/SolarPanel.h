// services/SolarPanel.h: a photovoltaic installation of the project and its production over a run.
#pragma once

#include "model/Calendar.h"
#include "model/InputPage.h"
#include "model/MeasureSwap.h"
#include "model/ReportElements.h"
#include "platform/Time.h"

#include <array>
#include <memory>
#include <string>

class CElementMakers;
class CElementXmlReaders;
class CTextLineReader;
class CXmlReadContext;

// The horizon seen from the panel in eight sectors of 45°, from north over east: 0 N-NØ, 1 NØ-Ø,
// 2 Ø-SØ, 3 SØ-S, 4 S-SV, 5 SV-V, 6 V-NV, 7 NV-N.
inline constexpr int kPanelHorizonSectors = 8;
using CPanelHorizon = std::array<float, kPanelHorizonSectors>; // elevation [degrees]

// Everything a solar panel stores, in the order of its fields.
struct CSolarPanelValues {
    float area = 20.0f;           // effective panel area [m²]
    float efficiency = 0.18f;     // nominal [-]
    float direction = 180.0f;     // faced: 0 north, 90 east, 180 south, 270 west [degrees]
    float inverterFactor = 0.95f; // [-]
    float panelFactor = 0.89f;    // [-]
    float tilt = 36.0f;           // from the horizontal [degrees]
    CPanelHorizon horizon{5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f};
    int snowCover = 1;                                        // 1: no production in the snow-cover period
    CTime snowStart = CTime::FromLocal(2012, 12, 1, 0, 0, 0); // only month and day count
    CTime snowStop = CTime::FromLocal(2013, 3, 1, 0, 0, 0);
    int exporting = 1;         // 1: surplus goes to the grid
    float exportPrice = 0.45f; // [kr/kWh]

    bool operator==(const CSolarPanelValues&) const = default;
};

// What the panel computes once per run from its orientation and horizon.
struct CPanelGeometry {
    float azimuth = 0;      // from south, positive toward east [rad]
    float tilt = 0;         // [rad]
    float skyView = 0;      // cos²(tilt / 2) [-]
    float horizonShare = 0; // of the visible sky band hidden by the horizon, mean of the sectors [-]
    float skyShare = 0;     // of the sky band not hidden by the panel's own plane, likewise [-]
};

// A solar panel (type code 27), a child of the project without children of its own: an
// effective area facing a direction at a tilt, with efficiency, panel and inverter factors, a
// horizon of eight sectors, a period of snow cover and the export of surplus electricity. Every
// run steps it beside the zones; a year run sums its production into the hours of the year, which
// the run balances against the building's electricity need.
//
// Owns its values, the values it keeps while a measure's copy stands in for them, and its run
// state (a fixed array of the year's hours, so a step never allocates). Points to nothing beyond
// the element base's links.
//
// Sources: SolarPanel.cpp (construction, validation, copies, measures, queries), SolarPanelRun.cpp
// (geometry, irradiance and production), SolarPanelStorage.cpp (project document, project XML and
// the version-7 export), SolarPanelText.cpp (clipboard text), SolarPanelReport.cpp (input table).
class CSolarPanel : public CInputPage, public ISolarPanelReport {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction, validation, copies, measures, queries (SolarPanel.cpp)
    // Dynamic creation: no document, no parent.
    CSolarPanel();
    // The parent is only recorded; the creator hands the element to it.
    CSolarPanel(IElementDocument* document, CInputPage* parent);
    // A new panel below `parent`, after the child whose subtree holds `afterId` (-1: at the end).
    static CSolarPanel& Create(IElementDocument* document, CInputPage& parent, int afterId);
    const CSolarPanelValues& GetValues() const { return values; }
    void SetValues(const CSolarPanelValues& newValues) { values = newValues; }
    int Validate(CErrorList& errors, int mode) override;
    // Null when the copy would have no parent to own it.
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;
    // Keeps every stored input and takes those of `copy`, a solar panel; a second application
    // before the undo keeps the element's own inputs.
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;
    int IsExporting() const { return values.exporting; }
    float GetExportPrice() const { return values.exportPrice; } // [kr/kWh]
    // The production of month 0–11 of the last year run; 0 for another month [kWh].
    float GetProduction(int month) const;
    // Hour 0–8759 of the last year run; 0 for another hour [kWh].
    float GetHourlyProduction(int hourOfYear) const override;
    // Each quarter hour of the current day [W].
    const std::array<float, kSlotsPerDay>& GetQuarterProduction() const { return quarterProduction; }

    // Geometry, irradiance and production (SolarPanelRun.cpp)
    void ComputeGeometry();
    const CPanelGeometry& GetGeometry() const { return geometry; }
    // 1 when the run's day lies in the snow-cover period, both dates included.
    int IsInSnowPeriod(const IZoneRun& run) const;
    // On the panel's plane in the run's quarter hour [W/m²].
    float GetIrradiance(IZoneRun& run) const;
    // 1 when the sun stands at or below the horizon of its sector.
    int IsSunBehindHorizon(IZoneRun& run) const;
    void ComputeStepProduction(IZoneRun& run);
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    void StepSummer(IZoneRun& run) override;
    void StepWinter(IZoneRun& run) override;
    void StepYear(IZoneRun& run) override;

    // Project document, project XML, version-7 export (SolarPanelStorage.cpp)
    void Serialize(CArchive& ar) override;
    std::unique_ptr<XmlElem> WriteXml() override;
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // 1 read, 0 after a refused value (the message shown; the values read before it stay).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    // "solarpanel" below the project and below measures.
    static void RegisterXmlReaders(CElementXmlReaders& readers);

    // Clipboard text (SolarPanelText.cpp)
    void WriteText(std::string& text) override;
    // False, and the values unchanged, unless the whole part reads with valid snow dates.
    bool ReadText(std::string_view& text) override;
    static void RegisterMaker(CElementMakers& makers);

    // Input table (SolarPanelReport.cpp)
    std::unique_ptr<CTable> CreateInputTable() override;

    // Page exchange (pages/SolarPanelPage.cpp)
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

private:
    // SolarPanel.cpp
    void CopyInputsTo(CSolarPanel& copy) const;
    // SolarPanelText.cpp
    static bool ReadTextValues(CTextLineReader& lines, CSolarPanelValues& read);

    // Stored fields
    CSolarPanelValues values;
    // Kept while a measure's copy is applied
    CMeasureSwap<CSolarPanelValues> measure;

    // Run state
    CPanelGeometry geometry;
    std::array<float, kSlotsPerDay> quarterProduction{}; // [W]
    std::array<float, kHoursPerYear> hourlyProduction{}; // hour 0 = 00:00–01:00 on 1 January [kWh]
};
