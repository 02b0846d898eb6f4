// Starting a program of the build as a process of its own, with an environment of its own.
#include "ProgramRun.h"

#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

namespace app_test {
namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

CRun RunProgram(const std::filesystem::path& home, const char* program,
                const std::vector<std::string>& arguments, std::optional<rlim_t> fileSizeLimit) {
    std::string error;
    const std::filesystem::path runtime = home / "run";
    if (!CreateFolders(runtime, error)) {
        ADD_FAILURE() << error;
        return {};
    }
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    std::vector<std::string> environment{"HOME=" + home.string(), "XDG_RUNTIME_DIR=" + runtime.string(),
                                         "XDG_DATA_DIRS=" + (home / "share").string(),
                                         "QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8"};
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "PATH"}) {
        if (const char* value = std::getenv(name)) {
            environment.push_back(std::string(name) + "=" + value);
        }
    }
    std::vector<std::string> argv{program};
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
    const std::filesystem::path errors = home / "stderr.txt";
    const std::filesystem::path output = home / "stdout.txt";
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The program inherits the limit; this process writes nothing while it is set.
    rlimit kept{};
    ::getrlimit(RLIMIT_FSIZE, &kept);
    if (fileSizeLimit) {
        const rlimit limited{*fileSizeLimit, kept.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, program, &actions, nullptr, args.data(), env.data());
    ::setrlimit(RLIMIT_FSIZE, &kept);
    ::posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return {};
    }
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    int status = 0;
    CRun run;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            run.errors = ReadText(errors);
            run.output = ReadText(output);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = ReadText(errors);
    run.output = ReadText(output);
    return run;
}

std::vector<std::string> MessageLines(const std::string& errors) {
    std::vector<std::string> lines;
    std::istringstream in(errors);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("TERVAK: ")) {
            lines.push_back(line.substr(8));
        }
    }
    return lines;
}

} // namespace app_test
