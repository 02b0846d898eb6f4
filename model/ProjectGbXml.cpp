// model/ProjectGbXml.cpp: a building taken over from a gbXML file: the driver of the import.
#include "model/Project.h"

#include "model/ElementDocument.h"
#include "model/ElementXmlReaders.h"
#include "model/GbXmlChildren.h"
#include "model/GbXmlFields.h"
#include "model/GbXmlIndex.h"
#include "model/GbXmlOutline.h"
#include "model/GbXmlQuestions.h"
#include "model/XmlReadContext.h"
#include "model/Zone.h"
#include "platform/AppContext.h"
#include "platform/Numbers.h"
#include "reference/Climate.h"
#include "xml/XmlElem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <set>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kNoBuilding = "Feil ved lesing av xml-fil: Filen inneholder ingen bygning";
constexpr const char* kTooManyRooms =
    "Feil ved lesing av xml-fil: Bygningen er for stor til å importeres: %zu rom er valgt, og grensen er %zu rom";
constexpr const char* kTooManySurfaces =
    "Feil ved lesing av xml-fil: Bygningen er for stor til å importeres: rommene som er valgt har %zu flater "
    "og åpninger, og grensen er %zu";
constexpr const char* kTooManyPoints =
    "Feil ved lesing av xml-fil: Bygningen er for stor til å importeres: flatene og åpningene i rommene som "
    "er valgt har %zu punkter i omrissene sine, og grensen er %zu";
constexpr const char* kTypeGiven =
    "Bygningstype gitt i importfil: %s; valgt bygningstype (NS3031): %s";
constexpr std::string_view kTypeNotGiven = "Bygningstype er ikke gitt i importfil; beholder småhus";
constexpr const char* kSurfaceWithoutRoom = "Flaten %s er ikke importert: den er ikke knyttet til noe rom";
constexpr const char* kSurfaceOfUnknownRoom =
    "Flaten %s er ikke importert: rommet '%s' finnes ikke i importfilen";
constexpr const char* kOneShadeLeftOut = "1 skyggeflate (%s m²) er ikke importert; skygge fra den kan legges "
                                         "inn som overheng, skjermer eller horisont";
constexpr const char* kShadesLeftOut =
    "%zu skyggeflater (%s m²) er ikke importert; skygge fra dem kan legges inn som overheng, skjermer eller "
    "horisont";
constexpr const char* kNamedByKey =
    "Flater og åpninger uten navn i importfilen: %zu; de har fått id-en sin som navn";
constexpr const char* kRoomWithoutSurfaces =
    "Rommet '%s' har ingen flater i importfilen; sonen har derfor ingen bygningskropp";

// gbXML's building types and the categories they are taken as; the types of no category keep
// the project's.
struct CGbXmlBuildingType {
    std::string_view type;
    int category;
};
constexpr auto kBuildingTypes = std::to_array<CGbXmlBuildingType>({
    {"AutomotiveFacility", 12},
    {"Manufacturing", 12},
    {"ConventionCenter", 8},
    {"Hotel", 8},
    {"Motel", 8},
    {"Courthouse", 11},
    {"Library", 11},
    {"MotionPictureTheatre", 11},
    {"Museum", 11},
    {"PerformingArtsTheater", 11},
    {"ReligiousBuilding", 11},
    {"TownHall", 11},
    {"DiningBarLoungeOrLeisure", 10},
    {"DiningCafeteriaFastFood", 10},
    {"DiningFamily", 10},
    {"PostOffice", 10},
    {"Retail", 10},
    {"Transportation", 10},
    {"ExerciseCenter", 9},
    {"SportsArena", 9},
    {"Gymnasium", 4},
    {"HospitalOrHealthcare", 6},
    {"MultiFamily", 1},
    {"Office", 3},
    {"PoliceStation", 3},
    {"SchoolOrUniversity", 5},
    {"SingleFamily", 0},
    // "Dormitory", "FireStation", "ParkingGarage" and "Penitentiary" have none.
});

