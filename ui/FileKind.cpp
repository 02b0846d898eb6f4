// ui/FileKind.cpp: the marks of the kinds of file the programs write, and the look at a file's start
// that finds them.
#include "ui/FileKind.h"

#include "platform/FileIO.h"

#include <algorithm>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// A kind told by the bytes it begins with, `offset` bytes in (the result file's header text
// follows its one-byte length), or by the name of its XML root element.
struct CKindMark {
    FileKind kind;
    std::string_view name;
    std::size_t offset;
    std::string_view start;
    std::string_view root;
};

constexpr CKindMark kMarks[] = {
    {FileKind::Result, "en resultatfil", 1, "<TERVAK Output File v", {}},
    {FileKind::Certificate, "en XML-fil for energimerking", 0, {}, "enheter"},
    {FileKind::ProjectXml, "en prosjektfil i XML", 0, {}, "tervak_project"},
    {FileKind::HourlyText, "en tekstfil med timeverdier", 0, "Tekstfil generert av TERVAK\r\n", {}},
    {FileKind::Pdf, "en PDF-fil", 0, "%PDF-", {}},
    {FileKind::Png, "en PNG-fil", 0, "\x89PNG\r\n\x1A\n", {}},
    {FileKind::Svg, "en SVG-fil", 0, {}, "svg"},
};

const CKindMark& MarkOf(FileKind kind) {
    return *std::find_if(std::begin(kMarks), std::end(kMarks),
                         [kind](const CKindMark& m) { return m.kind == kind; });
}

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
            std::transform(name.begin(), name.end(), name.begin(), [](char c) {
                return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            });
            return name;
        }
    }
    return {};
}

} // namespace

std::string_view FileKindName(FileKind kind) {
    return MarkOf(kind).name;
}

bool IsOfKind(std::span<const std::uint8_t> head, FileKind kind) {
    if (head.empty()) {
        return true;
    }
    const CKindMark& mark = MarkOf(kind);
    if (!mark.root.empty()) {
        return RootName(AsciiOfXml(head)) == mark.root;
    }
    const std::string_view text(reinterpret_cast<const char*>(head.data()), head.size());
    return text.size() >= mark.offset && text.substr(mark.offset).starts_with(mark.start);
}

// What cannot be looked at is left to the save, which cannot reach it either.
bool MayReplaceAsKind(const std::filesystem::path& file, FileKind kind) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return true;
    }
    std::string error;
    const std::optional<std::vector<std::uint8_t>> head = ReadFileStart(file, kFileKindHeadBytes, error);
    return head.has_value() && IsOfKind(*head, kind);
}
