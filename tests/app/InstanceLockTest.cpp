// Another copy of the program is told by the lock each running copy holds on its lock file.
#include "app/InstanceLock.h"

#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace TERVAK_TEST_UNIT {

namespace {

TEST(InstanceLock, AnotherCopyIsSeenWhileItHoldsItsLockAndNoLonger) {
    CTemporaryFolder folder;
    const std::filesystem::path locks = folder.GetPath() / "state";
    CInstanceLock self(locks);
    std::string error;
    ASSERT_TRUE(self.Hold("TERVAK", error)) << error;
    EXPECT_FALSE(self.IsAnotherInstanceRunning("TERVAK"));
    {
        CInstanceLock other(locks);
        ASSERT_TRUE(other.Hold("TERVAK", error)) << error;
        EXPECT_TRUE(self.IsAnotherInstanceRunning("TERVAK"));
        EXPECT_TRUE(other.IsAnotherInstanceRunning("TERVAK"));
        EXPECT_FALSE(self.IsAnotherInstanceRunning("TERVAK Viewer"));
    }
    EXPECT_FALSE(self.IsAnotherInstanceRunning("TERVAK"));

    // A copy that only asks, without holding, sees the holder.
    CInstanceLock asking(locks);
    EXPECT_TRUE(asking.IsAnotherInstanceRunning("TERVAK"));
}

TEST(InstanceLock, ACopyThatEndedWithoutCleaningUpIsNotSeen) {
    CTemporaryFolder folder;
    const pid_t child = ::fork();
    if (child == 0) {
        CInstanceLock crashing(folder.GetPath());
        std::string error;
        ::_exit(crashing.Hold("TERVAK", error) ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::exists(folder.GetPath() / "TERVAK.lock"));
    CInstanceLock self(folder.GetPath());
    EXPECT_FALSE(self.IsAnotherInstanceRunning("TERVAK"));
}

// A copy that cannot register is told so, with the reason: the program then says so to its user.
TEST(InstanceLock, HoldingFailsWithAReasonWhereTheLockFileCannotBeMade) {
    CTemporaryFolder folder;
    const std::filesystem::path blocked = folder.GetPath() / "state";
    std::ofstream(blocked) << "a file where the folder belongs";
    CInstanceLock self(blocked);
    std::string error;
    EXPECT_FALSE(self.Hold("TERVAK", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(self.IsAnotherInstanceRunning("TERVAK"));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
