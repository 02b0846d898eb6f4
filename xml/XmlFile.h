// xml/XmlFile.h: the text of an XML file: a bounded read, UTF-16LE converted to UTF-8, malformed
// UTF-8 repaired, so that the model always holds UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Larger files are refused, unread.
constexpr std::size_t kMaxXmlFileBytes = std::size_t{512} << 20;

enum class XmlFileState { Read, Missing, Unreadable, TooLarge };

// Reads and decodes the file (DecodeXmlBytes) into `text`. A file that does not exist is Missing;
// one larger than kMaxXmlFileBytes is TooLarge, told from its size before any of it is read, with
// its size in `oversize` when that is given; one that exists but cannot be read is Unreadable.
XmlFileState ReadXmlFile(const std::filesystem::path& path, std::string& text,
                         std::uintmax_t* oversize = nullptr);

// Bytes that begin FF FE are UTF-16LE and are converted whole, so the mark becomes EF BB BF and
// unpaired surrogates become U+FFFD. Other bytes are taken as UTF-8 (RepairUtf8).
std::string DecodeXmlBytes(std::string_view bytes);

// Valid UTF-8 unchanged; a byte that belongs to no well-formed sequence is taken as the
// Windows-1252 character of that value, so 8-bit Latin files keep their letters.
std::string RepairUtf8(std::string_view text);

// Writes the bytes to the file through a temporary file that replaces it only after a complete,
// checked write; false when anything failed (the old file is then untouched, errno holds the cause).
bool SaveXmlFile(const std::filesystem::path& path, std::string_view bytes);
