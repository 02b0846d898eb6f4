// model/InputPageItems.cpp: the element's links to component-database items, each named once by its
// kind.
#include "model/InputPage.h"

#include <algorithm>

void CInputPage::ListItemLinks(CItemLinks&) {}

CItemLinks CInputPage::GetItemLinks() {
    CItemLinks links;
    ListItemLinks(links);
    return links;
}

bool CInputPage::HoldsItem(const CDatabaseItem& item) {
    return std::ranges::any_of(GetItemLinks(), [&item](const CItemLink& link) { return link.GetItem() == &item; });
}

// Every link is offered the item, so that two links that held one item both take its replacement.
CInputPage* CInputPage::RebindDatabaseItem(CDatabaseItem* item) {
    const CDatabaseItem* replaced = item != nullptr ? item->GetReplacedItem() : nullptr;
    if (replaced == nullptr) {
        return nullptr;
    }
    bool rebound = false;
    for (const CItemLink& link : GetItemLinks()) {
        if (link.GetItem() == replaced && link.SetItem(item)) {
            rebound = true;
        }
    }
    return rebound ? this : nullptr;
}

void CInputPage::DropItemLinks() {
    for (const CItemLink& link : GetItemLinks()) {
        if (CDatabaseItem* item = link.GetItem()) {
            item->RemoveUser(this);
            link.SetItem(nullptr);
        }
    }
}
