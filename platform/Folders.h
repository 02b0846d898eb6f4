// platform/Folders.h: creation of the program's own folders.
#pragma once

#include <filesystem>
#include <string>

// Creates `folder` and every missing folder above it, each readable by the user only (the
// settings, state and backup folders hold the user's own data). An existing folder is left as it
// is. False, with the reason in `error` and the cause in errno, when a level cannot be created
// or is not a folder (ENOTDIR).
bool CreateFolders(const std::filesystem::path& folder, std::string& error);
