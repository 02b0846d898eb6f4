// envelope/RoofIfc.cpp: a roof or roof slab of an IFC model.
#include "envelope/Roof.h"

void CRoof::ImportIfc(const IIfcElementView& element, float wallHeight) {
    ImportIfcNameAndArea(element, wallHeight);
}
