// app/ProjectFile.cpp: opening a project file under its lock, and saving through a locked sibling file.
#include "app/ProjectFile.h"

#include "platform/FileIO.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A new hidden file that the clean-up of another save took before it was locked is left to that
// save; another one is made, up to this many times.
constexpr int kSiblingAttempts = 5;

// Project files carry this extension. The hidden files of their saves end in a dot and six letters
// or digits.
constexpr std::string_view kProjectExtension = ".tvi";
constexpr std::size_t kUniqueLength = 6;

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

// A new hidden file beside `file`, locked in `lock` before anything is written to it, so that the
// clean-up of another save keeps off it, then holding `bytes`: 0, or the reason it could not be
// made. `temporary` names it, or nothing when none is left to remove.
int CreateLockedSibling(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                        CFileLock& lock, std::filesystem::path& temporary) {
    for (int attempt = 0; attempt < kSiblingAttempts; ++attempt) {
        const int created = CreateSiblingFile(file, temporary);
        if (created < 0) {
            temporary.clear();
            return errno;
        }
        ::close(created);
        std::string error;
        switch (lock.TryLock(temporary, CFileLock::Mode::Exclusive, error)) {
        case CFileLock::Result::Locked:
            errno = 0;
            return WriteAllBytes(lock.GetDescriptor(), bytes) ? 0 : (errno != 0 ? errno : EIO);
        case CFileLock::Result::Busy:
        case CFileLock::Result::Missing:
            temporary.clear();
            continue;
        case CFileLock::Result::NotWritable:
        case CFileLock::Result::Failed:
            return EIO;
        }
    }
    return EIO;
}

// Flushes the locked sibling and renames it over `file`: 0, or the reason it failed.
int Replace(int descriptor, const std::filesystem::path& temporary, const std::filesystem::path& file) {
    errno = 0;
    if (::fchmod(descriptor, ReplacementMode(file)) != 0 || ::fsync(descriptor) != 0 ||
        ::rename(temporary.c_str(), file.c_str()) != 0) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

// Whether `name` is that of a hidden file that a save makes beside a project file: a dot, the
// name of `file` or of any other project file, a dot and six letters or digits.
bool IsSaveSibling(std::string_view name, const std::filesystem::path& file) {
    if (name.size() < kUniqueLength + 3 || name.front() != '.' ||
        name[name.size() - kUniqueLength - 1] != '.') {
        return false;
    }
    const std::string_view unique = name.substr(name.size() - kUniqueLength);
    if (!std::all_of(unique.begin(), unique.end(), [](unsigned char c) { return std::isalnum(c) != 0; })) {
        return false;
    }
    const std::string_view saved = name.substr(1, name.size() - kUniqueLength - 2);
    return saved == file.filename().string() || saved.ends_with(kProjectExtension);
}

// Removes the hidden files beside `file` that interrupted saves left: those that no opening holds
// locked. One whose lock is taken here cannot be taken by a save that is just making it, which
// then makes another.
void RemoveAbandonedSiblings(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& sibling = it->path();
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError) ||
            !IsSaveSibling(sibling.filename().string(), file)) {
            continue;
        }
        CFileLock abandoned;
        std::string lockError;
        if (abandoned.TryLock(sibling, CFileLock::Mode::Exclusive, lockError) == CFileLock::Result::Locked) {
            ::unlink(sibling.c_str());
        }
    }
}

} // namespace

CProjectFile::~CProjectFile() {
    Close();
}

CProjectFile::CProjectFile(CProjectFile&& other) noexcept
    : lock(std::move(other.lock)), readOnlyDescriptor(std::exchange(other.readOnlyDescriptor, -1)),
      writeProtected(std::exchange(other.writeProtected, false)), path(std::move(other.path)) {}

CProjectFile& CProjectFile::operator=(CProjectFile&& other) noexcept {
    if (this != &other) {
        Close();
        lock = std::move(other.lock);
        readOnlyDescriptor = std::exchange(other.readOnlyDescriptor, -1);
        writeProtected = std::exchange(other.writeProtected, false);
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

// The held file is replaced only while it is still the file at the target: one that was moved
// away leaves the target to whoever holds the file now there.
CProjectFile CProjectFile::Save(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                                const CProjectFile& held, ProjectSaveFailure& failure) {
    failure = ProjectSaveFailure::None;
    const bool replacesHeld = held.IsOpen() && held.path == target && IsOpenFileAt(held.Descriptor(), target);
    if (replacesHeld && held.IsReadOnly()) {
        failure = held.writeProtected ? ProjectSaveFailure::WriteProtected : ProjectSaveFailure::InUse;
        return {};
    }
    CFileLock guard;
    if (!replacesHeld) {
        failure = LockExisting(target, guard);
        if (failure != ProjectSaveFailure::None) {
            return {};
        }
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
        if (!temporary.empty()) {
            ::unlink(temporary.c_str());
        }
        failure = FailureOf(error);
        return {};
    }
    if (!FlushFolderOf(file)) {
        failure = ProjectSaveFailure::Unflushed;
    }
    RemoveAbandonedSiblings(file);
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
