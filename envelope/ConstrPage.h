// envelope/ConstrPage.h: the base of a zone's construction elements: area, construction and heat-storing
// layer.
#pragma once

#include "model/ChildIteration.h"
#include "model/InputPage.h"
#include "model/MeasureSwap.h"
#include "model/XmlRange.h"
#include "model/ZoneChildren.h"
#include "model/ZoneRunState.h"
#include "reference/DatabaseLists.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

class CAccLayer;
class CAppContext;
class CArchive;
class CConstruction;
struct CGbXmlFacing;
struct CGbXmlOutline;
struct CGbXmlSurfaceContext;
struct CGbXmlUnits;
class CIfcMissingValues;
class IIfcElementView;
struct CInputRows;
class CItemNotes;
class CTextLineReader;
class CXmlReadContext;
class CZone;
class XmlElem;

// The construction and heat-storing layer of a construction element as the list-editing dialog
// exchanges them: each either a component-database item or the user's own value.
struct CConstructionData {
    float uValue = 0.15f;                  // typed U-value [W/(m²K)]
    int ownConstruction = 0;               // 1: uValue is in force, not the item's
    CConstruction* construction = nullptr; // link: component database, not owned
    float heatCapacity = 10.0f;            // typed heat capacity of the layer [Wh/(m²K)]
    int ownLayer = 0;                      // 1: heatCapacity is in force, not the item's
    CAccLayer* layer = nullptr;            // link: component database, not owned

    bool operator==(const CConstructionData&) const = default;
};

// Reads the layer and construction records the older programs embedded, one after the other: their
// heat capacity and U-value become the typed values unless those were the user's own, and the
// typed values are in force after it.
void TakeLegacyItems(CArchive& ar, CConstructionData& data);

// In force: the typed value when it is the user's own, else the item's; 0 without item.
float UValueInForce(const CConstructionData& data);       // [W/(m²K)]
float HeatCapacityInForce(const CConstructionData& data); // per area [Wh/(m²K)]

// What every construction element of a zone has (walls, roofs, floors, cellars, partitions, zone
// connections): a gross area, a construction with its U-value and an inner heat-storing layer with
// its heat capacity, each from the component database or typed by the user, the solar exposure of
// its outer surface, and a quarter-hour value per step of the current day (walls and roofs keep
// their outer irradiance there). At a run start it gives the zone its heat capacity and storing
// area and computes its inner conductance; what a kind adds to the zone beyond that is its own.
//
// For the kinds built on it: the constructor takes the element type, the layer kind (0 wall,
// 1 ceiling, 2 floor) and the construction type (0-6), whose database lists give the default
// items; the kinds call the base first in Serialize, WriteXml, ReadXml, WriteText, ReadText,
// ApplyMeasure, UndoMeasure and Validate, and read their older programs' records through
// LoadLegacy. AddStorage, InnerResistance and GetAccLayerConductance are the steps of a run start;
// CountConstruction and ReplaceConstruction the global change of the construction.
//
// Points to (not owned): its two database items, whose user lists it is on while it points to
// them (its own items also while a measure's are in force).
//
// Sources: ConstrPage.cpp (construction, inputs, values in force, database links, copies, areas,
// validation, global change, measures), ConstrPageRun.cpp (run start), ConstrPageStorage.cpp
// (archive, older programs' record, project XML, clipboard text), ConstrPageReports.cpp (what
// the kinds share of their input tables and figures), ConstrPageGbXml.cpp (what the kinds share
// of the gbXML import).
class CConstrPage : public CInputPage, public IBuildingBody, public IZoneSunlitSurface {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction, inputs, database links, copies, validation, measures (ConstrPage.cpp)
    // Dynamic creation: no document, no parent, no items; the archive fills the rest.
    CConstrPage();
    // An element of `type` whose items are the first of the lists of `layerKind` and
    // `constructionType` in the database of `document`, their values taken as the typed ones.
    CConstrPage(IElementDocument* document, CInputPage* parent, int type, int layerKind,
                int constructionType);
    ~CConstrPage() override;
    // A construction of the same type with the base inputs; the kinds copy themselves.
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    // Name, comment and every base input into `copy`, which becomes user of the items.
    void CopyConstructionTo(CConstrPage& copy) const;

