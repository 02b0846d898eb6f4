// xml/XmlTextItem.h: a piece of element content text, kept in escaped form.
#pragma once

#include "xml/XmlItem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class XmlTextItem : public XmlItem {
public:
    // Raw text is kept unchanged (it is already escaped); other text is escaped first; binary
    // data as SetText takes them.
    explicit XmlTextItem(XmlElem* parent = nullptr, int position = 0, std::string_view text = {}, bool raw = false,
                         std::size_t binaryLength = 0);

    // With a binary length above 0 the first that many bytes of `value` (at most all of it) are
    // data, stored as Base64 with its line breaks; otherwise `value` is the new text.
    void SetText(std::string_view value, bool raw = false, std::size_t binaryLength = 0);
    // The stored (escaped) text when raw, else the text with its references replaced.
    std::string GetText(bool raw = false) const;
    // Takes the other item's element, position and text as stored.
    void Assign(const XmlTextItem& other) { AssignItem(other); }
    // The stored text Base64-decoded; nothing when the item has no text.
    std::optional<std::vector<std::uint8_t>> GetBinary() const;
    // A copy whose text is unescaped and escaped again.
    std::unique_ptr<XmlTextItem> Clone() const;
};
