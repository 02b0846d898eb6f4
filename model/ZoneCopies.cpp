// model/ZoneCopies.cpp: the zone as a node of the tree: deletion and undo, copies with children, global changes.
#include "model/Zone.h"

#include "model/ChildIteration.h"
#include "model/Project.h"

namespace {

// Global changes of kind 0 that the zone answers itself.
constexpr int kZoneKind = 0;
constexpr int kLeakageSelector = 0;
constexpr int kNormThermalBridgeSelector = 1;

// The children as they are before a copy is made, so that a copy placed below the zone itself
// is not copied again.
std::vector<CInputPage*> ChildrenOf(const CInputPage& element) {
    std::vector<CInputPage*> list;
    for (const auto& child : element.GetChildren()) {
        list.push_back(child.get());
    }
    return list;
}

} // namespace

void CZone::Delete() {
    if (CProject* project = FindProject()) {
        project->OnZoneRemoved(*this);
    }
    CInputPage::Delete();
}

void CZone::Undelete() {
    if (CProject* project = FindProject()) {
        project->OnZoneAdded(*this);
    }
    CInputPage::Undelete();
}

void CZone::OnLoaded(int flag) {
    ForEachChild(GetChildren(), [flag](CInputPage& child) { child.OnLoaded(flag); });
}

// The children are copied from the last to the first, each appended: the copy holds them in
// the reverse order, as the program always has.
CInputPage* CZone::Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) {
    CInputPage* parent = newParent != nullptr || noDefaultParent != 0 ? newParent : GetParent();
    if (parent == nullptr) {
        return nullptr;
    }
    const std::vector<CInputPage*> sources = ChildrenOf(*this);
    CZone& copy = Create(detached != 0 ? nullptr : GetDocument(), *parent, -1);
    CopyInputsTo(copy);
    if (withoutChildren != 0) {
        return &copy;
    }
    for (auto child = sources.rbegin(); child != sources.rend(); ++child) {
        if (CInputPage* childCopy = (*child)->Clone(&copy, 0, detached, 0)) {
            childCopy->SetName((*child)->GetNameText());
        }
    }
    return &copy;
}

CInputPage* CZone::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    const std::vector<CInputPage*> sources = ChildrenOf(*this);
    CZone& copy = Create(newDocument, *newParent, afterId);
    CopyInputsTo(copy);
    for (auto child = sources.rbegin(); child != sources.rend(); ++child) {
        (*child)->CloneInto(newDocument, &copy, -1);
    }
    return &copy;
}

// Name, comment, inputs, start temperatures, items and thermal bridges; not the gbXML
// reference and not the run state.
void CZone::CopyInputsTo(CZone& copy) const {
    CopyNameAndComment(copy);
    copy.values = values;
    copy.startTempSummer = startTempSummer;
    copy.startTempWinter = startTempWinter;
    copy.UseFurnitureItem(furnitureItem);
    copy.UseOperatingScheme(operatingScheme);
    for (const auto& bridge : thermalBridges) {
        copy.thermalBridges.push_back(std::make_unique<CThermalBridge>(*bridge));
    }
}

float* CZone::GlobalChangeValue(int kind, int selector) {
    if (kind != kZoneKind) {
        return nullptr;
    }
    if (selector == kLeakageSelector) {
        return &values.leakageN50;
    }
    return selector == kNormThermalBridgeSelector ? &values.normThermalBridge : nullptr;
}

int CZone::CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                      float newValue, float oldValue2, float newValue2) {
    if (const float* value = GlobalChangeValue(kind, selector)) {
        return *value == oldValue ? 1 : 0;
    }
    return CInputPage::CountValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2, newValue2);
}

int CZone::ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem, float oldValue,
                        float newValue, float oldValue2, float newValue2) {
    float* value = GlobalChangeValue(kind, selector);
    if (value == nullptr) {
        return CInputPage::ReplaceValue(kind, selector, oldItem, newItem, oldValue, newValue, oldValue2,
                                        newValue2);
    }
    if (*value != oldValue) {
        return 0;
    }
    *value = newValue;
    return 1;
}
