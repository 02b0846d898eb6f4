// Starting a program of the build as a process of its own, with an environment of its own.
#include "ProgramRun.h"

#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <linux/capability.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace app_test {
namespace {

// A file that cannot be opened reads as an empty string, so a run without output and one whose
// file is gone look the same to the caller.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Null-terminated pointers to the texts, which must outlive them.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    // `execve` finds the end of both arrays by this null entry, as it takes no count.
    pointers.push_back(nullptr);
    return pointers;
}

// Truncating drops what an earlier run in the same home left. Close-on-exec keeps this descriptor
// out of the started program, while the copies `dup2` makes of it stay open there. Returns -1 on
// failure, which RunProgram checks before it forks.
int OpenToWrite(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

// Everything the child needs, made before it is forked.
struct CChildStart {
    const char* program;
    std::vector<char*> argv;
    std::vector<char*> environment;
    int output;
    int errors;
    // Read only when `limitsFileSize` is set.
    rlimit fileSizeLimit;
    bool limitsFileSize;
    bool byPermissionsOnly;
};

// In the forked child, which may have been forked from a process with threads: system calls only,
// up to the program's start.
[[noreturn]] void StartInChild(const CChildStart& start) {
    constexpr int kNotStarted = 127;
    const bool ready = ::dup2(start.output, STDOUT_FILENO) >= 0 && ::dup2(start.errors, STDERR_FILENO) >= 0 &&
                       (!start.limitsFileSize || ::setrlimit(RLIMIT_FSIZE, &start.fileSizeLimit) == 0);
    // Root's program gets the capabilities of the bounding set; without these two it has only the
    // permissions of a file's owner, group and others, as any user.
    const bool withoutOverride = !start.byPermissionsOnly || ::geteuid() != 0 ||
                                 (::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0 &&
                                  ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0);
    // `execve` returns only when it fails, so reaching the text below means that the preparation
    // or the start itself failed.
    if (ready && withoutOverride) {
        ::execve(start.program, start.argv.data(), start.environment.data());
    }
    constexpr char kText[] = "the test could not start the program\n";
    // One less than the array's size leaves out the terminating null. `_exit` then ends the child
    // without running the exit handlers or flushing the stream buffers copied from the test
    // process.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kText, sizeof kText - 1);
    ::_exit(kNotStarted);
}

} // namespace

CRun RunProgram(const std::filesystem::path& home, const char* program,
                const std::vector<std::string>& arguments, std::optional<rlim_t> fileSizeLimit,
                FileAccess access) {
    std::string error;
    const std::filesystem::path runtime = home / "run";
    if (!CreateFolders(runtime, error)) {
        ADD_FAILURE() << error;
        return {};
    }
    // The XDG rules want the runtime folder open to its owner alone.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    // This list replaces the test's environment entirely, so settings of the user who runs the
    // tests do not reach the program.
    std::vector<std::string> environment{"HOME=" + home.string(), "XDG_RUNTIME_DIR=" + runtime.string(),
                                         "XDG_DATA_DIRS=" + (home / "share").string(),
                                         "QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8"};
    // A variable that is not set is left out, not passed on as empty.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "PATH"}) {
        if (const char* value = std::getenv(name)) {
            environment.push_back(std::string(name) + "=" + value);
        }
    }
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const std::filesystem::path errors = home / "stderr.txt";
    const std::filesystem::path output = home / "stdout.txt";
    // The pointers lead into `argv` and `environment`, so neither may change from here until the
    // child has started.
    CChildStart start{program,
                      Pointers(argv),
                      Pointers(environment),
                      OpenToWrite(output),
                      OpenToWrite(errors),
                      {},
                      fileSizeLimit.has_value(),
                      access == FileAccess::ByPermissionsOnly};
    if (fileSizeLimit) {
        ::getrlimit(RLIMIT_FSIZE, &start.fileSizeLimit);
        // Only the soft limit changes. The hard limit keeps the value just read; left at the
        // initial zero, it would make `setrlimit` refuse every soft limit above 0.
        start.fileSizeLimit.rlim_cur = *fileSizeLimit;
    }
    // A file that could not be opened takes the same path as a failed fork.
    const pid_t child = start.output >= 0 && start.errors >= 0 ? ::fork() : -1;
    if (child == 0) {
        StartInChild(start);
    }
    ::close(start.output);
    ::close(start.errors);
    if (child < 0) {
        ADD_FAILURE() << "cannot start " << program;
        return {};
    }
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    int status = 0;
    CRun run;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        // The second, blocking wait collects the killed child before its files are read, so
        // nothing more is written by it. `status` stays empty, which tells a timeout from an exit.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            run.errors = ReadText(errors);
            run.output = ReadText(output);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // An exit with 3 gives 3, an end by SIGSEGV gives -1, and a program that could not be started
    // gives 127 from StartInChild.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = ReadText(errors);
    run.output = ReadText(output);
    return run;
}

std::vector<std::string> MessageLines(const std::string& errors) {
    std::vector<std::string> lines;
    std::istringstream in(errors);
    for (std::string line; std::getline(in, line);) {
        // The prefix is 8 characters long, so "TERVAK: Filen" gives "Filen". Lines without it,
        // such as a sanitizer's report or the later lines of a message with line breaks, are
        // dropped.
        if (line.starts_with("TERVAK: ")) {
            lines.push_back(line.substr(8));
        }
    }
    return lines;
}

} // namespace app_test
