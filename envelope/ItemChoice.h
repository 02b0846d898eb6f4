// envelope/ItemChoice.h: a value an element takes from a component-database item unless the user
// typed their own, as the element's reports, XML and text show and read the choice.
#pragma once

#include "model/ElementItems.h"
#include "model/TakeXmlItem.h"
#include "model/XmlFields.h"

#include <string>
#include <string_view>

class CAppContext;
class CArchive;
class CDatabaseItem;
class CInputPage;
class XmlElem;

// The item's name; empty without item.
std::string ItemName(const CDatabaseItem* item);
// "Egendefinert" for the user's own value, else the item's name.
std::string ChoiceLabel(int own, const CDatabaseItem* item);
// "egendefinert" for the user's own value, else the item's name, as XML writes the choice.
std::string ChoiceXmlText(int own, const CDatabaseItem* item);

// An item record the older programs embedded: a name, dropped, and two values, which become
// `first` and `second` unless the typed values were the user's own; they are in force after it.
void TakeLegacyRecord(CArchive& ar, int& own, float& first, float& second);

// Attribute `name`: an item of list `listIndex` by that name takes the place of `link` (the user
// leaves the old item's list and joins the new one's); an unknown name keeps the item, noted in
// `notes`, the notes of `user` (TakeXmlItem). The own-value flag follows the text alone.
template <class Item>
void ReadXmlChoice(const XmlElem& element, std::string_view name, CAppContext* context, int listIndex,
                   CInputPage& user, Item*& link, int& own, CItemNotes& notes) {
    const std::string text = ReadXmlString(element, name);
    Relink(user, link, TakeXmlItem(context, listIndex, text, link, notes));
    own = IsOwnValueXml(text) ? 1 : 0;
}
