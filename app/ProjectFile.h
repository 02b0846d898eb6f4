// app/ProjectFile.h: the project file a document holds open while its project is open, and saves into.
#pragma once

#include "platform/FileLock.h"
#include "platform/FileStamp.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCheckedFile;

// What a save says when the disk or the quota is full.
inline constexpr std::string_view kDiskFullText = "Det er ikke nok plass på disken.";
// What a save says of a project that the program would not read back from the file it makes.
inline constexpr std::string_view kProjectTooLargeText = "Prosjektet er for stort til å lagres. Filen er ikke endret.";
// What a load says of a project document that its reader recognised but could not read to its
// end, as the viewer says it of a result file; one of another kind is "Ukjent filformat.".
inline constexpr std::string_view kDamagedProjectFileText = "Kan ikke lese prosjektfilen (filen er skadet)";

// Why a save left the file at its path as it was.
enum class ProjectSaveFailure {
    None,
    InUse,          // another opening holds the file
    WriteProtected, // the file may not be written or replaced: no write permission, a read-only file
                    // system, a folder with the sticky bit that keeps it for its owner
    NotFound,       // the folder does not exist
    NotWritable,    // the folder takes no new files
    DiskFull,
    Unflushed, // the new file took the target's place, but its folder could not be flushed
    Other,
};

// A writable project file carries an exclusive open-file-description lock over all of it, so
// another copy of the program can open it only for reading and cannot save over it. A read-only
// file carries no lock: another copy holds it, or it may not be written.
//
// A save never writes into the held file. The project goes into a new hidden file beside the
// target (".name.XXXXXX"), which is locked before it is written, flushed and then renamed over the
// target; the lock goes with it, so the path always names either the whole old or the whole new
// project, locked throughout. Hidden files that saves of project files left beside it when they
// were interrupted, and that no opening holds, are removed after a save. A symbolic link at the
// path is followed: the file it names is replaced.
class CProjectFile {
public:
    CProjectFile() = default;
    ~CProjectFile();
    CProjectFile(CProjectFile&& other) noexcept;
    CProjectFile& operator=(CProjectFile&& other) noexcept;
    CProjectFile(const CProjectFile&) = delete;
    CProjectFile& operator=(const CProjectFile&) = delete;

    // Opens `path` for loading: writable under the lock when it can be had, otherwise for
    // reading only. Holds nothing when there is no readable regular file at the path; `cause`
    // then says why, as an errno value (ENOENT, EACCES, EISDIR for a folder, ENOTSUP for a
    // device, pipe or socket).
    static CProjectFile OpenForLoading(const std::filesystem::path& path, int* cause = nullptr);

    // Writes `bytes` as the file at the checked `target` (its path as the user named it, held by
    // that path, and its place, where the save lands) and returns it, held and locked. When `held` is the
    // writable file at `target` (the very file, not only its path) the save replaces it; otherwise
    // an existing file at `target` must be free to lock. On failure the file at `target` is as it
    // was, the result holds nothing and `failure` says why; only when the folder could not be
    // flushed after the new file took the target's place does the result hold it, with the
    // failure Unflushed. For Other errno holds the cause; a target that is a folder, device, pipe
    // or socket, or whose path no longer leads where the check found it (CCheckedFile::IsAsChecked),
    // is refused as Other (EISDIR, ENOTSUP, ESTALE) before anything is opened or written.
    static CProjectFile Save(const CCheckedFile& target, std::span<const std::uint8_t> bytes,
                             const CProjectFile& held, ProjectSaveFailure& failure);

    bool IsOpen() const { return lock.IsLocked() || readOnlyDescriptor >= 0; }
    bool IsReadOnly() const { return readOnlyDescriptor >= 0; }
    // True for a file open for reading only because it may not be written, not because another
    // opening holds it.
    bool IsWriteProtected() const { return IsReadOnly() && writeProtected; }
    const std::filesystem::path& GetPath() const { return path; }
    // True while a file is held and `other` leads where its path does, through symbolic links and
    // "..": a link to the held file names the held file. Another (hard) link's name does not.
    bool IsAtPlaceOf(const std::filesystem::path& other) const;
    // True when the file at the path is no longer this file as it was read or saved: another
    // program replaced it or wrote into it since. False while it is, and when no file is there.
    bool IsChangedAtPath() const;
    // The whole file from its start; nothing when it cannot be read or holds more than `maxBytes`
    // (then told from its size, unread, which goes to `oversize` as ReadFileBytes gives it).
    std::optional<std::vector<std::uint8_t>> ReadAll(std::size_t maxBytes, std::string& error,
                                                     std::uintmax_t* oversize = nullptr) const;
    // Releases the lock and closes the file.
    void Close();

private:
    int Descriptor() const { return lock.IsLocked() ? lock.GetDescriptor() : readOnlyDescriptor; }

    CFileLock lock;              // the writable file, locked
    int readOnlyDescriptor = -1; // the file open for reading only, not locked
    bool writeProtected = false; // read-only since it may not be written
    std::optional<CFileStamp> stamp; // the file as it was opened or saved
    std::filesystem::path path;  // as the document names it
};
