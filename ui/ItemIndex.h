// ui/ItemIndex.h: how a remembered item index (a selection, a mark) follows inserts and deletes.
#pragma once

// After an item was inserted at `inserted`: the item at `index` and those after it move up.
// -1 (no item) stays -1.
constexpr int IndexAfterInsert(int index, int inserted) {
    return index >= inserted ? index + 1 : index;
}

// After the item at `deleted` went: -1 when it was that item, one lower when it came after it.
constexpr int IndexAfterDelete(int index, int deleted) {
    if (index == deleted) {
        return -1;
    }
    return index > deleted ? index - 1 : index;
}
