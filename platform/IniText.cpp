// platform/IniText.cpp: parsing and writing the settings file format.
#include "platform/IniText.h"

#include "platform/Text.h"

namespace {

// Converts between the text of a settings file and CMemorySettings. Parsing drops the byte-order
// mark, repairs bad UTF-8 and feeds single lines to ParseLine, which carries the current section
// from one line to the next. Formatting escapes whatever trimming or line splitting would
// otherwise destroy, so Escape and Unescape must change together.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // For " a b " first is 1 and the last match is 3, which gives the three characters "a b".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Unescape(std::string_view raw) {
    std::string value;
    value.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        constexpr std::string_view kEscapes = "\\nrts";
        // A backslash at the very end, or before a letter not listed, finds no kind and is copied
        // as it stands.
        const std::size_t kind =
            raw[i] == '\\' && i + 1 < raw.size() ? kEscapes.find(raw[i + 1]) : std::string_view::npos;
        if (kind == std::string_view::npos) {
            value += raw[i];
            continue;
        }
        // The characters here stand in the order of kEscapes: "n" has index 1 in both, and index 1
        // here is the line feed.
        value += "\\\n\r\t "[kind];
        ++i;
    }
    return value;
}

std::string Escape(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 2);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // Only blanks at the ends need the escape, since the parser trims them: " a b " is written
        // as "\sa b\s".
        const bool atEnd = i == 0 || i + 1 == value.size();
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case ' ':
            out += atEnd ? "\\s" : " ";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The name inside a "[name]" line, or nothing when the header is malformed.
std::optional<std::string> SectionName(std::string_view line) {
    // Calling back() needs a non-empty line, which ParseLine ensures. A lone "[" fails this test,
    // so the length below cannot wrap around.
    if (line.back() != ']') {
        return std::nullopt;
    }
    const std::string_view name = Trim(line.substr(1, line.size() - 2));
    if (!IsValidSettingsName(name)) {
        return std::nullopt;
    }
    return std::string(name);
}

void ParseLine(std::string_view line, std::optional<std::string>& section, CMemorySettings& settings) {
    line = Trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '#' ||
        line.find('\0') != std::string_view::npos) {
        return;
    }
    if (line.front() == '[') {
        // A malformed header clears the section, so the keys below it are passed over instead of
        // landing in the section before it.
        section = SectionName(line);
        return;
    }
    // The first "=" divides the line, so "a=b=c" gives key "a" and value "b=c".
    const std::size_t equals = line.find('=');
    if (!section || equals == std::string_view::npos) {
        return;
    }
    const std::string_view key = Trim(line.substr(0, equals));
    if (IsValidSettingsName(key)) {
        // Trimming comes before unescaping; the other way round, blanks restored from "\s" would
        // be lost.
        settings.WriteString(*section, key, Unescape(Trim(line.substr(equals + 1))));
    }
}

} // namespace

CMemorySettings ParseIniText(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    // Declared outside the block because text becomes a view into it and is read until the loop
    // ends.
    std::string repaired;
    if (!IsValidUtf8(text)) {
        repaired = Utf16ToUtf8(Utf8ToUtf16(text));
        text = repaired;
    }
    CMemorySettings settings;
    std::optional<std::string> section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line feed consumes all that is left, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        ParseLine(line, section, settings);
    }
    return settings;
}

std::string FormatIniText(const CMemorySettings& settings) {
    std::string text;
    for (const auto& [section, keys] : settings.GetSections()) {
        // Puts an empty line before each section but the first.
        text += text.empty() ? "[" : "\n[";
        text += section + "]\n";
        for (const auto& [key, value] : keys) {
            text += key + "=" + Escape(value) + "\n";
        }
    }
    return text;
}
