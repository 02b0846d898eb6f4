// The forked lock holder of the locking tests.
#include "LockHolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

CChildLockHolder::CChildLockHolder(const std::filesystem::path& path, CFileLock::Mode mode,
                                   std::chrono::milliseconds duration) {
    CFileLock lock;
    std::string error;
    if (lock.TryLock(path, mode, error) != CFileLock::Result::Locked) {
        ADD_FAILURE() << error;
        return;
    }
    child = ::fork();
    if (child == 0) {
        const timespec pause{static_cast<time_t>(duration.count() / 1000),
                             static_cast<long>(duration.count() % 1000 * 1000000)};
        ::nanosleep(&pause, nullptr);
        ::_exit(0);
    }
    EXPECT_GT(child, 0) << "fork failed";
    // Closing here leaves the lock with the child's copy of the descriptor.
}

CChildLockHolder::~CChildLockHolder() {
    Wait();
}

void CChildLockHolder::Wait() {
    if (child > 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
        child = -1;
    }
}
