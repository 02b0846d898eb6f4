// import/IFCGeometry.cpp: resolving the geometric entities, their frames, areas and bearings.
#include "import/IFCGeometry.h"

#include "import/IFCClipping.h"
#include "import/IfcModel.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Turns parsed geometric entities into areas, frames and points. The Resolve methods run first:
// they read parameters, fetch the entities they refer to through the model and store the results,
// which the const getters then work from. A measure passes from product shape to representation,
// then to a swept solid or a box, and a solid takes edge and area from its profile. Two scales run
// side by side: lengths, areas and volumes are in metres, while points, outlines and frames stay
// in the model's length unit. A reference that gives no entity leaves a null pointer, which the
// getters answer with 0, a default or nothing.
constexpr float kPi = 3.1415927f;
// A circle's outline is drawn with so many corners; its area is taken from its radius.
constexpr int kCircleCorners = 64;
// A placement is at most so many placements deep in a model's structure.
constexpr int kMostPlacementLevels = 64;

// The first item of a list parameter as a reference.
std::optional<std::uint32_t> FirstOfList(const CIFCObject& object, int index) {
    // The items are optionals themselves, so an empty list and a first item that is no reference
    // both come out as nothing.
    const auto numbers = object.GetReferenceList(index);
    return numbers.empty() ? std::nullopt : numbers.front();
}

// Keeps "no direction given" apart from a direction of zeros, so that the frame's maker can tell
// the two.
std::optional<CIfcVector> VectorOf(const CIFCDirection* direction) {
    return direction != nullptr ? std::optional(direction->GetVector()) : std::nullopt;
}

CIfcVector Middle(const CIfcVector& a, const CIfcVector& b) {
    return (a + b) * 0.5;
}

} // namespace

CIfcTriple ReadIfcTriple(const CIFCObject& object) {
    CIfcTriple values{};
    const std::vector<std::string> items = CIFCObject::SplitParameters(object.GetParam(1));
    // Both bounds matter: a short list leaves the remaining values 0, and items past the third are
    // ignored.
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

// With ratios (1, 0), due east, and a true north of 300 the sum is 90 + 300 = 390, which becomes
// 30. A sum of exactly 360 stays 360.
float CIFCDirection::GetAzimuth(float trueNorth) const {
    const float bearing = static_cast<float>(IfcPlanBearing(ratios[0], ratios[1]).value_or(0.0)) + trueNorth;
    return bearing > 360.0f ? bearing - 360.0f : bearing;
}

void CIFCAxis2Placement3D::Resolve(CIfcModel& model) {
    location = model.Resolved<CIFCCartesianPoint>(IfcKeyword::CartesianPoint, GetReference(1));
    axis = model.Resolved<CIFCDirection>(IfcKeyword::Direction, GetReference(2));
    referenceDirection = model.Resolved<CIFCDirection>(IfcKeyword::Direction, GetReference(3));
}

std::optional<CIfcFrame> CIFCAxis2Placement3D::GetFrame() const {
    // A placement without a location stands at its parent's origin; only the directions can leave
    // it without a frame.
    const CIfcVector origin = location != nullptr ? location->GetPoint() : CIfcVector{};
    return CIfcFrame::Make(origin, VectorOf(axis), VectorOf(referenceDirection));
}

// A reference direction without a direction leaves the plane's x axis.
void CIFCAxis2Placement2D::Resolve(CIfcModel& model) {
    if (const auto* location =
            model.Resolved<CIFCCartesianPoint>(IfcKeyword::CartesianPoint, GetReference(1))) {
        // z is dropped because a profile lies flat in its plane.
        origin = {location->GetPoint().x, location->GetPoint().y, 0.0};
    }
    const auto* reference = model.Resolved<CIFCDirection>(IfcKeyword::Direction, GetReference(2));
    // A vector of length 1 has the cosine and sine of its angle as its x and y, so no trigonometry
    // is needed: (3, 4) gives 0.6 and 0.8. Without this scaling ToParent would stretch the
    // profile.
    const std::optional<CIfcVector> x =
        reference != nullptr ? Normalized({reference->GetVector().x, reference->GetVector().y, 0.0})
                             : std::nullopt;
    if (x) {
        cosine = x->x;
        sine = x->y;
    }
}

// Turns first, then shifts. With the origin at (10, 0) and the x axis along (0, 1), the local
// point (2, 1) lands on (10 - 1, 0 + 2) = (9, 2).
CIfcVector CIFCAxis2Placement2D::ToParent(const CIfcVector& local) const {
    return {origin.x + cosine * local.x - sine * local.y, origin.y + sine * local.x + cosine * local.y,
            local.z};
}

// The frame is put together from the placement relative to nothing down to this one.
void CIFCLocalPlacement::Resolve(CIfcModel& model) {
    std::vector<std::optional<CIfcFrame>> chain;
    // Parents are only looked up with Find, not resolved, because their parameters are all the
    // walk needs; this is what keeps it free of recursion.
    for (const CIFCObject* placement = this; placement != nullptr;
         placement = model.Find(IfcKeyword::LocalPlacement, placement->GetReference(1))) {
        // Also ends a chain that leads back to itself, which would otherwise never stop. 64
        // placements are accepted; at a 65th the frame stays empty.
        if (chain.size() == kMostPlacementLevels) {
            return;
        }
        const auto* relative =
            model.Resolved<CIFCAxis2Placement3D>(IfcKeyword::Axis2Placement3D, placement->GetReference(2));
        // A missing or frameless placement is kept as an empty entry, so the loop below gives up
        // instead of silently skipping a level.
        chain.push_back(relative != nullptr ? relative->GetFrame() : std::nullopt);
    }
    CIfcFrame frame;
    // The chain was gathered from this placement outwards, so it is read backwards: each frame is
    // set within the one already put together, and that needs the outermost first.
    for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
        if (!*level) {
            return;
        }
        frame = (*level)->Within(frame);
    }
    // Set only once the whole chain has worked out, so a partial frame is not seen.
    modelFrame = frame;
}

