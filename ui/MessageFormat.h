// ui/MessageFormat.h: message texts with numbered placeholders (%1 to %9).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Every "%n" (n = 1 to 9) replaced by the n-th argument; a placeholder without an argument,
// and any other '%', stay as they are.
std::string FormatMessageText(std::string_view format, std::initializer_list<std::string_view> args);
