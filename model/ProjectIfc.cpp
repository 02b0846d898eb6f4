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

// A name left empty drops out: "<building>" or "<project>" alone; with neither the project keeps
// its name.
void CProject::ImportIfcBuilding(const std::string& projectName, const IIfcBuildingView& building, int buildingType,
                                 CIfcMissingValues& missing) {
    const std::string buildingName = building.GetName();
    if (!buildingName.empty() && !projectName.empty()) {
        SetName(buildingName + " (" + projectName + ")");
    } else if (!buildingName.empty() || !projectName.empty()) {
        SetName(buildingName + projectName);
    }
    SetBuildingType(buildingType);
    for (const IIfcStoreyView* storey : building.GetStoreyViews()) {
        if (storey->IsSelected()) {
            CZone::Create(GetDocument(), *this, -1).ImportIfcStorey(*storey, missing);
        }
    }
}
