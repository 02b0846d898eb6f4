// envelope/ZoneConnection.h: the construction between two zones of a project, held once in each zone as a
// pair of twins.
#pragma once

#include "envelope/ConstrPage.h"
#include "model/GbXmlChildren.h"
#include "model/Schedule.h"
#include "model/ZoneChildren.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class CAccLayer;
class CElementMakers;
class CElementXmlReaders;
struct CGbXmlUnits;
class CProject;
class CWindowType;
class CXmlItemNotes;
class CXmlReadContext;
class CZone;

// A wall, window, ceiling or floor between the zone that holds it and another zone of the
// project (type code 8), with a large opening open part of the day, a constant air exchange
// between the zones and an optional unbalanced transfer of air from one zone to the other.
//
// The construction exists twice, once in each zone: the twins point to each other and to each
// other's zone, carry the same shared values (area, construction, opening, air exchange,
// schedules, name) and their own side's values (heat-storing layer, comment, transfer direction,
// connection type: a ceiling on one side is a floor on the other). Every edit, copy, deletion and
// file format keeps the pair consistent. A copy below a measure has no twin of its own making:
// the measure pairs its two copies with SetTwin.
//
// In a run each side tells its own zone how it is coupled to the other: conductances and heat
// capacity at the start, and in every pass the air exchanged and the heat, CO2 and moisture it
// brings, from the other zone's published temperatures.
//
// Owns: nothing beyond the element base. Points to (not owned): the connected zone and the twin,
// the window type and, while there is no twin, the pending twin layer (whose user lists it is
// on), and the base's items.
//
// Sources: ZoneConnection.cpp (construction, pairs, database links), ZoneConnectionEditing.cpp
// (deletion, adoption, copies, re-linking, validation), ZoneConnectionRun.cpp (run),
// ZoneConnectionStorage.cpp (archive, older programs' record, clipboard text, maker),
// ZoneConnectionXml.cpp (project XML, version-7 export, readers), ZoneConnectionReports.cpp
// (input report, key and certificate figures), ZoneConnectionGbXml.cpp (gbXML import).
class CZoneConnection : public CConstrPage,
                        public IZoneConnectionPartner,
                        public IZoneConnectionFlows,
                        public IGbXmlZoneConnection {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Connection types.
    enum Type { kWall = 0, kWindow = 1, kCeiling = 2, kFloor = 3 };

    // The three layer values a twin takes from the side it is made from.
    struct CLayerSide {
        CAccLayer* layer = nullptr; // link: component database, not owned
        int ownLayer = 0;           // 1: heatCapacity is in force, not the item's
        float heatCapacity = 0;     // [Wh/(m²K)]
    };

    // Construction, pairs, database links (ZoneConnection.cpp)
    // Dynamic creation: no document, no parent, no items, no twin; pairing numbers -1.
    CZoneConnection();
    // The same defaults, with the items of `document`'s database; only recorded as the parent's.
    CZoneConnection(IElementDocument* document, CInputPage* parent);
    ~CZoneConnection() override;
    // A connection with the defaults above, put after the child of `parent` whose subtree holds
    // `afterId` (-1: at the end), with a new id: what readers and copies fill.
    static CZoneConnection& Create(IElementDocument* document, CInputPage& parent, int afterId);
    // A new connection as the user inserts it: opening 2 m × 2 m², a new pairing number, facing the
    // first other zone of the project, where its twin is made and shown in the tree view.
    static CZoneConnection& Insert(IElementDocument* document, CZone& parent, int afterId);

    // Pairs the two sides; neither holds a pending layer then.
    void SetTwin(CZoneConnection& other);
    // The side has no twin from now on: its pending layer takes the twin's layer values.
    void ForgetTwin(const CZoneConnection* connection);
    CZoneConnection* GetTwin() const { return twin; }
    CInputPage* GetPartner() override { return twin; }
    CPairingNumbers GetPairingNumbers() const override { return {pairingNumber, partnerNumber}; }
    // Sets the type on both sides: the twin's complementary type, both layer kinds and the
    // common construction type. Without a twin the pending layer becomes an item of the list the
    // twin's layer kind names, unless it is one already.
    void SetType(int newType);
    // Moves the twin to `zone`; none, the current zone and this side's own zone change nothing.
    void SetConnectedZone(CZone* zone);
    CZone* GetConnectedZone() const { return connectedZone; }
    int GetConnectionType() const { return type; }
    std::string GetWindowTypeName() const;
    CWindowType* GetWindowType() const { return windowType; }
    int GetPairingNumber() const { return pairingNumber; }
    int GetPartnerNumber() const { return partnerNumber; }
    int GetAirflowDirection() const { return transfer.direction; }
    const CLayerSide& GetPendingTwinLayer() const { return pendingLayer; }
    // This side's layer values.
    CLayerSide GetLayerSide() const;
    // The twin's layer values; the pending ones while there is no twin.
    CLayerSide GetTwinLayerSide() const;
    // Gives the twin these layer values; the pending ones take them while there is no twin.
    void SetTwinLayerSide(const CLayerSide& side);
    // 1 for a connection below a measure: a copy that never makes a twin of its own.
    bool IsMeasureCopy() const;
    // 1 when the twin lies in a zone that was deleted and is kept for undo.
    bool FacesDeletedZone() const;
    bool IsLeftOutOfFiles() const override { return FacesDeletedZone(); }

    // The inputs the page, the readers and the tests set.
    struct COpening {
        float area = 0;            // [m²]
        float height = 0;          // [m]
        float percentOpen = 25.0f; // of the open quarter hours [%]
        int alwaysOpen = 0;        // 1: fully open at all times
        CDaySchedule schedule{};   // 1: open in quarter hour i of an operating day
    };
    struct CTransfer {
        float infiltration = 25.0f;     // exchanged at all times [m³/h]
        int overflow = 0;               // 1: air is transferred one way
        int direction = 0;              // 1 out of this zone, 0 into it
        float operatingHours = 100.0f;  // [m³/h]
        float nonOperatingHours = 0.0f; // [m³/h]
        float offDays = 0.0f;           // [m³/h]
        CDaySchedule schedule{};        // 1: the operating flow in quarter hour i
    };
    const COpening& GetOpening() const { return opening; }
    const CTransfer& GetTransfer() const { return transfer; }
    // This side only; the page sets both sides.
    void SetOpening(const COpening& values) { opening = values; }
    void SetTransfer(const CTransfer& values) { transfer = values; }

    void SetDatabaseItem(CDatabaseItem* item) override;
    // The base's, the window type and the pending twin layer.
    void ListItemLinks(CItemLinks& links) override;

    // Page exchange (pages/ZoneConnectionPage.cpp): the page shows a copy of the values; taking it back
    // fails (0) when the page refuses its values.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    // Deletion, adoption, copies, re-linking, validation (ZoneConnectionEditing.cpp)
    void Delete() override;
    void Undelete() override;
    void Adopt(CInputPage* newParent, IElementDocument* newDocument) override;
    // A copy without twin and without pairing numbers; its pending layer is the twin's layer.
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    // A copy in `newParent` with its own twin; null, and no copy, when the project has no other zone.
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;
    void ResolveLinks() override;
    CInputPage* FindConnectionPartner(CZoneConnection& connection) override;
    int Validate(CErrorList& errors, int mode) override;

    // Run (ZoneConnectionRun.cpp)
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    void StepSummer(IZoneRun& run) override;
    void StepWinter(IZoneRun& run) override;
    void StepYear(IZoneRun& run) override;
    // Conductances, heat capacity and air exchange into the zone at a run start.
    void InitZoneCoefficients(IZoneRun& run);
    // One pass of the run's quarter hour: the air exchanged with the connected zone and the heat,
    // CO2 and moisture it and the construction bring.
    void UpdateAirflow(IZoneRun& run);
    float GetWindowConductance() const { return windowConductance; } // [W/K]
    int HasAirTransfer() const override;
    std::string GetOtherZoneName() const override;
    const CDayCurve& GetOpeningFlow() const override { return openingFlow; }
    const CDayCurve& GetTransferFlow() const override { return transferFlow; }

    // Archive, older programs' record, clipboard text, maker (ZoneConnectionStorage.cpp)
    void Serialize(CArchive& ar) override;
    void LoadLegacy(CArchive& ar);
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;
    static void RegisterMaker(CElementMakers& makers);

    // Project XML and the version-7 export (ZoneConnectionXml.cpp)
    std::unique_ptr<XmlElem> WriteXml() override;
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    int FinishXmlRead() override;
    const std::string& GetFacing() const { return facing; }
    // "zone_connection" below zones and measures.
    static void RegisterXmlReaders(CElementXmlReaders& readers);
    // What the readers of files take for the opening.
    static constexpr CXmlRange kOpeningAreaRange{0.0f, 10000.0f}; // [m²]
    static constexpr CXmlRange kOpeningHeightRange{0.0f, 100.0f}; // [m]

    // gbXML import (ZoneConnectionGbXml.cpp)
    // An interior surface between this side's zone and `otherZone`: key, name, comment,
    // construction reference, the type of the surface, the area (its outline's where it gives
    // one, else height × width; a note without one) and the openings. The header reader's result.
    int ImportGbXml(const XmlElem& surface, std::string_view surfaceType, CZone& otherZone,
                    const CGbXmlSurfaceContext& context) override;
    // Its twin in the other zone, appended there, unless it has one.
    void MakeGbXmlTwin() override;
    // An "Opening": "Air" keeps it always open; its outline gives the opening's area and its
    // height up its slope where it gives one, else its "RectangularGeometry" does: 1.
    int ReadGbXmlOpening(const XmlElem& opening, const CGbXmlUnits& units);
    // Area and height of the opening when the geometry has both lengths: 1.
    int ReadGbXmlOpeningGeometry(const XmlElem& geometry, const CGbXmlUnits& units);
    // The opening's area [m²] when it lies within its range, and then its height [m] when that
    // does.
    void TakeGbXmlOpening(float area, float height);

    // Reports (ZoneConnectionReports.cpp)
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;
    void AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                       int standardValues) override;
    void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                               std::span<std::string> texts) override;

