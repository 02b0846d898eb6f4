// platform/ManualClock.cpp: the test clock.
#include "platform/ManualClock.h"

CTime CManualClock::Now() const {
    // Whole seconds rounded down, also before 1970.
    std::int64_t seconds = nowMilliseconds / 1000;
    if (nowMilliseconds % 1000 < 0) {
        --seconds;
    }
    return CTime(seconds);
}

void CManualClock::Sleep(std::chrono::milliseconds duration) {
    sleeps.push_back(duration);
    nowMilliseconds += duration.count();
}

void CManualClock::SetNow(CTime time) {
    nowMilliseconds = time.GetTime() * 1000;
}
