// model/ZoneGbXml.cpp: a room of a gbXML file as a zone: its space, its surfaces, its gbXML zone.
#include "model/Zone.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/GbXmlChildren.h"
#include "model/GbXmlFields.h"
#include "model/GbXmlIndex.h"
#include "model/XmlReadContext.h"
#include "platform/AppContext.h"
#include "platform/Numbers.h"
#include "xml/XmlElem.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::string_view kNoLeakage = "Lekkasjetall er ikke gitt i importfilen; beholder standardverdien";
constexpr std::string_view kNoCondition = "'conditionType' er ikke gitt i importfilen; antar at rommet er oppvarmet";
constexpr const char* kPersonGainOutOfRange =
    "Personvarmen %s W/m² regnet fra importfilen er utenfor gyldig område; beholder standardverdien";
constexpr const char* kSurfaceTypeLeftOut = "Flaten %s er ikke importert: flatetypen %s kan ikke importeres";
// A boundary of air between two rooms of an open plan is no construction, but a floor's edge
// under it borders a heated room (CGbXmlRoom::AddInteriorWall).
constexpr const char* kAirLeftOut = "Flaten %s er ikke importert: flatetypen Air er ingen bygningsdel; den "
                                    "skiller rommet fra et annet, og gulvets omkrets regnes ikke langs den";
constexpr const char* kNamedByKey =
    "Rommet har ikke noe navn i importfilen; sonen har fått id-en '%s' som navn";

// Counts of persons and their heat, and the powers per floor area, are taken as the file gives
// them, in the program's units.
constexpr CXmlRange kAnyNumber{-HUGE_VALF, HUGE_VALF};

// The values of a space's children that make its internal gains, in the program's units.
struct CSpaceGains {
    float people = 0;          // persons
    float areaPerPerson = 0;   // [m²] when the file gives the persons as floor area per person
    float heatPerPerson = 0;   // sensible [W]
    float lightingPower = 0;   // [W/m²]
    float equipmentPower = 0;  // [W/m²]
    bool given = false;
    const XmlElem* lighting = nullptr; // the children that gave the powers
    const XmlElem* equipment = nullptr;

    // The persons' heat per floor area [W/m²]; 0 for a room without floor area.
    float PersonGain(float floorArea) const {
        if (areaPerPerson > 0.0f) {
            return heatPerPerson / areaPerPerson;
        }
        return floorArea > 0.0f ? people * heatPerPerson / floorArea : 0.0f;
    }
};

// The air tightness a room takes [1/h]: its own "InfiltrationFlow", which `given` then holds
// (its BlowerDoorValue, null without one), else its building's.
struct CSpaceLeakage {
    float value = -1.0f;
    bool own = false;
    const XmlElem* given = nullptr;
};

// Reads one child of a space into the zone's values or the gains; the others are skipped. A
// value whose unit the schema does not name gets a note in the zone's comment, and so does a
// number given that the field refuses.
void TakeSpaceValue(const XmlElem& child, const CGbXmlUnits& units, CZone& zone, CZoneValues& values,
                    CSpaceGains& gains, CSpaceLeakage& leakage) {
    const std::string name = GetXmlElementName(child);
    const auto take = [&](float& field, XmlUnit unit, CXmlRange range) {
        if (const std::optional<float> value = ReadGbXmlFloat(units, child, unit, range, &zone)) {
            field = *value;
            return true;
        }
        NoteGbXmlDefault(zone, &child, {});
        return false;
    };
    const auto takeGain = [&](float& field, XmlUnit unit) {
        const bool taken = take(field, unit, kAnyNumber);
        gains.given = taken || gains.given;
        return taken;
    };
    if (name == "area") {
        take(values.floorArea, XmlUnit::Area, kZoneFloorAreaRange);
    } else if (name == "volume") {
        take(values.volume, XmlUnit::Volume, kZoneVolumeRange);
    } else if (name == "peoplenumber" && FindGbXmlUnitWord(XmlUnit::AreaPerPerson, ReadXmlString(child, "unit"))) {
        takeGain(gains.areaPerPerson, XmlUnit::AreaPerPerson);
    } else if (name == "peoplenumber") {
        gains.areaPerPerson = 0.0f;
        takeGain(gains.people, XmlUnit::Persons);
    } else if (name == "peopleheatgain" && ReadXmlString(child, "heatGainType") == "Sensible") {
        takeGain(gains.heatPerPerson, XmlUnit::HeatPerPerson);
    } else if (name == "lightpowerperarea") {
        gains.lighting = takeGain(gains.lightingPower, XmlUnit::PowerPerArea) ? &child : gains.lighting;
    } else if (name == "equippowerperarea") {
        gains.equipment = takeGain(gains.equipmentPower, XmlUnit::PowerPerArea) ? &child : gains.equipment;
    } else if (name == "infiltrationflow") {
        leakage = CSpaceLeakage{CZone::GetGbXmlBlowerDoorValue(child), true,
                                FindGbXmlChild(child, "blowerdoorvalue")};
    }
}