// -1 for a type of no category.
int CategoryOfBuildingType(std::string_view type) {
    for (const CGbXmlBuildingType& entry : kBuildingTypes) {
        if (entry.type == type) {
            return entry.category;
        }
    }
    return -1;
}

// Calls `visit` with every child of `element` whose lower-case name is `name`, in order.
template <class Visit> void ForEachGbXmlChild(const XmlElem& element, std::string_view name, Visit visit) {
    for (const auto& child : element.GetChildren()) {
        if (child != nullptr && GetXmlElementName(*child) == name) {
            visit(*child);
        }
    }
}

bool HasBuilding(const XmlElem& root) {
    bool found = false;
    ForEachGbXmlChild(root, "campus", [&found](const XmlElem& campus) {
        found = found || FindGbXmlChild(campus, "building") != nullptr;
    });
    return found;
}

// The "spaceIdRef" of each "AdjacentSpaceId" of the surface, in order.
std::vector<std::string> SpaceReferences(const XmlElem& surface) {
    std::vector<std::string> references;
    ForEachGbXmlChild(surface, "adjacentspaceid", [&references](const XmlElem& adjacent) {
        references.push_back(ReadXmlString(adjacent, "spaceIdRef"));
    });
    return references;
}

// The zone that reads a surface, of the zones made from the spaces it names: for an interior
// surface the one made first, so that the twin of a connection goes to a zone made later, as a
// project XML file would place it; for any other the one named last. Null when it names none.
CZone* ReadingZone(std::string_view surfaceType, const std::vector<std::string>& rooms,
                   const CGbXmlIndex& index) {
    const bool interior = CZone::IsGbXmlInteriorSurface(surfaceType);
    CZone* reading = nullptr;
    for (const std::string& room : rooms) {
        CZone* named = index.FindZone(room);
        if (named != nullptr &&
            (reading == nullptr || !interior || index.PlaceOf(*named) < index.PlaceOf(*reading))) {
            reading = named;
        }
    }
    return reading;
}

// Every "Space" of every "Building" of every "Campus".
void AddFileSpaces(const XmlElem& root, CGbXmlIndex& index) {
    ForEachGbXmlChild(root, "campus", [&index](const XmlElem& campus) {
        ForEachGbXmlChild(campus, "building", [&index](const XmlElem& building) {
            ForEachGbXmlChild(building, "space", [&index](const XmlElem& space) {
                index.AddFileSpace(ReadXmlString(space, "id"));
            });
        });
    });
}

// The surface types that bound no room: shades, and columns that stand in one.
constexpr std::array<std::string_view, 3> kNoBoundaries{"Shade", "FreestandingColumn", "EmbeddedColumn"};

// The zones made from the first two rooms `rooms` names, which are as many as a surface bounds.
std::vector<CZone*> BoundedZones(const std::vector<std::string>& rooms, const CGbXmlIndex& index) {
    std::vector<CZone*> zones;
    for (const std::string& room : rooms) {
        CZone* named = index.FindZone(room);
        if (named != nullptr && std::find(zones.begin(), zones.end(), named) == zones.end()) {
            zones.push_back(named);
        }
        if (zones.size() == 2) {
            break;
        }
    }
    return zones;
}

