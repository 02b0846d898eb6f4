// envelope/FloorGbXml.cpp: a floor of a gbXML file, on the ground or over outdoor air.
#include "envelope/Floor.h"

#include "model/GbXmlFields.h"
#include "platform/Numbers.h"
#include "xml/XmlElem.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view kNoArea = "Arealet til gulvet er ikke gitt i importfilen";
constexpr std::string_view kNoPerimeter =
    "Omkretsen til gulvet er ikke gitt i importfilen; beholder standardverdien";
constexpr const char* kPerimeterOutOfRange = "Omkretsen %s m regnet fra gulvets polygon i importfilen er "
                                             "utenfor gyldig område; beholder standardverdien";

// A point of a "PolyLoop" [m]: its first two or three "Coordinate"s; nothing when it gives fewer
// than two or one that is not finite.
std::optional<std::array<double, 3>> ReadPoint(const XmlElem& point, const CGbXmlUnits& units) {
    constexpr CXmlRange kAnyLength{-HUGE_VALF, HUGE_VALF};
    std::array<double, 3> coordinates{};
    std::size_t count = 0;
    for (const auto& child : point.GetChildren()) {
        if (child == nullptr || GetXmlElementName(*child) != "coordinate" || count == coordinates.size()) {
            continue;
        }
        const std::optional<float> read = ReadGbXmlFloat(units, *child, XmlUnit::Length, kAnyLength);
        if (!read) {
            return std::nullopt;
        }
        coordinates[count++] = *read;
    }
    return count >= 2 ? std::optional(coordinates) : std::nullopt;
}

// The length round the first "PolyLoop" of the surface's "PlanarGeometry" [m], back to its first
// point; nothing without a loop of three points or more that all read.
std::optional<double> PolygonPerimeter(const XmlElem& surface, const CGbXmlUnits& units) {
    const XmlElem* planar = FindGbXmlChild(surface, "planargeometry");
    const XmlElem* loop = planar != nullptr ? FindGbXmlChild(*planar, "polyloop") : nullptr;
    if (loop == nullptr) {
        return std::nullopt;
    }
    std::vector<std::array<double, 3>> points;
    for (const auto& child : loop->GetChildren()) {
        if (child == nullptr || GetXmlElementName(*child) != "cartesianpoint") {
            continue;
        }
        const auto point = ReadPoint(*child, units);
        if (!point) {
            return std::nullopt;
        }
        points.push_back(*point);
    }
    if (points.size() < 3) {
        return std::nullopt;
    }
    double perimeter = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& from = points[i];
        const auto& to = points[(i + 1) % points.size()];
        perimeter += std::hypot(to[0] - from[0], to[1] - from[1], to[2] - from[2]);
    }
    return perimeter;
}

} // namespace

// The perimeter drives the loss through the ground: the slab's polygon gives it where the file has
// one, all of whose edges count as exposed.
int CFloor::ImportGbXml(const XmlElem& surface, std::string_view surfaceType, const CGbXmlUnits& units) {
    inputs.floorType = surfaceType == "RaisedFloor" ? FloorType::kOutdoorAir : FloorType::kGround;
    const int result = ImportGbXmlWithOpenings(
        surface, units,
        [this, &units](const XmlElem& geometry) { return ImportGbXmlArea(geometry, units, kNoArea); }, {},
        {});
    if (inputs.floorType != FloorType::kGround) {
        return result;
    }
    const std::optional<double> perimeter = PolygonPerimeter(surface, units);
    if (!perimeter) {
        AddImportNote(*this, kNoPerimeter);
    } else if (*perimeter > 0.0 && *perimeter <= kPerimeterRange.maximum) {
        inputs.perimeter = static_cast<float>(*perimeter);
    } else {
        AddImportNote(*this,
                      FormatString(kPerimeterOutOfRange, FormatDecimalComma("%g", *perimeter).c_str()));
    }
    return result;
}
