// platform/SpawnProcessLauncher.cpp: posix_spawn with an argument vector, and reaping of ended children.
#include "platform/SpawnProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

CSpawnProcessLauncher::~CSpawnProcessLauncher() {
    CollectEnded();
}

bool CSpawnProcessLauncher::Launch(const std::filesystem::path& program,
                                   const std::vector<std::string>& arguments) {
    CollectEnded();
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
    children.push_back(child);
    return true;
}

void CSpawnProcessLauncher::CollectEnded() {
    std::erase_if(children, [](pid_t child) {
        int status = 0;
        return ::waitpid(child, &status, WNOHANG) != 0;
    });
}
