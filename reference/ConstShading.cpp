// reference/ConstShading.cpp: defaults and stored values of the fixed shading.
#include "reference/ConstShading.h"

const CRuntimeClass CConstShading::runtimeClass{"CConstShading", 1, &CDatabaseItem::runtimeClass,
                                                &CreateObject<CConstShading>};

CConstShading::CConstShading() {
    SetName("Standard konstant solskjerming");
    // The member initialiser leaves zeros, so each month needs its value here.
    solarFactors.fill(0.75f);
}

// The base class's part comes first, in storing and loading alike.
void CConstShading::Serialize(CArchive& ar) {
    CDatabaseItem::Serialize(ar);
    SerializeValues(ar, solarFactors);
}
