// xml/XmlEscape.cpp: escaping and unescaping of the five characters and numeric references.
#include "xml/XmlEscape.h"

#include "platform/Text.h"

#include <algorithm>
#include <array>

namespace {

struct NamedReference {
    std::string_view reference;
    char character;
};

constexpr std::array<NamedReference, 5> kNamedReferences{{
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''},
}};

constexpr char32_t kMaxCodePoint = 0x10FFFF;

int DigitValue(char c, int base) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (base == 16 && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (base == 16 && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Appends the character of the numeric reference at the start of `text` ("&#..." ) and returns
// the bytes it takes, or 0 when it is no valid reference. Digits past the largest code point
// only mark the value as out of range, so no count of digits can overflow.
std::size_t AppendNumericReference(std::string_view text, std::string& out) {
    std::size_t pos = 2;
    int base = 10;
    if (pos < text.size() && (text[pos] == 'x' || text[pos] == 'X')) {
        base = 16;
        ++pos;
    }
    const std::size_t firstDigit = pos;
    char32_t value = 0;
    for (; pos < text.size() && DigitValue(text[pos], base) >= 0; ++pos) {
        if (value <= kMaxCodePoint) {
            value = value * static_cast<char32_t>(base) + static_cast<char32_t>(DigitValue(text[pos], base));
        }
    }
    if (pos == firstDigit || pos >= text.size() || text[pos] != ';') {
        return 0;
    }
    if (value > kMaxCodePoint || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    if (value != 0) {
        AppendUtf8(out, value);
    }
    return pos + 1;
}

// Appends what the ampersand at the start of `text` stands for and returns the bytes taken.
std::size_t AppendReference(std::string_view text, std::string& out) {
    if (text.starts_with("&#")) {
        if (const std::size_t taken = AppendNumericReference(text, out)) {
            return taken;
        }
    }
    for (const NamedReference& named : kNamedReferences) {
        if (text.starts_with(named.reference)) {
            out += named.character;
            return named.reference.size();
        }
    }
    out += '&';
    return 1;
}

} // namespace

std::string EscapeXmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto named = std::find_if(kNamedReferences.begin(), kNamedReferences.end(),
                                        [c](const NamedReference& n) { return n.character == c; });
        if (named == kNamedReferences.end()) {
            out += c;
        } else {
            out += named->reference;
        }
    }
    return out;
}

std::string EscapeXmlAttributeValue(std::string_view text) {
    const std::string escaped = EscapeXmlText(text);
    std::string out;
    out.reserve(escaped.size());
    for (const char c : escaped) {
        if (c == '\t' || c == '\n' || c == '\r') {
            out += "&#" + std::to_string(static_cast<int>(c)) + ';';
        } else {
            out += c;
        }
    }
    return out;
}

std::string UnescapeXmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t amp = text.find('&'); amp != std::string_view::npos; amp = text.find('&', pos)) {
        out.append(text.substr(pos, amp - pos));
        pos = amp + AppendReference(text.substr(amp), out);
    }
    out.append(text.substr(pos));
    return out;
}

bool UnescapedEquals(std::string_view stored, std::string_view text) {
    return stored.find('&') == std::string_view::npos ? stored == text : UnescapeXmlText(stored) == text;
}
