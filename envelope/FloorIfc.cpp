// envelope/FloorIfc.cpp: a floor slab of an IFC model.
#include "envelope/Floor.h"

#include "model/IfcView.h"

bool CFloor::ImportIfc(const IIfcElementView& element, float wallHeight) {
    const bool areaTaken = ImportIfcNameAndArea(element, wallHeight);
    const std::string type = element.GetPredefinedType();
    // Both words are sought anywhere in the type, in capitals; a type with neither, such as ROOF,
    // leaves the floor type as it was.
    if (type.find("FLOOR") != std::string::npos) {
        inputs.floorType = FloorType::kUnheatedZone;
    } else if (type.find("BASESLAB") != std::string::npos) {
        inputs.floorType = FloorType::kGround;
    }
    return areaTaken;
}
