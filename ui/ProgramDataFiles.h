// ui/ProgramDataFiles.h: the main program's data files, which no file the programs write at a path the
// user names may replace.
#pragma once

#include "ui/ProtectedFiles.h"

class CDataPaths;
class CLayeredSettings;

// The main program's data files as `settings` name them and `paths` place them: the component
// database, the climate file, the expert values and the user-defined database (when the settings
// name one) where the program saves them, each with its backups, and the installed copies of the
// database and the climate file, which the program reads where the user's own does not read; the
// two municipality lists where the program reads them.
CProtectedFiles ProgramDataFiles(const CLayeredSettings& settings, const CDataPaths& paths);

// The same with the settings read from the main program's settings files, for the viewer and its
// tool, whose own settings are another program's.
CProtectedFiles ReadProgramDataFiles(const CDataPaths& paths);