// Notes why the zone keeps its leakage: the room's own number refused, or none given; else its
// building's number refused, or none given.
void NoteLeakage(CZone& zone, const CSpaceLeakage& leakage) {
    if (leakage.own || leakage.value < 0.0f) {
        NoteGbXmlDefault(zone, leakage.given, kNoLeakage);
        return;
    }
    NoteGbXmlOutOfRange(zone, FormatString("%g", static_cast<double>(leakage.value)), "BlowerDoorValue");
}

// Notes the gains the zone's internal gains refused.
void NoteRefusedGains(CZone& zone, const CSpaceGains& gains, const CGbXmlGainsRefused& refused,
                      float personGain) {
    if (refused.lighting) {
        NoteGbXmlDefault(zone, gains.lighting, {});
    }
    if (refused.equipment) {
        NoteGbXmlDefault(zone, gains.equipment, {});
    }
    if (refused.persons) {
        AddImportNote(zone,
                      FormatString(kPersonGainOutOfRange, FormatDecimalComma("%.2f", personGain).c_str()));
    }
}

// The surface types a zone makes an element of by itself, and the element's type code.
struct CSurfaceKind {
    std::string_view surfaceType;
    int elementType;
};
constexpr std::array<CSurfaceKind, 4> kOuterSurfaces{{
    {"ExteriorWall", ElementType::Wall},
    {"Roof", ElementType::Roof},
    {"SlabOnGrade", ElementType::Floor},
    {"RaisedFloor", ElementType::Floor},
}};
constexpr std::array<std::string_view, 3> kInteriorSurfaces{"InteriorWall", "InteriorFloor", "Ceiling"};

bool IsInteriorType(std::string_view surfaceType) {
    return std::find(kInteriorSurfaces.begin(), kInteriorSurfaces.end(), surfaceType) != kInteriorSurfaces.end();
}

// The type of the other side of an interior surface: a ceiling below is a floor above.
std::string_view OppositeSide(std::string_view surfaceType) {
    if (surfaceType == "Ceiling") {
        return "InteriorFloor";
    }
    return surfaceType == "InteriorFloor" ? "Ceiling" : surfaceType;
}

// The type of the side of an interior surface that faces the space `spaceId`: the "surfaceType"
// its AdjacentSpaceId gives; else, since a surface's outward normal points away from the first
// space it names, the surface's own type for that first space and the opposite for any other.
std::string SideType(const XmlElem& surface, std::string_view spaceId, const std::string& surfaceType) {
    bool first = true;
    for (const auto& child : surface.GetChildren()) {
        if (child == nullptr || GetXmlElementName(*child) != "adjacentspaceid") {
            continue;
        }
        if (ReadXmlString(*child, "spaceIdRef") == spaceId) {
            const std::string side = ReadXmlString(*child, "surfaceType");
            if (IsInteriorType(side)) {
                return side;
            }
            return std::string(first ? surfaceType : OppositeSide(surfaceType));
        }
        first = false;
    }
    return surfaceType;
}

// What a surface of `zone` is read with.
CGbXmlSurfaceContext SurfaceContext(const CZone& zone, const CXmlReadContext& context, CGbXmlIndex& zones) {
    return {context.units, zones.RoomOf(zone), zones.NamedByKey()};
}

} // namespace

// A run refuses a zone without a name: a room the file does not name is named by its id, which
// the file's surfaces know it by (and a room without one by the key the zone is given).
int CZone::ImportGbXmlSpace(const XmlElem& space, float defaultLeakage, CXmlReadContext& context) {
    const int result = ReadGbXmlHeader(space);
    if (NameByKeyIfUnnamed(*this)) {
        AddImportNote(*this, FormatString(kNamedByKey, GetNameText().c_str()));
    }
    SetGbXmlZoneRef(ReadXmlString(space, "zoneIdRef"));
    if (space.GetChildCount() == 0) {
        return result;
    }
    CZoneValues read = values;
    CSpaceGains gains;
    CSpaceLeakage leakage{defaultLeakage, false, nullptr};
    for (const auto& child : space.GetChildren()) {
        if (child != nullptr) {
            TakeSpaceValue(*child, context.units, *this, read, gains, leakage);
        }
    }
    if (leakage.value > 0.0f && kZoneLeakageRange.Contains(leakage.value)) {
        read.leakageN50 = leakage.value;
    } else {
        NoteLeakage(*this, leakage);
    }
    SetValues(read);
    std::string condition = ReadXmlString(space, "conditionType");
    if (condition.empty()) {
        AddImportNote(*this, kNoCondition);
        condition = "Heated";
    }
    // The run's check warns of every system without a name: each is named by its kind's title,
    // as the elements the program names itself are (the runs, the energy supply).
    const CElementMakers& makers = context.app.State<CElementMakers>();
    if (condition == "Heated" || condition == "HeatedAndCooled") {
        makers.MakeTitled(ElementType::Heating, *this);
    }
    if (condition == "Cooled" || condition == "HeatedAndCooled") {
        makers.MakeTitled(ElementType::Cooling, *this);
    }
    if (condition != "NaturallyVentedOnly") {
        makers.MakeTitled(ElementType::Cav, *this);
    }
    auto* internalGains = dynamic_cast<IGbXmlGains*>(makers.MakeTitled(ElementType::IntGain, *this));
    if (gains.given && internalGains != nullptr) {
        const float personGain = gains.PersonGain(values.floorArea);
        NoteRefusedGains(
            *this, gains,
            internalGains->ImportGbXmlGains(gains.lightingPower, gains.equipmentPower, personGain),
            personGain);
    }
    return result;
}

