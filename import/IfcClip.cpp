// import/IfcClip.cpp: polygons cut by half-spaces, their areas, and what a clipping leaves.
#include "import/IfcClip.h"

#include <algorithm>
#include <bit>

namespace {

double Side(const CIfcVector& point, const CIfcHalfSpace& halfSpace) {
    return Dot(point - halfSpace.point, halfSpace.normal);
}

// The part of `polygon` inside every half-space of `removal`.
CIfcPolygon ClipAll(CIfcPolygon polygon, const CIfcRemoval& removal) {
    for (const CIfcHalfSpace& halfSpace : removal.inside) {
        polygon = ClipPolygon(polygon, halfSpace);
    }
    return polygon;
}

} // namespace

CIfcPolygon ClipPolygon(const CIfcPolygon& polygon, const CIfcHalfSpace& halfSpace) {
    CIfcPolygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const CIfcVector& from = polygon[i];
        const CIfcVector& to = polygon[(i + 1) % polygon.size()];
        const double fromSide = Side(from, halfSpace);
        const double toSide = Side(to, halfSpace);
        if (fromSide <= 0.0) {
            kept.push_back(from);
        }
        if ((fromSide < 0.0 && toSide > 0.0) || (fromSide > 0.0 && toSide < 0.0)) {
            kept.push_back(from + (to - from) * (fromSide / (fromSide - toSide)));
        }
    }
    return kept;
}

// Newell's sum of the corners taken from the first, half the length of the normal it gives.
double PolygonArea(const CIfcPolygon& polygon) {
    if (polygon.size() < 3) {
        return 0.0;
    }
    CIfcVector normal;
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        normal = normal + Cross(polygon[i] - polygon[0], polygon[i + 1] - polygon[0]);
    }
    return Length(normal) / 2.0;
}

// A removal of one half-space leaves the other side; the others are counted by inclusion and
// exclusion: the area left = the area less each removal's part, plus each two removals' common
// part, less each three's, and so on.
std::optional<double> RemainingArea(const CIfcPolygon& polygon, const std::vector<CIfcRemoval>& removals) {
    CIfcPolygon rest = polygon;
    std::vector<const CIfcRemoval*> bounded;
    for (const CIfcRemoval& removal : removals) {
        if (removal.inside.size() == 1) {
            rest = ClipPolygon(rest, removal.inside.front().Opposite());
        } else if (removal.inside.empty()) {
            return 0.0; // it takes away all of space
        } else {
            bounded.push_back(&removal);
        }
    }
    if (bounded.size() > kMostBoundedRemovals) {
        return std::nullopt;
    }
    double area = 0.0;
    for (unsigned subset = 0; subset < (1u << bounded.size()); ++subset) {
        CIfcPolygon common = rest;
        for (std::size_t i = 0; i < bounded.size() && common.size() >= 3; ++i) {
            if ((subset >> i) & 1u) {
                common = ClipAll(common, *bounded[i]);
            }
        }
        area += (std::popcount(subset) % 2 == 0 ? 1.0 : -1.0) * PolygonArea(common);
    }
    return std::max(area, 0.0);
}
