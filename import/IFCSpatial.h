// import/IFCSpatial.h: the spatial structure of an IFC model: project, site, building, storeys
// and spaces, with the areas and volumes of storeys and spaces.
#pragma once

#include "import/IFCGeometry.h"
#include "import/IFCObject.h"
#include "import/IFCProperties.h"
#include "model/IfcView.h"

#include <optional>
#include <vector>

class CIFCElement;
class CIFCFilling;
class CIFCLocalPlacement;
class CIFCProductDefShape;
class CIFCRoof;
class CIFCSlab;
class CIFCUnitAssignment;

class CIFCProject : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    // Links its unit assignment; a length unit of millimetres sets the model's unit.
    void Resolve(CIfcModel& model) override;
    // The name the import dialog offers for the project.
    std::string GetName() const { return GetText(3); }

private:
    CIFCUnitAssignment* units = nullptr; // link: owned by the model
};

class CIFCSite : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
};

class CIFCSpace : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // The floor area (gross before net) and volume (net before gross) quantities by name; else
    // what its shape gives (its box, else its swept body: the footprint and the footprint × the
    // depth, a clipped body's with its clipping); else 0.
    float GetArea() const { return MeasureArea().value; }     // [m²]
    float GetVolume() const { return MeasureVolume().value; } // [m³]
    CIfcMeasure MeasureArea() const;
    CIfcMeasure MeasureVolume() const;
    // The middle of its body (else of its box) in the model's coordinates, in the model's length
    // unit; nothing without a placement that gives a frame and a shape that gives a middle.
    std::optional<CIfcVector> GetModelMiddle() const;

private:
    CIFCLocalPlacement* placement = nullptr; // links: owned by the model
    CIFCProductDefShape* shape = nullptr;
    CIfcQuantitySets quantities;
};

class CIFCStorey : public CIFCObject, public IIfcStoreyView {
public:
    using CIFCObject::CIFCObject;
    // Attaches its spaces and the elements it contains (the relations are consumed), then
    // resolves them.
    void Resolve(CIfcModel& model) override;

    // Its name; its label ("#12") when it has none, so that its zone and its entry in the
    // import's list of storeys are named.
    std::string GetName() const override;
    std::string GetLabel() const override { return IfcLabel(*this); }
    // The storey's quantity by name when above 0 (as a space's: the net volume before the
    // gross); else the sum over its spaces.
    float GetArea() const override { return MeasureArea().value; }
    float GetVolume() const override { return MeasureVolume().value; }
    bool IsAreaUnclipped() const override { return MeasureArea().unclipped; }
    bool IsVolumeUnclipped() const override { return MeasureVolume().unclipped; }
    bool IsSelected() const override { return selected != 0; }
    void SetSelected(bool flag) { selected = flag ? 1 : 0; }
    // Its walls of every keyword a wall is written with (kIfcWallKeywords).
    std::vector<const IIfcElementView*> GetWalls() const override;
    std::vector<const IIfcElementView*> GetRoofs() const override;
    // Its slabs of every keyword (kIfcSlabKeywords) but those that are parts of a roof, which are
    // measured as the roof's.
    std::vector<const IIfcElementView*> GetSlabs() const override;
    std::vector<CIfcOpeningFilling> GetLooseFillings() const override;
    const std::vector<CIFCSpace*>& GetSpaces() const { return spaces; }

private:
    CIfcMeasure MeasureArea() const;
    CIfcMeasure MeasureVolume() const;
    CIfcMeasure QuantityOrSpaceSum(std::optional<float> quantity,
                                   CIfcMeasure (CIFCSpace::*ofSpace)() const) const;
    // Each wall's bearing: the side away from the middle of the storey's spaces, else from the
    // middle of its walls, which is the building's on this storey.
    void FindWallBearings(float trueNorth);

    std::vector<CIFCSpace*> spaces; // links: owned by the model
    std::vector<CIFCElement*> walls;
    std::vector<CIFCRoof*> roofs;
    std::vector<CIFCSlab*> slabs;
    std::vector<CIFCFilling*> fillings; // the windows and doors it contains
    CIfcQuantitySets quantities;
    int selected = 1;
};

class CIFCBuilding : public CIFCObject, public IIfcBuildingView {
public:
    using CIFCObject::CIFCObject;
    // Attaches its storeys (the relations are consumed), then resolves them.
    void Resolve(CIfcModel& model) override;
    std::string GetName() const override { return GetText(3); }
    const std::vector<CIFCStorey*>& GetStoreys() const { return storeys; }
    std::vector<const IIfcStoreyView*> GetStoreyViews() const override;

private:
    std::vector<CIFCStorey*> storeys; // links: owned by the model
};