// What every surface tells of the rooms it bounds, gathered before any surface is read, so that a
// floor read before its walls finds them: its outline in each room's shell, a wall's edges, and
// an exterior wall, for the zone that reads it, also where its outline cannot be used. A boundary
// of air between two rooms of an open plan bounds them as an interior wall does.
void GatherRooms(const XmlElem& root, const CGbXmlUnits& units, CGbXmlIndex& index) {
    ForEachGbXmlChild(root, "campus", [&](const XmlElem& campus) {
        ForEachGbXmlChild(campus, "surface", [&](const XmlElem& surface) {
            const std::string surfaceType = ReadXmlString(surface, "surfaceType");
            const std::vector<std::string> rooms = SpaceReferences(surface);
            const std::vector<CZone*> zones = BoundedZones(rooms, index);
            if (zones.empty() ||
                std::find(kNoBoundaries.begin(), kNoBoundaries.end(), surfaceType) != kNoBoundaries.end()) {
                return;
            }
            const CGbXmlOutline outline = ReadGbXmlOutline(units, surface);
            for (const CZone* zone : zones) {
                index.RoomOf(*zone).AddBoundary(outline);
                if (surfaceType == "InteriorWall" || surfaceType == "Air") {
                    index.RoomOf(*zone).AddInteriorWall(outline);
                }
            }
            if (surfaceType == "ExteriorWall") {
                index.RoomOf(*ReadingZone(surfaceType, rooms, index))
                    .AddExteriorWall(outline, outline.IsUsable() ? std::string() : GbXmlNoteName(surface));
            }
        });
    });
}

// Each connection's twin is made once the whole file is read, zone by zone and in each zone in
// order, as the project XML reader makes them: the zone on the other side holds it after its
// own surfaces, whichever of the two files the project was read from.
void MakeConnectionTwins(const CProject& project) {
    for (const auto& zone : project.GetChildren()) {
        const auto& children = zone->GetChildren();
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (auto* connection = dynamic_cast<IGbXmlZoneConnection*>(children[i].get())) {
                connection->MakeGbXmlTwin();
            }
        }
    }
}

// The points of the outline of `owner` that the import reads: those of its first "PolyLoop".
std::size_t CountOutlinePoints(const XmlElem& owner) {
    const XmlElem* planar = FindGbXmlChild(owner, "planargeometry");
    const XmlElem* loop = planar != nullptr ? FindGbXmlChild(*planar, "polyloop") : nullptr;
    std::size_t count = 0;
    if (loop != nullptr) {
        ForEachGbXmlChild(*loop, "cartesianpoint", [&count](const XmlElem&) { ++count; });
    }
    return count;
}

// What the import makes of the rooms chosen: their zones, an element of each of their surfaces
// and openings, and the points of the outlines it reads of them.
struct CGbXmlCounts {
    std::size_t rooms = 0;
    std::size_t surfaces = 0;
    std::size_t points = 0;
};

CGbXmlCounts CountWhatTheImportMakes(const XmlElem& root, const CGbXmlBuildingChoice& building) {
    std::set<std::string, std::less<>> roomIds;
    for (const CGbXmlRoomChoice& room : building.rooms) {
        roomIds.insert(ReadXmlString(*room.space, "id"));
    }
    CGbXmlCounts counts{building.rooms.size()};
    ForEachGbXmlChild(root, "campus", [&](const XmlElem& campus) {
        ForEachGbXmlChild(campus, "surface", [&](const XmlElem& surface) {
            const std::vector<std::string> rooms = SpaceReferences(surface);
            if (std::none_of(rooms.begin(), rooms.end(),
                             [&roomIds](const std::string& room) { return roomIds.contains(room); })) {
                return;
            }
            ++counts.surfaces;
            counts.points += CountOutlinePoints(surface);
            ForEachGbXmlChild(surface, "opening", [&counts](const XmlElem& opening) {
                ++counts.surfaces;
                counts.points += CountOutlinePoints(opening);
            });
        });
    });
    return counts;
}

// Why the import refuses to make what `counts` says: empty when it makes it.
std::string TooLarge(const CGbXmlCounts& counts, const CProjectFileBounds& bounds) {
    if (counts.rooms > bounds.mostGbXmlRooms) {
        return FormatString(kTooManyRooms, counts.rooms, bounds.mostGbXmlRooms);
    }
    if (counts.surfaces > bounds.mostGbXmlSurfaces) {
        return FormatString(kTooManySurfaces, counts.surfaces, bounds.mostGbXmlSurfaces);
    }
    if (counts.points > bounds.mostGbXmlPoints) {
        return FormatString(kTooManyPoints, counts.points, bounds.mostGbXmlPoints);
    }
    return {};
}

