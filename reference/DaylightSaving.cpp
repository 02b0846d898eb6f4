// reference/DaylightSaving.cpp: the older summer-time record, load only.
#include "reference/DaylightSaving.h"

#include "platform/Archive.h"

// Reads a stored summer-time record of three int32 values, so that loading continues at the right
// place in the archive after it.
const CRuntimeClass CDaylightSaving::runtimeClass{"CDaylightSaving", 1, &CObject::runtimeClass,
                                                  &CreateObject<CDaylightSaving>};

void CDaylightSaving::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        return;
    }
    ar >> first >> second >> third;
}
