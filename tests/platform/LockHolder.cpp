// The forked lock holder of the locking tests.
#include "LockHolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

CChildLockHolder::CChildLockHolder(const std::filesystem::path& path, CFileLock::Mode mode,
                                   std::chrono::milliseconds duration) {
    CFileLock lock;
    std::string error;
    if (lock.TryLock(path, mode, error) != CFileLock::Result::Locked) {
        ADD_FAILURE() << error;
        return;
    }
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe failed";
        return;
    }
    child = ::fork();
    if (child == 0) {
        // The pipe reports an end when the parent closes its write end.
        ::close(ends[1]);
        pollfd released{ends[0], POLLIN, 0};
        while (::poll(&released, 1, static_cast<int>(duration.count())) < 0 && errno == EINTR) {
        }
        ::_exit(0);
    }
    ::close(ends[0]);
    release = ends[1];
    EXPECT_GT(child, 0) << "fork failed";
    // Closing here leaves the lock with the child's copy of the descriptor.
}

CChildLockHolder::~CChildLockHolder() {
    Release();
}

void CChildLockHolder::Release() {
    if (release >= 0) {
        ::close(release);
        release = -1;
    }
    if (child > 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
        child = -1;
    }
}
