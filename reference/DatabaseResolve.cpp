// reference/DatabaseResolve.cpp: matching the items a project carries with the installed database.
#include "reference/Database.h"

#include "model/FindItemByName.h"
#include "platform/Archive.h"
#include "reference/DatabaseItemQuestions.h"

#include <stdexcept>

CDatabaseItem* CDatabase::ResolveDatabaseItem(CArchive& ar, int listIndex,
                                              std::unique_ptr<CDatabaseItem> temporary,
                                              std::string_view elementName) {
    RequireListOf(listIndex, *temporary);
    temporary->Serialize(ar);
    return ResolveReadItem(listIndex, std::move(temporary), elementName);
}

void CDatabase::RequireListOf(int listIndex, const CDatabaseItem& projectItem) {
    if (listIndex < 0 || listIndex >= kDatabaseListCount) {
        throw CArchiveException(CArchiveException::Cause::Malformed, "database item of no database list");
    }
    if (projectItem.GetRuntimeClass() != &GetListClass(listIndex)) {
        throw std::invalid_argument("database item of another class than its list's");
    }
}

CDatabaseItem* CDatabase::ResolveReadItem(int listIndex, std::unique_ptr<CDatabaseItem> temporary,
                                          std::string_view elementName) {
    RequireListOf(listIndex, *temporary);
    const std::string nameRead = temporary->GetName();
    if (nameRead == kPlaceholderItemName) {
        return nullptr;
    }
    // Decisions come first: an item renamed or replaced is still asked for by its old name.
    if (CDatabaseItem* decided = FindDecision(listIndex, nameRead)) {
        return decided;
    }
    DatabaseItemList& list = lists[static_cast<std::size_t>(listIndex)];
    CDatabaseItem* found = FindItemByName(nameRead, list);
    if (found && !found->IsDifferent(*temporary)) {
        return found;
    }
    CDatabaseItem* result = !MaySaveFile() ? UseStoredItem(list, found, *temporary, listIndex)
                            : found        ? SettleConflict(list, *found, *temporary, listIndex)
                                           : SettleMissing(list, *temporary, listIndex, elementName);
    changedItems.push_back(CChangedItemRef{listIndex, nameRead, result});
    return result;
}

void CDatabase::WritePlaceholderItem(CArchive& ar, std::unique_ptr<CDatabaseItem> temporary) {
    temporary->SetName(std::string(kPlaceholderItemName));
    temporary->Serialize(ar);
}

void CDatabase::ResetChangedItems() {
    changedItems.clear();
    modifiedDuringLoad = 0;
}

CDatabaseItem* CDatabase::FindDecision(int listIndex, const std::string& name) const {
    for (const CChangedItemRef& record : changedItems) {
        if (record.listIndex == listIndex && record.name == name) {
            return record.item;
        }
    }
    return nullptr;
}

// A project item joins the list only when it belongs there: one of another list's type (a wall's
// layer read for a floor's side) would make the database file one that its reader refuses.
CDatabaseItem* CDatabase::SettleConflict(DatabaseItemList& list, CDatabaseItem& found,
                                         CDatabaseItem& projectItem, int listIndex) {
    const bool newName = itemQuestions && itemQuestions->AskForNewName(projectItem, found,
                                                                       GetListCaption(listIndex), listIndex);
    return newName && BelongsToList(projectItem, listIndex) ? &AddToList(list, projectItem) : &found;
}

CDatabaseItem* CDatabase::SettleMissing(DatabaseItemList& list, const CDatabaseItem& projectItem,
                                        int listIndex, std::string_view elementName) {
    CDatabaseItem* chosen =
        itemQuestions
            ? itemQuestions->AskForReplacement(projectItem, GetListCaption(listIndex), listIndex, elementName)
            : nullptr;
    if (chosen != nullptr) {
        return chosen;
    }
    return BelongsToList(projectItem, listIndex) ? &AddToList(list, projectItem) : list.front().get();
}

CDatabaseItem& CDatabase::AddToList(DatabaseItemList& list, const CDatabaseItem& projectItem) {
    list.push_back(projectItem.Clone());
    modifiedDuringLoad = 1;
    return *list.back();
}

// The lists are not the user's database but stand-ins for it, never written: a question whose
// answer would add to it has no meaning. The project keeps its own items: one the list lacks joins
// it for this run only; one that differs from the list's item of its name gives that item its
// values, unless elements use that item (read before in this project under the same name). The
// item itself stays, so that whatever lists it (a page's choices) still holds a live item.
CDatabaseItem* CDatabase::UseStoredItem(DatabaseItemList& list, CDatabaseItem* found,
                                        CDatabaseItem& projectItem, int listIndex) {
    if (!BelongsToList(projectItem, listIndex)) {
        return found != nullptr ? found : list.front().get();
    }
    if (found == nullptr) {
        list.push_back(projectItem.Clone());
        return list.back().get();
    }
    if (found->GetUserCount() == 0) {
        CArchive stored;
        projectItem.Serialize(stored);
        const CClassRegistry noClasses;
        CArchive values(stored.GetBytes(), noClasses);
        found->Serialize(values);
    }
    return found;
}