void CIFCPolyLine::Resolve(CIfcModel& model) {
    for (const auto& number : GetReferenceList(1)) {
        // Nulls are stored too, so positions match the list; users of the points have to check
        // each one.
        points.push_back(model.Resolved<CIFCCartesianPoint>(IfcKeyword::CartesianPoint, number));
    }
}

// Corners and edge go through the same placement, so the edge stays in line with the outline. Both
// stay in the model's length unit.
void CIFCProfileDef::Place(CIfcModel& model, int placementIndex, const CIfcPolygon& corners,
                           const std::array<CIfcVector, 2>& along) {
    const auto* placement =
        placementIndex > 0
            ? model.Resolved<CIFCAxis2Placement2D>(IfcKeyword::Axis2Placement2D, GetReference(placementIndex))
            : nullptr;
    const auto place = [placement](const CIfcVector& local) {
        return placement != nullptr ? placement->ToParent(local) : local;
    };
    outline.clear();
    std::transform(corners.begin(), corners.end(), std::back_inserter(outline), place);
    edge = std::array<CIfcVector, 2>{place(along[0]), place(along[1])};
}

// The x distance of the first two points gives the edge; the shoelace sum of the closed curve's
// points gives the area.
void CIFCArbitraryClosedProfileDef::Resolve(CIfcModel& model) {
    // Another kind of profile bounds no area. It keeps edge length 0, area 0 and no outline, so a
    // solid swept from it measures 0.
    if (GetParam(1) != ".AREA.") {
        return;
    }
    curve = model.Resolved<CIFCPolyLine>(IfcKeyword::Polyline, GetReference(3));
    if (curve == nullptr || curve->GetPoints().size() < 2) {
        return;
    }
    const auto& points = curve->GetPoints();
    if (points[0] == nullptr || points[1] == nullptr) {
        return;
    }
    // With millimetres (length unit 0.001), first points at x = 0 and x = 5000 give 5 m.
    edgeLength =
        std::fabs(points[1]->GetCoordinates()[0] - points[0]->GetCoordinates()[0]) * model.lengthUnit;
    // Summed in double, since products of large coordinates nearly cancel and would lose the area
    // in float. Corners (0,0), (5,0), (5,0.2), (0,0.2) add 0 + 1 + 1 + 0 = 2, so the area is 1.
    double twiceArea = 0.0;
    CIfcPolygon corners;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CIFCCartesianPoint* from = points[i];
        // The remainder pairs the last point with the first, which closes the curve. Where the
        // list already repeats its first point, that pair is a point with itself and adds 0.
        const CIFCCartesianPoint* to = points[(i + 1) % points.size()];
        if (from == nullptr || to == nullptr) {
            // The edge length set above remains, so a side area can still be measured; the area
            // stays 0 and there is no outline or edge segment.
            return;
        }
        twiceArea += static_cast<double>(from->GetCoordinates()[0]) * to->GetCoordinates()[1] -
                     static_cast<double>(to->GetCoordinates()[0]) * from->GetCoordinates()[1];
        corners.push_back({from->GetPoint().x, from->GetPoint().y, 0.0});
    }
    // The sum is negative for corners that run clockwise, hence the absolute value. The length
    // unit applies once for each dimension.
    area = static_cast<float>(std::fabs(twiceArea) / 2.0) * model.lengthUnit * model.lengthUnit;
    // The segment keeps the first corner's y, so that its length agrees with the edge length,
    // which counts x alone.
    const std::array<CIfcVector, 2> along{corners[0], CIfcVector{corners[1].x, corners[0].y, 0.0}};
    // A repeated corner would count twice in the mean GetOutlineMiddle takes.
    if (corners.size() > 2 && Length(corners.front() - corners.back()) == 0.0) {
        corners.pop_back(); // the curve closed by its first point again
    }
    Place(model, 0, corners, along);
}

