// envelope/ZoneConnectionGbXml.cpp: an interior surface of a gbXML file between two zones, made as a
// pair of twins.
#include "envelope/ZoneConnection.h"

#include "model/GbXmlFields.h"
#include "xml/XmlElem.h"

#include <array>

namespace {

struct CSurfaceType {
    std::string_view surfaceType;
    int type;
};
constexpr std::array<CSurfaceType, 3> kSurfaceTypes{{
    {"InteriorWall", CZoneConnection::kWall},
    {"InteriorFloor", CZoneConnection::kFloor},
    {"Ceiling", CZoneConnection::kCeiling},
}};

} // namespace

// The type sets the layer and construction lists as the page does, before the twin takes the
// other side's; the twin gets the construction reference too, so that both sides take the
// construction's U-value.
int CZoneConnection::ImportGbXml(const XmlElem& surface, std::string_view surfaceType, CZone& otherZone,
                                 const CGbXmlUnits& units) {
    int result = ReadGbXmlSurfaceHeader(surface);
    int read = kWall;
    for (const CSurfaceType& entry : kSurfaceTypes) {
        read = entry.surfaceType == surfaceType ? entry.type : read;
    }
    SetType(read);
    for (const auto& child : surface.GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        const std::string name = GetXmlElementName(*child);
        if (name == "rectangulargeometry") {
            result = ReadGbXmlGeometry(*child, units);
        } else if (name == "opening") {
            result = ReadGbXmlOpening(*child, units);
        }
    }
    if (pairingNumber < 0) {
        pairingNumber = DrawPairingNumber();
    }
    connectedZone = &otherZone;
    MakeTwin();
    if (twin != nullptr) {
        twin->SetGbXmlConstructionRef(GetGbXmlConstructionRef());
    }
    return result;
}

int CZoneConnection::ReadGbXmlGeometry(const XmlElem& geometry, const CGbXmlUnits& units) {
    if (const std::optional<float> read = ReadGbXmlRectangle(units, geometry).Area(kAreaRange)) {
        SetArea(*read);
    }
    return 1;
}

int CZoneConnection::ReadGbXmlOpening(const XmlElem& opening, const CGbXmlUnits& units) {
    if (ReadXmlString(opening, "openingType") == "Air") {
        this->opening.alwaysOpen = 1;
    }
    if (const XmlElem* geometry = FindGbXmlChild(opening, "rectangulargeometry")) {
        ReadGbXmlOpeningGeometry(*geometry, units);
    }
    return 1;
}

int CZoneConnection::ReadGbXmlOpeningGeometry(const XmlElem& geometry, const CGbXmlUnits& units) {
    const CGbXmlRectangle rectangle = ReadGbXmlRectangle(units, geometry);
    if (const std::optional<float> read = rectangle.Area(kOpeningAreaRange)) {
        opening.area = *read;
        if (kOpeningHeightRange.Contains(*rectangle.height)) {
            opening.height = *rectangle.height;
        }
    }
    return 1;
}
