// model/GbXmlRoom.cpp: the walls and the shell of a room of a gbXML file, and which way its
// surfaces face.
#include "model/GbXmlRoom.h"

#include "model/GbXmlPlaneFrame.h"
#include "model/GbXmlShell.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// A roof's unit normal whose upward part is shorter than this stands upright [-].
constexpr double kUpright = 1.0e-6;
// How far in front of and behind a surface the points lie that a ray straight down tells inside
// the room or outside it [m]: less than a narrow room is wide, and past the edge of a floor drawn
// up to 25 cm short of the surface or beyond it (more than half a wall is thick, so that a floor
// drawn to the walls' inner faces lies under the point in front of a wall drawn through its
// middle) by twice as much as a ray may pass an edge, so that the point is clear of that edge.
constexpr double kStepOff = 0.25 + 2.0 * CGbXmlShell::kNearEdge;
constexpr CGbXmlPoint kDown{0.0, 0.0, -1.0};

// Where on a surface a ray starts: a fraction of the outline's extent up its slope, and a
// fraction of the widest stretch inside the outline across it at that height. Off the middle,
// where a room drawn symmetrically puts the joints of the surfaces facing it; in pairs on either
// side of the middle across, so that a surface each of whose halves tells another side is left
// undecided.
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

// A point inside `outline` at `start`: on the line across the outline at the start's height, at
// its fraction of the widest stretch of that line inside the outline. Nothing where the line
// finds no stretch inside.
std::optional<CGbXmlPoint> StartOfRay(const CGbXmlOutline& outline, const CGbXmlPlaneFrame& frame,
                                      CRayStart start) {
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const CGbXmlPoint& point : outline.points) {
        lowest = std::min(lowest, frame.In(point).up);
        highest = std::max(highest, frame.In(point).up);
    }
    const double height = lowest + start.up * (highest - lowest);
    std::vector<double> crossings;
    const std::vector<CGbXmlPoint>& points = outline.points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CGbXmlPlanePoint a = frame.In(points[i]);
        const CGbXmlPlanePoint b = frame.In(points[(i + 1) % points.size()]);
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

// Whether `crossings` of a ray with the shell leave its start inside the room; nothing when the
// ray told nothing.
std::optional<bool> Inside(std::optional<std::size_t> crossings) {
    return crossings ? std::optional<bool>(*crossings % 2 == 1) : std::nullopt;
}

// Which side of the room the normal `normal` of a surface points to from `start`, a point of the
// surface. The floor tells where it can: the point a step in front of the surface lies inside
// the room and the point a step behind it outside, or the other way round. Else the rays from
// the surface along the normal and against it tell where exactly one of them ends inside.
GbXmlNormalSide SideFacing(const CGbXmlPoint& start, const CGbXmlPoint& normal, const CGbXmlShell& shell,
                           CGbXmlWorkLeft& work) {
    const std::optional<bool> ahead = Inside(shell.Crossings(Plus(start, Scaled(normal, kStepOff)), kDown, work));
    const std::optional<bool> behind = Inside(shell.Crossings(Minus(start, Scaled(normal, kStepOff)), kDown, work));
    if (ahead && behind && *ahead != *behind) {
        return *ahead ? GbXmlNormalSide::kInto : GbXmlNormalSide::kOutOf;
    }
    const std::optional<bool> along = Inside(shell.Crossings(start, normal, work));
    const std::optional<bool> against = Inside(shell.Crossings(start, Scaled(normal, -1.0), work));
    if (along && against && *along != *against) {
        return *along ? GbXmlNormalSide::kInto : GbXmlNormalSide::kOutOf;
    }
    return GbXmlNormalSide::kUndecided;
}

} // namespace

CGbXmlRoom::CGbXmlRoom() = default;
CGbXmlRoom::~CGbXmlRoom() = default;
CGbXmlRoom::CGbXmlRoom(CGbXmlRoom&&) noexcept = default;
CGbXmlRoom& CGbXmlRoom::operator=(CGbXmlRoom&&) noexcept = default;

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
    ++placedExteriorWalls;
    wallEdges.Add(outline, true);
}

void CGbXmlRoom::AddInteriorWall(const CGbXmlOutline& outline) {
    wallEdges.Add(outline, false);
}

CGbXmlWorkLeft& CGbXmlRoom::Work(std::optional<CGbXmlWorkLeft>& work) const {
    if (!work) {
        work.emplace(kWorkPerRoom + kWorkPerShellPoint * shellPoints);
    }
    return *work;
}

std::optional<CGbXmlEdgesUnderWalls> CGbXmlRoom::EdgesUnderWalls(const CGbXmlOutline& floor) {
    return wallEdges.Under(floor, Work(edgeWork));
}

// A side stays undecided only while the starts left might still change it.
GbXmlNormalSide CGbXmlRoom::SideOf(const CGbXmlOutline& outline) {
    if (!shellIndex) {
        shellIndex = std::make_unique<CGbXmlShell>(shell);
    }
    CGbXmlWorkLeft& work = Work(facingWork);
    const CGbXmlPlaneFrame frame = CGbXmlPlaneFrame::OfOutline(outline);
    std::size_t into = 0;
    std::size_t outOf = 0;
    for (std::size_t i = 0; i < kRayStarts.size(); ++i) {
        const std::size_t left = kRayStarts.size() - i;
        if (into > outOf + left || outOf > into + left) {
            break;
        }
        const std::optional<CGbXmlPoint> from = StartOfRay(outline, frame, kRayStarts[i]);
        if (!from) {
            continue;
        }
        const GbXmlNormalSide side = SideFacing(*from, outline.normal, *shellIndex, work);
        if (work.Spent()) {
            return GbXmlNormalSide::kUntried;
        }
        into += side == GbXmlNormalSide::kInto ? 1 : 0;
        outOf += side == GbXmlNormalSide::kOutOf ? 1 : 0;
    }
    if (into == outOf) {
        return GbXmlNormalSide::kUndecided;
    }
    return into > outOf ? GbXmlNormalSide::kInto : GbXmlNormalSide::kOutOf;
}

CGbXmlFacing FacingOutOf(CGbXmlOutline outline, CGbXmlRoom& room, bool roof) {
    if (!outline.IsUsable()) {
        return FacingOf(outline);
    }
    if (roof && std::fabs(outline.normal[2]) >= kUpright) {
        if (outline.normal[2] < 0.0) {
            outline.TurnRound();
        }
        return FacingOf(outline);
    }
    const GbXmlNormalSide side = room.SideOf(outline);
    if (side == GbXmlNormalSide::kInto) {
        outline.TurnRound();
    }
    CGbXmlFacing facing = FacingOf(outline);
    if (side == GbXmlNormalSide::kUndecided) {
        facing.wayOut = GbXmlWayOut::kUndecided;
    } else if (side == GbXmlNormalSide::kUntried) {
        facing.wayOut = GbXmlWayOut::kUntried;
    }
    return facing;
}
