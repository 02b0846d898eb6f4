// tests/qt/RenderedPages.h: runs tvo-render and other programs, and counts the colours of the PNG
// pages tvo-render writes, for the tests that look at real output.
#pragma once

#include "platform/Colour.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

// The tool beside the tests in the build folder.
inline std::filesystem::path TvoRenderPath() {
    return std::filesystem::path(TERVAK_TEST_BINARY_DIR).parent_path() / "tools" / "tvo-render";
}

// Runs the program in arguments[0] and waits for it; its exit code, -1 when it did not run or end.
inline int RunProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a shell command writes to its standard output.
inline std::string RunCommand(const std::string& command) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get())) {
        output += buffer;
    }
    return output;
}

// Every colour on the pages `folder`/`stem`-1.png, -2.png, … up to the first one missing, with the
// number of its pixels.
inline std::map<COLORREF, long> PageColours(const std::filesystem::path& folder, const std::string& stem) {
    std::map<COLORREF, long> colours;
    for (int page = 1;; ++page) {
        const std::filesystem::path file = folder / (stem + "-" + std::to_string(page) + ".png");
        if (!std::filesystem::exists(file)) {
            return colours;
        }
        const QImage image(QString::fromStdString(file.string()));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                ++colours[RGB(c.red(), c.green(), c.blue())];
            }
        }
    }
}
