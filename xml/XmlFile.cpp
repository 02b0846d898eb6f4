// xml/XmlFile.cpp: bounded reads of XML files and their conversion to UTF-8.
#include "xml/XmlFile.h"

#include "platform/FileIO.h"
#include "platform/Text.h"

#include <cstdint>
#include <span>

// Turns a file on disk into UTF-8 text and writes bytes back. A read passes from the existence
// check through the size-limited load to DecodeXmlBytes, which picks UTF-16LE conversion or
// RepairUtf8 by the first two bytes. The output text is assigned only on success, so after any
// other state it keeps its former content.
XmlFileState ReadXmlFile(const std::filesystem::path& path, std::string& text, std::uintmax_t* oversize) {
    std::uintmax_t size = 0;
    // The size always has somewhere to go, so TooLarge is recognized even when the caller passes
    // no pointer; clearing it first keeps a stale value from being taken for a refusal.
    std::uintmax_t& refused = oversize != nullptr ? *oversize : size;
    refused = 0;
    std::error_code status;
    if (!std::filesystem::exists(path, status)) {
        return status ? XmlFileState::Unreadable : XmlFileState::Missing;
    }
    std::string error;
    const auto bytes = ReadFileBytes(path, kMaxXmlFileBytes, error, &refused);
    if (!bytes) {
        return refused != 0 ? XmlFileState::TooLarge : XmlFileState::Unreadable;
    }
    text = DecodeXmlBytes(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    return XmlFileState::Read;
}

std::string DecodeXmlBytes(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xFE")) {
        return RepairUtf8(bytes);
    }
    // Halving drops an odd last byte, so the loop never reads past the end.
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(low | (high << 8));
    }
    return Utf16ToUtf8(units);
}

std::string RepairUtf8(std::string_view text) {
    if (IsValidUtf8(text)) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const bool replaced = DecodeUtf8(text, pos) == 0xFFFD && pos == start + 1; // U+FFFD itself takes 3 bytes
        // A lone byte E9, for example, becomes C3 A9, and decoding resumes at the next byte.
        if (replaced) {
            out += Cp1252ToUtf8(text.substr(start, 1));
        } else {
            out += text.substr(start, pos - start);
        }
    }
    return out;
}

bool SaveXmlFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    std::string error;
    return SaveFileAtomically(path, view, error);
}
