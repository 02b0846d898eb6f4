// envelope/WallIfc.cpp: an exterior wall of an IFC model with its windows and doors.
#include "envelope/Wall.h"

#include "envelope/Door.h"
#include "envelope/Window.h"
#include "model/GbXmlFields.h"
#include "model/IfcView.h"

// The bearing the model gives a wall is 0 whichever way it faces: the user must set it.
bool CWall::ImportIfc(const IIfcElementView& element, float wallHeight) {
    const bool areaTaken = ImportIfcNameAndArea(element, wallHeight);
    AddImportNote(*this, kNoDirectionNote);
    for (const CIfcOpeningFilling& opening : element.GetOpenings()) {
        if (opening.window != nullptr) {
            CWindow::Create(GetDocument(), *this, -1).ImportIfc(*opening.window);
        } else if (opening.door != nullptr) {
            CDoor::Create(GetDocument(), *this, -1).ImportIfc(*opening.door);
        }
    }
    return areaTaken;
}
