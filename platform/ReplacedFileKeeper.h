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
// expert values, the user-defined database). A file that was there but could not be read when the
// program read it, or that was missing while a backup beside it reads, is never written while the
// keeper lives: the program runs on defaults or an installed copy, and writing those would replace
// the user's file (and, at the next start, its backup). Otherwise, before a save replaces a file
// that this program did not write itself, the file found there is kept. One that its reader takes
// is saved as the one backup beside it, BackupPath, which it replaces (a link there is replaced,
// never followed); one that its reader refuses is copied aside as "<name>.bak", ".bak2", ...
// ".bak100", a copy never replaced; one that cannot be read at all is not replaced. So the backup
// always reads.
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
        Changed, // another program changed, made or replaced the file since this one read or saved it
    };
    // What KeepBeforeSave found and where it kept it.
    struct CKept {
        Found found = Found::Nothing;
        bool readable = false;      // its reader takes it: kept as the backup, else copied aside
        std::filesystem::path copy; // where it was kept, or was to be kept; empty when no name was free
        bool notRead = false;       // refused: the file did not read when the program read it
        int readCause = 0;          // refused: the file there cannot be read now (an errno value)
    };

    // `maxBytes`: the most the reader takes; a larger file counts as unreadable.
    CReplacedFileKeeper(std::size_t maxBytes, ReadsBack readsBack);

    // After the program read its file at `path`: the bytes read there, whether `taken` by its
    // reader or not; none when they could not be read, and then why in `cause` (an errno value as
    // ReadFileBytes gives it). An installed copy read in place of a missing file is no read of
    // `path`. Decides MayBeSaved until the next NoteRead.
    void NoteRead(const std::filesystem::path& path, const std::optional<std::vector<std::uint8_t>>& bytes,
                  int cause, bool taken);
    // False when the last NoteRead found a file that was not taken, or none beside a backup that
    // reads: every save is then refused. True before any read.
    bool MayBeSaved() const { return !notRead; }
    // After a save to `path` wrote `bytes`: the file there is now this program's own.
    void NoteSaved(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

    // Before a save to `path`: keeps the file there as above and says in `kept` what it found and
    // where it went. False, with the reason in `error`, the cause in errno and the copy it could
    // not make in `kept.copy`, when it could not be kept, or the save is refused (MayBeSaved false,
    // `kept.notRead`; a file that cannot be read now, `kept.readCause`); the caller must then
    // not save.
    bool KeepBeforeSave(const std::filesystem::path& path, CKept& kept, std::string& error);

    // "<stem>-forrige<extension>" beside `path`: TERVAK.dat keeps its backup in
    // TERVAK-forrige.dat.
    static std::filesystem::path BackupPath(const std::filesystem::path& path);
    // Whether the backup beside `path` is a file that its reader takes.
    bool BackupReads(const std::filesystem::path& path) const;
    // The most the reader takes [bytes].
    std::size_t GetMaxBytes() const { return maxBytes; }

private:
    // What the program last knew to lie at a path.
    struct CKnown {
        std::filesystem::path path;
        std::optional<std::vector<std::uint8_t>> bytes; // none: it could not be read, or was missing
        bool saved = false; // the bytes are the program's own save
    };

    // The file found at `path` is what this program's last save wrote there.
    bool IsOwn(const std::filesystem::path& path, const std::optional<std::vector<std::uint8_t>>& found) const;
    // What a file that is not the program's own save is.
    Found Classify(const std::filesystem::path& path,
                   const std::optional<std::vector<std::uint8_t>>& found) const;

    std::size_t maxBytes;
    ReadsBack readsBack;
    std::optional<CKnown> known;
    bool notRead = false; // the last read found a file not taken, or none beside a backup that reads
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

// The copies aside of a file that did not read: "<name>.bak" (n 1), "<name>.bak2", ...
inline constexpr int kMaxCopiesAside = 100;
std::filesystem::path CopyAsidePath(const std::filesystem::path& path, int n);

// Copies `path` aside as "<name>.bak", or as the first of "<name>.bak2" to "<name>.bak100" that
// does not exist (a copy is never replaced): true with the copy's path in `copy`. False, with the
// reason in `error`, the cause in errno and the name tried in `copy` (empty when none was free),
// when no copy could be made.
bool CopyAsideUnread(const std::filesystem::path& path, std::filesystem::path& copy, std::string& error);
