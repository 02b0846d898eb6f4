// reference/UnheatedZone.cpp: defaults and stored values of the unheated zone.
#include "reference/UnheatedZone.h"

const CRuntimeClass CUnheatedZone::runtimeClass{"CUnheatedZone", 1, &CDatabaseItem::runtimeClass,
                                                &CreateObject<CUnheatedZone>};

CUnheatedZone::CUnheatedZone() {
    SetName("Standard uoppvarmet sone");
}

void CUnheatedZone::Serialize(CArchive& ar) {
    CDatabaseItem::Serialize(ar);
    SerializeValues(ar, heatLossFactor);
}
