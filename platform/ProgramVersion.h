// platform/ProgramVersion.h: the main program's version, as the About dialog, the page headers and the
// energy certificate show it.
#pragma once

inline constexpr double kProgramVersion = 6.017;