int ReadGbXml(CInputPage& parent, const XmlElem& root, CXmlReadContext& context) {
    auto* project = dynamic_cast<CProject*>(&parent);
    return project != nullptr ? project->ImportGbXml(root, context) : 0;
}

} // namespace

int CProject::ImportGbXml(const XmlElem& root, CXmlReadContext& context) {
    if (!HasBuilding(root)) {
        context.ShowMessage(kNoBuilding);
        return 0;
    }
    IGbXmlQuestions* questions = context.app.State<CGbXmlImportQuestions>().questions;
    CGbXmlBuildingChoice building;
    if (questions == nullptr || !questions->ChooseBuilding(root, building)) {
        context.cancelled = true;
        return 1;
    }
    const std::string tooLarge =
        TooLarge(CountWhatTheImportMakes(root, building), context.app.State<CProjectFileBounds>());
    if (!tooLarge.empty()) {
        context.ShowMessage(tooLarge);
        return 0;
    }
    CGbXmlUnits& units = context.app.State<CGbXmlUnits>();
    units = CGbXmlUnits{};
    ReadGbXmlUnits(root, units);
    CGbXmlIndex index;
    AddFileSpaces(root, index);
    ApplyGbXmlBuilding(building, context, index);
    GatherRooms(root, units, index);
    int result = 1;
    for (const auto& child : root.GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        const std::string name = GetXmlElementName(*child);
        if (name == "campus") {
            result = ImportGbXmlCampus(*child, context, index);
        } else if ((name == "construction" || name == "windowtype") &&
                   index.TakeFirst(name, ReadXmlString(*child, "id"), true)) {
            result = ApplyGbXmlConstruction(*child);
        } else if (name == "zone") {
            result = ImportGbXmlZone(*child, context, index);
        }
    }
    MakeConnectionTwins(*this);
    NoteWhatZonesLeftOut(index);
    if (index.NamedByKey() > 0) {
        AddImportNote(*this, FormatString(kNamedByKey, index.NamedByKey()));
    }
    return result;
}

void CProject::ApplyGbXmlBuilding(const CGbXmlBuildingChoice& building, CXmlReadContext& context,
                                  CGbXmlIndex& index) {
    if (building.building != nullptr) {
        ReadGbXmlHeader(*building.building);
    }
    SetName(building.displayName);
    SetComment(building.description);
    const int found = CategoryOfBuildingType(building.buildingType);
    if (found >= 0) {
        category = found;
        AddImportNote(*this, FormatString(kTypeGiven, building.buildingType.c_str(),
                                          std::string(Category().name).c_str()));
    } else {
        AddImportNote(*this, kTypeNotGiven);
    }
    for (const CGbXmlRoomChoice& room : building.rooms) {
        CZone& zone = CZone::Create(GetDocument(), *this, -1);
        zone.ImportGbXmlSpace(*room.space, room.airTightness, context);
        index.AddZone(zone, ReadXmlString(*room.space, "id"), zone.GetGbXmlZoneRef());
    }
}

int CProject::ImportGbXmlCampus(const XmlElem& campus, CXmlReadContext& context, CGbXmlIndex& index) {
    int result = 1;
    for (const auto& child : campus.GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        const std::string name = GetXmlElementName(*child);
        if (name == "location") {
            auto* climate = GetDocument() != nullptr ? dynamic_cast<CClimate*>(GetDocument()->GetClimate()) : nullptr;
            if (climate != nullptr) {
                climate->ReadGbXmlLocation(*child, context);
            }
        } else if (name == "surface") {
            result = ImportGbXmlSurface(*child, context, index);
        }
    }
    return result;
}

