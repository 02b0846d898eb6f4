// platform/LayeredSettings.h: the user's settings over the machine-wide defaults.
#pragma once

#include "platform/Settings.h"

// Reads and writes go to the user's store, as plain profile calls do. The machine-wide store
// (an administrator's file) is only read, and only through the two lookups below.
class CLayeredSettings : public ISettings {
public:
    CLayeredSettings(ISettings& user, const ISettings& machine) : user(user), machine(machine) {}

    std::optional<std::string> Find(std::string_view section, std::string_view key) const override;
    bool WriteString(std::string_view section, std::string_view key, std::string_view value) override;
    bool RemoveKey(std::string_view section, std::string_view key) override;

    // The machine-wide value of a key, or `defaultValue` when it has none.
    std::string GetInstalledDefault(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const;
    // The user's value when it is present and not empty; otherwise GetInstalledDefault.
    std::string GetStringOrInstalled(std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const;

private:
    ISettings& user;
    const ISettings& machine;
};
