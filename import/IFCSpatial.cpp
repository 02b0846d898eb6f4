// import/IFCSpatial.cpp: resolving the project, buildings, storeys and spaces; storey and space
// areas and volumes.
#include "import/IFCSpatial.h"

#include "import/IFCElement.h"
#include "import/IFCGeometry.h"
#include "import/IFCProperties.h"
#include "import/IfcModel.h"

namespace {

// Builds the spatial tree of the model from the building downwards and measures its storeys and
// spaces. A building collects its storeys from the aggregation relations and resolves them; each
// storey then collects its spaces and contained elements, resolves the spaces, walls, roofs and
// slabs, and turns its walls outwards. Areas and volumes come from a written quantity first, then
// from a space's shape or, for a storey, from the sum over its spaces. The getters read what
// Resolve has linked, so before it the lists are empty and the measures are 0.
constexpr std::string_view kFloorAreaNames[] = {"GrossFloorArea", "NetFloorArea"};
// The air a zone holds: a room under a sloping roof has a gross volume of its bounding box.
constexpr std::string_view kVolumeNames[] = {"NetVolume", "GrossVolume"};

} // namespace

// Parameters count from 1: the ninth refers to the unit assignment. Without one the model's
// lengthUnit stays as it was, which is 1.0 after CIfcModel::Clear.
void CIFCProject::Resolve(CIfcModel& model) {
    units = model.Resolved<CIFCUnitAssignment>(IfcKeyword::UnitAssignment, GetReference(9));
    if (units == nullptr) {
        return;
    }
    for (const CIFCSIUnit* unit : units->GetUnits()) {
        // Enumeration values are compared as written in the file, dots included. With the milli
        // prefix a written length of 3000 stands for 3000 × 0.001 = 3 m.
        if (unit->GetParam(2) == ".LENGTHUNIT." && unit->GetParam(3) == ".MILLI.") {
            model.lengthUnit = 0.001f;
        }
    }
}

void CIFCSpace::Resolve(CIfcModel& model) {
    quantities = ResolveIfcQuantities(model, *this);
    placement = model.Resolved<CIFCLocalPlacement>(IfcKeyword::LocalPlacement, GetReference(6));
    shape = ResolveIfcShape(model, *this);
}

CIfcMeasure CIFCSpace::MeasureArea() const {
    // A written quantity wins over the shape and is returned with unclipped false, since no
    // clipping enters into it.
    if (const std::optional<float> area = quantities.Find(IfcQuantityKind::Area, kFloorAreaNames)) {
        return {*area, false};
    }
    return shape != nullptr ? shape->Measure(IfcShapeMeasure::FootprintArea) : CIfcMeasure{};
}

CIfcMeasure CIFCSpace::MeasureVolume() const {
    if (const std::optional<float> volume = quantities.Find(IfcQuantityKind::Volume, kVolumeNames)) {
        return {*volume, false};
    }
    return shape != nullptr ? shape->Measure(IfcShapeMeasure::Volume) : CIfcMeasure{};
}

std::optional<CIfcVector> CIFCSpace::GetModelMiddle() const {
    const std::optional<CIfcVector> middle = shape != nullptr ? shape->GetMiddle() : std::nullopt;
    if (!middle || placement == nullptr || !placement->GetModelFrame()) {
        return std::nullopt;
    }
    // The shape gives its middle in the space's own coordinates. The frame brings it into the
    // model's, so that middles of spaces with different placements can be averaged and compared
    // with walls.
    return placement->GetModelFrame()->PointToParent(*middle);
}

// Works in three steps whose order matters: collect the links, resolve the objects behind them,
// then find the bearings from the resolved geometry.
void CIFCStorey::Resolve(CIfcModel& model) {
    quantities = ResolveIfcQuantities(model, *this);
    for (const auto& number : model.ConsumeRelated(IfcKeyword::RelAggregates, GetNumber())) {
        // An aggregated number that is not a space is passed over.
        if (auto* space = model.FindAs<CIFCSpace>(IfcKeyword::Space, number)) {
            spaces.push_back(space);
        }
    }
    for (const auto& number : model.ConsumeRelated(IfcKeyword::RelContainedInSpatialStructure, GetNumber())) {
        // Each number goes into the list of the first kind that matches, and an element of none of
        // these kinds is left out of the storey. Windows and doors share one list, which
        // GetLooseFillings tells apart again.
        if (auto* wall = model.FindAs<CIFCElement>(kIfcWallKeywords, number)) {
            walls.push_back(wall);
        } else if (auto* roof = model.FindAs<CIFCRoof>(IfcKeyword::Roof, number)) {
            roofs.push_back(roof);
        } else if (auto* slab = model.FindAs<CIFCSlab>(kIfcSlabKeywords, number)) {
            slabs.push_back(slab);
        } else if (auto* window = model.FindAs<CIFCFilling>(kIfcWindowKeywords, number)) {
            fillings.push_back(window);
        } else if (auto* door = model.FindAs<CIFCFilling>(kIfcDoorKeywords, number)) {
            fillings.push_back(door);
        }
    }
    for (CIFCSpace* space : spaces) {
        model.ResolveOnce(*space);
    }
    // Walls, roofs and slabs sit in vectors of different pointer types; the generic lambda takes
    // each of them and relies on the element types converting to CIFCElement.
    const auto resolve = [&model](const auto& elements) {
        for (CIFCElement* element : elements) {
            model.ResolveOnce(*element);
        }
    };
    resolve(walls);
    resolve(roofs);
    resolve(slabs);
    // Has to come last: the middles it averages need the placements and shapes that resolving the
    // spaces and walls has linked.
    FindWallBearings(model.trueNorth);
}

