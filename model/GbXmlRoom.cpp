// model/GbXmlRoom.cpp: the walls and the shell of a room of a gbXML file, and which way its
// surfaces face.
#include "model/GbXmlRoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// A ray that passes this near an edge of the shell, or runs this near the plane of a surface,
// might count a crossing twice or not at all [m].
constexpr double kNearEdge = 0.01;
// Crossings nearer each other than this along a ray are one: a surface the file writes twice, or
// two that overlap. A crossing this near the start of the ray is the surface it starts from [m].
constexpr double kSameCrossing = kEdgeTolerance;
// A ray whose direction makes less than this with the plane of a surface runs along it.
constexpr double kAlongPlane = 1.0e-9;
// A roof's unit normal whose upward part is shorter than this stands upright [-].
constexpr double kUpright = 1.0e-6;
// How far in front of and behind a surface the points lie that a ray straight down tells inside
// the room or outside it [m]: less than a narrow room is wide, and more than half a wall is thick,
// so that a floor drawn to the walls' inner faces lies under the point in front of a wall drawn
// through its middle.
constexpr double kStepOff = 0.25;
constexpr CGbXmlPoint kDown{0.0, 0.0, -1.0};
// Rays cast from each point of a surface, each testing every point of the shell.
constexpr std::size_t kRaysPerStart = 3;
// Points of a surface that vote on which way it faces.
constexpr int kVotes = 3;

// Where on a surface a ray starts: a fraction of the outline's extent up its slope, and a
// fraction of the widest stretch inside the outline across it at that height. Off the middle,
// where a room drawn symmetrically puts the joints of the surfaces facing it.
struct CRayStart {
    double up;
    double across;
};
constexpr std::array<CRayStart, 6> kRayStarts{{
    {0.382, 0.447},
    {0.618, 0.553},
    {0.236, 0.724},
    {0.764, 0.276},
    {0.5, 0.382},
    {0.146, 0.618},
}};

// A point of the plane of an outline, in the plane's own directions [m].
struct CPlanePoint {
    double across;
    double up;
};

// The plane of an outline: a point of it, a level direction across it and the one up its slope.
struct CPlaneFrame {
    CGbXmlPoint origin;
    CGbXmlPoint across;
    CGbXmlPoint up;

    CPlanePoint Of(const CGbXmlPoint& point) const {
        const CGbXmlPoint relative = Minus(point, origin);
        return {Dot(relative, across), Dot(relative, up)};
    }
    CGbXmlPoint At(const CPlanePoint& point) const {
        return Plus(origin, Plus(Scaled(across, point.across), Scaled(up, point.up)));
    }
};

CPlaneFrame FrameOf(const CGbXmlOutline& outline) {
    const CGbXmlPoint up = UpTheSlope(outline.normal);
    return {outline.points.front(), Cross(up, outline.normal), up};
}

double DistanceToSegment(const CGbXmlPoint& point, const CGbXmlPoint& from, const CGbXmlPoint& to) {
    const CGbXmlPoint segment = Minus(to, from);
    const double squared = Dot(segment, segment);
    const double along =
        squared > 0.0 ? std::clamp(Dot(Minus(point, from), segment) / squared, 0.0, 1.0) : 0.0;
    return Length(Minus(point, Plus(from, Scaled(segment, along))));
}

// A point inside `outline` at `start`: on the line across the outline at the start's height, at
// its fraction of the widest stretch of that line inside the outline. Nothing where the line
// finds no stretch inside.
std::optional<CGbXmlPoint> StartOfRay(const CGbXmlOutline& outline, const CPlaneFrame& frame,
                                      CRayStart start) {
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const CGbXmlPoint& point : outline.points) {
        lowest = std::min(lowest, frame.Of(point).up);
        highest = std::max(highest, frame.Of(point).up);
    }
    const double height = lowest + start.up * (highest - lowest);
    std::vector<double> crossings;
    for (const CGbXmlEdge& edge : outline.Edges()) {
        const CPlanePoint a = frame.Of(edge.from);
        const CPlanePoint b = frame.Of(edge.to);
        if ((a.up <= height) != (b.up <= height)) {
            crossings.push_back(a.across + (height - a.up) * (b.across - a.across) / (b.up - a.up));
        }
    }
    std::sort(crossings.begin(), crossings.end());
    double from = 0.0;
    double widest = 0.0;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        if (crossings[i + 1] - crossings[i] > widest) {
            from = crossings[i];
            widest = crossings[i + 1] - crossings[i];
        }
    }
    if (!(widest > 0.0)) {
        return std::nullopt;
    }
    return frame.At({from + start.across * widest, height});
}

enum class Where { kOutside, kInside, kOnEdge };

