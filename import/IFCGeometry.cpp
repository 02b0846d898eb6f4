// import/IFCGeometry.cpp: resolving the geometric entities, their areas and bearings.
#include "import/IFCGeometry.h"

#include "import/IfcModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 57.2957795f;
constexpr float kPi = 3.1415927f;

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

// The x distance of the first two points gives the edge; the shoelace sum of the closed curve's
// points gives the area.
void CIFCArbitraryClosedProfileDef::Resolve(CIfcModel& model) {
    if (GetParam(1) != ".AREA.") {
        return;
    }
    curve = model.Resolved<CIFCPolyLine>(IfcKeyword::Polyline, GetReference(3));
    if (curve == nullptr || curve->GetPoints().size() < 2) {
        return;
    }
    const auto& points = curve->GetPoints();
    if (points[0] != nullptr && points[1] != nullptr) {
        edgeLength = std::fabs(points[1]->GetCoordinates()[0] - points[0]->GetCoordinates()[0]) * model.lengthUnit;
    }
    double twiceArea = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CIFCCartesianPoint* from = points[i];
        const CIFCCartesianPoint* to = points[(i + 1) % points.size()];
        if (from == nullptr || to == nullptr) {
            return;
        }
        twiceArea += static_cast<double>(from->GetCoordinates()[0]) * to->GetCoordinates()[1] -
                     static_cast<double>(to->GetCoordinates()[0]) * from->GetCoordinates()[1];
    }
    area = static_cast<float>(std::fabs(twiceArea) / 2.0) * model.lengthUnit * model.lengthUnit;
}

void CIFCRectangleProfileDef::Resolve(CIfcModel& model) {
    const float x = std::fabs(GetFloat(4)) * model.lengthUnit;
    const float y = std::fabs(GetFloat(5)) * model.lengthUnit;
    edgeLength = std::max(x, y);
    area = x * y;
}

void CIFCCircleProfileDef::Resolve(CIfcModel& model) {
    const float radius = std::fabs(GetFloat(4)) * model.lengthUnit;
    edgeLength = 2.0f * radius;
    area = kPi * radius * radius;
}

void CIFCExtrudeAreaSolid::Resolve(CIfcModel& model) {
    const auto number = GetReference(1);
    profile = model.Resolved<CIFCProfileDef>(IfcKeyword::ArbitraryClosedProfileDef, number);
    if (profile == nullptr) {
        profile = model.Resolved<CIFCProfileDef>(IfcKeyword::RectangleProfileDef, number);
    }
    if (profile == nullptr) {
        profile = model.Resolved<CIFCProfileDef>(IfcKeyword::CircleProfileDef, number);
    }
    position = model.FindAs<CIFCAxis2Placement3D>(IfcKeyword::Axis2Placement3D, GetReference(2));
    direction = model.FindAs<CIFCDirection>(IfcKeyword::Direction, GetReference(3));
    depth = GetFloat(4) * model.lengthUnit;
}

float CIFCExtrudeAreaSolid::Measure(IfcShapeMeasure measure) const {
    if (profile == nullptr) {
        return 0.0f;
    }
    switch (measure) {
    case IfcShapeMeasure::SideArea:
        return profile->GetEdgeLength() * depth;
    case IfcShapeMeasure::FootprintArea:
        return profile->GetArea();
    case IfcShapeMeasure::Volume:
        return profile->GetArea() * depth;
    }
    return 0.0f;
}

// The first operands are followed without recursion, and at most so far, so that a chain of any
// length, or one that comes back to itself, ends.
void CIFCBooleanClippingResult::Resolve(CIfcModel& model) {
    constexpr int kMostOperands = 256;
    const CIFCObject* clipping = this;
    for (int step = 0; step < kMostOperands && clipping != nullptr; ++step) {
        const auto first = clipping->GetReference(2);
        if (auto* found = model.Resolved<CIFCExtrudeAreaSolid>(IfcKeyword::ExtrudedAreaSolid, first)) {
            solid = found;
            return;
        }
        clipping = model.Find(IfcKeyword::BooleanClippingResult, first);
    }
}

void CIFCBoundingBox::Resolve(CIfcModel& model) {
    corner = model.Resolved<CIFCCartesianPoint>(IfcKeyword::CartesianPoint, GetReference(1));
    x = GetFloat(2) * model.lengthUnit;
    y = GetFloat(3) * model.lengthUnit;
    z = GetFloat(4) * model.lengthUnit;
}

float CIFCBoundingBox::Measure(IfcShapeMeasure measure) const {
    switch (measure) {
    case IfcShapeMeasure::SideArea:
        return std::max(x, y) * z;
    case IfcShapeMeasure::FootprintArea:
        return x * y;
    case IfcShapeMeasure::Volume:
        return x * y * z;
    }
    return 0.0f;
}

void CIFCShapeRepresentation::Resolve(CIfcModel& model) {
    const std::string type = GetParam(3);
    const auto first = FirstOfList(*this, 4);
    if (type == "SweptSolid") {
        sweptSolid = model.Resolved<CIFCExtrudeAreaSolid>(IfcKeyword::ExtrudedAreaSolid, first);
    } else if (type == "Clipping") {
        const auto* clipping = model.Resolved<CIFCBooleanClippingResult>(IfcKeyword::BooleanClippingResult, first);
        sweptSolid = clipping != nullptr ? clipping->GetSolid() : nullptr;
    } else if (type == "Curve2D") {
        curve = model.FindAs<CIFCPolyLine>(IfcKeyword::Polyline, first);
    } else if (type == "BoundingBox") {
        boundingBox = model.Resolved<CIFCBoundingBox>(IfcKeyword::BoundingBox, first);
    }
}

float CIFCShapeRepresentation::Measure(IfcShapeMeasure measure) const {
    if (sweptSolid != nullptr) {
        return sweptSolid->Measure(measure);
    }
    return boundingBox != nullptr ? boundingBox->Measure(measure) : 0.0f;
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

float CIFCProductDefShape::Measure(IfcShapeMeasure measure) const {
    const float boxed = boundingBoxRepresentation != nullptr ? boundingBoxRepresentation->Measure(measure) : 0.0f;
    if (boxed > 0.0f) {
        return boxed;
    }
    return body != nullptr ? body->Measure(measure) : 0.0f;
}

CIFCProductDefShape* ResolveIfcShape(CIfcModel& model, const CIFCObject& product) {
    const auto number = product.GetReference(7);
    if (auto* shape = model.Resolved<CIFCProductDefShape>(IfcKeyword::ProductDefinitionShape, number)) {
        return shape;
    }
    return model.Resolved<CIFCProductDefShape>(IfcKeyword::ProductRepresentation, number);
}
