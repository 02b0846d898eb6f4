// pages/PaneOrConstruction.cpp: the pane or construction of a partition's or zone connection's page.
#include "pages/PaneOrConstruction.h"

#include "pages/ElementPage.h"
#include "reference/Construction.h"
#include "reference/WindowType.h"

// Holds a pane and a construction side by side, and `window` chooses in each call which one is
// meant, so taking one leaves the other as it was.
std::string CPaneOrConstruction::Name(bool window) const {
    return window ? ItemName(pane) : ItemName(construction);
}

void CPaneOrConstruction::Take(CDatabaseItem* selected, bool window) {
    if (window) {
        // Null or an item of another kind clears the choice.
        pane = dynamic_cast<CWindowType*>(selected);
    } else {
        construction = dynamic_cast<CConstruction*>(selected);
    }
}

bool CPaneOrConstruction::GetUValue(bool window, float& value) const {
    if (window ? pane == nullptr : construction == nullptr) {
        return false;
    }
    value = window ? pane->GetUValue() : construction->GetUValue();
    return true;
}

float CPaneOrConstruction::ShownUValue(bool window, int own, float typed) const {
    float value = typed;
    if (own == 0) {
        // With nothing chosen GetUValue leaves `value` alone, so the typed number is shown.
        GetUValue(window, value);
    }
    return value;
}
