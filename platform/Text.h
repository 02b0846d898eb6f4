// platform/Text.h: conversions between the UTF-8 text held in memory and the encodings of files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Windows-1252 bytes of UTF-8 text; a character that 1252 cannot hold, and every byte of a
// malformed UTF-8 sequence, becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// UTF-8 text of Windows-1252 bytes. The five bytes that 1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the control characters of the same value, so every byte round-trips.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-16 code units of UTF-8 text; malformed sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

// Whether every surrogate of the UTF-16 code units is one of a pair.
bool IsValidUtf16(std::u16string_view utf16);

// UTF-8 text of UTF-16 code units; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

// Appends the UTF-8 form of a code point (U+FFFD for surrogates and values past U+10FFFF).
void AppendUtf8(std::string& out, char32_t codePoint);

// Decodes the code point at `pos` and advances `pos`; a malformed sequence yields U+FFFD and
// advances by one byte.
char32_t DecodeUtf8(std::string_view utf8, std::size_t& pos);

// Upper case of the ASCII and Latin-1 letters (å, æ, ø ...); other characters stay.
std::string UpperCase(std::string_view text);

bool IsValidUtf8(std::string_view text);

// Number of characters (code points) of UTF-8 text: length limits count characters, not bytes.
std::size_t Utf8Length(std::string_view utf8);

// The first `maxChars` characters of UTF-8 text.
std::string Utf8Left(std::string_view utf8, std::size_t maxChars);

// The text with its control characters (C0 and C1) shown as escapes (\n, \r, \x1B), so
// that a text printed by a tool cannot steer the terminal and a line stays one line.
std::string PrintableText(std::string_view text);
