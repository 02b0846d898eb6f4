// platform/DebugOutput.cpp: diagnostics to standard error.
#include "platform/DebugOutput.h"

#include <iostream>

void DebugOutput(std::string_view text) {
    std::cerr << text << std::flush;
}
