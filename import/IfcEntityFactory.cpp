// import/IfcEntityFactory.cpp: the class of each keyword the reader keeps.
#include "import/IfcEntityFactory.h"

#include "import/IFCClipping.h"
#include "import/IFCElement.h"
#include "import/IFCGeometry.h"
#include "import/IFCProperties.h"
#include "import/IFCRelation.h"
#include "import/IFCSpatial.h"

namespace {

// Turns a keyword into an object of the class that handles it. MakeIfcEntity picks the class and
// Make constructs it, which needs each class to have a constructor from number and text. The
// object comes back owned by the caller and with its links not yet set, as those are made later by
// Resolve. Several keywords may share a class, while CIfcModel still files each object under the
// keyword it is added with.
template <class T> std::unique_ptr<CIFCObject> Make(std::uint32_t number, std::string_view text) {
    return std::make_unique<T>(number, text);
}

} // namespace

// The switch has no default case, so a compiler that checks switches over enumerations can report
// an enumerator without a class here. A new keyword needs its case in this function.
std::unique_ptr<CIFCObject> MakeIfcEntity(IfcKeyword keyword, std::uint32_t number, std::string_view text) {
    switch (keyword) {
    case IfcKeyword::Project:
        return Make<CIFCProject>(number, text);
    // CIFCSite adds nothing to CIFCObject but its type.
    case IfcKeyword::Site:
        return Make<CIFCSite>(number, text);
    case IfcKeyword::Building:
        return Make<CIFCBuilding>(number, text);
    case IfcKeyword::BuildingStorey:
        return Make<CIFCStorey>(number, text);
    case IfcKeyword::Space:
        return Make<CIFCSpace>(number, text);
    // The wall keywords share one class but not one map in the model, so a search for walls has to
    // go through the whole keyword list, as CIFCStorey::Resolve does with kIfcWallKeywords.
    case IfcKeyword::Wall:
    case IfcKeyword::WallStandardCase:
    case IfcKeyword::WallElementedCase:
        return Make<CIFCWall>(number, text);
    case IfcKeyword::Roof:
        return Make<CIFCRoof>(number, text);
    case IfcKeyword::Slab:
    case IfcKeyword::SlabStandardCase:
    case IfcKeyword::SlabElementedCase:
        return Make<CIFCSlab>(number, text);
    case IfcKeyword::OpeningElement:
    case IfcKeyword::OpeningStandardCase:
        return Make<CIFCOpening>(number, text);
    // Windows and doors need classes of their own: CIFCStorey keeps both as CIFCFilling and
    // recognises a door by a cast to CIFCDoor. A door made as another filling would be listed as a
    // window.
    case IfcKeyword::Window:
    case IfcKeyword::WindowStandardCase:
        return Make<CIFCWindow>(number, text);
    case IfcKeyword::Door:
    case IfcKeyword::DoorStandardCase:
        return Make<CIFCDoor>(number, text);
    case IfcKeyword::WindowStyle:
        return Make<CIFCWindowStyle>(number, text);
    case IfcKeyword::DoorStyle:
        return Make<CIFCDoorStyle>(number, text);
    case IfcKeyword::ProductRepresentation:
    case IfcKeyword::ProductDefinitionShape:
        return Make<CIFCProductDefShape>(number, text);
    case IfcKeyword::LocalPlacement:
        return Make<CIFCLocalPlacement>(number, text);
    case IfcKeyword::ShapeRepresentation:
        return Make<CIFCShapeRepresentation>(number, text);
    case IfcKeyword::ExtrudedAreaSolid:
        return Make<CIFCExtrudeAreaSolid>(number, text);
    case IfcKeyword::ArbitraryClosedProfileDef:
        return Make<CIFCArbitraryClosedProfileDef>(number, text);
    case IfcKeyword::RectangleProfileDef:
        return Make<CIFCRectangleProfileDef>(number, text);
    case IfcKeyword::CircleProfileDef:
        return Make<CIFCCircleProfileDef>(number, text);
    case IfcKeyword::BooleanClippingResult:
        return Make<CIFCBooleanClippingResult>(number, text);
    case IfcKeyword::Axis2Placement2D:
        return Make<CIFCAxis2Placement2D>(number, text);
    case IfcKeyword::Plane:
        return Make<CIFCPlane>(number, text);
    case IfcKeyword::HalfSpaceSolid:
        return Make<CIFCHalfSpaceSolid>(number, text);
    case IfcKeyword::PolygonalBoundedHalfSpace:
        return Make<CIFCPolygonalBoundedHalfSpace>(number, text);
    case IfcKeyword::Axis2Placement3D:
        return Make<CIFCAxis2Placement3D>(number, text);
    case IfcKeyword::Polyline:
        return Make<CIFCPolyLine>(number, text);
    case IfcKeyword::CartesianPoint:
        return Make<CIFCCartesianPoint>(number, text);
    case IfcKeyword::Direction:
        return Make<CIFCDirection>(number, text);
    case IfcKeyword::BoundingBox:
        return Make<CIFCBoundingBox>(number, text);
    // The class matters to the lookup: CIfcModel::Add indexes only objects derived from
    // CIFCRelation. Made as a plain CIFCObject, an aggregation would never be found by
    // ConsumeRelated, and buildings would stay without storeys and storeys without spaces.
    case IfcKeyword::RelAggregates:
        return Make<CIFCAggregate>(number, text);
    case IfcKeyword::RelDefinesByType:
        return Make<CIFCDefinesByType>(number, text);
    case IfcKeyword::RelVoidsElement:
        return Make<CIFCVoidsElement>(number, text);
    case IfcKeyword::RelFillsElement:
        return Make<CIFCFillsElement>(number, text);
    // Looked up by a storey's number to find the elements it contains, so it depends on the same
    // index as the aggregations.
    case IfcKeyword::RelContainedInSpatialStructure:
        return Make<CIFCContainedElement>(number, text);
    case IfcKeyword::RelSpaceBoundary:
    case IfcKeyword::RelSpaceBoundary1stLevel:
    case IfcKeyword::RelSpaceBoundary2ndLevel:
        return Make<CIFCSpaceBoundary>(number, text);
    // CIFCProject::Resolve reads the unit type and the prefix from parameters 2 and 3 of this
    // object.
    case IfcKeyword::SIUnit:
        return Make<CIFCSIUnit>(number, text);
    case IfcKeyword::UnitAssignment:
        return Make<CIFCUnitAssignment>(number, text);
    case IfcKeyword::ElementQuantity:
        return Make<CIFCElementQuantity>(number, text);
    case IfcKeyword::RelDefinesByProperties:
        return Make<CIFCDefinesByProperties>(number, text);
    case IfcKeyword::PropertySet:
        return Make<CIFCPropertySet>(number, text);
    // These have no class of their own: the plain object keeps the number and the parameter text,
    // and whoever uses one reads its parameters directly.
    case IfcKeyword::QuantityLength:
    case IfcKeyword::QuantityArea:
    case IfcKeyword::QuantityVolume:
    case IfcKeyword::PropertySingleValue:
    case IfcKeyword::GeometricRepresentationContext:
        return Make<CIFCObject>(number, text);
    }
    // Reached only by a value that is none of the enumerators above. CIfcModel::Add reads the
    // object's number at once, so a null must not be passed on to it.
    return nullptr;
}
