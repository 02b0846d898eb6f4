// model/TakeXmlItem.h: how a project-XML reader takes a database item by the name the file gives.
#pragma once

#include "model/ElementItems.h"
#include "model/ItemNotes.h"

#include <string>
#include <string_view>

class CAppContext;
class CDatabaseItem;

// What XML writes for the user's own value in place of an item's name.
inline constexpr std::string_view kOwnValueXml = "egendefinert";
// Whether an XML choice names the user's own value.
bool IsOwnValueXml(std::string_view text);
// What XML writes for a choice: "egendefinert" for the user's own value, else the item's name.
std::string OwnValueXmlOr(int own, std::string_view name);

// Notes in `notes` that list `listIndex` lacks the item named `nameRead` and the element goes on
// with `kept`. Nothing is noted for an empty name, the user's own value, or a list the database
// lacks or holds no item in.
void NoteItemNotFound(CAppContext* context, int listIndex, std::string_view nameRead,
                      const CDatabaseItem* kept, CItemNotes& notes);

// What a project-XML reader gives a link that holds `kept` for the name `nameRead` of list
// `listIndex`: the list's item of that name; else `kept`, noted by NoteItemNotFound in `notes`,
// the notes of the element that holds the link.
template <class Item>
Item* TakeXmlItem(CAppContext* context, int listIndex, std::string_view nameRead, Item* kept,
                  CItemNotes& notes) {
    if (Item* found = FindInList<Item>(context, listIndex, nameRead)) {
        return found;
    }
    NoteItemNotFound(context, listIndex, nameRead, kept, notes);
    return kept;
}
