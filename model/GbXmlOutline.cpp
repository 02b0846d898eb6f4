// model/GbXmlOutline.cpp: the points of a gbXML outline and what is measured from them.
#include "model/GbXmlOutline.h"

#include "model/GbXmlFields.h"
#include "model/GbXmlUnits.h"
#include "platform/Numbers.h"
#include "platform/TrimText.h"
#include "ui/NumberText.h"
#include "xml/XmlElem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

// The "%s" takes a phrase from FaultText. The text promises height × width instead, which
// ReadGbXmlAreaOrNote does right after the note.
constexpr const char* kUnusable =
    "Omrisset (PlanarGeometry) i importfilen kan ikke brukes: %s; høyde × bredde "
    "brukes i stedet";
constexpr const char* kCoordinateOutOfRange = "koordinaten '%s' er utenfor gyldig område";
constexpr std::string_view kFromOutline = "omrisset";

// The phrases stand in the middle of the kUnusable sentence, so they take no capital and no full
// stop. `outOfRange` is quoted for the one fault whose reading fills it.
std::string FaultText(const CGbXmlOutline& outline) {
    switch (outline.fault) {
    case GbXmlOutlineFault::kNone:
        return {};
    case GbXmlOutlineFault::kTooFewPoints:
        return "færre enn tre punkter";
    case GbXmlOutlineFault::kBadCoordinate:
        return "et punkt mangler en koordinat eller har en som ikke kan leses";
    case GbXmlOutlineFault::kCoordinateOutOfRange:
        return FormatString(kCoordinateOutOfRange, outline.outOfRange.c_str());
    case GbXmlOutlineFault::kNoArea:
        return "omrisset har ikke noe areal";
    }
    return {};
}

// A unit normal whose horizontal part is shorter than this points straight up or down.
constexpr double kLevel = 1.0e-6;

// For a unit normal this is the sine of its angle from the vertical, so kLevel amounts to about
// 0.00006°. UpTheSlope and FacingOf both test it, and so agree on which planes are level.
double HorizontalLength(const CGbXmlPoint& normal) {
    return std::hypot(normal[0], normal[1]);
}

// A "Coordinate" as a length in metres: the one number its text holds, in the file's unit.
// Nothing, and why in `outline`, when it holds none or several, or one out of range.
std::optional<double> ReadCoordinate(const XmlElem& coordinate, const CGbXmlUnits& units,
                                     CGbXmlOutline& outline) {
    const XmlTextItem* text = coordinate.GetTextItem(0);
    const CNumberText number = text != nullptr ? ReadNumberText(text->GetText()) : CNumberText{};
    if (number.kind != NumberTextKind::One) {
        outline.fault = GbXmlOutlineFault::kBadCoordinate;
        return std::nullopt;
    }
    const double metres = number.value * static_cast<double>(units.lengthFactor);
    // isfinite is needed besides the limit, since a NaN compares false with everything and would
    // pass the second test.
    if (!std::isfinite(metres) || std::fabs(metres) > kFarthestCoordinate) {
        outline.fault = GbXmlOutlineFault::kCoordinateOutOfRange;
        // The text is cut where the number ends and trimmed, so that the note quotes the number
        // without what surrounds it.
        outline.outOfRange =
            QuoteGbXmlNumber(TrimWhiteSpace(std::string_view(text->GetText()).substr(0, number.end)));
        return std::nullopt;
    }
    return metres;
}

// A "CartesianPoint": its first two or three coordinates, the third 0 when it gives two.
std::optional<CGbXmlPoint> ReadPoint(const XmlElem& point, const CGbXmlUnits& units, CGbXmlOutline& outline) {
    // Starts as zeros, so a point of two coordinates, 4 and 3, becomes (4, 3, 0).
    CGbXmlPoint read{};
    std::size_t count = 0;
    for (const auto& child : point.GetChildren()) {
        // Once three coordinates are held the rest are skipped unread, so a faulty fourth one does
        // not spoil the point.
        if (child == nullptr || count == read.size() || GetXmlElementName(*child) != "coordinate") {
            continue;
        }
        const std::optional<double> coordinate = ReadCoordinate(*child, units, outline);
        if (!coordinate) {
            return std::nullopt;
        }
        read[count++] = *coordinate;
    }
    if (count < 2) {
        outline.fault = GbXmlOutlineFault::kBadCoordinate;
        return std::nullopt;
    }
    return read;
}

