// xml/XmlItem.h: what every content item of an element has: its element, its text as stored and
// its position among the element's children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class XmlElem;

// Base of comments, CDATA sections and text items. The position is the number of child elements
// that precede the item; it is fixed when the item is added and is not adjusted when children
// are inserted, removed or moved later.
class XmlItem {
public:
    XmlElem* GetParent() const { return parent; }
    void SetParent(XmlElem* element) { parent = element; }
    int GetPosition() const { return position; }
    void SetPosition(int value) { position = value; }
    // The text as it is kept (escaped for text items, unchanged for comments and CDATA).
    const std::string& GetStoredText() const { return text; }

protected:
    XmlItem(XmlElem* parent, int position, std::string text)
        : parent(parent), text(std::move(text)), position(position) {}
    void AssignItem(const XmlItem& other) {
        parent = other.parent;
        text = other.text;
        position = other.position;
    }

    XmlElem* parent; // link: the owning element, null for a comment of the prolog
    std::string text;
    int position;
};

// Appends the item to an array, giving it its element and position; a null item is refused.
// Returns the new count.
template <class Item>
int AppendXmlItem(std::vector<std::unique_ptr<Item>>& items, std::unique_ptr<Item> item, XmlElem* parent,
                  int position) {
    if (item) {
        item->SetParent(parent);
        item->SetPosition(position);
        items.push_back(std::move(item));
    }
    return static_cast<int>(items.size());
}
