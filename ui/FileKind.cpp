// ui/FileKind.cpp: the look at a file that tells whether it is of a kind: its start for a mark or an
// XML root element, the whole file for a shape.
#include "ui/FileKind.h"

#include "platform/FileIO.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The start of an XML file as text in which only ASCII counts: UTF-16 in either order taken unit
// by unit, a UTF-8 byte-order mark dropped; every other character is '?'.
std::string AsciiOfXml(std::span<const std::uint8_t> head) {
    std::string text;
    const bool little = head.size() >= 2 && head[0] == 0xFF && head[1] == 0xFE;
    const bool big = head.size() >= 2 && head[0] == 0xFE && head[1] == 0xFF;
    if (little || big) {
        for (std::size_t i = 2; i + 1 < head.size(); i += 2) {
            const unsigned unit = little ? head[i] | (head[i + 1] << 8) : (head[i] << 8) | head[i + 1];
            text += unit < 0x80 ? static_cast<char>(unit) : '?';
        }
        return text;
    }
    const std::size_t from =
        head.size() >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF ? 3 : 0;
    for (std::size_t i = from; i < head.size(); ++i) {
        text += head[i] < 0x80 ? static_cast<char>(head[i]) : '?';
    }
    return text;
}

// Where what opens at `at` with `open` ends past `close`; npos when it does not end in the text
// (also when it does not open there: a subset that never closes).
std::size_t Past(const std::string& text, std::size_t at, std::string_view open, std::string_view close) {
    if (at == std::string::npos) {
        return at;
    }
    const std::size_t end = text.find(close, at + open.size());
    return end == std::string::npos ? end : end + close.size();
}

// The document type declaration's end, past an internal subset in brackets.
std::size_t PastDoctype(const std::string& text, std::size_t at) {
    const std::size_t bracket = text.find('[', at);
    const std::size_t close = text.find('>', at);
    if (bracket != std::string::npos && bracket < close) {
        return Past(text, text.find(']', bracket), "]", ">");
    }
    return close == std::string::npos ? close : close + 1;
}

// The text with its ASCII capitals made small, as the names of XML root elements are compared.
std::string InSmallLetters(std::string_view text) {
    std::string small(text);
    std::transform(small.begin(), small.end(), small.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return small;
}

// The local name of the root element, in small letters, past the declaration, processing
// instructions, comments, a document type and white space; empty when the text holds none.
std::string RootName(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size()) {
        at = text.find_first_not_of(" \t\r\n", at);
        if (at == std::string::npos || text[at] != '<') {
            return {};
        }
        if (text.compare(at, 2, "<?") == 0) {
            at = Past(text, at, "<?", "?>");
        } else if (text.compare(at, 4, "<!--") == 0) {
            at = Past(text, at, "<!--", "-->");
        } else if (text.compare(at, 2, "<!") == 0) {
            at = PastDoctype(text, at);
        } else {
            const std::size_t end = text.find_first_of(" \t\r\n/>", at + 1);
            std::string name = text.substr(at + 1, end == std::string::npos ? end : end - at - 1);
            name.erase(0, name.find(':') == std::string::npos ? 0 : name.find(':') + 1);
            return InSmallLetters(name);
        }
    }
    return {};
}

} // namespace

bool IsOfKind(std::span<const std::uint8_t> bytes, const CFileKind& kind) {
    if (bytes.empty()) {
        return true;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (kind.hasShape != nullptr) {
        return text.size() <= kind.maxBytes && kind.hasShape(text);
    }
    if (!kind.root.empty()) {
        return RootName(AsciiOfXml(bytes)) == InSmallLetters(kind.root);
    }
    return text.size() >= kind.offset && text.substr(kind.offset).starts_with(kind.start);
}

// One byte past a shaped kind's bound tells a file too large to be of it.
std::optional<bool> IsFileOfKind(const std::filesystem::path& file, const CFileKind& kind, int& cause) {
    std::string error;
    const std::size_t bytes = kind.hasShape != nullptr ? kind.maxBytes + 1 : kFileKindHeadBytes;
    const std::optional<std::vector<std::uint8_t>> read = ReadFileStart(file, bytes, error, &cause);
    if (!read) {
        return std::nullopt;
    }
    return IsOfKind(*read, kind);
}
