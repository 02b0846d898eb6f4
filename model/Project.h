// model/Project.h: the project: root of the element tree, its building category and standard values, project
// XML.
#pragma once

#include "model/BuildingCategories.h"
#include "model/ElementType.h"
#include "model/IncludedZone.h"
#include "model/InputPage.h"
#include "model/KeyFigureRecord.h"
#include "model/NormValues.h"
#include "ui/FileKind.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class CConnectionPartnerIndex;
class CElementXmlReaders;
class CExtremeSim;
class CGbXmlIndex;
class IIfcBuildingView;
class CIfcMissingValues;
struct CGbXmlBuildingChoice;
struct CPairingNumbers;
class CMultilineTable;
class CXmlReadContext;
class XmlDoc;
class XmlElem;

// Project XML, told by its root element: the project's tag.
inline constexpr CFileKind kProjectXmlKind =
    FileKindOfXmlRoot("en prosjektfil i XML", kElementTypes[ElementType::Project].xmlTag);

// Texts documenting the rows of the key-figure tables: all are kept, the archive stores the
// first 48 and the project XML the first 45.
inline constexpr int kDocumentationTextCount = 52;
inline constexpr int kArchivedDocumentationTexts = 48;
inline constexpr int kXmlDocumentationTexts = 45;

// Sizes of the records the project fills besides the key figures (model/KeyFigureRecord.h): the
// numbers and texts of the energy certificate.
inline constexpr std::size_t kCertificateNumberCount = 91;
inline constexpr std::size_t kCertificateTextCount = 80;

// What the readers of project files accept: the memory that the objects read from a file may take,
// counted by the sizes of their classes [bytes]. An element takes some kilobytes of memory for a
// record of some hundred bytes, so a bound on the file's size alone does not bound the memory of
// a load. The budget is a base, which holds ten thousand of the largest elements (what any
// project file held before the budget grew with the file), and some times the file's bytes. The
// writers check the same budget, so that a file is written only when it reads back. Program-wide
// state (CAppContext::State<CProjectFileBounds>).
struct CProjectFileBounds {
    std::size_t memoryBase = std::size_t{384} << 20;
    // The program's project documents take about four times their file (a zone with its usual
    // children some 80 kB of memory for a record of some 20 kB).
    std::size_t memoryPerDocumentByte = 8;
    // Project XML written by hand leaves out what takes its default: some tens of bytes for an
    // element of kilobytes.
    std::size_t memoryPerXmlByte = 64;
    // What one element takes at most, for an import that counts the elements it would make before
    // it makes them: the base holds about ten thousand of them.
    static constexpr std::size_t kLargestElementBytes = std::size_t{40} << 10;
    // What a gbXML import makes at the most, counted in the file before anything is made, so
    // that what a building may be does not depend on how its file is laid out: the rooms chosen,
    // the surfaces and openings of those rooms, and the points of their outlines. A room with its
    // systems takes some tens of kilobytes, a surface's element some kilobytes and a point of an
    // outline some hundred bytes, so that a building at every bound takes a few gigabytes; a real
    // building of thousands of rooms stays far below them.
    std::size_t mostGbXmlRooms = 20'000;
    std::size_t mostGbXmlSurfaces = 500'000;
    std::size_t mostGbXmlPoints = 2'000'000;

    std::size_t DocumentBudget(std::size_t fileBytes) const;
    std::size_t XmlBudget(std::size_t fileBytes) const;
};