std::string CIFCStorey::GetName() const {
    const std::string name = GetText(3);
    return name.empty() ? GetLabel() : name;
}

CIfcMeasure CIFCStorey::MeasureArea() const {
    return QuantityOrSpaceSum(quantities.Find(IfcQuantityKind::Area, kFloorAreaNames),
                              &CIFCSpace::MeasureArea);
}

CIfcMeasure CIFCStorey::MeasureVolume() const {
    return QuantityOrSpaceSum(quantities.Find(IfcQuantityKind::Volume, kVolumeNames),
                              &CIFCSpace::MeasureVolume);
}

// Shared by area and volume: `ofSpace` is the CIFCSpace method to add up. Spaces of 20 and 15 m²
// give 35; a storey without spaces gives 0.
CIfcMeasure CIFCStorey::QuantityOrSpaceSum(std::optional<float> quantity,
                                           CIfcMeasure (CIFCSpace::*ofSpace)() const) const {
    if (quantity) {
        return {*quantity, false};
    }
    CIfcMeasure sum;
    for (const CIFCSpace* space : spaces) {
        const CIfcMeasure measured = (space->*ofSpace)();
        sum.value += measured.value;
        // One unclipped space is enough to mark the whole sum as unclipped.
        sum.unclipped = sum.unclipped || measured.unclipped;
    }
    return sum;
}

void CIFCStorey::FindWallBearings(float trueNorth) {
    // Averages the middles of those objects that have one. The others are left out of the count
    // too, so they do not pull the mean towards the origin.
    const auto middleOf = [](const auto& objects) {
        CIfcVector sum;
        std::size_t count = 0;
        for (const auto* object : objects) {
            if (const std::optional<CIfcVector> middle = object->GetModelMiddle()) {
                sum = sum + *middle;
                ++count;
            }
        }
        // Middles (0,0,0) and (4,2,0) give (2,1,0). With a count of 0 there is no mean, which also
        // avoids the division by zero.
        return count > 0 ? std::optional(sum * (1.0 / static_cast<double>(count))) : std::nullopt;
    };
    std::optional<CIfcVector> inside = middleOf(spaces);
    if (!inside) {
        inside = middleOf(walls);
    }
    // With no middle to face away from, the walls keep the bearing they have.
    if (!inside) {
        return;
    }
    for (CIFCElement* wall : walls) {
        wall->FaceAwayFrom(*inside, trueNorth);
    }
}

std::vector<const IIfcElementView*> CIFCStorey::GetWalls() const {
    return {walls.begin(), walls.end()};
}

std::vector<const IIfcElementView*> CIFCStorey::GetRoofs() const {
    std::vector<const IIfcElementView*> slopes;
    for (const CIFCRoof* roof : roofs) {
        // A roof contributes its slopes rather than itself, so one roof can add several entries or
        // none.
        const std::vector<const IIfcElementView*> ofRoof = roof->GetSlopes();
        slopes.insert(slopes.end(), ofRoof.begin(), ofRoof.end());
    }
    return slopes;
}

std::vector<const IIfcElementView*> CIFCStorey::GetSlabs() const {
    std::vector<const IIfcElementView*> own;
    for (const CIFCSlab* slab : slabs) {
        if (slab->GetRoof() == nullptr) {
            own.push_back(slab);
        }
    }
    return own;
}

// Read after the whole model is resolved, when every opening has taken its filling.
std::vector<CIfcOpeningFilling> CIFCStorey::GetLooseFillings() const {
    std::vector<CIfcOpeningFilling> loose;
    for (const CIFCFilling* filling : fillings) {
        if (filling->FillsOpening()) {
            continue;
        }
        // The first place of the entry is for a window and the second for a door. The other one
        // stays null, so a reader must test which is set.
        if (dynamic_cast<const CIFCDoor*>(filling) != nullptr) {
            loose.push_back({nullptr, filling, {}});
        } else {
            loose.push_back({filling, nullptr, {}});
        }
    }
    return loose;
}

void CIFCBuilding::Resolve(CIfcModel& model) {
    for (const auto& number : model.ConsumeRelated(IfcKeyword::RelAggregates, GetNumber())) {
        if (auto* storey = model.FindAs<CIFCStorey>(IfcKeyword::BuildingStorey, number)) {
            storeys.push_back(storey);
        }
    }
    // Runs after the relations are read, so the list of storeys is complete before the first one
    // is resolved.
    for (CIFCStorey* storey : storeys) {
        model.ResolveOnce(*storey);
    }
}

std::vector<const IIfcStoreyView*> CIFCBuilding::GetStoreyViews() const {
    return {storeys.begin(), storeys.end()};
}
