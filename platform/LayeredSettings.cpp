// platform/LayeredSettings.cpp: the fallback from the user's value to the machine-wide one.
#include "platform/LayeredSettings.h"

// Puts two stores behind one settings interface: Find, WriteString and RemoveKey go to the user's
// store alone, so a plain Find does not show a machine-wide value. Both stores are held by
// reference and must outlive this object.
std::optional<std::string> CLayeredSettings::Find(std::string_view section, std::string_view key) const {
    return user.Find(section, key);
}

bool CLayeredSettings::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    return user.WriteString(section, key, value);
}

bool CLayeredSettings::RemoveKey(std::string_view section, std::string_view key) {
    return user.RemoveKey(section, key);
}

std::string CLayeredSettings::GetInstalledDefault(std::string_view section, std::string_view key,
                                                  std::string_view defaultValue) const {
    return machine.GetString(section, key, defaultValue);
}

std::string CLayeredSettings::GetStringOrInstalled(std::string_view section, std::string_view key,
                                                   std::string_view defaultValue) const {
    std::string value = user.GetString(section, key);
    // An empty user value counts as absent, so a user cannot blank out an installed default
    // through this lookup.
    return value.empty() ? GetInstalledDefault(section, key, defaultValue) : value;
}
