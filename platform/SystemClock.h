// platform/SystemClock.h: the real clock of the machine.
#pragma once

#include "platform/Clock.h"

class CSystemClock : public IClock {
public:
    CTime Now() const override;
    void Sleep(std::chrono::milliseconds duration) override;
};
