// envelope/PartitionIfc.cpp: an internal slab or wall of an IFC model.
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

bool CPartition::ImportIfcWall(const IIfcElementView& wall, float wallHeight) {
    const bool areaTaken = ImportIfcNameAndArea(wall, wallHeight);
    SetType(PartitionType::kWall);
    return areaTaken;
}
