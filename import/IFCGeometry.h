// import/IFCGeometry.h: the geometric entities an IFC element or space is drawn with, and the
// areas taken from them.
#pragma once

#include "import/IFCObject.h"

#include <array>
#include <vector>

// A point or a direction: x, y and z from the list in parameter 1, unscaled; z stays 0 when the
// list gives two values.
using CIfcTriple = std::array<float, 3>;
CIfcTriple ReadIfcTriple(const CIFCObject& object);

class CIFCCartesianPoint : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    const CIfcTriple& GetCoordinates() const { return coordinates; }

private:
    CIfcTriple coordinates{};
};

class CIFCDirection : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    const CIfcTriple& GetRatios() const { return ratios; }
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
    // The bearing of its axis direction; 0 without one.
    float GetAzimuth(float trueNorth) const;

private:
    CIFCCartesianPoint* location = nullptr; // links: owned by the model
    CIFCDirection* axis = nullptr;
    CIFCDirection* referenceDirection = nullptr;
};

class CIFCLocalPlacement : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    float GetAzimuth(float trueNorth) const;

private:
    CIFCAxis2Placement3D* relativePlacement = nullptr;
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

// The cross-section a solid is swept from, in metres.
class CIFCProfileDef : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    // The length of a wall drawn with it [m].
    float GetEdgeLength() const { return edgeLength; }
    float GetArea() const { return area; } // [m²]

protected:
    float edgeLength = 0.0f;
    float area = 0.0f;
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

private:
    CIFCProfileDef* profile = nullptr;
    CIFCAxis2Placement3D* position = nullptr;
    CIFCDirection* direction = nullptr;
    float depth = 0.0f; // [m]
};

// A swept solid with parts cut away (a wall below a sloping roof): it is measured as the swept
// solid it starts from, found through its first operands.
class CIFCBooleanClippingResult : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    const CIFCExtrudeAreaSolid* GetSolid() const { return solid; }

private:
    CIFCExtrudeAreaSolid* solid = nullptr;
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

private:
    CIFCCartesianPoint* corner = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

class CIFCShapeRepresentation : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // The swept solid's measure (a clipped one's too); else the bounding box's; else 0.
    float Measure(IfcShapeMeasure measure) const;
    const CIFCBoundingBox* GetBoundingBox() const { return boundingBox; }

private:
    const CIFCExtrudeAreaSolid* sweptSolid = nullptr;
    CIFCPolyLine* curve = nullptr;
    CIFCBoundingBox* boundingBox = nullptr;
};

// IFCPRODUCTDEFINITIONSHAPE and IFCPRODUCTREPRESENTATION.
class CIFCProductDefShape : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // The measure of the bounding-box representation when above 0, else of the body, else 0
    // [m², m³].
    float Measure(IfcShapeMeasure measure) const;

private:
    CIFCShapeRepresentation* body = nullptr;
    CIFCShapeRepresentation* axis = nullptr;
    CIFCShapeRepresentation* boundingBoxRepresentation = nullptr;
};

// The shape of a product: parameter 7 as a definition shape, else as a product representation.
CIFCProductDefShape* ResolveIfcShape(CIfcModel& model, const CIFCObject& product);
