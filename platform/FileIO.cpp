// platform/FileIO.cpp: bounded whole-file reads and atomic saves through a sibling temporary file.
#include "platform/FileIO.h"

#include "platform/SaveSiblings.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::string Reason(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }
    // Gives the descriptor up to the caller, who closes it.
    int Release() {
        const int released = fd;
        fd = -1;
        return released;
    }
    // Closes now and reports whether the close succeeded (a late write error shows here).
    bool Close() {
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

template <class T> void SetIfGiven(T* out, T value) {
    if (out != nullptr) {
        *out = value;
    }
}

// The bytes from the descriptor's position to the end of the regular file it reads; 0 when unknown.
std::uintmax_t BytesLeft(int descriptor) {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        return 0;
    }
    const off_t at = ::lseek(descriptor, 0, SEEK_CUR);
    return at >= 0 && info.st_size > at ? static_cast<std::uintmax_t>(info.st_size - at) : 0;
}

std::nullopt_t RefuseAsTooLarge(std::uintmax_t size, std::size_t maxBytes, const std::filesystem::path& path,
                                std::string& error, std::uintmax_t* oversize) {
    error = "file too large: " + path.string() + " holds " + std::to_string(size) + " bytes, more than " +
            std::to_string(maxBytes);
    if (oversize != nullptr) {
        *oversize = size;
    }
    return std::nullopt;
}

// A buffer of many megabytes is filled page by page; large pages spare most of the page faults,
// which cost more than the copy on a virtual machine. Only advice: the kernel may decline.
void AskForLargePages(void* start, std::size_t bytes) {
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    const auto first = (reinterpret_cast<std::uintptr_t>(start) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(kLargePage - 1);
    if (end > first) {
        ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
}

} // namespace

// The size is judged before anything is read or reserved: a file of a gigabyte, sparse or not, is
// refused at once and costs no memory.
std::optional<std::vector<std::uint8_t>> ReadDescriptorToEnd(int descriptor, std::size_t maxBytes,
                                                             const std::filesystem::path& path,
                                                             std::string& error, std::uintmax_t* oversize) {
    constexpr std::size_t kChunk = 65536;
    if (oversize != nullptr) {
        *oversize = 0;
    }
    const std::uintmax_t left = BytesLeft(descriptor);
    if (left > maxBytes) {
        return RefuseAsTooLarge(left, maxBytes, path, error, oversize);
    }
    std::vector<std::uint8_t> bytes;
    // Room for the whole file at once: growing chunk by chunk copies a large project several times.
    bytes.reserve(static_cast<std::size_t>(left) + kChunk);
    AskForLargePages(bytes.data(), bytes.capacity());
    std::size_t used = 0;
    for (;;) {
        // One byte more than allowed may arrive, which tells a file that is too large.
        const std::size_t room = maxBytes - used;
        bytes.resize(used + (room < kChunk ? room + 1 : kChunk));
        const ssize_t n = ::read(descriptor, bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = Reason("cannot read", path);
            return std::nullopt;
        }
        used += static_cast<std::size_t>(n);
        if (used > maxBytes) {
            return RefuseAsTooLarge(used, maxBytes, path, error, oversize);
        }
        if (n == 0) {
            bytes.resize(used);
            return bytes;
        }
    }
}

namespace {

// Opens the regular file at `path` for reading; -1, with the reason in `error` and the cause in
// `cause` (EISDIR for a folder, ENOTSUP for another file that is not regular), when it cannot. Non-
// blocking, so that opening a pipe without a writer cannot hang before the type check.
int OpenRegularFile(const std::filesystem::path& path, std::string& error, int* cause) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0) {
        SetIfGiven(cause, errno);
        error = Reason(file.Get() < 0 ? "cannot open" : "cannot read", path);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        SetIfGiven(cause, S_ISDIR(info.st_mode) ? EISDIR : ENOTSUP);
        error = "not a regular file: " + path.string();
        return -1;
    }
    return file.Release();
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::size_t maxBytes, std::string& error,
                                                       std::uintmax_t* oversize, int* cause) {
    SetIfGiven(oversize, std::uintmax_t{0});
    SetIfGiven(cause, 0);
    FileDescriptor file(OpenRegularFile(path, error, cause));
    if (file.Get() < 0) {
        return std::nullopt;
    }
    std::uintmax_t size = 0;
    std::optional<std::vector<std::uint8_t>> bytes = ReadDescriptorToEnd(file.Get(), maxBytes, path, error, &size);
    if (!bytes) {
        SetIfGiven(cause, size != 0 ? EFBIG : errno);
        SetIfGiven(oversize, size);
    }
    return bytes;
}

std::optional<std::vector<std::uint8_t>> ReadFileStart(const std::filesystem::path& path,
                                                       std::size_t maxBytes, std::string& error, int* cause) {
    SetIfGiven(cause, 0);
    FileDescriptor file(OpenRegularFile(path, error, cause));
    if (file.Get() < 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(maxBytes);
    std::size_t used = 0;
    while (used < bytes.size()) {
        const ssize_t n = ::read(file.Get(), bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            SetIfGiven(cause, errno);
            error = Reason("cannot read", path);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        used += static_cast<std::size_t>(n);
    }
    bytes.resize(used);
    return bytes;
}

// Each link is followed by hand: the library's resolution stops at a link whose target does not
// exist yet and gives the link itself, which a save would then replace by a file. A relative
// target is taken from the link's folder, as the kernel takes it.
std::filesystem::path ResolveSaveTarget(const std::filesystem::path& path) {
    std::filesystem::path file = path;
    std::error_code ec;
    for (int hop = 0; hop < kMaxSaveLinkHops; ++hop) {
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) {
            break;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(file, ec);
        if (ec) {
            return file;
        }
        file = target.is_absolute() ? target : FolderOf(file) / target;
    }
    if (file == path) {
        return path;
    }
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ec);
    return ec ? file : canonical;
}

int NotRegularFileCause(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return errno;
    }
    if (S_ISREG(status.st_mode)) {
        return 0;
    }
    return S_ISDIR(status.st_mode) ? EISDIR : ENOTSUP;
}

