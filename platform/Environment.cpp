// platform/Environment.cpp: reading the process environment once.
#include "platform/Environment.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

// Copies the variables listed here from the process environment into a map, which Get then
// searches without asking the system again.
constexpr const char* kNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                  "XDG_STATE_HOME"};

// The strings of the account entry lie in the local buffer, so the folder is copied out before
// returning. A zero result with a null entry means the user has no account record.
std::optional<std::string> AccountHome() {
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr) {
        return std::nullopt;
    }
    return std::string(found->pw_dir);
}

} // namespace

CEnvironment CEnvironment::FromProcess() {
    Variables variables;
    for (const char* name : kNames) {
        // Empty values are not stored, so an empty HOME is also replaced by the account's folder
        // below.
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            variables[name] = value;
        }
    }
    if (!variables.contains("HOME")) {
        if (std::optional<std::string> home = AccountHome()) {
            variables["HOME"] = std::move(*home);
        }
    }
    return CEnvironment(std::move(variables));
}

std::optional<std::string> CEnvironment::Get(std::string_view name) const {
    const auto found = variables.find(name);
    // Checked again because a map handed to the constructor may hold empty values.
    if (found == variables.end() || found->second.empty()) {
        return std::nullopt;
    }
    return found->second;
}
