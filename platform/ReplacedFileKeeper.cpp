// platform/ReplacedFileKeeper.cpp: the backup of a readable data file, the copy aside of an unreadable one.
#include "platform/ReplacedFileKeeper.h"

#include "platform/FileIO.h"

#include <algorithm>
#include <cerrno>

namespace {

// Nothing a save replaces stands at the path: the save itself refuses a folder or device.
bool IsNoFileToKeep(int cause) {
    return cause == ENOENT || cause == ENOTDIR || cause == EISDIR || cause == ENOTSUP;
}

std::filesystem::path FreeCopyName(const std::filesystem::path& path) {
    for (int n = 1; n <= kMaxCopiesAside; ++n) {
        const std::filesystem::path candidate = CopyAsidePath(path, n);
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) {
            return candidate;
        }
    }
    return {};
}

} // namespace

CReplacedFileKeeper::CReplacedFileKeeper(std::size_t maxBytes, ReadsBack readsBack)
    : maxBytes(maxBytes), readsBack(std::move(readsBack)) {}

// A file that is there but was not taken would be replaced by what stands in for it; a missing
// one beside a backup that reads is the user's file gone astray, which the backup would lose at
// the next save.
void CReplacedFileKeeper::NoteRead(const std::filesystem::path& path,
                                   const std::optional<std::vector<std::uint8_t>>& bytes, int cause,
                                   bool taken) {
    const bool missing = !bytes && IsMissingFileError(cause);
    known = CKnown{path, bytes, false};
    notRead = missing ? BackupReads(path) : !(bytes && taken);
}

void CReplacedFileKeeper::NoteSaved(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    known = CKnown{path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), true};
}

bool CReplacedFileKeeper::IsOwn(const std::filesystem::path& path,
                                const std::optional<std::vector<std::uint8_t>>& found) const {
    return known && known->saved && known->path == path && found && std::ranges::equal(*found, *known->bytes);
}

// A path the keeper knows nothing of, or knew to be empty, holds another program's file. Saves
// go ahead only after a read that took the file, so a file known there is one that was read.
CReplacedFileKeeper::Found
CReplacedFileKeeper::Classify(const std::filesystem::path& path,
                              const std::optional<std::vector<std::uint8_t>>& found) const {
    const bool asRead =
        known && known->path == path && known->bytes && found && std::ranges::equal(*found, *known->bytes);
    return asRead ? Found::Read : Found::Changed;
}

bool CReplacedFileKeeper::KeepBeforeSave(const std::filesystem::path& path, CKept& kept, std::string& error) {
    kept = CKept{};
    if (notRead) {
        kept.notRead = true;
        error = "the file " + path.string() + " did not read when the program read it";
        errno = 0;
        return false;
    }
    std::string readError;
    int cause = 0;
    const auto found = ReadFileBytes(path, maxBytes, readError, nullptr, &cause);
    if (!found && IsNoFileToKeep(cause)) {
        return true;
    }
    if (IsOwn(path, found)) {
        kept.found = Found::Own;
        return true;
    }
    kept.found = Classify(path, found);
    // Only a file too large for the reader is there to copy without being read.
    if (!found && cause != EFBIG) {
        kept.readCause = cause;
        error = "cannot keep the file " + path.string() + ", which cannot be read: " + readError;
        errno = cause;
        return false;
    }
    kept.readable = found && readsBack(*found);
    if (kept.readable) {
        kept.copy = BackupPath(path);
        return SaveFileInPlaceOfLink(kept.copy, *found, error);
    }
    return CopyAsideUnread(path, kept.copy, error);
}

std::filesystem::path CopyAsidePath(const std::filesystem::path& path, int n) {
    std::filesystem::path copy = path;
    copy += n == 1 ? std::string(".bak") : ".bak" + std::to_string(n);
    return copy;
}

std::filesystem::path CReplacedFileKeeper::BackupPath(const std::filesystem::path& path) {
    std::filesystem::path backup = path;
    backup.replace_filename(path.stem().string() + "-forrige" + path.extension().string());
    return backup;
}

bool CReplacedFileKeeper::BackupReads(const std::filesystem::path& path) const {
    std::string error;
    const auto kept = ReadFileBytes(BackupPath(path), maxBytes, error);
    return kept && readsBack(*kept);
}

bool CopyAsideUnread(const std::filesystem::path& path, std::filesystem::path& copy, std::string& error) {
    std::error_code ec;
    copy = FreeCopyName(path);
    if (copy.empty() || !std::filesystem::copy_file(path, copy, std::filesystem::copy_options::none, ec)) {
        error = "cannot keep a copy of the unread file " + path.string();
        errno = ec ? ec.value() : EEXIST;
        return false;
    }
    return true;
}
