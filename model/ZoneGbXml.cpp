// model/ZoneGbXml.cpp: a room of a gbXML file as a zone: its space, its surfaces, its gbXML zone.
#include "model/Zone.h"

#include "model/ElementMakers.h"
#include "model/ElementType.h"
#include "model/GbXmlChildren.h"
#include "model/GbXmlFields.h"
#include "model/GbXmlIndex.h"
#include "model/XmlReadContext.h"
#include "platform/AppContext.h"
#include "xml/XmlElem.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::string_view kNoLeakage = "Lekkasjetall er ikke gitt i importfilen; beholder standardverdien";
constexpr std::string_view kNoCondition = "'conditionType' er ikke gitt i importfilen; antar at rommet er oppvarmet";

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

    // The persons' heat per floor area [W/m²]; 0 for a room without floor area.
    float PersonGain(float floorArea) const {
        if (areaPerPerson > 0.0f) {
            return heatPerPerson / areaPerPerson;
        }
        return floorArea > 0.0f ? people * heatPerPerson / floorArea : 0.0f;
    }
};

// Reads one child of a space into the zone's values or the gains; the others are skipped. A
// value whose unit the schema does not name gets a note in the zone's comment.
void TakeSpaceValue(const XmlElem& child, const CGbXmlUnits& units, CZone& zone, CZoneValues& values,
                    CSpaceGains& gains, float& leakage) {
    const std::string name = GetXmlElementName(child);
    const auto take = [&](float& field, XmlUnit unit, CXmlRange range) {
        if (const std::optional<float> value = ReadGbXmlFloat(units, child, unit, range, &zone)) {
            field = *value;
            return true;
        }
        return false;
    };
    const auto takeGain = [&](float& field, XmlUnit unit) {
        gains.given = take(field, unit, kAnyNumber) || gains.given;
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
        takeGain(gains.lightingPower, XmlUnit::PowerPerArea);
    } else if (name == "equippowerperarea") {
        takeGain(gains.equipmentPower, XmlUnit::PowerPerArea);
    } else if (name == "infiltrationflow") {
        leakage = CZone::GetGbXmlBlowerDoorValue(child);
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

// The type of the side of an interior surface that faces the space `spaceId`: the "surfaceType"
// its AdjacentSpaceId gives (a floor below is a ceiling above), else the surface's own type.
std::string SideType(const XmlElem& surface, std::string_view spaceId, const std::string& surfaceType) {
    for (const auto& child : surface.GetChildren()) {
        if (child == nullptr || GetXmlElementName(*child) != "adjacentspaceid" ||
            ReadXmlString(*child, "spaceIdRef") != spaceId) {
            continue;
        }
        const std::string side = ReadXmlString(*child, "surfaceType");
        if (IsInteriorType(side)) {
            return side;
        }
    }
    return surfaceType;
}

} // namespace

int CZone::ImportGbXmlSpace(const XmlElem& space, float defaultLeakage, CXmlReadContext& context) {
    const int result = ReadGbXmlHeader(space);
    SetGbXmlZoneRef(ReadXmlString(space, "zoneIdRef"));
    if (space.GetChildCount() == 0) {
        return result;
    }
    CZoneValues read = values;
    CSpaceGains gains;
    float leakage = defaultLeakage;
    for (const auto& child : space.GetChildren()) {
        if (child != nullptr) {
            TakeSpaceValue(*child, context.units, *this, read, gains, leakage);
        }
    }
    if (leakage > 0.0f && kZoneLeakageRange.Contains(leakage)) {
        read.leakageN50 = leakage;
    } else {
        AddImportNote(*this, kNoLeakage);
    }
    SetValues(read);
    std::string condition = ReadXmlString(space, "conditionType");
    if (condition.empty()) {
        AddImportNote(*this, kNoCondition);
        condition = "Heated";
    }
    const CElementMakers& makers = context.app.State<CElementMakers>();
    if (condition == "Heated" || condition == "HeatedAndCooled") {
        makers.Make(ElementType::Heating, *this);
    }
    if (condition == "Cooled" || condition == "HeatedAndCooled") {
        makers.Make(ElementType::Cooling, *this);
    }
    if (condition != "NaturallyVentedOnly") {
        makers.Make(ElementType::Cav, *this);
    }
    auto* internalGains = dynamic_cast<IGbXmlGains*>(makers.Make(ElementType::IntGain, *this));
    if (gains.given && internalGains != nullptr) {
        internalGains->ImportGbXmlGains(gains.lightingPower, gains.equipmentPower, gains.PersonGain(values.floorArea));
    }
    return result;
}

float CZone::GetGbXmlBlowerDoorValue(const XmlElem& infiltrationFlow) {
    const XmlElem* value = FindGbXmlChild(infiltrationFlow, "blowerdoorvalue");
    return value != nullptr ? ReadGbXmlFloat(CGbXmlUnits{}, *value, XmlUnit::None, kAnyNumber).value_or(-1.0f)
                            : -1.0f;
}

int CZone::ImportGbXmlSurface(const XmlElem& surface, CXmlReadContext& context, const CGbXmlIndex& zones) {
    const std::string surfaceType = ReadXmlString(surface, "surfaceType");
    if (IsInteriorType(surfaceType)) {
        return ImportGbXmlInteriorSurface(surface, SideType(surface, GetKey(), surfaceType), context, zones);
    }
    for (const CSurfaceKind& kind : kOuterSurfaces) {
        if (surfaceType != kind.surfaceType) {
            continue;
        }
        auto* made = dynamic_cast<IGbXmlSurface*>(context.app.State<CElementMakers>().Make(kind.elementType, *this));
        return made != nullptr ? made->ImportGbXml(surface, surfaceType, context.units) : 1;
    }
    return 1;
}

int CZone::ImportGbXmlInteriorSurface(const XmlElem& surface, std::string_view surfaceType,
                                      CXmlReadContext& context, const CGbXmlIndex& zones) {
    CZone* neighbour = nullptr;
    for (const auto& child : surface.GetChildren()) {
        if (child == nullptr || GetXmlElementName(*child) != "adjacentspaceid") {
            continue;
        }
        const std::string reference = ReadXmlString(*child, "spaceIdRef");
        if (reference != GetKey()) {
            neighbour = zones.FindZone(reference);
            break;
        }
    }
    const CElementMakers& makers = context.app.State<CElementMakers>();
    if (neighbour != nullptr && neighbour != this) {
        auto* connection = dynamic_cast<IGbXmlZoneConnection*>(makers.Make(ElementType::ZoneConnection, *this));
        return connection != nullptr ? connection->ImportGbXml(surface, surfaceType, *neighbour, context.units) : 1;
    }
    auto* partition = dynamic_cast<IGbXmlSurface*>(makers.Make(ElementType::Partition, *this));
    return partition != nullptr ? partition->ImportGbXml(surface, surfaceType, context.units) : 1;
}

// A zone that belongs to no gbXML zone takes nothing, also from a gbXML zone without an id.
void CZone::ApplyGbXmlZone(std::string_view zoneId, std::optional<float> heating, std::optional<float> cooling) {
    if (zoneId.empty() || zoneId != GetGbXmlZoneRef()) {
        return;
    }
    for (const auto& child : GetChildren()) {
        if (auto* element = dynamic_cast<IGbXmlHeating*>(child.get()); element != nullptr && heating) {
            element->ImportGbXmlSetPoint(*heating);
        }
        if (auto* element = dynamic_cast<IGbXmlCooling*>(child.get()); element != nullptr && cooling) {
            element->ImportGbXmlSetPoint(*cooling);
        }
    }
}
