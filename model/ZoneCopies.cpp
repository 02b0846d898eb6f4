// model/ZoneCopies.cpp: the zone as a node of the tree: deletion and undo, copies with children, global changes.
#include "model/Zone.h"

#include "model/ChildIteration.h"
#include "model/Project.h"

namespace {

// Global changes of kind 0 that the zone answers itself.
constexpr int kZoneKind = 0;
constexpr int kLeakageSelector = 0;
constexpr int kNormThermalBridgeSelector = 1;

} // namespace

// The project is told before the base class acts, so OnZoneRemoved still meets a zone that
// CInputPage::Delete has not touched. A zone without a project skips the notice.
void CZone::Delete() {
    if (CProject* project = FindProject()) {
        project->OnZoneRemoved(*this);
    }
    CInputPage::Delete();
}

// Keeps the same order as Delete: OnZoneAdded runs before CInputPage::Undelete has restored the
// zone.
void CZone::Undelete() {
    if (CProject* project = FindProject()) {
        project->OnZoneAdded(*this);
    }
    CInputPage::Undelete();
}

void CZone::OnLoaded(int flag) {
    ForEachChild(GetChildren(), [flag](CInputPage& child) { child.OnLoaded(flag); });
}

CInputPage* CZone::Clone(CInputPage* newParent, int noDefaultParent, int detached, int withoutChildren) {
    CInputPage* parent = GetCopyParent(newParent, noDefaultParent);
    if (parent == nullptr) {
        return nullptr;
    }
    // The children are listed before the copy exists, so a copy created beneath this zone cannot
    // become one of its own sources.
    const std::vector<CInputPage*> sources = SnapshotOf(GetChildren());
    CZone& copy = Create(detached != 0 ? nullptr : GetDocument(), *parent, -1);
    CopyInputsTo(copy);
    if (withoutChildren != 0) {
        return &copy;
    }
    CloneChildrenReversed(sources, copy, detached);
    return &copy;
}

// Unlike Clone, it looks for no substitute parent: a null `newParent` gives null and creates
// nothing. `afterId` goes to Create, where Clone passes -1.
CInputPage* CZone::CloneInto(IElementDocument* newDocument, CInputPage* newParent, int afterId) {
    if (newParent == nullptr) {
        return nullptr;
    }
    const std::vector<CInputPage*> sources = SnapshotOf(GetChildren());
    CZone& copy = Create(newDocument, *newParent, afterId);
    CopyInputsTo(copy);
    CloneChildrenIntoReversed(sources, newDocument, copy);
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
        // Each bridge is duplicated, so the two zones never share one. They are appended, which
        // relies on `copy` holding none yet.
        copy.thermalBridges.push_back(std::make_unique<CThermalBridge>(*bridge));
    }
}

// Points into `values`, so ReplaceValue can write through the result. Null means the question is
// not the zone's own, and both callers then hand it to CInputPage: kind 0 with selector 2 does so.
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
    // The match is exact, without tolerance; for the zone's own fields the items and second values
    // play no part.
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
    // The same test as in CountValue, so both agree. With selector 0, leakageN50 1.5, old 1.5 and
    // new 0.6, the field becomes 0.6 and the result is 1; repeating the call gives 0.
    if (*value != oldValue) {
        return 0;
    }
    *value = newValue;
    return 1;
}
