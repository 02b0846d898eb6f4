// model/MeasureSwap.h: the element's own inputs, kept while a measure's are in force for a run.
#pragma once

#include <memory>
#include <optional>
#include <utility>

// Keeps an element's own `Values` when the first measure puts its values in their place and gives
// them back at the undo. A second measure before the undo keeps the values kept, so that the
// undo restores the element's own and not the first measure's. The copy lives on the heap only
// while a measure is in force: a large project's elements carry a pointer, not a second set of
// values.
template <class Values> class CMeasureSwap {
public:
    void Keep(const Values& own) {
        if (!kept) {
            kept = std::make_unique<Values>(own);
        }
    }
    // The element's own values, once; nothing when no measure is in force.
    std::optional<Values> Restore() {
        const std::unique_ptr<Values> own = std::move(kept);
        return own ? std::optional<Values>(std::move(*own)) : std::nullopt;
    }
    // The element's own values while a measure is in force; null otherwise.
    const Values* GetKept() const { return kept.get(); }
    Values* GetKept() { return kept.get(); }

private:
    std::unique_ptr<Values> kept;
};
