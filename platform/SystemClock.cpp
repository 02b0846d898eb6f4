// platform/SystemClock.cpp: wall-clock time and real waiting.
#include "platform/SystemClock.h"

#include <thread>

// Reads the system clock in whole seconds since its epoch, dropping the fraction, and waits by
// blocking the calling thread.
CTime CSystemClock::Now() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return CTime(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count());
}

void CSystemClock::Sleep(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}
