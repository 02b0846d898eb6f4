// platform/Folders.cpp: folder creation level by level.
#include "platform/Folders.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// Walks the path from its top and makes each level that is missing, so "a/b/c" tests "a", "a/b"
// and "a/b/c" in turn. It stops at the first failure, and levels made before that stay.
bool CreateFolders(const std::filesystem::path& folder, std::string& error) {
    std::filesystem::path level;
    for (const std::filesystem::path& part : folder) {
        level /= part;
        struct stat status {};
        if (::stat(level.c_str(), &status) == 0) {
            if (S_ISDIR(status.st_mode)) {
                continue;
            }
            error = "not a folder: " + level.string();
            errno = ENOTDIR;
            return false;
        }
        // EEXIST is accepted because another program may create the level between the stat and
        // this call.
        if (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create the folder " + level.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}
