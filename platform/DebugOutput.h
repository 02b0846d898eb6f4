// platform/DebugOutput.h: diagnostics for the developer, not the user: they go to standard error.
#pragma once

#include <string_view>

// Writes `text` as it stands (it carries its own line end).
void DebugOutput(std::string_view text);
