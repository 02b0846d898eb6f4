// model/ProjectIfc.cpp: a building of an IFC model taken over into the project.
#include "model/Project.h"

#include "model/IfcView.h"
#include "model/Zone.h"

std::size_t CProject::CountIfcElements(const IIfcBuildingView& building) {
    std::size_t count = 0;
    for (const IIfcStoreyView* storey : building.GetStoreyViews()) {
        if (storey->IsSelected()) {
            count += CZone::CountIfcElements(*storey);
        }
    }
    return count;
}

void CProject::ImportIfcBuilding(const IIfcProjectView* ifcProject, const IIfcBuildingView& building, int buildingType) {
    SetName(building.GetName() + " (" + (ifcProject != nullptr ? ifcProject->GetName() : std::string()) + ")");
    SetBuildingType(buildingType);
    for (const IIfcStoreyView* storey : building.GetStoreyViews()) {
        if (storey->IsSelected()) {
            CZone::Create(GetDocument(), *this, -1).ImportIfcStorey(*storey);
        }
    }
}
