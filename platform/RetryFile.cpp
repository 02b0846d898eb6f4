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

} // namespace

std::optional<std::vector<std::uint8_t>> ReadFileWithRetry(const std::filesystem::path& path,
                                                           std::size_t maxBytes, IClock& clock,
                                                           std::string& error, std::uintmax_t* oversize) {
    if (oversize != nullptr) {
        *oversize = 0;
    }
    CFileLock lock;
    if (LockWithRetry(lock, path, CFileLock::Mode::Shared, clock, error) != CFileLock::Result::Locked) {
        return std::nullopt;
    }
    return ReadDescriptorToEnd(lock.GetDescriptor(), maxBytes, path, error, oversize);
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
