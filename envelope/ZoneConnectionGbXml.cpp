// envelope/ZoneConnectionGbXml.cpp: an interior surface of a gbXML file between two zones, made as a
// pair of twins.
#include "envelope/ZoneConnection.h"

#include "model/GbXmlFields.h"
#include "model/GbXmlOutline.h"
#include "platform/Numbers.h"
#include "xml/XmlElem.h"

#include <array>

namespace {

constexpr std::string_view kNoSize = "Høyde eller bredde for sonekoblingen mangler i importfilen";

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

// The type sets the layer and construction lists as the page does; the twin, made later, takes
// the other side's.
int CZoneConnection::ImportGbXml(const XmlElem& surface, std::string_view surfaceType, CZone& otherZone,
                                 const CGbXmlSurfaceContext& context) {
    const CGbXmlUnits& units = context.units;
    const int result = ReadGbXmlSurfaceHeader(surface, context.namedByKey);
    int read = kWall;
    for (const CSurfaceType& entry : kSurfaceTypes) {
        read = entry.surfaceType == surfaceType ? entry.type : read;
    }
    SetType(read);
    if (const std::optional<float> area = ReadGbXmlAreaOrNote(units, surface, *this, kAreaRange, kNoSize)) {
        SetArea(*area);
    }
    for (const auto& child : surface.GetChildren()) {
        if (child != nullptr && GetXmlElementName(*child) == "opening") {
            ReadGbXmlOpening(*child, units);
        }
    }
    connectedZone = &otherZone;
    return result;
}

// As the project XML reader finishes a connection: the pairing number drawn, then the twin made
// with this side's construction, as the file's constructions gave it by now.
void CZoneConnection::MakeGbXmlTwin() {
    if (twin != nullptr || connectedZone == nullptr) {
        return;
    }
    pairingNumber = DrawPairingNumber();
    MakeTwin();
}

int CZoneConnection::ReadGbXmlOpening(const XmlElem& opening, const CGbXmlUnits& units) {
    if (ReadXmlString(opening, "openingType") == "Air") {
        this->opening.alwaysOpen = 1;
    }
    const CGbXmlOutline outline = ReadGbXmlOutline(units, opening);
    if (outline.IsUsable()) {
        TakeGbXmlOpening(NarrowToFloat(outline.area), NarrowToFloat(outline.height));
        return 1;
    }
    NoteUnusableGbXmlOutline(*this, outline);
    if (const XmlElem* geometry = FindGbXmlChild(opening, "rectangulargeometry")) {
        ReadGbXmlOpeningGeometry(*geometry, units);
    }
    return 1;
}

int CZoneConnection::ReadGbXmlOpeningGeometry(const XmlElem& geometry, const CGbXmlUnits& units) {
    const CGbXmlRectangle rectangle = ReadGbXmlRectangle(units, geometry);
    if (const std::optional<float> read = rectangle.Area(kOpeningAreaRange)) {
        TakeGbXmlOpening(*read, *rectangle.height);
    }
    return 1;
}

void CZoneConnection::TakeGbXmlOpening(float area, float height) {
    if (!kOpeningAreaRange.Contains(area)) {
        return;
    }
    opening.area = area;
    if (kOpeningHeightRange.Contains(height)) {
        opening.height = height;
    }
}
