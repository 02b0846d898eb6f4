// platform/Clock.h: the clock that code reads and waits on, so that tests can drive time.
#pragma once

#include "platform/Time.h"

#include <chrono>

class IClock {
public:
    virtual ~IClock();
    virtual CTime Now() const = 0;
    // Blocks the calling thread for `duration` (a test clock only records it).
    virtual void Sleep(std::chrono::milliseconds duration) = 0;
};
