// platform/RetryFile.cpp: the lock, wait and retry rule for shared data files.
#include "platform/RetryFile.h"

#include "platform/FileIO.h"
#include "platform/FileLock.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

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

// Reads the open file to its end; fails when it holds more than `maxBytes`.
std::optional<std::vector<std::uint8_t>> ReadToEnd(int descriptor, std::size_t maxBytes,
                                                   const std::filesystem::path& path, std::string& error) {
    constexpr std::size_t kChunk = 65536;
    std::vector<std::uint8_t> bytes;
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
            error = "cannot read " + path.string() + ": " + std::strerror(errno);
            return std::nullopt;
        }
        used += static_cast<std::size_t>(n);
        if (used > maxBytes) {
            error = "file too large: " + path.string();
            return std::nullopt;
        }
        if (n == 0) {
            bytes.resize(used);
            return bytes;
        }
    }
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadFileWithRetry(const std::filesystem::path& path,
                                                           std::size_t maxBytes, IClock& clock,
                                                           std::string& error) {
    CFileLock lock;
    if (LockWithRetry(lock, path, CFileLock::Mode::Shared, clock, error) != CFileLock::Result::Locked) {
        return std::nullopt;
    }
    return ReadToEnd(lock.GetDescriptor(), maxBytes, path, error);
}

bool SaveFileWithRetry(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, IClock& clock,
                       std::string& error) {
    CFileLock lock;
    const CFileLock::Result result = LockWithRetry(lock, path, CFileLock::Mode::Exclusive, clock, error);
    if (result != CFileLock::Result::Locked && result != CFileLock::Result::Missing) {
        return false;
    }
    // The lock is held on the old file until the new one has taken its place.
    return SaveFileAtomically(path, bytes, error);
}
