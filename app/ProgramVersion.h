// app/ProgramVersion.h: the main program's version, as the About dialog and the page headers show it.
#pragma once

inline constexpr double kProgramVersion = 6.017;
