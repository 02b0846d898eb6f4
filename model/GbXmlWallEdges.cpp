// model/GbXmlWallEdges.cpp: the stretches of a floor's edges that walls stand on, the nearest
// wall deciding each.
#include "model/GbXmlWallEdges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

// A stretch of a floor's edge that a wall's edge stands on, from and to along the floor's edge,
// and how far across it the wall stands [m].
struct CStretch {
    double from;
    double to;
    double across;
    bool exterior;
};

// The stretch of the floor's edge from `origin` along the unit `along` for `length` that `wall`
// stands on, when it runs along it within the bounds.
std::optional<CStretch> StretchUnder(const CGbXmlPoint& origin, const CGbXmlPoint& along, double length,
                                     const CGbXmlEdge& wall, bool exterior) {
    const CGbXmlPoint a = Minus(wall.from, origin);
    const CGbXmlPoint b = Minus(wall.to, origin);
    const double alongA = Dot(a, along);
    const double alongB = Dot(b, along);
    const CGbXmlPoint acrossA = Minus(a, Scaled(along, alongA));
    const CGbXmlPoint acrossB = Minus(b, Scaled(along, alongB));
    const double offA = Length(acrossA);
    const double offB = Length(acrossB);
    if (offA > CGbXmlWallEdges::kMostAcross || offB > CGbXmlWallEdges::kMostAcross ||
        Length(Minus(acrossA, acrossB)) > CGbXmlWallEdges::kMostSkew) {
        return std::nullopt;
    }
    const double from = std::max(0.0, std::min(alongA, alongB));
    const double to = std::min(length, std::max(alongA, alongB));
    if (!(to > from)) {
        return std::nullopt;
    }
    return CStretch{from, to, 0.5 * (offA + offB), exterior};
}

// The first piece at or after `piece` that no nearer stretch has taken: the pieces taken point on
// past themselves, and each look shortens the way it went.
std::size_t NextFree(std::vector<std::size_t>& next, std::size_t piece) {
    std::size_t free = piece;
    while (next[free] != free) {
        free = next[free];
    }
    while (next[piece] != free) {
        piece = std::exchange(next[piece], free);
    }
    return free;
}

// The space within kMostAcross of a floor's edge across it and between its ends along it, in
// which every wall's edge that stands on the floor's edge has a point: a box of the tree is
// looked into only where it meets the box around that space and its shadow on each of the
// space's three directions meets the space's. So the walls that stand near the edge but beyond
// its ends, as many as a floor of short edges under narrow walls has, are not looked at.
class CReach {
public:
    CReach(const CGbXmlEdge& edge, const CGbXmlPoint& along, double length)
        : origin(edge.from), along(along), length(length),
          around(CGbXmlBox::Around(std::array{edge.from, edge.to}, CGbXmlWallEdges::kMostAcross)) {
        // Across: the axis least along the edge, made square to it, and the third square to both.
        std::size_t least = 0;
        for (std::size_t axis = 1; axis < 3; ++axis) {
            least = std::fabs(along[axis]) < std::fabs(along[least]) ? axis : least;
        }
        CGbXmlPoint axis{};
        axis[least] = 1.0;
        const CGbXmlPoint across = Cross(along, axis);
        across1 = Scaled(across, 1.0 / Length(across));
        across2 = Cross(along, across1);
    }

    bool Meets(const CGbXmlBox& box) const {
        const CGbXmlPoint middle = Minus(Scaled(Plus(box.low, box.high), 0.5), origin);
        const CGbXmlPoint half = Scaled(Minus(box.high, box.low), 0.5);
        // The middle of the box's shadow on `direction`, and how far the shadow reaches either way.
        const auto shadow = [&middle, &half](const CGbXmlPoint& direction) {
            return std::pair{Dot(middle, direction), half[0] * std::fabs(direction[0]) +
                                                         half[1] * std::fabs(direction[1]) +
                                                         half[2] * std::fabs(direction[2])};
        };
        const auto [at, reach] = shadow(along);
        const auto [off1, reach1] = shadow(across1);
        const auto [off2, reach2] = shadow(across2);
        constexpr double kMostOff = CGbXmlWallEdges::kMostAcross + kRounding;
        return box.Overlaps(around) && at + reach >= -kRounding && at - reach <= length + kRounding &&
               std::fabs(off1) - reach1 <= kMostOff && std::fabs(off2) - reach2 <= kMostOff;
    }

private:
    // The shadows are this much longer, so that a wall standing at a bound is not lost to rounding [m].
    static constexpr double kRounding = 1.0e-6;

