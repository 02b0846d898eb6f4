// xml/XmlVerbatimItem.h: comments and CDATA sections, whose text is kept exactly as given.
#pragma once

#include "xml/XmlItem.h"

#include <memory>

// One class for both kinds, told apart by the tag type so that an element's comments and CDATA
// items cannot be mixed up.
template <class Kind>
class XmlVerbatimItem : public XmlItem {
public:
    explicit XmlVerbatimItem(XmlElem* parent = nullptr, int position = 0, std::string_view text = {})
        : XmlItem(parent, position, std::string(text)) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { text = value; }
    // Takes the other item's element, position and text.
    void Assign(const XmlVerbatimItem& other) { AssignItem(other); }
    std::unique_ptr<XmlVerbatimItem> Clone() const {
        return std::make_unique<XmlVerbatimItem>(parent, position, text);
    }
};

struct XmlCommentKind;
struct XmlCDataKind;
using XmlCommentItem = XmlVerbatimItem<XmlCommentKind>;
using XmlCDataItem = XmlVerbatimItem<XmlCDataKind>;
