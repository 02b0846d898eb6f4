// model/UndoSlot.cpp: holding, taking back and discarding the element kept for undo.
#include "model/UndoSlot.h"

#include "model/InputPage.h"

#include <utility>

void CUndoSlot::Hold(CInputPage& element) {
    if (&element != held) {
        Discard();
    }
    held = &element;
}

CInputPage* CUndoSlot::Take() {
    return std::exchange(held, nullptr);
}

// The slot is empty before the element goes, so its destruction finds nothing to forget.
void CUndoSlot::Discard() {
    CInputPage* element = std::exchange(held, nullptr);
    if (element != nullptr && element->GetParent() != nullptr) {
        element->GetParent()->RemoveChild(element);
    }
}

void CUndoSlot::ElementDestroyed(const CInputPage& element) {
    if (&element == held) {
        held = nullptr;
    }
}
