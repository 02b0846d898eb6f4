// xml/XmlVector.h: index helpers shared by the arrays of elements and prologs (int indices, -1
// for "not found", an index past the end changes nothing).
#pragma once

#include <vector>

template <class T>
int CountOf(const std::vector<T>& items) {
    return static_cast<int>(items.size());
}

// Removes the entry at the index; returns the new count.
template <class T>
int EraseAt(std::vector<T>& items, int index) {
    if (index >= 0 && index < CountOf(items)) {
        items.erase(items.begin() + index);
    }
    return CountOf(items);
}

// Index of the entry that holds the pointer, or -1.
template <class T, class P>
int IndexOfPointer(const std::vector<T>& items, const P* pointer) {
    for (int i = 0; i < CountOf(items); ++i) {
        if (items[static_cast<std::size_t>(i)].get() == pointer) {
            return i;
        }
    }
    return -1;
}
