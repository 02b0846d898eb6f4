// platform/SpawnProcessLauncher.cpp: posix_spawn with an argument vector, and a waiter that collects
// each child as it ends.
#include "platform/SpawnProcessLauncher.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <exception>
#include <thread>

extern char** environ;

namespace {

// Waits for `child` to end and collects it. The waiter is detached: nobody waits for the viewer.
void CollectWhenEnded(pid_t child) {
    try {
        std::thread([child] {
            int status = 0;
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::exception&) {
        // No thread to be had: the child, once ended, waits to be collected until the program ends.
    }
}

} // namespace

bool CSpawnProcessLauncher::Launch(const std::filesystem::path& program,
                                   const std::vector<std::string>& arguments) {
    std::string name = program.string();
    std::vector<std::string> words = arguments;
    std::vector<char*> argv;
    argv.reserve(words.size() + 2);
    argv.push_back(name.data());
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, name.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    CollectWhenEnded(child);
    return true;
}
