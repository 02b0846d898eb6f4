// reference/DoorType.cpp: defaults and stored values of the door type.
#include "reference/DoorType.h"

const CRuntimeClass CDoorType::runtimeClass{"CDoorType", 1, &CDatabaseItem::runtimeClass,
                                            &CreateObject<CDoorType>};

CDoorType::CDoorType() {
    SetName("Standard ytterdør");
}

void CDoorType::Serialize(CArchive& ar) {
    CDatabaseItem::Serialize(ar);
    SerializeValues(ar, uValue);
}
