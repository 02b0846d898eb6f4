// reference/ClimateDimHour.cpp: the older design-day hour, load only.
#include "reference/ClimateDimHour.h"

#include "platform/Archive.h"

// Reads the four floats of a design-day hour from an archive in array order, and returns without
// touching anything when the archive is storing.
const CRuntimeClass CClimateDimHour::runtimeClass{"CClimateDimHour", 1, &CObject::runtimeClass,
                                                  &CreateObject<CClimateDimHour>};

void CClimateDimHour::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    for (float& value : values) {
        ar >> value;
    }
}
