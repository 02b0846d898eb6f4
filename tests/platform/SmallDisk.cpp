// tests/platform/SmallDisk.cpp: a small tmpfs over a folder, in a child process's own mount namespace.
#include "SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kNoMount = 77; // the child's exit status when it could not mount

// A namespace of the child's own, without a user namespace when the process may mount, else in one
// that maps the user to root.
bool EnterMountNamespace() {
    if (::unshare(CLONE_NEWNS) == 0) {
        return true;
    }
    const uid_t user = ::getuid();
    const gid_t group = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        return false;
    }
    const auto write = [](const char* path, const std::string& text) {
        const int file = ::open(path, O_WRONLY | O_CLOEXEC);
        const bool written = file >= 0 && ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (file >= 0) {
            ::close(file);
        }
        return written;
    };
    write("/proc/self/setgroups", "deny");
    return write("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") &&
           write("/proc/self/gid_map", "0 " + std::to_string(group) + " 1");
}

} // namespace

std::optional<bool> RunOnSmallDisk(const std::filesystem::path& folder, std::size_t bytes,
                                   const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string options = "size=" + std::to_string(bytes);
        if (!EnterMountNamespace() || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tervak-test", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            ::_exit(kNoMount);
        }
        ::_exit(check() ? 0 : 1);
    }
    int status = -1;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return false;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoMount) {
        return std::nullopt;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
