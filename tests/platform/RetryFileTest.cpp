// Shared data files: waiting 20 x 100 ms for another holder, bounded reads, saves that keep the old file.
#include "platform/RetryFile.h"

#include "LockHolder.h"
#include "WithoutFilePrivileges.h"
#include "platform/ManualClock.h"
#include "platform/SystemClock.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace TERVAK_TEST_UNIT {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Mode = CFileLock::Mode;
using std::chrono::milliseconds;

// A test clock that lets a lock go after a number of pauses, as another program would.
class CReleasingClock : public CManualClock {
public:
    // The lock is kept by reference, so it must outlive the clock; in this file that is the
    // fixture's `held`. `sleepsBeforeRelease` counts from 1.
    CReleasingClock(CFileLock& lock, std::size_t sleepsBeforeRelease)
        : lock(lock), release(sleepsBeforeRelease) {}
    // The base call comes first because it records the pause, so the count below includes the
    // current one. With `release` 7 the lock goes at the end of the seventh pause, and the
    // caller's next try finds it free. The comparison is for equality, so the unlocking happens
    // once; a `release` of 0 would not match, as the count is at least 1 here.
    void Sleep(milliseconds duration) override {
        CManualClock::Sleep(duration);
        if (GetSleeps().size() == release) {
            lock.Unlock();
        }
    }

private:
    CFileLock& lock;
    std::size_t release;
};

// GoogleTest builds a new fixture for each test, so a test starts with its own folder, the four
// old bytes in the data file, and no lock taken.
class RetryFileTest : public ::testing::Test {
protected:
    // The member initialisers below have run before this body, so `path` and `old` are ready to
    // use.
    RetryFileTest() { Write(path, old); }

