// envelope/Partition.h: an inner wall, window or door, ceiling or floor towards a room that is not a zone of
// the project.
#pragma once

#include "envelope/ConstrPage.h"
#include "model/GbXmlChildren.h"
#include "model/IfcChildren.h"
#include "model/MeasureSwap.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class CElementMakers;
class CElementXmlReaders;
class CUnheatedZone;
class CWindowType;
class CXmlReadContext;

// What a partition is: its type decides the layer and construction lists.
namespace PartitionType {
inline constexpr int kWall = 0;
inline constexpr int kWindow = 1; // a window or door: no heat storage, its U-value from a window type
inline constexpr int kCeiling = 2;
inline constexpr int kFloor = 3;
} // namespace PartitionType

// What lies behind a partition.
namespace PartitionFacing {
inline constexpr int kSameTemperature = 0; // the partition only stores heat
inline constexpr int kDefinedHere = 1;     // a room described by the conditions below
inline constexpr int kUnheated = 2;        // a room at the outdoor temperature, the loss reduced by a factor
} // namespace PartitionFacing

// The room a partition facing a room defined here borders on.
struct CPartitionConditions {
    float winterTemp = 21.0f;     // [°C]
    float summerTemp = 25.0f;     // [°C]
    float airExchange = 0.0f;     // between the zone and the room [m³/h]
    float summerHumidity = 60.0f; // relative [%]
    float winterHumidity = 40.0f; // relative [%]
    float co2 = 600.0f;           // [ppm]
};

// A partition of a zone (type code 7): a construction whose other side is a room with the same
// temperature, a room described on the partition, or an unheated room. It stores heat unless it
// is a window or door; towards a room described here it couples the zone by conduction and air
// exchange, month by month; towards an unheated room it loses a reduced share to the outdoor air
// and counts as envelope in the key figures and heat-loss sums.
//
// Points to (not owned): its layer and construction (through the construction base), its window
// type and unheated-zone item, on whose user lists it is while it points to them (its own
// unheated-zone item also while a measure's is in force).
//
// Sources: Partition.cpp (construction, copies, type, items, values in force, validation,
// measures), PartitionRun.cpp (run start, quarter-hour step), PartitionStorage.cpp (archive,
// older programs' record, XML, version-7 export, clipboard text, readers and maker),
// PartitionReports.cpp (input report, key figures, certificate figures, heat-loss sums),
// PartitionGbXml.cpp (gbXML import).
class CPartition : public CConstrPage, public IGbXmlSurface, public IIfcConstruction, public IIfcPartitionWall {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Construction, copies, type, items, values in force, validation, measures (Partition.cpp)
    // Dynamic creation: no document, no parent, no items; the archive fills the rest.
    CPartition();
    // A wall facing a room with the same temperature, with the first item of each of its lists
    // in the database of `document`; only recorded as the parent's (Create makes it a child).
    CPartition(IElementDocument* document, CInputPage* parent);
    // A new partition put after the child of `parent` whose subtree holds `afterId` (-1: at the end).
    static CPartition& Create(IElementDocument* document, CInputPage& parent, int afterId);
    ~CPartition() override;
    // Null when the copy would have no parent.
    CInputPage* Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) override;
    CInputPage* CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) override;

    int GetPartitionType() const { return partitionType; }
    int GetFacing() const { return facing; }
    const CPartitionConditions& GetConditions() const { return conditions; }
    void SetConditions(const CPartitionConditions& values) { conditions = values; }
    int IsOwnHeatLossFactor() const { return ownHeatLossFactor; }
    float GetHeatLossCoeff() const { return heatLossCoeff; } // typed [-]
    void SetOwnHeatLossFactor(int own, float factor);
    // The page's type and facing buttons: each marks the document modified.
    void SetType(int type);
    void SetFacing(int value);
    // Layer kind and construction type from the partition type; another type changes neither.
    void UpdateDerived();
    // In force: a window's typed U-value when it is the user's own, else its window type's;
    // the construction's for the other types [W/(m²K)].
    float GetPartitionUValue() const;
    // The typed factor when it is the user's own, else the unheated-zone item's; 0 without item.
    float GetHeatLossFactor() const;
    std::string GetWindowTypeName() const;   // empty without item
    std::string GetUnheatedZoneName() const; // empty without item
    CWindowType* GetWindowType() const { return windowType; }
    CUnheatedZone* GetUnheatedZone() const { return unheatedZone; }

    float GetTotalHeatCapacity() const override;
    // With the U-value in force, a window's from its window type [W/K].
    float GetUA() const override;
    int IsBuildingBody() override;
    // A window type or an unheated zone, else a layer or construction, takes its item's place;
    // the document is marked modified in every case.
    void SetDatabaseItem(CDatabaseItem* item) override;
    // The base's, the window type and the unheated zone, and the unheated zone a measure keeps.
    void ListItemLinks(CItemLinks& links) override;
    int Validate(CErrorList& errors, int mode) override;
    // The construction's inputs, then what lies behind: facing, conditions, unheated zone, its
    // factor and the type. The window type stays the partition's.
    void ApplyMeasure(CInputPage& copy) override;
    void UndoMeasure() override;

    // Run start, quarter-hour step (PartitionRun.cpp)
    void InitSummerRun(IZoneRun& run) override;
    void InitWinterRun(IZoneRun& run) override;
    void InitYearRun(IZoneRun& run, int flag) override;
    void StepSummer(IZoneRun& run) override;
    void StepWinter(IZoneRun& run) override;
    void StepYear(IZoneRun& run) override;
    float GetWindowConductance() const { return windowConductance; }           // [W/K]
    float GetAirExchangeConductance() const { return airExchangeConductance; } // [W/K]
    const std::array<float, 12>& GetMonthlyTemps() const { return monthlyTemps; }
    const std::array<float, 12>& GetMonthlyHumidityRatios() const { return monthlyHumidityRatios; }

    // Page exchange (pages/PartitionPage.cpp): the page shows a copy of the values; taking it back
    // fails (0) when the page refuses its values.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;

    // Archive, XML, clipboard text (PartitionStorage.cpp)
    void Serialize(CArchive& ar) override;
    void LoadLegacy(CArchive& ar);
    std::unique_ptr<XmlElem> WriteXml() override;
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    // 1 read; 0 refused (the message shown).
    int ReadXml(const XmlElem& element, CXmlReadContext& context);
    void WriteText(std::string& text) override;
    bool ReadText(std::string_view& text) override;
    // "partition" below zones and measures.
    static void RegisterXmlReaders(CElementXmlReaders& readers);
    static void RegisterMaker(CElementMakers& makers);

    // gbXML import (PartitionGbXml.cpp)
    // An "InteriorWall", "InteriorFloor" or "Ceiling" that faces no other zone: key, name, comment,
    // construction reference, the type of the surface, facing the same temperature, and the area
    // (a note without one, and one for each opening, which a partition does not take). The
    // result of ImportGbXmlWithOpenings.
    int ImportGbXml(const XmlElem& surface, std::string_view surfaceType,
                    const CGbXmlSurfaceContext& context) override;

    // IFC import (PartitionIfc.cpp): name and area of an internal slab, a floor for a "FLOOR"
    // slab, a ceiling for a "ROOF" slab and a wall otherwise; of an internal wall, a wall; of a
    // window or door in one, a window or door.
    bool ImportIfc(const IIfcElementView& element, float wallHeight) override;
    bool ImportIfcWall(const IIfcElementView& wall, float wallHeight) override;
    bool ImportIfcFilling(const IIfcFillingView& filling) override;

    // Reports (PartitionReports.cpp)
    void AddInputReport(std::vector<std::unique_ptr<CGraphicsItem>>& results) override;
    void AddKeyFigures(std::span<float> keyFigures, std::span<CDaySchedule> operatingHours,
                       int standardValues) override;
    void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                               std::span<std::string> texts) override;
    void AddUA(std::span<float, 4> sums) override;

