// platform/Environment.h: the environment variables that decide where the program's files live.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// A lookup of environment variables over a map: tests fill it, programs take the process's own.
class CEnvironment {
public:
    using Variables = std::map<std::string, std::string, std::less<>>;

    CEnvironment() = default;
    explicit CEnvironment(Variables variables) : variables(std::move(variables)) {}

    // HOME and the XDG base-folder variables of this process. Without HOME the home folder of
    // the user's account is taken.
    static CEnvironment FromProcess();

    // The value of a variable; nothing when it is unset or empty.
    std::optional<std::string> Get(std::string_view name) const;

private:
    Variables variables;
};
