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

class CIFCArbitraryClosedProfileDef : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // The x distance of the curve's first two points [m].
    float GetEdgeLength() const { return edgeLength; }

private:
    CIFCPolyLine* curve = nullptr;
    float edgeLength = 0.0f; // [m]
};

class CIFCExtrudeAreaSolid : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // Profile edge length × depth [m²]; 0 without a profile.
    float GetArea() const;

private:
    CIFCArbitraryClosedProfileDef* profile = nullptr;
    CIFCAxis2Placement3D* position = nullptr;
    CIFCDirection* direction = nullptr;
    float depth = 0.0f; // [m]
};

class CIFCBoundingBox : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    float GetX() const { return x; } // [m]
    float GetY() const { return y; }
    float GetZ() const { return z; }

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
    // The swept solid's area; else the bounding box's x × y; else 0 [m²].
    float GetArea() const;
    const CIFCBoundingBox* GetBoundingBox() const { return boundingBox; }

private:
    CIFCExtrudeAreaSolid* sweptSolid = nullptr;
    CIFCPolyLine* curve = nullptr;
    CIFCBoundingBox* boundingBox = nullptr;
};

// IFCPRODUCTDEFINITIONSHAPE and IFCPRODUCTREPRESENTATION.
class CIFCProductDefShape : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // The area of the bounding-box representation, else of the body, else 0 [m²].
    float GetArea() const;
    // The box of its bounding-box representation; null without one.
    const CIFCBoundingBox* GetBoundingBox() const;

private:
    CIFCShapeRepresentation* body = nullptr;
    CIFCShapeRepresentation* axis = nullptr;
    CIFCShapeRepresentation* boundingBoxRepresentation = nullptr;
};

// The shape of a product: parameter 7 as a definition shape, else as a product representation.
CIFCProductDefShape* ResolveIfcShape(CIfcModel& model, const CIFCObject& product);
