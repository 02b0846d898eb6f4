// model/ZoneIfc.cpp: a storey of an IFC model as a zone with its constructions and systems.
#include "model/Zone.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/IfcChildren.h"
#include "model/IfcMissingValues.h"
#include "model/IfcView.h"
#include "platform/AppContext.h"

#include <string>

namespace {

// The height a wall given only by its length takes: the storey's mean height, when the storey
// gives both its area and its volume.
float MeanHeight(float area, float volume) {
    return area > 0.0f && volume > 0.0f ? volume / area : 0.0f;
}

bool Contains(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

// A slab that is a floor by its predefined type: "FLOOR"; "BASETYPE" when the model marks its
// space boundary; "BASESLAB" (a slab on the ground) always.
bool IsFloorSlab(const IIfcElementView& slab) {
    const std::string type = slab.GetPredefinedType();
    return Contains(type, "FLOOR") || Contains(type, "BASESLAB") ||
           (slab.HasSpaceBoundary() && Contains(type, "BASETYPE"));
}

// A value measured from a clipped body without its clipping is to be checked.
void NoteIfUnclipped(CIfcMissingValues& missing, CInputPage& element, bool unclipped,
                     const std::string& what) {
    if (unclipped) {
        missing.AddUnclipped(element, what);
    }
}

// A value above 0 within `range`.
bool IsGiven(float value, CXmlRange range) {
    return value > 0.0f && range.Contains(value);
}

// Which fillings of its openings a construction made from an element takes; every other filling
// is noted as left out, and so is an opening without one where `holes` says so: in a wall or a
// roof it is a hole to the outdoors or between rooms, in a slab mostly a stair or a shaft.
struct COpeningRule {
    bool windows;
    bool doors;
    bool holes;
};
constexpr COpeningRule kWallOpenings{true, true, true};
constexpr COpeningRule kRoofOpenings{true, false, true};
constexpr COpeningRule kSlabOpenings{false, false, false};

// How the notes name a window or a door, and the pronoun that stands for it.
struct CFillingWords {
    const char* subject;
    const char* object;
    const char* pronoun;
};
constexpr CFillingWords kWindowWords{"Vinduet", "vinduet", "det"};
constexpr CFillingWords kDoorWords{"Døren", "døren", "den"};

// Notes on `made` the openings of `element` whose fillings it does not take.
void NoteOpeningsLeftOut(CIfcMissingValues& missing, CInputPage& made, const IIfcElementView& element,
                         COpeningRule rule) {
    for (const CIfcOpeningFilling& opening : element.GetOpenings()) {
        const std::string what = "Åpningen " + opening.opening + " i " + element.GetLabel();
        if (opening.window == nullptr && opening.door == nullptr) {
            if (rule.holes) {
                missing.AddLeftOut(made, what,
                                   what + " har verken vindu eller dør i IFC-filen og er ikke importert; legg inn "
                                          "vindu eller dør om åpningen skal være med");
            }
            continue;
        }
        if ((opening.window != nullptr && rule.windows) || (opening.door != nullptr && rule.doors)) {
            continue;
        }
        const bool door = opening.window == nullptr;
        const IIfcFillingView& filling = door ? *opening.door : *opening.window;
        missing.AddLeftOut(made, what,
                           what + " har " + (door ? kDoorWords : kWindowWords).object + " " + filling.GetLabel() +
                               ", som ikke kan importeres i denne bygningsdelen, og er ikke importert; legg inn det "
                               "som mangler");
    }
}

// The import of one storey's elements into its zone.
struct CStoreyImport {
    CZone& zone;
    const CElementMakers& makers;
    CIfcMissingValues& missing;
    float wallHeight; // [m]

    // A construction made notes an area the model does not give, or gives unclipped.
    void NoteArea(CInputPage& made, bool areaTaken, const std::string& label, bool unclipped) const {
        const std::string what = "Areal for " + label;
        if (!areaTaken) {
            missing.Add(made, what);
        } else {
            NoteIfUnclipped(missing, made, unclipped, what);
        }
    }

    // A wall's or roof's windows (and doors) become children of what was made of it.
    void Fillings(CInputPage& made, const IIfcElementView& element) const {
        if (auto* host = dynamic_cast<IIfcOpeningHost*>(&made)) {
            host->ImportIfcOpenings(element, wallHeight, missing);
        }
    }

    CInputPage* Make(int type, const IIfcElementView& element) const {
        CInputPage* made = makers.Make(type, zone);
        if (auto* construction = dynamic_cast<IIfcConstruction*>(made)) {
            NoteArea(*made, construction->ImportIfc(element, wallHeight), element.GetLabel(),
                     element.IsAreaUnclipped(wallHeight));
        }
        return made;
    }

    void ExteriorWall(const IIfcElementView& wall) const {
        CInputPage* made = Make(ElementType::Wall, wall);
        if (made == nullptr) {
            return;
        }
        if (!wall.GetAzimuth()) {
            missing.Add(*made, "Himmelretning for " + wall.GetLabel());
        }
        Fillings(*made, wall);
        NoteOpeningsLeftOut(missing, *made, wall, kWallOpenings);
    }

    // Its windows and doors become partitions of their own beside it.
    void InteriorWall(const IIfcElementView& wall) const {
        CInputPage* made = makers.Make(ElementType::Partition, zone);
        auto* partition = dynamic_cast<IIfcPartitionWall*>(made);
        if (partition == nullptr) {
            return;
        }
        NoteArea(*made, partition->ImportIfcWall(wall, wallHeight), wall.GetLabel(), wall.IsAreaUnclipped(wallHeight));
        for (const CIfcOpeningFilling& opening : wall.GetOpenings()) {
            const IIfcFillingView* filling = opening.window != nullptr ? opening.window : opening.door;
            CInputPage* beside = filling != nullptr ? makers.Make(ElementType::Partition, zone) : nullptr;
            if (auto* fillingPartition = dynamic_cast<IIfcPartitionWall*>(beside)) {
                NoteArea(*beside, fillingPartition->ImportIfcFilling(*filling), filling->GetLabel(), false);
            }
        }
        NoteOpeningsLeftOut(missing, *made, wall, kWallOpenings);
    }

    // A flat roof faces no way.
    void Roof(const IIfcElementView& roof) const {
        CInputPage* made = Make(ElementType::Roof, roof);
        if (made == nullptr) {
            return;
        }
        const std::optional<float> tilt = roof.GetInclination();
        if (!tilt) {
            missing.Add(*made, "Helning for " + roof.GetLabel());
        }
        if (!roof.GetAzimuth() && tilt != 0.0f) {
            missing.Add(*made, "Himmelretning for " + roof.GetLabel());
        }
        Fillings(*made, roof);
        NoteOpeningsLeftOut(missing, *made, roof, kRoofOpenings);
    }

    void Slab(const IIfcElementView& slab) const {
        if (!slab.IsInternal() && !IsFloorSlab(slab)) {
            if (Contains(slab.GetPredefinedType(), "ROOF")) {
                Roof(slab);
            }
            return;
        }
        if (CInputPage* made = Make(slab.IsInternal() ? ElementType::Partition : ElementType::Floor, slab)) {
            NoteOpeningsLeftOut(missing, *made, slab, kSlabOpenings);
        }
    }

    // A window or door that fills no opening has no wall to sit in: the zone notes it.
    void LooseFillings(const IIfcStoreyView& storey) const {
        for (const CIfcOpeningFilling& loose : storey.GetLooseFillings()) {
            const bool door = loose.window == nullptr;
            const CFillingWords& words = door ? kDoorWords : kWindowWords;
            const std::string what = words.subject + std::string(" ") + (door ? loose.door : loose.window)->GetLabel();
            missing.AddLeftOut(zone, what,
                               what + " fyller ingen åpning i IFC-filen og er ikke importert; legg " + words.pronoun +
                                   " inn i veggen " + words.pronoun + " hører til");
        }
    }
};

} // namespace

std::size_t CZone::CountIfcElements(const IIfcStoreyView& storey) {
    constexpr std::size_t kZoneAndSystems = 5;
    std::size_t count = kZoneAndSystems + storey.GetSlabs().size();
    for (const auto& list : {storey.GetWalls(), storey.GetRoofs()}) {
        for (const IIfcElementView* element : list) {
            count += 1 + element->GetOpenings().size();
        }
    }
    return count;
}

// A floor area or volume the storey does not give is noted, and the zone keeps its default.
void CZone::ImportIfcStorey(const IIfcStoreyView& storey, CIfcMissingValues& missing) {
    SetName(storey.GetName());
    CZoneValues read = values;
    const float area = storey.GetArea();
    const float volume = storey.GetVolume();
    const std::string areaName = "Gulvareal for etasjen " + storey.GetLabel();
    const std::string volumeName = "Volum for etasjen " + storey.GetLabel();
    if (IsGiven(area, kZoneFloorAreaRange)) {
        read.floorArea = area;
        NoteIfUnclipped(missing, *this, storey.IsAreaUnclipped(), areaName);
    } else {
        missing.Add(*this, areaName);
    }
    if (IsGiven(volume, kZoneVolumeRange)) {
        read.volume = volume;
        NoteIfUnclipped(missing, *this, storey.IsVolumeUnclipped(), volumeName);
    } else {
        missing.Add(*this, volumeName);
    }
    SetValues(read);
    CAppContext* context = GetAppContext();
    if (context == nullptr) {
        return;
    }
    const CElementMakers& makers = context->State<CElementMakers>();
    const CStoreyImport importer{*this, makers, missing, MeanHeight(area, volume)};
    for (const IIfcElementView* wall : storey.GetWalls()) {
        if (wall->IsInternal()) {
            importer.InteriorWall(*wall);
        } else {
            importer.ExteriorWall(*wall);
        }
    }
    for (const IIfcElementView* roof : storey.GetRoofs()) {
        importer.Roof(*roof);
    }
    for (const IIfcElementView* slab : storey.GetSlabs()) {
        importer.Slab(*slab);
    }
    importer.LooseFillings(storey);
    // The run's check warns of every element without a name: the systems made here are named by
    // their kinds' titles, as those of a room from a gbXML file are.
    if (const CElementMaker& occupants = context->State<CIfcOccupantsMaker>().make) {
        NameByTypeTitle(occupants(*this));
    }
    for (const int type : {ElementType::IntGain, ElementType::Cav, ElementType::Heating}) {
        makers.MakeTitled(type, *this);
    }
}
