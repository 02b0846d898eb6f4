// envelope/Floor.h: a floor of a zone, on the ground, over outdoor air or against an unheated zone.
#pragma once

#include "envelope/ConstrPage.h"
#include "model/GbXmlChildren.h"
#include "model/IfcChildren.h"
#include "envelope/GroundHeat.h"
#include "envelope/GroundInputs.h"
#include "model/MeasureSwap.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

class CEdgeInsulation;
class CElementMakers;
class CElementXmlReaders;
class CUnheatedZone;
class CXmlReadContext;

// What lies below a floor.
namespace FloorType {
inline constexpr int kGround = 0;
inline constexpr int kOutdoorAir = 1;
inline constexpr int kUnheatedZone = 2;
} // namespace FloorType

// The insulation along a floor's exposed perimeter; its conductivity and thickness from the
// component database unless the user typed them.
struct CEdgeInsulationInputs {
    int present = 1;                 // 1: the floor has edge insulation
    int vertical = 1;                // 1 vertical, 0 horizontal
    float depth = 0.6f;              // depth of vertical, width of horizontal insulation D [m]
    float conductivity = 0.05f;      // typed λ_n [W/(mK)]
    float thickness = 5.0f;          // typed [cm]
    int own = 0;                     // 1: the typed values are in force
    CEdgeInsulation* item = nullptr; // link: component database, not owned
};

// The unheated zone below a floor: its heat-loss factor from the database or typed.
struct CUnheatedZoneInputs {
    float factor = 0.8f;           // typed heat-loss factor b [-]
    int own = 0;                   // 1: the typed factor is in force
    CUnheatedZone* item = nullptr; // link: component database, not owned
};

// A floor of a zone (type code 5): a floor-on-ground construction with a floor layer. On the
// ground it loses heat through the ground, with an optional edge insulation: at a run start and
// every month start a monthly loss of its zone when the zone is heated, else a conductance to
// the outdoor air. Over outdoor air it conducts to the outdoor air, against an unheated zone
// reduced by that zone's heat-loss factor. It does nothing in the quarter-hour steps.
//
// Points to (not owned): its five database items (two through the construction base), whose user
// lists it is on while it points to them (its own items also while a measure's are in force).
//
// Sources: Floor.cpp (construction, values in force, database links, copies, validation, global
// change, measures), FloorRun.cpp (run start, month start, ground coefficients),
// FloorStorage.cpp (archive, older programs' record, XML, clipboard text, reader and maker),
// FloorReports.cpp (input report, key figures, certificate figures, heat-loss sums), FloorGbXml.cpp
// (gbXML import).
class CFloor : public CConstrPage, public IGbXmlSurface, public IIfcConstruction {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // The inputs of the floor besides the construction base's, as copies and measures take them.
    struct CInputs {
        float perimeter = 5.0f;  // exposed perimeter P [m]
        float foundation = 0.3f; // thickness of the foundation walls w [m]
        int floorType = FloorType::kGround;
        CGroundInputs ground;
        CEdgeInsulationInputs edge;
        CUnheatedZoneInputs unheated;
    };

    // Construction, values in force, database links, copies, validation, measures (Floor.cpp)
    // Dynamic creation: no document, no parent, no items; the archive fills the rest.
    CFloor();
    // A new floor with the defaults and the first items of its lists, only recorded as the
    // parent's (Create makes it a child).
    CFloor(IElementDocument* document, CInputPage* parent);
    static CFloor& Create(IElementDocument* document, CInputPage& parent, int afterId);
    // The same at the end, named `name`, of `floorType` (FloorType), `area` [m²] and `perimeter`
    // [m], with the text import's typed values (text import).
    static CFloor& Create(IElementDocument* document, CInputPage& parent, std::string name, int floorType,
                          float area, float perimeter);
    ~CFloor() override;
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;

    // What the readers of files take for the perimeter [m].
    static constexpr CXmlRange kPerimeterRange{0.0f, 10000.0f};

    const CInputs& GetInputs() const { return inputs; }
    // Takes the record; for each item that differs the floor leaves the old item's user list and
    // joins the new one's. Out-of-range floor types and edge orientations are mended.
    void SetInputs(const CInputs& record);
    // In force: the typed value when it is the user's own, else the item's; 0 without item.
    float GetEdgeConductivity() const; // [W/(mK)]
    float GetEdgeThickness() const;    // [cm]
    float GetHeatLossFactor() const;   // of the unheated zone [-]
    std::string GetGroundConditionName() const;
    std::string GetEdgeInsulationName() const;
    std::string GetUnheatedZoneName() const;

