// reference/VarShading.cpp: defaults and the interleaved stored values of the movable shading.
#include "reference/VarShading.h"

// Gives all twelve months the same default factors and stores them after the base class's data.
const CRuntimeClass CVarShading::runtimeClass{"CVarShading", 1, &CDatabaseItem::runtimeClass,
                                              &CreateObject<CVarShading>};

CVarShading::CVarShading() {
    SetName("Standard variabel solskjerming");
    activeFactors.fill(0.5f);
    inactiveFactors.fill(0.75f);
}

void CVarShading::Serialize(CArchive& ar) {
    CDatabaseItem::Serialize(ar);
    // The pairs are the stored layout: 24 floats, February's at positions 3 and 4. Another order
    // would misread existing data.
    for (std::size_t month = 0; month < activeFactors.size(); ++month) {
        SerializeValues(ar, activeFactors[month], inactiveFactors[month]);
    }
}
