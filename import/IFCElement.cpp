// import/IFCElement.cpp: resolving walls, slabs, roofs, their openings and fillings; element areas.
#include "import/IFCElement.h"

#include "import/IFCGeometry.h"
#include "import/IFCProperties.h"
#include "import/IFCRelation.h"
#include "import/IfcModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
// A profile whose plane's normal rises less than this is drawn upright (more than about 89.4°).
constexpr double kLeastRise = 0.01;
// A plane whose normal leans less than this in plan lies flat.
constexpr double kLeastLean = 1e-6;

// The bearing [°] of `direction`, in the model's coordinates, from the model's true north, whose
// bearing in the model is `trueNorth` [°]; nothing for a direction without length in plan.
std::optional<float> BearingFromTrueNorth(const CIfcVector& direction, float trueNorth) {
    const std::optional<double> inModel = IfcPlanBearing(direction.x, direction.y);
    if (!inModel) {
        return std::nullopt;
    }
    return static_cast<float>(std::fmod(*inModel - trueNorth + 720.0, 360.0));
}

// What a list of space boundaries says: outside when any of them says so, since the element then
// loses heat to the outdoors somewhere; inside when the others all say inside.
IfcBoundarySide SideOfBoundaries(const std::vector<const CIFCRelation*>& boundaries, IfcBoundarySide side) {
    for (const CIFCRelation* relation : boundaries) {
        const auto* boundary = dynamic_cast<const CIFCSpaceBoundary*>(relation);
        const IfcBoundarySide said = boundary != nullptr ? boundary->GetSide() : IfcBoundarySide::Unsaid;
        if (said == IfcBoundarySide::External) {
            return said;
        }
        if (said == IfcBoundarySide::Internal) {
            side = said;
        }
    }
    return side;
}

} // namespace

void CIFCFilling::Resolve(CIfcModel& model) {
    placement = model.Resolved<CIFCLocalPlacement>(IfcKeyword::LocalPlacement, GetReference(6));
    shape = model.Resolved<CIFCProductDefShape>(IfcKeyword::ProductDefinitionShape, GetReference(7));
    height = GetFloat(9) * model.lengthUnit;
    width = GetFloat(10) * model.lengthUnit;
}

void CIFCFilling::ResolveStyle(CIfcModel& model, IfcKeyword keyword) {
    const auto relations = model.Relations(IfcKeyword::RelDefinesByType, GetNumber());
    if (!relations.empty()) {
        style = model.Resolved<CIFCObject>(keyword, relations.front()->GetRelating());
    }
}

void CIFCWindow::Resolve(CIfcModel& model) {
    CIFCFilling::Resolve(model);
    ResolveStyle(model, IfcKeyword::WindowStyle);
}

void CIFCDoor::Resolve(CIfcModel& model) {
    CIFCFilling::Resolve(model);
    ResolveStyle(model, IfcKeyword::DoorStyle);
}

void CIFCOpening::Resolve(CIfcModel& model) {
    for (const auto& number : model.ConsumeRelated(IfcKeyword::RelFillsElement, GetNumber())) {
        if (auto* found = model.Resolved<CIFCWindow>(kIfcWindowKeywords, number)) {
            window = found;
            window->MarkFillsOpening();
        } else if (auto* found = model.Resolved<CIFCDoor>(kIfcDoorKeywords, number)) {
            door = found;
            door->MarkFillsOpening();
        }
    }
}

void CIFCElement::Resolve(CIfcModel& model) {
    for (const CIFCRelation* relation : model.Relations(IfcKeyword::RelDefinesByProperties, GetNumber())) {
        const auto& definition = relation->GetRelating();
        if (auto* found = model.Resolved<CIFCElementQuantity>(IfcKeyword::ElementQuantity, definition)) {
            quantities.Add(*found);
        } else if (auto* set = model.FindAs<CIFCPropertySet>(IfcKeyword::PropertySet, definition);
                   set != nullptr && set->GetParam(3) == propertySetName) {
            model.ResolveOnce(*set);
            propertySet = set;
        }
    }
    for (const IfcKeyword keyword : kIfcSpaceBoundaryKeywords) {
        const std::vector<const CIFCRelation*> boundaries = model.Relations(keyword, GetNumber());
        bounded = bounded || !boundaries.empty();
        boundarySide = SideOfBoundaries(boundaries, boundarySide);
    }
    placement = model.Resolved<CIFCLocalPlacement>(IfcKeyword::LocalPlacement, GetReference(6));
    shape = ResolveIfcShape(model, *this);
    for (const auto& number : model.ConsumeRelated(IfcKeyword::RelVoidsElement, GetNumber())) {
        if (auto* opening = model.FindAs<CIFCOpening>(kIfcOpeningKeywords, number)) {
            openings.push_back(opening);
        }
    }
    for (CIFCOpening* opening : openings) {
        model.ResolveOnce(*opening);
    }
}

