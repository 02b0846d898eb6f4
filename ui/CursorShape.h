// ui/CursorShape.h: the pointer shapes windows ask for, by name.
#pragma once

#include <string_view>

// A window names the shape the pointer takes over a point of it (`CWnd::GetCursorShape`). The
// empty name is the arrow, kPointingHandCursor the system's pointing hand; any other name is a
// cursor of the program's own artwork, which the backend has registered under that name.
inline constexpr std::string_view kArrowCursor{};
inline constexpr std::string_view kPointingHandCursor = "PointingHand";
