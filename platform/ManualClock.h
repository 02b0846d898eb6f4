// platform/ManualClock.h: a clock for tests that moves only when told to or when slept on.
#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <vector>

// Starts at 2025-01-01 00:00:00 UTC. Sleeping returns at once, advances the time by the
// duration and records it, so a test sees exactly how long code would have waited.
class CManualClock : public IClock {
public:
    CTime Now() const override;
    void Sleep(std::chrono::milliseconds duration) override;

    void SetNow(CTime time);
    // Every sleep so far, in order.
    const std::vector<std::chrono::milliseconds>& GetSleeps() const { return sleeps; }

private:
    std::int64_t nowMilliseconds = 1735689600000; // since 1970 [ms]
    std::vector<std::chrono::milliseconds> sleeps;
};
