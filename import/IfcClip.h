// import/IfcClip.h: planar polygons in space cut by half-spaces, and their areas: what is left of
// a body's face or slice once the parts its clipping takes away are gone.
#pragma once

#include "import/IfcFrame.h"

#include <cstddef>
#include <optional>
#include <vector>

// The corners of a planar polygon in space, in order.
using CIfcPolygon = std::vector<CIfcVector>;

// The points p with Dot(p - point, normal) <= 0; `normal` need not have length 1.
struct CIfcHalfSpace {
    CIfcVector point;
    CIfcVector normal;

    CIfcHalfSpace Opposite() const { return {point, normal * -1.0}; }
};

// What one operand of a clipping takes away: the points inside all of its half-spaces (a plain
// half-space solid has one; one bounded by a convex polygon has the polygon's sides as well).
struct CIfcRemoval {
    std::vector<CIfcHalfSpace> inside;
};

// The part of `polygon` inside `halfSpace`. Since a half-space is convex, the part's area is
// exact for any simple polygon, whose cut may leave edges of no width along the boundary.
CIfcPolygon ClipPolygon(const CIfcPolygon& polygon, const CIfcHalfSpace& halfSpace);
// The area of a planar polygon in space; 0 with fewer than three corners.
double PolygonArea(const CIfcPolygon& polygon);

// At most this many removals of more than one half-space are taken into RemainingArea: each one
// doubles its work.
inline constexpr std::size_t kMostBoundedRemovals = 10;

// The area of `polygon` less the parts that `removals` take away, by inclusion and exclusion
// over the removals bounded on more than one side; nothing past kMostBoundedRemovals of them.
std::optional<double> RemainingArea(const CIfcPolygon& polygon, const std::vector<CIfcRemoval>& removals);
