// platform/ReplacedFileKeeper.cpp: the backup of a readable data file, the copy aside of an unreadable one.
#include "platform/ReplacedFileKeeper.h"

#include "platform/FileIO.h"
#include "platform/UnreadFileGuard.h"

#include <algorithm>
#include <cerrno>

CReplacedFileKeeper::CReplacedFileKeeper(std::size_t maxBytes, ReadsBack readsBack)
    : maxBytes(maxBytes), readsBack(std::move(readsBack)) {}

bool CReplacedFileKeeper::KeepBeforeSave(const std::filesystem::path& path, std::string& error) {
    std::string readError;
    int cause = 0;
    const auto found = ReadFileBytes(path, maxBytes, readError, nullptr, &cause);
    if (!found && cause == ENOENT) {
        return true; // nothing to replace
    }
    if (found && saved && std::ranges::equal(*found, *saved)) {
        return true; // the program's own
    }
    if (found && readsBack(*found)) {
        return SaveFileAtomically(BackupPath(path), *found, error);
    }
    return !CopyAsideUnread(path, error).empty();
}

void CReplacedFileKeeper::NoteSaved(std::span<const std::uint8_t> bytes) {
    saved.emplace(bytes.begin(), bytes.end());
}

std::filesystem::path CReplacedFileKeeper::BackupPath(const std::filesystem::path& path) {
    std::filesystem::path backup = path;
    backup.replace_filename(path.stem().string() + "-forrige" + path.extension().string());
    return backup;
}
