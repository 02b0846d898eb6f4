// app/TreePlaces.h: where an element stands in the tree, as the editing commands ask it.
#pragma once

#include "model/ElementType.h"
#include "model/InputPage.h"

#include <algorithm>
#include <initializer_list>

// `element` or the nearest element above it whose type is one of `types`; null when none is.
inline CInputPage* NearestOfType(CInputPage* element, std::initializer_list<int> types) {
    for (CInputPage* at = element; at != nullptr; at = at->GetParent()) {
        if (std::find(types.begin(), types.end(), at->GetType()) != types.end()) {
            return at;
        }
    }
    return nullptr;
}

// True for an element a measure holds: a measure lies above it, as above every measure copy.
inline bool BelongsToMeasure(const CInputPage& element) {
    for (const CInputPage* above = element.GetParent(); above != nullptr; above = above->GetParent()) {
        if (above->GetType() == ElementType::Measure) {
            return true;
        }
    }
    return false;
}

// True while `element` is part of the tree below `root`: neither it nor an element above it was
// deleted, and `root` lies at its top.
inline bool IsInTree(const CInputPage& element, const CInputPage& root) {
    for (const CInputPage* at = &element; at != nullptr; at = at->GetParent()) {
        if (at->IsDeleted() != 0) {
            return false;
        }
        if (at == &root) {
            return true;
        }
    }
    return false;
}
