// envelope/RoofIfc.cpp: a roof or roof slab of an IFC model with its skylights.
#include "envelope/Roof.h"

#include "model/IfcView.h"

// A tilt or bearing the model does not show is left to its importer to note.
bool CRoof::ImportIfc(const IIfcElementView& element, float wallHeight) {
    const bool areaTaken = ImportIfcNameAndArea(element, wallHeight);
    if (const std::optional<float> tilt = element.GetInclination(); tilt && kInclinationRange.Contains(*tilt)) {
        inclination = *tilt;
    }
    if (const std::optional<float> azimuth = element.GetAzimuth(); azimuth && kDirectionRange.Contains(*azimuth)) {
        direction = *azimuth;
    }
    return areaTaken;
}

// A door in a roof is left to its importer to note.
void CRoof::ImportIfcOpenings(const IIfcElementView& element, float wallHeight, CIfcMissingValues& missing) {
    ImportIfcFillings(element, wallHeight, false, missing);
}
