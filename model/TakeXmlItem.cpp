// model/TakeXmlItem.cpp: what a project-XML reader notes of an item name its list lacks.
#include "model/TakeXmlItem.h"

bool IsOwnValueXml(std::string_view text) {
    return text == kOwnValueXml;
}

void NoteItemNotFound(CAppContext* context, int listIndex, std::string_view nameRead,
                      const CDatabaseItem* kept, CItemNotes& notes) {
    const DatabaseItemList* list = ItemListOf(context, listIndex);
    if (nameRead.empty() || IsOwnValueXml(nameRead) || list == nullptr || list->empty()) {
        return;
    }
    notes.Add(nameRead, listIndex, kept);
}
