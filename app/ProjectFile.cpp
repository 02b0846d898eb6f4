// app/ProjectFile.cpp: opening a project file under its lock, and saving through a locked sibling file.
#include "app/ProjectFile.h"

#include "platform/FileIO.h"
#include "platform/SaveSiblings.h"
#include "ui/ProtectedFiles.h"
#include "ui/UserFileWrites.h"

#include <cerrno>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Project files carry this extension: a save removes what interrupted saves of any of them left.
constexpr std::string_view kProjectExtension = ".tvi";

// Why a save failed, from the errno value it left; `replacing` tells a refusal of the rename over
// the file (a file that may not be replaced, as in a folder with the sticky bit) from one of the
// new file's making in the folder.
ProjectSaveFailure FailureOf(int error, bool replacing) {
    if (IsDiskFullError(error)) {
        return ProjectSaveFailure::DiskFull;
    }
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return replacing ? ProjectSaveFailure::WriteProtected : ProjectSaveFailure::NotWritable;
    case ENOENT:
    case ENOTDIR:
        return ProjectSaveFailure::NotFound;
    default:
        return ProjectSaveFailure::Other;
    }
}

// Keeps other lockers off an existing file at `target` until the new one has taken its place:
// None, or why the file may not be replaced. Where there is no file the save itself finds out
// whether one can be made.
ProjectSaveFailure LockExisting(const std::filesystem::path& target, CFileLock& guard) {
    std::string error;
    switch (guard.TryLock(target, CFileLock::Mode::Exclusive, error)) {
    case CFileLock::Result::Locked:
    case CFileLock::Result::Missing:
        return ProjectSaveFailure::None;
    case CFileLock::Result::Busy:
        return ProjectSaveFailure::InUse;
    case CFileLock::Result::NotWritable:
        return ProjectSaveFailure::WriteProtected;
    case CFileLock::Result::Failed:
        break;
    }
    std::error_code missing;
    return std::filesystem::exists(target, missing) ? ProjectSaveFailure::InUse : ProjectSaveFailure::None;
}

// Nothing held, and `why` (an errno value) in `cause` when it is given.
CProjectFile NotOpened(int why, int* cause) {
    if (cause != nullptr) {
        *cause = why;
    }
    return {};
}

} // namespace

CProjectFile::~CProjectFile() {
    Close();
}

CProjectFile::CProjectFile(CProjectFile&& other) noexcept
    : lock(std::move(other.lock)), readOnlyDescriptor(std::exchange(other.readOnlyDescriptor, -1)),
      writeProtected(std::exchange(other.writeProtected, false)),
      stamp(std::exchange(other.stamp, std::nullopt)), path(std::move(other.path)) {}

CProjectFile& CProjectFile::operator=(CProjectFile&& other) noexcept {
    if (this != &other) {
        Close();
        lock = std::move(other.lock);
        readOnlyDescriptor = std::exchange(other.readOnlyDescriptor, -1);
        writeProtected = std::exchange(other.writeProtected, false);
        stamp = std::exchange(other.stamp, std::nullopt);
        path = std::move(other.path);
    }
    return *this;
}

void CProjectFile::Close() {
    lock.Unlock();
    if (readOnlyDescriptor >= 0) {
        ::close(readOnlyDescriptor);
        readOnlyDescriptor = -1;
    }
    writeProtected = false;
    stamp.reset();
    path.clear();
}

CProjectFile CProjectFile::OpenForLoading(const std::filesystem::path& path, int* cause) {
    CProjectFile file;
    std::string error;
    switch (file.lock.TryLock(path, CFileLock::Mode::Exclusive, error)) {
    case CFileLock::Result::Locked:
        file.path = path;
        file.stamp = StampOfOpenFile(file.lock.GetDescriptor());
        return file;
    case CFileLock::Result::Missing:
        return NotOpened(ENOENT, cause);
    case CFileLock::Result::NotWritable:
        file.writeProtected = true;
        break;
    case CFileLock::Result::Busy:
    case CFileLock::Result::Failed:
        break;
    }
    // Non-blocking, so that a named pipe at the path cannot hang the program.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        return NotOpened(errno, cause);
    }
    if (const int notRegular = NotRegularFileCause(descriptor); notRegular != 0) {
        ::close(descriptor);
        return NotOpened(notRegular, cause);
    }
    file.readOnlyDescriptor = descriptor;
    file.path = path;
    file.stamp = StampOfOpenFile(descriptor);
    return file;
}

// The held file is replaced only while it is still the file at the target: one that was moved
// away leaves the target to whoever holds the file now there.
CProjectFile CProjectFile::Save(const CCheckedFile& checked, std::span<const std::uint8_t> bytes,
                                const CProjectFile& held, ProjectSaveFailure& failure) {
    failure = ProjectSaveFailure::None;
    const std::filesystem::path& target = checked.GetPath();
    const bool replacesHeld = held.IsAtPlaceOf(target) && IsOpenFileAt(held.Descriptor(), target);
    if (replacesHeld && held.IsReadOnly()) {
        failure = held.writeProtected ? ProjectSaveFailure::WriteProtected : ProjectSaveFailure::InUse;
        return {};
    }
    // A held file write-protected since it was opened is kept as any file that may not be written.
    if (replacesHeld && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        failure = ProjectSaveFailure::WriteProtected;
        return {};
    }
    const std::filesystem::path& file = checked.GetPlace();
    std::string refusal;
    if (!checked.IsAsChecked(refusal) || !MayBeReplacedBySave(file, refusal)) {
        failure = ProjectSaveFailure::Other;
        return {};
    }
    CFileLock guard;
    if (!replacesHeld) {
        failure = LockExisting(target, guard);
        if (failure != ProjectSaveFailure::None) {
            return {};
        }
    }
    CProjectFile saved;
    std::filesystem::path temporary;
    int error = CreateLockedSibling(file, bytes, saved.lock, temporary);
    const bool replacing = error == 0;
    if (replacing) {
        error = ReplaceWithSibling(saved.lock.GetDescriptor(), temporary, file);
    }
    if (error != 0) {
        saved.Close();
        if (!temporary.empty()) {
            ::unlink(temporary.c_str());
        }
        failure = FailureOf(error, replacing);
        errno = error;
        return {};
    }
    if (!FlushFolderOf(file)) {
        failure = ProjectSaveFailure::Unflushed;
    }
    RemoveAbandonedSiblings(file, kProjectExtension);
    ::lseek(saved.lock.GetDescriptor(), 0, SEEK_SET);
    saved.path = target;
    saved.stamp = StampOfOpenFile(saved.lock.GetDescriptor());
    return saved;
}

bool CProjectFile::IsAtPlaceOf(const std::filesystem::path& other) const {
    return IsOpen() && (other == path || WrittenPlace(other) == WrittenPlace(path));
}

bool CProjectFile::IsChangedAtPath() const {
    const std::optional<CFileStamp> now = StampAt(path);
    return IsOpen() && now && now != stamp;
}

std::optional<std::vector<std::uint8_t>> CProjectFile::ReadAll(std::size_t maxBytes, std::string& error,
                                                               std::uintmax_t* oversize) const {
    if (oversize != nullptr) {
        *oversize = 0;
    }
    if (!IsOpen() || ::lseek(Descriptor(), 0, SEEK_SET) != 0) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    return ReadDescriptorToEnd(Descriptor(), maxBytes, path, error, oversize);
}
