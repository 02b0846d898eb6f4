// envelope/RoofIfc.cpp: a roof or roof slab of an IFC model.
#include "envelope/Roof.h"

bool CRoof::ImportIfc(const IIfcElementView& element, float wallHeight) {
    return ImportIfcNameAndArea(element, wallHeight);
}
