// import/IFCClipping.cpp: planes, half-space solids and the clipped swept solids they cut.
#include "import/IFCClipping.h"

#include "import/IfcModel.h"

#include <algorithm>
#include <cmath>

namespace {

// A solid's volume is its slices' areas summed by Simpson's rule over so many steps: exact where
// a slice's area grows as a square of its place, within a step of where a plane starts cutting.
constexpr int kVolumeSteps = 32;
// A clipping is at most so many clippings deep.
constexpr int kMostOperands = 256;

// The corners of `boundary` in order, the closing repeat of the first left out.
std::vector<CIfcVector> Corners(const CIFCPolyLine& boundary) {
    std::vector<CIfcVector> corners;
    for (const CIFCCartesianPoint* point : boundary.GetPoints()) {
        if (point == nullptr) {
            return {};
        }
        corners.push_back({point->GetPoint().x, point->GetPoint().y, 0.0});
    }
    if (corners.size() > 1 && Length(corners.front() - corners.back()) == 0.0) {
        corners.pop_back();
    }
    return corners;
}

// +1 when the corners turn left all the way round, -1 when right; 0 when they turn both ways,
// or do not enclose an area.
int TurnOf(const std::vector<CIfcVector>& corners) {
    int turn = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const CIfcVector& a = corners[i];
        const CIfcVector& b = corners[(i + 1) % corners.size()];
        const CIfcVector& c = corners[(i + 2) % corners.size()];
        const double cross = Cross(b - a, c - b).z;
        const int here = cross > 0.0 ? 1 : (cross < 0.0 ? -1 : 0);
        if (here != 0 && turn != 0 && here != turn) {
            return 0;
        }
        turn = here != 0 ? here : turn;
    }
    return turn;
}

} // namespace

void CIFCPlane::Resolve(CIfcModel& model) {
    const auto* position =
        model.Resolved<CIFCAxis2Placement3D>(IfcKeyword::Axis2Placement3D, GetReference(1));
    frame = position != nullptr ? position->GetFrame() : std::nullopt;
}

void CIFCHalfSpaceSolid::Resolve(CIfcModel& model) {
    plane = model.Resolved<CIFCPlane>(IfcKeyword::Plane, GetReference(1));
}

std::optional<CIfcRemoval> CIFCHalfSpaceSolid::GetRemoval() const {
    if (plane == nullptr || !plane->GetFrame()) {
        return std::nullopt;
    }
    const CIfcFrame& frame = *plane->GetFrame();
    const bool agrees = GetParam(2) == ".T.";
    return CIfcRemoval{{CIfcHalfSpace{frame.Origin(), agrees ? frame.Z() : frame.Z() * -1.0}}};
}

void CIFCPolygonalBoundedHalfSpace::Resolve(CIfcModel& model) {
    CIFCHalfSpaceSolid::Resolve(model);
    position = model.Resolved<CIFCAxis2Placement3D>(IfcKeyword::Axis2Placement3D, GetReference(3));
    boundary = model.Resolved<CIFCPolyLine>(IfcKeyword::Polyline, GetReference(4));
}

// Each side of the prism is the plane through an edge and the position's z axis; the inside of a
// polygon that turns left lies left of each edge.
std::optional<CIfcRemoval> CIFCPolygonalBoundedHalfSpace::GetRemoval() const {
    std::optional<CIfcRemoval> removal = CIFCHalfSpaceSolid::GetRemoval();
    const std::optional<CIfcFrame> frame = position != nullptr ? position->GetFrame() : std::nullopt;
    const std::vector<CIfcVector> corners =
        boundary != nullptr ? Corners(*boundary) : std::vector<CIfcVector>();
    const int turn = corners.size() >= 3 ? TurnOf(corners) : 0;
    if (!removal || !frame || turn == 0) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const CIfcVector& from = corners[i];
        const CIfcVector& to = corners[(i + 1) % corners.size()];
        const CIfcVector outward{(to.y - from.y) * turn, (from.x - to.x) * turn, 0.0};
        removal->inside.push_back({frame->PointToParent(from), frame->DirectionToParent(outward)});
    }
    return removal;
}

