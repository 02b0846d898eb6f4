// platform/ProcessLauncher.h: starting another program (the result viewer) without waiting for it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class IProcessLauncher {
public:
    virtual ~IProcessLauncher();
    // Starts `program` with `arguments` (argv[1] onwards), each passed to it as it stands: no
    // shell, no quoting. A program named without a "/" is searched for in PATH. True when the
    // program was started; its own outcome is not awaited.
    virtual bool Launch(const std::filesystem::path& program, const std::vector<std::string>& arguments) = 0;
};
