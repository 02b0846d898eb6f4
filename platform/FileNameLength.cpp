// platform/FileNameLength.cpp: the folder's name limit, and cutting names at a character's end.
#include "platform/FileNameLength.h"

#include <unistd.h>

namespace {

constexpr std::size_t kUsualLongestName = 255; // [bytes]

// The longest start of `text` of at most `maxBytes` bytes that ends where a character ends.
std::string_view WholeCharacters(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

} // namespace

std::size_t LongestNameIn(const std::filesystem::path& folder) {
    const std::filesystem::path here = folder.empty() ? std::filesystem::path(".") : folder;
    const long longest = ::pathconf(here.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : kUsualLongestName;
}

std::string ShortenedName(std::string_view name, std::size_t maxBytes) {
    if (name.size() <= maxBytes) {
        return std::string(name);
    }
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0 && name.size() - dot < maxBytes) {
        const std::string_view extension = name.substr(dot);
        return std::string(WholeCharacters(name.substr(0, dot), maxBytes - extension.size())) +
               std::string(extension);
    }
    return std::string(WholeCharacters(name, maxBytes));
}
