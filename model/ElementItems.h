// model/ElementItems.h: how an element holds component-database items: finding them in their lists,
// pointing to one as its user, and storing it by value in the project document.
#pragma once

#include "model/FindItemByName.h"
#include "model/InputPage.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "reference/Database.h"
#include "reference/DatabaseLists.h"

#include <memory>
#include <string_view>

// The item of `list` named exactly `name`, when it is an Item; null without list or item.
template <class Item> Item* FindItemIn(const DatabaseItemList* list, std::string_view name) {
    return list != nullptr ? dynamic_cast<Item*>(FindItemByName(name, *list)) : nullptr;
}

// The first item of `list`, when it is an Item: the default of a new element.
template <class Item> Item* FirstItemIn(const DatabaseItemList* list) {
    return list != nullptr && !list->empty() ? dynamic_cast<Item*>(list->front().get()) : nullptr;
}

// List `listIndex` of the context's database lists; null without context or list.
inline const DatabaseItemList* DatabaseListOf(CAppContext* context, int listIndex) {
    return context != nullptr ? context->State<CDatabaseLists>().GetList(listIndex) : nullptr;
}

// Points `link` to `item`: `user` leaves the user list of the item it had and joins that of the
// new one; the same item changes nothing.
template <class Item> void RelinkItem(CInputPage& user, Item*& link, Item* item) {
    if (link == item) {
        return;
    }
    RemoveFrom(link, user);
    link = item;
    if (link != nullptr) {
        link->AddUser(&user);
    }
}

// `user` leaves the user list of `item`, when there is one.
inline void RemoveFrom(CDatabaseItem* item, CInputPage& user) {
    if (item != nullptr) {
        item->RemoveUser(&user);
    }
}

// The item stored by value, or a default item of its class under the placeholder name.
template <class Item> void StoreDatabaseItem(CArchive& ar, Item* item) {
    if (item != nullptr) {
        item->Serialize(ar);
        return;
    }
    CDatabase::WritePlaceholderItem(ar, std::make_unique<Item>());
}

// The installed item of list `listIndex` that a stored item stands for; null for the
// placeholder. Without a database the record is read and there is no item.
template <class Item> Item* LoadDatabaseItem(CArchive& ar, int listIndex) {
    auto temporary = std::make_unique<Item>();
    CAppContext* context = ar.GetContext();
    CDatabase* database = context != nullptr ? context->State<CDatabaseLists>().GetDatabase() : nullptr;
    if (database == nullptr) {
        temporary->Serialize(ar);
        return nullptr;
    }
    return dynamic_cast<Item*>(database->ResolveDatabaseItem(ar, listIndex, std::move(temporary)));
}

// The same in the one list that holds items of the class.
template <class Item> Item* LoadDatabaseItem(CArchive& ar) {
    return LoadDatabaseItem<Item>(ar, Item().GetListIndex());
}
