// app/ProjectFile.cpp: opening a project file under its lock, and saving through a locked sibling file.
#include "app/ProjectFile.h"

#include "platform/FileIO.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

ProjectSaveFailure FailureOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return ProjectSaveFailure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return ProjectSaveFailure::NotWritable;
    case ENOENT:
    case ENOTDIR:
        return ProjectSaveFailure::NotFound;
    default:
        return ProjectSaveFailure::Other;
    }
}

// Keeps other lockers off an existing file at `target` until the new one has taken its place.
// False when another opening holds it, or it cannot be opened for writing. Where there is no
// file the save itself finds out whether one can be made.
bool LockExisting(const std::filesystem::path& target, CFileLock& guard) {
    std::string error;
    switch (guard.TryLock(target, CFileLock::Mode::Exclusive, error)) {
    case CFileLock::Result::Locked:
    case CFileLock::Result::Missing:
        return true;
    case CFileLock::Result::Busy:
        return false;
    case CFileLock::Result::Failed:
        break;
    }
    std::error_code missing;
    return !std::filesystem::exists(target, missing);
}

// A new hidden file beside `file` holding `bytes`, then locked in `lock`: 0, or the reason it
// could not be made.
int CreateLockedSibling(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                        CFileLock& lock, std::filesystem::path& temporary) {
    const int created = CreateSiblingFile(file, temporary);
    if (created < 0) {
        return errno;
    }
    const bool written = WriteAllBytes(created, bytes);
    const int writeError = errno;
    if (::close(created) != 0 || !written) {
        return written ? (errno != 0 ? errno : EIO) : writeError;
    }
    std::string error;
    return lock.TryLock(temporary, CFileLock::Mode::Exclusive, error) == CFileLock::Result::Locked ? 0 : EIO;
}

// Flushes the locked sibling and renames it over `file`: 0, or the reason it failed.
int Replace(int descriptor, const std::filesystem::path& temporary, const std::filesystem::path& file) {
    errno = 0;
    if (::fchmod(descriptor, ReplacementMode(file)) != 0 || ::fsync(descriptor) != 0 ||
        ::rename(temporary.c_str(), file.c_str()) != 0) {
        return errno != 0 ? errno : EIO;
    }
    FlushFolderOf(file);
    return 0;
}

} // namespace

CProjectFile::~CProjectFile() {
    Close();
}

CProjectFile::CProjectFile(CProjectFile&& other) noexcept
    : lock(std::move(other.lock)), readOnlyDescriptor(std::exchange(other.readOnlyDescriptor, -1)),
      path(std::move(other.path)) {}

CProjectFile& CProjectFile::operator=(CProjectFile&& other) noexcept {
    if (this != &other) {
        Close();
        lock = std::move(other.lock);
        readOnlyDescriptor = std::exchange(other.readOnlyDescriptor, -1);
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
    path.clear();
}

CProjectFile CProjectFile::OpenForLoading(const std::filesystem::path& path) {
    CProjectFile file;
    std::string error;
    switch (file.lock.TryLock(path, CFileLock::Mode::Exclusive, error)) {
    case CFileLock::Result::Locked:
        file.path = path;
        return file;
    case CFileLock::Result::Missing:
        return {};
    case CFileLock::Result::Busy:
    case CFileLock::Result::Failed:
        break;
    }
    // Non-blocking, so that a named pipe at the path cannot hang the program.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        return {};
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return {};
    }
    file.readOnlyDescriptor = descriptor;
    file.path = path;
    return file;
}

CProjectFile CProjectFile::Save(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                                const CProjectFile& held, ProjectSaveFailure& failure) {
    failure = ProjectSaveFailure::None;
    const bool replacesHeld = held.IsOpen() && held.path == target;
    if (replacesHeld && held.IsReadOnly()) {
        failure = ProjectSaveFailure::InUse;
        return {};
    }
    CFileLock guard;
    if (!replacesHeld && !LockExisting(target, guard)) {
        failure = ProjectSaveFailure::InUse;
        return {};
    }
    const std::filesystem::path file = ResolveSaveTarget(target);
    CProjectFile saved;
    std::filesystem::path temporary;
    int error = CreateLockedSibling(file, bytes, saved.lock, temporary);
    if (error == 0) {
        error = Replace(saved.lock.GetDescriptor(), temporary, file);
    }
    if (error != 0) {
        saved.Close();
        ::unlink(temporary.c_str());
        failure = FailureOf(error);
        return {};
    }
    ::lseek(saved.lock.GetDescriptor(), 0, SEEK_SET);
    saved.path = target;
    return saved;
}

std::optional<std::vector<std::uint8_t>> CProjectFile::ReadAll(std::size_t maxBytes,
                                                               std::string& error) const {
    if (!IsOpen() || ::lseek(Descriptor(), 0, SEEK_SET) != 0) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    return ReadDescriptorToEnd(Descriptor(), maxBytes, path, error);
}