    float GetArea() const { return area; } // gross [m²]
    void SetArea(float value) { area = value; }
    int GetLayerKind() const { return layerKind; }
    int GetConstructionType() const { return constructionType; }
    int IsSolarExposed() const { return solarExposed; }
    float GetAbsorption() const { return absorption; } // [-]
    void SetSolarExposure(int exposed, float coefficient);
    float GetSurfaceResistance() const { return surfaceResistance; } // [m²K/W]
    // The typed values, the flags and the items.
    void GetConstructionData(CConstructionData& record) const { record = data; }
    // Takes the record; for each item that differs the element leaves the old item's user list
    // and joins the new one's. A value taken from an item is stored as the item holds it.
    void SetConstructionData(const CConstructionData& record);
    // A database edit re-points the links and brings the stored values to the new items'.
    CInputPage* RebindDatabaseItem(CDatabaseItem* item) override;
    // In force: the typed value when it is the user's own, else the item's; 0 without item.
    float GetUValue() const;                 // [W/(m²K)]
    float GetHeatCapacity() const;           // per area [Wh/(m²K)]
    std::string GetConstructionName() const; // empty without item
    std::string GetLayerName() const;
    // "Egendefinert" for the user's own value, else the item's name.
    std::string GetConstructionLabel() const;
    std::string GetLayerLabel() const;

    // The areas of the doors and windows in the element (walls and roofs) [m²].
    float GetOpeningsArea() const;
    // The effective heat capacity [Wh/K], the area that loses and stores heat [m²] and the
    // transmission heat-loss coefficient with the U-value in force [W/K].
    float GetTotalHeatCapacity() const override;
    virtual float GetNetArea() const;
    virtual float GetUA() const;
    int IsBuildingBody() override { return 1; }

    // A layer takes the place of the layer item, a construction of the construction item; the
    // document is marked modified in every case.
    void SetDatabaseItem(CDatabaseItem* item) override;
    // The layer and the construction, and those a measure keeps.
    void ListItemLinks(CItemLinks& links) override;

    // A construction and a layer must be chosen unless typed; then the children's checks.
    int Validate(CErrorList& errors, int mode) override;
    // Keeps the base inputs and takes those of `copy`, a construction, for the length of a run;
    // a second measure before the undo keeps the element's own values.
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

    // Run start (ConstrPageRun.cpp)
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    // Heat capacity and storing area into the zone, the element into its construction list, and
    // the inner conductance of `area`, the layer's resistance kept at least at the surface
    // resistance. The zone is the parent; without one nothing happens.
    void InitZoneCoefficients();
    // The same on `storingArea` [m²] in place of the gross area.
    void InitZoneCoefficients(float storingArea);
    float GetInnerConductance() const { return innerConductance; } // of the last run start [W/K]
    const CDayCurve& GetStepValues() const override { return stepValues; }

    // Archive, older programs' record, project XML, clipboard text (ConstrPageStorage.cpp)
    // The base part and the construction's own part; the kinds read the older programs'
    // records through LoadLegacy instead.
    void Serialize(CArchive& ar) override;
    // The record of the older programs: the typed values are always the user's own after it.
    // Returns the stored user-defined-construction flag, as it was before it became 1.
    int LoadLegacy(CArchive& ar);
    std::unique_ptr<XmlElem> WriteXml() override;
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // 1 read; 0 after a bad number (the message shown).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;
    // What the readers of files take for the base inputs.
    static constexpr CXmlRange kAreaRange{0.0f, 100000.0f};      // gross area [m²]
    static constexpr CXmlRange kUValueRange{0.0f, 20.0f};        // [W/(m²K)]
    static constexpr CXmlRange kHeatCapacityRange{0.0f, 200.0f}; // [Wh/(m²K)]

    // gbXML import (ConstrPageGbXml.cpp)
    // A gbXML "Construction" whose id is the construction reference of the surface the element
    // came from makes its U-value the element's own (a note when it has none) and gives the layer
    // reference; then the children take it. The children's result.
    int ApplyGbXmlConstruction(const XmlElem& element) override;
    // A "Layer" whose id is the layer reference gives the material reference; a "Material" whose id
    // is that makes thickness × density × specific heat ÷ 3600 the layer's own heat capacity. The
    // import starts neither; the children's result.
    int ApplyGbXmlLayer(const XmlElem& element) override;
    int ApplyGbXmlMaterial(const XmlElem& element) override;

protected:
    // Run start (ConstrPageRun.cpp)
    // The zone the element belongs to: its parent; null below anything else.
    CZone* GetZone() const;
    // Heat capacity × `storingArea` [m²] and its square weight into the zone's sums, the area
    // into its storing area, the element into its construction list.
    void AddStorage(CZone& zone, float storingArea);
    // The same for a layer of heat capacity `heatCapacity` [Wh/(m²K)].
    void AddStorage(CZone& zone, float storingArea, float heatCapacity);
    // 1/U − `first` − `second`, at least `minimum` [m²K/W]; each kind subtracts the surface
    // resistance and the layer's resistance in its own order. Infinite for U = 0.
    float InnerResistance(float first, float second, float minimum) const;
    // The conductance of the heat-storing layer in the document's expert values [W/(m²K)].
    float GetAccLayerConductance() const;
    void SetInnerConductance(float value) { innerConductance = value; }
    CDayCurve& StepValues() { return stepValues; }