void CIFCRectangleProfileDef::Resolve(CIfcModel& model) {
    // The half sizes stay in the model's unit for the outline, while x and y below are in metres
    // for the measures.
    const double halfX = std::fabs(GetFloat(4)) / 2.0;
    const double halfY = std::fabs(GetFloat(5)) / 2.0;
    const float x = std::fabs(GetFloat(4)) * model.lengthUnit;
    const float y = std::fabs(GetFloat(5)) * model.lengthUnit;
    edgeLength = std::max(x, y);
    area = x * y;
    // The segment must follow the same side as the edge length. A rectangle of 0.2 by 5 gets an
    // edge from (0, -2.5) to (0, 2.5).
    const std::array<CIfcVector, 2> along = halfX >= halfY
                                                ? std::array<CIfcVector, 2>{{{-halfX, 0, 0}, {halfX, 0, 0}}}
                                                : std::array<CIfcVector, 2>{{{0, -halfY, 0}, {0, halfY, 0}}};
    Place(model, 3, {{-halfX, -halfY, 0}, {halfX, -halfY, 0}, {halfX, halfY, 0}, {-halfX, halfY, 0}}, along);
}

void CIFCCircleProfileDef::Resolve(CIfcModel& model) {
    const double modelRadius = std::fabs(GetFloat(4));
    const float radius = std::fabs(GetFloat(4)) * model.lengthUnit;
    edgeLength = 2.0f * radius;
    area = kPi * radius * radius;
    CIfcPolygon corners;
    // Stops one step short of the full turn, so the first corner is not repeated.
    for (int i = 0; i < kCircleCorners; ++i) {
        const double angle = 2.0 * kPi * i / kCircleCorners;
        corners.push_back({modelRadius * std::cos(angle), modelRadius * std::sin(angle), 0.0});
    }
    Place(model, 3, corners, {CIfcVector{-modelRadius, 0, 0}, CIfcVector{modelRadius, 0, 0}});
}

void CIFCExtrudeAreaSolid::Resolve(CIfcModel& model) {
    const auto number = GetReference(1);
    // The reference does not tell which kind of profile it names, so the kinds are tried in turn
    // until one is found.
    profile = model.Resolved<CIFCProfileDef>(IfcKeyword::ArbitraryClosedProfileDef, number);
    if (profile == nullptr) {
        profile = model.Resolved<CIFCProfileDef>(IfcKeyword::RectangleProfileDef, number);
    }
    if (profile == nullptr) {
        profile = model.Resolved<CIFCProfileDef>(IfcKeyword::CircleProfileDef, number);
    }
    position = model.Resolved<CIFCAxis2Placement3D>(IfcKeyword::Axis2Placement3D, GetReference(2));
    direction = model.Resolved<CIFCDirection>(IfcKeyword::Direction, GetReference(3));
    depth = GetFloat(4) * model.lengthUnit;
    modelDepth = GetFloat(4);
    // Without a position the solid's coordinates are the representation's own. A position that
    // gives no frame is different: the frame stays empty, and the side, slice and middles give
    // nothing, though Measure still works.
    frame = position != nullptr ? position->GetFrame() : std::optional(CIfcFrame());
}

// The side area treats the sweep as the wall's height: an edge of 5 m and a depth of 3 m give 15
// m².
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

// A solid swept without a direction goes along its z axis.
CIfcVector CIFCExtrudeAreaSolid::Sweep() const {
    // Scaled to length 1 so that the depth alone sets how far the sweep goes: (0, 0, 2) with depth
    // 3 gives (0, 0, 3). A direction of length 0 cannot be scaled and falls back to the z axis as
    // a missing one does.
    const std::optional<CIfcVector> along =
        Normalized(VectorOf(direction).value_or(CIfcVector{0.0, 0.0, 1.0}));
    return along.value_or(CIfcVector{0.0, 0.0, 1.0}) * modelDepth;
}