private:
    static constexpr int kWindowTypeList = 11;

    // ZoneConnection.cpp
    // The layer kind of the other side: a ceiling faces a floor.
    static int TwinLayerKind(int layerKind) { return layerKind == 1 ? 2 : layerKind == 2 ? 1 : 0; }
    // The twin of `partner`, appended to the partner's connected zone.
    explicit CZoneConnection(CZoneConnection& partner);
    // Makes the twin in the connected zone (its own pairing number drawn) and shows it in the
    // tree view; nothing without a connected zone.
    void MakeTwin();
    void LinkTwin(CZoneConnection& other);
    // ZoneConnectionEditing.cpp: the twin deleted with this side's zone comes back.
    void RestoreTwin();
    // The zone the twin lives in, its tree item removed first; destroyed with it.
    void DestroyTwin(CZoneConnection& other);
    CProject* FindProject() const;
    // The first zone of the project other than `parent`, `preferred` when it qualifies.
    CZone* ChooseConnectedZone(const CInputPage& parent, CZone* preferred) const;
    void UseWindowType(CWindowType* item);
    void UsePendingLayer(CAccLayer* item);
    // The pending layer stays when it is an item of the twin's layer list in `context`'s database,
    // else that list's first item takes its place. A reader passes its own context: an element
    // read from an archive has no document yet.
    void KeepPendingLayerInTwinList(CAppContext* context);
    void SetPendingLayer(const CLayerSide& side);
    int DrawPairingNumber();

    // ZoneConnectionEditing.cpp
    void CopyConnectionTo(CZoneConnection& copy) const;

    // ZoneConnectionRun.cpp
    void InitOpaque(CZone& zone);
    float OpeningFlow(const CZone& zone, std::size_t s, int holiday) const;
    float AddTransfer(CZone& zone, const CZone& other, std::size_t q, std::size_t s, int holiday);
    void AddExchange(CZone& zone, CZone& other, float flow, float transferredIn, std::size_t q) const;

    // ZoneConnectionStorage.cpp
    bool ReadTextValues(std::string_view& text);
    // Replaces values that would make no sense in a run: an unknown type, direction or a negative
    // opening height.
    void KeepInRange();
    void LinkAfterTextRead(const std::string& zoneName);

    // ZoneConnectionXml.cpp
    // Writes with `write` unless the twin wrote the pair already.
    std::unique_ptr<XmlElem> WriteOnce(std::unique_ptr<XmlElem> (CZoneConnection::*write)());
    std::unique_ptr<XmlElem> MakeXml();
    std::unique_ptr<XmlElem> MakeXmlV7();
    void AddKindXmlAttributes(XmlElem& element) override;
    void AddTwinComment(XmlElem& element) const;
    void AddTransferFlows(XmlElem& element) const;
    void AddTwinLayerAttributes(XmlElem& element) const;
    int ReadXmlType(const XmlElem& element, CXmlReadContext& context);
    int ReadXmlValues(const XmlElem& element, CXmlReadContext& context);
    int ReadXmlTransfer(const XmlElem& element, CXmlReadContext& context);
    int ReadXmlWindow(const XmlElem& element, CXmlReadContext& context);
    // The twin's layer by the name the file gives it, looked up in the twin's list (TakeXmlItem,
    // as CConstrPage reads this side's); a note on it goes to the twin's comment, which the twin
    // takes once it is made.
    void ReadXmlTwinLayer(const XmlElem& element, CXmlItemNotes& notes);
    // The other side's comment read for a measure's copy goes into a note on its own comment.
    void NoteTwinCommentOfCopy();
    std::string FacingKey() const;

    // Stored fields
    int type = kWall;                  // 0 wall, 1 window, 2 ceiling, 3 floor
    CWindowType* windowType = nullptr; // link: component database, not owned
    COpening opening;
    int openingSpare = 0; // slot 96, carried by the clipboard text only
    CTransfer transfer;
    int ventilationSpare = 0; // slot 96, as above
    int pairingNumber = -1;   // this side's, from the document's counter
    int partnerNumber = -1;   // the twin's pairing number

    // Reading and export state
    std::string facing;      // the connected zone's key read from project XML
    int writtenFlag = 0;     // set while the twin has written the pair to XML
    CLayerSide pendingLayer; // the layer a twin made from this side takes; none while there is one
    std::string twinComment; // the twin's comment as read, with its notes, for the twin the XML makes

    // Links (not owned)
    CZone* connectedZone = nullptr;
    CZoneConnection* twin = nullptr;

    // Run state
    float windowConductance = 0; // U × area of a window connection [W/K]
    CDayCurve openingFlow{};     // through the opening, quarter hour q [m³/h]
    CDayCurve transferFlow{};    // transferred, quarter hour q [m³/h]
};
