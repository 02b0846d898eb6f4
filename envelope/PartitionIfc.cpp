// envelope/PartitionIfc.cpp: an internal slab or wall of an IFC model, and a window or door in an
// internal wall.
#include "envelope/Partition.h"

#include "model/IfcView.h"

// The lists of the layer and the construction follow the type, as wherever a partition gets it.
bool CPartition::ImportIfc(const IIfcElementView& element, float wallHeight) {
    const bool areaTaken = ImportIfcNameAndArea(element, wallHeight);
    const std::string type = element.GetPredefinedType();
    if (type.find("FLOOR") != std::string::npos) {
        SetType(PartitionType::kFloor);
    } else if (type.find("ROOF") != std::string::npos) {
        SetType(PartitionType::kCeiling);
    } else {
        SetType(PartitionType::kWall);
    }
    return areaTaken;
}

// Its windows and doors stand beside it, so its area leaves out those whose areas they take.
bool CPartition::ImportIfcWall(const IIfcElementView& wall, float wallHeight) {
    const bool areaTaken = ImportIfcNameAndArea(wall, wallHeight);
    SetType(PartitionType::kWall);
    float openings = 0.0f;
    for (const CIfcOpeningFilling& opening : wall.GetOpenings()) {
        for (const IIfcFillingView* filling : {opening.window, opening.door}) {
            if (filling != nullptr && IsIfcArea(filling->GetArea())) {
                openings += filling->GetArea();
            }
        }
    }
    FitIfcAreaToOpenings(wall, wallHeight, openings, false);
    return areaTaken;
}

bool CPartition::ImportIfcFilling(const IIfcFillingView& filling) {
    SetName(IfcNameOrLabel(filling));
    SetType(PartitionType::kWindow);
    return TakeIfcArea(filling.GetArea());
}
