// platform/FileLock.cpp: opening and locking a file with F_OFD_SETLK.
#include "platform/FileLock.h"

#include "platform/FileIO.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Opens a file and takes a lock over the whole of it, tied to the descriptor, so that closing the
// file gives the lock up. TryLock goes through opening, the file type check, locking and the path
// check in that order, and each failure after the opening ends in Unlock. The descriptor is
// therefore -1 unless TryLock returned Locked. Messages are built from errno, so Reason must run
// before another call can change it.
std::string Reason(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool LockWholeFile(int descriptor, CFileLock::Mode mode) {
    // The braces zero l_pid too, which F_OFD_SETLK requires; any other value there fails with
    // EINVAL.
    struct flock lock {};
    lock.l_type = mode == CFileLock::Mode::Shared ? F_RDLCK : F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // to the end, however far the file grows
    return ::fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

} // namespace

CFileLock::~CFileLock() {
    Unlock();
}

// The source is left at -1, so its destructor does not close the file that now belongs to this
// object.
CFileLock::CFileLock(CFileLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

CFileLock& CFileLock::operator=(CFileLock&& other) noexcept {
    // Without this test a move onto itself would close the file and lose the lock.
    if (this != &other) {
        Unlock();
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

void CFileLock::Unlock() {
    if (descriptor >= 0) {
        ::close(descriptor);
        descriptor = -1;
    }
}

CFileLock::Result CFileLock::TryLock(const std::filesystem::path& path, Mode mode, std::string& error) {
    Unlock();
    // Non-blocking, so that a named pipe at the path cannot hang the program.
    const int access = mode == Mode::Shared ? O_RDONLY : O_RDWR;
    const int opened = ::open(path.c_str(), access | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (opened < 0) {
        // Kept at once, since building the message below may change errno.
        const int cause = errno;
        error = Reason("cannot open", path);
        if (cause == ENOENT) {
            return Result::Missing;
        }
        const bool notWritable = cause == EACCES || cause == EPERM || cause == EROFS;
        return mode == Mode::Exclusive && notWritable ? Result::NotWritable : Result::Failed;
    }
    // Stored before the checks, so that Unlock closes the file on each failing path below.
    descriptor = opened;
    if (const int cause = NotRegularFileCause(descriptor); cause != 0) {
        error = "not a regular file: " + path.string();
        Unlock();
        errno = cause; // the readers' messages tell a folder from a pipe or device by it
        return Result::Failed;
    }
    if (!LockWholeFile(descriptor, mode)) {
        // A conflicting lock may be reported as either code. errno is read here, before Unlock
        // closes the file and can change it.
        const bool busy = errno == EAGAIN || errno == EACCES;
        error = busy ? "in use by another program: " + path.string() : Reason("cannot lock", path);
        Unlock();
        return busy ? Result::Busy : Result::Failed;
    }
    // Between the opening and the lock, another program may have renamed a new file over the path.
    // The lock would then hold the old file, while others open the new one.
    if (!IsOpenFileAt(descriptor, path)) {
        error = "replaced while it was being locked: " + path.string();
        Unlock();
        return Result::Busy;
    }
    return Result::Locked;
}

bool CFileLock::IsHeldElsewhere(const std::filesystem::path& path) {
    CFileLock probe;
    std::string error;
    // A shared lock that was obtained ends with the probe at return. A missing file or a failed
    // opening gives false.
    return probe.TryLock(path, Mode::Shared, error) == Result::Busy;
}
