// envelope/Roof.h: a roof (one slope) of a zone, with the skylights in it.
#pragma once

#include "envelope/ConstrPage.h"
#include "model/GbXmlChildren.h"
#include "model/IfcChildren.h"
#include "envelope/SkyGrid.h"
#include "envelope/SurfaceIrradiance.h"
#include "model/MeasureSwap.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

class CElementMakers;
class CElementXmlReaders;
struct CGbXmlUnits;
struct CRunClimateBlock;
class CXmlReadContext;

// A roof of a zone (type code 4): a construction from the roof list with a ceiling layer, the
// compass direction it slopes down towards, its tilt, and the sky above it as a northern and a
// southern horizon grid. A pitched roof is entered as one roof per slope. Its children are
// skylights (windows), whose area it takes off its own.
//
// In a run it gives the zone its heat capacity, its conductance to the outdoor air and its
// ceiling surface; at the start it finds the sky cells above its plane, and every quarter hour it
// computes the irradiance on its outer plane (kept for its skylights and, when solar-exposed,
// partly passed through to the zone, less the sky loss on design days); then it hands every run
// call on to its skylights.
//
// Owns: its children (through the element base). Points to (not owned): its database items
// (through the construction base).
//
// Sources: Roof.cpp (construction, copies, areas, validation, global change, measures),
// RoofSolar.cpp (run), RoofStorage.cpp (archive, XML, clipboard text, readers and maker),
// RoofReports.cpp (input report, key figures, certificate figures, heat-loss sums), RoofGbXml.cpp
// (gbXML import), pages/RoofPage.cpp (page exchange).
class CRoof : public CConstrPage, public IIrradiatedSurface, public IGbXmlSurface, public IIfcConstruction,
              public IIfcOpeningHost {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction, copies, areas, validation, global change, measures (Roof.cpp)
    // Dynamic creation: no document, no parent, no items; the archive fills the rest.
    CRoof();
    // A new roof with the defaults, only recorded as the parent's (Create makes it a child).
    CRoof(IElementDocument* document, CInputPage* parent);
    // A new roof put after the child of `parent` whose subtree holds `afterId` (-1: at the end).
    static CRoof& Create(IElementDocument* document, CInputPage& parent, int afterId);
    // The same at the end, with `name`, `area` [m²], `direction` and `tilt` [degrees] (text import).
    static CRoof& Create(IElementDocument* document, CInputPage& parent, std::string name, float area,
                         float direction, float tilt);
    // The copy holds the skylights in the reverse order. Null when it would have no parent.
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;

    float GetDirection() const { return direction; } // the way the roof slopes down [degrees]
    void SetDirection(float degrees) { direction = degrees; }
    float GetInclination() const { return inclination; } // from the horizontal [degrees]
    void SetInclination(float degrees) { inclination = degrees; }
    const CSkyGrid& GetSky() const { return sky; }
    CSkyGrid& GetSky() { return sky; }
    float GetNetArea() const override;
    float GetTotalHeatCapacity() const override;
    float GetUA() const override;

    int Validate(CErrorList& errors, int mode) override;
    // Kind 1 (constructions) selector 1 (roofs): the construction item or the typed U-value; then
    // the skylights' answers.
    int CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                   float newValue, float oldValue2, float newValue2) override;
    int ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                     float newValue, float oldValue2, float newValue2) override;
    // The construction's inputs, the direction, the tilt and both grids.
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

    // Run (RoofSolar.cpp)
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    void StartMonth(IZoneRun& run) override;
    void StepSummer(IZoneRun& run) override;
    void StepWinter(IZoneRun& run) override;
    void StepYear(IZoneRun& run) override;
    // The sky cells above the plane and the tilt's shares of sky and ground, at every run start.
    void EvaluateSkyGrid();
    // The irradiance on the outer plane in the current quarter hour of a design day and of a year
    // run [W/m²]; both keep their parts for the skylights.
    float GetIrradiance(IZoneRun& run);
    float GetIrradianceYear(IZoneRun& run);
    const CSurfaceIrradiance& GetSurfaceIrradiance() const override { return irradiance; }
    float GetObstructedShare() const { return obstructedShare; } // of the cells above the plane [-]
    float GetVisibleShare() const { return visibleShare; }       // cells above the plane ÷ 400 [-]
    float GetTiltFactor() const { return tiltFactor; }           // share of the sky the plane sees [-]
    float GetSolarFactor() const { return solarFactor; }         // [W per W/m²]
    float GetSkyFactor() const { return skyFactor; }             // [W]
    float GetSkyViewFactor() const { return skyViewFactor; }     // [-]

    // Page exchange (pages/RoofPage.cpp): the page shows a copy of the values and both horizons;
    // taking it back fails (0) when the page refuses its values.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    // Archive, XML, clipboard text (RoofStorage.cpp)
    void Serialize(CArchive& ar) override;
    void LoadLegacy(CArchive& ar);
    // Fills this roof, just made below its parent, and its skylights: 1 read, 0 refused (the
    // message shown).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;
    // "roof" below zones and measures.
    static void RegisterXmlReaders(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);
    // What the readers of files take [degrees].
    static constexpr CXmlRange kDirectionRange{0.0f, 360.0f};
    static constexpr CXmlRange kInclinationRange{0.0f, 90.0f};

    // gbXML import (RoofGbXml.cpp)
    // A "Roof": key, name, comment, construction reference, its direction, inclination and area,
    // and a window for each skylight opening. 1.
    int ImportGbXml(const XmlElem& surface, std::string_view surfaceType,
                    const CGbXmlSurfaceContext& context) override;
    // Direction and inclination (a tilt above 90° read as 180° less it) of a
    // "RectangularGeometry", else as the roof's `outline` faces; a note for each neither gives.
    void ImportGbXmlGeometry(const XmlElem& geometry, const CGbXmlUnits& units, const CGbXmlFacing& outline);

    // IFC import (RoofIfc.cpp): name and area of a roof or a roof slab, the tilt and the bearing
    // the model shows (else they are kept, for the importer to note); then a skylight for each
    // window in its openings, which its area counts in.
    bool ImportIfc(const IIfcElementView& element, float wallHeight) override;
    void ImportIfcOpenings(const IIfcElementView& element, float wallHeight, CIfcMissingValues& missing) override;

    // Reports (RoofReports.cpp)
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;
    void AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                       int standardValues) override;
    void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                               std::span<std::string> texts) override;
    void AddUA(std::span<float, 4> sums) override;

