// A lock on a file held by a forked child process, for tests of locking between programs.
#pragma once

#include "platform/FileLock.h"

#include <chrono>
#include <sys/types.h>

// Takes the lock here, then forks a child that keeps the same open file description (and with it
// the lock) until `duration` has passed or Release() is called, and ends; the lock is held from
// the moment the constructor returns. The destructor releases it.
class CChildLockHolder {
public:
    CChildLockHolder(const std::filesystem::path& path, CFileLock::Mode mode,
                     std::chrono::milliseconds duration);
    ~CChildLockHolder();
    CChildLockHolder(const CChildLockHolder&) = delete;
    CChildLockHolder& operator=(const CChildLockHolder&) = delete;

    // Ends the child now and waits until it has ended and so released the lock. A test that must
    // see the lock held calls this rather than waiting out a time, which a busy machine can use up
    // before the test looks.
    void Release();

private:
    pid_t child = -1;
    int release = -1; // the pipe's write end: the child ends when it closes
};
