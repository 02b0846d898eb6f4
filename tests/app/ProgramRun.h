// The application's tests that start a program of the build as a process of its own.
#pragma once

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app_test {

// What a program run left: its exit status (nothing when it did not end within `kDeadline` and
// was killed) and what it wrote to standard error and standard output.
struct CRun {
    std::optional<int> status;
    std::string errors;
    std::string output;
};

// Long enough for a start under the sanitizers on a busy machine; a program that waits for an
// answer never ends.
inline constexpr auto kDeadline = std::chrono::seconds(30);

// How a program started by a test may use files beyond their permissions.
enum class FileAccess {
    AsTheTestMay,
    // By their permissions alone, as a user without privileges would, also where the test runs
    // as root: a file that may not be written is one it may not write.
    ByPermissionsOnly,
};

// Runs `program` with `arguments` in an environment of its own below `home`, its files limited to
// `fileSizeLimit` bytes when one is given; the machine-wide data files are looked for in
// `home`/share. A program that a signal ended has status -1.
CRun RunProgram(const std::filesystem::path& home, const char* program,
                const std::vector<std::string>& arguments, std::optional<rlim_t> fileSizeLimit = std::nullopt,
                FileAccess access = FileAccess::AsTheTestMay);

// The lines of standard error that the program's message boxes wrote.
std::vector<std::string> MessageLines(const std::string& errors);

} // namespace app_test
