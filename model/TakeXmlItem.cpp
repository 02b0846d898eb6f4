// model/TakeXmlItem.cpp: how project XML names a choice, and what its readers note of an item name
// the list lacks.
#include "model/TakeXmlItem.h"

bool IsOwnValueXml(std::string_view text) {
    return text == kOwnValueXml;
}

std::string OwnValueXmlOr(int own, std::string_view name) {
    return std::string(own != 0 ? kOwnValueXml : name);
}

void NoteItemNotFound(CAppContext* context, int listIndex, std::string_view nameRead,
                      const CDatabaseItem* kept, CItemNotes& notes) {
    const DatabaseItemList* list = ItemListOf(context, listIndex);
    if (nameRead.empty() || IsOwnValueXml(nameRead) || list == nullptr || list->empty()) {
        return;
    }
    notes.Add(nameRead, listIndex, kept);
}
