// reference/WindowType.cpp: defaults and stored values of the glazing.
#include "reference/WindowType.h"

// Gives a new glazing its standard name and stores its U-value after the base class's data, an
// order that reading relies on.
const CRuntimeClass CWindowType::runtimeClass{"CWindowType", 1, &CDatabaseItem::runtimeClass,
                                              &CreateObject<CWindowType>};

CWindowType::CWindowType() {
    SetName("Standard vindusrute");
}

void CWindowType::Serialize(CArchive& ar) {
    CDatabaseItem::Serialize(ar);
    SerializeValues(ar, uValue);
}
