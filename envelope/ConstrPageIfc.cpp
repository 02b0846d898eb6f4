// envelope/ConstrPageIfc.cpp: what the construction kinds share of the IFC import.
#include "envelope/ConstrPage.h"

#include "model/IfcView.h"

bool CConstrPage::ImportIfcNameAndArea(const IIfcElementView& element, float wallHeight) {
    SetName(element.GetName());
    const float read = element.GetArea(wallHeight);
    if (!(read > 0.0f) || !kAreaRange.Contains(read)) {
        return false;
    }
    area = read;
    return true;
}
