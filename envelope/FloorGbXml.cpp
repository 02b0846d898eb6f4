// envelope/FloorGbXml.cpp: a floor of a gbXML file, on the ground or over outdoor air.
#include "envelope/Floor.h"

#include "model/GbXmlFields.h"
#include "model/GbXmlOutline.h"
#include "platform/Numbers.h"
#include "xml/XmlElem.h"

#include <optional>

namespace {

constexpr std::string_view kNoArea = "Arealet til gulvet er ikke gitt i importfilen";
constexpr std::string_view kNoPerimeter =
    "Omkretsen til gulvet er ikke gitt i importfilen; beholder standardverdien";
constexpr const char* kPerimeterOutOfRange = "Omkretsen %s m regnet fra gulvets polygon i importfilen er "
                                             "utenfor gyldig område; beholder standardverdien";
constexpr std::string_view kNoExteriorWallOnEdges =
    "Ingen yttervegg i importfilen står på gulvets kanter; omkretsen er regnet rundt hele gulvets polygon";
constexpr std::string_view kEdgesNotCompared =
    "Gulvets kanter er ikke sammenlignet med ytterveggene (for mange kanter i importfilen); omkretsen er "
    "regnet rundt hele gulvets polygon";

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
// an edge under an interior wall, or one that meets another room's floor, borders heated rooms.
// A slab none of whose edges are found under an exterior wall (a file whose walls miss the
// slab's edges, or one without exterior walls) is taken as exposed all round, with a note.
void CFloor::ImportGbXmlPerimeter(const CGbXmlOutline& outline, const CGbXmlSurfaceContext& context) {
    if (!outline.IsUsable()) {
        AddImportNote(*this, kNoPerimeter);
        return;
    }
    std::optional<double> perimeter =
        LengthAlongEdges(outline, context.exteriorWallEdges, context.edgeComparisonsLeft);
    if (!perimeter) {
        AddImportNote(*this, kEdgesNotCompared);
        perimeter = outline.Perimeter();
    } else if (!(*perimeter > 0.0)) {
        AddImportNote(*this, kNoExteriorWallOnEdges);
        perimeter = outline.Perimeter();
    }
    if (*perimeter > 0.0 && *perimeter <= kPerimeterRange.maximum) {
        inputs.perimeter = static_cast<float>(*perimeter);
    } else {
        AddImportNote(*this,
                      FormatString(kPerimeterOutOfRange, FormatDecimalComma("%g", *perimeter).c_str()));
    }
}
