// model/GbXmlWallEdges.cpp: the stretches of a floor's edges that walls stand on, the nearest
// wall deciding each.
#include "model/GbXmlWallEdges.h"

#include <algorithm>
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
            boxes.push_back(CGbXmlBox::Around({edge.from, edge.to}, 0.0));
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
    const bool whole = tree->Overlapping(CGbXmlBox::Around({edge.from, edge.to}, kMostAcross), work,
                                         [&](std::size_t i) {
                                             if (const auto stretch =
                                                     StretchUnder(edge.from, along, length, edges[i], exterior[i])) {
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