std::optional<CIfcPolygon> CIFCExtrudeAreaSolid::GetSide() const {
    if (profile == nullptr || !profile->GetEdge() || !frame) {
        return std::nullopt;
    }
    const auto& [from, to] = *profile->GetEdge();
    const CIfcVector sweep = Sweep();
    // The corners go round the face: along the edge at the start, then back along it at the end of
    // the sweep. Swapping the last two would make the polygon cross itself.
    return CIfcPolygon{frame->PointToParent(from), frame->PointToParent(to), frame->PointToParent(to + sweep),
                       frame->PointToParent(from + sweep)};
}

// Fewer than three corners enclose no face. A share of 0 is the profile where it is drawn, 0.5 the
// section halfway.
std::optional<CIfcPolygon> CIFCExtrudeAreaSolid::GetSlice(double share) const {
    if (profile == nullptr || profile->GetOutline().size() < 3 || !frame) {
        return std::nullopt;
    }
    const CIfcVector moved = Sweep() * share;
    CIfcPolygon slice;
    for (const CIfcVector& corner : profile->GetOutline()) {
        slice.push_back(frame->PointToParent(corner + moved));
    }
    return slice;
}

std::optional<CIfcVector> CIFCExtrudeAreaSolid::GetEdgeMiddle() const {
    if (profile == nullptr || !profile->GetEdge() || !frame) {
        return std::nullopt;
    }
    return frame->PointToParent(Middle((*profile->GetEdge())[0], (*profile->GetEdge())[1]));
}

// The mean of the corners: the middle of the rectangles and circles rooms are drawn with.
std::optional<CIfcVector> CIFCExtrudeAreaSolid::GetOutlineMiddle() const {
    // The conditional yields a temporary polygon, which the const reference keeps alive to the end
    // of the method.
    const CIfcPolygon& outline = profile != nullptr ? profile->GetOutline() : CIfcPolygon();
    if (outline.empty() || !frame) {
        return std::nullopt;
    }
    CIfcVector sum;
    for (const CIfcVector& corner : outline) {
        sum = sum + corner;
    }
    return frame->PointToParent(sum * (1.0 / static_cast<double>(outline.size())));
}

std::optional<CIfcVector> CIFCExtrudeAreaSolid::GetProfileNormal() const {
    if (profile == nullptr || !frame) {
        return std::nullopt;
    }
    // The profile lies in the frame's x-y plane, so its normal is the frame's z axis even when the
    // sweep runs at a slant.
    return frame->Z();
}

