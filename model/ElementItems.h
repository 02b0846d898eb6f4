// model/ElementItems.h: how an element links to component-database items: finding them, its place
// on their user lists, and the form an item takes in the element's archive.
#pragma once

#include "model/FindItemByName.h"
#include "model/InputPage.h"
#include "model/ItemUsersUpdate.h"
#include "platform/AppContext.h"
#include "platform/Archive.h"
#include "reference/Database.h"
#include "reference/DatabaseLists.h"

#include <memory>
#include <string_view>
#include <utility>

// List `listIndex` of the context's database; null without a context or without the list.
inline const DatabaseItemList* ItemListOf(CAppContext* context, int listIndex) {
    return context != nullptr ? context->State<CDatabaseLists>().GetList(listIndex) : nullptr;
}

// The item of the list named exactly `name`; null without one, or when it is not an Item.
template <class Item> Item* FindInList(CAppContext* context, int listIndex, std::string_view name) {
    const DatabaseItemList* list = ItemListOf(context, listIndex);
    return list != nullptr ? dynamic_cast<Item*>(FindItemByName(name, *list)) : nullptr;
}

// The first item of the list; null for an empty or absent list.
template <class Item> Item* FirstInList(CAppContext* context, int listIndex) {
    const DatabaseItemList* list = ItemListOf(context, listIndex);
    return list != nullptr && !list->empty() ? dynamic_cast<Item*>(list->front().get()) : nullptr;
}

// Whether `item` is one of the list's items.
bool IsInList(CAppContext* context, int listIndex, const CDatabaseItem* item);

// What a reader of a stored project takes for the item named `name` of list `listIndex`, where
// the file may name an item of another list (earlier versions wrote a wall's heat-storing layer
// on the floor side of a connection): the list's item of that name; else the list's first item,
// as a page takes it when its element's type changes, and `comment` (the comment of the element
// that takes it) gets an import note naming both. Null without the list or with an empty one.
CDatabaseItem* TakeListItem(CAppContext* context, int listIndex, std::string_view name, std::string& comment);

// How an element holds an item in a link: it is on the item's user list once while any of its
// links holds the item (CItemUsersUpdate), and a database edit re-points each link by the item
// that link held (CInputPage::RebindDatabaseItem).

// `link`, one of the links `user` lists, takes `item`, and `user`'s place on the user lists
// follows.
template <class Item> void Relink(CInputPage& user, Item*& link, Item* item) {
    if (link == item) {
        return;
    }
    const CItemUsersUpdate update(user);
    link = item;
}

// The item stored by value, or a default item of its class under the placeholder name.
template <class Item> void StoreItem(CArchive& ar, Item* item) {
    if (item != nullptr) {
        item->Serialize(ar);
        return;
    }
    CDatabase::WritePlaceholderItem(ar, std::make_unique<Item>());
}

// Reads the item stored with `user` into `temporary` and answers the installed item of list
// `listIndex` it stands for; null for the placeholder. A stored item whose type belongs to another
// list is taken by TakeListItem, without a question: the database has no place for it. A question
// names `user`, a side of a zone connection as "<name> (<its zone>)".
CDatabaseItem* ResolveStoredItem(CDatabase& database, CArchive& ar, CInputPage& user, int listIndex,
                                 std::unique_ptr<CDatabaseItem> temporary);

// The installed item of list `listIndex` that an item stored with `user` stands for, as
// ResolveStoredItem finds it. Without a database the record is read and the element has no item.
template <class Item> Item* ResolveItem(CArchive& ar, CInputPage& user, int listIndex) {
    auto temporary = std::make_unique<Item>();
    CAppContext* context = ar.GetContext();
    CDatabase* database = context != nullptr ? context->State<CDatabaseLists>().GetDatabase() : nullptr;
    if (database == nullptr) {
        temporary->Serialize(ar);
        return nullptr;
    }
    return dynamic_cast<Item*>(ResolveStoredItem(*database, ar, user, listIndex, std::move(temporary)));
}

// The same in the list of a default item of the class (the constructions and layers of type 0
// name the list of their element's type instead).
template <class Item> Item* ResolveItem(CArchive& ar, CInputPage& user) {
    return ResolveItem<Item>(ar, user, Item().GetListIndex());
}
