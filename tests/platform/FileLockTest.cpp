// Whole-file locks held per open file description: conflicts, release, and what is refused.
#include "platform/FileLock.h"

#include "LockHolder.h"
#include "WithoutFilePrivileges.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sys/stat.h>

namespace TERVAK_TEST_UNIT {

namespace {

using Mode = CFileLock::Mode;
using Result = CFileLock::Result;
using std::chrono::milliseconds;

// Exercises CFileLock on a small file in a temporary folder that each test gets anew. The tests
// compare the result of TryLock with what IsLocked reports afterwards, and some also check the
// error text or errno. The competing lock comes either from a second CFileLock in the same process
// or from a CChildLockHolder, whose forked child keeps it until Release(). The lock under test is
// then tried again, to show that a lock given up is free for others.
class FileLockTest : public ::testing::Test {
protected:
    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before a test locks it.
    FileLockTest() { std::ofstream(path) << "data"; }

    CTemporaryFolder folder;
    // Built from `folder`, so it must stay declared after it: members are initialised in
    // declaration order.
    std::filesystem::path path = folder.GetPath() / "climate.dat";
    std::string error;
};

TEST_F(FileLockTest, TwoOpeningsInOneProcessConflictUnlessBothShare) {
    struct Case {
        Mode held;
        Mode wanted;
        Result result;
    };
    const Case cases[] = {
        {Mode::Shared, Mode::Shared, Result::Locked},
        {Mode::Shared, Mode::Exclusive, Result::Busy},
        {Mode::Exclusive, Mode::Shared, Result::Busy},
        {Mode::Exclusive, Mode::Exclusive, Result::Busy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.held) * 2 + static_cast<int>(c.wanted));
        // Declared outside the inner block so that it outlives `held`; the last attempt can then
        // succeed only if the destructor of `held` gave up its lock.
        CFileLock other;
        {
            CFileLock held;
            ASSERT_EQ(held.TryLock(path, c.held, error), Result::Locked) << error;
            EXPECT_EQ(other.TryLock(path, c.wanted, error), c.result);
            EXPECT_EQ(other.IsLocked(), c.result == Result::Locked);
            // Also called in the Busy cases, where `other` holds nothing. In the shared pair it
            // drops the lock, so the final attempt starts unlocked in each case.
            other.Unlock();
        }
        EXPECT_EQ(other.TryLock(path, c.wanted, error), Result::Locked) << "released on destruction";
    }
}

TEST_F(FileLockTest, ALockMovesWithItsOwnerAndEndsWithUnlock) {
    CFileLock first;
    ASSERT_EQ(first.TryLock(path, Mode::Exclusive, error), Result::Locked);
    CFileLock second = std::move(first);
    // Reading the moved-from object is intended: it must no longer count itself as owner.
    EXPECT_FALSE(first.IsLocked());
    EXPECT_TRUE(second.IsLocked());
    CFileLock other;
    EXPECT_EQ(other.TryLock(path, Mode::Shared, error), Result::Busy);
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
    second.Unlock();
    EXPECT_EQ(other.TryLock(path, Mode::Shared, error), Result::Locked);
}

TEST_F(FileLockTest, ALockHeldByAnotherProcessIsSeenUntilItEnds) {
    // The minute is only an upper limit, since Release() closes the pipe and so wakes the child's
    // poll at once.
    CChildLockHolder holder(path, Mode::Exclusive, milliseconds(60000));
    CFileLock lock;
    EXPECT_EQ(lock.TryLock(path, Mode::Shared, error), Result::Busy);
    holder.Release();
    EXPECT_EQ(lock.TryLock(path, Mode::Exclusive, error), Result::Locked) << error;
}

TEST_F(FileLockTest, RefusesWhatIsNoRegularFile) {
    std::filesystem::create_directory(folder.GetPath() / "folder");
    // Nothing opens the pipe's other end, so a blocking open for reading alone would hang the test
    // instead of failing.
    ASSERT_EQ(::mkfifo((folder.GetPath() / "pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        Result result;
        int cause; // errno after the refusal, which the readers' messages are made from
    };
    const Case cases[] = {{"missing", Result::Missing, ENOENT},
                          {"folder", Result::Failed, EISDIR},
                          {"pipe", Result::Failed, ENOTSUP}};
    for (const Case& c : cases) {
        for (const Mode mode : {Mode::Shared, Mode::Exclusive}) {
            SCOPED_TRACE(c.name);
            CFileLock lock;
            error.clear();
            // Successful calls need not reset errno, so without this a value from an earlier round
            // could pass for this one's.
            errno = 0;
            EXPECT_EQ(lock.TryLock(folder.GetPath() / c.name, mode, error), c.result);
            EXPECT_EQ(errno, c.cause);
            EXPECT_FALSE(lock.IsLocked());
            EXPECT_NE(error, "");
        }
    }
}

TEST_F(FileLockTest, AnExclusiveLockNeedsWritePermission) {
    using std::filesystem::perms;
    // Search permission on the folder lets a user who is neither its owner nor in its group reach
    // the file, so the refusal comes from the file's own read-only mode.
    std::filesystem::permissions(folder.GetPath(), perms::others_exec, std::filesystem::perm_options::add);
    std::filesystem::permissions(path, perms::owner_read | perms::group_read | perms::others_read);
    const CWithoutFilePrivileges unprivileged;
    CFileLock lock;
    EXPECT_EQ(lock.TryLock(path, Mode::Exclusive, error), Result::NotWritable);
    // The same object is used again after its refusal; a shared lock needs no more than the read
    // permission left on the file.
    EXPECT_EQ(lock.TryLock(path, Mode::Shared, error), Result::Locked);
}

} // namespace

} // namespace TERVAK_TEST_UNIT
