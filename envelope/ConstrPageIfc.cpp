// envelope/ConstrPageIfc.cpp: what the construction kinds share of the IFC import.
#include "envelope/ConstrPage.h"

#include "model/IfcView.h"

bool CConstrPage::ImportIfcNameAndArea(const IIfcElementView& element, float wallHeight) {
    SetName(element.GetName());
    return TakeIfcArea(element.GetArea(wallHeight));
}

bool CConstrPage::TakeIfcArea(float read) {
    if (!IsIfcArea(read)) {
        return false;
    }
    area = read;
    return true;
}
