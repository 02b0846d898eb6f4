// import/IFCElement.h: the building elements of an IFC model: walls, slabs and roofs with their
// openings, and the windows and doors that fill them.
#pragma once

#include "import/IFCGeometry.h"
#include "import/IFCObject.h"
#include "import/IFCProperties.h"
#include "import/IFCRelation.h"
#include "import/IfcKeywords.h"
#include "model/IfcView.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

class CIFCLocalPlacement;
class CIFCProductDefShape;
class CIFCPropertySet;

class CIFCWindowStyle : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
};

class CIFCDoorStyle : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
};

// A window or door: placement, shape, overall height and width.
class CIFCFilling : public CIFCObject, public IIfcFillingView {
public:
    using CIFCObject::CIFCObject;
    void Resolve(CIfcModel& model) override;
    std::string GetName() const override { return GetText(3); }
    std::string GetLabel() const override { return IfcLabel(*this); }
    float GetOverallHeight() const override { return height; }
    float GetOverallWidth() const override { return width; }
    // Whether an opening of an element took it as its filling.
    bool FillsOpening() const { return fillsOpening; }
    void MarkFillsOpening() { fillsOpening = true; }

protected:
    // Links the style the first type relation of the object names in the map of `keyword`.
    void ResolveStyle(CIfcModel& model, IfcKeyword keyword);

private:
    CIFCLocalPlacement* placement = nullptr; // links: owned by the model
    CIFCProductDefShape* shape = nullptr;
    CIFCObject* style = nullptr;
    float height = 0.0f; // [m]
    float width = 0.0f;  // [m]
    bool fillsOpening = false;
};

class CIFCWindow : public CIFCFilling {
public:
    using CIFCFilling::CIFCFilling;
    void Resolve(CIfcModel& model) override;
};

class CIFCDoor : public CIFCFilling {
public:
    using CIFCFilling::CIFCFilling;
    void Resolve(CIfcModel& model) override;
};

// The keywords a window is written with: the plain one and the later schema's standard case, which
// adds no parameters; a door's likewise.
inline constexpr IfcKeyword kIfcWindowKeywords[] = {IfcKeyword::Window, IfcKeyword::WindowStandardCase};
inline constexpr IfcKeyword kIfcDoorKeywords[] = {IfcKeyword::Door, IfcKeyword::DoorStandardCase};
// An opening's likewise.
inline constexpr IfcKeyword kIfcOpeningKeywords[] = {IfcKeyword::OpeningElement, IfcKeyword::OpeningStandardCase};

// An opening in an element and what fills it.
class CIFCOpening : public CIFCObject {
public:
    using CIFCObject::CIFCObject;
    // Takes the window or door of the fill relations of this opening (they are consumed).
    void Resolve(CIfcModel& model) override;
    CIfcOpeningFilling GetFilling() const { return {window, door, IfcLabel(*this)}; }

private:
    CIFCWindow* window = nullptr; // links: owned by the model
    CIFCDoor* door = nullptr;
};

// The name of an area quantity, and whether the area it gives leaves the element's openings out.
struct CIfcAreaName {
    std::string_view name;
    bool netOfOpenings;
};

// How the area of a kind of element is found: the names of its area quantities, the most wanted
// first; whether its length × its height stands in for them (a wall's); what its geometry gives.
struct CIfcAreaRule {
    std::span<const CIfcAreaName> areaNames;
    bool lengthTimesHeight;
    IfcShapeMeasure measure;
};

// The base of walls, slabs and roofs: their quantities, property set, placement, shape and
// openings.
class CIFCElement : public CIFCObject, public IIfcElementView {
public:
    // `propertySetName`: the name of the property set that says whether it is external.
    CIFCElement(std::uint32_t number, std::string_view text, std::string_view propertySetName, const CIfcAreaRule& rule)
        : CIFCObject(number, text), propertySetName(propertySetName), rule(rule) {}
    void Resolve(CIfcModel& model) override;

    std::string GetName() const override { return GetText(3); }
    std::string GetLabel() const override { return IfcLabel(*this); }
    // The area quantity by its rule's names; else, for a wall, its "Length" × its "Height" (or
    // `height` when it gives none) when both are above 0; else what its shape gives [m²].
    float GetArea(float height) const override { return MeasureArea(height).value; }
    bool IsAreaUnclipped(float height) const override { return MeasureArea(height).unclipped; }
    bool IsAreaNetOfOpenings(float height) const override { return MeasureArea(height).netOfOpenings; }
    // The bearing FaceAwayFrom or FacePlane found.
    std::optional<float> GetAzimuth() const override { return bearing; }
    std::optional<float> GetInclination() const override { return inclination; }
    // Parameter 9, where the schema gives walls and slabs their predefined type.
    std::string GetPredefinedType() const override { return GetParam(9); }
    bool IsInternal() const override;
    bool HasSpaceBoundary() const override;
    std::vector<CIfcOpeningFilling> GetOpenings() const override;

