// reference/OperatingScheme.cpp: defaults and stored masks of the operating scheme.
#include "reference/OperatingScheme.h"

const CRuntimeClass COperatingScheme::runtimeClass{"COperatingScheme", 1, &CDatabaseItem::runtimeClass,
                                                   &CreateObject<COperatingScheme>};

COperatingScheme::COperatingScheme() {
    SetName("Standard driftsdager");
}

void COperatingScheme::Serialize(CArchive& ar) {
    CDatabaseItem::Serialize(ar);
    SerializeValues(ar, monthMasks);
}
