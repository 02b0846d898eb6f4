// ui/InstanceDetector.cpp: finding another process of the same executable under /proc.
#include "ui/InstanceDetector.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

bool IsProcessId(std::string_view name) {
    return !name.empty() && name.size() <= 10 && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

// The file name of the executable a process runs, or empty when it cannot be read.
std::string ExecutableName(const std::filesystem::path& processFolder) {
    std::error_code error;
    std::string target = std::filesystem::read_symlink(processFolder / "exe", error).string();
    if (error) {
        return {};
    }
    constexpr std::string_view deleted = " (deleted)"; // an executable replaced while it runs
    if (target.ends_with(deleted)) {
        target.resize(target.size() - deleted.size());
    }
    return std::filesystem::path(target).filename().string();
}

} // namespace

bool CProcessInstanceDetector::IsAnotherInstanceRunning(std::string_view executableName) {
    const std::string self = std::to_string(::getpid());
    std::error_code error;
    std::filesystem::directory_iterator it(procRoot, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (IsProcessId(name) && name != self && ExecutableName(it->path()) == executableName) {
            return true;
        }
    }
    return false;
}
