// import/IFCGeometry.cpp: resolving the geometric entities, their areas and bearings.
#include "import/IFCGeometry.h"

#include "import/IfcModel.h"

#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 57.2957795f;

// The first item of a list parameter as a reference.
std::optional<std::uint32_t> FirstOfList(const CIFCObject& object, int index) {
    const auto numbers = object.GetReferenceList(index);
    return numbers.empty() ? std::nullopt : numbers.front();
}

} // namespace

CIfcTriple ReadIfcTriple(const CIFCObject& object) {
    CIfcTriple values{};
    const std::vector<std::string> items = CIFCObject::SplitParameters(object.GetParam(1));
    for (std::size_t i = 0; i < items.size() && i < values.size(); ++i) {
        values[i] = ParseIfcFloat(items[i]);
    }
    return values;
}

void CIFCCartesianPoint::Resolve(CIfcModel&) {
    coordinates = ReadIfcTriple(*this);
}

void CIFCDirection::Resolve(CIfcModel&) {
    ratios = ReadIfcTriple(*this);
}

float CIFCDirection::GetAzimuth(float trueNorth) const {
    const float east = ratios[0];
    const float north = ratios[1];
    float bearing = 0.0f;
    if (east == 0.0f && north == 0.0f) {
        bearing = 0.0f;
    } else if (north >= 0.0f && east >= 0.0f) {
        bearing = std::atan(east / north) * kDegreesPerRadian;
    } else if (north < 0.0f && east >= 0.0f) {
        bearing = std::atan(-north / east) * kDegreesPerRadian + 90.0f;
    } else if (north < 0.0f) {
        bearing = std::atan(east / north) * kDegreesPerRadian + 180.0f;
    } else {
        bearing = std::atan(-north / east) * kDegreesPerRadian + 270.0f;
    }
    bearing += trueNorth;
    return bearing > 360.0f ? bearing - 360.0f : bearing;
}

void CIFCAxis2Placement3D::Resolve(CIfcModel& model) {
    location = model.Resolved<CIFCCartesianPoint>(IfcKeyword::CartesianPoint, GetReference(1));
    axis = model.Resolved<CIFCDirection>(IfcKeyword::Direction, GetReference(2));
    referenceDirection = model.Resolved<CIFCDirection>(IfcKeyword::Direction, GetReference(3));
}

float CIFCAxis2Placement3D::GetAzimuth(float trueNorth) const {
    return axis != nullptr ? axis->GetAzimuth(trueNorth) : 0.0f;
}

void CIFCLocalPlacement::Resolve(CIfcModel& model) {
    relativePlacement = model.Resolved<CIFCAxis2Placement3D>(IfcKeyword::Axis2Placement3D, GetReference(2));
}

float CIFCLocalPlacement::GetAzimuth(float trueNorth) const {
    return relativePlacement != nullptr ? relativePlacement->GetAzimuth(trueNorth) : 0.0f;
}

void CIFCPolyLine::Resolve(CIfcModel& model) {
    for (const auto& number : GetReferenceList(1)) {
        points.push_back(model.Resolved<CIFCCartesianPoint>(IfcKeyword::CartesianPoint, number));
    }
}

void CIFCArbitraryClosedProfileDef::Resolve(CIfcModel& model) {
    if (GetParam(1) != ".AREA.") {
        return;
    }
    curve = model.Resolved<CIFCPolyLine>(IfcKeyword::Polyline, GetReference(3));
    if (curve == nullptr || curve->GetPoints().size() < 2) {
        return;
    }
    const CIFCCartesianPoint* first = curve->GetPoints()[0];
    const CIFCCartesianPoint* second = curve->GetPoints()[1];
    if (first != nullptr && second != nullptr) {
        edgeLength = std::fabs(second->GetCoordinates()[0] - first->GetCoordinates()[0]) * model.lengthUnit;
    }
}

void CIFCExtrudeAreaSolid::Resolve(CIfcModel& model) {
    profile = model.Resolved<CIFCArbitraryClosedProfileDef>(IfcKeyword::ArbitraryClosedProfileDef, GetReference(1));
    position = model.FindAs<CIFCAxis2Placement3D>(IfcKeyword::Axis2Placement3D, GetReference(2));
    direction = model.FindAs<CIFCDirection>(IfcKeyword::Direction, GetReference(3));
    depth = GetFloat(4) * model.lengthUnit;
}

float CIFCExtrudeAreaSolid::GetArea() const {
    return profile != nullptr ? profile->GetEdgeLength() * depth : 0.0f;
}

void CIFCBoundingBox::Resolve(CIfcModel& model) {
    corner = model.Resolved<CIFCCartesianPoint>(IfcKeyword::CartesianPoint, GetReference(1));
    x = GetFloat(2) * model.lengthUnit;
    y = GetFloat(3) * model.lengthUnit;
    z = GetFloat(4) * model.lengthUnit;
}

void CIFCShapeRepresentation::Resolve(CIfcModel& model) {
    const std::string type = GetParam(3);
    if (type == "SweptSolid") {
        sweptSolid = model.Resolved<CIFCExtrudeAreaSolid>(IfcKeyword::ExtrudedAreaSolid, FirstOfList(*this, 4));
    } else if (type == "Curve2D") {
        curve = model.FindAs<CIFCPolyLine>(IfcKeyword::Polyline, FirstOfList(*this, 4));
    } else if (type == "BoundingBox") {
        boundingBox = model.Resolved<CIFCBoundingBox>(IfcKeyword::BoundingBox, FirstOfList(*this, 4));
    }
}

float CIFCShapeRepresentation::GetArea() const {
    if (sweptSolid != nullptr) {
        return sweptSolid->GetArea();
    }
    return boundingBox != nullptr ? boundingBox->GetX() * boundingBox->GetY() : 0.0f;
}

void CIFCProductDefShape::Resolve(CIfcModel& model) {
    for (const auto& number : GetReferenceList(3)) {
        auto* representation = model.Resolved<CIFCShapeRepresentation>(IfcKeyword::ShapeRepresentation, number);
        if (representation == nullptr) {
            continue;
        }
        const std::string identifier = representation->GetParam(2);
        if (identifier == "Body") {
            body = representation;
        } else if (identifier == "Axis") {
            axis = representation;
        } else if (representation->GetParam(3) == "BoundingBox") {
            boundingBoxRepresentation = representation;
        }
    }
}

float CIFCProductDefShape::GetArea() const {
    if (boundingBoxRepresentation != nullptr) {
        return boundingBoxRepresentation->GetArea();
    }
    return body != nullptr ? body->GetArea() : 0.0f;
}

const CIFCBoundingBox* CIFCProductDefShape::GetBoundingBox() const {
    return boundingBoxRepresentation != nullptr ? boundingBoxRepresentation->GetBoundingBox() : nullptr;
}

CIFCProductDefShape* ResolveIfcShape(CIfcModel& model, const CIFCObject& product) {
    const auto number = product.GetReference(7);
    if (auto* shape = model.Resolved<CIFCProductDefShape>(IfcKeyword::ProductDefinitionShape, number)) {
        return shape;
    }
    return model.Resolved<CIFCProductDefShape>(IfcKeyword::ProductRepresentation, number);
}
