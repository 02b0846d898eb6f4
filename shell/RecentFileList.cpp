// shell/RecentFileList.cpp: the recent-file entries and their settings keys.
#include "shell/RecentFileList.h"

#include "platform/Settings.h"

#include <algorithm>

namespace {

// Keeps the list in memory and mirrors it to numbered settings keys: ReadList replaces the
// entries, while Add and Remove change them and then have WriteList store them all.
constexpr const char* kSection = "Recent File List";

std::string KeyOf(std::size_t index) {
    return "File" + std::to_string(index + 1);
}

} // namespace

void CRecentFileList::ReadList() {
    entries.clear();
    for (std::size_t i = 0; i < size; ++i) {
        std::string path = settings.GetString(kSection, KeyOf(i));
        if (path.empty()) {
            break;
        }
        entries.push_back(std::move(path));
    }
}

void CRecentFileList::Add(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos || size == 0) {
        return;
    }
    // Erasing first keeps each path single: adding c to a, b, c gives c, a, b.
    std::erase(entries, path);
    entries.insert(entries.begin(), path);
    if (entries.size() > size) {
        entries.resize(size);
    }
    WriteList();
}

void CRecentFileList::Remove(std::size_t index) {
    if (index >= entries.size()) {
        return;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    WriteList();
}

void CRecentFileList::WriteList() {
    for (std::size_t i = 0; i < size; ++i) {
        if (i < entries.size()) {
            settings.WriteString(kSection, KeyOf(i), entries[i]);
        } else {
            // Clears keys left by a longer list; otherwise ReadList would bring a removed path
            // back.
            settings.RemoveKey(kSection, KeyOf(i));
        }
    }
}
