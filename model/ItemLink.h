// model/ItemLink.h: one link of an element to a component-database item, as the element lists it.
#pragma once

#include "reference/DatabaseItem.h"

#include <vector>

// Where an element keeps one of its items, and the database list the item comes from. Each kind
// names every link once (CInputPage::ListItemLinks); the element's place on the items' user
// lists, the re-pointing after a database edit and its end go through that list alone.
class CItemLink {
public:
    template <class Item>
    CItemLink(Item*& link, int listIndex)
        : slot(&link), listIndex(listIndex), get(&GetFrom<Item>), set(&SetInto<Item>) {}

    CDatabaseItem* GetItem() const { return get(slot); }
    // The link takes `item` (null included) when it is of the link's class: false otherwise.
    bool SetItem(CDatabaseItem* item) const { return set(slot, item); }
    int GetListIndex() const { return listIndex; }

private:
    template <class Item> static CDatabaseItem* GetFrom(void* slot) { return *static_cast<Item**>(slot); }
    template <class Item> static bool SetInto(void* slot, CDatabaseItem* item) {
        auto* typed = dynamic_cast<Item*>(item);
        if (item != nullptr && typed == nullptr) {
            return false;
        }
        *static_cast<Item**>(slot) = typed;
        return true;
    }

    void* slot; // an Item* of the element
    int listIndex;
    CDatabaseItem* (*get)(void*);
    bool (*set)(void*, CDatabaseItem*);
};

using CItemLinks = std::vector<CItemLink>;
