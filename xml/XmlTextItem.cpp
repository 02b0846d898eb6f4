// xml/XmlTextItem.cpp: escaped storage of element content text, and binary data in it.
#include "xml/XmlTextItem.h"

#include "xml/Base64.h"
#include "xml/XmlEscape.h"

XmlTextItem::XmlTextItem(XmlElem* parent, int position, std::string_view value, bool raw, std::size_t binaryLength)
    : XmlItem(parent, position, {}) {
    // The base starts with empty text because SetText alone decides the stored form.
    SetText(value, raw, binaryLength);
}

void XmlTextItem::SetText(std::string_view value, bool raw, std::size_t binaryLength) {
    if (binaryLength > 0) {
        // Takes precedence over `raw`. Base64 output has no markup characters, so it is stored
        // without escaping.
        text = EncodeBase64(BytesOf(value.substr(0, binaryLength)));
        return;
    }
    text = raw ? std::string(value) : EscapeXmlText(value);
}

std::optional<std::vector<std::uint8_t>> XmlTextItem::GetBinary() const {
    if (text.empty()) {
        return std::nullopt;
    }
    return DecodeBase64(text);
}

std::string XmlTextItem::GetText(bool raw) const { return raw ? text : UnescapeXmlText(text); }

std::unique_ptr<XmlTextItem> XmlTextItem::Clone() const {
    // Passing the unescaped text with raw false avoids escaping twice: a stored "&amp;amp;" goes
    // through "&amp;" and back, not to "&amp;amp;amp;".
    return std::make_unique<XmlTextItem>(parent, position, GetText(), false);
}
