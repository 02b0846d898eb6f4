// import/IFCGeometry.h: the geometric entities an IFC element or space is drawn with, and the
// areas taken from them.
#pragma once

#include "import/IFCObject.h"
#include "import/IfcClip.h"
#include "import/IfcFrame.h"

#include <array>
#include <optional>
#include <vector>

class CIFCBooleanClippingResult;

// A point or a direction: x, y and z from the list in parameter 1, unscaled; z stays 0 when the
// list gives two values.
using CIfcTriple = std::array<float, 3>;
CIfcTriple ReadIfcTriple(const CIFCObject& object);

class CIFCCartesianPoint : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    const CIfcTriple& GetCoordinates() const { return coordinates; }
    CIfcVector GetPoint() const { return {coordinates[0], coordinates[1], coordinates[2]}; }

private:
    CIfcTriple coordinates{};
};

class CIFCDirection : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    const CIfcTriple& GetRatios() const { return ratios; }
    CIfcVector GetVector() const { return {ratios[0], ratios[1], ratios[2]}; }
    // Bearing [°] of the first ratio as east and the second as north, plus `trueNorth` [°],
    // less 360 above 360; a direction of length 0 has the bearing `trueNorth`.
    float GetAzimuth(float trueNorth) const;

private:
    CIfcTriple ratios{};
};

class CIFCAxis2Placement3D : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // Its frame in its parent's coordinates; nothing when its directions give none.
    std::optional<CIfcFrame> GetFrame() const;

private:
    CIFCCartesianPoint* location = nullptr; // links: owned by the model
    CIFCDirection* axis = nullptr;
    CIFCDirection* referenceDirection = nullptr;
};

// The placement of a profile in its plane: its location and the direction of its x axis.
class CIFCAxis2Placement2D : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // `local`, given in the placement, in the plane's coordinates (z kept).
    CIfcVector ToParent(const CIfcVector& local) const;

private:
    CIfcVector origin;
    double cosine = 1.0; // of the x axis's angle to the plane's
    double sine = 0.0;
};

// An object's placement: relative to the placement of the structure it stands in.
class CIFCLocalPlacement : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    // Also follows the placements it is relative to, without recursion and at most so far, to
    // the one relative to nothing.
    void Resolve(CIfcModel& model) override;
    // The object's frame in the model's coordinates; nothing when a placement of the chain has
    // no frame, or the chain is longer than a model's.
    const std::optional<CIfcFrame>& GetModelFrame() const { return modelFrame; }

private:
    std::optional<CIfcFrame> modelFrame;
};

class CIFCPolyLine : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // One per element of its list; null where the element names no point.
    const std::vector<CIFCCartesianPoint*>& GetPoints() const { return points; }

private:
    std::vector<CIFCCartesianPoint*> points;
};

// What is measured of a body: the side of a wall (its length × its height), the footprint of a
// slab or a space (its area in plan), or the volume of a space.
enum class IfcShapeMeasure { SideArea, FootprintArea, Volume };

// A measure of a body [m², m³], and whether the body's clipping had to be left out of it; for an
// element's area also whether it leaves the element's openings out, as a net quantity does (a body
// and a gross quantity count them in).
struct CIfcMeasure {
    float value = 0.0f;
    bool unclipped = false;
    bool netOfOpenings = false;
};

// The cross-section a solid is swept from: its edge and area in metres; its outline and the
// segment along its edge in the model's length unit, in the plane of the solid's position.
class CIFCProfileDef : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    // The length of a wall drawn with it [m].
    float GetEdgeLength() const { return edgeLength; }
    float GetArea() const { return area; } // [m²]
    // Its corners in order (z = 0); empty when the profile gives none.
    const CIfcPolygon& GetOutline() const { return outline; }
    // Where a wall drawn with it stands: its edge as a segment (z = 0); nothing without one.
    const std::optional<std::array<CIfcVector, 2>>& GetEdge() const { return edge; }

protected:
    // Sets the outline and the edge from corners and an edge given in the profile's own
    // placement, parameter `placementIndex` (none: the plane's).
    void Place(CIfcModel& model, int placementIndex, const CIfcPolygon& corners,
               const std::array<CIfcVector, 2>& along);

    float edgeLength = 0.0f;
    float area = 0.0f;
    CIfcPolygon outline;
    std::optional<std::array<CIfcVector, 2>> edge;
};

// A polyline profile: its edge is the x distance of the curve's first two points, its area the
// area the polyline encloses.
class CIFCArbitraryClosedProfileDef : public CIFCProfileDef {
public:
    using CIFCProfileDef::CIFCProfileDef;
    void Resolve(CIfcModel& model) override;

private:
    CIFCPolyLine* curve = nullptr;
};

