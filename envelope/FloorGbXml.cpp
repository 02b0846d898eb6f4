// envelope/FloorGbXml.cpp: a floor of a gbXML file, on the ground or over outdoor air.
#include "envelope/Floor.h"

#include "model/GbXmlFields.h"
#include "model/GbXmlOutline.h"
#include "model/GbXmlRoom.h"
#include "platform/Numbers.h"
#include "xml/XmlElem.h"

#include <optional>

namespace {

constexpr std::string_view kNoArea = "Arealet til gulvet er ikke gitt i importfilen";
constexpr std::string_view kNoPerimeter =
    "Omkretsen til gulvet er ikke gitt i importfilen; beholder standardverdien";
constexpr const char* kPerimeterOutOfRange = "Omkretsen %s m regnet fra gulvets polygon i importfilen er "
                                             "utenfor gyldig område; beholder standardverdien";
constexpr std::string_view kNoWallOnEdges = "Ingen yttervegg eller innervegg i importfilen står på gulvets "
                                            "kanter; omkretsen er regnet rundt hele gulvets polygon";
constexpr std::string_view kEdgesNotCompared =
    "Gulvets kanter er ikke sammenlignet med veggene (for mange kanter i importfilen); omkretsen er "
    "regnet rundt hele gulvets polygon";
constexpr std::string_view kExteriorWallsOffEdges =
    "Ingen av rommets yttervegger i importfilen står på gulvets kanter, bare innervegger; omkretsen er "
    "satt til 0";
constexpr const char* kWallNotPlaced = "Omkretsen kan mangle kanten under ytterveggen %s, som ikke har noe "
                                       "omriss (PlanarGeometry) i importfilen som kan brukes";

} // namespace

int CFloor::ImportGbXml(const XmlElem& surface, std::string_view surfaceType,
                        const CGbXmlSurfaceContext& context) {
    inputs.floorType = surfaceType == "RaisedFloor" ? FloorType::kOutdoorAir : FloorType::kGround;
    const int result = ImportGbXmlWithOpenings(surface, context, {}, kNoArea, {}, {});
    if (inputs.floorType == FloorType::kGround) {
        ImportGbXmlPerimeter(ReadGbXmlOutline(context.units, surface), context);
    }
    return result;
}

// The ground takes heat through the edges of the slab that lie under the room's exterior walls;
// an edge under an interior wall, or a boundary of air, or one that meets another room's floor,
// borders heated rooms, so that a room whose walls on the slab are all interior has none
// exposed. A slab on none of whose edges the file stands a wall of the room (a file whose walls
// miss the slab's edges, or one without walls) is taken as exposed all round, with a note; a
// room whose exterior walls all miss them is noted too.
void CFloor::ImportGbXmlPerimeter(const CGbXmlOutline& outline, const CGbXmlSurfaceContext& context) {
    if (!outline.IsUsable()) {
        AddImportNote(*this, kNoPerimeter);
        return;
    }
    CGbXmlRoom& room = context.room;
    const std::optional<CGbXmlEdgesUnderWalls> under = room.EdgesUnderWalls(outline);
    double perimeter = outline.Perimeter();
    if (!under) {
        AddImportNote(*this, kEdgesNotCompared);
    } else if (!(under->underWalls > 0.0)) {
        AddImportNote(*this, kNoWallOnEdges);
    } else {
        perimeter = under->exterior;
        if (!under->exteriorOnEdges && room.HasPlacedExteriorWalls()) {
            AddImportNote(*this, kExteriorWallsOffEdges);
        }
        NoteUnplacedWalls(room);
    }
    if (kPerimeterRange.Contains(static_cast<float>(perimeter))) {
        inputs.perimeter = static_cast<float>(perimeter);
    } else {
        AddImportNote(*this,
                      FormatString(kPerimeterOutOfRange, FormatDecimalComma("%g", perimeter).c_str()));
    }
}

// Until the comment takes no more notes.
void CFloor::NoteUnplacedWalls(const CGbXmlRoom& room) {
    for (const std::string& wall : room.UnplacedExteriorWalls()) {
        if (!AddImportNote(*this, FormatString(kWallNotPlaced, wall.c_str()))) {
            return;
        }
    }
}