// The points of a "PolyLoop" into `outline`, or why it has none to measure.
void ReadPoints(const XmlElem& loop, const CGbXmlUnits& units, CGbXmlOutline& outline) {
    for (const auto& child : loop.GetChildren()) {
        if (child == nullptr || GetXmlElementName(*child) != "cartesianpoint") {
            continue;
        }
        const std::optional<CGbXmlPoint> point = ReadPoint(*child, units, outline);
        if (!point) {
            // One bad point ends the reading, with the fault ReadPoint has set. Returning here
            // keeps the count below from replacing that fault by kTooFewPoints; the points read so
            // far are cleared by Measure.
            return;
        }
        outline.points.push_back(*point);
    }
    if (outline.points.size() < 3) {
        outline.fault = GbXmlOutlineFault::kTooFewPoints;
    }
}

// Twice the vector area of the loop, measured from its first point so that coordinates far from
// the origin lose no digits.
CGbXmlPoint DoubleVectorArea(const std::vector<CGbXmlPoint>& points) {
    CGbXmlPoint sum{};
    // Sums the cross products of the triangles fanned out from point 0. They carry signs, so a
    // hollow corner subtracts what another triangle counted too much. A wall (0,0,0), (4,0,0),
    // (4,0,3), (0,0,3) gives (0,-12,0) twice, in sum (0,-24,0): 12 m², facing -y.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const CGbXmlPoint cross = Cross(Minus(points[i], points[0]), Minus(points[i + 1], points[0]));
        sum = {sum[0] + cross[0], sum[1] + cross[1], sum[2] + cross[2]};
    }
    return sum;
}

// The extent of the points up the slope of the plane of unit normal `normal` (UpTheSlope).
double HeightAlongSlope(const std::vector<CGbXmlPoint>& points, const CGbXmlPoint& normal) {
    const CGbXmlPoint up = UpTheSlope(normal);
    // Point 0 itself lies at 0 along the slope, so both extremes may start there.
    double lowest = 0.0;
    double highest = 0.0;
    for (const CGbXmlPoint& point : points) {
        const double along = Dot(Minus(point, points[0]), up);
        lowest = std::min(lowest, along);
        highest = std::max(highest, along);
    }
    return highest - lowest;
}

// The area, normal and height of the points read into `outline`, or why it has none; an outline
// that cannot be used keeps no points.
void Measure(CGbXmlOutline& outline) {
    if (outline.fault == GbXmlOutlineFault::kNone) {
        const CGbXmlPoint vectorArea = DoubleVectorArea(outline.points);
        outline.area = 0.5 * Length(vectorArea);
        // Also guards the division below against an area of 0.
        if (outline.area > kLeastOutlineArea) {
            // The vector is twice the area long, so this scales it to length 1: with 24 and an
            // area of 12, by 0.5 / 12 = 1/24.
            outline.normal = Scaled(vectorArea, 0.5 / outline.area);
            outline.height = HeightAlongSlope(outline.points, outline.normal);
        } else {
            outline.fault = GbXmlOutlineFault::kNoArea;
        }
    }
    // Not an else of the test above, which may itself have just set kNoArea.
    if (outline.fault != GbXmlOutlineFault::kNone) {
        outline.points.clear();
        outline.area = 0.0;
    }
}

} // namespace

CGbXmlPoint UpTheSlope(const CGbXmlPoint& normal) {
    // The vertical less its part along the normal. For a normal (0, -0.71, 0.71) that leaves (0,
    // 0.5, 0.5), scaled to length 1 below.
    CGbXmlPoint up = Minus({0.0, 0.0, 1.0}, Scaled(normal, normal[2]));
    // In a level plane almost nothing of the vertical is left, and dividing by its length would
    // give noise or no number; y serves as "up" there.
    if (HorizontalLength(normal) < kLevel) {
        up = Minus({0.0, 1.0, 0.0}, Scaled(normal, normal[1]));
    }
    return Scaled(up, 1.0 / Length(up));
}

// The order of the points decides the normal, so both must turn together. Area and height stay
// valid, as UpTheSlope gives the same direction for a normal and its opposite.
void CGbXmlOutline::TurnRound() {
    std::reverse(points.begin(), points.end());
    normal = Scaled(normal, -1.0);
}

double CGbXmlOutline::Perimeter() const {
    double perimeter = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The modulo closes the loop from the last point to the first. A file that repeats its
        // first point at the end merely adds a side of length 0.
        perimeter += Length(Minus(points[(i + 1) % points.size()], points[i]));
    }
    return perimeter;
}

