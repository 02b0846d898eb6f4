// import/StepText.cpp: decoding the escapes of a STEP string.
#include "import/StepText.h"

#include "platform/Text.h"

#include <optional>

namespace {

std::optional<unsigned> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    return std::nullopt;
}

// The number of the `digits` hexadecimal digits at `at`; nothing when one is missing.
std::optional<char32_t> HexNumber(std::string_view text, std::size_t at, std::size_t digits) {
    if (at + digits > text.size()) {
        return std::nullopt;
    }
    char32_t value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        const std::optional<unsigned> digit = HexDigit(text[i]);
        if (!digit) {
            return std::nullopt;
        }
        value = value * 16 + *digit;
    }
    return value;
}

// A code point a file may name; NUL and the like are none.
void AppendCharacter(std::string& out, char32_t character) {
    if (character != 0) {
        AppendUtf8(out, character);
    }
}

// "\X2\" or "\X4\" at `at` with its groups of `digits` up to "\X0\": the characters appended and
// the position after it; nothing, and nothing appended, when the run is malformed.
std::optional<std::size_t> DecodeRun(std::string_view text, std::size_t at, std::size_t digits, std::string& out) {
    constexpr std::string_view kEnd = "\\X0\\";
    std::u16string units;
    std::string decoded;
    std::size_t pos = at + 4;
    while (text.substr(pos, kEnd.size()) != kEnd) {
        const std::optional<char32_t> value = HexNumber(text, pos, digits);
        if (!value) {
            return std::nullopt;
        }
        if (digits == 8) {
            AppendCharacter(decoded, *value);
        } else if (*value != 0) {
            units.push_back(static_cast<char16_t>(*value));
        }
        pos += digits;
    }
    out += digits == 8 ? decoded : Utf16ToUtf8(units);
    return pos + kEnd.size();
}

// The escape at `at` (a backslash) appended to `out`: the position after it; nothing when no
// escape begins there.
std::optional<std::size_t> DecodeEscape(std::string_view text, std::size_t at, std::string& out) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\\\\")) {
        out += '\\';
        return at + 2;
    }
    if (rest.size() >= 4 && rest.starts_with("\\S\\") && rest[3] >= ' ' && rest[3] <= '~') {
        AppendCharacter(out, static_cast<unsigned char>(rest[3]) + 0x80u);
        return at + 4;
    }
    if (rest.size() >= 4 && rest[1] == 'P' && rest[2] >= 'A' && rest[2] <= 'I' && rest[3] == '\\') {
        return at + 4;
    }
    if (rest.starts_with("\\X\\")) {
        if (const std::optional<char32_t> value = HexNumber(text, at + 3, 2)) {
            AppendCharacter(out, *value);
            return at + 5;
        }
        return std::nullopt;
    }
    if (rest.starts_with("\\X2\\")) {
        return DecodeRun(text, at, 4, out);
    }
    if (rest.starts_with("\\X4\\")) {
        return DecodeRun(text, at, 8, out);
    }
    return std::nullopt;
}

} // namespace

std::string DecodeStepText(std::string_view characters) {
    const std::string text = IsValidUtf8(characters) ? std::string(characters) : Cp1252ToUtf8(characters);
    std::string decoded;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '\\') {
            if (const std::optional<std::size_t> next = DecodeEscape(text, pos, decoded)) {
                pos = *next;
                continue;
            }
        }
        decoded += text[pos++];
    }
    return decoded;
}
