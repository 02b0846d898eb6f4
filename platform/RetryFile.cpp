// platform/RetryFile.cpp: the lock, wait and retry rule for shared data files.
#include "platform/RetryFile.h"

#include "platform/FileIO.h"
#include "platform/FileLock.h"

#include <cerrno>

namespace {

// Locks `path`, retrying while another program holds a conflicting lock.
CFileLock::Result LockWithRetry(CFileLock& lock, const std::filesystem::path& path, CFileLock::Mode mode,
                                IClock& clock, std::string& error) {
    for (int retry = 0;; ++retry) {
        const CFileLock::Result result = lock.TryLock(path, mode, error);
        if (result != CFileLock::Result::Busy || retry == kFileRetries) {
            return result;
        }
        clock.Sleep(kFileRetryPause);
    }
}

// The errno value that tells why a lock was not taken.
int LockFailureCause(CFileLock::Result result) {
    switch (result) {
    case CFileLock::Result::Missing:
        return ENOENT;
    case CFileLock::Result::Busy:
        return EBUSY;
    case CFileLock::Result::Locked:
        return 0;
    case CFileLock::Result::NotWritable:
    case CFileLock::Result::Failed:
        break;
    }
    return errno;
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadFileWithRetry(const std::filesystem::path& path,
                                                           std::size_t maxBytes, IClock& clock,
                                                           std::string& error, std::uintmax_t* oversize,
                                                           int* cause) {
    std::uintmax_t size = 0;
    int failure = 0;
    CFileLock lock;
    const CFileLock::Result locked = LockWithRetry(lock, path, CFileLock::Mode::Shared, clock, error);
    std::optional<std::vector<std::uint8_t>> bytes;
    if (locked != CFileLock::Result::Locked) {
        failure = LockFailureCause(locked);
    } else if (bytes = ReadDescriptorToEnd(lock.GetDescriptor(), maxBytes, path, error, &size); !bytes) {
        failure = size != 0 ? EFBIG : errno;
    }
    if (oversize != nullptr) {
        *oversize = size;
    }
    if (cause != nullptr) {
        *cause = failure;
    }
    return bytes;
}

bool SaveFileWithRetry(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, IClock& clock,
                       std::string& error) {
    // A folder, device or pipe is not opened to be locked, only refused.
    if (!MayBeReplacedBySave(ResolveSaveTarget(path), error)) {
        return false;
    }
    CFileLock lock;
    const CFileLock::Result result = LockWithRetry(lock, path, CFileLock::Mode::Exclusive, clock, error);
    if (result == CFileLock::Result::Busy) {
        errno = EBUSY;
    }
    if (result != CFileLock::Result::Locked && result != CFileLock::Result::Missing) {
        return false;
    }
    // The lock is held on the old file until the new one has taken its place.
    return SaveFileAtomically(path, bytes, error);
}
