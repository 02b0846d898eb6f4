// platform/Text.cpp: UTF-8, UTF-16 and Windows-1252 conversions.
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Converts text by way of single code points: a decoder reads one from the source encoding and an
// encoder appends it in the target one. DecodeUtf8 and AppendUtf8 are the shared ends of that
// path, and the length, cutting, upper-case and escaping functions walk text with the same
// decoder. Malformed input does not stop a conversion but turns into a replacement character; the
// two IsValid functions are there to tell it apart beforehand. Nothing is kept between calls, and
// the position passed by reference is what moves a loop forward.
constexpr char32_t kReplacement = 0xFFFD;

// Code points of the bytes 0x80 to 0x9F in Windows-1252; the undefined ones map to themselves.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t Cp1252ToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kCp1252High[byte - 0x80];
    }
    return byte;
}

// Code points equal to their byte return at once; the rest are searched in the table, so U+20AC,
// at index 0, gives 0x80. U+0080 is not in the table and gives -1, as does any character 1252
// lacks.
int CodePointToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == cp) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Appends the ASCII bytes of `text` from `pos` on, up to the first that is not, and returns
// where they end: ASCII, most of any text, is written alike in UTF-8 and Windows-1252.
std::size_t AppendAsciiRun(std::string& out, std::string_view text, std::size_t pos) {
    // Stops at `pos` itself when that byte is not ASCII, so the run may be empty and the caller
    // must then consume a character to move on.
    const auto end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(),
                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    const auto stop = static_cast<std::size_t>(end - text.begin());
    out.append(text, pos, stop - pos);
    return stop;
}

} // namespace

// Lead byte and continuation bytes share out the bits, six to each continuation. U+20AC takes the
// three-byte form: 0xE0 | 2, 0x80 | 0x02, 0x80 | 0x2C, which is E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        cp = kReplacement;
    }
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

// Decodes one well-formed sequence at `pos`; false (and `pos` unchanged) when it is malformed.
bool DecodeWellFormed(std::string_view s, std::size_t& pos, char32_t& cp) {
    // `pos` must lie inside the text; the callers test that before each call.
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t length = 1;
    char32_t minimum = 0;
    if (lead < 0x80) {
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // `minimum` is the smallest value that needs this length, kept for the overlong test
        // below.
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte with no lead before it, or a byte from 0xF8 up.
        return false;
    }
    if (pos + length > s.size()) {
        return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(s[pos + i]);
        if (!IsContinuation(byte)) {
            return false;
        }
        cp = (cp << 6) | (byte & 0x3F);
    }
    // Refuses overlong forms, such as C0 AF, which decodes to 0x2F although two bytes start at
    // 0x80, and also surrogates and values past the Unicode range.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return false;
    }
    pos += length;
    return true;
}

} // namespace

char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
    char32_t cp = 0;
    if (DecodeWellFormed(s, pos, cp)) {
        return cp;
    }
    // Skipping one byte lets decoding resume at the next good character and ensures that loops
    // end: E2 82 followed by "A" gives two U+FFFD and then "A".
    ++pos;
    return kReplacement;
}

bool IsValidUtf8(std::string_view s) {
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < s.size()) {
        if (!DecodeWellFormed(s, pos, cp)) {
            return false;
        }
    }
    return true;
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    // Enough for any input, since each decoded character uses at least one byte and yields exactly
    // one.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        pos = AppendAsciiRun(out, utf8, pos);
        // The ASCII run may have reached the end, where there is no byte left to decode.
        if (pos < utf8.size()) {
            const int byte = CodePointToCp1252(DecodeUtf8(utf8, pos));
            out += byte < 0 ? '?' : static_cast<char>(byte);
        }
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Room for some accented letters; a text with more of them makes the string grow, as one byte
    // can become three (0x80 becomes E2 82 AC).
    out.reserve(bytes.size() + bytes.size() / 4);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        pos = AppendAsciiRun(out, bytes, pos);
        if (pos < bytes.size()) {
            AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(bytes[pos++])));
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = DecodeUtf8(utf8, pos);
        if (cp >= 0x10000) {
            // The 20 bits left are split into two halves of ten: U+1F600 gives v = 0xF600, so
            // 0xD800 + 0x3D = D83D and 0xDC00 + 0x200 = DE00.
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            // DecodeUtf8 never returns a surrogate, so this unit cannot be mistaken for half of a
            // pair.
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

namespace {

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Whether the units at `i` are a high surrogate and the low one of its pair.
bool IsPairAt(std::u16string_view utf16, std::size_t i) {
    return IsHighSurrogate(utf16[i]) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1]);
}

} // namespace

bool IsValidUtf16(std::u16string_view utf16) {
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        if (IsPairAt(utf16, i)) {
            // Steps over the low half, which would otherwise be judged alone and refused.
            ++i;
        } else if (IsHighSurrogate(utf16[i]) || IsLowSurrogate(utf16[i])) {
            return false;
        }
    }
    return true;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (IsPairAt(utf16, i)) {
            // Reverses the split in Utf8ToUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                (static_cast<char32_t>(utf16[i + 1]) - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, unit); // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

// Each byte of a malformed sequence counts as one character, matching how DecodeUtf8 advances.
std::size_t Utf8Length(std::string_view utf8) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        DecodeUtf8(utf8, pos);
        ++count;
    }
    return count;
}

std::string Utf8Left(std::string_view utf8, std::size_t maxChars) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < maxChars && pos < utf8.size(); ++n) {
        DecodeUtf8(utf8, pos);
    }
    // The cut falls between decoded characters, so "åb" cut to one keeps both bytes of "å". Bytes
    // are copied from the source, so malformed ones stay as they were.
    return std::string(utf8.substr(0, pos));
}

std::string UpperCase(std::string_view text) {
    std::string upper;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = DecodeUtf8(text, pos);
        // Capitals lie 0x20 below: å, 0xE5, becomes 0xC5. The division sign 0xF7 sits among the
        // letters and is left out; ß (0xDF) and ÿ (0xFF) have no Latin-1 capital and fall outside
        // the range.
        const bool latinLower = (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
        AppendUtf8(upper, latinLower ? c - 0x20 : c);
    }
    return upper;
}

std::string PrintableText(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string shown;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = DecodeUtf8(text, pos);
        if (c == U'\n') {
            shown += "\\n";
        } else if (c == U'\r') {
            shown += "\\r";
        } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            // The largest value here is 0x9F, so two hex digits are enough: 0x1B gives digits 1
            // and B. Line feed and carriage return are tested earlier to get their short forms.
            shown += {'\\', 'x', kHexDigits[c >> 4], kHexDigits[c & 0xF]};
        } else {
            AppendUtf8(shown, c);
        }
    }
    return shown;
}
