// envelope/DoorIfc.cpp: a door of an IFC wall.
#include "envelope/Door.h"

#include "model/IfcMissingValues.h"
#include "model/IfcView.h"

// A size the model leaves out ("$") reads as 0: the door keeps its default area, to be entered.
void CDoor::ImportIfc(const IIfcFillingView& door, CIfcMissingValues& missing) {
    SetName(IfcNameOrLabel(door));
    const float read = door.GetArea();
    if (read > 0.0f && kAreaRange.Contains(read)) {
        area = read;
    } else {
        missing.Add(*this, "Areal for " + door.GetLabel());
    }
}
