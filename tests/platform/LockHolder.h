// A lock on a file held by a forked child process, for tests of locking between programs.
#pragma once

#include "platform/FileLock.h"

#include <chrono>
#include <sys/types.h>

// Takes the lock here, then forks a child that keeps the same open file description (and with it
// the lock) for `duration` and ends; the lock is held from the moment the constructor returns.
// The destructor waits for the child.
class CChildLockHolder {
public:
    CChildLockHolder(const std::filesystem::path& path, CFileLock::Mode mode,
                     std::chrono::milliseconds duration);
    ~CChildLockHolder();
    CChildLockHolder(const CChildLockHolder&) = delete;
    CChildLockHolder& operator=(const CChildLockHolder&) = delete;

    // Waits until the child has ended and so released the lock.
    void Wait();

private:
    pid_t child = -1;
};
