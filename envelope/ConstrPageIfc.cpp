// envelope/ConstrPageIfc.cpp: what the construction kinds share of the IFC import.
#include "envelope/ConstrPage.h"

#include "envelope/Door.h"
#include "envelope/Window.h"
#include "model/IfcView.h"

// Takes a surface's name, area, windows and doors from an IFC element view. The area is handled in
// two steps: TakeIfcArea stores what the view gives, and once the openings are children,
// FitIfcAreaToOpenings may replace it with a figure that counts them in. Both steps take only
// values IsIfcArea accepts, and otherwise leave the area as it was.
bool CConstrPage::ImportIfcNameAndArea(const IIfcElementView& element, float wallHeight) {
    SetName(IfcNameOrLabel(element));
    return TakeIfcArea(element.GetArea(wallHeight));
}

bool CConstrPage::TakeIfcArea(float read) {
    if (!IsIfcArea(read)) {
        return false;
    }
    area = read;
    return true;
}

void CConstrPage::ImportIfcFillings(const IIfcElementView& element, float wallHeight, bool doors,
                                    CIfcMissingValues& missing) {
    for (const CIfcOpeningFilling& opening : element.GetOpenings()) {
        if (opening.window != nullptr) {
            CWindow::Create(GetDocument(), *this, -1).ImportIfc(*opening.window, missing);
        } else if (opening.door != nullptr && doors) {
            CDoor::Create(GetDocument(), *this, -1).ImportIfc(*opening.door, missing);
        }
    }
    // Must follow the loop, since GetOpeningsArea can only count openings that are already
    // children.
    FitIfcAreaToOpenings(element, wallHeight, GetOpeningsArea(), true);
}

void CConstrPage::FitIfcAreaToOpenings(const IIfcElementView& element, float wallHeight, float openings,
                                       bool withOpenings) {
    const float read = element.GetArea(wallHeight);
    // Nothing is changed when the view's area already is of the wanted sort. With 3 m² of
    // openings, a net 20 becomes 23 when withOpenings is true, and a gross 23 becomes 20 when it
    // is false.
    if (!IsIfcArea(read) || element.IsAreaNetOfOpenings(wallHeight) != withOpenings) {
        return;
    }
    const float made = withOpenings ? read + openings : read - openings;
    if (IsIfcArea(made)) {
        area = made;
    }
}
