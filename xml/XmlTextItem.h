// xml/XmlTextItem.h: a piece of element content text, kept in escaped form.
#pragma once

#include "xml/XmlItem.h"

#include <memory>

class XmlTextItem : public XmlItem {
public:
    // Raw text is kept unchanged (it is already escaped); other text is escaped first.
    explicit XmlTextItem(XmlElem* parent = nullptr, int position = 0, std::string_view text = {}, bool raw = false);

    void SetText(std::string_view value, bool raw = false);
    // The stored (escaped) text when raw, else the text with its references replaced.
    std::string GetText(bool raw = false) const;
    // Takes the other item's element, position and text as stored.
    void Assign(const XmlTextItem& other) { AssignItem(other); }
    // A copy whose text is unescaped and escaped again.
    std::unique_ptr<XmlTextItem> Clone() const;
};