private:
    // Partition.cpp
    void CopyPartitionTo(CPartition& copy) const;
    void UseWindowType(CWindowType* item);
    void UseUnheatedZone(CUnheatedZone* item);
    void MarkModified() const;

    // PartitionRun.cpp
    void InitRun(IZoneRun& run);
    void InitConductances(CZone& zone);
    void InitMonthlyConditions(CZone& zone);
    void AddZoneExchange(IZoneRun& run);

    // PartitionStorage.cpp
    void SerializeItems(CArchive& ar);
    void AddPartitionXmlAttributes(XmlElem& element) const;
    void AddConditionXmlAttributes(XmlElem& element) const;
    int ReadXmlValues(const XmlElem& element, CXmlReadContext& context);
    void ReadXmlItems(const XmlElem& element, CItemNotes& notes);
    bool ReadTextValues(CTextLineReader& lines);

    // PartitionReports.cpp
    // The cell of what lies behind in the input table.
    std::string DescribeFacing() const;
    // The area and U × f × A of a partition facing an unheated room into `figures` at the
    // entries its type gives in `entries` (wall, window, ceiling, floor); the window kind's area
    // also at `withoutWindowFactors`.
    void AddEnvelopeFigures(std::span<float> figures, const std::array<std::size_t, 4>& areaEntries,
                            const std::array<std::size_t, 4>& uaEntries,
                            std::size_t withoutWindowFactors) const;

    // Stored fields
    CWindowType* windowType = nullptr; // link: component database, not owned
    int facing = PartitionFacing::kSameTemperature;
    CPartitionConditions conditions;
    CUnheatedZone* unheatedZone = nullptr; // link: component database, not owned
    int ownHeatLossFactor = 0;             // 1: heatLossCoeff is in force, not the item's
    float heatLossCoeff = 0.8f;            // typed heat-loss factor of the unheated room [-]
    int partitionType = PartitionType::kWall;

    // Measure state
    struct CMeasureValues {
        int facing = 0;
        CPartitionConditions conditions;
        CUnheatedZone* unheatedZone = nullptr;
        int ownHeatLossFactor = 0;
        float heatLossCoeff = 0;
        int partitionType = 0;
    };
    CMeasureValues GetMeasureValues() const;
    void TakeMeasureValues(const CMeasureValues& values);
    CMeasureSwap<CMeasureValues> measure;

    // Run state
    float windowConductance = 0;                   // a window's U × A (× f) [W/K]
    float airExchangeConductance = 0;              // 0.34 × air exchange [W/K]
    std::array<float, 12> monthlyTemps{};          // of the room defined here [°C]
    std::array<float, 12> monthlyHumidityRatios{}; // of the room defined here [g/kg]
};