float CZone::GetGbXmlBlowerDoorValue(const XmlElem& infiltrationFlow) {
    const XmlElem* value = FindGbXmlChild(infiltrationFlow, "blowerdoorvalue");
    return value != nullptr ? ReadGbXmlFloat(CGbXmlUnits{}, *value, XmlUnit::None, kAnyNumber).value_or(-1.0f)
                            : -1.0f;
}

bool CZone::IsGbXmlInteriorSurface(std::string_view surfaceType) {
    return IsInteriorType(surfaceType);
}

bool CZone::TakesGbXmlSurface(std::string_view surfaceType) {
    const auto outer = [surfaceType](const CSurfaceKind& kind) { return kind.surfaceType == surfaceType; };
    return IsInteriorType(surfaceType) || std::any_of(kOuterSurfaces.begin(), kOuterSurfaces.end(), outer);
}

int CZone::ImportGbXmlSurface(const XmlElem& surface, CXmlReadContext& context, CGbXmlIndex& zones) {
    const std::string surfaceType = ReadXmlString(surface, "surfaceType");
    if (IsInteriorType(surfaceType)) {
        return ImportGbXmlInteriorSurface(surface, SideType(surface, GetKey(), surfaceType), context, zones);
    }
    for (const CSurfaceKind& kind : kOuterSurfaces) {
        if (surfaceType != kind.surfaceType) {
            continue;
        }
        auto* made = dynamic_cast<IGbXmlSurface*>(context.app.State<CElementMakers>().Make(kind.elementType, *this));
        return made != nullptr
                   ? made->ImportGbXml(surface, surfaceType, SurfaceContext(*this, context, zones))
                   : 1;
    }
    const std::string name = GbXmlNoteName(surface);
    AddImportNote(*this, surfaceType == "Air" ? FormatString(kAirLeftOut, name.c_str())
                                              : FormatString(kSurfaceTypeLeftOut, name.c_str(), surfaceType.c_str()));
    return 1;
}

int CZone::ImportGbXmlInteriorSurface(const XmlElem& surface, std::string_view surfaceType,
                                      CXmlReadContext& context, CGbXmlIndex& zones) {
    CZone* neighbour = nullptr;
    for (const auto& child : surface.GetChildren()) {
        if (child == nullptr || GetXmlElementName(*child) != "adjacentspaceid") {
            continue;
        }
        CZone* named = zones.FindZone(ReadXmlString(*child, "spaceIdRef"));
        if (named != nullptr && named != this) {
            neighbour = named;
            break;
        }
    }
    const CElementMakers& makers = context.app.State<CElementMakers>();
    if (neighbour != nullptr) {
        auto* connection = dynamic_cast<IGbXmlZoneConnection*>(makers.Make(ElementType::ZoneConnection, *this));
        return connection != nullptr ? connection->ImportGbXml(surface, surfaceType, *neighbour,
                                                                   SurfaceContext(*this, context, zones))
                                      : 1;
    }
    auto* partition = dynamic_cast<IGbXmlSurface*>(makers.Make(ElementType::Partition, *this));
    return partition != nullptr
               ? partition->ImportGbXml(surface, surfaceType, SurfaceContext(*this, context, zones))
               : 1;
}

// A zone that belongs to no gbXML zone takes nothing, also from a gbXML zone without an id.
// A temperature given that the heating or cooling refuses is noted.
void CZone::ApplyGbXmlZone(std::string_view zoneId, const CGbXmlDesignTemperature& heating,
                           const CGbXmlDesignTemperature& cooling) {
    if (zoneId.empty() || zoneId != GetGbXmlZoneRef()) {
        return;
    }
    const auto apply = [this](auto* element, const CGbXmlDesignTemperature& temperature) {
        if (element == nullptr || temperature.given == nullptr) {
            return;
        }
        if (!temperature.value || !element->ImportGbXmlSetPoint(*temperature.value)) {
            NoteGbXmlDefault(*this, temperature.given, {});
        }
    };
    for (const auto& child : GetChildren()) {
        apply(dynamic_cast<IGbXmlHeating*>(child.get()), heating);
        apply(dynamic_cast<IGbXmlCooling*>(child.get()), cooling);
    }
}
