// import/IfcFrame.h: points and directions in space, and the frames of the placements that carry
// them from an IFC object's own coordinates into its parent's, in the model's length unit.
#pragma once

#include <optional>

// A point or a vector.
struct CIfcVector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

CIfcVector operator+(const CIfcVector& a, const CIfcVector& b);
CIfcVector operator-(const CIfcVector& a, const CIfcVector& b);
CIfcVector operator*(const CIfcVector& a, double factor);
double Dot(const CIfcVector& a, const CIfcVector& b);
CIfcVector Cross(const CIfcVector& a, const CIfcVector& b);
double Length(const CIfcVector& a);
// `a` scaled to length 1; nothing when it is not finite or too short to point anywhere.
std::optional<CIfcVector> Normalized(const CIfcVector& a);

// A right-handed frame given in its parent's coordinates: an origin and three unit axes.
class CIfcFrame {
public:
    CIfcFrame() = default;
    // The frame of an IFC placement (the schema's rule): z along `axis`, else (0,0,1); x along
    // the part of `reference` square to z, else of (1,0,0), or of (0,0,1) when z lies along x;
    // y = z × x. Nothing when `origin` is not finite or no such x can be found.
    static std::optional<CIfcFrame> Make(const CIfcVector& origin, const std::optional<CIfcVector>& axis,
                                         const std::optional<CIfcVector>& reference);

    CIfcVector PointToParent(const CIfcVector& local) const;
    CIfcVector DirectionToParent(const CIfcVector& local) const;
    // This frame, given in `parent`'s coordinates, in the coordinates `parent` is given in.
    CIfcFrame Within(const CIfcFrame& parent) const;

    const CIfcVector& Origin() const { return origin; }
    const CIfcVector& X() const { return x; }
    const CIfcVector& Y() const { return y; }
    const CIfcVector& Z() const { return z; }

private:
    CIfcVector origin;
    CIfcVector x{1.0, 0.0, 0.0};
    CIfcVector y{0.0, 1.0, 0.0};
    CIfcVector z{0.0, 0.0, 1.0};
};

// The bearing [°] of the direction (east, north) in plan, from north clockwise, within [0, 360);
// nothing for a direction without length.
std::optional<double> IfcPlanBearing(double east, double north);