private:
    // Roof.cpp
    void CopyRoofTo(CRoof& copy) const;

    // RoofSolar.cpp
    // The start of every run on the net area, which it returns [m²]: storage, each skylight's
    // start by `initChild`, the surfaces into the zone and the sky cells. Nothing reaches a zone
    // without one.
    template <class InitChild> float InitRun(IZoneRun& run, InitChild initChild);
    void InitDesignDayFactors(float netArea);
    void StepDesignDay(IZoneRun& run, void (CInputPage::*childStep)(IZoneRun&));
    // The beam, sky and ground parts of a quarter hour with the sun above the horizon [W/m²].
    float SunlitIrradiance(const CRunClimateBlock& climate, std::size_t q);
    float ClearIrradiance();

    // RoofStorage.cpp
    void AddKindXmlAttributes(XmlElem& element) override;

    // Stored fields
    float direction = 180.0f;  // compass bearing the roof faces: 0 north, 90 east [degrees]
    float inclination = 36.0f; // tilt from the horizontal, 0 flat [degrees]
    CSkyGrid sky;              // the sky above the roof

    // Measure state
    struct CMeasureValues {
        float direction = 0;
        float inclination = 0;
        CSkyGrid sky;
    };
    CMeasureSwap<CMeasureValues> measure;

    // Run state
    float obstructedShare = 0;     // obstructed among the cells above the plane [-]
    float visibleShare = 0;        // cells above the plane ÷ 400 [-]
    float tiltFactor = 0;          // cos²(β/2) [-]
    float surfaceAzimuth = 0;      // ψ, 0 facing south, positive towards east [rad]
    float tiltAngle = 0;           // β [rad]
    CSurfaceIrradiance irradiance; // of the current quarter hour
    float solarFactor = 0;         // absorption × net area × U × 0.04 [W per W/m²]
    float skyFactor = 0;           // U × net area × 4.5 × 0.04 × 11 [W]
    float skyViewFactor = 0;       // (1 − obstructed share) × tilt factor [-]
};