// The root of the element tree beside the climate element; the document owns it. Its children
// are the energy supply, the zones, the solar panels, the measures and the runs. It holds the
// building category that selects the standard values of NS 3031, the person responsible for
// the simulations, the number of dwelling units and the documentation texts of the key input
// figures, which belong to this project alone: reading another project never touches them.
//
// The project reaches children of classes built elsewhere only through their type codes and
// small interfaces (IZoneFigures, IVentilationFigures, IEnergyLabelSubtype), and reads their
// project XML through the readers they register (CElementXmlReaders).
//
// Sources: Project.cpp (data, validation, tree, queries over the children, input table),
// ProjectNorms.cpp (standard values of the category), ProjectAirFlows.cpp (air flows of the
// zones), ProjectArchive.cpp (archive), ProjectXml.cpp (project XML and the version-7 export),
// ProjectGbXml.cpp (a building taken over from a gbXML file), ProjectIfc.cpp (a building of an
// IFC model), pages/ProjectPage.cpp (page exchange).
class CProject : public CInputPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Dynamic creation; the archive fills the rest.
    CProject();
    ~CProject() override;
    // A project of `document` with an empty name, category 0 and 1 dwelling unit.
    explicit CProject(IElementDocument* document);

    // Data, validation, tree, queries over the children (Project.cpp)
    int GetBuildingType() const { return category; }
    // False, and nothing changed, for a category outside 0 to 12.
    bool SetBuildingType(int newCategory);
    int IsDwelling() const { return category == 0 || category == 1 ? 1 : 0; }
    const std::string& GetPerson() const { return person; }
    void SetPerson(std::string text) { person = std::move(text); }
    float GetUnits() const { return units; } // dwelling units
    void SetUnits(float value) { units = value; }
    // Texts outside 0 to 51 are empty and cannot be set.
    const std::string& GetDocumentationText(int index) const;
    void SetDocumentationText(int index, std::string text);

    // Validates every child; adds "no zones" when no child is a zone. 1 when anything was reported.
    int Validate(CErrorList& errors, int mode) override;
    // True when a later zone of the project has the name of `zone`. While Validate runs the
    // answer comes from an index made once for the whole check.
    bool HasLaterNamesake(const CInputPage& zone) const;
    // Passed on to the children that are no zones (the runs keep lists of zones): zones and what
    // they hold keep none. The other children are known from the last change of the children
    // that was no zone's, so that adding a zone costs the same in a project of any size.
    void OnZoneAdded(CZone& zone) override;
    void OnZoneRemoved(CZone& zone) override;
    // Name, comment, person, category and dwelling units to the project page and back; each
    // value that differs marks the document modified. 0 when the page's exchange fails.
    void FillPage(CInputPropPage& page) override;
    int TakeFromPage(CInputPropPage& page) override;
    // A root item placed after the climate element's item.
    CTreeInsertRecord& GetTreeInsertStruct(CTreeInsertRecord& record) override;
    // The document's climate element.
    CInputPage* GetPrevious() override;

    // Over the direct children in child order: each clears `list`, appends the children of its
    // kind and returns their number.
    int GetZones(std::vector<CInputPage*>& list) const;
    int GetSolarPanels(std::vector<CInputPage*>& list) const;
    int GetMeasures(std::vector<CInputPage*>& list) const;
    // An older program's design-day records become a design summer-day run, then a design
    // winter-day run, at the end of the project's children (simulation/ProjectOldRuns.cpp).
    void ImportOldRuns(const CExtremeSim& summerDay, const CExtremeSim& winterDay);
    CInputPage* GetEnergySupply() const; // the first, or null
    CInputPage* FindZoneByKey(std::string_view zoneKey);

    // Links after an archive load (ProjectConnections.cpp): the zone connections find their
    // twins, and each that found none is removed from its zone, named in one message to
    // `shownTo` (the document when null).
    void ResolveLinks() override;
    void ResolveZoneLinks(IElementDocument* shownTo);
    // The connection that takes `connection`, whose pairing numbers are `numbers`, as its twin, or
    // null: the first in tree order that the walk of FindConnectionPartner would find. While
    // ResolveLinks or ResolveZoneLinks runs, an index of the connections finds it without the walk.
    CInputPage* PairConnection(CZoneConnection& connection, CPairingNumbers numbers);
    // Moves every zone of `other`, in order, to the end of the children, each with new ids.
    void TakeZonesFrom(CProject& other);
    // While TakeZonesFrom runs: the keys that the elements of the tree have or were given, which
    // Adopt consults and adds to; null otherwise.
    std::unordered_set<std::string>* GetAdoptionKeys() const { return adoptionKeys.get(); }
    // Resets the category-dependent choice of every energy-label child.
    void ResetEnergyMarks();
    // The elements a measure may change (energy supply, solar panels, zones, then their parts
    // kind by kind), in the order the measure page lists them.
    void CollectMeasureTargets(std::vector<CInputPage*>& list) const;
    // "Inndata bygning": category, responsible person and comment.
    std::unique_ptr<CMultilineTable> MakeInputTable() const;

    // Standard values of the building category (ProjectNorms.cpp)
    std::string_view GetNormOperatingSchemeName() const;
    CMonthMasks GetNormMonthMasks() const;
    // 365 less the non-operating days of the category's masks.
    int CountNormOperatingDays() const;
    // Persons on `floorArea` [m²], cut (not rounded) to two decimals.
    float GetNormPersonCount(float floorArea) const;
    CDaySchedule GetNormVentilationSchedule() const;
    CDaySchedule GetNormFanSchedule() const { return GetNormVentilationSchedule(); }
    CNormCavValues GetNormCavValues() const;
    CNormVavValues GetNormVavValues() const;
    CNormHeatingValues GetNormHeatingValues() const;
    // The heating set point in operating time [°C]: the start temperature of normative runs.
    float GetNormHeatingSetPoint() const;
    // The first set; with `dwellingFlag`, dwellings take the dwelling lighting and equipment powers.
    CNormInternalGains GetNormInternalGains(int dwellingFlag) const;
    // The passive-house set of lighting, equipment and persons.
    CNormInternalGains GetNormInternalGainsAlt() const;
    CNormPersonGains GetNormPersonGains() const;
    // Rows 21, 23 and 29 to 41 of the key-figure record.
    void FillNormValues(std::span<float, kKeyFigureCount> keyFigures, int dwellingFlag,
                        int passiveFlag) const;
    // The project's own figures of the energy-certificate record: category, set points,
    // operating hours and internal gains.
    void FillCertificateFigures(std::span<float, kCertificateNumberCount> numbers,
                                std::span<std::string, kCertificateTextCount> texts) const;
    // Its own figures, then those of its children down the tree; a zone only when `label`
    // includes it (evaluation/EnergyMarkCertificate.cpp).
    void AddCertificateFigures(CEnergyMark& label, std::span<float> numbers,
                               std::span<std::string> texts) override;

    // Air flows of the zones (ProjectAirFlows.cpp)
    // The minimum flows of set A; for dwellings one flow from the floor area per dwelling unit.
    CNormAirFlows GetNormAirFlows() const;
    // 1 when a ventilation air flow of the included zones lies below the category's minimum.
    // `setB`: the passive-house minimums; `dwellingRule`: dwellings use the area formula;
    // `perDwelling`: the areas are per dwelling already; `areaOverride` [m²] when above 0
    // replaces the zones' floor area; `unitsOverride` when at least 1 replaces the units.
    int CheckMinimumAirFlows(int setB, int dwellingRule, const CIncludedZoneList* included, int perDwelling,
                             float areaOverride, float unitsOverride) const;
    // 1 without a list; else the include flag of the zone's first entry, 0 when it has none.
    static int IsZoneIncluded(const CIncludedZoneList* included, const CInputPage& zone);
    // The share of the zones' annual extract air [%] that comes from ventilation elements marked
    // with a contamination risk; 0 when the project has no ventilation air.
    float GetVentilationFlowShare() const;
    // After a year-based run: warns when a zone's air fell below 17 °C or rose above 26 °C.
    void WarnRoomTemperatures() const;

    // Archive (ProjectArchive.cpp)
    void Serialize(CArchive& ar) override;
    // Loading only: the project of an older program's input file, its elements in their older
    // records (read while an import flag of COlderProgramImport is on). The first element of its
    // list is a climate element, which the document's climate element copies; every other one
    // becomes a child, its id one higher. The category stays the standard choice, as a note in
    // the comment says. Storing writes nothing.
    void SerializeOldFormat(CArchive& ar);

    // Project XML (ProjectXml.cpp)
    // Reads a project XML document into this project, which the caller has just created: 1
    // read, 0 refused (the message shown; what was read until then stays). A root other than
    // "tervak_project" goes to the document-root reader registered for its name (gbXML).
    int ReadXml(const XmlDoc& xml, CXmlReadContext& context);
    std::unique_ptr<XmlElem> WriteXml() override;
    std::unique_ptr<XmlElem> WriteXmlV7() override;
    std::unique_ptr<XmlElem> WriteInputDocumentation() const;
    // The memory of the elements below the project [bytes], as the reader of project XML counts
    // them: what a project XML file of this project must be allowed (CProjectFileBounds).
    std::size_t GetElementMemory() const;
    // Every one of the 45 attributes; an absent one empties its text.
    void ReadInputDocumentation(const XmlElem& element);

    // gbXML import (ProjectGbXml.cpp)
    // Takes the building the user chooses from a gbXML file into this project, which the caller
    // has just created: the building's name, key and category, a zone for each chosen room with
    // its systems, the surfaces of those rooms, the climate location, the U-values of the
    // constructions and window types and the design temperatures of the gbXML zones, in the
    // file's units. 0 and a message for a file without a building or one that would make more
    // elements than a project may hold; 1 when the user cancels (nothing taken); else the result
    // of the last part of the file read. What the file lacks is noted in the elements' comments.
    int ImportGbXml(const XmlElem& root, CXmlReadContext& context);
    // The building: key, name, description, category by its type, and a zone for each chosen room.
    void ApplyGbXmlBuilding(const CGbXmlBuildingChoice& building, CXmlReadContext& context, CGbXmlIndex& index);
    // A "Campus": its location and its surfaces; the result of the last surface, 1 without any.
    int ImportGbXmlCampus(const XmlElem& campus, CXmlReadContext& context, CGbXmlIndex& index);
    // A gbXML "Zone": its design temperatures to the heating and cooling of the rooms in it.
    int ImportGbXmlZone(const XmlElem& zone, const CXmlReadContext& context, CGbXmlIndex& index);
    // A "Surface" to a zone made from a room it names (ReadingZone in ProjectGbXml.cpp): 1.
    int ImportGbXmlSurface(const XmlElem& surface, CXmlReadContext& context, CGbXmlIndex& index);
    // Notes a surface the zones would take that names no room of the file (`rooms`, its
    // AdjacentSpaceIds).
    void NoteSurfaceWithoutRoom(const XmlElem& surface, const std::vector<std::string>& rooms,
                                const CGbXmlIndex& index);
    // Notes the shades of the file, which no zone takes, with their number and area, and each
    // room made a zone that no surface of the file names.
    void NoteWhatZonesLeftOut(const CGbXmlIndex& index);
    // The reader of the document root "gbxml".
    static void RegisterGbXmlReader(CElementXmlReaders& readers);

    // IFC import (ProjectIfc.cpp)
    // Takes a building of an IFC model into this project, which the caller has just created:
    // the name "<building> (<project name>)", the category, and a zone for each selected storey;
    // the values the model does not give go to `missing`.
    void ImportIfcBuilding(const std::string& projectName, const IIfcBuildingView& building, int buildingType,
                           CIfcMissingValues& missing);
    // The elements ImportIfcBuilding would make, so that the caller can refuse a model too large.
    static std::size_t CountIfcElements(const IIfcBuildingView& building);

