// model/Zone.h: one thermal zone: its inputs, its children and copies, and the forms it is stored in.
#pragma once

#include "model/BuildingCategories.h"
#include "model/InputPage.h"
#include "model/ThermalBridge.h"
#include "model/ZoneFigures.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CAppContext;
class CElementMakers;
class CElementXmlReaders;
class COperatingScheme;
class CProject;
class CThermalCapInterior;
class CXmlReadContext;
class XmlElem;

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

// The thermal unit of the building model (type code 2): a room or group of rooms below the
// project, or a copy of one below a measure. It holds its size, air tightness, exposure,
// thermal bridges, furniture heat capacity and operating days, and as children the building
// parts and technical systems that belong to it.
//
// Owns: its children (through the element base) and its thermal bridges. Points to (not owned):
// its furniture item and operating scheme in the component database, whose user lists it is on
// while it points to them.
//
// Sources: Zone.cpp (construction, defaults, queries, database links), ZoneValidation.cpp
// (validation), ZoneCopies.cpp (deletion, copies, global changes), ZoneXml.cpp (project XML and
// the version-7 export), ZoneArchive.cpp (project document layouts), ZoneLegacy.cpp (the older
// programs' record), ZoneText.cpp (clipboard text and measures).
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
    CInputPage* RebindDatabaseItem(CDatabaseItem* item) override;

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
    void ReadXmlOperatingDays(const XmlElem& element, CAppContext& context);
    void ReadXmlFurniture(const XmlElem& element, CAppContext& context);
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
    std::array<float, 12> monthlyMinAirTemp{}; // lowest air temperature of each month [°C]
    std::array<float, 12> monthlyMaxAirTemp{}; // highest air temperature of each month [°C]

    // Links (not owned): component-database items, and the zone's own while a measure is applied
    CThermalCapInterior* furnitureItem = nullptr;
    COperatingScheme* operatingScheme = nullptr;
    CThermalCapInterior* keptFurnitureItem = nullptr;
    COperatingScheme* keptOperatingScheme = nullptr;
};
