// ui/ProgramDataFiles.h: the places of both programs' own files, which no file the programs write at a
// path the user names may take.
#pragma once

#include "platform/DataPaths.h"
#include "ui/ProtectedFiles.h"

class CLayeredSettings;

// The main program's data files as `settings` name them and `paths` place them, where the program
// reads or saves them, whether a file is there now or not: the component database, the climate
// file, the expert values and the user-defined database (when the settings name one), each with
// its backups; the installed copies of the database and the climate file in every machine-wide
// data folder, which stand in where the user's own do not read; the two municipality lists in the
// user's data folder and in every machine-wide one.
CProtectedFiles ProgramDataFiles(const CLayeredSettings& settings, const CDataPaths& paths);

// The messages' names of the viewer's own files.
inline constexpr std::string_view kFontFileWhat = "filen med skrifttypevalg";
inline constexpr std::string_view kLogoFileWhat = "logofilen";

// Both programs' own files: the main program's data files as `main` names them, both programs'
// settings files (the user's and the machine-wide one), the main program's lock file, and the
// viewer's font file and logo as `viewer` names them (a logo named without a folder in the working
// folder, where the viewer reads it).
CProtectedFiles ProgramFiles(const CLayeredSettings& main, const CLayeredSettings& viewer,
                             const CDataPaths& paths);

// The same for a running program, whose own settings are `own` as it holds them; the other
// program's are read from its settings files.
CProtectedFiles ProgramFiles(SettingsFile running, const CLayeredSettings& own, const CDataPaths& paths);

// The same with both programs' settings read from their files, for the tools.
CProtectedFiles ReadProgramFiles(const CDataPaths& paths);
