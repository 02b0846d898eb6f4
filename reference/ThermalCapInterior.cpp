// reference/ThermalCapInterior.cpp: defaults and stored values of the furniture heat capacity.
#include "reference/ThermalCapInterior.h"

const CRuntimeClass CThermalCapInterior::runtimeClass{"CThermalCapInterior", 1, &CDatabaseItem::runtimeClass,
                                                      &CreateObject<CThermalCapInterior>};

CThermalCapInterior::CThermalCapInterior() {
    SetName("Standard varmekapasitet interiør");
}

void CThermalCapInterior::Serialize(CArchive& ar) {
    CDatabaseItem::Serialize(ar);
    SerializeValues(ar, heatCapacity);
}
