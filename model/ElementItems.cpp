// model/ElementItems.cpp: what readers give an element for a stored item that its list lacks.
#include "model/ElementItems.h"

#include "model/ElementType.h"
#include "model/ItemNotes.h"
#include "model/LoadingHolder.h"

#include <algorithm>

namespace {

// The element a question about its item names: the two sides of a zone connection share one name,
// so a side read into a zone is named with it.
std::string QuestionName(const CArchive& ar, const CInputPage& user) {
    const CInputPage* holder =
        ar.GetContext() != nullptr ? ar.GetContext()->State<CLoadingHolder>().element : nullptr;
    if (user.GetType() != ElementType::ZoneConnection || holder == nullptr ||
        holder->GetType() != ElementType::Zone) {
        return user.GetNameText();
    }
    return user.GetNameText() + " (" + holder->GetNameText() + ")";
}

} // namespace

bool IsInList(CAppContext* context, int listIndex, const CDatabaseItem* item) {
    const DatabaseItemList* list = ItemListOf(context, listIndex);
    return list != nullptr && item != nullptr &&
           std::ranges::any_of(*list, [item](const auto& entry) { return entry.get() == item; });
}

CDatabaseItem* TakeListItem(CAppContext* context, int listIndex, std::string_view name,
                            std::string& comment) {
    const DatabaseItemList* list = ItemListOf(context, listIndex);
    if (list == nullptr || list->empty()) {
        return nullptr;
    }
    if (CDatabaseItem* found = FindItemByName(name, *list)) {
        return found;
    }
    CDatabaseItem& first = *list->front();
    CItemNotes notes(NotedFile::ProjectDocument);
    notes.Add(name, listIndex, &first);
    notes.AppendTo(comment);
    return &first;
}

// A placeholder is stored as a default item of the class, whose type may belong to another list:
// it goes to the database, which knows it for what it is.
CDatabaseItem* ResolveStoredItem(CDatabase& database, CArchive& ar, CInputPage& user, int listIndex,
                                 std::unique_ptr<CDatabaseItem> temporary) {
    temporary->Serialize(ar);
    const bool ofAnotherList = temporary->GetName() != kPlaceholderItemName &&
                               ItemListOf(ar.GetContext(), listIndex) != nullptr &&
                               temporary->GetListIndex() != listIndex;
    if (ofAnotherList) {
        std::string comment = user.GetComment();
        CDatabaseItem* taken = TakeListItem(ar.GetContext(), listIndex, temporary->GetName(), comment);
        user.SetComment(std::move(comment));
        return taken;
    }
    return database.ResolveReadItem(listIndex, std::move(temporary), QuestionName(ar, user));
}
