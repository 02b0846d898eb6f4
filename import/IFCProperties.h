// import/IFCProperties.h: units, quantities and property sets of an IFC model.
#pragma once

#include "import/IFCObject.h"

#include <vector>

class CIFCSIUnit : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
};

class CIFCUnitAssignment : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    const std::vector<CIFCSIUnit*>& GetUnits() const { return units; }

private:
    std::vector<CIFCSIUnit*> units; // links: owned by the model
};

// The quantities of an element, a space or a storey; -1 for each the file does not give. The
// length is in metres, the area and volume as written.
class CIFCElementQuantity : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    float GetLength() const { return length; } // [m]
    float GetArea() const { return area; }     // [m²]
    float GetVolume() const { return volume; } // [m³]

private:
    float length = -1.0f;
    float area = -1.0f;
    float volume = -1.0f;
};

class CIFCPropertySet : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    // 0 when its "IsExternal" value says ".F.", else 1.
    int IsExternal() const { return external; }

private:
    int external = 1;
};

// The first IFCRELDEFINESBYPROPERTIES relating `object` whose definition is an element quantity,
// resolved; null without one.
CIFCElementQuantity* ResolveIfcQuantities(CIfcModel& model, const CIFCObject& object);
