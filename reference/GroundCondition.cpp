// reference/GroundCondition.cpp: defaults and stored values of the ground condition.
#include "reference/GroundCondition.h"

// Gives the ground condition its default name and serializes it: the part common to database items
// first, then heat capacity and conductivity, an order that stored files depend on.
const CRuntimeClass CGroundCondition::runtimeClass{"CGroundCondition", 1, &CDatabaseItem::runtimeClass,
                                                   &CreateObject<CGroundCondition>};

CGroundCondition::CGroundCondition() {
    SetName("Standard varmekap./varmeledn. grunn");
}

void CGroundCondition::Serialize(CArchive& ar) {
    CDatabaseItem::Serialize(ar);
    SerializeValues(ar, heatCapacity, conductivity);
}
