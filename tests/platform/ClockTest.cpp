// The test clock moves only by sleeps and settings; the system clock follows real time.
#include "platform/ManualClock.h"
#include "platform/SystemClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace TERVAK_TEST_UNIT {

namespace {

using std::chrono::milliseconds;

TEST(ManualClock, SleepsAdvanceTheTimeAndAreRecorded) {
    CManualClock clock;
    EXPECT_EQ(clock.Now().GetTime(), 1735689600); // 2025-01-01 00:00 UTC
    for (int i = 0; i < 9; ++i) {
        clock.Sleep(milliseconds(100));
    }
    EXPECT_EQ(clock.Now().GetTime(), 1735689600); // 0.9 s: not yet a second
    clock.Sleep(milliseconds(100));
    EXPECT_EQ(clock.Now().GetTime(), 1735689601);
    clock.Sleep(milliseconds(2500));
    EXPECT_EQ(clock.Now().GetTime(), 1735689603);
    EXPECT_EQ(clock.GetSleeps().size(), 11u);
    EXPECT_EQ(clock.GetSleeps().back(), milliseconds(2500));
}

TEST(ManualClock, SetTimeRoundsDownAlsoBefore1970) {
    CManualClock clock;
    clock.SetNow(CTime(-10));
    clock.Sleep(milliseconds(1));
    EXPECT_EQ(clock.Now().GetTime(), -10);
    clock.SetNow(CTime(-1));
    clock.Sleep(milliseconds(999));
    EXPECT_EQ(clock.Now().GetTime(), -1);
    clock.Sleep(milliseconds(1));
    EXPECT_EQ(clock.Now().GetTime(), 0);
}

TEST(SystemClock, FollowsTheMachineClock) {
    CSystemClock clock;
    const std::time_t before = std::time(nullptr);
    const CTime now = clock.Now();
    EXPECT_GE(now.GetTime(), before);
    EXPECT_LE(now.GetTime(), std::time(nullptr));

    const auto start = std::chrono::steady_clock::now();
    clock.Sleep(milliseconds(30));
    EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(30));
}

} // namespace

} // namespace TERVAK_TEST_UNIT
