// model/GbXmlShell.cpp: the crossings of a ray with the surfaces of a room.
#include "model/GbXmlShell.h"

#include "model/GbXmlPlaneFrame.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// A ray whose direction makes less than this with the plane of a surface runs along it.
constexpr double kAlongPlane = 1.0e-9;
// A surface has a band for every kEdgesPerBand of its edges, fewer while its edges would be listed
// more than kListingsPerEdge times over in all, as those of a surface that zigzags up and down its
// plane would be.
constexpr std::size_t kEdgesPerBand = 2;
constexpr std::size_t kListingsPerEdge = 4;

} // namespace

// A surface in its own plane: its points in the plane's directions, and its edges listed in the
// bands up the plane that they reach into (within kNearEdge), so that a point is placed by the
// edges of its own band: those that may lie near it or cross the level line through it.
class CGbXmlShell::CFace {
public:
    enum class Where { kOutside, kInside, kOnEdge };

    explicit CFace(const CGbXmlOutline& outline)
        : frame(CGbXmlPlaneFrame::OfOutline(outline)), normal(outline.normal) {
        points.reserve(outline.points.size());
        for (const CGbXmlPoint& point : outline.points) {
            points.push_back(frame.In(point));
        }
        MakeBands();
    }

    const CGbXmlPoint& Origin() const { return frame.origin; }
    const CGbXmlPoint& Normal() const { return normal; }

    // Where `point`, in the plane, lies; kOutside, meaning nothing, where `work` runs out.
    Where Locate(const CGbXmlPoint& point, CGbXmlWorkLeft& work) const {
        const CGbXmlPlanePoint p = frame.In(point);
        const std::optional<std::size_t> band = BandOf(p.up);
        if (!band) {
            return Where::kOutside;
        }
        bool inside = false;
        for (std::uint32_t i = bandStarts[*band]; i < bandStarts[*band + 1]; ++i) {
            if (!work.Spend(1)) {
                return Where::kOutside;
            }
            const CGbXmlPlanePoint& a = points[bandEdges[i]];
            const CGbXmlPlanePoint& b = points[(bandEdges[i] + 1) % points.size()];
            if (DistanceToSegment(p, a, b) < kNearEdge) {
                return Where::kOnEdge;
            }
            if ((a.up > p.up) != (b.up > p.up) &&
                p.across < a.across + (p.up - a.up) * (b.across - a.across) / (b.up - a.up)) {
                inside = !inside;
            }
        }
        return inside ? Where::kInside : Where::kOutside;
    }

private:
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

    // The bands that edge `i` reaches into, first and last.
    std::pair<std::size_t, std::size_t> BandsOf(std::size_t i, std::size_t bands) const {
        const CGbXmlPlanePoint& a = points[i];
        const CGbXmlPlanePoint& b = points[(i + 1) % points.size()];
        const auto place = [this, bands](double at) {
            const double fraction = (at - bottom) / (top - bottom);
            return std::min(bands - 1, static_cast<std::size_t>(std::max(0.0, fraction * static_cast<double>(bands))));
        };
        return {place(std::min(a.up, b.up) - kNearEdge), place(std::max(a.up, b.up) + kNearEdge)};
    }

    void MakeBands() {
        bottom = HUGE_VAL;
        top = -HUGE_VAL;
        for (const CGbXmlPlanePoint& point : points) {
            bottom = std::min(bottom, point.up - kNearEdge);
            top = std::max(top, point.up + kNearEdge);
        }
        std::size_t bands = std::max<std::size_t>(1, points.size() / kEdgesPerBand);
        for (;; bands = std::max<std::size_t>(1, bands / 2)) {
            std::size_t listings = 0;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const auto [first, last] = BandsOf(i, bands);
                listings += last - first + 1;
            }
            if (bands == 1 || listings <= kListingsPerEdge * points.size()) {
                break;
            }
        }
        bandStarts.assign(bands + 1, 0);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto [first, last] = BandsOf(i, bands);
            for (std::size_t band = first; band <= last; ++band) {
                ++bandStarts[band + 1];
            }
        }
        for (std::size_t band = 0; band < bands; ++band) {
            bandStarts[band + 1] += bandStarts[band];
        }
        bandEdges.resize(bandStarts.back());
        std::vector<std::uint32_t> next(bandStarts.begin(), bandStarts.end() - 1);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto [first, last] = BandsOf(i, bands);
            for (std::size_t band = first; band <= last; ++band) {
                bandEdges[next[band]++] = static_cast<std::uint32_t>(i);
            }
        }
    }

    std::optional<std::size_t> BandOf(double at) const {
        if (at < bottom || at > top) {
            return std::nullopt;
        }
        const std::size_t bands = bandStarts.size() - 1;
        const double fraction = (at - bottom) / (top - bottom);
        return std::min(bands - 1, static_cast<std::size_t>(fraction * static_cast<double>(bands)));
    }

    CGbXmlPlaneFrame frame;
    CGbXmlPoint normal;
    std::vector<CGbXmlPlanePoint> points;
    double bottom = 0; // the lowest and highest the edges reach up the plane, within kNearEdge [m]
    double top = 0;
    std::vector<std::uint32_t> bandStarts; // where each band's edges begin in bandEdges; one more at the end
    std::vector<std::uint32_t> bandEdges;  // the edges of each band, by their first points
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
            unsure = std::fabs(distance) < kNearEdge;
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