// A rectangle (parameters 4 and 5): its edge is its longer side, the length of a straight wall.
class CIFCRectangleProfileDef : public CIFCProfileDef {
public:
    using CIFCProfileDef::CIFCProfileDef;
    void Resolve(CIfcModel& model) override;
};

// A circle (its radius in parameter 4): its edge is its diameter.
class CIFCCircleProfileDef : public CIFCProfileDef {
public:
    using CIFCProfileDef::CIFCProfileDef;
    void Resolve(CIfcModel& model) override;
};

class CIFCExtrudeAreaSolid : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // Profile edge × depth, profile area, profile area × depth; 0 without a profile.
    float Measure(IfcShapeMeasure measure) const;

    // In the coordinates of the representation, in the model's length unit: the side a wall
    // shows, its profile's edge swept along the solid; nothing without an edge or a frame.
    std::optional<CIfcPolygon> GetSide() const;
    // The profile's outline moved `share` (0 to 1) of the way along the sweep; nothing without an
    // outline or a frame.
    std::optional<CIfcPolygon> GetSlice(double share) const;
    // The middle of the profile's edge where the sweep starts; nothing without an edge or a frame.
    std::optional<CIfcVector> GetEdgeMiddle() const;
    // The middle of the outline where the sweep starts; nothing without an outline or a frame.
    std::optional<CIfcVector> GetOutlineMiddle() const;
    // The normal of the plane its profile is drawn in, in the coordinates of the representation;
    // nothing without a profile or a frame.
    std::optional<CIfcVector> GetProfileNormal() const;

private:
    // The sweep in the solid's own coordinates, in the model's length unit.
    CIfcVector Sweep() const;

    CIFCProfileDef* profile = nullptr;
    CIFCAxis2Placement3D* position = nullptr;
    CIFCDirection* direction = nullptr;
    float depth = 0.0f;      // [m]
    double modelDepth = 0.0; // in the model's length unit
    std::optional<CIfcFrame> frame;
};

class CIFCBoundingBox : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    float GetX() const { return x; } // [m]
    float GetY() const { return y; }
    float GetZ() const { return z; }
    // The side: its longer horizontal side × z; the footprint x × y; the volume x × y × z.
    float Measure(IfcShapeMeasure measure) const;
    // Its centre in the representation's coordinates, in the model's length unit.
    CIfcVector GetCentre() const;

private:
    CIFCCartesianPoint* corner = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    CIfcVector modelSize; // x, y, z in the model's length unit
};

class CIFCShapeRepresentation : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // The swept solid's measure, a clipped one's with its clipping; else the bounding box's; else
    // 0. A clipping that cannot be computed leaves the swept solid's measure, marked unclipped.
    CIfcMeasure Measure(IfcShapeMeasure measure) const;
    bool IsClipped() const { return clipping != nullptr; }
    // In the representation's coordinates, in the model's length unit: the middle of its axis
    // curve (first to last point), else of its solid's edge, else of its box; nothing else.
    std::optional<CIfcVector> GetAxisMiddle() const;
    // The middle of its solid's outline, else of its box; nothing else.
    std::optional<CIfcVector> GetMiddle() const;
    // The normal of its solid's profile; nothing without a solid.
    std::optional<CIfcVector> GetProfileNormal() const;

private:
    const CIFCExtrudeAreaSolid* sweptSolid = nullptr;
    const CIFCBooleanClippingResult* clipping = nullptr;
    CIFCPolyLine* curve = nullptr;
    CIFCBoundingBox* boundingBox = nullptr;
};

// IFCPRODUCTDEFINITIONSHAPE and IFCPRODUCTREPRESENTATION.
class CIFCProductDefShape : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // The measure of a clipped body, since a box holds what the clipping takes away; else of the
    // bounding-box representation when above 0, else of the body, else 0 [m², m³].
    CIfcMeasure Measure(IfcShapeMeasure measure) const;
    // The middle of the axis, else of the body's edge, else of a box, in the object's
    // coordinates; nothing without any.
    std::optional<CIfcVector> GetAxisMiddle() const;
    // The middle of the body's outline, else of a box; nothing without either.
    std::optional<CIfcVector> GetMiddle() const;
    // The normal of the profile its body is swept from, in the object's coordinates; nothing
    // without a swept body.
    std::optional<CIfcVector> GetProfileNormal() const;

private:
    CIFCShapeRepresentation* body = nullptr;
    CIFCShapeRepresentation* axis = nullptr;
    CIFCShapeRepresentation* boundingBoxRepresentation = nullptr;
};

// The shape of a product: parameter 7 as a definition shape, else as a product representation.
CIFCProductDefShape* ResolveIfcShape(CIfcModel& model, const CIFCObject& product);