    // A ground condition, edge insulation or unheated zone takes the place of its item, a layer
    // or construction the base's; the document is marked modified in every case.
    void SetDatabaseItem(CDatabaseItem* item) override;
    // The base's, the ground, the edge insulation and the unheated zone, and those a measure
    // keeps.
    void ListItemLinks(CItemLinks& links) override;

    // The base checks; a name; what the floor's kind needs for its heat loss.
    int Validate(CErrorList& errors, int mode) override;
    // Kind 1 (constructions) selector 2 (floor-on-ground constructions): the construction item
    // or the typed U-value.
    int CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                   float newValue, float oldValue2, float newValue2) override;
    int ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                     float newValue, float oldValue2, float newValue2) override;
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

    // Run, ground coefficients (FloorRun.cpp)
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    void StartMonth(IZoneRun& run) override;
    // The slab's inputs in force now.
    CSlabOnGround GetSlab() const;
    // H_g and H_pe of the current inputs [W/K].
    float GetGroundHeatLoss() const;
    float GetPeriodicCoefficient() const;
    // Of the last run start or month start of a heated zone [W/K].
    float GetKeptPeriodicCoefficient() const { return periodicCoefficient; }
    float GetKeptSteadyCoefficient() const { return steadyCoefficient; }
    // The transmission figure U × A with the values in force [W/K]: H_g on the ground.
    float GetUA() const override;

    // Page exchange (pages/FloorPage.cpp): the page shows a copy of the values; taking it back
    // fails (0) when the page refuses its values.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    // Archive, XML, clipboard text (FloorStorage.cpp)
    void Serialize(CArchive& ar) override;
    void LoadLegacy(CArchive& ar);
    std::unique_ptr<XmlElem> WriteXml() override;
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // Fills this floor, just made below its parent: 1 read, 0 refused (the message shown).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;
    // "floor" below zones and measures.
    static void RegisterXmlReaders(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);

    // gbXML import (FloorGbXml.cpp)
    // A "SlabOnGrade" (on the ground) or "RaisedFloor" (over outdoor air): key, name, comment,
    // construction reference, floor type, area and, on the ground, the perimeter: the length of
    // the edges of the slab's polygon that lie under the exterior walls of its zone, 0 where only
    // interior walls stand on them, and the whole polygon's where no wall does; a note for each
    // the file lacks and for each opening, which a floor does not take. The result of
    // ImportGbXmlWithOpenings.
    int ImportGbXml(const XmlElem& surface, std::string_view surfaceType,
                    const CGbXmlSurfaceContext& context) override;

    // IFC import (FloorIfc.cpp): name and area of a slab; a "FLOOR" slab lies over an unheated
    // zone, a "BASESLAB" on the ground.
    bool ImportIfc(const IIfcElementView& element, float wallHeight) override;

    // Reports (FloorReports.cpp)
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;
    void AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                       int standardValues) override;
    void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                               std::span<std::string> texts) override;
    void AddUA(std::span<float, 4> sums) override;

private:
    // Floor.cpp
    static void AddInputLinks(CInputs& record, CItemLinks& links);
    void CopyFloorTo(CFloor& copy) const;
    int ValidateGroundFloor(CErrorList& errors);

    // FloorRun.cpp
    void InitRun(IZoneRun& run);
    // A heated zone's monthly ground loss of the run's month; 0 elsewhere.
    void AddMonthlyLoss(IZoneRun& run);

    // FloorGbXml.cpp
    // The perimeter of a ground floor of `outline`, its slab's polygon, a note when the file
    // gives none that can be measured or no wall along its edges, and one for each exterior wall
    // of the room that cannot be placed.
    void ImportGbXmlPerimeter(const CGbXmlOutline& outline, const CGbXmlSurfaceContext& context);
    // Notes that the perimeter may miss each exterior wall of `room` that cannot be placed.
    void NoteUnplacedWalls(const CGbXmlRoom& room);

    // FloorStorage.cpp
    void AddFloorXmlAttributes(XmlElem& element, bool allAttributes);
    int ReadXmlValues(const XmlElem& element, CXmlReadContext& context);

    // Stored fields
    CInputs inputs;

    // Measure state
    CMeasureSwap<CInputs> measure;

    // Run state
    float periodicCoefficient = 0; // H_pe [W/K]
    float steadyCoefficient = 0;   // H_g [W/K]
};
