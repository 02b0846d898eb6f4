// reference/UserDefItem.cpp: comparing, copying and storing the user-defined values.
#include "reference/UserDefItem.h"

#include "platform/Archive.h"
#include "reference/EmbeddedRecords.h"

// Describes the three item classes to the runtime class system and implements how items are
// compared, copied and stored. The base handles the name; the template calls the base for it and
// adds the one float of CUvalue and CThermalCap.
const CRuntimeClass CUserDefItem::runtimeClass{"CUserDefItem", 1, &CObject::runtimeClass,
                                               &CreateObject<CUserDefItem>};
const CRuntimeClass CUvalue::runtimeClass{"CUvalue", 1, &CUserDefItem::runtimeClass, &CreateObject<CUvalue>};
const CRuntimeClass CThermalCap::runtimeClass{"CThermalCap", 1, &CUserDefItem::runtimeClass,
                                              &CreateObject<CThermalCap>};

int CUserDefItem::IsNameUnique(const std::string&) const {
    return 0;
}

int CUserDefItem::Edit(CUiContext&, CUserDefDatabaseDlg&) {
    return 0;
}

bool CUserDefItem::IsDifferent(const CUserDefItem& other) const {
    return name != other.name;
}

std::unique_ptr<CUserDefItem> CUserDefItem::Clone() const {
    return std::make_unique<CUserDefItem>(name);
}

CUserDefItem* CUserDefItem::CopyOrClone(CUserDefItem*) {
    return nullptr;
}

void CUserDefItem::Serialize(CArchive& ar) {
    SerializeField(ar, name);
}

// The cast gives null for the other value class, so a CUvalue differs from a CThermalCap even with
// the same name and number. Values are compared exactly, without a tolerance.
template <class Derived> bool CUserDefValue<Derived>::IsDifferent(const CUserDefItem& other) const {
    const auto* same = dynamic_cast<const Derived*>(&other);
    return same == nullptr || CUserDefItem::IsDifferent(other) || same->GetValue() != value;
}

template <class Derived> CUserDefItem* CUserDefValue<Derived>::CopyOrClone(CUserDefItem* target) {
    auto* same = dynamic_cast<Derived*>(target);
    // A null target fails the cast just as another class does; this item is then left unchanged.
    if (same == nullptr) {
        return nullptr;
    }
    SetName(same->GetName());
    value = same->GetValue();
    return same;
}

template <class Derived> void CUserDefValue<Derived>::Serialize(CArchive& ar) {
    CUserDefItem::Serialize(ar);
    SerializeField(ar, value);
}

// The template's larger members are defined in this file only, so a new value class needs its own
// line here to link.
template class CUserDefValue<CUvalue>;
template class CUserDefValue<CThermalCap>;
