// The names of what a folder holds, for tests that check a save left nothing else behind.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The file names in `folder` (not below it), sorted.
inline std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}
