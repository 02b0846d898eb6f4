// envelope/WallGbXml.cpp: an exterior wall of a gbXML file with its windows and doors.
#include "envelope/Wall.h"

#include "model/GbXmlFields.h"
#include "model/GbXmlOutline.h"
#include "model/GbXmlRoom.h"
#include "xml/XmlElem.h"

#include <array>

namespace {

constexpr std::string_view kNoSize = "Høyde eller bredde for ytterveggen mangler i importfilen";
constexpr std::array<std::string_view, 2> kWindowOpenings{"FixedWindow", "OperableWindow"};
constexpr std::array<std::string_view, 2> kDoorOpenings{"SlidingDoor", "NonSlidingDoor"};

} // namespace

int CWall::ImportGbXml(const XmlElem& surface, std::string_view, const CGbXmlSurfaceContext& context) {
    const CGbXmlUnits& units = context.units;
    // The room is asked which way the outline faces only where the rectangle gives no azimuth.
    const auto readDirection = [this, &units, &context](const XmlElem& geometry,
                                                        const CGbXmlOutline& outline) {
        const CGbXmlFacing facing = FindGbXmlChild(geometry, "azimuth") == nullptr
                                        ? FacingOutOf(outline, context.room, false)
                                        : CGbXmlFacing{};
        ImportGbXmlDirection(geometry, units, kDirectionRange, facing, false, direction);
    };
    return ImportGbXmlWithOpenings(surface, context, readDirection, kNoSize, kWindowOpenings, kDoorOpenings);
}
