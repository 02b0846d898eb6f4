// envelope/WallIfc.cpp: an exterior wall of an IFC model with its windows and doors.
#include "envelope/Wall.h"

#include "model/IfcView.h"

// A bearing the model does not show is left to its importer to note.
bool CWall::ImportIfc(const IIfcElementView& element, float wallHeight) {
    const bool areaTaken = ImportIfcNameAndArea(element, wallHeight);
    if (const std::optional<float> azimuth = element.GetAzimuth();
        azimuth && kDirectionRange.Contains(*azimuth)) {
        direction = *azimuth;
    }
    return areaTaken;
}

void CWall::ImportIfcOpenings(const IIfcElementView& element, float wallHeight, CIfcMissingValues& missing) {
    ImportIfcFillings(element, wallHeight, true, missing);
}
