// model/UndoSlot.h: the one element a document keeps for undo: the last one deleted or cut.
#pragma once

class CInputPage;

// One-level undo of a document. The held element has left its parent's children through
// Delete; the parent still owns it among the children waiting for undo, so the slot only points
// to it. Holding another element destroys the one held before: only the last delete or cut can
// be undone. An element that is destroyed while held (its parent went) leaves the slot empty.
class CUndoSlot {
public:
    CUndoSlot() = default;
    CUndoSlot(const CUndoSlot&) = delete;
    CUndoSlot& operator=(const CUndoSlot&) = delete;

    // Destroys the element held before, unless it is `element`, and holds `element`.
    void Hold(CInputPage& element);
    // The held element, no longer held: after Undelete it belongs to the tree again.
    CInputPage* Take();
    CInputPage* Get() const { return held; }
    // Destroys the held element, which is gone for good.
    void Discard();
    // Every element tells its document when it is destroyed: the slot forgets it if held.
    void ElementDestroyed(const CInputPage& element);

private:
    CInputPage* held = nullptr; // link: owned by its parent
};
