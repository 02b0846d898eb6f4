// import/IfcKeywords.h: the words of a STEP file the IFC reader knows: the header statements and
// the entity keywords it keeps.
#pragma once

#include <array>
#include <string_view>

// The header statements in the order a file must give them; each must begin with its word.
constexpr std::array<std::string_view, 7> kStepHeaderWords{
    "ISO-10303-21", "HEADER", "FILE_DESCRIPTION", "FILE_NAME", "FILE_SCHEMA", "ENDSEC", "DATA",
};

// The entity keywords the reader keeps; the value is the index of the keyword's map.
enum class IfcKeyword {
    Project,
    Site,
    Building,
    BuildingStorey,
    Space,
    Wall,
    WallStandardCase,
    Roof,
    Slab,
    OpeningElement,
    Window,
    Door,
    WindowStyle,
    DoorStyle,
    ProductRepresentation,
    ProductDefinitionShape,
    LocalPlacement,
    ShapeRepresentation,
    ExtrudedAreaSolid,
    ArbitraryClosedProfileDef,
    Axis2Placement3D,
    Polyline,
    CartesianPoint,
    Direction,
    BoundingBox,
    RelAggregates,
    RelDefinesByType,
    RelVoidsElement,
    RelFillsElement,
    RelContainedInSpatialStructure,
    SIUnit,
    UnitAssignment,
    ElementQuantity,
    QuantityLength,
    QuantityArea,
    QuantityVolume,
    RelDefinesByProperties,
    PropertySet,
    PropertySingleValue,
    GeometricRepresentationContext,
};

constexpr std::array<std::string_view, 40> kIfcKeywords{
    "IFCPROJECT",
    "IFCSITE",
    "IFCBUILDING",
    "IFCBUILDINGSTOREY",
    "IFCSPACE",
    "IFCWALL",
    "IFCWALLSTANDARDCASE",
    "IFCROOF",
    "IFCSLAB",
    "IFCOPENINGELEMENT",
    "IFCWINDOW",
    "IFCDOOR",
    "IFCWINDOWSTYLE",
    "IFCDOORSTYLE",
    "IFCPRODUCTREPRESENTATION",
    "IFCPRODUCTDEFINITIONSHAPE",
    "IFCLOCALPLACEMENT",
    "IFCSHAPEREPRESENTATION",
    "IFCEXTRUDEDAREASOLID",
    "IFCARBITRARYCLOSEDPROFILEDEF",
    "IFCAXIS2PLACEMENT3D",
    "IFCPOLYLINE",
    "IFCCARTESIANPOINT",
    "IFCDIRECTION",
    "IFCBOUNDINGBOX",
    "IFCRELAGGREGATES",
    "IFCRELDEFINESBYTYPE",
    "IFCRELVOIDSELEMENT",
    "IFCRELFILLSELEMENT",
    "IFCRELCONTAINEDINSPATIALSTRUCTURE",
    "IFCSIUNIT",
    "IFCUNITASSIGNMENT",
    "IFCELEMENTQUANTITY",
    "IFCQUANTITYLENGTH",
    "IFCQUANTITYAREA",
    "IFCQUANTITYVOLUME",
    "IFCRELDEFINESBYPROPERTIES",
    "IFCPROPERTYSET",
    "IFCPROPERTYSINGLEVALUE",
    "IFCGEOMETRICREPRESENTATIONCONTEXT",
};
static_assert(kIfcKeywords.size() == static_cast<std::size_t>(IfcKeyword::GeometricRepresentationContext) + 1);

constexpr int kIfcKeywordCount = static_cast<int>(kIfcKeywords.size());
