// platform/FileStamp.cpp: a file's stamp from its status.
#include "platform/FileStamp.h"

#include <sys/stat.h>

namespace {

// Turns the status of a file, reached by descriptor or by path, into a stamp that can be compared.
// Both lookups share StampOf, so a stamp taken from an open file equals one taken at its path
// while the file is unchanged.
CFileStamp StampOf(const struct stat& status) {
    // The seconds are widened to 64 bits before multiplying: 2 s and 5 ns give 2000000005.
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size),
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

} // namespace

std::optional<CFileStamp> StampOfOpenFile(int descriptor) {
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        return std::nullopt;
    }
    return StampOf(status);
}

std::optional<CFileStamp> StampAt(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return StampOf(status);
}
