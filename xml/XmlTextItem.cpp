// xml/XmlTextItem.cpp: escaped storage of element content text.
#include "xml/XmlTextItem.h"

#include "xml/XmlEscape.h"

XmlTextItem::XmlTextItem(XmlElem* parent, int position, std::string_view value, bool raw)
    : XmlItem(parent, position, {}) {
    SetText(value, raw);
}

void XmlTextItem::SetText(std::string_view value, bool raw) { text = raw ? std::string(value) : EscapeXmlText(value); }

std::string XmlTextItem::GetText(bool raw) const { return raw ? text : UnescapeXmlText(text); }

std::unique_ptr<XmlTextItem> XmlTextItem::Clone() const {
    return std::make_unique<XmlTextItem>(parent, position, GetText(), false);
}
