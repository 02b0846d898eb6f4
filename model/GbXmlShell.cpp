// model/GbXmlShell.cpp: the crossings of a ray with the surfaces of a room.
#include "model/GbXmlShell.h"

#include "model/GbXmlPlaneFrame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A ray whose direction makes less than this with the plane of a surface runs along it.
constexpr double kAlongPlane = 1.0e-9;

} // namespace

// A surface in its own plane: its points in the plane's directions, and the boxes of its edges in
// a tree, so that a point is placed by the edges that lie near it or cross the line from it
// across the plane, however many the surface has. A ray passes near its edges or its plane within
// a share of the surface's width, where that is less than kNearEdge, so that a ray that passes a
// narrow surface, or runs beside it, tells which side it passes on.
class CGbXmlShell::CFace {
public:
    enum class Where { kOutside, kInside, kOnEdge };

    explicit CFace(const CGbXmlOutline& outline)
        : frame(CGbXmlPlaneFrame::OfOutline(outline)), normal(outline.normal),
          points(InPlane(outline, frame)),
          nearEdge(std::min(kNearEdge, kNearEdgeShare * 2.0 * outline.area / outline.Perimeter())),
          edges(EdgeBoxes(points)) {}

    const CGbXmlPoint& Origin() const { return frame.origin; }
    const CGbXmlPoint& Normal() const { return normal; }
    // A ray that passes nearer its edges, or runs nearer its plane, tells nothing [m].
    double NearEdge() const { return nearEdge; }

    // Where `point`, in the plane, lies; kOutside, meaning nothing, where `work` runs out.
    Where Locate(const CGbXmlPoint& point, CGbXmlWorkLeft& work) const {
        constexpr CGbXmlPoint kAcross{1.0, 0.0, 0.0};
        const CGbXmlPlanePoint p = frame.In(point);
        const CGbXmlPoint at{p.across, p.up, 0.0};
        const CGbXmlBox near{{p.across - nearEdge, p.up - nearEdge, 0.0},
                             {p.across + nearEdge, p.up + nearEdge, 0.0}};
        bool inside = false;
        bool onEdge = false;
        const bool whole = edges.Search(
            [&](const CGbXmlBox& box) { return box.Overlaps(near) || box.Passes(at, kAcross); }, work,
            [&](std::size_t i) {
                const CGbXmlPlanePoint& a = points[i];
                const CGbXmlPlanePoint& b = points[(i + 1) % points.size()];
                onEdge = DistanceToSegment(p, a, b) < nearEdge;
                if ((a.up > p.up) != (b.up > p.up) &&
                    p.across < a.across + (p.up - a.up) * (b.across - a.across) / (b.up - a.up)) {
                    inside = !inside;
                }
                return !onEdge;
            });
        if (!whole) {
            return Where::kOutside;
        }
        if (onEdge) {
            return Where::kOnEdge;
        }
        return inside ? Where::kInside : Where::kOutside;
    }

private:
    // Of the width of a surface, twice its area over its perimeter, the share of it within which a
    // ray passes near its edge.
    static constexpr double kNearEdgeShare = 0.1;

    static std::vector<CGbXmlPlanePoint> InPlane(const CGbXmlOutline& outline,
                                                 const CGbXmlPlaneFrame& frame) {
        std::vector<CGbXmlPlanePoint> inPlane;
        inPlane.reserve(outline.points.size());
        for (const CGbXmlPoint& point : outline.points) {
            inPlane.push_back(frame.In(point));
        }
        return inPlane;
    }

    // The box of each edge, by its first point, in the plane's directions and 0 off it.
    static CGbXmlBoxTree EdgeBoxes(const std::vector<CGbXmlPlanePoint>& points) {
        std::vector<CGbXmlBox> boxes;
        boxes.reserve(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const CGbXmlPlanePoint& a = points[i];
            const CGbXmlPlanePoint& b = points[(i + 1) % points.size()];
            boxes.push_back(CGbXmlBox::Around(
                std::array<CGbXmlPoint, 2>{{{a.across, a.up, 0.0}, {b.across, b.up, 0.0}}}, 0.0));
        }
        return CGbXmlBoxTree(std::move(boxes));
    }

    static double DistanceToSegment(const CGbXmlPlanePoint& point, const CGbXmlPlanePoint& from,
                                    const CGbXmlPlanePoint& to) {
        const double dx = to.across - from.across;
        const double dy = to.up - from.up;
        const double squared = dx * dx + dy * dy;
        const double along =
            squared > 0.0
                ? std::clamp(((point.across - from.across) * dx + (point.up - from.up) * dy) / squared, 0.0, 1.0)
                : 0.0;
        return std::hypot(point.across - from.across - along * dx, point.up - from.up - along * dy);
    }

    CGbXmlPlaneFrame frame;
    CGbXmlPoint normal;
    std::vector<CGbXmlPlanePoint> points;
    double nearEdge; // [m]
    CGbXmlBoxTree edges;
};

namespace {

std::vector<CGbXmlBox> BoxesOf(const std::vector<CGbXmlOutline>& outlines) {
    std::vector<CGbXmlBox> boxes;
    boxes.reserve(outlines.size());
    for (const CGbXmlOutline& outline : outlines) {
        boxes.push_back(CGbXmlBox::Around(outline.points, CGbXmlShell::kNearEdge));
    }
    return boxes;
}

} // namespace

CGbXmlShell::CGbXmlShell(const std::vector<CGbXmlOutline>& outlines) : tree(BoxesOf(outlines)) {
    faces.reserve(outlines.size());
    for (const CGbXmlOutline& outline : outlines) {
        faces.emplace_back(outline);
    }
}

CGbXmlShell::~CGbXmlShell() = default;

std::optional<std::size_t> CGbXmlShell::Crossings(const CGbXmlPoint& start, const CGbXmlPoint& direction,
                                                  CGbXmlWorkLeft& work) const {
    std::vector<double> crossings;
    bool unsure = false;
    const bool whole = tree.AlongRay(start, direction, work, [&](std::size_t item) {
        const CFace& face = faces[item];
        const double facing = Dot(direction, face.Normal());
        const double distance = Dot(Minus(face.Origin(), start), face.Normal());
        if (std::fabs(facing) < kAlongPlane) {
            unsure = std::fabs(distance) < face.NearEdge();
            return !unsure;
        }
        const double along = distance / facing;
        if (along <= kSameCrossing) {
            return true;
        }
        const CFace::Where where = face.Locate(Plus(start, Scaled(direction, along)), work);
        unsure = where == CFace::Where::kOnEdge;
        if (where == CFace::Where::kInside) {
            crossings.push_back(along);
        }
        return !unsure && !work.Spent();
    });
    if (!whole || unsure) {
        return std::nullopt;
    }
    std::sort(crossings.begin(), crossings.end());
    std::size_t count = 0;
    double last = -kSameCrossing;
    for (const double crossing : crossings) {
        count += crossing - last > kSameCrossing ? 1 : 0;
        last = crossing;
    }
    return count;
}
