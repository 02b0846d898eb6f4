// platform/FileStamp.h: what tells one version of a file from the next: the file, its size, its change.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

// A file as it was when a program read or wrote it. Another program that replaced the file at its
// path (a new file renamed over it), or wrote into it, leaves a file whose stamp differs.
struct CFileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;       // [bytes]
    std::int64_t modifiedNs = 0; // last change of the contents [ns since 1970]

    bool operator==(const CFileStamp&) const = default;
};

// Whether two stamps are of one file (the same device and inode), in whatever version.
inline bool IsSameFile(const CFileStamp& one, const CFileStamp& other) {
    return one.device == other.device && one.inode == other.inode;
}

// The stamp of the file open at `descriptor`; nothing when it cannot be told.
std::optional<CFileStamp> StampOfOpenFile(int descriptor);
// The stamp of the file at `path`, a symbolic link followed; nothing when no file is there.
std::optional<CFileStamp> StampAt(const std::filesystem::path& path);