// Each edge runs in the order of the points, so TurnRound reverses the direction of the edges as
// well.
std::vector<CGbXmlEdge> CGbXmlOutline::Edges() const {
    std::vector<CGbXmlEdge> edges;
    edges.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        edges.push_back({points[i], points[(i + 1) % points.size()]});
    }
    return edges;
}

CGbXmlOutline ReadGbXmlOutline(const CGbXmlUnits& units, const XmlElem& owner) {
    const XmlElem* planar = FindGbXmlChild(owner, "planargeometry");
    const XmlElem* loop = planar != nullptr ? FindGbXmlChild(*planar, "polyloop") : nullptr;
    CGbXmlOutline outline;
    // `given` stays false here, which lets NoteUnusableGbXmlOutline keep silent about an owner
    // without an outline and speak only of a faulty one.
    if (loop == nullptr) {
        return outline;
    }
    outline.given = true;
    ReadPoints(*loop, units, outline);
    Measure(outline);
    return outline;
}

// The points must already be in metres: neither the file's unit nor kFarthestCoordinate is applied
// here.
CGbXmlOutline GbXmlOutlineOf(std::vector<CGbXmlPoint> points) {
    CGbXmlOutline outline;
    outline.given = true;
    if (points.size() < 3) {
        outline.fault = GbXmlOutlineFault::kTooFewPoints;
    }
    outline.points = std::move(points);
    Measure(outline);
    return outline;
}

CGbXmlFacing FacingOf(const CGbXmlOutline& outline) {
    constexpr double kDegrees = 180.0 / std::numbers::pi;
    if (!outline.IsUsable()) {
        return {};
    }
    const CGbXmlPoint& normal = outline.normal;
    CGbXmlFacing facing;
    // Rounding can leave the z part a hair beyond ±1, where acos gives NaN, hence the clamp. 0°
    // faces straight up, 90° is upright and 180° faces down.
    facing.tilt = std::acos(std::clamp(normal[2], -1.0, 1.0)) * kDegrees;
    facing.level = HorizontalLength(normal) < kLevel;
    if (!facing.level) {
        // Clockwise from y, the file's north, towards x, its east.
        facing.azimuth = std::fmod(std::atan2(normal[0], normal[1]) * kDegrees + 360.0, 360.0);
    }
    return facing;
}

void NoteUnusableGbXmlOutline(CInputPage& element, const CGbXmlOutline& outline) {
    if (outline.given && !outline.IsUsable()) {
        AddImportNote(element, FormatString(kUnusable, FaultText(outline).c_str()));
    }
}

// For callers without an outline at hand; one that has read it passes it to the overload below,
// which spares a second reading.
std::optional<float> ReadGbXmlAreaOrNote(const CGbXmlUnits& units, const XmlElem& owner, CInputPage& element,
                                         CXmlRange range, std::string_view missing) {
    return ReadGbXmlAreaOrNote(units, owner, ReadGbXmlOutline(units, owner), element, range, missing);
}

std::optional<float> ReadGbXmlAreaOrNote(const CGbXmlUnits& units, const XmlElem& owner,
                                         const CGbXmlOutline& outline, CInputPage& element, CXmlRange range,
                                         std::string_view missing) {
    // The rectangle is asked only when the outline cannot be used. A usable outline whose area the
    // field refuses gives nothing, even if the rectangle would fit.
    if (!outline.IsUsable()) {
        NoteUnusableGbXmlOutline(element, outline);
        return ReadGbXmlRectangleOf(units, owner).AreaOrNote(element, range, missing);
    }
    const float area = NarrowToFloat(outline.area);
    if (std::isfinite(area) && range.Contains(area)) {
        return area;
    }
    NoteGbXmlAreaOutOfRange(element, outline.area, kFromOutline);
    return std::nullopt;
}

// Measures without notes and without a field's range; 0 when neither outline nor rectangle gives
// an area.
double MeasureGbXmlArea(const CGbXmlUnits& units, const XmlElem& owner) {
    constexpr CXmlRange kAnyArea{0.0f, HUGE_VALF};
    const CGbXmlOutline outline = ReadGbXmlOutline(units, owner);
    if (outline.IsUsable()) {
        return outline.area;
    }
    return ReadGbXmlRectangleOf(units, owner).Area(kAnyArea).value_or(0.0f);
}
