// model/GbXmlOutline.h: the outline a gbXML surface or opening gives of itself in its
// "PlanarGeometry": its points, area, height and edges, and the length of its edges that lie
// along other edges.
#pragma once

#include "model/GbXmlPointMath.h"
#include "model/XmlRange.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CInputPage;
struct CGbXmlUnits;
class XmlElem;

// A straight edge between two points of an outline [m].
struct CGbXmlEdge {
    CGbXmlPoint from{};
    CGbXmlPoint to{};
};

// Why an outline the file gives cannot be measured.
enum class GbXmlOutlineFault {
    kNone,
    kTooFewPoints,
    kBadCoordinate,        // a point with fewer than two coordinates, or one that is no number
    kCoordinateOutOfRange, // a number farther than kFarthestCoordinate from the origin
    kNoArea,
};

// The first "PolyLoop" of the first "PlanarGeometry" of a surface or an opening, in metres. Its
// area is the length of the sum of the cross products of its edges, halved (Newell's method),
// which for a loop that is not quite planar is the area of its shadow on the plane that fits it
// best.
struct CGbXmlOutline {
    bool given = false; // the owner has a "PolyLoop"
    GbXmlOutlineFault fault = GbXmlOutlineFault::kNone;
    std::vector<CGbXmlPoint> points; // in the loop's order; empty when unusable
    double area = 0;                 // [m²]
    double height = 0;               // extent up the outline's slope; for a level outline, along y [m]
    CGbXmlPoint normal{};            // unit normal by the right-hand rule round the loop; 0 when unusable
    std::string outOfRange;          // the coordinate out of range as the file writes it, as quoted

    bool IsUsable() const { return given && fault == GbXmlOutlineFault::kNone; }
    // The loop in the other order, its normal the other way.
    void TurnRound();
    // The length round the loop back to its first point [m].
    double Perimeter() const;
    // The loop's edges, the last one back to the first point.
    std::vector<CGbXmlEdge> Edges() const;
};

// A coordinate farther than this from the origin is no place on earth [m].
inline constexpr double kFarthestCoordinate = 1.0e7;
// An outline of less area than this has none [m²].
inline constexpr double kLeastOutlineArea = 1.0e-6;

// The outline of `owner`, its coordinates converted by the file's length unit.
CGbXmlOutline ReadGbXmlOutline(const CGbXmlUnits& units, const XmlElem& owner);
// The outline of a loop of `points` [m], measured as one read from a file.
CGbXmlOutline GbXmlOutlineOf(std::vector<CGbXmlPoint> points);

// Whether the room of a surface told which way the surface faces out of it: where it did not,
// or its work ran out before, the surface faces as the file draws its outline.
enum class GbXmlWayOut { kTold, kUndecided, kUntried };

// Which way a surface faces, in the terms of a "RectangularGeometry" [degrees].
struct CGbXmlFacing {
    std::optional<double> azimuth; // its normal's bearing clockwise from north, 0 to 360
    std::optional<double> tilt;    // its normal's angle from straight up, 0 to 180
    bool level = false;            // its normal points straight up or down: it faces no bearing
    GbXmlWayOut wayOut = GbXmlWayOut::kTold;
};

// How the surface of `outline` faces: nothing when the outline cannot be measured. The file
// should order the loop counter-clockwise seen from outside, so that its normal by the
// right-hand rule points out of the room (TurnedOut mends one that does not); its y axis is the
// north its rectangles' "Azimuth" is measured from.
CGbXmlFacing FacingOf(const CGbXmlOutline& outline);

// The unit direction up the slope of a plane of unit normal `normal`; along y in a level plane,
// whose slope has no direction.
CGbXmlPoint UpTheSlope(const CGbXmlPoint& normal);

// Notes on `element`, when `outline` is given but cannot be measured, why, and that height ×
// width is used in its place.
void NoteUnusableGbXmlOutline(CInputPage& element, const CGbXmlOutline& outline);

// The area of a surface or opening `owner` [m²] as its element takes it: its outline's where it
// gives one that can be measured, else its "RectangularGeometry"'s height × width. Nothing when
// the one used gives none within `range`, with a note on `element` why (`missing` when the
// rectangle lacks a length); an outline that cannot be measured is noted too.
std::optional<float> ReadGbXmlAreaOrNote(const CGbXmlUnits& units, const XmlElem& owner, CInputPage& element,
                                         CXmlRange range, std::string_view missing);
// The same with the outline of `owner`, read already.
std::optional<float> ReadGbXmlAreaOrNote(const CGbXmlUnits& units, const XmlElem& owner,
                                         const CGbXmlOutline& outline, CInputPage& element, CXmlRange range,
                                         std::string_view missing);

// The area of `owner` [m²] as ReadGbXmlAreaOrNote finds it, without notes and without a range; 0
// when neither geometry gives one.
double MeasureGbXmlArea(const CGbXmlUnits& units, const XmlElem& owner);
