// platform/Executable.h: where the running program lies, for the programs installed beside it.
#pragma once

#include <filesystem>

// The folder of the running program's executable; empty when the system does not tell.
std::filesystem::path GetExecutableFolder();
