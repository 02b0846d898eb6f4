// model/MeasureSwap.h: the element's own inputs, kept while a measure's are in force for a run.
#pragma once

#include <optional>
#include <utility>

// Keeps an element's own `Values` when the first measure puts its values in their place and gives
// them back at the undo. A second measure before the undo keeps the values kept, so that the
// undo restores the element's own and not the first measure's.
template <class Values> class CMeasureSwap {
public:
    void Keep(const Values& own) {
        if (!kept) {
            kept = own;
        }
    }
    // The element's own values, once; nothing when no measure is in force.
    std::optional<Values> Restore() { return std::exchange(kept, std::nullopt); }
    // The element's own values while a measure is in force; null otherwise.
    const Values* GetKept() const { return kept ? &*kept : nullptr; }

private:
    std::optional<Values> kept;
};
