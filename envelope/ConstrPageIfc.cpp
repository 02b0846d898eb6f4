// envelope/ConstrPageIfc.cpp: what the construction kinds share of the IFC import.
#include "envelope/ConstrPage.h"

#include "model/IfcView.h"

void CConstrPage::ImportIfcNameAndArea(const IIfcElementView& element, float wallHeight) {
    SetName(element.GetName());
    const float read = element.GetArea(wallHeight);
    if (kAreaRange.Contains(read)) {
        area = read;
    }
}
