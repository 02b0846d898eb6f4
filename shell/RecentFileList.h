// shell/RecentFileList.h: the most recently opened and saved projects, kept in the settings.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class ISettings;

// Newest first, each path once, at most `size` entries, kept as "Recent File List"/"File1" to
// "File<size>". Every change is written at once, so a list survives a program that ends abnormally.
class CRecentFileList {
public:
    CRecentFileList(ISettings& settings, std::size_t size) : settings(settings), size(size) {}

    // Takes the entries from the settings; empty values end the list.
    void ReadList();
    // Puts `path` first (moving it up when it is in the list already).
    void Add(const std::string& path);
    // Removes entry `index` (0 = newest); an index past the end does nothing.
    void Remove(std::size_t index);
    const std::vector<std::string>& GetEntries() const { return entries; }

private:
    void WriteList();

    ISettings& settings;
    std::size_t size;
    std::vector<std::string> entries;
};
