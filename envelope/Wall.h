// envelope/Wall.h: an exterior wall (facade) of a zone, with the doors and windows in it.
#pragma once

#include "envelope/ConstrPage.h"
#include "model/GbXmlChildren.h"
#include "model/IfcChildren.h"
#include "envelope/HorizonGrid.h"
#include "envelope/SurfaceIrradiance.h"
#include "model/MeasureSwap.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class CElementMakers;
class CElementXmlReaders;
struct CRunClimateBlock;
class CXmlReadContext;

// A facade of a zone (type code 3): a construction from the facade list with a wall layer, an
// orientation, the solar exposure of its outer surface and the horizon in front of it. Its
// children are the doors and windows in it, whose area it takes off its own.
//
// In a run it gives the zone its heat capacity, its conductance to the outdoor air and its inner
// surface, computes the irradiance on its outer plane every quarter hour (kept for its windows
// and, when solar-exposed, partly passed through to the zone), then hands every run call on to
// its doors and windows.
//
// Owns: its children (through the element base). Points to (not owned): its database items
// (through the construction base).
//
// Sources: Wall.cpp (construction, copies, areas, validation, global change, measures),
// WallSolar.cpp (run), WallStorage.cpp (archive, XML, clipboard text, readers and maker),
// WallReports.cpp (input report, key figures, certificate figures, heat-loss sums), WallGbXml.cpp
// (gbXML import), pages/WallPage.cpp (page exchange).
class CWall : public CConstrPage, public IIrradiatedSurface, public IGbXmlSurface, public IIfcConstruction,
              public IIfcOpeningHost {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction, copies, areas, validation, global change, measures (Wall.cpp)
    // Dynamic creation: no document, no parent, no items; the archive fills the rest.
    CWall();
    // A new wall with the defaults, only recorded as the parent's (Create makes it a child).
    CWall(IElementDocument* document, CInputPage* parent);
    // A new wall put after the child of `parent` whose subtree holds `afterId` (-1: at the end).
    static CWall& Create(IElementDocument* document, CInputPage& parent, int afterId);
    // The same at the end, with `name`, `area` [m²] and `direction` [degrees] (text import).
    static CWall& Create(IElementDocument* document, CInputPage& parent, std::string name, float area,
                         float direction);
    // The copy holds the children in the reverse order. Null when it would have no parent.
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;

    float GetDirection() const { return direction; } // compass bearing of the outward normal [degrees]
    void SetDirection(float degrees) { direction = degrees; }
    const CHorizonGrid& GetHorizon() const { return horizon; }
    CHorizonGrid& GetHorizon() { return horizon; }
    // The gross area less the openings; a measure's copy, which has no children, less those of
    // the wall it stands for.
    float GetNetArea() const override;
    float GetTotalHeatCapacity() const override;
    float GetUA() const override;

    int Validate(CErrorList& errors, int mode) override;
    // Kind 1 (constructions) selector 0 (walls): the construction item or the typed U-value; then
    // the children's answers.
    int CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                   float newValue, float oldValue2, float newValue2) override;
    int ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                     float newValue, float oldValue2, float newValue2) override;
    // The construction's inputs, the direction and the horizon.
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

    // Run (WallSolar.cpp)
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    void StartMonth(IZoneRun& run) override;
    void StepSummer(IZoneRun& run) override;
    void StepWinter(IZoneRun& run) override;
    void StepYear(IZoneRun& run) override;
    // The irradiance on the outer plane in the current quarter hour of a design day and of a year
    // run [W/m²]; both keep their parts for the windows.
    float GetIrradiance(IZoneRun& run);
    float GetIrradianceYear(IZoneRun& run);
    const CSurfaceIrradiance& GetSurfaceIrradiance() const override { return irradiance; }
    // The year run's sums of the step irradiance per month [W/m² summed] and their step counts.
    const std::array<float, 12>& GetMonthlyIrradiance() const { return monthlyIrradiance; }
    const std::array<int, 12>& GetMonthlySteps() const { return monthlySteps; }
    float GetSolarFactor() const { return solarFactor; }     // [W per W/m²]
    float GetSkyFactor() const { return skyFactor; }         // [W]
    float GetSkyViewFactor() const { return skyViewFactor; } // [-]

    // Page exchange (pages/WallPage.cpp): the page shows a copy of the values and the horizon;
    // taking it back fails (0) when the page refuses its values.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    // Archive, XML, clipboard text (WallStorage.cpp)
    void Serialize(CArchive& ar) override;
    void LoadLegacy(CArchive& ar);
    // Fills this wall, just made below its parent, and its doors and windows: 1 read, 0 refused
    // (the message shown).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;
    // "facade" below zones and measures.
    static void RegisterXmlReaders(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);
    static constexpr CXmlRange kDirectionRange{0.0f, 360.0f}; // what the readers of files take [degrees]

    // gbXML import (WallGbXml.cpp)
    // An "ExteriorWall": key, name, comment, construction reference, its direction (its
    // rectangle's azimuth, else the bearing its outline faces) and area, and a window or door for
    // each window or door opening.
    int ImportGbXml(const XmlElem& surface, std::string_view surfaceType,
                    const CGbXmlSurfaceContext& context) override;

    // IFC import (WallIfc.cpp)
    // Name, area and the bearing the model shows (else the direction is kept, for the importer
    // to note); then a window or door for each filled opening, which its area counts in.
    bool ImportIfc(const IIfcElementView& element, float wallHeight) override;
    void ImportIfcOpenings(const IIfcElementView& element, float wallHeight, CIfcMissingValues& missing) override;

    // Reports (WallReports.cpp)
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;
    void AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                       int standardValues) override;
    void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                               std::span<std::string> texts) override;
    void AddUA(std::span<float, 4> sums) override;

private:
    // Wall.cpp
    void CopyWallTo(CWall& copy) const;

    // WallSolar.cpp
    void InitDesignDayCoefficients(IZoneRun& run);
    // The start of every run: heat capacity and storing area, returns the inner conductance.
    float InitStorage(CZone& zone, float netArea);
    // The inner conductance and the inner surface into the zone, the net area into its facade
    // area, and the share of the horizon that is obstructed.
    void AddSurface(CZone& zone, IZoneRun& run, float netArea, float conductance);
    // Where the sun stands for the wall in quarter hour `q`: in front of it, and its horizon cell obstructed.
    struct CSunPosition {
        bool inFront = false;
        bool obstructed = false;
    };
    CSunPosition LocateSun(const CRunClimateBlock& climate, std::size_t q);
    void StepDesignDay(IZoneRun& run, void (CInputPage::*childStep)(IZoneRun&));

    // WallStorage.cpp
    void AddKindXmlAttributes(XmlElem& element) override;

    // Stored fields
    float direction = 90.0f; // compass bearing of the outward normal: 0 north, 90 east [degrees]
    CHorizonGrid horizon;    // the sky in front of the wall

    // Measure state
    struct CMeasureValues {
        float direction = 0;
        CHorizonGrid horizon;
    };
    CMeasureSwap<CMeasureValues> measure;

    // Run state
    float obstructedShare = 0;                 // of the horizon cells [-]
    CSurfaceIrradiance irradiance;             // of the current quarter hour
    std::array<float, 12> monthlyIrradiance{}; // year run [W/m² summed over steps]
    std::array<int, 12> monthlySteps{};        // year run
    float solarFactor = 0;                     // U × absorption × net area × 0.04 [W per W/m²]
    float skyFactor = 0;                       // U × net area × 4.5 × 0.04 × 11 [W]
    float skyViewFactor = 0;                   // (1 − obstructed share) × 0.5 [-]
};
