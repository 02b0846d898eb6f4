// xml/XmlElem.cpp: construction, names, attributes, content items and children of an element.
#include "xml/XmlElem.h"

#include "xml/XmlEscape.h"
#include "xml/XmlVector.h"

// Builds an element and fills its lists of attributes, children and content items. What is added
// changes hands by unique_ptr and is linked to this element, so callers need not set that link.
// The text variants make an item and pass it to the matching add method, which ends in
// AppendXmlItem. This releaser lets one child array hold owned and borrowed elements side by side.
void XmlChildRelease::operator()(XmlElem* element) const {
    if (!borrowed) {
        delete element;
    }
}

XmlElem::XmlElem(std::string_view startTag, XmlElem* parent, bool literalName, bool transient)
    : parent(parent), transient(transient) {
    // A constructor cannot return the parser's false: a faulty tag still gives an element, with
    // the attributes read before the fault.
    ParseStartTag(startTag, literalName);
}

// Destroying the array alone would leave the temporary files of unloaded children behind;
// DeleteChildren removes them too.
XmlElem::~XmlElem() { DeleteChildren(); }

void XmlElem::SetName(std::string_view text) { name = EscapeXmlText(text); }

std::string XmlElem::GetName(bool raw) const { return raw ? name : UnescapeXmlText(name); }

XmlElem* XmlElem::GetChild(int index) const {
    // With 3 children, indices 0 to 2 reach a slot, while -1 and 3 give null.
    return HasChildIndex(index) ? children[static_cast<std::size_t>(index)].get() : nullptr;
}

XmlElem* XmlElem::AddChild(std::unique_ptr<XmlElem> element) {
    if (!element) {
        return nullptr;
    }
    element->parent = this;
    // The slot type has its own releaser, so the bare pointer is handed over; borrowed defaults to
    // false, which makes the child owned.
    children.emplace_back(element.release());
    return children.back().get();
}

int XmlElem::AddAttribute(std::unique_ptr<XmlAttr> attribute) {
    if (attribute) {
        attribute->SetParent(this);
        attributes.push_back(std::move(attribute));
    }
    // A null attribute adds nothing and gives the unchanged count.
    return GetAttributeCount();
}

int XmlElem::AddBinaryAttribute(std::string_view attributeName, std::span<const std::uint8_t> data) {
    auto attribute = std::make_unique<XmlAttr>(attributeName);
    attribute->SetBinary(data);
    return AddAttribute(std::move(attribute));
}

XmlAttr* XmlElem::FindAttribute(std::string_view attributeName, bool create, std::string_view defaultValue,
                                bool transientFlag) {
    const int index = IndexOfAttributeByName(attributeName);
    if (index >= 0) {
        return attributes[static_cast<std::size_t>(index)].get();
    }
    if (!create) {
        return nullptr;
    }
    AddAttribute(std::make_unique<XmlAttr>(attributeName, defaultValue, false, transientFlag));
    // AddAttribute appends, so the last entry is the new one. The pointer survives later growth of
    // the array, which moves only the unique_ptrs.
    return attributes.back().get();
}

XmlTextItem* XmlElem::GetTextItem(int index) const {
    return index >= 0 && index < GetTextItemCount() ? textItems[static_cast<std::size_t>(index)].get() : nullptr;
}

int XmlElem::AddTextItem(std::unique_ptr<XmlTextItem> item, int position) {
    return AppendXmlItem(textItems, std::move(item), this, position);
}

int XmlElem::AddComment(std::unique_ptr<XmlCommentItem> item, int position) {
    return AppendXmlItem(comments, std::move(item), this, position);
}

int XmlElem::AddCData(std::unique_ptr<XmlCDataItem> item, int position) {
    return AppendXmlItem(cdataItems, std::move(item), this, position);
}

int XmlElem::AddTextItemText(std::string_view text, int position, bool raw, std::size_t binaryLength) {
    return AddTextItem(std::make_unique<XmlTextItem>(this, position, text, raw, binaryLength), position);
}

int XmlElem::AddCommentText(std::string_view text, int position) {
    return AddComment(std::make_unique<XmlCommentItem>(this, position, text), position);
}

int XmlElem::AddCDataText(std::string_view text, int position) {
    return AddCData(std::make_unique<XmlCDataItem>(this, position, text), position);
}

void XmlElem::DeleteContents() {
    attributes.clear();
    DeleteChildren();
    comments.clear();
    textItems.clear();
    cdataItems.clear();
    name.clear();
}
