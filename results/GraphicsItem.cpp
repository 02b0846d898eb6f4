// results/GraphicsItem.cpp: the stored base part of result items.
#include "results/GraphicsItem.h"

#include "platform/Archive.h"

// Moves title, item kind and further value through an archive in one fixed order, so loading
// replaces the kind the constructor set.
constinit const CRuntimeClass CGraphicsItem::runtimeClass{"CGraphicsItem", 1, &CObject::runtimeClass,
                                                          &CreateObject<CGraphicsItem>};

void CGraphicsItem::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << title << itemKind << extraValue;
        return;
    }
    // Must mirror the storing order above.
    ar >> title >> itemKind >> extraValue;
}

CGraphicsItem& CGraphicsItem::SetExtraValue(std::uint32_t value) {
    extraValue = value;
    return *this;
}