// Where `point`, in the plane of `face`, lies: inside the face, outside it, or on its edge.
Where WhereOn(const CGbXmlOutline& face, const CGbXmlPoint& point) {
    const CPlaneFrame frame = FrameOf(face);
    const CPlanePoint p = frame.Of(point);
    bool inside = false;
    for (const CGbXmlEdge& edge : face.Edges()) {
        if (DistanceToSegment(point, edge.from, edge.to) < kNearEdge) {
            return Where::kOnEdge;
        }
        const CPlanePoint a = frame.Of(edge.from);
        const CPlanePoint b = frame.Of(edge.to);
        if ((a.up > p.up) != (b.up > p.up) &&
            p.across < a.across + (p.up - a.up) * (b.across - a.across) / (b.up - a.up)) {
            inside = !inside;
        }
    }
    return inside ? Where::kInside : Where::kOutside;
}

enum class Side { kInto, kOutOf, kUnsure };

// Which side of the shell the ray from `start` along the unit `direction` ends on: inside the room
// where it crosses the shell an odd number of times, whichever way its surfaces are drawn.
Side CastRay(const CGbXmlPoint& start, const CGbXmlPoint& direction, std::span<const CGbXmlOutline> shell) {
    std::vector<double> crossings;
    for (const CGbXmlOutline& face : shell) {
        const double facing = Dot(direction, face.normal);
        const double distance = Dot(Minus(face.points.front(), start), face.normal);
        if (std::fabs(facing) < kAlongPlane) {
            if (std::fabs(distance) < kNearEdge) {
                return Side::kUnsure;
            }
            continue;
        }
        const double along = distance / facing;
        if (along <= kSameCrossing) {
            continue;
        }
        const Where where = WhereOn(face, Plus(start, Scaled(direction, along)));
        if (where == Where::kOnEdge) {
            return Side::kUnsure;
        }
        if (where == Where::kInside) {
            crossings.push_back(along);
        }
    }
    std::sort(crossings.begin(), crossings.end());
    std::size_t count = 0;
    double last = -kSameCrossing;
    for (const double crossing : crossings) {
        count += crossing - last > kSameCrossing ? 1 : 0;
        last = crossing;
    }
    return count % 2 == 1 ? Side::kInto : Side::kOutOf;
}

// Which side of the room the normal `normal` of a surface points to from `start`, a point of the
// surface. The floor tells where it can: the point a step in front of the surface lies inside
// the room, above the floor, where a ray straight down crosses the shell an odd number of times,
// and then the point a step behind it outside. Where it cannot (a room drawn without its floor,
// or a surface drawn through a wall's middle), the ray along the normal tells.
Side SideFacing(const CGbXmlPoint& start, const CGbXmlPoint& normal, std::span<const CGbXmlOutline> shell) {
    const Side ahead = CastRay(Plus(start, Scaled(normal, kStepOff)), kDown, shell);
    const Side behind = CastRay(Minus(start, Scaled(normal, kStepOff)), kDown, shell);
    if (ahead != Side::kUnsure && behind != Side::kUnsure && ahead != behind) {
        return ahead;
    }
    return CastRay(start, normal, shell);
}

} // namespace

void CGbXmlRoom::AddBoundary(const CGbXmlOutline& outline) {
    if (outline.IsUsable()) {
        shell.push_back(outline);
        shellPoints += outline.points.size();
    }
}

void CGbXmlRoom::AddExteriorWall(const CGbXmlOutline& outline, std::string_view noteName) {
    if (!outline.IsUsable()) {
        unplacedExteriorWalls.emplace_back(noteName);
        return;
    }
    const std::vector<CGbXmlEdge> edges = outline.Edges();
    exteriorWallEdges.insert(exteriorWallEdges.end(), edges.begin(), edges.end());
}

void CGbXmlRoom::AddInteriorWall(const CGbXmlOutline& outline) {
    const std::vector<CGbXmlEdge> edges = outline.Edges();
    interiorWallEdges.insert(interiorWallEdges.end(), edges.begin(), edges.end());
}

std::optional<bool> CGbXmlRoom::PointsInto(const CGbXmlOutline& outline, std::size_t& testsLeft) const {
    if (!outline.IsUsable()) {
        return std::nullopt;
    }
    const CPlaneFrame frame = FrameOf(outline);
    int into = 0;
    int outOf = 0;
    for (const CRayStart& start : kRayStarts) {
        if (into + outOf == kVotes) {
            break;
        }
        const std::optional<CGbXmlPoint> from = StartOfRay(outline, frame, start);
        if (!from) {
            continue;
        }
        if (testsLeft / kRaysPerStart < shellPoints) {
            return std::nullopt;
        }
        testsLeft -= kRaysPerStart * shellPoints;
        const Side side = SideFacing(*from, outline.normal, shell);
        into += side == Side::kInto ? 1 : 0;
        outOf += side == Side::kOutOf ? 1 : 0;
    }
    if (into == outOf) {
        return std::nullopt;
    }
    return into > outOf;
}

CGbXmlOutline TurnedOut(CGbXmlOutline outline, const CGbXmlRoom& room, bool roof, std::size_t& testsLeft) {
    if (!outline.IsUsable()) {
        return outline;
    }
    const bool upright = std::fabs(outline.normal[2]) < kUpright;
    const bool wrongWay =
        roof && !upright ? outline.normal[2] < 0.0 : room.PointsInto(outline, testsLeft).value_or(false);
    if (wrongWay) {
        outline.TurnRound();
    }
    return outline;
}
