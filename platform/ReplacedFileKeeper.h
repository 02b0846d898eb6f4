// platform/ReplacedFileKeeper.h: keeps the data file that a save is about to replace.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Before a save replaces a data file that this program did not write itself (the file it
// started from, or one put in its place or written by another copy since), the file found there
// is kept: one that its reader takes is copied to the one backup beside it, BackupPath, which it
// replaces; one that its reader refuses (or that cannot be read) is copied aside as
// CopyAsideUnread names it, so that the backup always reads. A file the program wrote itself is
// not kept again: the backup stays the last file that someone else left there.
class CReplacedFileKeeper {
public:
    // Whether the file's reader takes these bytes.
    using ReadsBack = std::function<bool(std::span<const std::uint8_t>)>;

    // `maxBytes`: the most the reader takes; a larger file counts as unreadable.
    CReplacedFileKeeper(std::size_t maxBytes, ReadsBack readsBack);

    // Before a save to `path`: keeps the file there as above. False, with the reason in `error`
    // and the cause in errno, when it could not be kept; the caller must then not save.
    bool KeepBeforeSave(const std::filesystem::path& path, std::string& error);
    // After a save to the path wrote `bytes`: the file there is now this program's own.
    void NoteSaved(std::span<const std::uint8_t> bytes);

    // "<stem>-forrige<extension>" beside `path`: TERVAK.dat keeps its backup in
    // TERVAK-forrige.dat.
    static std::filesystem::path BackupPath(const std::filesystem::path& path);

private:
    std::size_t maxBytes;
    ReadsBack readsBack;
    std::optional<std::vector<std::uint8_t>> saved; // what this program's last save wrote
};
