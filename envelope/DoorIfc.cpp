// envelope/DoorIfc.cpp: a door of an IFC wall.
#include "envelope/Door.h"

#include "model/IfcView.h"

void CDoor::ImportIfc(const IIfcFillingView& door) {
    SetName(door.GetName());
    const float read = door.GetArea();
    if (kAreaRange.Contains(read)) {
        area = read;
    }
}
