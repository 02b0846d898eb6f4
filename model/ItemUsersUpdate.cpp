// model/ItemUsersUpdate.cpp: an element's place on the user lists of items, brought in line with its
// links after they changed.
#include "model/ItemUsersUpdate.h"

#include "model/InputPage.h"

#include <algorithm>

namespace {

std::vector<CDatabaseItem*> HeldItems(CInputPage& element) {
    std::vector<CDatabaseItem*> items;
    for (const CItemLink& link : element.GetItemLinks()) {
        if (CDatabaseItem* item = link.GetItem()) {
            items.push_back(item);
        }
    }
    return items;
}

} // namespace

CItemUsersUpdate::CItemUsersUpdate(CInputPage& user) : user(user), before(HeldItems(user)) {}

CItemUsersUpdate::~CItemUsersUpdate() {
    for (CDatabaseItem* item : before) {
        if (!user.HoldsItem(*item)) {
            item->RemoveUser(&user);
        }
    }
    for (CDatabaseItem* item : HeldItems(user)) {
        if (std::ranges::find(before, item) == before.end()) {
            item->AddUser(&user);
        }
    }
}
