// model/IfcView.h: what the project, the zone and the envelope elements read of an IFC building
// model when they import it; the reader's entity classes answer these.
#pragma once

#include <string>
#include <vector>

// A window or door that fills an opening of a wall.
class IIfcFillingView {
public:
    virtual std::string GetName() const = 0;
    virtual float GetOverallHeight() const = 0; // [m]
    virtual float GetOverallWidth() const = 0;  // [m]

protected:
    ~IIfcFillingView() = default;
};

// The filling of one opening: a window, a door, or neither.
struct CIfcOpeningFilling {
    const IIfcFillingView* window = nullptr;
    const IIfcFillingView* door = nullptr;
};

// A wall, slab or roof.
class IIfcElementView {
public:
    virtual std::string GetName() const = 0;
    // Its area [m²]; a wall given only by its length takes `height` [m] as its height.
    virtual float GetArea(float height) const = 0;
    // Its bearing [°].
    virtual float GetAzimuth() const = 0;
    // The text of its predefined type as written, for example ".FLOOR.".
    virtual std::string GetPredefinedType() const = 0;
    // Whether its property set says it is not external.
    virtual bool IsInternal() const = 0;
    virtual std::vector<CIfcOpeningFilling> GetOpenings() const = 0;

protected:
    ~IIfcElementView() = default;
};

// A storey, which becomes one zone.
class IIfcStoreyView {
public:
    virtual std::string GetName() const = 0;
    virtual float GetArea() const = 0;   // [m²]
    virtual float GetVolume() const = 0; // [m³]
    virtual bool IsSelected() const = 0;
    virtual std::vector<const IIfcElementView*> GetWalls() const = 0;
    virtual std::vector<const IIfcElementView*> GetRoofs() const = 0;
    virtual std::vector<const IIfcElementView*> GetSlabs() const = 0;

protected:
    ~IIfcStoreyView() = default;
};

// The project entity, whose name the project's name ends with.
class IIfcProjectView {
public:
    virtual std::string GetName() const = 0;

protected:
    ~IIfcProjectView() = default;
};

// A building, which becomes the project, with its storeys in order.
class IIfcBuildingView {
public:
    virtual std::string GetName() const = 0;
    virtual std::vector<const IIfcStoreyView*> GetStoreyViews() const = 0;

protected:
    ~IIfcBuildingView() = default;
};
