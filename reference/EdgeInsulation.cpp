// reference/EdgeInsulation.cpp: defaults and stored values of the edge insulation.
#include "reference/EdgeInsulation.h"

// Gives edge insulation its default name and its stored form: base values, then thickness, then
// conductivity, an order that loading and storing share.
const CRuntimeClass CEdgeInsulation::runtimeClass{"CEdgeInsulation", 1, &CDatabaseItem::runtimeClass,
                                                  &CreateObject<CEdgeInsulation>};

CEdgeInsulation::CEdgeInsulation() {
    SetName("Standard kantisolasjon");
}

void CEdgeInsulation::Serialize(CArchive& ar) {
    CDatabaseItem::Serialize(ar);
    SerializeValues(ar, thickness, conductivity);
}
