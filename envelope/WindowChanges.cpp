// envelope/WindowChanges.cpp: the window in the global-change dialog and under measures.
#include "envelope/Window.h"

#include "model/ElementItems.h"
#include "reference/ConstShading.h"
#include "reference/VarShading.h"
#include "reference/WindowFrame.h"
#include "reference/WindowType.h"

namespace {

// Kinds of the global change the window answers, and their selectors.
constexpr int kUValueKind = 2;
// The selector numbers repeat between kinds, so a selector means something only together with its
// kind: 1 is the window type under kind 2 and the variable shading under kind 3.
constexpr int kTotalUValue = 0;
constexpr int kWindowType = 1;
constexpr int kShadingKind = 3;
constexpr int kConstShading = 0;
constexpr int kVarShading = 1;

// Items are matched by name and not by pointer, so another object with the same name counts as the
// same item. A missing item matches nothing.
bool SameName(const CDatabaseItem* item, const CDatabaseItem& oldItem) {
    return item != nullptr && item->GetName() == oldItem.GetName();
}

} // namespace

// With an old item the window's item of the kind must have its name; without one the typed
// values must equal the old values exactly. The shading rows apply whatever kind of shading the
// window uses.
CWindow::GlobalChange CWindow::FindChange(int kind, int selector, const CDatabaseItem* oldItem,
                                          float oldValue, float oldValue2) const {
    const CWindowGlazing& g = inputs.glazing;
    const CWindowShading& s = inputs.shading;
    // The total U-value has no item behind it, so oldItem is ignored here, and the value answers
    // only while the window is set to use it.
    if (kind == kUValueKind && selector == kTotalUValue) {
        return g.totalUValueGiven != 0 && g.uValue == oldValue ? GlobalChange::TotalUValue
                                                               : GlobalChange::None;
    }
    if (kind == kUValueKind && selector == kWindowType) {
        if (oldItem != nullptr) {
            return SameName(g.windowType, *oldItem) ? GlobalChange::WindowType : GlobalChange::None;
        }
        // A typed value counts only while it is marked as the user's own: with an old value of
        // 0.8, a pane of 0.8 answers when ownWindowType is 1 and not when it is 0.
        return g.ownWindowType != 0 && g.uValuePane == oldValue ? GlobalChange::PaneUValue
                                                                : GlobalChange::None;
    }
    if (kind == kShadingKind && selector == kConstShading) {
        if (oldItem != nullptr) {
            return SameName(s.constShading, *oldItem) ? GlobalChange::ConstShading : GlobalChange::None;
        }
        return s.ownConstShading != 0 && s.constFactor == oldValue ? GlobalChange::ConstFactor
                                                                   : GlobalChange::None;
    }
    if (kind == kShadingKind && selector == kVarShading) {
        if (oldItem != nullptr) {
            return SameName(s.varShading, *oldItem) ? GlobalChange::VarShading : GlobalChange::None;
        }
        // The pair travels as inactive first and active second, and both must match: old values
        // 0.5 and 0.1 do not find a window with 0.5 and 0.2.
        const bool same = s.inactiveFactor == oldValue && s.activeFactor == oldValue2;
        return s.ownVarShading != 0 && same ? GlobalChange::VarFactors : GlobalChange::None;
    }
    return GlobalChange::None;
}

// Uses the same search as ReplaceValue. The new item and values are not looked at: a match counts
// 1 here even if ReplaceValue then refuses the new item and returns 0.
int CWindow::CountValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem*, float oldValue, float,
                        float oldValue2, float) {
    return FindChange(kind, selector, oldItem, oldValue, oldValue2) != GlobalChange::None ? 1 : 0;
}

// A new item of another kind replaces nothing. An item's values replace the typed ones unless
// those are the user's own.
int CWindow::ReplaceValue(int kind, int selector, CDatabaseItem* oldItem, CDatabaseItem* newItem,
                          float oldValue, float newValue, float oldValue2, float newValue2) {
    CWindowGlazing& g = inputs.glazing;
    CWindowShading& s = inputs.shading;
    switch (FindChange(kind, selector, oldItem, oldValue, oldValue2)) {
    case GlobalChange::None:
        return 0;
    case GlobalChange::TotalUValue:
        g.uValue = newValue;
        return 1;
    case GlobalChange::PaneUValue:
        g.uValuePane = newValue;
        return 1;
    case GlobalChange::ConstFactor:
        s.constFactor = newValue;
        return 1;
    case GlobalChange::VarFactors:
        s.inactiveFactor = newValue;
        s.activeFactor = newValue2;
        return 1;
    // The cast gives null for a missing item or one of another class, and the helper then returns
    // 0 with the window unchanged.
    case GlobalChange::WindowType:
        return ReplaceWindowType(dynamic_cast<CWindowType*>(newItem));
    case GlobalChange::ConstShading:
        return ReplaceConstShading(dynamic_cast<CConstShading*>(newItem));
    case GlobalChange::VarShading:
        return ReplaceVarShading(dynamic_cast<CVarShading*>(newItem));
    }
    return 0;
}

int CWindow::ReplaceWindowType(CWindowType* item) {
    if (item == nullptr) {
        return 0;
    }
    UseWindowType(item);
    // The link has changed either way and the call counts as a replacement; only the pane's
    // U-value depends on the flag.
    if (inputs.glazing.ownWindowType == 0) {
        inputs.glazing.uValuePane = item->GetUValue();
    }
    return 1;
}

int CWindow::ReplaceConstShading(CConstShading* item) {
    if (item == nullptr) {
        return 0;
    }
    UseConstShading(item);
    if (inputs.shading.ownConstShading == 0) {
        inputs.shading.constFactor = item->GetSolarFactor(0);
    }
    return 1;
}

int CWindow::ReplaceVarShading(CVarShading* item) {
    if (item == nullptr) {
        return 0;
    }
    UseVarShading(item);
    // Both factors come from the same item, so they are set together or left together.
    if (inputs.shading.ownVarShading == 0) {
        inputs.shading.activeFactor = item->GetSolarFactorActive(0);
        inputs.shading.inactiveFactor = item->GetSolarFactorInactive(0);
    }
    return 1;
}

// The item links change without the user lists: the window stays a user of its own items.
void CWindow::ApplyMeasure(CInputPage& copy) {
    CInputPage::ApplyMeasure(copy);
    const auto* source = dynamic_cast<const CWindow*>(&copy);
    if (source == nullptr) {
        return;
    }
    // The window's own inputs must be kept before the next line overwrites them, since UndoMeasure
    // can bring back only what was kept.
    measure.Keep(inputs);
    inputs = source->inputs;
}

void CWindow::UndoMeasure() {
    CInputPage::UndoMeasure();
    // When Restore has nothing to give, the present inputs stand.
    if (const std::optional<CWindowInputs> own = measure.Restore()) {
        inputs = *own;
    }
}
