// xml/XmlAttr.cpp: attribute names and values in escaped form.
#include "xml/XmlAttr.h"

#include "xml/XmlEscape.h"

// Holds an attribute's name and value as escaped text: the setters escape on the way in and the
// getters replace references on the way out, unless raw text is asked for. The constructor goes
// through both setters, so even a raw name loses its trailing blanks. A second form of the value,
// with its written line breaks, is valid only until the next SetValue.
XmlAttr::XmlAttr(std::string_view nameText, std::string_view valueText, bool raw, bool transient)
    : transient(transient) {
    SetName(nameText, raw);
    SetValue(valueText, raw);
}

void XmlAttr::SetName(std::string_view text, bool raw) {
    name = raw ? std::string(text) : EscapeXmlText(text);
    const std::size_t last = name.find_last_not_of(' ');
    // "ab  " is cut from position 2; a name of blanks only becomes empty.
    name.erase(last == std::string::npos ? 0 : last + 1);
}

void XmlAttr::SetValue(std::string_view text, bool raw) {
    value = raw ? std::string(text) : EscapeXmlAttributeValue(text);
    // The old line breaks belong to the old value, so SetWrittenLineBreaks has to be called after
    // SetValue.
    withLineBreaks.clear();
}

std::string XmlAttr::GetName(bool raw) const { return raw ? name : UnescapeXmlText(name); }

std::string XmlAttr::GetValue(bool raw) const { return raw ? value : UnescapeXmlText(value); }

std::string XmlAttr::GetValueWithLineBreaks() const {
    return UnescapeXmlText(withLineBreaks.empty() ? value : withLineBreaks);
}

XmlElem* XmlAttr::SetParent(XmlElem* element) {
    XmlElem* previous = parent;
    parent = element;
    return previous;
}

void XmlAttr::Assign(const XmlAttr& other) {
    parent = other.parent;
    transient = other.transient;
    name = other.name;
    value = other.value;
    withLineBreaks = other.withLineBreaks;
}

std::unique_ptr<XmlAttr> XmlAttr::Clone() const {
    auto copy = std::make_unique<XmlAttr>(GetName(), GetValue());
    // Set after construction, because the constructor's SetValue clears it.
    copy->withLineBreaks =
        withLineBreaks.empty() ? std::string() : EscapeXmlAttributeValue(GetValueWithLineBreaks());
    return copy;
}

// The escaped forms are compared, so "A" and a raw "&#65;" differ though they read the same.
// Parent, flag and written line breaks don't count.
int XmlAttr::Compare(const XmlAttr& other) const { return name == other.name && value == other.value ? 0 : 1; }