    CGbXmlPoint origin;
    CGbXmlPoint along;
    double length;
    CGbXmlBox around;
    CGbXmlPoint across1{}; // square to `along` and to each other
    CGbXmlPoint across2{};
};

} // namespace

void CGbXmlWallEdges::Add(const CGbXmlOutline& outline, bool isExterior) {
    const std::vector<CGbXmlEdge> added = outline.Edges();
    edges.insert(edges.end(), added.begin(), added.end());
    exterior.insert(exterior.end(), added.size(), isExterior);
}

std::optional<CGbXmlEdgesUnderWalls> CGbXmlWallEdges::Under(const CGbXmlOutline& floor, CGbXmlWorkLeft& work) {
    if (!tree) {
        std::vector<CGbXmlBox> boxes;
        boxes.reserve(edges.size());
        for (const CGbXmlEdge& edge : edges) {
            boxes.push_back(CGbXmlBox::Around(std::array{edge.from, edge.to}, 0.0));
        }
        tree.emplace(std::move(boxes));
    }
    CGbXmlEdgesUnderWalls under;
    for (const CGbXmlEdge& edge : floor.Edges()) {
        if (!AddUnder(edge, work, under)) {
            return std::nullopt;
        }
    }
    return under;
}

// The edge is cut where a stretch begins or ends; the stretches, nearest first, each take the
// pieces between the cuts that no nearer one has taken.
bool CGbXmlWallEdges::AddUnder(const CGbXmlEdge& edge, CGbXmlWorkLeft& work, CGbXmlEdgesUnderWalls& under) const {
    const CGbXmlPoint direction = Minus(edge.to, edge.from);
    const double length = Length(direction);
    if (!(length > 0.0)) {
        return true;
    }
    const CGbXmlPoint along = Scaled(direction, 1.0 / length);
    std::vector<CStretch> stretches;
    const CReach reach(edge, along, length);
    const bool whole = tree->Search(
        [&reach](const CGbXmlBox& box) { return reach.Meets(box); }, work,
        [&](std::size_t i) {
            if (const auto stretch = StretchUnder(edge.from, along, length, edges[i], exterior[i])) {
                stretches.push_back(*stretch);
            }
            return true;
        });
    if (!whole || !work.Spend(4 * stretches.size())) {
        return false;
    }
    std::sort(stretches.begin(), stretches.end(), [](const CStretch& a, const CStretch& b) {
        return a.across < b.across || (a.across == b.across && a.exterior && !b.exterior);
    });
    std::vector<double> cuts;
    for (const CStretch& stretch : stretches) {
        cuts.push_back(stretch.from);
        cuts.push_back(stretch.to);
        under.exteriorOnEdges = under.exteriorOnEdges || stretch.exterior;
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::size_t> next(cuts.size());
    std::iota(next.begin(), next.end(), std::size_t{0});
    for (const CStretch& stretch : stretches) {
        const auto first = static_cast<std::size_t>(std::lower_bound(cuts.begin(), cuts.end(), stretch.from) - cuts.begin());
        const auto last = static_cast<std::size_t>(std::lower_bound(cuts.begin(), cuts.end(), stretch.to) - cuts.begin());
        for (std::size_t piece = NextFree(next, first); piece < last; piece = NextFree(next, piece)) {
            under.underWalls += cuts[piece + 1] - cuts[piece];
            under.exterior += stretch.exterior ? cuts[piece + 1] - cuts[piece] : 0.0;
            next[piece] = piece + 1;
        }
    }
    return true;
}
