// platform/Clock.cpp: anchors the clock interface.
#include "platform/Clock.h"

IClock::~IClock() = default;
