// platform/Executable.cpp: the running program's folder, from the link the system keeps to it.
#include "platform/Executable.h"

#include <system_error>

std::filesystem::path GetExecutableFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}