// The names are asked one by one, in the order Find would ask them, to know which one gave it.
CIfcMeasure CIFCElement::MeasureArea(float height) const {
    constexpr std::string_view kLength[] = {"Length"};
    constexpr std::string_view kHeight[] = {"Height"};
    for (const CIfcAreaName& name : rule.areaNames) {
        if (const std::optional<float> area = quantities.Find(IfcQuantityKind::Area, {&name.name, 1})) {
            return {*area, false, name.netOfOpenings};
        }
    }
    const std::optional<float> length = quantities.Find(IfcQuantityKind::Length, kLength);
    const float ownHeight = quantities.Find(IfcQuantityKind::Length, kHeight).value_or(height);
    if (rule.lengthTimesHeight && length && ownHeight > 0.0f) {
        return {*length * ownHeight, false};
    }
    return shape != nullptr ? shape->Measure(rule.measure) : CIfcMeasure{};
}

std::optional<CIfcVector> CIFCElement::GetModelMiddle() const {
    if (placement == nullptr || !placement->GetModelFrame()) {
        return std::nullopt;
    }
    const std::optional<CIfcVector> middle = shape != nullptr ? shape->GetAxisMiddle() : std::nullopt;
    return placement->GetModelFrame()->PointToParent(middle.value_or(CIfcVector{}));
}

// The side is that of the axis's normal in plan; the bearing of true north in the model is taken
// off, so that a wall facing the model's true north has the bearing 0.
void CIFCElement::FaceAwayFrom(const CIfcVector& inside, float trueNorth) {
    const std::optional<CIfcVector> middle = GetModelMiddle();
    if (!middle) {
        return;
    }
    const CIfcVector& across = placement->GetModelFrame()->Y();
    const std::optional<CIfcVector> normal = Normalized({across.x, across.y, 0.0});
    const CIfcVector toInside = inside - *middle;
    const double side = normal ? Dot(toInside, *normal) : 0.0;
    if (std::fabs(side) <= 1e-9 * (1.0 + Length(toInside))) {
        return;
    }
    const CIfcVector outward = side > 0.0 ? *normal * -1.0 : *normal;
    if (const std::optional<float> found = BearingFromTrueNorth(outward, trueNorth)) {
        bearing = found;
    }
}

bool CIFCElement::HasMeasurableBody() const {
    return shape != nullptr && shape->Measure(rule.measure).value > 0.0f;
}

// The plane's normal is turned upwards; where it leans in plan is where the plane slopes down.
void CIFCElement::FacePlane(float trueNorth) {
    const std::optional<CIfcVector> drawn = shape != nullptr ? shape->GetProfileNormal() : std::nullopt;
    if (!drawn || placement == nullptr || !placement->GetModelFrame()) {
        return;
    }
    const std::optional<CIfcVector> normal = Normalized(placement->GetModelFrame()->DirectionToParent(*drawn));
    if (!normal) {
        return;
    }
    const CIfcVector up = normal->z < 0.0 ? *normal * -1.0 : *normal;
    if (up.z < kLeastRise) {
        return;
    }
    if (std::hypot(up.x, up.y) < kLeastLean) {
        inclination = 0.0f;
        return;
    }
    inclination = static_cast<float>(std::acos(std::min(up.z, 1.0)) * kDegreesPerRadian);
    bearing = BearingFromTrueNorth(up, trueNorth);
}

// The property set's word wins; where it says nothing, the space boundaries decide.
bool CIFCElement::IsInternal() const {
    if (const std::optional<bool> external = propertySet != nullptr ? propertySet->GetExternal() : std::nullopt) {
        return !*external;
    }
    return boundarySide == IfcBoundarySide::Internal;
}

bool CIFCElement::HasSpaceBoundary() const {
    return propertySet != nullptr || bounded;
}

std::vector<CIfcOpeningFilling> CIFCElement::GetOpenings() const {
    std::vector<CIfcOpeningFilling> fillings;
    for (const CIFCOpening* opening : openings) {
        fillings.push_back(opening->GetFilling());
    }
    return fillings;
}

void CIFCSlab::Resolve(CIfcModel& model) {
    CIFCElement::Resolve(model);
    FacePlane(model.trueNorth);
}

std::string CIFCSlab::GetName() const {
    const std::string own = CIFCElement::GetName();
    return own.empty() && roof != nullptr ? roof->GetName() : own;
}

void CIFCRoof::Resolve(CIfcModel& model) {
    CIFCElement::Resolve(model);
    FacePlane(model.trueNorth);
    for (const auto& number : model.ConsumeRelated(IfcKeyword::RelAggregates, GetNumber())) {
        // A slab is one roof's: a second roof that names it does not measure it again.
        if (auto* slab = model.FindAs<CIFCSlab>(kIfcSlabKeywords, number); slab != nullptr && slab->GetRoof() == nullptr) {
            slab->SetRoof(*this);
            slabs.push_back(slab);
        }
    }
    for (CIFCSlab* slab : slabs) {
        model.ResolveOnce(*slab);
    }
}

std::vector<const IIfcElementView*> CIFCRoof::GetSlopes() const {
    if (slabs.empty() || HasMeasurableBody()) {
        return {this};
    }
    return {slabs.begin(), slabs.end()};
}