private:
    const CBuildingCategory& Category() const { return GetBuildingCategory(category); }
    // The project's category's entry of a row of standard values.
    float NormOf(const CCategoryValues& values) const { return values[static_cast<std::size_t>(category)]; }
    int CollectChildren(int type, std::vector<CInputPage*>& list) const;
    // The minimum air flow [m³/h per m²] where the table gives `tableValue` (ProjectAirFlows.cpp).
    float MinimumAirFlow(float tableValue, int setB, int dwellingRule, float areaPerUnit) const;
    // Project XML helpers (ProjectXml.cpp)
    int ReadRootAttributes(const XmlElem& root, CXmlReadContext& context);
    int ReadChildElements(const XmlElem& root, CXmlReadContext& context);
    void AddTrailingElements(XmlElem& element, bool version7);
    void ChildrenChanged(const CInputPage* child) override;
    // Runs `step` with the connections indexed: the outermost call makes the index and drops it
    // after `step` (ProjectConnections.cpp).
    template <class Step> void IndexConnectionsWhile(Step step);
    // The children that are no zones, as they are now.
    const std::vector<CInputPage*>& OtherChildren();

    // Stored fields
    int category = 0;   // building category 0-12
    std::string person; // responsible for the simulations
    float units = 1;    // dwelling units
    std::array<std::string, kDocumentationTextCount> documentationTexts;

    std::unique_ptr<std::unordered_set<std::string>> adoptionKeys; // while TakeZonesFrom runs
    std::unique_ptr<CConnectionPartnerIndex> connectionPartners;    // while links are resolved
    std::vector<CInputPage*> otherChildren; // the children that are no zones, when known
    bool otherChildrenKnown = false;

    // Input check state: the zones with a later namesake, while Validate runs
    std::unordered_set<const CInputPage*> zonesWithLaterNamesake;
    bool checkingNames = false;
};