    // Copies of a kind `T` with children (walls, roofs): `T::Create` makes the copy below its
    // parent and `copyOwn` fills it; the copy holds the children in the reverse order. Null when
    // the copy would have no parent.
    template <class T>
    CInputPage* CloneWithChildren(CInputPage* newParent, int noDefaultParent, int detached,
                                  int withoutChildren, void (T::*copyOwn)(T&) const) const {
        CInputPage* parent = GetCopyParent(newParent, noDefaultParent);
        if (parent == nullptr) {
            return nullptr;
        }
        const std::vector<CInputPage*> sources = SnapshotOf(GetChildren());
        T& copy = T::Create(detached != 0 ? nullptr : GetDocument(), *parent, -1);
        (static_cast<const T*>(this)->*copyOwn)(copy);
        if (withoutChildren == 0) {
            CloneChildrenReversed(sources, copy, detached);
        }
        return &copy;
    }
    template <class T>
    CInputPage* CloneWithChildrenInto(IElementDocument* newDocument, CInputPage* newParent, int afterId,
                                      void (T::*copyOwn)(T&) const) const {
        if (newParent == nullptr) {
            return nullptr;
        }
        const std::vector<CInputPage*> sources = SnapshotOf(GetChildren());
        T& copy = T::Create(newDocument, *newParent, afterId);
        (static_cast<const T*>(this)->*copyOwn)(copy);
        CloneChildrenIntoReversed(sources, newDocument, copy);
        return &copy;
    }

    // ConstrPage.cpp
    // The gross area less the openings; a measure's copy, which has no children, less those of
    // the element it stands for [m²].
    float GetAreaLessOpenings() const;
    // The global change of constructions (kind 1) for the kind of `ownSelector`: the element's
    // own answer, then the children's.
    int CountConstructionValue(int ownSelector, int kind, int selector, CDatabaseItem* oldItem,
                               CDatabaseItem* newItem, float oldValue, float newValue, float oldValue2,
                               float newValue2);
    int ReplaceConstructionValue(int ownSelector, int kind, int selector, CDatabaseItem* oldItem,
                                 CDatabaseItem* newItem, float oldValue, float newValue, float oldValue2,
                                 float newValue2);
    // Global change of the construction (ConstrPage.cpp): with `oldItem` the elements whose
    // construction item has its name, without it those whose typed U-value equals `oldValue`.
    int CountConstruction(const CDatabaseItem* oldItem, float oldValue) const;
    // Replaces the item (and the typed U-value by the new item's unless it is the user's own),
    // or the typed U-value: 1 when replaced.
    int ReplaceConstruction(const CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                            float newValue);

    // ConstrPageStorage.cpp
    // The five attributes every construction writes.
    void AddXmlAttributes(XmlElem& element) const;
    // What a kind writes after them in both XML forms; the base writes nothing more.
    virtual void AddKindXmlAttributes(XmlElem& element);
    // "ext_absorption_coeff" of a solar-exposed element.
    void AddXmlExposure(XmlElem& element) const;
    // A coefficient makes the element solar-exposed; without one it stays as it was: 0 after a
    // bad value.
    int ReadXmlExposure(const XmlElem& element, CXmlReadContext& context);
    // The children through the readers their classes registered below this kind; reading stops
    // at the first child that fails.
    int ReadXmlChildren(const XmlElem& element, CXmlReadContext& context);
    // The children's clipboard text: windows, and doors when `withDoors`, made by their classes'
    // makers; a text that names another kind of child cannot be read.
    bool ReadOpeningsText(std::string_view& text, bool withDoors);

    // ConstrPageGbXml.cpp
    // The surface's id, name and description into key, name and comment (a surface without a
    // name named by its id and counted in `namedByKey`), and its "constructionIdRef": the header
    // reader's result.
    int ReadGbXmlSurfaceHeader(const XmlElem& surface, std::size_t& namedByKey);
    // A surface has one "RectangularGeometry" and one "PlanarGeometry": the readers take the
    // first of each, so that a file repeating them cannot pile up notes. A surface with openings:
    // the header, its "RectangularGeometry" through `readGeometry`, when given (an empty one when
    // the surface has none), with its outline as the file draws it; its area: that of its own outline
    // where it gives one, else height × width, or the note `noArea` and the area kept; a window
    // for each "Opening" whose "openingType" is one of `windowTypes` and a door for one of
    // `doorTypes`, each named by its id where the file gives it no name; any other opening is
    // noted. 1.
    int ImportGbXmlWithOpenings(const XmlElem& surface, const CGbXmlSurfaceContext& context,
                                const std::function<void(const XmlElem&, const CGbXmlOutline&)>& readGeometry,
                                std::string_view noArea, std::span<const std::string_view> windowTypes,
                                std::span<const std::string_view> doorTypes);
    // The "Azimuth" of a geometry into `direction` [degrees] when it lies in `range`; without
    // one, the bearing its outline faces; else a note, unless the outline is level and so faces
    // none (`levelFacesNone`: a flat roof's direction does not matter).
    void ImportGbXmlDirection(const XmlElem& geometry, const CGbXmlUnits& units, CXmlRange range,
                              const CGbXmlFacing& outline, bool levelFacesNone, float& direction);

