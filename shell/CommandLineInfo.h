// shell/CommandLineInfo.h: what the main program's command line asks for.
#pragma once

#include <span>
#include <string>

// Options start with "-" and are passed over unless the program knows them; "--" ends the
// options. The first other argument names the project file to open.
struct CCommandLineInfo {
    std::string fileName;        // empty: start a new project
    bool exitAfterStart = false; // "--exit-after-start": end as soon as the program has started

    // `arguments` without the program's name.
    static CCommandLineInfo Parse(std::span<const char* const> arguments);
};
