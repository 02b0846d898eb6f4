// platform/UnreadFileGuard.h: keeps a data file that could not be read from being overwritten.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A program that cannot read its data file (damaged, or held too long by another program) goes on
// with defaults; its next save would replace the user's file with those defaults. The guard
// remembers such a file and, before the next save, copies it aside as "<name>.bak" (or
// "<name>.bak2", ... when that exists), so nothing of it is lost.
class CUnreadFileGuard {
public:
    // Records the outcome of a load: a failed load of a file that exists arms the guard.
    void NoteLoad(const std::filesystem::path& path, bool loaded);
    // Before a save to `path`: copies an unread file aside once. False, with the reason in
    // `error` and the cause in errno, when the copy fails; the caller must then not save over
    // the file.
    bool KeepAsideBeforeSave(const std::filesystem::path& path, std::string& error);
    // Where the last unread file was copied; empty before any copy.
    const std::filesystem::path& GetKeptCopy() const { return keptCopy; }

private:
    std::optional<std::filesystem::path> unread;
    std::filesystem::path keptCopy;
};

// Copies `path` aside as "<name>.bak", or as the first of "<name>.bak2" to "<name>.bak100" that
// does not exist (a copy is never replaced); the copy's path. Empty, with the reason in `error`
// and the cause in errno, when no copy could be made.
std::filesystem::path CopyAsideUnread(const std::filesystem::path& path, std::string& error);
