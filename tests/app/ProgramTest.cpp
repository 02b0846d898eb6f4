// The main program itself: started on the desktop backend without a display, with a project on its
// command line, it opens the project and ends as soon as it has started.
#include "AppTestContext.h"

#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

namespace {

using namespace app_test;

// Runs the program with `arguments` in an environment of its own below `home`, its files limited
// to `fileSizeLimit` bytes when one is given: its exit status, or nothing when it did not end
// within a minute (it was then killed); -1 when a signal ended it.
std::optional<int> RunProgram(const std::filesystem::path& home, const std::vector<std::string>& arguments,
                              std::optional<rlim_t> fileSizeLimit = std::nullopt) {
    std::string error;
    const std::filesystem::path runtime = home / "run";
    if (!CreateFolders(runtime, error)) {
        ADD_FAILURE() << error;
        return std::nullopt;
    }
    std::vector<std::string> environment{"HOME=" + home.string(), "XDG_RUNTIME_DIR=" + runtime.string(),
                                         "QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8"};
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "PATH"}) {
        if (const char* value = std::getenv(name)) {
            environment.push_back(std::string(name) + "=" + value);
        }
    }
    std::vector<std::string> argv{TERVAK_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> args;
    for (std::string& argument : argv) {
        args.push_back(argument.data());
    }
    args.push_back(nullptr);
    std::vector<char*> env;
    for (std::string& variable : environment) {
        env.push_back(variable.data());
    }
    env.push_back(nullptr);
    // The program inherits the limit; this process writes nothing while it is set.
    rlimit kept{};
    ::getrlimit(RLIMIT_FSIZE, &kept);
    if (fileSizeLimit) {
        const rlimit limited{*fileSizeLimit, kept.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, TERVAK_PROGRAM, nullptr, nullptr, args.data(), env.data());
    ::setrlimit(RLIMIT_FSIZE, &kept);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << TERVAK_PROGRAM;
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::optional(-1);
}

TEST(Program, StartsWithTheProjectOnItsCommandLineAndEndsRightAfter) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::filesystem::path path = test.Home() / "hus.tvi";
    const Bytes written = WriteProject(test, path);

    EXPECT_EQ(RunProgram(test.Home(), {"--exit-after-start", path.string()}), 0);

    // The program opened the project: it is first among its recent files, and it was left as it was.
    std::ifstream settings(test.Home() / ".config/Ulvetrakt/TERVAK.conf");
    const std::string text((std::istreambuf_iterator<char>(settings)), {});
    EXPECT_NE(text.find("File1=" + path.string()), std::string::npos) << text;
    EXPECT_EQ(ReadAll(path), written);
    EXPECT_FALSE(IsLockedElsewhere(path));
}

// A program that may not grow its files (its settings among them) still ends in the ordinary way.
TEST(Program, EndsNormallyWhenItsFilesMayNotGrow) {
    CAppTestContext test;
    test.WriteDataFiles();
    const std::filesystem::path path = test.Home() / "hus.tvi";
    const Bytes written = WriteProject(test, path);

    EXPECT_EQ(RunProgram(test.Home(), {"--exit-after-start", path.string()}, 0), 0);
    EXPECT_EQ(ReadAll(path), written);
}

} // namespace
