// results/HeatingMarkBar.cpp: the heating-mark bar's stored layout.
#include "results/HeatingMarkBar.h"

#include "platform/Archive.h"

// Stores and loads the share alone; the base Serialize is not called, so title and item kind stay
// as the constructors set them.
constinit const CRuntimeClass CHeatingMarkBar::runtimeClass{"CHeatingMarkBar", 1, &CGraphicsItem::runtimeClass,
                                                            &CreateObject<CHeatingMarkBar>};

void CHeatingMarkBar::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << value;
        return;
    }
    ar >> value;
}
