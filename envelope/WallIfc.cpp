// envelope/WallIfc.cpp: an exterior wall of an IFC model with its windows and doors.
#include "envelope/Wall.h"

#include "envelope/Door.h"
#include "envelope/Window.h"
#include "model/IfcView.h"

// A bearing the model does not show is left to its importer to note.
bool CWall::ImportIfc(const IIfcElementView& element, float wallHeight) {
    const bool areaTaken = ImportIfcNameAndArea(element, wallHeight);
    if (const std::optional<float> azimuth = element.GetAzimuth();
        azimuth && kDirectionRange.Contains(*azimuth)) {
        direction = *azimuth;
    }
    for (const CIfcOpeningFilling& opening : element.GetOpenings()) {
        if (opening.window != nullptr) {
            CWindow::Create(GetDocument(), *this, -1).ImportIfc(*opening.window);
        } else if (opening.door != nullptr) {
            CDoor::Create(GetDocument(), *this, -1).ImportIfc(*opening.door);
        }
    }
    return areaTaken;
}
