// envelope/WallGbXml.cpp: an exterior wall of a gbXML file with its windows and doors.
#include "envelope/Wall.h"

#include "model/GbXmlFields.h"
#include "xml/XmlElem.h"

#include <array>

namespace {

constexpr std::string_view kNoSize = "Høyde eller bredde for ytterveggen mangler i importfilen";
constexpr std::array<std::string_view, 2> kWindowOpenings{"FixedWindow", "OperableWindow"};
constexpr std::array<std::string_view, 2> kDoorOpenings{"SlidingDoor", "NonSlidingDoor"};

} // namespace

int CWall::ImportGbXml(const XmlElem& surface, std::string_view, const CGbXmlUnits& units) {
    return ImportGbXmlWithOpenings(
        surface, units, [this, &units](const XmlElem& geometry) { return ImportGbXmlGeometry(geometry, units); },
        kWindowOpenings, kDoorOpenings);
}

int CWall::ImportGbXmlGeometry(const XmlElem& geometry, const CGbXmlUnits& units) {
    ImportGbXmlDirection(geometry, units, kDirectionRange, direction);
    return ImportGbXmlArea(geometry, units, kNoSize);
}
