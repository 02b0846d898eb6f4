// reference/WindowFrame.cpp: defaults and stored values of the window frame.
#include "reference/WindowFrame.h"

const CRuntimeClass CWindowFrame::runtimeClass{"CWindowFrame", 1, &CDatabaseItem::runtimeClass,
                                               &CreateObject<CWindowFrame>};

CWindowFrame::CWindowFrame() {
    SetName("Standard karm/ramme vindu");
}

void CWindowFrame::Serialize(CArchive& ar) {
    CDatabaseItem::Serialize(ar);
    SerializeValues(ar, uValue, edgePsi);
}
