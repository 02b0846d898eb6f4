// import/IFCClipping.h: swept solids with parts cut away by half-spaces (a wall below a sloping
// roof, a room under its rafters), and the share of the solid's measure they leave.
#pragma once

#include "import/IFCGeometry.h"
#include "import/IFCObject.h"
#include "import/IfcClip.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// An unbounded plane: its position's origin, and its position's z axis as its normal.
class CIFCPlane : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // Nothing when its position gives no frame.
    const std::optional<CIfcFrame>& GetFrame() const { return frame; }

private:
    std::optional<CIfcFrame> frame;
};

// The points on one side of a plane (parameter 1): the side its normal points away from when the
// agreement flag (parameter 2) is true, else the side it points into.
class CIFCHalfSpaceSolid : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // What it takes away from a solid, in the coordinates of the representation; nothing when
    // its plane is no plane the reader knows, or has no frame.
    virtual std::optional<CIfcRemoval> GetRemoval() const;

private:
    CIFCPlane* plane = nullptr; // link: owned by the model
};

// A half-space solid bounded by the prism of a convex polygon (parameter 4) drawn in the xy plane
// of its position (parameter 3) and standing along the position's z axis. A polygon that is not
// convex cannot be computed.
class CIFCPolygonalBoundedHalfSpace : public CIFCHalfSpaceSolid {
public:
    using CIFCHalfSpaceSolid::CIFCHalfSpaceSolid;
    void Resolve(CIfcModel& model) override;
    std::optional<CIfcRemoval> GetRemoval() const override;

private:
    CIFCAxis2Placement3D* position = nullptr; // links: owned by the model
    CIFCPolyLine* boundary = nullptr;
};

// A swept solid less the half-spaces of its clippings: the first operands lead to the solid, the
// second operands are what each clipping takes away. What it leaves of each measure is computed
// once, while it is resolved, against the model's budget of work.
class CIFCBooleanClippingResult : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    const CIFCExtrudeAreaSolid* GetSolid() const { return solid; }
    // The share of the swept solid's `measure` the clippings leave, from 0 to 1: of its side
    // (a wall's) by its side cut; of its area in plan by the larger of its two ends cut; of its
    // volume by its slices cut, averaged along the sweep. Nothing when an operand is not a
    // half-space the reader can compute, the solid gives no side or outline to cut, or the
    // model's budget of work would not cover it.
    std::optional<double> KeptShare(IfcShapeMeasure measure) const;

private:
    // The work the shares would take, in corners cut by a half-space; nothing past any bound.
    std::optional<std::uint64_t> Work() const;
    std::optional<double> ComputeShare(IfcShapeMeasure measure) const;
    // What the clippings leave of `polygon`, as a share of its area.
    std::optional<double> KeptOf(const std::optional<CIfcPolygon>& polygon) const;

    CIFCExtrudeAreaSolid* solid = nullptr; // link: owned by the model
    std::vector<CIfcRemoval> removals;
    bool computable = true;
    std::array<std::optional<double>, 3> shares; // by IfcShapeMeasure
};