    // ConstrPageIfc.cpp
    // The element's name, and its area (`wallHeight` [m] for a wall given by its length) as
    // TakeIfcArea takes it.
    bool ImportIfcNameAndArea(const IIfcElementView& element, float wallHeight);
    // Whether an area read from an IFC model can be taken: above 0 and within the area's range.
    static bool IsIfcArea(float read) { return read > 0.0f && kAreaRange.Contains(read); }
    // The area `read` [m²] when IsIfcArea: false, and the area kept, otherwise.
    bool TakeIfcArea(float read);
    // A child for each window of `element`'s openings, and for each door where `doors`, named and
    // sized as the model gives it, the sizes it does not give noted in `missing`; the area taken
    // from the model then counts them in.
    void ImportIfcFillings(const IIfcElementView& element, float wallHeight, bool doors, CIfcMissingValues& missing);
    // The area the model gives `element` (as ImportIfcNameAndArea takes it) made to count in its
    // openings' `openings` [m²] (`withOpenings`) or to leave them out, where the model's area does
    // the other. Nothing changes where the model gives no area this element takes, or the area
    // made would leave its range (openings larger than the wall).
    void FitIfcAreaToOpenings(const IIfcElementView& element, float wallHeight, float openings, bool withOpenings);

    // What a wall or roof notes in its comment when the file gives no direction.
    static constexpr std::string_view kNoDirectionNote = "Himmelretningen er ikke gitt i importfilen";

    // ConstrPageReports.cpp
    // The rows of the heat-storing layer, the construction and, when solar-exposed, the absorption.
    void AddConstructionRows(CInputRows& rows) const;
    // The rows of a floor's heat-storing layer and construction (floors and cellars).
    void AddFloorConstructionRows(CInputRows& rows) const;
    // The net area of the openings, its U × A and C × A with the values in force, into entries
    // `areaIndex`, `uaIndex` and `capacityIndex` of `figures`.
    void AddNetFigures(std::span<float> figures, std::size_t areaIndex, std::size_t uaIndex,
                       std::size_t capacityIndex) const;

    // ConstrPage.cpp
    CAppContext* GetAppContext() const;
    // A kind whose type decides its lists (the partition) changes them with its type; an item of
    // a list the new kinds do not name gives way to the first item of theirs.
    void SetKinds(int newLayerKind, int newConstructionType);
    void SetSurfaceResistance(float value) { surfaceResistance = value; } // [m²K/W]
    // The items in force; while the element takes its values from them, it stores the items'.
    void UseLayer(CAccLayer* item);
    void UseConstruction(CConstruction* item);

private:
    // The U-value and heat capacity stored as the items hold them, where they are not the user's.
    void TakeConstructionValue();
    void TakeLayerValue();
    void TakeItemValues();
    // The inputs a measure swaps.
    struct CMeasureValues {
        float area = 0;
        CConstructionData data;
        int solarExposed = 0;
        float absorption = 0;
    };
    CMeasureValues GetMeasureValues() const;
    void TakeMeasureValues(const CMeasureValues& values);

    // ConstrPageStorage.cpp
    void SerializeKinds(CArchive& ar);
    int ReadXmlItems(const XmlElem& element, CItemNotes& notes);
    bool ReadTextValues(CTextLineReader& lines);

    // Stored fields
    float area = 10.0f;       // gross area [m²]
    int layerKind = 0;        // layer list: 0 wall, 1 ceiling, 2 floor
    int constructionType = 0; // construction list: 0 facade … 6 floor divider seen as floor
    CConstructionData data;   // typed values, flags and the two items
    int solarExposed = 0;     // 1: the outer surface takes part in the solar and sky terms
    float absorption = 0.8f;  // solar absorption coefficient of the outer surface [-]

    // Fixed by the type
    float surfaceResistance = 0.17f; // inner surface resistance [m²K/W]

    // Import only, neither stored nor copied: the references of a gbXML surface
    std::string gbXmlConstruction; // its "constructionIdRef"
    std::string gbXmlLayer;        // the "layerIdRef" of that construction
    std::string gbXmlMaterial;     // the "materialIdRef" of that layer

    // Measure state
    CMeasureSwap<CMeasureValues> measure;

    // Run state
    CDayCurve stepValues{};     // quarter hour q of the current day (walls and roofs: [W/m²])
    float innerConductance = 0; // of the last run start [W/K]
};