// Every operand is checked; one the reader cannot compute makes the whole clipping so.
void CIFCBooleanClippingResult::Resolve(CIfcModel& model) {
    const CIFCObject* clipping = this;
    for (int step = 0; step < kMostOperands && clipping != nullptr; ++step) {
        computable = computable && clipping->GetParam(1) == ".DIFFERENCE.";
        const auto second = clipping->GetReference(3);
        const CIFCHalfSpaceSolid* cut =
            model.Resolved<CIFCHalfSpaceSolid>(IfcKeyword::HalfSpaceSolid, second);
        if (cut == nullptr) {
            cut = model.Resolved<CIFCHalfSpaceSolid>(IfcKeyword::PolygonalBoundedHalfSpace, second);
        }
        const std::optional<CIfcRemoval> removal = cut != nullptr ? cut->GetRemoval() : std::nullopt;
        computable = computable && removal.has_value();
        if (removal) {
            removals.push_back(*removal);
        }
        const auto first = clipping->GetReference(2);
        if (auto* found = model.Resolved<CIFCExtrudeAreaSolid>(IfcKeyword::ExtrudedAreaSolid, first)) {
            solid = found;
            break;
        }
        clipping = model.Find(IfcKeyword::BooleanClippingResult, first);
    }
    const std::optional<std::uint64_t> work = Work();
    if (!work || *work > model.clippingWorkLeft) {
        computable = false;
        return;
    }
    model.clippingWorkLeft -= *work;
    for (const IfcShapeMeasure measure :
         {IfcShapeMeasure::SideArea, IfcShapeMeasure::FootprintArea, IfcShapeMeasure::Volume}) {
        shares[static_cast<std::size_t>(measure)] = ComputeShare(measure);
    }
}

// Each slice, end and side is cut by every half-space, once for each set of bounded removals it
// takes part in; the side has at least its four corners.
std::optional<std::uint64_t> CIFCBooleanClippingResult::Work() const {
    std::uint64_t halfSpaces = 0;
    std::size_t bounded = 0;
    for (const CIfcRemoval& removal : removals) {
        halfSpaces += removal.inside.size();
        bounded += removal.inside.size() > 1 ? 1 : 0;
    }
    if (!computable || solid == nullptr || bounded > kMostBoundedRemovals) {
        return std::nullopt;
    }
    const std::optional<CIfcPolygon> outline = solid->GetSlice(0.0);
    const std::uint64_t corners = std::max<std::uint64_t>(outline ? outline->size() : 0, 4);
    constexpr std::uint64_t kPolygons = kVolumeSteps + 4; // the slices, both ends and the side
    return corners * (halfSpaces + 1) * (std::uint64_t{1} << bounded) * kPolygons;
}

std::optional<double> CIFCBooleanClippingResult::KeptOf(const std::optional<CIfcPolygon>& polygon) const {
    const double whole = polygon ? PolygonArea(*polygon) : 0.0;
    if (!(whole > 0.0) || !std::isfinite(whole)) {
        return std::nullopt;
    }
    const std::optional<double> left = RemainingArea(*polygon, removals);
    return left ? std::optional(std::clamp(*left / whole, 0.0, 1.0)) : std::nullopt;
}

std::optional<double> CIFCBooleanClippingResult::KeptShare(IfcShapeMeasure measure) const {
    return computable ? shares[static_cast<std::size_t>(measure)] : std::nullopt;
}

std::optional<double> CIFCBooleanClippingResult::ComputeShare(IfcShapeMeasure measure) const {
    switch (measure) {
    case IfcShapeMeasure::SideArea:
        return KeptOf(solid->GetSide());
    case IfcShapeMeasure::FootprintArea: {
        const std::optional<double> start = KeptOf(solid->GetSlice(0.0));
        const std::optional<double> end = KeptOf(solid->GetSlice(1.0));
        return start && end ? std::optional(std::max(*start, *end)) : std::nullopt;
    }
    case IfcShapeMeasure::Volume: {
        double sum = 0.0;
        for (int step = 0; step <= kVolumeSteps; ++step) {
            const std::optional<double> kept =
                KeptOf(solid->GetSlice(static_cast<double>(step) / kVolumeSteps));
            if (!kept) {
                return std::nullopt;
            }
            const int weight = step == 0 || step == kVolumeSteps ? 1 : (step % 2 == 1 ? 4 : 2);
            sum += weight * *kept;
        }
        return sum / (3.0 * kVolumeSteps);
    }
    }
    return std::nullopt;
}
