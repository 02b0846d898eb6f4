// import/IfcFrame.cpp: vector arithmetic and placement frames.
#include "import/IfcFrame.h"

#include <cmath>
#include <numbers>

namespace {

// Shorter than this a vector has no direction: a model's directions are written to a few digits.
constexpr double kNoLength = 1e-9;

// False as soon as one component is infinite or not a number.
bool IsFinite(const CIfcVector& a) {
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

// The part of `a` square to the unit vector `normal`, scaled to length 1.
std::optional<CIfcVector> SquareTo(const CIfcVector& a, const CIfcVector& normal) {
    // Takes away the share of `a` that runs along `normal`: (1,0,1) against (0,0,1) leaves
    // (1,0,0). A vector parallel to `normal` leaves nothing to scale and gives no result.
    return Normalized(a - normal * Dot(a, normal));
}

} // namespace

CIfcVector operator+(const CIfcVector& a, const CIfcVector& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

CIfcVector operator-(const CIfcVector& a, const CIfcVector& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

CIfcVector operator*(const CIfcVector& a, double factor) {
    return {a.x * factor, a.y * factor, a.z * factor};
}

double Dot(const CIfcVector& a, const CIfcVector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

CIfcVector Cross(const CIfcVector& a, const CIfcVector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Length(const CIfcVector& a) {
    return std::sqrt(Dot(a, a));
}

std::optional<CIfcVector> Normalized(const CIfcVector& a) {
    const double length = Length(a);
    // The length is tested as well as the components: with 1e200 in a component the square
    // overflows to infinity, and scaling by 1 / infinity would return a zero vector as if it were
    // a direction.
    if (!IsFinite(a) || !std::isfinite(length) || length < kNoLength) {
        return std::nullopt;
    }
    return a * (1.0 / length);
}

std::optional<CIfcFrame> CIfcFrame::Make(const CIfcVector& origin, const std::optional<CIfcVector>& axis,
                                         const std::optional<CIfcVector>& reference) {
    const std::optional<CIfcVector> z = Normalized(axis.value_or(CIfcVector{0.0, 0.0, 1.0}));
    if (!z || !IsFinite(origin)) {
        return std::nullopt;
    }
    CIfcVector defaultX{1.0, 0.0, 0.0};
    // A z along (1,0,0) leaves no part of the default x square to it, so another default is
    // needed. This helps only when `reference` is absent; a given one parallel to z still ends in
    // nothing.
    if (Length(Cross(*z, defaultX)) < kNoLength) {
        defaultX = {0.0, 0.0, 1.0};
    }
    const std::optional<CIfcVector> x = SquareTo(reference.value_or(defaultX), *z);
    if (!x) {
        return std::nullopt;
    }
    CIfcFrame frame;
    frame.origin = origin;
    frame.z = *z;
    frame.x = *x;
    // z and x are square to each other and of length 1, so their cross product has length 1 too.
    // The order z × x makes the frame right-handed; x × z would mirror it.
    frame.y = Cross(*z, *x);
    return frame;
}

CIfcVector CIfcFrame::PointToParent(const CIfcVector& local) const {
    // With origin (10,0,0), x = (0,1,0) and y = (-1,0,0), the local point (2,0,0) becomes
    // (10,2,0). Directions leave the origin out.
    return origin + DirectionToParent(local);
}

CIfcVector CIfcFrame::DirectionToParent(const CIfcVector& local) const {
    return x * local.x + y * local.y + z * local.z;
}

CIfcFrame CIfcFrame::Within(const CIfcFrame& parent) const {
    CIfcFrame frame;
    frame.origin = parent.PointToParent(origin);
    frame.x = parent.DirectionToParent(x);
    frame.y = parent.DirectionToParent(y);
    frame.z = parent.DirectionToParent(z);
    return frame;
}

std::optional<double> IfcPlanBearing(double east, double north) {
    if (!std::isfinite(east) || !std::isfinite(north) || std::hypot(east, north) < kNoLength) {
        return std::nullopt;
    }
    // East comes first in atan2, which turns the angle to start at north and run clockwise: (1,0)
    // gives 90. West, (-1,0), gives -90, and the next line makes it 270.
    const double bearing = std::atan2(east, north) * 180.0 / std::numbers::pi;
    return std::fmod(bearing + 360.0, 360.0);
}
