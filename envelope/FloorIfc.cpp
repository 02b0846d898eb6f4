// envelope/FloorIfc.cpp: a floor slab of an IFC model.
#include "envelope/Floor.h"

#include "model/IfcView.h"

void CFloor::ImportIfc(const IIfcElementView& element, float wallHeight) {
    ImportIfcNameAndArea(element, wallHeight);
    const std::string type = element.GetPredefinedType();
    if (type.find("FLOOR") != std::string::npos) {
        inputs.floorType = FloorType::kUnheatedZone;
    } else if (type.find("BASESLAB") != std::string::npos) {
        inputs.floorType = FloorType::kGround;
    }
}