    // The temporary stream truncates the file and closes it at the end of the statement, so the
    // bytes are in the file before the next step reads or locks it.
    static void Write(const std::filesystem::path& to, const Bytes& bytes) {
        std::ofstream(to, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A missing file gives empty bytes, the same as an empty file, so a check against non-empty
    // content also shows that the file is there.
    static Bytes Read(const std::filesystem::path& from) {
        std::ifstream in(from, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Returns void because ASSERT_EQ leaves the function with a plain return.
    void Hold(Mode mode) {
        std::string lockError;
        ASSERT_EQ(held.TryLock(path, mode, lockError), CFileLock::Result::Locked) << lockError;
    }

    // Declared before `path`, whose initialiser asks it for the folder.
    CTemporaryFolder folder;
    std::filesystem::path path = folder.GetPath() / "TERVAK.dat";
    const Bytes old{1, 2, 3, 4};
    // Shorter than `old` and different in each byte: written over it without truncation it would
    // leave 9, 8, 7, 4, which equals neither.
    const Bytes fresh{9, 8, 7};
    CFileLock held; // "another program"
    std::string error;
};

TEST_F(RetryFileTest, ReadGivesUpAfterTwentyPausesWhileAWriterHoldsTheFile) {
    Hold(Mode::Exclusive);
    // The pauses are only recorded, so the 20 x 100 ms pass without two seconds of real waiting.
    CManualClock clock;
    EXPECT_EQ(ReadFileWithRetry(path, 1024, clock, error), std::nullopt);
    EXPECT_EQ(clock.GetSleeps(), std::vector<milliseconds>(20, milliseconds(100)));
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
}

TEST_F(RetryFileTest, ReadSharesTheFileWithOtherReaders) {
    // A shared lock keeps out writers but not other readers, so the read succeeds at its first
    // try.
    Hold(Mode::Shared);
    CManualClock clock;
    EXPECT_EQ(ReadFileWithRetry(path, 1024, clock, error), old) << error;
    EXPECT_TRUE(clock.GetSleeps().empty());
}

TEST_F(RetryFileTest, SaveGivesUpAfterTwentyPausesAndKeepsTheOldFile) {
    // A reader's shared lock must stop a save just as a writer's exclusive one does, since the
    // save replaces what the reader is reading.
    for (const Mode mode : {Mode::Shared, Mode::Exclusive}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Hold(mode);
        CManualClock clock;
        EXPECT_FALSE(SaveFileWithRetry(path, fresh, clock, error));
        EXPECT_EQ(clock.GetSleeps(), std::vector<milliseconds>(20, milliseconds(100)));
        EXPECT_EQ(Read(path), old);
        // Let go here so that the next round can take the lock in the other mode.
        held.Unlock();
    }
    // One entry is the data file itself; a leftover from either refused save would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.GetPath()), {}), 1)
        << "no temporary file left behind";
}

TEST_F(RetryFileTest, SucceedsWhenTheHolderLetsGoDuringTheRetries) {
    struct Case {
        std::size_t release;
        Mode heldMode;
        bool save;
    };
    // 1 is the earliest release and 20 the last that still helps: success there shows that one
    // more try follows the twentieth pause, 21 tries in all.
    const Case cases[] = {{1, Mode::Exclusive, false},
                          {20, Mode::Exclusive, false},
                          {7, Mode::Shared, true},
                          {20, Mode::Exclusive, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.release) + (c.save ? " save" : " read"));
        // Puts the old bytes back, since a saving round leaves `fresh` behind and the next save
        // would otherwise prove nothing.
        Write(path, old);
        Hold(c.heldMode);
        CReleasingClock clock(held, c.release);
        if (c.save) {
            EXPECT_TRUE(SaveFileWithRetry(path, fresh, clock, error)) << error;
            EXPECT_EQ(Read(path), fresh);
        } else {
            EXPECT_EQ(ReadFileWithRetry(path, 1024, clock, error), old) << error;
        }
        // No pause is spent after the release: the try that follows it succeeds.
        EXPECT_EQ(clock.GetSleeps().size(), c.release);
    }
}

TEST_F(RetryFileTest, DoesNotWaitForAMissingFile) {
    CManualClock clock;
    const std::filesystem::path missing = folder.GetPath() / "climate.dat";
    EXPECT_EQ(ReadFileWithRetry(missing, 1024, clock, error), std::nullopt);
    EXPECT_NE(error.find("climate.dat"), std::string::npos) << error;
    EXPECT_TRUE(SaveFileWithRetry(missing, fresh, clock, error)) << error;
    EXPECT_EQ(Read(missing), fresh);
    // The same clock served both calls, so neither the failed read nor the save that made the file
    // paused.
    EXPECT_TRUE(clock.GetSleeps().empty());
}

TEST_F(RetryFileTest, ReadsNoMoreThanAllowed) {
    struct Case {
        std::size_t fileSize;
        std::size_t maxBytes;
        bool reads;
    };
    // The limit is inclusive: 5 bytes pass with 5 allowed and fail with 4. The largest size_t
    // guards against arithmetic on the limit, where adding one would wrap to 0.
    const Case cases[] = {
        {0, 0, true},
        {0, 10, true},
        {5, 4, false},
        {5, 5, true},
        {200000, 199999, false},
        {200000, 200000, true},
        {200000, std::numeric_limits<std::size_t>::max(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fileSize) + " of at most " + std::to_string(c.maxBytes));
        Bytes content(c.fileSize);
        for (std::size_t i = 0; i < content.size(); ++i) {
            // The value wraps at 256, so i = 37 gives 259 and is stored as 3; neighbouring bytes
            // differ, which shows up shifted data.
            content[i] = static_cast<std::uint8_t>(i * 7);
        }
        Write(path, content);
        CManualClock clock;
        const std::optional<Bytes> read = ReadFileWithRetry(path, c.maxBytes, clock, error);
        // ASSERT ends the test on a mismatch, before the branches below rely on the outcome.
        ASSERT_EQ(read.has_value(), c.reads) << error;
        if (read) {
            EXPECT_EQ(*read, content);
        } else {
            EXPECT_NE(error.find("too large"), std::string::npos) << error;
        }
    }
}

TEST_F(RetryFileTest, SaveLeavesAFileWithoutWritePermission) {
    using std::filesystem::perms;
    // A user in the "others" class needs search permission on the folder to reach the file at all.
    std::filesystem::permissions(path.parent_path(), perms::others_exec, std::filesystem::perm_options::add);
    std::filesystem::permissions(path, perms::owner_read | perms::group_read | perms::others_read);
    CManualClock clock;
    {
        // Root passes over permission bits, so the save must run without that privilege; the block
        // ends before the file is read back.
        const CWithoutFilePrivileges unprivileged;
        EXPECT_FALSE(SaveFileWithRetry(path, fresh, clock, error));
    }
    EXPECT_EQ(Read(path), old);
    // Missing permission is not another holder that may let go, so waiting would be pointless.
    EXPECT_TRUE(clock.GetSleeps().empty());
}

TEST_F(RetryFileTest, WaitsInRealTimeForAnotherProcessToLetGo) {
    // Timed from before the child takes the lock, so that however late this process runs after
    // the fork, the lock was held 300 ms of the time measured.
    const auto start = std::chrono::steady_clock::now();
    CChildLockHolder holder(path, Mode::Exclusive, milliseconds(300));
    CSystemClock clock;
    EXPECT_EQ(ReadFileWithRetry(path, 1024, clock, error), old) << error;
    const auto waited = std::chrono::steady_clock::now() - start;
    // The bounds leave slack around the 300 ms hold: the lower one shows that the read waited, the
    // upper one that it ended before twenty pauses of 100 ms would have passed.
    EXPECT_GE(waited, milliseconds(200));
    EXPECT_LT(waited, milliseconds(2000));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