bool MayBeReplacedBySave(const std::filesystem::path& file, std::string& error) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        error = "cannot save " + file.string() + ": too many symbolic links";
        errno = ELOOP;
        return false;
    }
    if (::stat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode)) {
        return true;
    }
    const bool folder = S_ISDIR(status.st_mode);
    error = "cannot save " + file.string() + (folder ? ": a folder" : ": not a regular file");
    errno = folder ? EISDIR : ENOTSUP;
    return false;
}

unsigned ReplacementMode(const std::filesystem::path& file) {
    struct stat existing {};
    if (::lstat(file.c_str(), &existing) == 0 && !S_ISLNK(existing.st_mode)) {
        return existing.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int CreateSiblingFile(const std::filesystem::path& file, std::filesystem::path& created) {
    std::string hidden = SiblingBaseName(file);
    hidden.insert(hidden.begin(), '.');
    std::string pattern = (FolderOf(file) / (hidden + ".XXXXXX")).string();
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor >= 0) {
        created = pattern;
    }
    return descriptor;
}

std::optional<std::filesystem::path> SaveUniqueFile(const std::filesystem::path& folder,
                                                    std::string_view prefix, std::string_view suffix,
                                                    std::span<const std::uint8_t> bytes, std::string& error) {
    std::string pattern = (folder / (std::string(prefix) + "XXXXXX" + std::string(suffix))).string();
    FileDescriptor file(::mkostemps(pattern.data(), static_cast<int>(suffix.size()), O_CLOEXEC));
    if (file.Get() < 0) {
        error = Reason("cannot create a file in", folder);
        return std::nullopt;
    }
    const bool written = WriteAllBytes(file.Get(), bytes) && ::fsync(file.Get()) == 0;
    const int writeErrno = errno;
    if (!file.Close() || !written) {
        errno = written ? errno : writeErrno;
        error = Reason("cannot write", pattern);
        ::unlink(pattern.c_str());
        return std::nullopt;
    }
    if (!FlushFolderOf(pattern)) {
        error = Reason("cannot flush the folder of", pattern);
        ::unlink(pattern.c_str());
        return std::nullopt;
    }
    return std::filesystem::path(pattern);
}

bool WriteAllBytes(int descriptor, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool FlushFolderOf(const std::filesystem::path& file) {
    FileDescriptor folder(::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0) {
        return false;
    }
    return ::fsync(folder.Get()) == 0 || errno == EINVAL;
}

bool IsOpenFileAt(int descriptor, const std::filesystem::path& path) {
    struct stat open {};
    struct stat named {};
    return ::fstat(descriptor, &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void LetOversizeWritesFail() {
    std::signal(SIGXFSZ, SIG_IGN);
}

bool MayMakeFilesIn(const std::filesystem::path& folder) {
    const std::filesystem::path here = folder.empty() ? std::filesystem::path(".") : folder;
    return ::faccessat(AT_FDCWD, here.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool IsDiskFullError(int errorNumber) {
    return errorNumber == ENOSPC || errorNumber == EDQUOT;
}

bool IsMissingFileError(int errorNumber) {
    return errorNumber == ENOENT || errorNumber == ENOTDIR;
}

namespace {

// Whether a save may put a new file in place of what stands at `path` itself, a link included;
// false as MayBeReplacedBySave says, or with EACCES or EROFS for a file that may not be written.
bool MayReplaceItself(const std::filesystem::path& path, std::string& error) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || S_ISLNK(status.st_mode)) {
        return true;
    }
    if (!MayBeReplacedBySave(path, error)) {
        return false;
    }
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        error = Reason("cannot save", path);
        return false;
    }
    return true;
}

// Writes a temporary file beside `path` and renames it over what stands at `path` (a link there is
// replaced, not followed). The temporary file is locked while it is written, so that the clean-up
// of a save beside it leaves it alone; after a save, the files that interrupted saves of the
// target left go.
bool SaveInPlace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error) {
    std::filesystem::path temporary;
    CFileLock lock;
    int failure = CreateLockedSibling(path, bytes, lock, temporary);
    if (failure == 0) {
        failure = ReplaceWithSibling(lock.GetDescriptor(), temporary, path);
    }
    lock.Unlock();
    if (failure != 0) {
        if (!temporary.empty()) {
            ::unlink(temporary.c_str());
        }
        errno = failure;
        error = Reason("cannot save", path);
        return false;
    }
    RemoveAbandonedSiblings(path);
    if (!FlushFolderOf(path)) {
        error = Reason("cannot flush the folder of", path);
        return false;
    }
    return true;
}

} // namespace

bool SaveFileAtomically(const std::filesystem::path& requested, std::span<const std::uint8_t> bytes,
                        std::string& error) {
    const std::filesystem::path path = ResolveSaveTarget(requested);
    return MayBeReplacedBySave(path, error) && SaveInPlace(path, bytes, error);
}

bool SaveFileInPlaceOfLink(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                           std::string& error) {
    return MayReplaceItself(path, error) && SaveInPlace(path, bytes, error);
}
