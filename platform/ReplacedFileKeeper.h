// platform/ReplacedFileKeeper.h: keeps the data file that a save is about to replace.
#pragma once

#include "platform/Archive.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The one rule for the program's data files (the component database, the climate file, the
// expert values, the user-defined database): before a save replaces a file that this program did
// not write itself, the file found there is kept. One that its reader takes is saved as the one
// backup beside it, BackupPath, which it replaces (a link there is replaced, never followed); one
// that its reader refuses (or that cannot be read) is copied aside as "<name>.bak", ".bak2", ...
// ".bak100", a copy never replaced. So the backup always reads.
//
// The keeper remembers what it last knew to lie at the path: the bytes it read there, or those it
// saved. A file it saved itself is not kept again, so the backup stays the last file that someone
// else left there; a file that differs from what it knew was changed by another program.
class CReplacedFileKeeper {
public:
    // Whether the file's reader takes these bytes.
    using ReadsBack = std::function<bool(std::span<const std::uint8_t>)>;

    // What a save found at its path.
    enum class Found {
        Nothing, // no file there, or something no save replaces (a folder): nothing kept
        Own,     // what this program's last save wrote: not kept again
        Read,    // the file as this program read it, and its reader took it
        Unread,  // the file this program could not read (its reader refused it, or it had no access)
        Changed, // another program changed, made or replaced the file since this one read or saved it
    };
    // What KeepBeforeSave found and where it kept it.
    struct CKept {
        Found found = Found::Nothing;
        bool readable = false;      // its reader takes it: kept as the backup, else copied aside
        std::filesystem::path copy; // where it was kept, or was to be kept; empty when no name was free
    };

    // `maxBytes`: the most the reader takes; a larger file counts as unreadable.
    CReplacedFileKeeper(std::size_t maxBytes, ReadsBack readsBack);

    // After a read of `path`: the bytes read there, whether the reader took them or not; none when
    // they could not be read, and then why in `cause` (an errno value as ReadFileBytes gives it).
    void NoteRead(const std::filesystem::path& path, const std::optional<std::vector<std::uint8_t>>& bytes,
                  int cause);
    // After a save to `path` wrote `bytes`: the file there is now this program's own.
    void NoteSaved(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

    // Before a save to `path`: keeps the file there as above and says in `kept` what it found and
    // where it went. False, with the reason in `error`, the cause in errno and the copy it could
    // not make in `kept.copy`, when it could not be kept; the caller must then not save.
    bool KeepBeforeSave(const std::filesystem::path& path, CKept& kept, std::string& error);

    // "<stem>-forrige<extension>" beside `path`: TERVAK.dat keeps its backup in
    // TERVAK-forrige.dat.
    static std::filesystem::path BackupPath(const std::filesystem::path& path);
    // Whether the backup beside `path` is a file that its reader takes.
    bool BackupReads(const std::filesystem::path& path) const;

private:
    // What the program last knew to lie at a path.
    struct CKnown {
        std::filesystem::path path;
        std::optional<std::vector<std::uint8_t>> bytes; // none: it could not be read, or was missing
        bool missing = false;
        bool saved = false; // the bytes are the program's own save
    };

    // The file found at `path` is what this program's last save wrote there.
    bool IsOwn(const std::filesystem::path& path, const std::optional<std::vector<std::uint8_t>>& found) const;
    // What a file that is not the program's own save is; `readable`: its reader takes `found`.
    Found Classify(const std::filesystem::path& path, const std::optional<std::vector<std::uint8_t>>& found,
                   bool readable) const;

    std::size_t maxBytes;
    ReadsBack readsBack;
    std::optional<CKnown> known;
};

// The ReadsBack of a reader that throws CArchiveException for bytes it does not take.
template <class Reader> CReplacedFileKeeper::ReadsBack ReadsWithoutArchiveError(Reader reader) {
    return [reader](std::span<const std::uint8_t> bytes) {
        try {
            reader(bytes);
            return true;
        } catch (const CArchiveException&) {
            return false;
        }
    };
}

// Copies `path` aside as "<name>.bak", or as the first of "<name>.bak2" to "<name>.bak100" that
// does not exist (a copy is never replaced): true with the copy's path in `copy`. False, with the
// reason in `error`, the cause in errno and the name tried in `copy` (empty when none was free),
// when no copy could be made.
bool CopyAsideUnread(const std::filesystem::path& path, std::filesystem::path& copy, std::string& error);
