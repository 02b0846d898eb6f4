// ui/Clipboard.cpp: the clipboard in memory.
#include "ui/Clipboard.h"

// Keeps clipboard data in memory by format, each successful SetData replacing everything held
// before. While `unavailable` is set, reads and writes fail and the contents stay.
ClipboardFormat CMemoryClipboard::RegisterFormat(std::string_view name) {
    if (auto it = registered.find(name); it != registered.end()) {
        return it->second;
    }
    // Numbers follow the count of names: the first gets 0xC000, the second 0xC001.
    const ClipboardFormat format = 0xC000 + static_cast<ClipboardFormat>(registered.size());
    registered.emplace(std::string(name), format);
    return format;
}

bool CMemoryClipboard::SetData(std::vector<std::pair<ClipboardFormat, std::string>> items) {
    if (unavailable) {
        return false;
    }
    contents.clear();
    for (auto& [format, data] : items) {
        // Where a format occurs twice in `items`, the later data wins.
        contents[format] = std::move(data);
    }
    return true;
}

std::optional<std::string> CMemoryClipboard::GetData(ClipboardFormat format) const {
    if (unavailable) {
        return std::nullopt;
    }
    auto it = contents.find(format);
    return it == contents.end() ? std::nullopt : std::optional<std::string>(it->second);
}

bool CMemoryClipboard::IsFormatAvailable(ClipboardFormat format) const {
    return !unavailable && contents.count(format) != 0;
}
