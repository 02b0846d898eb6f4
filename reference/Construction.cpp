// reference/Construction.cpp: defaults, list and stored values of the construction.
#include "reference/Construction.h"

#include "reference/DatabaseLists.h"

const CRuntimeClass CConstruction::runtimeClass{"CConstruction", 1, &CDatabaseItem::runtimeClass,
                                                &CreateObject<CConstruction>};

// The U-value keeps its member default.
CConstruction::CConstruction(std::int32_t constructionType) : constructionType(constructionType) {
    SetName("Standard konstruksjon");
}

// Derived from the type at each call, so types 3 and 6 both answer list 9.
int CConstruction::GetListIndex() const {
    return ConstructionTypeList(constructionType);
}

void CConstruction::Serialize(CArchive& ar) {
    CDatabaseItem::Serialize(ar);
    SerializeValues(ar, uValue, constructionType);
    // Must follow the reading of the values, since the list depends on the type just loaded.
    RequireListOnLoad(ar, *this);
}
