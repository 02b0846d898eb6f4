// model/IfcView.h: what the project, the zone and the envelope elements read of an IFC building
// model when they import it; the reader's entity classes answer these.
#pragma once

#include <optional>
#include <string>
#include <vector>

// A window or door that fills an opening of a wall.
class IIfcFillingView {
public:
    virtual std::string GetName() const = 0;
    // How a message names it: "'Vindu' (#52)", or "#52" without a name.
    virtual std::string GetLabel() const = 0;
    virtual float GetOverallHeight() const = 0; // [m]
    virtual float GetOverallWidth() const = 0;  // [m]
    float GetArea() const { return GetOverallHeight() * GetOverallWidth(); } // [m²]

protected:
    ~IIfcFillingView() = default;
};

// The filling of one opening: a window, a door, or neither; `opening` names the opening as a
// message does ("#50"), empty for a window or door that fills none.
struct CIfcOpeningFilling {
    const IIfcFillingView* window = nullptr;
    const IIfcFillingView* door = nullptr;
    std::string opening;
};

// A wall, slab or roof.
class IIfcElementView {
public:
    virtual std::string GetName() const = 0;
    // How a message names it: "'Vegg' (#30)", or "#30" without a name.
    virtual std::string GetLabel() const = 0;
    // Its area [m²]; a wall given only by its length takes `height` [m] as its height. 0 when
    // the model gives it neither by its quantities nor by a geometry the reader can measure.
    virtual float GetArea(float height) const = 0;
    // Whether GetArea(height) measured a clipped body without the clipping, which the reader
    // could not compute.
    virtual bool IsAreaUnclipped(float height) const = 0;
    // Whether GetArea(height) leaves its openings out, as a net quantity does: the areas of its
    // windows and doors are not in it. A gross quantity, its length × its height and its body count
    // them in.
    virtual bool IsAreaNetOfOpenings(float height) const = 0;
    // A wall's bearing [°]: the direction its outer side faces, from north clockwise; a roof's or
    // a slab's: the direction it slopes down towards. Nothing when the model does not show which
    // way it faces, or a roof or slab lies flat.
    virtual std::optional<float> GetAzimuth() const = 0;
    // A roof's or a slab's tilt from the horizontal [°], from the plane its body is drawn in;
    // nothing when the model does not show it.
    virtual std::optional<float> GetInclination() const = 0;
    // The text of its predefined type as written, for example ".FLOOR.".
    virtual std::string GetPredefinedType() const = 0;
    // Whether it lies inside the building: its property set's "IsExternal" says so, or, where the
    // set says nothing, its space boundaries do.
    virtual bool IsInternal() const = 0;
    // Whether the model marks its space boundary: it has the property set that says whether it
    // is external, or space boundaries that say what lies beyond it.
    virtual bool HasSpaceBoundary() const = 0;
    virtual std::vector<CIfcOpeningFilling> GetOpenings() const = 0;

protected:
    ~IIfcElementView() = default;
};

// A storey, which becomes one zone.
class IIfcStoreyView {
public:
    virtual std::string GetName() const = 0;
    // How a message names it: "'Plan 1' (#12)", or "#12" without a name.
    virtual std::string GetLabel() const = 0;
    // 0 when neither its quantities nor its spaces give it.
    virtual float GetArea() const = 0;   // [m²]
    virtual float GetVolume() const = 0; // [m³]
    // Whether GetArea or GetVolume measured a clipped body of a space without the clipping,
    // which the reader could not compute.
    virtual bool IsAreaUnclipped() const = 0;
    virtual bool IsVolumeUnclipped() const = 0;
    virtual bool IsSelected() const = 0;
    virtual std::vector<const IIfcElementView*> GetWalls() const = 0;
    // A roof whose own body gives no area stands here by the slabs it is made of, each of which
    // is one slope.
    virtual std::vector<const IIfcElementView*> GetRoofs() const = 0;
    virtual std::vector<const IIfcElementView*> GetSlabs() const = 0;
    // The windows and doors it contains that fill no opening of an element: the import cannot
    // place them.
    virtual std::vector<CIfcOpeningFilling> GetLooseFillings() const = 0;

protected:
    ~IIfcStoreyView() = default;
};

// The name an element made from `view` takes: the model's, or where the model gives none, the
// label its messages name it by ("#30"), so that the input check finds no element without a name.
template <class View> std::string IfcNameOrLabel(const View& view) {
    std::string name = view.GetName();
    return name.empty() ? view.GetLabel() : name;
}

// A building, which becomes the project, with its storeys in order.
class IIfcBuildingView {
public:
    virtual std::string GetName() const = 0;
    virtual std::vector<const IIfcStoreyView*> GetStoreyViews() const = 0;

protected:
    ~IIfcBuildingView() = default;
};