// A design temperature the file does not give leaves the set points as they are. Only the zones
// made by this import can belong to a gbXML zone; of several gbXML zones with one id the first
// counts.
int CProject::ImportGbXmlZone(const XmlElem& zone, const CXmlReadContext& context, CGbXmlIndex& index) {
    const std::string id = ReadXmlString(zone, "id");
    if (!index.TakeFirst("zone", id, false)) {
        return 1;
    }
    constexpr CXmlRange kAnyTemperature{-HUGE_VALF, HUGE_VALF};
    CGbXmlDesignTemperature heating;
    CGbXmlDesignTemperature cooling;
    for (const auto& child : zone.GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        const std::string name = GetXmlElementName(*child);
        if (name == "designheatt" || name == "designcoolt") {
            CGbXmlDesignTemperature& read = name == "designheatt" ? heating : cooling;
            read.value = ReadGbXmlFloat(context.units, *child, XmlUnit::Temperature, kAnyTemperature, this);
            read.given = child.get();
        }
    }
    for (CZone* member : index.MembersOf(id)) {
        member->ApplyGbXmlZone(id, heating, cooling);
    }
    return 1;
}

// The constructions and window types the surface and its openings name are noted for their pass.
// A surface of a room the user left out is not taken; one the zones would take that names no
// room of the file is noted.
int CProject::ImportGbXmlSurface(const XmlElem& surface, CXmlReadContext& context, CGbXmlIndex& index) {
    const std::string surfaceType = ReadXmlString(surface, "surfaceType");
    if (surfaceType == "Shade") {
        index.AddShade(MeasureGbXmlArea(context.units, surface));
        return 1;
    }
    const std::vector<std::string> rooms = SpaceReferences(surface);
    for (const std::string& room : rooms) {
        if (const CZone* named = index.FindZone(room)) {
            index.AddSurfaceOf(*named);
        }
    }
    CZone* zone = ReadingZone(surfaceType, rooms, index);
    if (zone == nullptr) {
        NoteSurfaceWithoutRoom(surface, rooms, index);
        return 1;
    }
    index.AddReference(ReadXmlString(surface, "constructionIdRef"));
    ForEachGbXmlChild(surface, "opening", [&index](const XmlElem& opening) {
        index.AddReference(ReadXmlString(opening, "constructionIdRef"));
        index.AddReference(ReadXmlString(opening, "windowTypeIdRef"));
    });
    zone->ImportGbXmlSurface(surface, context, index);
    return 1;
}

void CProject::NoteSurfaceWithoutRoom(const XmlElem& surface, const std::vector<std::string>& rooms,
                                      const CGbXmlIndex& index) {
    const auto named = [&index](const std::string& room) { return index.IsFileSpace(room); };
    if (!CZone::TakesGbXmlSurface(ReadXmlString(surface, "surfaceType")) ||
        std::any_of(rooms.begin(), rooms.end(), named)) {
        return;
    }
    const std::string name = GbXmlNoteName(surface);
    AddImportNote(*this, rooms.empty()
                             ? FormatString(kSurfaceWithoutRoom, name.c_str())
                             : FormatString(kSurfaceOfUnknownRoom, name.c_str(), rooms.front().c_str()));
}

void CProject::NoteWhatZonesLeftOut(const CGbXmlIndex& index) {
    if (index.ShadeCount() > 0) {
        const std::string area = FormatDecimalComma("%.1f", index.ShadeArea());
        AddImportNote(*this, index.ShadeCount() == 1
                                 ? FormatString(kOneShadeLeftOut, area.c_str())
                                 : FormatString(kShadesLeftOut, index.ShadeCount(), area.c_str()));
    }
    for (const auto& child : GetChildren()) {
        const auto* zone = dynamic_cast<const CZone*>(child.get());
        if (zone != nullptr && index.Made(*zone) && !index.HasSurface(*zone)) {
            AddImportNote(*this, FormatString(kRoomWithoutSurfaces, zone->GetNameText().c_str()));
        }
    }
}

void CProject::RegisterGbXmlReader(CElementXmlReaders& readers) {
    readers.Register(kXmlDocumentRoot, "gbxml", &ReadGbXml);
}