void CIFCBoundingBox::Resolve(CIfcModel& model) {
    corner = model.Resolved<CIFCCartesianPoint>(IfcKeyword::CartesianPoint, GetReference(1));
    x = GetFloat(2) * model.lengthUnit;
    y = GetFloat(3) * model.lengthUnit;
    z = GetFloat(4) * model.lengthUnit;
    // Kept unscaled beside the metres above, because GetCentre adds it to a point in the model's
    // unit.
    modelSize = {GetFloat(2), GetFloat(3), GetFloat(4)};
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

// Half the size added to the corner; a missing corner counts as the origin.
CIfcVector CIFCBoundingBox::GetCentre() const {
    return (corner != nullptr ? corner->GetPoint() : CIfcVector{}) + modelSize * 0.5;
}

// The type decides which member is filled. With a type not listed here all stay null, so the
// measure is 0 and there are no middles.
void CIFCShapeRepresentation::Resolve(CIfcModel& model) {
    const std::string type = GetParam(3);
    const auto first = FirstOfList(*this, 4);
    if (type == "SweptSolid") {
        sweptSolid = model.Resolved<CIFCExtrudeAreaSolid>(IfcKeyword::ExtrudedAreaSolid, first);
    } else if (type == "Clipping") {
        clipping = model.Resolved<CIFCBooleanClippingResult>(IfcKeyword::BooleanClippingResult, first);
        sweptSolid = clipping != nullptr ? clipping->GetSolid() : nullptr;
        // A clipping without a solid is dropped, so a clipped representation is sure to have a
        // swept solid; Measure relies on this order of checks.
        clipping = sweptSolid != nullptr ? clipping : nullptr;
    } else if (type == "Curve2D") {
        curve = model.Resolved<CIFCPolyLine>(IfcKeyword::Polyline, first);
    } else if (type == "BoundingBox") {
        boundingBox = model.Resolved<CIFCBoundingBox>(IfcKeyword::BoundingBox, first);
    }
}

CIfcMeasure CIFCShapeRepresentation::Measure(IfcShapeMeasure measure) const {
    if (sweptSolid == nullptr) {
        return {boundingBox != nullptr ? boundingBox->Measure(measure) : 0.0f, false};
    }
    const float swept = sweptSolid->Measure(measure);
    if (clipping == nullptr) {
        return {swept, false};
    }
    const std::optional<double> kept = clipping->KeptShare(measure);
    // A swept side of 15 m² with a kept share of 0.8 measures 12 m². Without a share the full 15
    // is given and marked unclipped.
    return kept ? CIfcMeasure{static_cast<float>(swept * *kept), false} : CIfcMeasure{swept, true};
}

std::optional<CIfcVector> CIFCShapeRepresentation::GetAxisMiddle() const {
    const auto& points = curve != nullptr ? curve->GetPoints() : std::vector<CIFCCartesianPoint*>();
    // Halfway between the two ends, not along the curve: for a bent axis the point can lie off the
    // line.
    if (points.size() >= 2 && points.front() != nullptr && points.back() != nullptr) {
        return Middle(points.front()->GetPoint(), points.back()->GetPoint());
    }
    if (sweptSolid != nullptr) {
        return sweptSolid->GetEdgeMiddle();
    }
    return boundingBox != nullptr ? std::optional(boundingBox->GetCentre()) : std::nullopt;
}

// Looks at the whole outline where GetAxisMiddle takes the edge, and does not use the axis curve.
std::optional<CIfcVector> CIFCShapeRepresentation::GetMiddle() const {
    if (sweptSolid != nullptr) {
        return sweptSolid->GetOutlineMiddle();
    }
    return boundingBox != nullptr ? std::optional(boundingBox->GetCentre()) : std::nullopt;
}

std::optional<CIfcVector> CIFCShapeRepresentation::GetProfileNormal() const {
    return sweptSolid != nullptr ? sweptSolid->GetProfileNormal() : std::nullopt;
}

void CIFCProductDefShape::Resolve(CIfcModel& model) {
    for (const auto& number : GetReferenceList(3)) {
        auto* representation = model.Resolved<CIFCShapeRepresentation>(IfcKeyword::ShapeRepresentation, number);
        if (representation == nullptr) {
            continue;
        }
        const std::string identifier = representation->GetParam(2);
        // Body and axis are told by identifier, a box by its type. Identifier goes first, so a box
        // given as "Body" becomes the body. Of several that match, the last one stays.
        if (identifier == "Body") {
            body = representation;
        } else if (identifier == "Axis") {
            axis = representation;
        } else if (representation->GetParam(3) == "BoundingBox") {
            boundingBoxRepresentation = representation;
        }
    }
}

CIfcMeasure CIFCProductDefShape::Measure(IfcShapeMeasure measure) const {
    if (body != nullptr && body->IsClipped()) {
        return body->Measure(measure);
    }
    const CIfcMeasure boxed =
        boundingBoxRepresentation != nullptr ? boundingBoxRepresentation->Measure(measure) : CIfcMeasure{};
    // A box that is flat in a needed dimension measures 0, for example a side area with z = 0; the
    // body is then asked instead.
    if (boxed.value > 0.0f) {
        return boxed;
    }
    return body != nullptr ? body->Measure(measure) : CIfcMeasure{};
}

std::optional<CIfcVector> CIFCProductDefShape::GetAxisMiddle() const {
    // The first representation that gives a middle wins; one that exists but gives none passes the
    // question on to the next.
    for (const CIFCShapeRepresentation* representation : {axis, body, boundingBoxRepresentation}) {
        if (const auto middle = representation != nullptr ? representation->GetAxisMiddle() : std::nullopt) {
            return middle;
        }
    }
    return std::nullopt;
}

std::optional<CIfcVector> CIFCProductDefShape::GetMiddle() const {
    // The axis is left out, since a line has no outline to take the middle of.
    for (const CIFCShapeRepresentation* representation : {body, boundingBoxRepresentation}) {
        if (const auto middle = representation != nullptr ? representation->GetMiddle() : std::nullopt) {
            return middle;
        }
    }
    return std::nullopt;
}

std::optional<CIfcVector> CIFCProductDefShape::GetProfileNormal() const {
    return body != nullptr ? body->GetProfileNormal() : std::nullopt;
}

CIFCProductDefShape* ResolveIfcShape(CIfcModel& model, const CIFCObject& product) {
    const auto number = product.GetReference(7);
    if (auto* shape = model.Resolved<CIFCProductDefShape>(IfcKeyword::ProductDefinitionShape, number)) {
        return shape;
    }
    return model.Resolved<CIFCProductDefShape>(IfcKeyword::ProductRepresentation, number);
}
