// ui/UserFileWrites.h: the one way the programs write a file at a path the user names: all of a
// writer's files checked at once, where the save will put them, and each written only as checked.
#pragma once

#include "platform/FileStamp.h"
#include "ui/ProtectedFiles.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CUserFileWrites;

// A file of a writer that passed the check, and the one way to write it. Only CUserFileWrites
// makes one.
class CCheckedFile {
public:
    // How the messages name it, and its path as the writer named it.
    const std::string& GetWhat() const { return target.what; }
    const std::filesystem::path& GetPath() const { return target.path; }
    // Where the save lands (WrittenPlace).
    const std::filesystem::path& GetPlace() const { return place; }

    // Whether the path still leads where the check found it leading, to the file that was there
    // (or, where none was, to none or a new one): false, with ESTALE in errno and the reason in
    // `error`, when a link, another folder or another file took it over since. A file without a
    // path is as checked.
    bool IsAsChecked(std::string& error) const;

    // Saves `bytes` there in one piece (SaveFileAtomically) while the place is as checked
    // (IsAsChecked) and holds no file of another kind (EEXIST in errno) nor one that may not be
    // written (EACCES, EROFS); else false, with the reason in `error`, and nothing written. The
    // file written is the one a later write of this file expects to find.
    bool Write(std::span<const std::uint8_t> bytes, std::string& error) const;
    // Whether a Write of this file succeeded: what its writer reports, whatever lies at the path
    // afterwards.
    bool WasWritten() const { return written; }

private:
    friend class CUserFileWrites;
    explicit CCheckedFile(CNamedFile target);

    CNamedFile target;
    std::filesystem::path place;
    mutable std::optional<CFileStamp> file; // at the place when checked, then as last written
    mutable bool written = false;
};

// When a writer writes its files: at once, after the check, or at the end of a run, long after it.
enum class WriteTime { AtOnce, AfterARun };

// The files one writer is about to write, checked at once before any of them is written: none
// lands on a place in `places` nor on the place of another of them (CProtectedFiles::FindReplaced).
// A file with a kind is written only where a save can put it and replaces only an empty file or
// one of its kind that can be read ("<refusal>: <target> '<path>' kan ikke skrives (det finnes en
// mappe med samme navn). Velg et annet navn for <target>.", "... finnes, men kan ikke leses (du
// har ikke lesetillatelse), så det kan ikke sees om den er <a file of the kind>. Velg ...", "...
// finnes og er ikke <a file of the kind>; filen ville blitt skrevet over. Velg ..."). A file
// written after a run must also be writable now: a file there that may be written, in a folder
// that exists and takes new files ("... kan ikke skrives (mappen er skrivebeskyttet). Velg ...").
// Each place is found as the save will find it: a link is followed as the save follows it, also
// where nothing is at its end yet. A target without a path takes no place: its write fails as a
// save to no path does.
class CUserFileWrites {
public:
    // Nothing checked: nothing may be written.
    CUserFileWrites() = default;
    CUserFileWrites(std::string_view refusal, const CProtectedFiles& places,
                    std::span<const CNamedFile> targets, WriteTime when = WriteTime::AtOnce);
    CUserFileWrites(std::string_view refusal, const CProtectedFiles& places, const CNamedFile& target)
        : CUserFileWrites(refusal, places, std::span(&target, 1)) {}

    // Why none of the files may be written; empty when every one may.
    const std::string& GetRefusal() const { return refusal; }
    bool IsRefused() const { return !refusal.empty(); }
    // The files checked, in the order given; none when the check refused them.
    const std::vector<CCheckedFile>& GetFiles() const { return files; }
    // The first checked file of `kind`; null when there is none.
    const CCheckedFile* Find(const CFileKind& kind) const;

private:
    std::string refusal;
    std::vector<CCheckedFile> files;
};