    // The middle of its axis (else its placement's origin) in the model's coordinates, in the
    // model's length unit; nothing when its placement gives no frame.
    std::optional<CIfcVector> GetModelMiddle() const;
    // Takes as its bearing the side of its axis (its placement's x axis) away from `inside`, a
    // point in the model's coordinates, in plan from the model's true north, `trueNorth` being
    // the true north's bearing in the model [°]. No bearing when `inside` lies on its axis or its
    // placement gives no frame.
    void FaceAwayFrom(const CIfcVector& inside, float trueNorth);

protected:
    // Whether its own shape gives an area for its kind.
    bool HasMeasurableBody() const;
    // Takes its tilt and the way it slopes down from the plane its body's profile is drawn in, in
    // the model's coordinates, the bearing from the model's true north (`trueNorth`, as in
    // FaceAwayFrom). Neither for a profile drawn upright: a body swept sideways from its
    // cross-section, whose plane is not its own.
    void FacePlane(float trueNorth);

private:
    CIfcMeasure MeasureArea(float height) const;

    std::string_view propertySetName;
    CIfcAreaRule rule;
    std::vector<CIFCOpening*> openings; // links: owned by the model
    CIFCProductDefShape* shape = nullptr;
    CIFCLocalPlacement* placement = nullptr;
    CIfcQuantitySets quantities;
    CIFCPropertySet* propertySet = nullptr;
    bool bounded = false; // whether space boundaries name it
    IfcBoundarySide boundarySide = IfcBoundarySide::Unsaid;
    std::optional<float> bearing;     // [°]
    std::optional<float> inclination; // [°]
};

// A wall's area is the side it shows: its gross side area counts its windows and doors in, its net
// side area leaves them out.
inline constexpr CIfcAreaName kIfcWallAreaNames[] = {{"GrossSideArea", false}, {"NetSideArea", true}};
// A slab's or a roof's is its area in plan; the net ones leave its openings out.
inline constexpr CIfcAreaName kIfcSlabAreaNames[] = {
    {"GrossArea", false}, {"NetArea", true}, {"GrossFloorArea", false}, {"NetFloorArea", true}};

// The keywords a wall is written with: the standard case, the later schema's general wall, and a
// wall made of parts; a slab's likewise. Each is read as the standard case is.
inline constexpr IfcKeyword kIfcWallKeywords[] = {IfcKeyword::WallStandardCase, IfcKeyword::Wall,
                                                  IfcKeyword::WallElementedCase};
inline constexpr IfcKeyword kIfcSlabKeywords[] = {IfcKeyword::Slab, IfcKeyword::SlabStandardCase,
                                                  IfcKeyword::SlabElementedCase};

class CIFCWall : public CIFCElement {
public:
    CIFCWall(std::uint32_t number, std::string_view text)
        : CIFCElement(number, text, "Pset_WallCommon", {kIfcWallAreaNames, true, IfcShapeMeasure::SideArea}) {}
};

class CIFCRoof;

class CIFCSlab : public CIFCElement {
public:
    CIFCSlab(std::uint32_t number, std::string_view text)
        : CIFCElement(number, text, "Pset_SlabCommon", {kIfcSlabAreaNames, false, IfcShapeMeasure::FootprintArea}) {}
    void Resolve(CIfcModel& model) override;
    // Its own name; a slab of a roof without one takes the roof's.
    std::string GetName() const override;
    // The roof it is a part of; null when it is none's.
    const CIFCRoof* GetRoof() const { return roof; }
    void SetRoof(const CIFCRoof& whole) { roof = &whole; }

private:
    const CIFCRoof* roof = nullptr; // link: owned by the model
};

// A roof, often drawn only as the slabs it is made of (its IFCRELAGGREGATES).
class CIFCRoof : public CIFCElement {
public:
    CIFCRoof(std::uint32_t number, std::string_view text)
        : CIFCElement(number, text, "", {kIfcSlabAreaNames, false, IfcShapeMeasure::FootprintArea}) {}
    // Also takes the slabs it is made of (the relations are consumed) and resolves them.
    void Resolve(CIfcModel& model) override;
    // What it is measured as: the slabs it is made of, each one slope, when its own body gives
    // no area; else itself.
    std::vector<const IIfcElementView*> GetSlopes() const;

private:
    std::vector<CIFCSlab*> slabs; // links: owned by the model
};
