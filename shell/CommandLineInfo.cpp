// shell/CommandLineInfo.cpp: parsing the main program's arguments.
#include "shell/CommandLineInfo.h"

#include <string_view>

// Walks the arguments once, with `options` true until the first "--". A null argument counts as
// empty and is passed over. After "--", even "-a.tvi" can be the file name; once one is taken,
// later names are ignored.
CCommandLineInfo CCommandLineInfo::Parse(std::span<const char* const> arguments) {
    CCommandLineInfo info;
    bool options = true;
    for (const char* argument : arguments) {
        const std::string_view text = argument != nullptr ? argument : "";
        if (options && text == "--") {
            options = false;
        } else if (options && text == "--exit-after-start") {
            info.exitAfterStart = true;
        } else if (options && text.starts_with('-')) {
            continue;
        } else if (info.fileName.empty() && !text.empty()) {
            info.fileName = text;
        }
    }
    return info;
}
